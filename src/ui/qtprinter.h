#pragma once

#include "printer.h"

class QPrinter;

// The system's default printer through Qt Print Support, and PDF files laid
// out the same way. Lines are set in Courier New 18 pt from the top-left
// corner of the printable area; a line that would not fit on the page starts
// the next page, so nothing is cut off.
class QtPrinter final : public Printer
{
public:
    PrintOutcome print(const PrintDocument &document) override;
    bool saveAsPdf(const PrintDocument &document, const QString &fileName) override;

    static constexpr double kPoints = 18;

private:
    static bool paint(QPrinter &printer, const QStringList &lines);
};
