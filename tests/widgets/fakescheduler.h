#pragma once

#include "printservice.h"

#include <QMap>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// A print scheduler that the test stops, continues, kills and restarts at the
// moment it chooses, and that behaves as a real one does seen through its
// socket: a request that reached it while it was stopped is read and carried
// out when it goes on, whether or not the program still waits for the answer;
// a killed scheduler loses what it had not read, refuses connections, and on
// its restart prints the jobs released before. It is shared with the
// print's threads, which may outlive the test function.
class FakeScheduler : public std::enable_shared_from_this<FakeScheduler>
{
public:
    enum class Request { CreateJob, SendDocument, ReleaseJob, CancelJob };

    struct Job
    {
        bool document = false;
        bool held = true;
        bool cancelled = false;
        // Started printing (a cancel afterwards may still leave a page out).
        bool printed = false;
    };

    // The scheduler stops as this request arrives, before it reads it.
    void stopAt(Request request);
    // The scheduler carries this request out at once but answers only once
    // the caller has given up: a slow scheduler.
    void answerLateAt(Request request);
    void goOn();
    void kill();
    void restart();

    // A print's connection to this scheduler.
    std::shared_ptr<PrintService> connect(std::function<bool()> givenUp);

    // Whether a request waits on the stopped scheduler.
    bool stoppedWithRequest() const;
    QMap<int, Job> jobs() const;
    int cancelRequests() const;

    // Called by the connections.
    int handle(Request request, int job, const std::function<bool()> &givenUp);

private:
    struct Pending
    {
        Request request;
        int job = 0;
        bool answered = false;
        int answer = 0;
    };

    int carryOut(Request request, int job);
    static int lost(Request request);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<Request> m_stopAt;
    std::optional<Request> m_lateAt;
    bool m_stopped = false;
    bool m_down = false;
    std::deque<std::shared_ptr<Pending>> m_backlog;
    QMap<int, Job> m_jobs;
    int m_lastJob = 0;
    int m_cancelRequests = 0;
};
