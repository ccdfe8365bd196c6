/*
 * A read-only, selectable plain-text view on a scroll area. It lays its text out through m_text
 * and scrolls by whole lines. m_top names the paragraph and line at the top, and the vertical
 * scroll bar's value is that line's number. The cursor and anchor are character positions in the
 * whole text. moveCursor is where they change; it announces the change to accessibility and
 * repaints. Keys, mouse drags, page moves and the auto-scroll timer all end in moveCursor, then
 * ensureCursorVisible or setTopLine. Every method that reads geometry calls layOut() first.
 */
#include "readonlytextbox.h"

#include "readonlytextboxaccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextCharFormat>

namespace {

QString textControlText(const char *text)
{
    // Qt's own words for its text boxes' menu, already translated.
    return QCoreApplication::translate("QWidgetTextControl", text);
}

} // namespace

ReadOnlyTextBox::ReadOnlyTextBox(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    ReadOnlyTextBoxAccessible::install();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_KeyCompression);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    verticalScrollBar()->setSingleStep(1);
    // A click in the scroll bar's trough pages through pageUpDown, the same page logic as the
    // keys, instead of the bar's own page step; the cursor does not move.
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this](int action) {
        if (action == QAbstractSlider::SliderPageStepAdd)
            pageUpDown(1, false, false);
        else if (action == QAbstractSlider::SliderPageStepSub)
            pageUpDown(-1, false, false);
    });
    m_text.setText(QString());
}

void ReadOnlyTextBox::setPlainText(const QString &text)
{
    // Only a real change is announced, as a replacement of the whole text from position 0. The
    // reset of scrolling, cursor and selection below happens either way.
    if (text != m_text.text()) {
        m_text.setText(text);
        QAccessibleTextUpdateEvent changed(this, 0, QString(), text);
        QAccessible::updateAccessibility(&changed);
    }
    m_top = {};
    m_cursor = m_anchor = 0;
    // -1 means no remembered column, so the next vertical move takes x from the cursor.
    m_cursorX = -1;
    m_pageCursorY.reset();
    adjustScrollBar();
    viewport()->update();
}

QString ReadOnlyTextBox::selectedText() const
{
    const int from = qMin(m_cursor, m_anchor);
    // Works in either selection direction, and gives an empty string when the cursor equals the
    // anchor.
    return m_text.text().mid(from, qMax(m_cursor, m_anchor) - from);
}

void ReadOnlyTextBox::setSelection(int anchor, int position)
{
    const int end = int(m_text.text().size());
    // Both ends are clamped: for example, setSelection(-3, 99) on a 10-character text selects 0 to
    // 10.
    m_anchor = qBound(0, anchor, end);
    moveCursor(qBound(0, position, end), true);
}

void ReadOnlyTextBox::selectAll()
{
    setSelection(0, int(m_text.text().size()));
    // Unlike setSelection, selectAll also fills the primary selection on systems that have one.
    updatePrimarySelection();
}

void ReadOnlyTextBox::copy() const
{
    if (hasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

void ReadOnlyTextBox::updatePrimarySelection() const
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (hasSelection() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void ReadOnlyTextBox::layOut()
{
    // The layout width is the viewport's, so paragraphs wrap to the visible width.
    m_text.layOut(font(), viewport(), viewport()->width());
}

// --- geometry ------------------------------------------------------------------

// The first paragraph keeps its top margin only while it stands at the top.
int ReadOnlyTextBox::verticalOffset(TextBoxLayout::Line top) const
{
    // Inside a paragraph, the offset is the bottom of the line before the top line. If that line
    // ends at y = 40, the content moves up by 40 and the earlier lines leave the view.
    if (top.line > 0)
        return int(m_text.textLine({top.paragraph, top.line - 1}).naturalTextRect().bottom());
    return top.paragraph == 0 ? -int(TextBoxLayout::kMargin) : 0;
}

QPointF ReadOnlyTextBox::contentOffset() const
{
    return QPointF(0, -verticalOffset(m_top));
}

qreal ReadOnlyTextBox::paragraphTop(int paragraph) const
{
    // Starts from where the top paragraph is drawn and walks to the requested one, adding heights
    // downward and subtracting them upward. Paragraphs above m_top therefore get negative tops.
    qreal top = contentOffset().y();
    for (int p = m_top.paragraph; p < paragraph; ++p)
        top += m_text.paragraphRect(p).height();
    for (int p = m_top.paragraph - 1; p >= paragraph; --p)
        top -= m_text.paragraphRect(p).height();
    return top;
}

QRect ReadOnlyTextBox::characterRect(int position) const
{
    const_cast<ReadOnlyTextBox *>(this)->layOut();
    const TextBoxLayout::Line at = m_text.lineAt(position);
    const QTextLine line = m_text.textLine(at);
    const int relative = position - m_text.start(at.paragraph);
    const qreal left = line.cursorToX(relative);
    // At a paragraph's end there is no next character, so the rectangle is one pixel wide; it is
    // never narrower than 1.
    const qreal right = relative < m_text.layout(at.paragraph).text().size()
                            ? line.cursorToX(relative + 1) : left + 1;
    return QRectF(left, paragraphTop(at.paragraph) + line.y(), qMax<qreal>(right - left, 1),
                  line.height()).toRect();
}

// As the plain text edit hits: the paragraph under the point (the first or
// last beyond the text), then its line, then the nearest cursor position.
int ReadOnlyTextBox::positionAt(const QPoint &point) const
{
    const_cast<ReadOnlyTextBox *>(this)->layOut();
    int p = m_top.paragraph;
    qreal top = paragraphTop(p);
    // Moves down while the point lies below paragraph p, stopping at the last paragraph. The next
    // loop moves up, past m_top if needed, while the point lies above.
    while (p + 1 < m_text.paragraphCount() && top + m_text.paragraphRect(p).height() <= point.y())
        top += m_text.paragraphRect(p++).height();
    while (p > 0 && top > point.y())
        top -= m_text.paragraphRect(--p).height();
    const QTextLayout &layout = m_text.layout(p);
    const qreal y = point.y() - top;
    int offset = 0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const QRectF rect = line.naturalTextRect();
        // A line wholly below y pulls the offset down to its start, and a line wholly above pushes
        // it to its end. A point between lines, or below the last one, gets the end of the line
        // above it; a point above the first line gets 0. Only a line that contains y decides by x.
        if (rect.top() > y) {
            offset = qMin(offset, line.textStart());
        } else if (rect.bottom() <= y) {
            offset = qMax(offset, line.textStart() + line.textLength());
        } else {
            offset = line.xToCursor(point.x());
            break;
        }
    }
    return m_text.start(p) + offset;
}

// --- scrolling -----------------------------------------------------------------

// Scrolls by lines, as the plain text edit does: the scroll bar's value is
// the line at the top, its page the lines that fit above the bottom.
void ReadOnlyTextBox::adjustScrollBar()
{
    // A hidden box is laid out when it is shown, in its final font and size.
    m_scrollBarStale = !isVisible();
    if (m_scrollBarStale)
        return;
    layOut();
    QScrollBar *bar = verticalScrollBar();
    // The usable height leaves out the margin and one pixel.
    const qreal visible = viewport()->height() - TextBoxLayout::kMargin - 1;
    qreal y = 0;
    int fromBottom = 0;
    // Walks the paragraphs from the end, adding their heights. In the paragraph that overflows,
    // lines are dropped from its top until the rest fits, so fromBottom counts the lines of the
    // last full page. Example: with 20-pixel lines, 130 pixels usable, and last paragraphs of 3
    // and 4 lines, the 4 give 80 pixels. Adding the 3 gives 140; dropping one gives 120.
    // fromBottom is 4 + 2 = 6.
    for (int p = m_text.paragraphCount() - 1; p >= 0; --p) {
        y += int(m_text.paragraphRect(p).height());
        const QTextLayout &layout = m_text.layout(p);
        if (y > visible) {
            int line = 0;
            while (line < layout.lineCount() && y > visible)
                y -= int(layout.lineAt(line++).height());
            fromBottom += layout.lineCount() - line;
            break;
        }
        fromBottom += layout.lineCount();
    }
    // Blocking the bar's signals keeps the range and value changes from reaching scrollContentsBy
    // halfway through; setTopLine applies the result at the end.
    const QSignalBlocker quiet(bar);
    // The maximum is the last line that can stand at the top with the last page full: 50 lines
    // with 6 fitting gives 44.
    bar->setRange(0, qMax(0, m_text.lineCount() - fromBottom));
    bar->setPageStep(fromBottom);
    bar->setValue(m_text.lineNumber(m_top));
    // The value was already clamped by setRange, so a top line past the new maximum moves up here.
    setTopLine(bar->value());
}

void ReadOnlyTextBox::setTopLine(int line)
{
    QScrollBar *bar = verticalScrollBar();
    // The bar's signals are blocked because this also runs from scrollContentsBy, and setting the
    // value must not call back into it.
    line = qBound(0, line, bar->maximum());
    {
        const QSignalBlocker quiet(bar);
        bar->setValue(line);
    }
    const TextBoxLayout::Line top = m_text.line(line);
    // An unchanged top line needs no repaint.
    if (top.paragraph == m_top.paragraph && top.line == m_top.line)
        return;
    m_top = top;
    viewport()->update();
}

// Qt's pixel deltas are not used: the bar's value is a line number and is turned back into m_top.
void ReadOnlyTextBox::scrollContentsBy(int, int)
{
    setTopLine(verticalScrollBar()->value());
}

void ReadOnlyTextBox::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    adjustScrollBar();
}

void ReadOnlyTextBox::showEvent(QShowEvent *event)
{
    QAbstractScrollArea::showEvent(event);
    if (m_scrollBarStale)
        adjustScrollBar();
}

// The line of the cursor comes into view: at the bottom when it lies below,
// at the top when above.
void ReadOnlyTextBox::ensureCursorVisible()
{
    layOut();
    const TextBoxLayout::Line at = m_text.lineAt(m_cursor);
    const QRectF line = m_text.textLine(at).naturalTextRect();
    const qreal top = paragraphTop(at.paragraph) + line.top();
    const qreal height = viewport()->height();
    // When the cursor line reaches the bottom, it walks up from that paragraph, adding heights
    // until a viewport's worth is collected. In the topmost paragraph reached, it then skips lines
    // from the top while the rest would still overflow, so the cursor line ends at the bottom.
    if (top + line.height() >= height) {
        int p = at.paragraph;
        int below = p;
        qreal h = line.bottom();
        while (h < height && p > 0) {
            below = p;
            h += m_text.paragraphRect(--p).height();
        }
        const QTextLayout &layout = m_text.layout(p);
        const int offset = verticalOffset({p, 0});
        int first = 0;
        while (first < layout.lineCount()
               && h - offset - layout.lineAt(first).naturalTextRect().top() > height)
            ++first;
        // If every line of that topmost paragraph had to go, the top becomes the first line of the
        // paragraph below it.
        setTopLine(m_text.lineNumber(first < layout.lineCount() ? TextBoxLayout::Line{p, first}
                                                                : TextBoxLayout::Line{below, 0}));
    } else if (top < 0) {
        // A cursor line above the view becomes the top line itself.
        setTopLine(m_text.lineNumber(at));
    }
}

// A page down puts the first line that did not fit at the top. True when the
// last paragraph fits already: nothing scrolls then.
bool ReadOnlyTextBox::scrollPageDown()
{
    // The page bottom is measured from the top of m_top's paragraph, so lines already scrolled out
    // above count too.
    const qreal bottom = viewport()->height() + verticalOffset(m_top);
    int p = m_top.paragraph;
    qreal h = 0;
    // h gathers the heights of the paragraphs that end above the page bottom. If the last
    // paragraph also ends there, nothing is scrolled.
    while (h + m_text.paragraphRect(p).height() <= bottom) {
        if (p + 1 >= m_text.paragraphCount())
            return true;
        h += m_text.paragraphRect(p++).height();
    }
    const QTextLayout &layout = m_text.layout(p);
    int line = 0;
    // The first line in paragraph p whose bottom passes the page bottom becomes the top line, or
    // at most the paragraph's last line.
    while (line < layout.lineCount() - 1
           && layout.lineAt(line).naturalTextRect().bottom() <= bottom - h)
        ++line;
    setTopLine(m_text.lineNumber({p, line}));
    return false;
}

// A page up puts at the top the line a page above it. True when the box
// stood at its top already.
bool ReadOnlyTextBox::scrollPageUp()
{
    // The target is a viewport height above the current top line, measured from the top of m_top's
    // paragraph, so it is negative.
    const qreal top = verticalOffset(m_top) - viewport()->height();
    int p = m_top.paragraph;
    qreal h = 0;
    // Steps up through paragraphs until one starts at or above the target, or paragraph 0 is
    // reached. h is then that paragraph's top in the same coordinates.
    while (h >= top && p > 0)
        h -= m_text.paragraphRect(--p).height();
    const bool atTop = h >= top && m_text.lineNumber(m_top) == 0;
    const QTextLayout &layout = m_text.layout(p);
    int line = 0;
    // Finds the first line of p that starts at or below the target.
    while (line < layout.lineCount() && layout.lineAt(line).naturalTextRect().top() < top - h)
        ++line;
    TextBoxLayout::Line first{p, line};
    // If no line of p starts low enough, the top becomes the next paragraph's first line. When
    // that next paragraph is the current top one, p's last line is used instead, so the page still
    // moves up.
    if (line == layout.lineCount()) {
        const bool nextBelowTop = p + 1 < m_text.paragraphCount() && p + 1 != m_top.paragraph;
        first = nextBelowTop ? TextBoxLayout::Line{p + 1, 0} : TextBoxLayout::Line{p, line - 1};
    }
    setTopLine(m_text.lineNumber(first));
    return atTop;
}

// The cursor, when it moves along with a page, keeps its place on screen;
// pages in a row keep it at the height where the first left it.
void ReadOnlyTextBox::pageUpDown(int direction, bool withCursor, bool keepAnchor)
{
    layOut();
    // The cursor is brought into view first, so its height on screen means something.
    if (withCursor)
        ensureCursorVisible();
    // keptY is the cursor's height from the first page move in a row. Each moveCursor in the loop
    // below clears m_pageCursorY, which is why it is set again at the end.
    const qreal keptY = m_pageCursorY.value_or(characterRect(m_cursor).top());
    qreal lastY = keptY;
    // When no page could scroll, the cursor goes on to the last line (down) or the first line (up)
    // instead of its kept height.
    if (direction > 0 && scrollPageDown())
        lastY = viewport()->height() + verticalOffset(m_top); // to the last line
    else if (direction < 0 && scrollPageUp())
        lastY = 0; // to the first line
    if (!withCursor)
        return;
    const qreal x = m_cursorX >= 0 ? m_cursorX : m_text.cursorX(m_cursor);
    // The cursor steps one line at a time at the remembered x. It stops on reaching or passing
    // lastY, or when there is no neighbour line.
    for (int next = m_text.onNeighbourLine(m_cursor, x, direction); next >= 0;
         next = m_text.onNeighbourLine(m_cursor, x, direction)) {
        moveCursor(next, keepAnchor, true);
        const qreal y = characterRect(m_cursor).top();
        if (direction > 0 ? y >= lastY : y <= lastY)
            break;
    }
    // Keeping the column lets the next page or line move go on at the same x.
    m_cursorX = x;
    ensureCursorVisible();
    // Set last, because every cursor move above cleared it.
    m_pageCursorY = keptY;
}

// --- painting ------------------------------------------------------------------

void ReadOnlyTextBox::paintEvent(QPaintEvent *event)
{
    layOut();
    QPainter painter(viewport());
    QPointF offset = contentOffset();
    QRect exposed = event->rect();
    // The right margin stays clear of a selection.
    const qreal right = qMax(qreal(viewport()->width()), m_text.widestParagraph());
    exposed.setRight(qMin(exposed.right(), int(offset.x() + right - TextBoxLayout::kMargin)));
    painter.setClipRect(exposed);

    // Without focus, the selection takes the palette's inactive colours.
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    QTextCharFormat selected;
    selected.setBackground(palette().brush(group, QPalette::Highlight));
    selected.setForeground(palette().brush(group, QPalette::HighlightedText));
    const int from = qMin(m_cursor, m_anchor);
    const int to = qMax(m_cursor, m_anchor);
    for (int p = m_top.paragraph; p < m_text.paragraphCount(); ++p) {
        const QRectF rect = m_text.paragraphRect(p).translated(offset);
        if (rect.bottom() >= exposed.top() && rect.top() <= exposed.bottom()) {
            const int start = m_text.start(p);
            // The +1 counts the paragraph's end, so a selection running across it covers it, and
            // the caret may sit after the last character.
            const int length = int(m_text.layout(p).text().size()) + 1;
            QList<QTextLayout::FormatRange> selections;
            // The range is relative to the paragraph. A selection from 5 to 20 in a paragraph that
            // starts at 10 gives start -5 and length 15.
            if (from < to && from - start < length && to - start > 0)
                selections.append({from - start, to - from, selected});
            m_text.layout(p).draw(&painter, offset, selections, exposed);
            // The caret is drawn one pixel wide, only in the blink's on phase, in the paragraph
            // that holds the cursor.
            if (m_caretOn && m_cursor >= start && m_cursor < start + length)
                m_text.layout(p).drawCursor(&painter, offset, m_cursor - start, 1);
        }
        offset.ry() += rect.height();
        // Painting stops once the next paragraph would start below the viewport.
        if (offset.y() > viewport()->height())
            break;
    }
}

// --- the keyboard --------------------------------------------------------------

void ReadOnlyTextBox::moveCursor(int position, bool keepAnchor, bool keepX)
{
    const bool hadSelection = hasSelection();
    const int oldCursor = m_cursor;
    m_cursor = position;
    // Without keepAnchor, the selection collapses to the new position.
    if (!keepAnchor)
        m_anchor = position;
    // The remembered column is dropped unless a vertical move asks to keep it.
    if (!keepX)
        m_cursorX = -1;
    // Any real move ends a run of page moves and is announced to assistive technology.
    if (m_cursor != oldCursor) {
        m_pageCursorY.reset();
        QAccessibleTextCursorEvent moved(this, m_cursor);
        QAccessible::updateAccessibility(&moved);
    }
    // The selection event also fires when a selection has just been cleared, so it reports the now
    // empty range.
    if (hasSelection() || hadSelection) {
        QAccessibleTextSelectionEvent selection(this, qMin(m_cursor, m_anchor),
                                                qMax(m_cursor, m_anchor));
        QAccessible::updateAccessibility(&selection);
    }
    viewport()->update();
}

// The moves of a text cursor, with Shift the selection, as Qt's text boxes bind them.
bool ReadOnlyTextBox::moveByKey(QKeyEvent *event)
{
    using Key = QKeySequence::StandardKey;
    // Every target is computed beforehand from the current cursor; the first standard key that
    // matches wins.
    const int end = int(m_text.text().size());
    const int p = m_text.paragraphAt(m_cursor);
    const int paragraphEnd = m_text.start(p) + int(m_text.layout(p).text().size());
    constexpr auto words = QTextLayout::SkipWords;
    const struct
    {
        Key move;
        Key select;
        int target;
    } moves[] = {
        {Key::MoveToNextChar, Key::SelectNextChar, m_text.next(m_cursor)},
        {Key::MoveToPreviousChar, Key::SelectPreviousChar, m_text.previous(m_cursor)},
        {Key::MoveToNextWord, Key::SelectNextWord, m_text.next(m_cursor, words)},
        {Key::MoveToPreviousWord, Key::SelectPreviousWord, m_text.previous(m_cursor, words)},
        {Key::MoveToStartOfLine, Key::SelectStartOfLine, m_text.startOfLine(m_cursor)},
        {Key::MoveToEndOfLine, Key::SelectEndOfLine, m_text.endOfLine(m_cursor)},
        {Key::MoveToStartOfBlock, Key::SelectStartOfBlock, m_text.start(p)},
        {Key::MoveToEndOfBlock, Key::SelectEndOfBlock, paragraphEnd},
        {Key::MoveToStartOfDocument, Key::SelectStartOfDocument, 0},
        {Key::MoveToEndOfDocument, Key::SelectEndOfDocument, end},
    };
    for (const auto &move : moves) {
        if (event->matches(move.move) || event->matches(move.select)) {
            // The Shift variant keeps the anchor and so extends the selection.
            moveCursor(move.target, event->matches(move.select));
            ensureCursorVisible();
            return true;
        }
    }
    for (const int direction : {-1, 1}) {
        const bool select = event->matches(direction < 0 ? QKeySequence::SelectPreviousLine
                                                          : QKeySequence::SelectNextLine);
        if (!select && !event->matches(direction < 0 ? QKeySequence::MoveToPreviousLine
                                                     : QKeySequence::MoveToNextLine))
            continue;
        // A vertical move keeps the column of the first move in a row, not the x of a shorter line
        // passed on the way.
        const qreal x = m_cursorX >= 0 ? m_cursorX : m_text.cursorX(m_cursor);
        const int target = m_text.onNeighbourLine(m_cursor, x, direction);
        // With no neighbour line, Shift+Down selects to the end of the text. Otherwise nothing
        // moves, but the key is still taken.
        if (target >= 0)
            moveCursor(target, select, true);
        else if (select && direction > 0)
            moveCursor(end, true); // the last line selected to the end
        // The column is remembered only after a move to a neighbour line.
        m_cursorX = target >= 0 ? x : m_cursorX;
        ensureCursorVisible();
        return true;
    }
    return false;
}

void ReadOnlyTextBox::keyPressEvent(QKeyEvent *event)
{
    // Accepted by default and ignored only at the end, when nothing matched, so the parent can
    // have the key.
    event->accept();
    const bool selectPage = event->matches(QKeySequence::SelectNextPage)
                            || event->matches(QKeySequence::SelectPreviousPage);
    if (selectPage || event->matches(QKeySequence::MoveToNextPage)
        || event->matches(QKeySequence::MoveToPreviousPage)) {
        const bool down = event->matches(QKeySequence::SelectNextPage)
                          || event->matches(QKeySequence::MoveToNextPage);
        pageUpDown(down ? 1 : -1, true, selectPage);
    } else if (event->key() == Qt::Key_Space) {
        // Space pages the same way as a click in the scroll bar's trough, through pageUpDown
        // without moving the cursor; Shift+Space pages back.
        verticalScrollBar()->triggerAction(event->modifiers() & Qt::ShiftModifier
                                               ? QAbstractSlider::SliderPageStepSub
                                               : QAbstractSlider::SliderPageStepAdd);
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (!moveByKey(event)) {
        event->ignore();
        QAbstractScrollArea::keyPressEvent(event);
    }
}

// Keys the box uses are not taken by a window's shortcuts first.
bool ReadOnlyTextBox::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll)) {
            // Accepting the override makes Copy and Select All arrive here as key presses.
            key->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

// --- the mouse -----------------------------------------------------------------

void ReadOnlyTextBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    layOut();
    const QPoint point = event->position().toPoint();
    m_pressedAt = point;
    // A third press counts as a triple click if it comes within the double-click interval, close
    // to the point of the double click.
    const bool tripleClick = m_sinceDoubleClick.isValid()
                             && m_sinceDoubleClick.elapsed() < QApplication::doubleClickInterval()
                             && (point - m_lastMousePoint).manhattanLength()
                                    < QApplication::startDragDistance();
    m_sinceDoubleClick.invalidate();
    m_selectingWords = false;
    if (tripleClick) {
        const int p = m_text.paragraphAt(m_cursor);
        const int end = m_text.start(p) + int(m_text.layout(p).text().size());
        m_anchor = m_text.start(p);
        // Selects the cursor's paragraph and its end. A paragraph at 10 with 5 characters selects
        // 10 to 16, or to the end of the text if that comes first.
        moveCursor(qMin(end + 1, int(m_text.text().size())), true);
        return;
    }
    const int position = positionAt(point);
    // Only Shift alone extends the selection; other modifiers fall through to the cases below.
    if (event->modifiers() == Qt::ShiftModifier) {
        moveCursor(position, true);
    } else if (hasSelection() && position >= qMin(m_cursor, m_anchor)
               && position <= qMax(m_cursor, m_anchor)) {
        m_mightDrag = true; // a press on the selection may start to drag it
    } else {
        moveCursor(position, false);
    }
}

void ReadOnlyTextBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint point = event->position().toPoint();
    // After a press on the selection, only a move beyond the drag distance starts a drag; the
    // selection itself does not change.
    if (m_mightDrag) {
        if ((point - m_pressedAt).manhattanLength() > QApplication::startDragDistance())
            startDrag();
        return;
    }
    extendSelectionTo(point);
    // When the pointer leaves the viewport, the auto-scroll timer starts at 100 ms and the timer
    // handler speeds it up.
    if (viewport()->rect().contains(point))
        m_autoScroll.stop();
    else if (!m_autoScroll.isActive())
        m_autoScroll.start(100, this);
}

// After a double click the selection grows by whole words.
void ReadOnlyTextBox::extendSelectionTo(const QPoint &point)
{
    const int position = positionAt(point);
    if (!m_selectingWords) {
        moveCursor(position, true);
        return;
    }
    const auto [wordStart, wordEnd] = m_clickedWord;
    // While the pointer is inside the double-clicked word, exactly that word stays selected.
    if (position >= wordStart && position <= wordEnd) {
        m_anchor = wordStart;
        moveCursor(wordEnd, true);
        return;
    }
    // Only a word the mouse is over, on one line, moves the end of the selection.
    const auto [start, end] = m_text.wordAt(position);
    const qreal x = point.x();
    const qreal startX = m_text.cursorX(start);
    const qreal endX = m_text.cursorX(end);
    if (start == end || m_text.startOfLine(start) != m_text.startOfLine(end) || x < startX
        || x > endX)
        return;
    // The anchor goes to the far side of the double-clicked word, and the cursor snaps to the
    // nearer edge of the word under the pointer. 3 pixels from its start and 10 from its end gives
    // the start.
    m_anchor = position < wordStart ? wordEnd : wordStart;
    moveCursor(x - startX < endX - x ? start : end, true);
}

void ReadOnlyTextBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_mightDrag) {
        // A press on the selection without a drag acts as a plain click: it places the cursor and
        // clears the selection.
        m_mightDrag = false;
        moveCursor(positionAt(event->position().toPoint()), false);
    }
    if (m_autoScroll.isActive()) {
        m_autoScroll.stop();
        // When an auto-scroll ends, the cursor is brought fully into view.
        ensureCursorVisible();
    }
    updatePrimarySelection();
}

void ReadOnlyTextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    const int position = positionAt(point);
    m_clickedWord = {position, position};
    // On an empty line, the clicked word stays the empty range at the click.
    if (m_text.textLine(m_text.lineAt(position)).textLength() > 0)
        m_clickedWord = m_text.wordAt(position);
    m_anchor = m_clickedWord.first;
    moveCursor(m_clickedWord.second, true);
    m_selectingWords = true;
    m_mightDrag = false;
    // The point and timer are kept for mousePressEvent to recognise a triple click.
    m_lastMousePoint = point;
    m_sinceDoubleClick.start();
    updatePrimarySelection();
}

void ReadOnlyTextBox::startDrag()
{
    m_mightDrag = false;
    auto *data = new QMimeData;
    data->setText(selectedText());
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    // Only a copy is offered, so the text box keeps its text whatever the drop target does.
    drag->exec(Qt::CopyAction);
}

void ReadOnlyTextBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    const auto withKey = [](const char *text, QKeySequence::StandardKey key) {
        return textControlText(text) + QLatin1Char('\t')
               + QKeySequence(key).toString(QKeySequence::NativeText);
    };
    // The text after the tab shows in the menu's shortcut column; Copy is disabled without a
    // selection.
    menu.addAction(withKey("&Copy", QKeySequence::Copy), this, &ReadOnlyTextBox::copy)
        ->setEnabled(hasSelection());
    menu.addSeparator();
    menu.addAction(withKey("Select All", QKeySequence::SelectAll), this,
                   &ReadOnlyTextBox::selectAll)
        ->setEnabled(!m_text.text().isEmpty());
    menu.exec(event->globalPos());
}

// --- focus, caret, timers ------------------------------------------------------

void ReadOnlyTextBox::setCaretShown(bool shown)
{
    m_blink.stop();
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    // Each phase lasts half the flash time, so 1000 ms toggles every 500 ms. A flash time below 2
    // leaves the caret steady.
    if (shown && flashTime >= 2)
        m_blink.start(flashTime / 2, this);
    m_caretOn = shown;
    viewport()->update();
}

void ReadOnlyTextBox::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    setCaretShown(true);
}

void ReadOnlyTextBox::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    setCaretShown(false);
}

void ReadOnlyTextBox::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_blink.timerId()) {
        m_caretOn = !m_caretOn;
        viewport()->update();
    } else if (event->timerId() == m_autoScroll.timerId()) {
        // While a selection is dragged beyond the box, it scrolls, the faster
        // the farther the mouse.
        const QRect visible = viewport()->rect();
        const QPoint point = viewport()->mapFromGlobal(QCursor::pos());
        extendSelectionTo(point);
        // How far outside the viewport the pointer lies vertically. Example: with the top at 0,
        // the bottom at 199 and a height of 200, y = 230 gives max(230, -31) - 200 = 30. Any point
        // inside gives a negative value.
        const int beyond = qMax(point.y() - visible.top(), visible.bottom() - point.y())
                           - visible.height();
        if (beyond >= 0) {
            // The interval is 4900 divided by the distance squared. 7 pixels or less gives 100 ms,
            // 14 gives 25 ms and 70 gives 1 ms.
            const int delta = qMax(beyond, 7);
            m_autoScroll.start(4900 / (delta * delta), this);
            if (beyond > 0)
                verticalScrollBar()->triggerAction(point.y() < visible.center().y()
                                                       ? QAbstractSlider::SliderSingleStepSub
                                                       : QAbstractSlider::SliderSingleStepAdd);
        }
    } else {
        // Timers other than the two above are passed to the base class.
        QAbstractScrollArea::timerEvent(event);
    }
}

void ReadOnlyTextBox::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    // A new font changes the line heights, so the line counts and the page are worked out again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange)
        adjustScrollBar();
}
