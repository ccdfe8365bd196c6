#pragma once

#include <QString>

#include <optional>

class QMimeData;

// What a digit key's drag carries, defined once for the keys and the cells:
// the digit under the program's own MIME type, and a token of this running
// copy, so that a cell takes digits only from the keys of its own program
// (not from another copy of the trainer, nor from any other program).
namespace digitdata {

inline const QString kMimeType = QStringLiteral("application/x-schriftliche-multiplikation-digit");
inline const QString kOriginMimeType =
    QStringLiteral("application/x-schriftliche-multiplikation-origin");

// New drag data for a digit "0" to "9"; the caller owns it.
QMimeData *make(const QString &digit);

// The digit, when the data comes from a key of this copy and holds one digit.
std::optional<QString> read(const QMimeData *mime);

} // namespace digitdata
