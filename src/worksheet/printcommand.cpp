#include "printcommand.h"

#include "dialogs.h"
#include "printlock.h"
#include "sheetdocuments.h"

#include <QScopedValueRollback>

namespace {

// The program waits for the print service as under a modal box, but a
// screen reader's "press" is no user input and still reaches the buttons:
// a print asked for during that wait is ignored, so that no second question
// opens over the first print.
bool printing = false;

QString printingTitle()
{
    return PrintCommand::tr("Drucken");
}

QString sheetName(SheetPart part)
{
    return part == SheetPart::Tasks ? PrintCommand::tr("Rechenblatt")
                                    : PrintCommand::tr("Lösungsblatt");
}

} // namespace

PrintCommand::PrintCommand(const SheetKind &kind, Dialogs &dialogs, Printer &printer,
                           std::function<bool()> printLocked)
    : m_kind(kind)
    , m_dialogs(dialogs)
    , m_printer(printer)
    , m_printLocked(std::move(printLocked))
{
}

void PrintCommand::run(SheetPart part, const QStringList &worksheetLines)
{
    if (printing)
        return;
    const QScopedValueRollback busy(printing, true);
    if (!unlocked() || !confirmed(part))
        return;
    const bool tasks = part == SheetPart::Tasks;
    const PrintDocument document = tasks ? sheetdocuments::taskSheet(m_kind, worksheetLines)
                                         : sheetdocuments::solutionSheet(m_kind, worksheetLines);
    const PrintResult result = m_printer.print(document);
    if (result.outcome == PrintOutcome::Queued)
        notifyPrinting(part);
    else
        offerPdf(part, result, document);
}

bool PrintCommand::unlocked()
{
    // A wrong or cancelled password ends the command without a word.
    return !m_printLocked() || printlock::askPassword(m_dialogs, m_kind.titleText());
}

bool PrintCommand::confirmed(SheetPart part)
{
    const QString question = part == SheetPart::Tasks ? tr("Das Rechenblatt jetzt ausdrucken?")
                                                      : tr("Das Lösungsblatt jetzt ausdrucken?");
    return m_dialogs.message({m_kind.titleText(), question + QStringLiteral("\r\r"),
                              DialogButtons::YesNo, DialogIcon::Question, DialogAnswer::No})
           == DialogAnswer::Yes;
}

void PrintCommand::notifyPrinting(SheetPart part)
{
    const QString notice = part == SheetPart::Tasks ? tr("Das Rechenblatt wird gedruckt ...")
                                                    : tr("Das Lösungsblatt wird gedruckt ...");
    m_dialogs.message({printingTitle(), notice + QStringLiteral("\r\r")});
}

QString PrintCommand::reason(PrintOutcome outcome)
{
    switch (outcome) {
    case PrintOutcome::NoPrinter:
        return tr("Es ist kein Drucker eingerichtet.");
    case PrintOutcome::NoDefaultPrinter:
        return tr("Es sind Drucker eingerichtet, aber keiner ist als Standarddrucker gewählt.");
    case PrintOutcome::ServiceNotRunning:
        return tr("Der Druckdienst läuft nicht.");
    case PrintOutcome::PrinterStopped:
        return tr("Der Drucker ist angehalten und druckt im Moment nicht.");
    case PrintOutcome::NotAccepting:
        return tr("Der Drucker nimmt im Moment keine Druckaufträge an.");
    case PrintOutcome::NoAnswer:
        return tr("Der Druckdienst antwortet nicht.");
    case PrintOutcome::NotQueued:
    case PrintOutcome::Queued:
        break;
    }
    return tr("Der Druckauftrag konnte nicht an den Drucker übergeben werden.");
}

// Where the service may still print the sheet, the box says so, so that no
// one prints it a second time in the belief that it never came out.
void PrintCommand::offerPdf(SheetPart part, PrintResult result, const PrintDocument &document)
{
    const QString fate = result.mayStillPrint
                             ? tr("Das %1 wird möglicherweise später doch noch gedruckt.")
                             : tr("Das %1 wurde nicht gedruckt.");
    const QString text = reason(result.outcome) + QLatin1Char('\r') + fate.arg(sheetName(part))
                         + QStringLiteral("\r\r")
                         + tr("Soll es stattdessen als PDF-Datei gespeichert werden?");
    if (m_dialogs.message({printingTitle(), text, DialogButtons::YesNo, DialogIcon::Critical,
                           DialogAnswer::Yes})
        == DialogAnswer::Yes)
        saveAsPdf(part, document);
}

void PrintCommand::saveAsPdf(SheetPart part, const PrintDocument &document)
{
    // Asked again after a failed write, until the file is written or the
    // teacher cancels: the sheet stays in the list either way.
    for (;;) {
        const QString fileName = m_dialogs.saveFileName(
            tr("Als PDF-Datei speichern"), document.name + QStringLiteral(".pdf"),
            tr("PDF-Dateien (*.pdf)"));
        if (fileName.isEmpty())
            return;
        if (m_printer.saveAsPdf(document, fileName)) {
            m_dialogs.message({printingTitle(), tr("Das %1 wurde als PDF-Datei gespeichert:").arg(sheetName(part))
                                           + QLatin1Char('\r') + fileName + QStringLiteral("\r\r")});
            return;
        }
        m_dialogs.message({printingTitle(),
                           tr("Die PDF-Datei konnte nicht geschrieben werden:") + QLatin1Char('\r')
                               + fileName + QStringLiteral("\r\r")
                               + tr("Bitte einen anderen Ort wählen."),
                           DialogButtons::Ok, DialogIcon::Critical});
    }
}
