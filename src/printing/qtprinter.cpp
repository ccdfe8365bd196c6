#include "qtprinter.h"

#include "besideeventloop.h"
#include "cupssession.h"
#include "sheetpdf.h"

#include <QPageLayout>
#include <QSizeF>

#include <memory>

namespace {

QPageLayout layoutOf(const std::optional<CupsSession::Media> &media)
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

} // namespace

PrintOutcome QtPrinter::print(const PrintDocument &document)
{
    const QDeadlineTimer deadline(kAnswerLimit);
    // Shared with the worker threads, which may outlive this call.
    const auto session = std::make_shared<CupsSession>(deadline);
    const auto target = std::make_shared<CupsSession::Target>();
    if (!runBesideEventLoop([session, target] { *target = session->defaultPrinter(); }, deadline)) {
        session->abandon();
        return PrintOutcome::NoAnswer;
    }
    if (target->problem != PrintOutcome::Queued)
        return target->problem;

    m_laidOut = LaidOut{document, sheetpdf::render(document, layoutOf(target->media))};
    if (m_laidOut->pdf.isEmpty())
        return PrintOutcome::NotQueued;
    const auto outcome = std::make_shared<PrintOutcome>(PrintOutcome::NotQueued);
    const bool answered = runBesideEventLoop(
        [session, outcome, queue = target->queue, name = document.name, pdf = m_laidOut->pdf] {
            *outcome = session->submit(queue, name, pdf);
        },
        deadline);
    if (!answered) {
        session->abandon();
        return PrintOutcome::NoAnswer;
    }
    return *outcome;
}

bool QtPrinter::saveAsPdf(const PrintDocument &document, const QString &fileName)
{
    const QByteArray pdf = m_laidOut && m_laidOut->document == document
                               ? m_laidOut->pdf
                               : sheetpdf::render(document, sheetpdf::standardLayout());
    return sheetpdf::writeFile(pdf, fileName).isEmpty();
}
