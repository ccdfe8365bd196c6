/*
 * Lets a QIcon draw from the program's pictures. pixmap() asks pictures::image for a square of the
 * smaller requested side. paint() requests it at the painter device's pixel ratio and centres it
 * in the target rectangle. availableSizes() offers only those sides whose double was also
 * rasterised.
 */
#include "pictureiconengine.h"

#include "pictures.h"

#include <QPainter>
#include <QPixmap>

PictureIconEngine::PictureIconEngine(QString resource)
    : m_resource(std::move(resource))
{
}

QPixmap PictureIconEngine::pixmap(const QSize &size, QIcon::Mode, QIcon::State)
{
    return QPixmap::fromImage(pictures::image(m_resource, qMin(size.width(), size.height())));
}

void PictureIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                              QIcon::State state)
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const int side = qMin(rect.width(), rect.height());
    // For example, a 32×24 rectangle at ratio 2 asks for 48×48 pixels, drawn into a 24×24 square
    // shifted 4 units right.
    const QPixmap picture = pixmap(QSize(side, side) * ratio, mode, state);
    painter->drawPixmap(QRectF(rect.x() + (rect.width() - side) / 2.0,
                               rect.y() + (rect.height() - side) / 2.0, side, side),
                        picture, QRectF(picture.rect()));
}

// The window system asks for each available size times the screen's device
// pixel ratio: the sizes offered are those rasterised at ratios 1 and 2 both.
QList<QSize> PictureIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    const QList<int> sides = pictures::rasterisedSides(m_resource);
    QList<QSize> sizes;
    for (int side : sides) {
        // For example, rasterised sides 16, 32 and 48 offer only 16: 32 has no 64 and 48 has no
        // 96.
        if (sides.contains(2 * side))
            sizes.append(QSize(side, side));
    }
    return sizes;
}

QIconEngine *PictureIconEngine::clone() const
{
    return new PictureIconEngine(m_resource);
}

QString PictureIconEngine::key() const
{
    return QStringLiteral("PictureIconEngine");
}

bool PictureIconEngine::isNull()
{
    return !pictures::exists(m_resource);
}
