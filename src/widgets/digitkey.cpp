/*
 * Turns a push button into a drag source. A left press starts a copy drag of the button's text as
 * digit data, with a half-transparent rounded image of the key under the pointer. The press
 * handler blocks inside exec() until the drop or cancel, and the key is drawn pressed only for
 * that time.
 */
#include "digitkey.h"

#include "digitdata.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

DigitKey::DigitKey(QWidget *parent)
    : QPushButton(parent)
{
    // Without focus, pressing a key leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::OpenHandCursor);
}

void DigitKey::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    auto *drag = new QDrag(this);
    drag->setMimeData(digitdata::make(text()));
    const QPixmap image = dragImage();
    drag->setPixmap(image);
    drag->setHotSpot(QPoint(image.width() / 2, image.height() / 2));
    setDown(true);
    // exec() runs until the drag ends, so setDown(false) comes only after the drop.
    drag->exec(Qt::CopyAction, Qt::CopyAction);
    setDown(false);
}

void DigitKey::mouseReleaseEvent(QMouseEvent *event)
{
    // No click: the key only ever starts a drag.
    setDown(false);
    event->accept();
}

QPixmap DigitKey::dragImage() const
{
    const qreal ratio = devicePixelRatio();
    QPixmap image(size() * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
    return image;
}
