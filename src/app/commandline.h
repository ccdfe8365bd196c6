#pragma once

#include <QString>
#include <QStringList>

class QCommandLineParser;

// The program's one option of its own is --zoom; it answers --help and
// --version as Qt programs do, and rejects anything else with a message.
namespace commandline {

// Name and version as --version and the window system see them.
void describeProgram();

// Whether the arguments ask for --help or --version, which are answered
// without opening a window (and so without a display).
bool asksForHelpOrVersion(int argc, char *argv[]);

// Prints the help or the version and ends the process; needs a
// QCoreApplication.
[[noreturn]] void answerHelpOrVersion();

// The factor of --zoom FAKTOR (or --zoom=FAKTOR), else of the environment's
// SM_ZOOM, else 1; `error` says in German what is wrong with a given one.
struct Zoom
{
    double factor = 1.0;
    QString error;
};
Zoom zoomOf(const QStringList &arguments, const QString &environment);

// Before the GUI application exists: scales every window by the zoom asked
// for, on top of the desktop's scale. Empty when done, else what to tell the user.
QString applyZoom(int argc, char *argv[]);

// Once the GUI application has taken its own options (such as -platform):
// empty when nothing is left, else what to tell the user.
QString rejectionOf(const QStringList &arguments);

} // namespace commandline
