#pragma once

#include <QPushButton>

// A digit key in automatic drag mode: pressing it starts dragging its digit
// at once; it never reacts to a click.
class DigitKey : public QPushButton
{
    Q_OBJECT

public:
    explicit DigitKey(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap dragImage() const;
};
