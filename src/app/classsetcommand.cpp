#include "classsetcommand.h"

#include "classsetfile.h"
#include "classsetoptions.h"
#include "qttexts.h"
#include "systemclock.h"
#include "systemrandom.h"

#include <QGuiApplication>

#include <cstdio>

namespace classsetcommand {

namespace {

// A class set answers with one line at most: Qt's notes about the missing
// desktop session (no runtime folder, no display) are not the teacher's business.
void onlyCriticalMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

int fail(const QString &problem)
{
    std::fprintf(stderr, "schriftliche-multiplikation: %s\n", qPrintable(problem));
    return 1;
}

} // namespace

int run(int argc, char *argv[])
{
    // Fonts need a GUI application; no window is shown, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(onlyCriticalMessages);
    QGuiApplication app(argc, argv);
    const auto qtTexts = installGermanQtTexts(); // the parser's errors

    QString problem;
    const std::optional<classsetoptions::Request> request = classsetoptions::parse(QCoreApplication::arguments(), problem);
    if (!request)
        return fail(problem);

    SystemRandom random;
    SystemClock clock;
    if (const QString problem = classsetfile::write(*request, random, clock); !problem.isEmpty())
        return fail(problem);
    return 0;
}

} // namespace classsetcommand
