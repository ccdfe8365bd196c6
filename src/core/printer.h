#pragma once

#include <QString>
#include <QStringList>

// A document for the printer: plain lines set one below the other in a
// fixed-pitch font, from the top-left corner of the printable area.
struct PrintDocument
{
    // The job's name in the printer's queue.
    QString name;
    QStringList lines;
};

enum class PrintOutcome {
    Queued,
    // No default printer, or no print scheduler to ask.
    NoPrinter,
    // The default printer is stopped: a job would wait in its queue.
    PrinterStopped,
    // The default printer's queue refuses new jobs.
    NotAccepting,
    // The job could not be handed to the printer.
    NotQueued,
};

// The default printer. Models reach it only through this interface; tests
// pass a scripted one, so no test ever prints on paper.
class Printer
{
public:
    virtual ~Printer() = default;
    virtual PrintOutcome print(const PrintDocument &document) = 0;
    // Writes the pages the printer would have received into a PDF file.
    virtual bool saveAsPdf(const PrintDocument &document, const QString &fileName) = 0;
};
