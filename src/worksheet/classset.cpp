#include "classset.h"

#include "sheetdocuments.h"
#include "worksheet.h"

#include <QCoreApplication>

namespace {

void append(PrintDocument &set, const PrintDocument &sheet)
{
    const int offset = int(set.lines.size());
    set.sheetStarts.append(offset);
    for (int start : sheet.blockStarts)
        set.blockStarts.append(offset + start);
    set.lines += sheet.lines;
}

} // namespace

namespace classset {

QList<QStringList> buildSheets(const SheetKind &kind, Random &random, const Clock &clock,
                               bool staircase, int count)
{
    QList<QStringList> sheets;
    while (sheets.size() < count) {
        // Rows reseed from the clock, which mixes into the generator's state,
        // so a repeat is all but impossible; it is drawn again all the same.
        QStringList sheet = worksheet::build(kind, random, clock, staircase);
        if (!sheets.contains(sheet))
            sheets.append(std::move(sheet));
    }
    return sheets;
}

PrintDocument document(const SheetKind &kind, const QList<QStringList> &sheets)
{
    PrintDocument set;
    set.name = QCoreApplication::translate("ClassSet", "%1 (Klassensatz)").arg(kind.titleText());
    for (int i = 0; i < sheets.size(); ++i)
        append(set, sheetdocuments::taskSheet(kind, sheets[i], i + 1));
    for (int i = 0; i < sheets.size(); ++i)
        append(set, sheetdocuments::solutionSheet(kind, sheets[i], i + 1));
    return set;
}

} // namespace classset
