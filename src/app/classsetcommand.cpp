#include "classsetcommand.h"

#include "classset.h"
#include "classsetoptions.h"
#include "qttexts.h"
#include "sheetpdf.h"
#include "systemclock.h"
#include "systemrandom.h"

#include <QGuiApplication>

#include <cstdio>

namespace classsetcommand {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ClassSet", text);
}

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
    const QList<QStringList> sheets = classset::buildSheets(*request->kind, random, clock,
                                                            request->staircase, request->count);
    const QByteArray pdf = sheetpdf::render(classset::document(*request->kind, sheets),
                                            sheetpdf::standardLayout());
    if (const QString written = sheetpdf::writeFile(pdf, request->fileName); !written.isEmpty())
        return fail(tr("Der Klassensatz wurde nicht geschrieben: %1").arg(written));
    return 0;
}

} // namespace classsetcommand
