/*
 * Installs a Qt message handler for as long as a StartupGuard lives and puts the previous handler
 * back when it ends. A fatal message about the platform plugin is replaced by one German line
 * about the display and an immediate exit with code 1. Non-fatal qt.qpa messages are dropped, and
 * every other message passes on. One static slot holds the previous handler, so guards must not
 * overlap.
 */
#include "startupguard.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler g_previous = nullptr;

void guardedMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool platformFailure = type == QtFatalMsg && message.contains(QLatin1String("platform plugin"));
    if (platformFailure) {
        std::fprintf(stderr, "%s\n", qPrintable(StartupGuard::noDisplayMessage()));
        // _Exit ends the process at once, skipping atexit handlers and static destructors.
        std::_Exit(1);
    }
    // The platform layer's own explanations are summed up by the line above.
    if (type != QtFatalMsg && context.category
        && QByteArrayView(context.category).startsWith("qt.qpa"))
        return;
    g_previous(type, context, message);
}

} // namespace

StartupGuard::StartupGuard()
{
    g_previous = qInstallMessageHandler(guardedMessage);
}

StartupGuard::~StartupGuard()
{
    qInstallMessageHandler(g_previous);
}

QString StartupGuard::noDisplayMessage()
{
    // An unset DISPLAY and an unreachable one are worded differently.
    const QByteArray display = qgetenv("DISPLAY");
    const QString where = display.isEmpty()
        ? QStringLiteral("DISPLAY ist nicht gesetzt")
        : QStringLiteral("DISPLAY=%1 ist nicht erreichbar").arg(QString::fromLocal8Bit(display));
    return QStringLiteral("schriftliche-multiplikation: Kein Bildschirm gefunden (%1). "
                          "Das Programm braucht eine grafische Sitzung.")
        .arg(where);
}
