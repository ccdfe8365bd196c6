#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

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

// The largest window of the program at factor 1, in device-independent
// pixels: the exercise forms are the widest, the start menu the tallest.
inline constexpr QSizeF kLargestWindow{522, 447};

// Qt's scale factor for a zoom on top of the one already set (QT_SCALE_FACTOR,
// empty when none), at most what lets the largest window fit into the
// screen's free area (device-independent pixels at the scale already set;
// empty when unknown). `notice` tells in German when the zoom was reduced.
struct ZoomPlan
{
    double scaleFactor = 1.0;
    QString notice;
};
ZoomPlan planZoom(double zoom, const QString &scaleAlreadySet, QSizeF availableArea);

// Before the GUI application exists: scales every window by the zoom asked
// for, on top of the desktop's scale, within what fits on the screen
// (availableArea measures it, only when a zoom is asked for). `error`: the
// program ends with it; `notice`: to tell, and the program goes on.
struct ZoomStart
{
    QString error;
    QString notice;
};
ZoomStart applyZoom(const QStringList &arguments, const std::function<QSizeF()> &availableArea);

// Once the GUI application has taken its own options (such as -platform):
// empty when nothing is left, else what to tell the user.
QString rejectionOf(const QStringList &arguments);

} // namespace commandline
