#pragma once

#include "sheetkind.h"

#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;

// The options of the teacher's class set:
//   schriftliche-multiplikation --klassensatz N --blatt einreihig|zweireihig|dreireihig
//                               [--treppe] --pdf DATEI
// and, with --klassensatz alone, the window that asks for the same choices.
namespace classsetoptions {

struct Request
{
    const SheetKind *kind = nullptr;
    bool staircase = false;
    int count = 0;
    QString fileName;

    bool operator==(const Request &) const = default;
};

// The options, for --help.
void addOptions(QCommandLineParser &parser);

enum class Mode {
    None,    // the trainer's windows
    Window,  // --klassensatz without a number and without the other options
    Command, // any other use of the options: the file, without a window
};
Mode mode(const QStringList &arguments);

// The arguments without the --klassensatz that asks for the window.
QStringList withoutWindowRequest(QStringList arguments);

// The request, or nothing and the one line that tells what is wrong with it.
// A --zoom beside it is accepted and has nothing to enlarge.
std::optional<Request> parse(const QStringList &arguments, QString &problem);

// The word --blatt takes for the sheet: "einreihig", "zweireihig", "dreireihig".
QString sheetWord(const SheetKind &kind);

} // namespace classsetoptions
