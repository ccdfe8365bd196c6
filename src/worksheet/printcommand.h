#pragma once

#include "printer.h"
#include "sheetkind.h"

#include <QCoreApplication>

#include <functional>

class Dialogs;

enum class SheetPart { Tasks, Solutions };

// "Aufgaben drucken" and "Lösungen drucken": the teacher's password while
// printing is locked, the question, the print job and its notice. When the
// printer cannot take the sheet the command says why and offers to save the
// same pages as a PDF file; the worksheet itself is never touched.
class PrintCommand
{
    Q_DECLARE_TR_FUNCTIONS(PrintCommand)

public:
    PrintCommand(const SheetKind &kind, Dialogs &dialogs, Printer &printer,
                 std::function<bool()> printLocked);

    void run(SheetPart part, const QStringList &worksheetLines);

private:
    bool unlocked();
    bool confirmed(SheetPart part);
    void notifyPrinting(SheetPart part);
    static QString reason(PrintOutcome outcome);
    void offerPdf(SheetPart part, PrintResult result, const PrintDocument &document);
    void saveAsPdf(SheetPart part, const PrintDocument &document);

    const SheetKind &m_kind;
    Dialogs &m_dialogs;
    Printer &m_printer;
    std::function<bool()> m_printLocked;
};
