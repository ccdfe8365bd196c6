/*
 * Renders a document into PDF bytes in memory at 1200 dpi, with a fixed-pitch font and the page
 * breaks from the page plan. It also writes such bytes to disk through QSaveFile after refusing
 * paths that are not regular files. linesPerPage and render configure the writer the same way, so
 * a count taken from a layout matches the pages render draws. The German messages returned by
 * writeFile go through the "SheetPdf" translation context.
 */
#include "sheetpdf.h"

#include "pageplan.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

// Sized in points, unlike the screen's fonts: the PDF resolves them against
// its own resolution.
QFont sheetFont()
{
    // If the named family is not installed, the TypeWriter hint and fixed pitch steer the font
    // match to a monospaced font.
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(sheetpdf::kPoints);
    return font;
}

// The writer's height and the font metrics are both measured in dots at this resolution, so their
// quotient is a line count.
constexpr int kResolution = 1200; // dots per inch, as a printer's high resolution

void configure(QPdfWriter &writer, const QPageLayout &layout, const QString &title)
{
    writer.setResolution(kResolution);
    writer.setPageLayout(layout);
    writer.setTitle(title);
    writer.setCreator(title);
}

int linesPerPage(QPdfWriter &writer)
{
    const QFontMetricsF metrics(sheetFont(), &writer);
    // Truncation drops a partial last line. For example, a printable height of 12614 dots with a
    // line spacing of 340 dots gives 37 lines.
    return int(writer.height() / metrics.lineSpacing());
}

QString tr(const char *text)
{
    return QCoreApplication::translate("SheetPdf", text);
}

// The checks run from most to least specific: a missing folder, a folder at the path, missing
// write permission, and otherwise a general failure to create the file.
QString openProblem(const QString &fileName)
{
    const QFileInfo file(fileName);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return tr("Den Ordner „%1“ gibt es nicht.").arg(QDir::toNativeSeparators(folder.filePath()));
    if (file.isDir())
        return tr("„%1“ ist ein Ordner.").arg(QDir::toNativeSeparators(file.filePath()));
    if (!folder.isWritable() || (file.exists() && !file.isWritable()))
        return tr("Keine Berechtigung, „%1“ zu schreiben.").arg(QDir::toNativeSeparators(file.filePath()));
    return tr("„%1“ lässt sich nicht anlegen.").arg(QDir::toNativeSeparators(file.filePath()));
}

// A device, a pipe or a socket at the path would be replaced by the rename
// (or, written directly, would swallow the pages): such a path is refused.
QString notARegularFile(const QString &fileName)
{
    const QFileInfo file(fileName);
    // An empty text means the path is accepted: either nothing is there yet, or a regular file is.
    if (!file.exists() || file.isFile())
        return {};
    if (file.isDir())
        return tr("„%1“ ist ein Ordner.").arg(QDir::toNativeSeparators(file.filePath()));
    return tr("„%1“ ist keine gewöhnliche Datei (etwa ein Gerät oder eine Pipe) und wird nicht "
              "ersetzt.")
        .arg(QDir::toNativeSeparators(file.filePath()));
}

} // namespace

namespace sheetpdf {

QPageLayout standardLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

int linesPerPage(const QPageLayout &layout)
{
    // The writer needs a device; these bytes are thrown away, since only the measurement counts.
    QBuffer nowhere;
    nowhere.open(QIODevice::WriteOnly);
    QPdfWriter writer(&nowhere);
    configure(writer, layout, {});
    return ::linesPerPage(writer);
}

QByteArray render(const PrintDocument &document, const QPageLayout &layout)
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter writer(&bytes);
    configure(writer, layout, document.name);
    QPainter painter;
    // An empty result signals failure; print() reports it as NotQueued, and writeFile refuses it.
    if (!painter.begin(&writer))
        return {};
    const QFont font = sheetFont();
    painter.setFont(font);
    const QFontMetricsF metrics(font, &writer);
    // The count is measured on this very writer, so the plan breaks pages exactly where the drawn
    // area ends.
    const QList<int> pages = pageplan::pageStarts(document, ::linesPerPage(writer));
    for (int page = 0; page < pages.size(); ++page) {
        if (page > 0 && !writer.newPage())
            return {};
        // A page runs up to the next page's first line, or to the end of the document on the last
        // page.
        const int end = page + 1 < pages.size() ? pages[page + 1] : int(document.lines.size());
        qreal top = 0;
        for (int line = pages[page]; line < end; ++line) {
            // Lines are drawn at their baseline: y = 0 is the top of the first line, and each
            // following line moves down by one line spacing.
            painter.drawText(QPointF(0, top + metrics.ascent()), document.lines[line]);
            top += metrics.lineSpacing();
        }
    }
    if (!painter.end())
        return {};
    // The buffer holds a complete PDF only after painter.end() has finished the document.
    return bytes.data();
}

QString writeFile(const QByteArray &pdf, const QString &fileName)
{
    if (pdf.isEmpty())
        return tr("Die Seiten ließen sich nicht setzen.");
    if (const QString refused = notARegularFile(fileName); !refused.isEmpty())
        return refused;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return openProblem(fileName);
    // A short write or a failed commit discards the temporary file, and any old file at the path
    // stays as it was.
    if (file.write(pdf) != pdf.size() || !file.commit()) {
        file.cancelWriting();
        return tr("„%1“ konnte nicht vollständig geschrieben werden (ist der Datenträger voll?).")
            .arg(QDir::toNativeSeparators(fileName));
    }
    return {};
}

} // namespace sheetpdf
