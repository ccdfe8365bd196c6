/*
 * Holds the sheet lines and the left positions of the list and the button panel, and carries out
 * the panel's commands. build and close replace the lines, move both widgets to the shown or
 * hidden position, then emit changed. Both print commands go through the one PrintCommand built
 * with the form's print-lock callback, while copy puts text and HTML versions of both sheets on
 * the clipboard.
 */
#include "worksheetmodel.h"

#include "clipboard.h"
#include "dialogs.h"
#include "sheetdocuments.h"
#include "worksheet.h"

WorksheetModel::WorksheetModel(const SheetKind &kind, Services services, Devices devices,
                               std::function<bool()> printLocked,
                               std::function<bool()> staircase, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_services(services)
    , m_devices(devices)
    , m_print(kind, services.dialogs, devices.printer, std::move(printLocked))
    , m_staircase(std::move(staircase))
{
}

void WorksheetModel::build()
{
    // The staircase choice is read at each build, so a change on the form shows on the next sheet.
    m_lines = worksheet::build(m_kind, m_services.random, m_services.clock, m_staircase());
    m_listLeft = kShownLeft;
    m_panelLeft = kShownLeft;
    Q_EMIT changed();
}

void WorksheetModel::close()
{
    m_panelLeft = kHiddenLeft;
    m_listLeft = kHiddenLeft;
    m_lines.clear();
    Q_EMIT changed();
}

void WorksheetModel::printTaskSheet()
{
    // Prints the current list; after close it is empty and the printed sheet carries only its
    // header.
    m_print.run(SheetPart::Tasks, m_lines);
}

void WorksheetModel::printSolutionSheet()
{
    m_print.run(SheetPart::Solutions, m_lines);
}

void WorksheetModel::copy()
{
    const QString title = tr("Zwischenablage");
    // When setText fails, the error box is shown and the function returns before the success
    // notice, leaving the lines untouched.
    if (!m_devices.clipboard.setText(sheetdocuments::clipboardText(m_kind, m_lines),
                                     sheetdocuments::clipboardHtml(m_kind, m_lines))) {
        m_services.dialogs.message(
            {title,
             tr("Die Zwischenablage ist im Moment nicht verfügbar; es wurde nichts kopiert.")
                 + QLatin1Char('\r')
                 + tr("Das Rechenblatt bleibt erhalten. Bitte später noch einmal „Kopieren“ wählen.")
                 + QStringLiteral("\r\r"),
             DialogButtons::Ok, DialogIcon::Critical});
        return;
    }
    m_services.dialogs.message(
        {title, tr("Die Rechenaufgaben und die Lösungen wurden in die Ablage kopiert.")
                    + QLatin1Char('\r')
                    + tr("(Beim Einfügen muss die Schriftart 'COURIER NEW' gesetzt werden!)")
                    + QStringLiteral("\r\r")});
}
