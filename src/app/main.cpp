#include "application.h"
#include "classsetcommand.h"
#include "classsetfile.h"
#include "classsetform.h"
#include "classsetoptions.h"
#include "commandline.h"
#include "pictures.h"
#include "qtclipboard.h"
#include "qtdialogs.h"
#include "qtprinter.h"
#include "qttexts.h"
#include "screenprobe.h"
#include "services.h"
#include "startupguard.h"
#include "systemclock.h"
#include "systemrandom.h"

#include <QApplication>
#include <QLocale>
#include <QStyle>

#include <cstdio>
#include <memory>

namespace {

// The teacher's class set in a window of its own, instead of the trainer's
// windows; the program ends with it.
int runClassSetWindow(Services services)
{
    ClassSetForm form(services.dialogs, [services](const classsetoptions::Request &request) {
        return classsetfile::write(request, services.random, services.clock);
    });
    QObject::connect(&form, &ClassSetForm::finished, &form, [] { QCoreApplication::quit(); },
                     Qt::QueuedConnection);
    form.start();
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (commandline::asksForHelpOrVersion(argc, argv)) {
        QCoreApplication core(argc, argv);
        commandline::describeProgram();
        const auto translator = installGermanQtTexts();
        commandline::answerHelpOrVersion();
    }
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const classsetoptions::Mode mode = classsetoptions::mode(arguments);
    if (mode == classsetoptions::Mode::Command)
        return classsetcommand::run(argc, argv);

    const commandline::ZoomStart zoom = commandline::applyZoom(
        arguments, [argc, argv] { return screenprobe::availableArea(argc, argv); });
    for (const QString &line : {zoom.error, zoom.notice})
        if (!line.isEmpty())
            std::fprintf(stderr, "schriftliche-multiplikation: %s\n", qPrintable(line));
    if (!zoom.error.isEmpty())
        return 1;
    std::unique_ptr<QApplication> app;
    {
        const StartupGuard guard;
        app = std::make_unique<QApplication>(argc, argv);
    }
    // No display name: Qt would append it to every window title the window
    // manager shows ("Fehler — Schriftliche Multiplikation"), and the
    // titles are meant to read exactly as the windows' captions.
    commandline::describeProgram();
    const auto translator = installGermanQtTexts();
    if (const QString rejection = commandline::rejectionOf(
            classsetoptions::withoutWindowRequest(QApplication::arguments()));
        !rejection.isEmpty()) {
        std::fprintf(stderr, "schriftliche-multiplikation: %s\n%s\n", qPrintable(rejection),
                     qPrintable(QCoreApplication::translate(
                         "CommandLine", "Welche Optionen es gibt, zeigt --help.")));
        return 1;
    }
    QApplication::setQuitOnLastWindowClosed(false);
    // One look on every desktop: the windows' colours come from the program,
    // not from the desktop theme.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Docks and task bars match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(SM_APP_ID));
    QApplication::setWindowIcon(pictures::icon(QStringLiteral(":/" SM_APP_ID ".svg")));

    QtDialogs dialogs;
    SystemRandom random;
    SystemClock clock;
    if (mode == classsetoptions::Mode::Window)
        return runClassSetWindow({dialogs, random, clock});
    QtPrinter printer;
    QtClipboard clipboard;
    Application trainer({dialogs, random, clock}, {printer, clipboard});
    trainer.start();
    return app->exec();
}
