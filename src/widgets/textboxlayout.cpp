/*
 * Splits the text at each newline into paragraphs, each with its own QTextLayout, its start
 * position and the number of its first line across all paragraphs, and wraps them for one width
 * and font. The lookup and cursor methods translate between whole-text positions,
 * paragraph-relative positions and line numbers through those starts. setText clears the line
 * count, so layOut must follow before line queries mean anything.
 */
#include "textboxlayout.h"

#include <QStringList>
#include <QTextBoundaryFinder>

void TextBoxLayout::setText(const QString &text)
{
    m_text = text;
    m_paragraphs.clear();
    m_lineCount = 0;
    int start = 0;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        // Start advances by the paragraph's length plus one for the newline: "ab\ncd" gives starts
        // 0 and 3.
        m_paragraphs.push_back({start, 0, std::make_unique<QTextLayout>(paragraph)});
        start += int(paragraph.size()) + 1;
    }
    // Forces the next layOut to run even at the same width and font.
    m_width = -1;
}

void TextBoxLayout::layOut(const QFont &font, const QPaintDevice *device, int width)
{
    if (width == m_width && font == m_font)
        return;
    m_width = width;
    m_font = font;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_lineCount = 0;
    for (Paragraph &paragraph : m_paragraphs) {
        QTextLayout &layout = *paragraph.layout;
        // Resolves the font for the device's resolution.
        layout.setFont(QFont(font, device));
        layout.setTextOption(option);
        layout.beginLayout();
        qreal height = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            // Lines get the width less both margins, sit at the left margin, and stack downward
            // from 0 within their paragraph.
            line.setLineWidth(width - 2 * kMargin);
            line.setPosition(QPointF(kMargin, height));
            height += line.height();
        }
        layout.endLayout();
        paragraph.firstLine = m_lineCount;
        m_lineCount += layout.lineCount();
    }
}

QRectF TextBoxLayout::paragraphRect(int paragraph) const
{
    const QTextLayout &layout = *m_paragraphs[paragraph].layout;
    QRectF rect(QPointF(0, 0), layout.boundingRect().bottomRight());
    if (layout.lineCount() == 1)
        rect.setWidth(qMax(rect.width(), layout.lineAt(0).naturalTextWidth()));
    // Every paragraph gets the right margin; only the last also gets the bottom one.
    rect.adjust(0, 0, kMargin, paragraph == paragraphCount() - 1 ? kMargin : 0);
    return rect;
}

qreal TextBoxLayout::widestParagraph() const
{
    qreal widest = 0;
    for (const Paragraph &paragraph : m_paragraphs) {
        for (int i = 0; i < paragraph.layout->lineCount(); ++i)
            widest = qMax(widest, paragraph.layout->lineAt(i).naturalTextWidth() + 2 * kMargin);
    }
    return widest;
}

TextBoxLayout::Line TextBoxLayout::line(int number) const
{
    for (int p = paragraphCount() - 1; p >= 0; --p) {
        if (number >= m_paragraphs[p].firstLine)
            return {p, qMin(number - m_paragraphs[p].firstLine,
                            qMax(0, m_paragraphs[p].layout->lineCount() - 1))};
    }
    return {};
}

int TextBoxLayout::lineNumber(Line line) const
{
    return m_paragraphs[line.paragraph].firstLine + line.line;
}

int TextBoxLayout::paragraphAt(int position) const
{
    int p = paragraphCount() - 1;
    // The last paragraph starting at or before the position; positions before 0 give paragraph 0.
    while (p > 0 && m_paragraphs[p].start > position)
        --p;
    return p;
}

TextBoxLayout::Line TextBoxLayout::lineAt(int position) const
{
    const int p = paragraphAt(position);
    const QTextLine line = m_paragraphs[p].layout->lineForTextPosition(position - start(p));
    return {p, line.isValid() ? line.lineNumber() : 0};
}

QTextLine TextBoxLayout::textLine(Line line) const
{
    return m_paragraphs[line.paragraph].layout->lineAt(line.line);
}

// Across a paragraph break as Qt's text cursor moves: the break is one position.
int TextBoxLayout::next(int position, QTextLayout::CursorMode mode) const
{
    const int p = paragraphAt(position);
    const QTextLayout &layout = *m_paragraphs[p].layout;
    const int relative = position - start(p);
    // Inside a paragraph the layout moves; at its end the step crosses the break, so in "ab\ncd"
    // next(2) is 3; at the text's end the position stays.
    if (relative < layout.text().size())
        return start(p) + layout.nextCursorPosition(relative, mode);
    return p + 1 < paragraphCount() ? start(p + 1) : position;
}

int TextBoxLayout::previous(int position, QTextLayout::CursorMode mode) const
{
    const int p = paragraphAt(position);
    const int relative = position - start(p);
    if (relative > 0)
        return start(p) + m_paragraphs[p].layout->previousCursorPosition(relative, mode);
    // At a paragraph's start, one step back lands on the previous paragraph's end: previous(3) is
    // 2; at 0 nothing moves.
    return p > 0 ? position - 1 : position;
}

int TextBoxLayout::startOfLine(int position) const
{
    const Line at = lineAt(position);
    return start(at.paragraph) + textLine(at).textStart();
}

// A wrapped line ends before the space it was wrapped at, as in Qt's text cursor.
int TextBoxLayout::endOfLine(int position) const
{
    const Line at = lineAt(position);
    const QTextLine line = textLine(at);
    const QString &text = layout(at.paragraph).text();
    int end = line.textStart() + line.textLength();
    // The last line of a paragraph keeps its trailing character.
    if (at.line < layout(at.paragraph).lineCount() - 1 && end > 0 && text.at(end - 1).isSpace())
        --end;
    return start(at.paragraph) + qMin(end, int(text.size()));
}

int TextBoxLayout::onNeighbourLine(int position, qreal x, int direction) const
{
    const int number = lineNumber(lineAt(position)) + direction;
    // -1 above the first line or below the last.
    if (number < 0 || number >= m_lineCount)
        return -1;
    const Line target = line(number);
    return start(target.paragraph) + textLine(target).xToCursor(x);
}

qreal TextBoxLayout::cursorX(int position) const
{
    const Line at = lineAt(position);
    return textLine(at).cursorToX(position - start(at.paragraph));
}

std::pair<int, int> TextBoxLayout::wordAt(int position) const
{
    const int p = paragraphAt(position);
    const QString &text = layout(p).text();
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    const int relative = qMin(position - start(p), int(text.size()));
    words.setPosition(relative);
    // Outside a word's start, searching begins at the previous boundary; the end is the next
    // boundary from there, and failed searches give an empty range at the position.
    int from = words.isAtBoundary() && (words.boundaryReasons() & QTextBoundaryFinder::StartOfItem)
                   ? relative
                   : int(words.toPreviousBoundary());
    words.setPosition(qMax(from, 0));
    int to = int(words.toNextBoundary());
    if (from < 0 || to < 0)
        from = to = relative;
    return {start(p) + from, start(p) + to};
}
