#pragma once

#include <QAccessibleWidget>

// The accessible interface of the program's windows and of their labels,
// pictures and shapes (accessibility.h says which role each gets). A label
// is named by what a screen reader should say (its accessible name, or its
// caption without layout spacing) and exposes the caption itself as text.
class ControlAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ControlAccessible(QWidget *widget);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &action) override;

    // The caption as text, read only.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    bool isDecoration() const;
    bool outOfView() const;
    bool covered() const;
    bool isButton() const;
    QString caption() const;
    bool hasCaption() const;
};
