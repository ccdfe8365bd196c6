#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A document for the printer: plain lines set one below the other in a
// fixed-pitch font, from the top-left corner of the printable area.
struct PrintDocument
{
    // The job's name in the printer's queue.
    QString name;
    QStringList lines;
    // Lines where a block begins (a row of tasks with its lines): pages break
    // only before these. The first block begins at line 0.
    QList<int> blockStarts;
    // Lines that always begin a new page: the first line of each sheet when
    // one document holds several.
    QList<int> sheetStarts;

    friend bool operator==(const PrintDocument &, const PrintDocument &) = default;
};

enum class PrintOutcome {
    Queued,
    // No printer is set up at all.
    NoPrinter,
    // Printers are set up, but none is chosen as the default.
    NoDefaultPrinter,
    // No print scheduler to ask.
    ServiceNotRunning,
    // The default printer is stopped: a job would wait in its queue.
    PrinterStopped,
    // The default printer's queue refuses new jobs.
    NotAccepting,
    // The job could not be handed to the printer.
    NotQueued,
    // The print scheduler did not answer in time.
    NoAnswer,
};

// What became of a print, as far as the program knows when it tells the teacher.
struct PrintResult
{
    PrintOutcome outcome = PrintOutcome::Queued;
    // Not queued, and yet the sheet may still come out: the print service
    // may hold a job that was let go to print, and has not confirmed its
    // cancel yet.
    bool mayStillPrint = false;
};

// The default printer. Models reach it only through this interface; tests
// pass a scripted one, so no test ever prints on paper. A call returns once
// the print service has confirmed the job or the cause of the failure is
// known, as a modal box returns once answered.
class Printer
{
public:
    virtual ~Printer() = default;
    virtual PrintResult print(const PrintDocument &document) = 0;
    // Writes the pages the printer would have received into a PDF file.
    virtual bool saveAsPdf(const PrintDocument &document, const QString &fileName) = 0;
};
