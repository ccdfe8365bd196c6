/*
 * A label that emits clicked() when a left press is released inside it, or when its click key is
 * pressed while it has the focus. Keys that ClickGesture does not take go on to QLabel's own
 * handling.
 */
#include "clickablelabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

ClickableLabel::ClickableLabel(QWidget *parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::click()
{
    Q_EMIT clicked();
}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    m_click.press(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_click.release(event, this))
        Q_EMIT clicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent *event)
{
    if (!ClickGesture::keyPress(event, this, [this] { click(); }))
        QLabel::keyPressEvent(event);
}
