/*
 * Tracks one mouse press and its release to decide whether they make a left click on a widget.
 */
#include "clickgesture.h"

#include <QMouseEvent>
#include <QWidget>

void ClickGesture::press(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

bool ClickGesture::release(QMouseEvent *event, const QWidget *widget)
{
    // Pressing inside, dragging out and releasing outside gives no click.
    const bool click = m_pressed && event->button() == Qt::LeftButton
                       && widget->rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    return click;
}
