/*
 * Builds the sheets with classset::buildSheets from the request's kind, staircase and count,
 * renders them as one PDF with the standard layout and writes that to the requested file name. An
 * empty result from writeFile is passed on as empty; any other is wrapped in a German sentence.
 */
#include "classsetfile.h"

#include "classset.h"
#include "sheetpdf.h"

#include <QCoreApplication>

namespace classsetfile {

QString write(const classsetoptions::Request &request, Random &random, const Clock &clock)
{
    const QList<QStringList> sheets = classset::buildSheets(*request.kind, random, clock,
                                                            request.staircase, request.count);
    const QByteArray pdf = sheetpdf::render(classset::document(*request.kind, sheets),
                                            sheetpdf::standardLayout());
    const QString problem = sheetpdf::writeFile(pdf, request.fileName);
    if (problem.isEmpty())
        return {};
    return QCoreApplication::translate("ClassSet", "Der Klassensatz wurde nicht geschrieben: %1")
        .arg(problem);
}

} // namespace classsetfile
