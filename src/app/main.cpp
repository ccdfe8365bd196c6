#include "application.h"
#include "qtclipboard.h"
#include "qtdialogs.h"
#include "qtprinter.h"
#include "systemclock.h"
#include "systemrandom.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyle>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("schriftliche-multiplikation"));
    // No display name: Qt would append it to every window title the window
    // manager shows ("Fehler — Schriftliche Multiplikation"), and the
    // titles are meant to read exactly as the windows' captions.
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);
    // One look on every desktop: the windows' colours come from the program,
    // not from the desktop theme.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    // Qt's own dialogs speak German like the rest of the program.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    QtDialogs dialogs;
    SystemRandom random;
    SystemClock clock;
    QtPrinter printer;
    QtClipboard clipboard;
    Application trainer({dialogs, random, clock}, {printer, clipboard});
    trainer.start();
    return app.exec();
}
