#pragma once

#include <QLabel>

class QMimeData;

// A label that takes a dropped digit key. It accepts only the digit keys'
// own MIME type and reports the digit; the window runs the check.
class AnswerCell : public QLabel
{
    Q_OBJECT

public:
    explicit AnswerCell(QWidget *parent = nullptr);

    static bool carriesDigit(const QMimeData *mime);

Q_SIGNALS:
    void digitDropped(const QString &digit);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};
