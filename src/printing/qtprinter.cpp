/*
 * Prints in three steps against one deadline that the session shares: it asks for the default
 * printer, lays the document out on that printer's media, and submits the PDF. The first and last
 * steps run beside the event loop. If either wait ends unanswered, the session is abandoned and
 * the result reports whether a released job may still print. The last layout is kept, so saving
 * the same document as PDF reuses the printer's pages.
 */
#include "qtprinter.h"

#include "besideeventloop.h"
#include "cupsservice.h"
#include "sheetpdf.h"

#include <QPageLayout>
#include <QSizeF>

#include <memory>

namespace {

// CUPS gives sizes in hundredths of a millimetre, so a width of 21000 becomes 210 mm. Without
// media the standard A4 layout is used. The page is always portrait.
QPageLayout layoutOf(const std::optional<PrintService::Media> &media)
{
    if (!media)
        return sheetpdf::standardLayout();
    constexpr double kMillimetres = 100; // CUPS gives hundredths
    return QPageLayout(QPageSize(QSizeF(media->width / kMillimetres, media->length / kMillimetres),
                                 QPageSize::Millimeter),
                       QPageLayout::Portrait,
                       QMarginsF(media->left / kMillimetres, media->top / kMillimetres,
                                 media->right / kMillimetres, media->bottom / kMillimetres),
                       QPageLayout::Millimeter);
}

// What is known when the wait ends unanswered.
PrintResult stoppedWaiting(PrintSession &session)
{
    // Abandon comes first: afterwards claim() refuses any new fate, so the mayStillPrint value
    // read next cannot later turn into Released.
    session.abandon();
    return {PrintOutcome::NoAnswer, session.mayStillPrint()};
}

} // namespace

QtPrinter::QtPrinter()
    : QtPrinter(
          [](std::function<bool()> givenUp) { return std::make_shared<CupsService>(std::move(givenUp)); },
          kAnswerLimit, PrintSession::Retry{})
{
}

QtPrinter::QtPrinter(PrintSession::Connect connect, std::chrono::milliseconds answerLimit,
                     PrintSession::Retry retry)
    : m_connect(std::move(connect))
    , m_answerLimit(answerLimit)
    , m_retry(retry)
{
}

PrintResult QtPrinter::print(const PrintDocument &document)
{
    // This one deadline bounds both waits here and every call the session makes, through its
    // givenUp.
    const QDeadlineTimer deadline(m_answerLimit);
    // Shared with the worker threads, which may outlive this call.
    const auto session = PrintSession::open(m_connect, deadline, m_retry);
    // The result lives on the heap because the worker may still write it after a timed-out wait
    // has returned from print().
    const auto target = std::make_shared<PrintService::Target>();
    if (!runBesideEventLoop([session, target] { *target = session->defaultPrinter(); }, deadline))
        return stoppedWaiting(*session);
    // When the printer cannot take a job, that problem is returned without laying anything out.
    if (target->problem != PrintOutcome::Queued)
        return {target->problem};

    // The layout is stored before submitting, so saveAsPdf gets these pages even when the print
    // fails.
    m_laidOut = LaidOut{document, sheetpdf::render(document, layoutOf(target->media))};
    if (m_laidOut->pdf.isEmpty())
        return {PrintOutcome::NotQueued};
    const auto outcome = std::make_shared<PrintOutcome>(PrintOutcome::NotQueued);
    const bool answered = runBesideEventLoop(
        [session, outcome, queue = target->queue, name = document.name, pdf = m_laidOut->pdf] {
            *outcome = session->submit(queue, name, pdf);
        },
        deadline);
    if (!answered)
        return stoppedWaiting(*session);
    // A non-Queued answer can still leave a job that may print. For example, a release whose
    // answer was lost leaves the fate at Released, and submit then reports NotQueued or NoAnswer.
    return {*outcome, *outcome != PrintOutcome::Queued && session->mayStillPrint()};
}

bool QtPrinter::saveAsPdf(const PrintDocument &document, const QString &fileName)
{
    // The printer's pages are reused only for an equal document; otherwise the document is laid
    // out fresh on A4.
    const QByteArray pdf = m_laidOut && m_laidOut->document == document
                               ? m_laidOut->pdf
                               : sheetpdf::render(document, sheetpdf::standardLayout());
    // writeFile returns an empty text on success.
    return sheetpdf::writeFile(pdf, fileName).isEmpty();
}
