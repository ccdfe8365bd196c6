/*
 * Connects a ReadOnlyTextBox to Qt's accessibility: a factory, registered once, gives each box an
 * interface that reports read-only, multi-line, selectable text with no children. Every text,
 * cursor and selection query reads the box's own text, cursor and anchor. Offsets are character
 * positions in the text, and rectangles move between the box's viewport coordinates and global
 * coordinates.
 */
#include "readonlytextboxaccessible.h"

#include "readonlytextbox.h"

#include <QScrollBar>

namespace {

QAccessibleInterface *create(const QString &, QObject *object)
{
    if (auto *box = qobject_cast<ReadOnlyTextBox *>(object))
        return new ReadOnlyTextBoxAccessible(box);
    return nullptr;
}

} // namespace

ReadOnlyTextBoxAccessible::ReadOnlyTextBoxAccessible(ReadOnlyTextBox *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
}

void ReadOnlyTextBoxAccessible::install()
{
    // The static local's initializer runs only once, so calling install again never registers the
    // factory a second time.
    static const bool installed = [] {
        QAccessible::installFactory(create);
        return true;
    }();
    Q_UNUSED(installed);
}

ReadOnlyTextBox *ReadOnlyTextBoxAccessible::box() const
{
    return static_cast<ReadOnlyTextBox *>(widget());
}

QAccessible::State ReadOnlyTextBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString ReadOnlyTextBoxAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return box()->toPlainText();
    return QAccessibleWidget::text(type);
}

void *ReadOnlyTextBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void ReadOnlyTextBoxAccessible::selection(int selectionIndex, int *startOffset,
                                          int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // Only index 0 exists; cursor and anchor may stand in either order, so min and max give start
    // before end, e.g. cursor 3 and anchor 8 give 3 to 8.
    if (selectionIndex == 0 && box()->hasSelection()) {
        *startOffset = qMin(box()->cursorPosition(), box()->anchorPosition());
        *endOffset = qMax(box()->cursorPosition(), box()->anchorPosition());
    }
}

int ReadOnlyTextBoxAccessible::selectionCount() const
{
    return box()->hasSelection() ? 1 : 0;
}

void ReadOnlyTextBoxAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void ReadOnlyTextBoxAccessible::removeSelection(int selectionIndex)
{
    // Collapses the selection onto the cursor, leaving the cursor where it was.
    if (selectionIndex == 0)
        box()->setSelection(box()->cursorPosition(), box()->cursorPosition());
}

void ReadOnlyTextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset);
}

int ReadOnlyTextBoxAccessible::cursorPosition() const
{
    return box()->cursorPosition();
}

void ReadOnlyTextBoxAccessible::setCursorPosition(int position)
{
    box()->setSelection(position, position);
}

QString ReadOnlyTextBoxAccessible::text(int startOffset, int endOffset) const
{
    return box()->toPlainText().mid(startOffset, endOffset - startOffset);
}

int ReadOnlyTextBoxAccessible::characterCount() const
{
    return int(box()->toPlainText().size());
}

QRect ReadOnlyTextBoxAccessible::characterRect(int offset) const
{
    const QRect rect = box()->characterRect(offset);
    // The box reports viewport coordinates; shifting by the viewport's global origin gives screen
    // coordinates.
    return rect.translated(box()->viewport()->mapToGlobal(QPoint(0, 0)));
}

int ReadOnlyTextBoxAccessible::offsetAtPoint(const QPoint &point) const
{
    return box()->positionAt(box()->viewport()->mapFromGlobal(point));
}

void ReadOnlyTextBoxAccessible::scrollToSubstring(int startIndex, int)
{
    const QRect rect = box()->characterRect(startIndex);
    // Each call scrolls half a page toward the character, at least one step (page step 20 scrolls
    // by 10), so a character far outside may still be hidden afterwards.
    if (rect.top() < 0 || rect.bottom() > box()->viewport()->height()) {
        QScrollBar *bar = box()->verticalScrollBar();
        bar->setValue(bar->value() + (rect.top() < 0 ? -1 : 1) * qMax(1, bar->pageStep() / 2));
    }
}

QString ReadOnlyTextBoxAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = offset;
    return QString();
}
