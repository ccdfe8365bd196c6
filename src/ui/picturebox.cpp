#include "picturebox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
}

void PictureBox::setIcon(const QString &resource)
{
    if (!m_icon)
        m_icon = new QSvgRenderer(this);
    m_icon->load(resource);
    setCursor(Qt::PointingHandCursor);
    update();
}

bool PictureBox::hasIcon() const
{
    return m_icon && m_icon->isValid();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (!hasIcon())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = qMin(width(), height());
    m_icon->render(&painter, QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side));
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
