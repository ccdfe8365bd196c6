/*
 * Supplies the program-info window's texts, translated in the "ProgramInfo" context and joined
 * with CR LF. The version comes from describeProgram, so before that call the about text reads
 * "Version .".
 */
#include "programinfo.h"

#include <QCoreApplication>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("ProgramInfo", text);
}
} // namespace

QString ProgramInfo::aboutText()
{
    return tr("Dieses Programm übt die schriftliche Multiplikation mit einer, zwei und drei Reihen. "
              "Die Ziffern werden mit der Maus in die Lösungsfelder gezogen.")
           + QStringLiteral("\r\n") + tr("Version %1.").arg(QCoreApplication::applicationVersion());
}

QString ProgramInfo::licenceText()
{
    return tr("Freie Software (MIT-Lizenz)") + QStringLiteral("\r\n")
           + tr("Drucken nur mit Passwort");
}

QString ProgramInfo::footerText()
{
    return tr("© 2026 Team Schriftliche Multiplikation");
}

