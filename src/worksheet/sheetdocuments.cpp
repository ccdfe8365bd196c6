/*
 * Turns worksheet lines into the printable task and solution documents and into clipboard text and
 * HTML. Both documents go through withHeader, which puts the heading between the form's blank
 * lines and marks each row start after the first as a block start, moved down by the header's
 * length. The task sheet first swaps the answer lines found by worksheet::answerLines for writing
 * blanks. The clipboard output lays the task part, with answer lines as a single space, above the
 * unchanged solution part.
 */
#include "sheetdocuments.h"

#include "worksheet.h"

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// "Einreihige Multiplikation (Rechenblatt)" becomes
// "Einreihige Multiplikation (Rechenblatt 3)" on the third sheet of a class set.
QString numbered(const QString &heading, int number)
{
    if (number <= 0 || !heading.endsWith(QLatin1Char(')')))
        return heading;
    return heading.chopped(1) + QLatin1Char(' ') + QString::number(number) + QLatin1Char(')');
}

PrintDocument withHeader(const SheetKind &kind, const QString &heading, const QStringList &lines)
{
    PrintDocument sheet{heading, {}, {}, {}};
    for (int i = 0; i < kind.linesBeforeHeading; ++i)
        sheet.lines.append(QString());
    sheet.lines.append(heading);
    for (int i = 0; i < kind.linesAfterHeading; ++i)
        sheet.lines.append(QString());
    const int header = int(sheet.lines.size());
    sheet.lines += lines;
    // The rows of an empty sheet list are no rows of this one.
    if (!lines.isEmpty()) {
        for (int start : worksheet::rowStarts(kind)) {
            // A row start past the end of the given lines is dropped, so a list shorter than the
            // form's plan gets no block start beyond its last line.
            if (start < lines.size())
                sheet.blockStarts.append(header + start);
        }
    }
    return sheet;
}

QStringList clipboardLines(const SheetKind &kind, const QStringList &lines)
{
    const QMap<int, QString> answers = worksheet::answerLines(kind);
    QStringList copied;
    // The indices come from the form's plan, so the lines must be a sheet of this same kind; each
    // answer line is copied as one space.
    for (int i = 0; i < lines.size(); ++i)
        copied.append(answers.contains(i) ? QStringLiteral(" ") : lines[i]);
    // Two empty lines between the parts.
    copied.append(QString());
    copied.append(QString());
    return copied + lines;
}

} // namespace

namespace sheetdocuments {

PrintDocument taskSheet(const SheetKind &kind, const QStringList &lines, int number)
{
    const QMap<int, QString> answers = worksheet::answerLines(kind);
    QStringList blanked = lines;
    for (int i = 0; i < blanked.size(); ++i) {
        // Each answer line becomes its block's writing blanks; task, dash and blank lines pass
        // through as they are.
        if (answers.contains(i))
            blanked[i] = answers.value(i);
    }
    return withHeader(kind, numbered(kind.taskHeadingText(), number), blanked);
}

PrintDocument solutionSheet(const SheetKind &kind, const QStringList &lines, int number)
{
    return withHeader(kind, numbered(kind.solutionHeadingText(), number), lines);
}

QString clipboardText(const SheetKind &kind, const QStringList &lines)
{
    QString text;
    for (const QString &line : clipboardLines(kind, lines))
        text += line + kLineEnd;
    return text;
}

QString clipboardHtml(const SheetKind &kind, const QStringList &lines)
{
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>"
                                  "<pre style=\"font-family: 'Courier New', monospace;\">");
    for (const QString &line : clipboardLines(kind, lines))
        html += line.toHtmlEscaped() + QLatin1Char('\n');
    return html + QStringLiteral("</pre></body></html>");
}

} // namespace sheetdocuments
