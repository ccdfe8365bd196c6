#pragma once

#include <QString>

// The one MIME type a digit key's drag carries; answer cells accept nothing else.
inline const QString kDigitMimeType = QStringLiteral("application/x-schriftliche-multiplikation-digit");
