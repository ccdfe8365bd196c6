#pragma once

#include <QString>
#include <QStringList>

class QCommandLineParser;

// The program takes no arguments of its own; it answers --help and --version
// as Qt programs do, and rejects anything else with a message.
namespace commandline {

// Name and version as --version and the window system see them.
void describeProgram();

// Whether the arguments ask for --help or --version, which are answered
// without opening a window (and so without a display).
bool asksForHelpOrVersion(int argc, char *argv[]);

// Prints the help or the version and ends the process; needs a
// QCoreApplication.
[[noreturn]] void answerHelpOrVersion();

// Once the GUI application has taken its own options (such as -platform):
// empty when nothing is left, else what to tell the user.
QString rejectionOf(const QStringList &arguments);

} // namespace commandline
