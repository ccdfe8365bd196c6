/*
 * Holds the start menu's help text and its exit question, both translated in the "StartMenu"
 * context. The question goes through any Dialogs implementation, so it can run without a real
 * window.
 */
#include "startmenu.h"

#include "dialogs.h"

#include <QCoreApplication>

namespace startmenu {

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("StartMenu", text);
}
} // namespace

QString helpText()
{
    // Lines are joined with CR LF, and an empty CR LF line separates the paragraphs.
    const QString crlf = QStringLiteral("\r\n");
    return tr("Mit diesem Programm kann die schriftliche einreihige Multiplikation trainiert werden. "
              "Das Ausdrucken von Übungsblättern ist ebenfalls möglich.") + crlf + crlf
           + tr("Das Programm besteht aus drei Teilen: einreihig, zweireihig und dreireihig.") + crlf + crlf
           + tr("In jedem Modul kann die jeweilige Rechenart in zwei Formen geübt werden: "
                "Einzelaufgaben und Lückenaufgaben.") + crlf
           + tr("Bei den Lückenaufgaben wird immer die Rechenart verwendet, welche zuletzt eingestellt war.")
           + crlf + crlf
           + tr("Innerhalb der Übungsreihen gibt es zur Entspannung kleine Belohnungsspiele.") + crlf + crlf
           + tr("Die Bedienung erfolgt mit der Maus über Drag&Drop der angezeigten Zifferntasten.") + crlf
           + tr("Fehler werden sofort angezeigt und können unmittelbar verbessert werden.") + crlf + crlf
           + crlf // two empty closing lines
           + crlf;
}

bool confirmExit(Dialogs &dialogs)
{
    // The question ends in three carriage returns, which MessageRequest keeps exactly. No is the
    // default answer, and any answer other than Yes keeps the program running.
    const MessageRequest question{tr("Schriftliche Multiplikation"),
                                  tr("Dieses Programm jetzt beenden?\r\r\r"), DialogButtons::YesNo,
                                  DialogIcon::Critical, DialogAnswer::No};
    return dialogs.message(question) == DialogAnswer::Yes;
}

} // namespace startmenu
