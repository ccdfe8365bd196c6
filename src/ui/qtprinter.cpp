#include "qtprinter.h"

#include <cups/cups.h>

#include <QFileInfo>
#include <QLibrary>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// Sized in points, unlike the screen's fonts: the printer resolves them
// against its own resolution.
QFont printFont()
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(QtPrinter::kPoints);
    return font;
}

// Without a printer the file gets A4 pages with a margin that most printers
// can print on.
QPageLayout pdfLayout()
{
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (!target.isNull())
        return QPrinter(target, QPrinter::HighResolution).pageLayout();
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

// Qt hands a job to a queue that refuses jobs without a word, and the job is
// lost; CUPS tells it beforehand. The CUPS library is loaded only when a
// sheet is printed (Qt's print plugin loads it then as well): linked to the
// program, it and the libraries it needs would slow every start.
bool acceptsJobs(const QString &queue)
{
    QLibrary cups(QStringLiteral("cups"), 2);
    const auto getNamedDest = reinterpret_cast<decltype(&cupsGetNamedDest)>(cups.resolve("cupsGetNamedDest"));
    const auto getOption = reinterpret_cast<decltype(&cupsGetOption)>(cups.resolve("cupsGetOption"));
    const auto freeDests = reinterpret_cast<decltype(&cupsFreeDests)>(cups.resolve("cupsFreeDests"));
    if (!getNamedDest || !getOption || !freeDests)
        return true; // nothing known against it; Qt reports what it can
    cups_dest_t *dest = getNamedDest(CUPS_HTTP_DEFAULT, queue.toLocal8Bit().constData(), nullptr);
    if (!dest)
        return true;
    const char *accepting = getOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool accepts = !accepting || qstrcmp(accepting, "false") != 0;
    freeDests(1, dest);
    return accepts;
}

} // namespace

PrintOutcome QtPrinter::print(const PrintDocument &document)
{
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    // Also what Qt reports when no print scheduler answers.
    if (target.isNull())
        return PrintOutcome::NoPrinter;
    // A stopped queue would hold the job without printing it.
    if (target.state() == QPrinter::Error)
        return PrintOutcome::PrinterStopped;
    if (!acceptsJobs(target.printerName()))
        return PrintOutcome::NotAccepting;
    QPrinter printer(target, QPrinter::HighResolution);
    printer.setDocName(document.name);
    if (!paint(printer, document.lines) || printer.printerState() == QPrinter::Error)
        return PrintOutcome::NotQueued;
    return PrintOutcome::Queued;
}

bool QtPrinter::saveAsPdf(const PrintDocument &document, const QString &fileName)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(pdfLayout());
    printer.setOutputFileName(fileName);
    printer.setDocName(document.name);
    printer.setCreator(document.name);
    if (!paint(printer, document.lines) || printer.printerState() == QPrinter::Error)
        return false;
    const QFileInfo written(fileName);
    return written.isFile() && written.size() > 0;
}

bool QtPrinter::paint(QPrinter &printer, const QStringList &lines)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QFont font = printFont();
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    const qreal step = metrics.lineSpacing();
    const qreal pageHeight = printer.height();
    qreal top = 0;
    for (const QString &line : lines) {
        if (top > 0 && top + step > pageHeight) {
            if (!printer.newPage())
                return false;
            top = 0;
        }
        painter.drawText(QPointF(0, top + metrics.ascent()), line);
        top += step;
    }
    return painter.end();
}
