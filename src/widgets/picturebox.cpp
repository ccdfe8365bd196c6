/*
 * Paints one of the program's pictures as a square centred in the widget, sized to the shorter
 * side and rendered at the screen's pixel ratio. It emits clicked() for a mouse press and release
 * that ClickGesture accepts as a click, for keys that ClickGesture::keyPress takes, and for a call
 * to click().
 */
#include "picturebox.h"

#include "pictures.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
}

void PictureBox::setIcon(const QString &resource)
{
    m_icon = resource;
    setCursor(Qt::PointingHandCursor);
    update();
}

bool PictureBox::hasIcon() const
{
    return !m_icon.isEmpty() && pictures::exists(m_icon);
}

int PictureBox::side() const
{
    return qMin(width(), height());
}

QImage PictureBox::image(qreal ratio) const
{
    if (m_icon.isEmpty())
        return {};
    // Asks for side × ratio device pixels: for example, a 40×60 box at ratio 1.5 asks for a
    // 60-pixel image.
    return pictures::image(m_icon, qRound(side() * ratio));
}

// The image keeps ratio 1 (setting another would copy the program's data),
// so it is drawn into a rectangle of its size in device-independent pixels.
void PictureBox::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    const QImage picture = image(ratio);
    if (picture.isNull())
        return;
    // Dividing by the ratio again gives the side in widget units, 60 / 1.5 = 40.
    const qreal drawn = picture.width() / ratio;
    QPainter painter(this);
    painter.drawImage(QRectF((width() - side()) / 2.0, (height() - side()) / 2.0, drawn, drawn),
                      picture);
}

void PictureBox::click()
{
    Q_EMIT clicked();
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    m_click.press(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_click.release(event, this))
        Q_EMIT clicked();
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    if (!ClickGesture::keyPress(event, this, [this] { click(); }))
        QWidget::keyPressEvent(event);
}
