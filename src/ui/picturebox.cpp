/*
 * Draws an SVG icon as a square centred in the box, and turns a completed left click, or the click
 * key while the box has the focus, into clicked(). Renderers are shared per resource and kept for
 * the program's lifetime. Pixmaps are cached per resource, side and pixel ratio, so every repaint
 * after the first is a cache lookup.
 */
#include "picturebox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <map>
#include <memory>

namespace {

// One renderer per image file for the whole program.
QSvgRenderer &renderer(const QString &resource)
{
    // Entries are never removed. A resource that fails to load keeps its invalid renderer, which
    // hasIcon() rejects.
    static std::map<QString, std::unique_ptr<QSvgRenderer>> renderers;
    std::unique_ptr<QSvgRenderer> &entry = renderers[resource];
    if (!entry)
        entry = std::make_unique<QSvgRenderer>(resource);
    return *entry;
}

} // namespace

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
    return !m_icon.isEmpty() && renderer(m_icon).isValid();
}

QPixmap PictureBox::iconPixmap(int side) const
{
    const qreal ratio = devicePixelRatioF();
    // The ratio is part of the key. A 40-pixel icon on a 2x screen is drawn into an 80x80 pixmap
    // and cached apart from the 1x one.
    const QString key = QStringLiteral("picturebox:%1:%2:%3").arg(m_icon).arg(side).arg(ratio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap(QSize(side, side) * ratio);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer(m_icon).render(&painter);
    }
    pixmap.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (!hasIcon())
        return;
    // The icon fits the shorter side: a 60x40 box draws a 40-pixel icon at x = 10.
    const int side = qMin(width(), height());
    QPainter painter(this);
    painter.drawPixmap(QPointF((width() - side) / 2.0, (height() - side) / 2.0), iconPixmap(side));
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
    if (!ClickGesture::isClickKey(event, this)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Held down, the key clicks once.
    if (!event->isAutoRepeat())
        click();
    event->accept();
}
