#include "sheetdocuments.h"

#include "worksheet.h"

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

QStringList withHeader(const SheetKind &kind, const QString &heading, const QStringList &lines)
{
    QStringList sheet;
    for (int i = 0; i < kind.linesBeforeHeading; ++i)
        sheet.append(QString());
    sheet.append(heading);
    for (int i = 0; i < kind.linesAfterHeading; ++i)
        sheet.append(QString());
    return sheet + lines;
}

QStringList clipboardLines(const SheetKind &kind, const QStringList &lines)
{
    const QMap<int, QString> answers = worksheet::answerLines(kind);
    QStringList copied;
    for (int i = 0; i < lines.size(); ++i)
        copied.append(answers.contains(i) ? QStringLiteral(" ") : lines[i]);
    // Two empty lines between the parts.
    copied.append(QString());
    copied.append(QString());
    return copied + lines;
}

} // namespace

namespace sheetdocuments {

QStringList taskSheet(const SheetKind &kind, const QStringList &lines)
{
    const QMap<int, QString> answers = worksheet::answerLines(kind);
    QStringList blanked = lines;
    for (int i = 0; i < blanked.size(); ++i) {
        if (answers.contains(i))
            blanked[i] = answers.value(i);
    }
    return withHeader(kind, kind.taskHeadingText(), blanked);
}

QStringList solutionSheet(const SheetKind &kind, const QStringList &lines)
{
    return withHeader(kind, kind.solutionHeadingText(), lines);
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
