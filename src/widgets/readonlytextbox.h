#pragma once

#include "textboxlayout.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QElapsedTimer>

#include <optional>

// A multi-line text box that only shows its text: the pupil scrolls and
// selects with the mouse and the keyboard and copies, nothing can be edited.
// It looks and behaves as Qt's plain text edit does in read-only mode with
// selectable text, but holds no text document: the text is laid out once
// (see TextBoxLayout), so the box costs what its text costs.
class ReadOnlyTextBox : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit ReadOnlyTextBox(QWidget *parent = nullptr);

    // Shows the text from its start, with the cursor at the start and
    // nothing selected; the same text again is not laid out again.
    void setPlainText(const QString &text);
    QString toPlainText() const { return m_text.text(); }
    bool isReadOnly() const { return true; }

    int cursorPosition() const { return m_cursor; }
    int anchorPosition() const { return m_anchor; }
    bool hasSelection() const { return m_cursor != m_anchor; }
    QString selectedText() const;
    void setSelection(int anchor, int position);
    void selectAll();
    void copy() const;

    // For assistive technology, in viewport coordinates.
    QRect characterRect(int position) const;
    int positionAt(const QPoint &point) const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void layOut();
    void adjustScrollBar();
    void setTopLine(int line);
    int verticalOffset(TextBoxLayout::Line top) const;
    QPointF contentOffset() const;
    qreal paragraphTop(int paragraph) const;
    void moveCursor(int position, bool keepAnchor, bool keepX = false);
    bool moveByKey(QKeyEvent *event);
    bool scrollPageDown();
    bool scrollPageUp();
    void pageUpDown(int direction, bool withCursor, bool keepAnchor);
    void ensureCursorVisible();
    void extendSelectionTo(const QPoint &point);
    void startDrag();
    void setCaretShown(bool shown);
    void updatePrimarySelection() const;

    TextBoxLayout m_text;
    TextBoxLayout::Line m_top;
    int m_cursor = 0;
    int m_anchor = 0;
    qreal m_cursorX = -1; // kept while moving up and down
    std::optional<qreal> m_pageCursorY;
    bool m_caretOn = false;
    bool m_scrollBarStale = true;
    bool m_mightDrag = false;
    bool m_selectingWords = false;
    std::pair<int, int> m_clickedWord{0, 0};
    QPoint m_pressedAt;
    QPoint m_lastMousePoint;
    QElapsedTimer m_sinceDoubleClick;
    QBasicTimer m_blink;
    QBasicTimer m_autoScroll;
};
