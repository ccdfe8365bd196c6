#pragma once

#include <QTranslator>

#include <memory>

// Qt's own texts (the buttons of the boxes, the command line's help and
// errors) in German like the rest of the program. Installed while the
// returned translator lives; null where Qt's German texts are not installed.
std::unique_ptr<QTranslator> installGermanQtTexts();
