#pragma once

#include <QAccessibleWidget>

class ReadOnlyTextBox;

// What assistive technology learns of a read-only text box: read-only,
// multi-line text whose content is the text, with its cursor and selection,
// as of Qt's own read-only text boxes. It is one object with the focus: the
// inner area and the scroll bar's frame, which Qt would list as unnamed
// parts (the inner area even as focused), are not shown to it.
class ReadOnlyTextBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ReadOnlyTextBoxAccessible(ReadOnlyTextBox *box);

    // Makes Qt ask this class for every read-only text box; once is enough.
    static void install();

    QAccessible::State state() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text type) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    ReadOnlyTextBox *box() const;
};
