#pragma once

#include "printer.h"

#include <QList>
#include <QPair>

#include <functional>

// A printer that records what it is given instead of printing it.
class ScriptedPrinter final : public Printer
{
public:
    PrintResult print(const PrintDocument &document) override;
    bool saveAsPdf(const PrintDocument &document, const QString &fileName) override;

    // What print() answers.
    PrintOutcome outcome = PrintOutcome::Queued;
    bool mayStillPrint = false;
    // Runs inside print(), as the events that come while the program waits
    // for the print service.
    std::function<void()> whileWaiting;
    // What saveAsPdf() answers, in order; when none is left, success.
    QList<bool> saveResults;

    QList<PrintDocument> printed;
    QList<QPair<QString, PrintDocument>> saved; // file name, document
};
