/*
 * Simulates a print scheduler for widget tests: each Connection forwards its PrintService requests
 * to a shared FakeScheduler::handle. Under one mutex, handle carries a request out at once,
 * answers late, parks it in a backlog while stopped, or reports it lost while down. goOn carries
 * out the parked requests and wakes the waiters through the condition variable; kill drops them.
 * Waiters poll their givenUp callback every 5 ms, so a print that gives up gets a lost answer
 * while its request may still be carried out later.
 */
#include "fakescheduler.h"

#include <chrono>

namespace {

using Request = FakeScheduler::Request;
using Reply = PrintService::Reply;

// One print's connection: every request goes to the scheduler and waits
// there as long as the print waits.
class Connection final : public PrintService
{
public:
    Connection(std::shared_ptr<FakeScheduler> scheduler, std::function<bool()> givenUp)
        : m_scheduler(std::move(scheduler))
        , m_givenUp(std::move(givenUp))
    {
    }

    Target defaultPrinter() override { return {PrintOutcome::Queued, "blatt", std::nullopt}; }

    int createHeldJob(const QByteArray &, const QString &) override
    {
        // The answer is the new job's id, starting at 1.
        return m_scheduler->handle(Request::CreateJob, 0, m_givenUp);
    }

    bool sendDocument(const QByteArray &, int job, const QString &, const QByteArray &) override
    {
        // A nonzero answer means the document was attached to an open job.
        return m_scheduler->handle(Request::SendDocument, job, m_givenUp) != 0;
    }

    Reply releaseJob(const QByteArray &, int job) override
    {
        return Reply(m_scheduler->handle(Request::ReleaseJob, job, m_givenUp));
    }

    void hangUp() override {}

    Reply cancelJob(const QByteArray &, int job, std::chrono::milliseconds limit) override
    {
        const auto until = std::chrono::steady_clock::now() + limit;
        // A cancel waits only until its own deadline, not until the print gives up.
        return Reply(m_scheduler->handle(Request::CancelJob, job,
                                        [until] { return std::chrono::steady_clock::now() >= until; }));
    }

private:
    std::shared_ptr<FakeScheduler> m_scheduler;
    std::function<bool()> m_givenUp;
};

} // namespace

void FakeScheduler::stopAt(Request request)
{
    const std::lock_guard lock(m_mutex);
    m_stopAt = request;
}

void FakeScheduler::answerLateAt(Request request)
{
    const std::lock_guard lock(m_mutex);
    m_lateAt = request;
}

void FakeScheduler::goOn()
{
    const std::lock_guard lock(m_mutex);
    m_stopped = false;
    // Carried out even where the waiter already gave up; that answer then goes unread.
    for (const auto &pending : m_backlog) {
        pending->answer = carryOut(pending->request, pending->job);
        pending->answered = true;
    }
    m_backlog.clear();
    m_changed.notify_all();
}

void FakeScheduler::kill()
{
    const std::lock_guard lock(m_mutex);
    m_down = true;
    m_stopped = false;
    // Waiters see m_down, stop polling and return a lost answer.
    m_backlog.clear();
    m_changed.notify_all();
}

void FakeScheduler::restart()
{
    const std::lock_guard lock(m_mutex);
    m_down = false;
    // A job released with a document and not cancelled counts as printed.
    for (Job &job : m_jobs)
        job.printed = job.printed || (!job.held && job.document && !job.cancelled);
}

std::shared_ptr<PrintService> FakeScheduler::connect(std::function<bool()> givenUp)
{
    // shared_from_this requires the scheduler to be owned by a shared_ptr; each connection keeps
    // it alive.
    return std::make_shared<Connection>(shared_from_this(), std::move(givenUp));
}

bool FakeScheduler::stoppedWithRequest() const
{
    const std::lock_guard lock(m_mutex);
    return m_stopped && !m_backlog.empty();
}

QMap<int, FakeScheduler::Job> FakeScheduler::jobs() const
{
    const std::lock_guard lock(m_mutex);
    return m_jobs;
}

int FakeScheduler::cancelRequests() const
{
    const std::lock_guard lock(m_mutex);
    return m_cancelRequests;
}

int FakeScheduler::handle(Request request, int job, const std::function<bool()> &givenUp)
{
    std::unique_lock lock(m_mutex);
    // Counted before the down check, so refused cancels count too.
    if (request == Request::CancelJob)
        ++m_cancelRequests;
    if (m_down)
        return lost(request); // the connection is refused
    // The stop triggers once; the scheduler stays stopped until goOn or kill.
    if (m_stopAt == request) {
        m_stopAt.reset();
        m_stopped = true;
    }
    if (!m_stopped) {
        const int answer = carryOut(request, job);
        // The work is already done here; only the answer is held back.
        if (m_lateAt == request) {
            m_lateAt.reset();
            while (!givenUp())
                m_changed.wait_for(lock, std::chrono::milliseconds(5));
        }
        return answer;
    }
    const auto pending = std::make_shared<Pending>(Pending{request, job});
    m_backlog.push_back(pending);
    // The caller polls, as libcups asks its timeout callback now and then.
    while (!pending->answered && !givenUp() && !m_down)
        m_changed.wait_for(lock, std::chrono::milliseconds(5));
    // The shared Pending outlives kill's clearing of the backlog, so reading it here is still
    // valid.
    return pending->answered ? pending->answer : lost(request);
}

int FakeScheduler::carryOut(Request request, int id)
{
    if (request == Request::CreateJob) {
        m_jobs.insert(++m_lastJob, Job{});
        return m_lastJob;
    }
    const auto job = m_jobs.find(id);
    const bool open = job != m_jobs.end() && !job->cancelled;
    switch (request) {
    case Request::SendDocument:
        if (open)
            job->document = true;
        return open ? 1 : 0;
    case Request::ReleaseJob:
        if (!open || !job->held)
            return int(Reply::Refused);
        job->held = false;
        // Printing starts only if a document arrived before the release.
        job->printed = job->document;
        return int(Reply::Done);
    case Request::CancelJob:
        if (open)
            job->cancelled = true;
        return int(open ? Reply::Done : Reply::Refused);
    case Request::CreateJob:
        break;
    }
    return 0;
}

int FakeScheduler::lost(Request request)
{
    // Create and send report failure as 0; release and cancel as Reply::Lost.
    return request == Request::CreateJob || request == Request::SendDocument ? 0 : int(Reply::Lost);
}
