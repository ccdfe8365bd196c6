#pragma once

#include <QLabel>
#include <QPointer>

class QDropEvent;

// A label that takes a dropped digit key and reports the digit; the window
// runs the check. It accepts only a copy of a digit from a key of this
// program, with the same rule while the drag enters, moves and drops.
// With the keyboard focus it takes a typed digit (main row or keypad) as if
// that key had been dropped on it: the same report, so the same check.
// Nothing empties a cell from the keyboard, as no drop can.
class AnswerCell : public QLabel
{
    Q_OBJECT

public:
    explicit AnswerCell(QWidget *parent = nullptr);

    // The cell whose digit the window is checking right now, if any: a box
    // opened by the check can keep clear of it.
    static AnswerCell *reporting();
    // Whether a digit is being checked or waits to be: no cell takes another
    // digit meanwhile, so one wrong digit is one report, however fast the
    // keys come.
    static bool busy();

Q_SIGNALS:
    void digitDropped(const QString &digit);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The digit offered, when the cell takes it.
    static std::optional<QString> acceptable(const QDropEvent *event);
    static void answer(QDropEvent *event);
    static std::optional<QString> typedDigit(const QKeyEvent *event);
    // Hands the digit to the window, unless another is being checked.
    void report(const QString &digit);

    static QPointer<AnswerCell> s_reporting;
    static QPointer<AnswerCell> s_pending; // its dropped digit waits for the check
};
