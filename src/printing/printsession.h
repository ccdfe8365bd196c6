#pragma once

#include "printservice.h"

#include <QDeadlineTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

// One print's conversation with the print service, and what may still become
// of the sheet once the program has stopped waiting for it.
//
// The job is created held and released only after the scheduler has taken the
// whole document, so a scheduler that stops or dies while the sheet is handed
// over is left with at most a held job, which it never prints. Only a release
// sent without its answer in time leaves a job that may print. Every job that
// is not confirmed in time is cancelled in the background, over a fresh
// connection each time and with growing pauses, until the scheduler answers
// the cancel or the program ends.
//
// The calls run beside the event loop, on threads that may outlive the wait:
// a session is shared (create it with open()) and lives as long as its last
// thread.
class PrintSession final : public std::enable_shared_from_this<PrintSession>
{
public:
    // Opens the service for one print; its calls end once `givenUp` says so.
    using Connect = std::function<std::shared_ptr<PrintService>(std::function<bool()> givenUp)>;

    // The pauses between cancels and how long one cancel waits for its answer.
    struct Retry
    {
        std::chrono::milliseconds firstPause{1000};
        std::chrono::milliseconds longestPause{60000};
        std::chrono::milliseconds attempt{60000};
    };

    static std::shared_ptr<PrintSession> open(const Connect &connect, QDeadlineTimer deadline,
                                              Retry retry);
    PrintSession(const PrintSession &) = delete;
    PrintSession &operator=(const PrintSession &) = delete;

    PrintService::Target defaultPrinter();
    // Queued only once the scheduler has taken the whole document and
    // released the job in time.
    PrintOutcome submit(const QByteArray &queue, const QString &title, const QByteArray &pdf);

    // From the waiting thread: the answer is no longer wanted.
    void abandon();
    bool givenUp() const;
    // Whether the scheduler may print the sheet although the print was not
    // confirmed in time: the job was let go to print. A cancel cannot take
    // that back, as the printer may have begun the sheet before.
    bool mayStillPrint() const;

private:
    enum class Fate {
        // No job, or a held one: nothing can come out.
        Held,
        Released,
        Queued,
    };

    PrintSession(const Connect &connect, QDeadlineTimer deadline, Retry retry);
    bool release();
    bool claim(Fate fate);
    PrintOutcome failure() const;
    void withdraw();
    void cancelUntilAnswered();

    const QDeadlineTimer m_deadline;
    const Retry m_retry;
    std::shared_ptr<PrintService> m_service;
    QByteArray m_queue;
    int m_job = 0;

    mutable std::mutex m_mutex;
    bool m_abandoned = false;
    Fate m_fate = Fate::Held;
};
