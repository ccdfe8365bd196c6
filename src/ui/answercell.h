#pragma once

#include <QLabel>

class QDropEvent;

// A label that takes a dropped digit key and reports the digit; the window
// runs the check. It accepts only a copy of a digit from a key of this
// program, with the same rule while the drag enters, moves and drops.
class AnswerCell : public QLabel
{
    Q_OBJECT

public:
    explicit AnswerCell(QWidget *parent = nullptr);

Q_SIGNALS:
    void digitDropped(const QString &digit);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The digit offered, when the cell takes it.
    static std::optional<QString> acceptable(const QDropEvent *event);
    static void answer(QDropEvent *event);
};
