/*
 * Click logic shared by controls that are not buttons. A press records whether it was the left
 * button, and a release reports a click only when that left press ends inside the widget's rect.
 */
#include "clickgesture.h"

#include "reach.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

void ClickGesture::press(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

bool ClickGesture::release(QMouseEvent *event, const QWidget *widget)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
                       && widget->rect().contains(event->position().toPoint());
    // Cleared on every release, so a release without a new left press never clicks.
    m_pressed = false;
    event->accept();
    return click;
}

bool ClickGesture::keyPress(QKeyEvent *event, const QWidget *widget,
                            const std::function<void()> &click)
{
    const int key = event->key();
    if (!widget->hasFocus() || !(widget->focusPolicy() & Qt::TabFocus)
        || (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter))
        return false;
    if (!event->isAutoRepeat() && reach::reachable(widget))
        click();
    event->accept();
    return true;
}
