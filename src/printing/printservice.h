#pragma once

#include "printer.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

// The print scheduler, as far as one print talks to it. Every call may wait
// on the scheduler: the calls on the print's own connection end by themselves
// once the print has given up waiting, a cancel ends after a limit of its own.
// The program's implementation talks to CUPS; tests script the scheduler's
// answers and its stops.
class PrintService
{
public:
    // Paper and printable area in hundredths of a millimetre, as CUPS gives them.
    struct Media
    {
        int width = 0;
        int length = 0;
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
    };

    struct Target
    {
        // Queued when the default printer can take a job now.
        PrintOutcome problem = PrintOutcome::ServiceNotRunning;
        QByteArray queue;
        std::optional<Media> media;
    };

    // How the scheduler answered a request about a job.
    enum class Reply {
        Done,
        // An answer that says it was not done (the job is not held, not there).
        Refused,
        // No answer: the request may or may not have reached the scheduler.
        Lost,
    };

    virtual ~PrintService() = default;

    // The default printer and whether it takes jobs now.
    virtual Target defaultPrinter() = 0;
    // A new job that is held until it is released: the scheduler does not
    // print it, whatever it receives, before it is released. 0 if none was
    // confirmed.
    virtual int createHeldJob(const QByteArray &queue, const QString &title) = 0;
    // Whether the scheduler has taken the whole document into the job.
    virtual bool sendDocument(const QByteArray &queue, int job, const QString &title,
                              const QByteArray &pdf) = 0;
    virtual Reply releaseJob(const QByteArray &queue, int job) = 0;
    // Ends the print's own connection; a request not yet whole is dropped by
    // the scheduler with it.
    virtual void hangUp() = 0;
    // Over a connection of its own, so that it never waits behind a request
    // the scheduler has not answered; gives up after `limit`.
    virtual Reply cancelJob(const QByteArray &queue, int job, std::chrono::milliseconds limit) = 0;
};
