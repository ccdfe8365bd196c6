#pragma once

#include "printer.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

#include <atomic>
#include <optional>

typedef struct _http_s http_t;

// One conversation with the print scheduler through libcups, which is loaded
// only when a sheet is printed: linked to the program, it and the libraries
// it needs would slow every start. Every call may wait on the scheduler, so
// the calls run beside the event loop; once the deadline has passed or the
// caller has given up, a waiting call ends by itself and a job created too
// late is cancelled, so that nothing prints after the teacher was told it
// would not.
class CupsSession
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

    explicit CupsSession(QDeadlineTimer deadline);
    ~CupsSession();
    CupsSession(const CupsSession &) = delete;
    CupsSession &operator=(const CupsSession &) = delete;

    // The default printer and whether it takes jobs now.
    Target defaultPrinter();
    // Hands the PDF to the queue; Queued only once the scheduler has taken
    // the whole document under a job number.
    PrintOutcome submit(const QByteArray &queue, const QString &title, const QByteArray &pdf);

    // From the waiting thread: the answer is no longer wanted.
    void abandon() { m_abandoned = true; }
    bool givenUp() const { return m_abandoned || m_deadline.hasExpired(); }

private:
    bool connect();
    std::optional<Media> mediaOf(void *dest);
    void cancel(const QByteArray &queue, int job);

    QDeadlineTimer m_deadline;
    std::atomic_bool m_abandoned = false;
    http_t *m_http = nullptr;
};
