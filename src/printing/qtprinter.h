#pragma once

#include "printer.h"
#include "printsession.h"

#include <QByteArray>

#include <chrono>
#include <optional>

// The system's default printer: the sheet is laid out once as PDF pages and
// handed to the print scheduler through libcups. The conversation with the
// scheduler runs beside the event loop, so the windows keep repainting while
// it lasts, and it ends after a time limit. The PDF offer saves the very
// pages that were laid out for the printer.
class QtPrinter final : public Printer
{
public:
    // How long a print may wait for the scheduler in all.
    static constexpr std::chrono::seconds kAnswerLimit{20};

    QtPrinter();
    // Another print service, limit and pauses between cancels (for tests).
    QtPrinter(PrintSession::Connect connect, std::chrono::milliseconds answerLimit,
              PrintSession::Retry retry);

    PrintResult print(const PrintDocument &document) override;
    bool saveAsPdf(const PrintDocument &document, const QString &fileName) override;

private:
    PrintSession::Connect m_connect;
    std::chrono::milliseconds m_answerLimit;
    PrintSession::Retry m_retry;

    struct LaidOut
    {
        PrintDocument document;
        QByteArray pdf;
    };
    std::optional<LaidOut> m_laidOut;
};
