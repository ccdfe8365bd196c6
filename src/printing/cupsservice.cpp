/*
 * Talks to the CUPS scheduler through libcups, whose functions are looked up at run time, so
 * without the library the methods return early. connect() opens one shared connection on first
 * need, and the default-printer query, job creation, document sending and release all reuse it.
 * While the scheduler is silent on that connection, libcups calls keepWaiting every half second,
 * which asks givenUp() whether to stop. cancelJob instead opens a connection of its own, bounded
 * by its own deadline. The job methods work on a job created on hold, fed one PDF, and released by
 * its id.
 */
#include "cupsservice.h"

#include <cups/cups.h>

#include <QDeadlineTimer>
#include <QLibrary>
#include <QUrl>

namespace {

// The functions of libcups this program uses, resolved once.
struct Cups
{
    // Each pointer has the exact type of the libcups function it stands for, taken from the header
    // by decltype, so calls through it are type-checked as direct calls would be.
    decltype(&cupsServer) server = nullptr;
    decltype(&ippPort) port = nullptr;
    decltype(&httpConnect2) connect = nullptr;
    decltype(&httpSetTimeout) setTimeout = nullptr;
    decltype(&httpClose) close = nullptr;
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsGetDests2) getDests = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsLastError) lastError = nullptr;
    decltype(&cupsCopyDestInfo) copyDestInfo = nullptr;
    decltype(&cupsFreeDestInfo) freeDestInfo = nullptr;
    decltype(&cupsGetDestMediaByName) mediaByName = nullptr;
    decltype(&cupsGetDestMediaDefault) mediaDefault = nullptr;
    decltype(&cupsCreateJob) createJob = nullptr;
    decltype(&cupsStartDocument) startDocument = nullptr;
    decltype(&cupsWriteRequestData) writeRequestData = nullptr;
    decltype(&cupsFinishDocument) finishDocument = nullptr;
    decltype(&cupsCancelJob2) cancelJob = nullptr;
    decltype(&ippNewRequest) newRequest = nullptr;
    decltype(&ippAddString) addString = nullptr;
    decltype(&ippAddInteger) addInteger = nullptr;
    decltype(&cupsDoRequest) doRequest = nullptr;
    decltype(&ippDelete) deleteIpp = nullptr;
    decltype(&cupsUser) user = nullptr;

    // True only when every symbol resolved; connect() and cancelJob test it before any pointer is
    // used.
    bool loaded = false;
};

// Casts the untyped symbol address to the function's pointer type; false when the symbol is absent
// or the library could not be loaded.
template <typename Function>
bool resolve(QLibrary &library, Function &function, const char *name)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

const Cups &cups()
{
    // Runs on the first call only; the language runs a static's initialisation once, even with
    // concurrent callers, and the result, loaded or not, is kept for the rest of the run.
    static const Cups api = [] {
        Cups c;
        // Version 2 asks for the library's major version 2 on Unix. The QLibrary object ends with
        // this lambda, but Qt does not unload the library on destruction, so the pointers stay
        // usable.
        QLibrary library(QStringLiteral("cups"), 2);
        // The && chain stops at the first missing symbol, leaving the later pointers null and
        // loaded false.
        c.loaded = resolve(library, c.server, "cupsServer") && resolve(library, c.port, "ippPort")
                   && resolve(library, c.connect, "httpConnect2")
                   && resolve(library, c.setTimeout, "httpSetTimeout")
                   && resolve(library, c.close, "httpClose")
                   && resolve(library, c.getNamedDest, "cupsGetNamedDest")
                   && resolve(library, c.getDests, "cupsGetDests2")
                   && resolve(library, c.freeDests, "cupsFreeDests")
                   && resolve(library, c.getOption, "cupsGetOption")
                   && resolve(library, c.lastError, "cupsLastError")
                   && resolve(library, c.copyDestInfo, "cupsCopyDestInfo")
                   && resolve(library, c.freeDestInfo, "cupsFreeDestInfo")
                   && resolve(library, c.mediaByName, "cupsGetDestMediaByName")
                   && resolve(library, c.mediaDefault, "cupsGetDestMediaDefault")
                   && resolve(library, c.createJob, "cupsCreateJob")
                   && resolve(library, c.startDocument, "cupsStartDocument")
                   && resolve(library, c.writeRequestData, "cupsWriteRequestData")
                   && resolve(library, c.finishDocument, "cupsFinishDocument")
                   && resolve(library, c.cancelJob, "cupsCancelJob2")
                   && resolve(library, c.newRequest, "ippNewRequest")
                   && resolve(library, c.addString, "ippAddString")
                   && resolve(library, c.addInteger, "ippAddInteger")
                   && resolve(library, c.doRequest, "cupsDoRequest")
                   && resolve(library, c.deleteIpp, "ippDelete")
                   && resolve(library, c.user, "cupsUser");
        return c;
    }();
    return api;
}

// Called by libcups whenever the scheduler has been silent for a while.
int keepWaiting(http_t *, void *service)
{
    // Returning 0 makes libcups abandon the request; 1 waits another interval.
    return static_cast<const CupsService *>(service)->givenUp() ? 0 : 1;
}

// Same rule for cancelJob, but against a fixed deadline instead of the owner's givenUp.
int keepWaitingUntil(http_t *, void *deadline)
{
    return static_cast<const QDeadlineTimer *>(deadline)->hasExpired() ? 0 : 1;
}

bool failedOnServerSide(ipp_status_t status)
{
    // IPP server errors all lie at or above the internal-error code, so one comparison catches
    // them together with the connection failures libcups reports as such.
    return status >= IPP_STATUS_ERROR_INTERNAL;
}

// libcups reports a connection lost or never made as a server error.
PrintService::Reply replyOf(ipp_status_t status)
{
    // Success codes end here; everything between them and the server errors, such as a not-found
    // client error, counts as refused.
    if (status <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return PrintService::Reply::Done;
    return failedOnServerSide(status) ? PrintService::Reply::Lost : PrintService::Reply::Refused;
}

http_t *openConnection(int waitMs)
{
    const Cups &api = cups();
    // Uses the server and port libcups is configured for, either address family, and a blocking
    // socket; waitMs caps the time to connect, and null comes back on failure.
    return api.connect(api.server(), api.port(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_IF_REQUESTED, 1,
                       waitMs, nullptr);
}

// A scheduler that accepts no connection in this time is not there.
constexpr int kConnectMs = 20000;

} // namespace

// The stored function is what givenUp() consults while keepWaiting polls during blocking calls on
// the shared connection.
CupsService::CupsService(std::function<bool()> givenUp)
    : m_givenUp(std::move(givenUp))
{
}

CupsService::~CupsService()
{
    // Closes the shared connection that keepWaiting points into with this object; cancelJob closes
    // its own connections itself.
    hangUp();
}

bool CupsService::connect()
{
    // Without libcups no connection is tried, and m_http stays null.
    if (!cups().loaded)
        return false;
    // An existing connection is returned as it is, without asking whether it still answers.
    if (!m_http) {
        // Allows up to 20 s to connect. The timeout set below hands this object to keepWaiting,
        // which is why the destructor hangs up.
        m_http = openConnection(kConnectMs);
        if (m_http)
            cups().setTimeout(m_http, 0.5, keepWaiting, this);
    }
    return m_http != nullptr;
}

void CupsService::hangUp()
{
    if (m_http)
        cups().close(m_http);
    // Reset so that the next connect() opens a new connection.
    m_http = nullptr;
}

CupsService::Target CupsService::defaultPrinter()
{
    Target target;
    if (!connect())
        return target; // nothing answers where the scheduler should be
    const Cups &api = cups();
    // A null name asks libcups for the default destination.
    cups_dest_t *dest = api.getNamedDest(m_http, nullptr, nullptr);
    if (!dest) {
        // When there is no default, a given-up wait or a server error ends the query here;
        // otherwise the full list tells "no printers" apart from "printers but no default".
        if (givenUp() || failedOnServerSide(api.lastError())) {
            target.problem = givenUp() ? PrintOutcome::NoAnswer : PrintOutcome::ServiceNotRunning;
            return target;
        }
        cups_dest_t *all = nullptr;
        const int count = api.getDests(m_http, &all);
        // Only the count is needed, so the list is freed at once.
        api.freeDests(count, all);
        // A given-up wait wins over any status. A count of 0 together with a server error means
        // the scheduler failed; otherwise 3 queues give NoDefaultPrinter and 0 give NoPrinter.
        if (givenUp())
            target.problem = PrintOutcome::NoAnswer;
        else if (count == 0 && failedOnServerSide(api.lastError()))
            target.problem = PrintOutcome::ServiceNotRunning;
        else
            target.problem = count > 0 ? PrintOutcome::NoDefaultPrinter : PrintOutcome::NoPrinter;
        return target;
    }
    target.queue = dest->name;
    const char *state = api.getOption("printer-state", dest->num_options, dest->options);
    const char *accepting = api.getOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    // IPP printer-state 5 means stopped (3 is idle, 4 is processing). A stopped printer is
    // reported ahead of one that refuses jobs.
    if (state && qstrcmp(state, "5") == 0)
        target.problem = PrintOutcome::PrinterStopped;
    else if (accepting && qstrcmp(accepting, "false") == 0)
        target.problem = PrintOutcome::NotAccepting;
    else
        target.problem = PrintOutcome::Queued;
    // The paper is asked for only when the printer would take a job.
    if (target.problem == PrintOutcome::Queued)
        target.media = mediaOf(dest);
    api.freeDests(1, dest);
    // A wait given up during the option or media queries overrides whatever state was found.
    if (givenUp())
        target.problem = PrintOutcome::NoAnswer;
    return target;
}

// The paper the printer is set to: the user's or the queue's choice of
// media, else the printer's default.
std::optional<CupsService::Media> CupsService::mediaOf(void *destination)
{
    const Cups &api = cups();
    auto *dest = static_cast<cups_dest_t *>(destination);
    // Asks the printer for its capabilities over the shared connection; null means none came back.
    cups_dinfo_t *info = api.copyDestInfo(m_http, dest);
    if (!info)
        return std::nullopt;
    cups_size_t size{};
    const char *media = api.getOption("media", dest->num_options, dest->options);
    // The named media is looked up first, and the printer's default when that name is absent or
    // unknown. Sizes are in hundredths of a millimetre, so A4 comes as 21000 by 29700.
    const bool found = (media && api.mediaByName(m_http, dest, info, media, CUPS_MEDIA_FLAGS_DEFAULT, &size))
                       || api.mediaDefault(m_http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size);
    api.freeDestInfo(info);
    // A zero or negative size cannot describe paper, so it counts as not found.
    if (!found || size.width <= 0 || size.length <= 0)
        return std::nullopt;
    return Media{size.width, size.length, size.left, size.right, size.top, size.bottom};
}

int CupsService::createHeldJob(const QByteArray &queue, const QString &title)
{
    // 0 means no job, the same value libcups returns when creating a job fails.
    if (!connect())
        return 0;
    // Writable char arrays, because cups_option_t holds non-const char pointers.
    char holdName[] = "job-hold-until";
    char holdValue[] = "indefinite";
    // A job held indefinitely prints nothing until releaseJob lets it go, so a document sent only
    // in part stays held.
    cups_option_t hold{holdName, holdValue};
    // Returns the job id or 0. The UTF-8 title is a temporary that lives to the end of the full
    // expression, long enough for the call.
    return cups().createJob(m_http, queue.constData(), title.toUtf8().constData(), 1, &hold);
}

bool CupsService::sendDocument(const QByteArray &queue, int job, const QString &title,
                               const QByteArray &pdf)
{
    if (!connect())
        return false;
    const Cups &api = cups();
    // The final 1 marks this PDF as the job's last document; HTTP_STATUS_CONTINUE means the server
    // is ready for the data.
    bool sent = api.startDocument(m_http, queue.constData(), job, title.toUtf8().constData(),
                                  CUPS_FORMAT_PDF, 1)
                == HTTP_STATUS_CONTINUE;
    // Written in 64 KiB pieces, stopping at the first failed write: 150000 bytes go as 65536,
    // 65536 and 18928.
    constexpr qsizetype kChunk = 64 * 1024;
    for (qsizetype at = 0; sent && at < pdf.size(); at += kChunk)
        sent = api.writeRequestData(m_http, pdf.constData() + at, size_t(qMin(kChunk, pdf.size() - at)))
               == HTTP_STATUS_CONTINUE;
    // The document must be finished even after a failed write, to end the request.
    return api.finishDocument(m_http, queue.constData()) == IPP_STATUS_OK && sent;
}

PrintService::Reply CupsService::releaseJob(const QByteArray &queue, int job)
{
    if (!connect())
        return Reply::Lost;
    const Cups &api = cups();
    ipp_t *request = api.newRequest(IPP_OP_RELEASE_JOB);
    // The queue is addressed through a localhost URI with its name percent-encoded; the queue
    // "Büro 2" becomes "B%C3%BCro%202".
    const QByteArray printer =
        "ipp://localhost/printers/" + QUrl::toPercentEncoding(QString::fromUtf8(queue));
    api.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printer.constData());
    api.addInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    // Names the user libcups reports as current.
    api.addString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, api.user());
    // Only the status matters, so the response is deleted at once and the outcome is read from
    // lastError.
    api.deleteIpp(api.doRequest(m_http, request, "/jobs/"));
    return replyOf(api.lastError());
}

PrintService::Reply CupsService::cancelJob(const QByteArray &queue, int job, std::chrono::milliseconds limit)
{
    if (!cups().loaded)
        return Reply::Lost;
    // The deadline starts here and covers both connecting and waiting for the answer.
    QDeadlineTimer until(limit);
    // With a limit of 3000 ms, connecting may take up to 3 s. If it takes 1 s, the cancel then
    // waits about 2 s more, checked every half second, so it can end up to 0.5 s late.
    http_t *http = openConnection(int(limit.count()));
    if (!http)
        return Reply::Lost;
    cups().setTimeout(http, 0.5, keepWaitingUntil, &until);
    // purge 0 cancels the job without removing it from the job history; cupsCancelJob2 returns the
    // IPP status directly.
    const Reply reply = replyOf(cups().cancelJob(http, queue.constData(), job, 0));
    // Closed on every path once it has opened, whatever the reply.
    cups().close(http);
    return reply;
}
