#pragma once

#include "clickgesture.h"

#include <QLabel>

// A label that reports a click, like a picture box. With the keyboard focus,
// Space and Return click it.
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget *parent = nullptr);

public Q_SLOTS:
    void click();

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    ClickGesture m_click;
};
