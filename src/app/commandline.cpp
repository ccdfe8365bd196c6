/*
 * Reads the program's command line both before and after the GUI application exists. It takes the
 * zoom factor from --zoom or SM_ZOOM and turns it into Qt's scale factor, answers --help and
 * --version early, and rejects whatever is left over. configure builds the one parser that both
 * the help answer and the rejection use, so both see the same options, the class-set ones
 * included. applyZoom works only by setting QT_SCALE_FACTOR in the environment, so it must run
 * before the QApplication is created; rejectionOf runs afterwards, on the arguments the
 * application has not taken for itself.
 */
#include "commandline.h"

#include "classsetoptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace commandline {

namespace {

// Translation context "CommandLine", the same one main uses for its closing hint line.
QString tr(const char *text)
{
    return QCoreApplication::translate("CommandLine", text);
}

void configure(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        tr("Übungsprogramm für die schriftliche Multiplikation in der Grundschule:\n"
           "einreihig, zweireihig und dreireihig, mit Lückenaufgaben und Rechenblättern."));
    parser.addHelpOption();
    parser.addVersionOption();
    classsetoptions::addOptions(parser);
    parser.addOption({QStringLiteral("zoom"),
                      tr("Vergrößert alle Fenster um diesen Faktor (1 bis 3, etwa 1,5 oder 2), "
                         "wie die Skalierung des Desktops, etwa für den Beamer, höchstens so weit, "
                         "wie die Fenster auf den Bildschirm passen. Ohne die Option gilt die "
                         "Umgebungsvariable SM_ZOOM."),
                      tr("Faktor")});
}

// Upper bound of an accepted zoom and the 3 that the messages name; the lower bound 1 is written
// directly into zoomFrom.
constexpr double kLargestZoom = 3.0;

// Room for the window manager's title bar and borders, which are not known
// before a window is shown.
constexpr QSizeF kFrameAllowance{16, 40};

// A German decimal comma is turned into a point before the C locale reads the text, so "1,5" and
// "1.5" both give 1.5. Text that is not a number or lies outside 1 to 3 falls back to factor 1,
// with a message naming the text and its source; "4" from SM_ZOOM, for example, gives 1.0 and an
// error naming SM_ZOOM.
Zoom zoomFrom(const QString &text, const QString &source)
{
    bool number = false;
    const double factor = QLocale::c().toDouble(QString(text).replace(QLatin1Char(','),
                                                                      QLatin1Char('.')),
                                                &number);
    if (number && factor >= 1.0 && factor <= kLargestZoom)
        return {factor, {}};
    return {1.0, tr("Ungültiger Zoomfaktor „%1“ (%2): erlaubt sind Zahlen von 1 bis 3, "
                    "etwa 1,5 oder 2.")
                     .arg(text, source)};
}

} // namespace

Zoom zoomOf(const QStringList &arguments, const QString &environment)
{
    const QString option = QStringLiteral("--zoom");
    std::optional<QString> given;
    // Starts at index 1 to skip the program name and stops at "--", after which nothing counts as
    // an option. Both spellings count as a naming, so "--zoom 2 --zoom=3" is an error rather than
    // last-wins. A bare "--zoom" as the final argument has no factor to take.
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != QLatin1String("--"); ++i) {
        const bool named = arguments[i] == option || arguments[i].startsWith(option + QLatin1Char('='));
        if (named && given)
            return {1.0, tr("--zoom ist mehr als einmal angegeben.")};
        if (arguments[i].startsWith(option + QLatin1Char('=')))
            given = arguments[i].mid(option.size() + 1);
        else if (arguments[i] == option && i + 1 < arguments.size())
            given = arguments[++i];
        else if (arguments[i] == option)
            return {1.0, tr("Nach --zoom fehlt der Faktor, etwa --zoom 2.")};
    }
    // The option wins over SM_ZOOM; with neither, the default Zoom means factor 1 and no error.
    if (given)
        return zoomFrom(*given, option);
    if (!environment.isEmpty())
        return zoomFrom(environment, QStringLiteral("SM_ZOOM"));
    return {};
}

ZoomPlan planZoom(double zoom, const QString &scaleAlreadySet, QSizeF availableArea)
{
    // Qt's own factor scales the windows exactly as the desktop's setting
    // does, drawn at the finer resolution; one already set is kept under it.
    bool set = false;
    // A QT_SCALE_FACTOR that is unset, not a number or not positive counts as 1. The result
    // multiplies it, so a desktop already at 1.25 with zoom 2 gets 2.5.
    const double already = scaleAlreadySet.toDouble(&set);
    const double base = set && already > 0 ? already : 1.0;
    // With no measured screen the zoom is applied unchecked.
    if (availableArea.isEmpty())
        return {base * zoom, {}};
    const QSizeF room = availableArea - kFrameAllowance;
    // Example: a free area of 1366 by 728 leaves a room of 1350 by 688, and fits is min(1350/522,
    // 688/447), about min(2.59, 1.54), which is 1.54. Cut to tenths this gives 1.5, so zoom 2
    // becomes base × 1.5 with a notice, while zoom 1.5 passes unchanged.
    const double fits = std::min(room.width() / kLargestWindow.width(),
                                 room.height() / kLargestWindow.height());
    // In tenths, as a teacher would give it; never smaller than the desktop's own scale.
    const double largest = std::max(1.0, std::floor(fits * 10) / 10);
    if (zoom <= largest)
        return {base * zoom, {}};
    // The notice writes both factors with German decimal commas, for example 1,5.
    const QLocale german(QLocale::German, QLocale::Germany);
    return {base * largest,
            tr("Mit dem Zoomfaktor %1 passen die Fenster nicht auf den Bildschirm; sie werden "
               "mit dem Faktor %2 gezeigt.")
                .arg(german.toString(zoom), german.toString(largest))};
}

ZoomStart applyZoom(const QStringList &arguments, const std::function<QSizeF()> &availableArea)
{
    const Zoom zoom = zoomOf(arguments, qEnvironmentVariable("SM_ZOOM"));
    // An error or an exact factor of 1 leaves QT_SCALE_FACTOR untouched, and availableArea, which
    // opens the window system, is never called.
    if (!zoom.error.isEmpty() || zoom.factor == 1.0)
        return {zoom.error, {}};
    const ZoomPlan plan = planZoom(zoom.factor, qEnvironmentVariable("QT_SCALE_FACTOR"),
                                   availableArea());
    // This takes effect only because the QApplication does not exist yet; the product replaces any
    // earlier value.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(plan.scaleFactor));
    return {{}, plan.notice};
}

void describeProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("schriftliche-multiplikation"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
}

// Works on the raw argv before any application exists, so these answers need no display. Only
// exact spellings match.
bool asksForHelpOrVersion(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView argument(argv[i]);
        if (argument == "-h" || argument == "-?" || argument == "--help" || argument == "--help-all"
            || argument == "-v" || argument == "--version")
            return true;
    }
    return false;
}

void answerHelpOrVersion()
{
    QCommandLineParser parser;
    configure(parser);
    // The exit after this line keeps the [[noreturn]] promise on any path where process returns.
    parser.process(*QCoreApplication::instance()); // prints, then exits
    std::exit(0);
}

// The full option set is configured, class-set options and --zoom included, so those pass. parse,
// unlike process, does not act on help or version. Any positional argument is refused, and the
// message names only the first one.
QString rejectionOf(const QStringList &arguments)
{
    QCommandLineParser parser;
    configure(parser);
    if (!parser.parse(arguments))
        return parser.errorText();
    if (!parser.positionalArguments().isEmpty())
        return tr("Unerwartetes Argument: %1").arg(parser.positionalArguments().constFirst());
    return {};
}

} // namespace commandline
