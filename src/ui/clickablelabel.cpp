/*
 * A label that turns a left press and a left release inside its own bounds into clicked().
 */
#include "clickablelabel.h"

#include <QMouseEvent>

ClickableLabel::ClickableLabel(QWidget *parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    m_click.press(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Emits only when the gesture confirms a complete left click inside the label.
    if (m_click.release(event, this))
        Q_EMIT clicked();
}
