#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <vector>

class QPaintDevice;

// The text of a read-only text box laid out the way Qt's plain text edit
// lays out a document, so that the box looks the same: one QTextLayout a
// paragraph, lines wrapped at word boundaries (or anywhere), leading
// included, a margin of 4 pixels. Laid out once for a width and a font.
//
// Positions count characters from the start of the text, each paragraph
// break being one; lines are counted through all paragraphs.
class TextBoxLayout
{
public:
    static constexpr qreal kMargin = 4;

    struct Line
    {
        int paragraph = 0;
        int line = 0; // within the paragraph
    };

    void setText(const QString &text);
    const QString &text() const { return m_text; }
    // Lays out again only when the width or the font differ from the last time.
    void layOut(const QFont &font, const QPaintDevice *device, int width);

    int paragraphCount() const { return int(m_paragraphs.size()); }
    QTextLayout &layout(int paragraph) const { return *m_paragraphs[paragraph].layout; }
    int start(int paragraph) const { return m_paragraphs[paragraph].start; }
    // The paragraph's rectangle as the plain text edit reports it: its lines,
    // the right margin, and below the last paragraph the bottom margin.
    QRectF paragraphRect(int paragraph) const;
    qreal widestParagraph() const;

    int lineCount() const { return m_lineCount; }
    Line line(int number) const;
    int lineNumber(Line line) const;
    int paragraphAt(int position) const;
    Line lineAt(int position) const;
    QTextLine textLine(Line line) const;

    // The moves of a text cursor, by characters or words; each returns the
    // position unchanged where it cannot move.
    int next(int position, QTextLayout::CursorMode mode = QTextLayout::SkipCharacters) const;
    int previous(int position, QTextLayout::CursorMode mode = QTextLayout::SkipCharacters) const;
    int startOfLine(int position) const;
    int endOfLine(int position) const;
    // The position on the line above or below nearest to x; -1 if there is none.
    int onNeighbourLine(int position, qreal x, int direction) const;
    // Where the cursor stands in a paragraph's own coordinates.
    qreal cursorX(int position) const;
    // The word around the position: its start and end.
    std::pair<int, int> wordAt(int position) const;

private:
    struct Paragraph
    {
        int start = 0;
        int firstLine = 0;
        std::unique_ptr<QTextLayout> layout;
    };

    QString m_text;
    std::vector<Paragraph> m_paragraphs;
    int m_lineCount = 0;
    int m_width = -1;
    QFont m_font;
};
