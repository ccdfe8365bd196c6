#include "printsession.h"

#include <algorithm>
#include <thread>

std::shared_ptr<PrintSession> PrintSession::open(const Connect &connect, QDeadlineTimer deadline,
                                                 Retry retry)
{
    return std::shared_ptr<PrintSession>(new PrintSession(connect, deadline, retry));
}

PrintSession::PrintSession(const Connect &connect, QDeadlineTimer deadline, Retry retry)
    : m_deadline(deadline)
    , m_retry(retry)
    // The service belongs to this session and never outlives it.
    , m_service(connect([this] { return givenUp(); }))
{
}

PrintService::Target PrintSession::defaultPrinter()
{
    return m_service->defaultPrinter();
}

PrintOutcome PrintSession::submit(const QByteArray &queue, const QString &title, const QByteArray &pdf)
{
    if (givenUp())
        return PrintOutcome::NoAnswer;
    // A job whose number never arrived stays without a document, and the
    // scheduler never prints a job without one.
    m_job = m_service->createHeldJob(queue, title);
    if (m_job <= 0)
        return failure();
    m_queue = queue;
    if (!givenUp() && m_service->sendDocument(queue, m_job, title, pdf) && release()) {
        m_service->hangUp();
        return PrintOutcome::Queued;
    }
    withdraw();
    return failure();
}

bool PrintSession::release()
{
    if (!claim(Fate::Released))
        return false;
    const PrintService::Reply reply = m_service->releaseJob(m_queue, m_job);
    if (reply == PrintService::Reply::Refused) {
        // Answered, so the job is still held.
        const std::lock_guard lock(m_mutex);
        m_fate = Fate::Held;
        return false;
    }
    return reply == PrintService::Reply::Done && claim(Fate::Queued);
}

// Moves on only while the teacher still waits for the answer, so that the
// message shown after the wait knows whether a job was let go.
bool PrintSession::claim(Fate fate)
{
    const std::lock_guard lock(m_mutex);
    if (m_abandoned || m_deadline.hasExpired())
        return false;
    m_fate = fate;
    return true;
}

PrintOutcome PrintSession::failure() const
{
    return givenUp() ? PrintOutcome::NoAnswer : PrintOutcome::NotQueued;
}

void PrintSession::abandon()
{
    const std::lock_guard lock(m_mutex);
    m_abandoned = true;
}

bool PrintSession::givenUp() const
{
    const std::lock_guard lock(m_mutex);
    return m_abandoned || m_deadline.hasExpired();
}

bool PrintSession::mayStillPrint() const
{
    const std::lock_guard lock(m_mutex);
    return m_fate == Fate::Released || m_fate == Fate::Queued;
}

// The connection that waited in vain may hold a request the scheduler has
// not read yet: the cancel goes over connections of its own, on a thread
// that nobody waits for.
void PrintSession::withdraw()
{
    m_service->hangUp();
    std::thread([session = shared_from_this()] { session->cancelUntilAnswered(); }).detach();
}

void PrintSession::cancelUntilAnswered()
{
    // Any answer ends it: a refused cancel finds the job gone or finished,
    // with nothing left to stop.
    std::chrono::milliseconds pause = m_retry.firstPause;
    while (m_service->cancelJob(m_queue, m_job, m_retry.attempt) == PrintService::Reply::Lost) {
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, m_retry.longestPause);
    }
}
