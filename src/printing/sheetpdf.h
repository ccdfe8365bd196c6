#pragma once

#include "printer.h"

#include <QByteArray>
#include <QPageLayout>

// Printed sheets as PDF pages: the one layout of the printer, the PDF offer
// and the class set. Lines are set in Courier New 18 pt from the top-left
// corner of the printable area, and pages break between blocks as the page
// plan says.
namespace sheetpdf {

constexpr double kPoints = 18;

// A4 with a margin that most printers can print on: for a PDF file, and
// wherever the printer tells no page size of its own.
QPageLayout standardLayout();

// How many lines of the sheet font one page of the layout holds.
int linesPerPage(const QPageLayout &layout);

// The whole document as a PDF file's bytes; empty if it cannot be laid out.
QByteArray render(const PrintDocument &document, const QPageLayout &layout);

// Writes the bytes through a temporary file in the same folder, so that a
// failed write leaves neither a half file nor a changed old one behind.
// Anything at the path that is not a regular file (a device, a pipe, a
// folder) is refused and left as it is.
// Returns an empty text on success, else what went wrong, in German.
QString writeFile(const QByteArray &pdf, const QString &fileName);

} // namespace sheetpdf
