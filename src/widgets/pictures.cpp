/*
 * Looks up the program's pictures by resource name and side. A side listed in rasterPictures() is
 * wrapped around its stored premultiplied ARGB pixels without copying them. Any other side is read
 * through the SVG image reader and cached under resource and side for the rest of the run.
 * exists() and rasterisedSides() scan the same table, and icon() hands the resource to
 * PictureIconEngine.
 */
#include "pictures.h"

#include "pictureiconengine.h"
#include "rasterpictures.h"

#include <QFile>
#include <QHash>
#include <QImageReader>

namespace pictures {

namespace {

const RasterPicture *rasterised(const QString &resource, int side)
{
    for (const RasterPicture &picture : rasterPictures()) {
        // A linear scan: the first entry that matches both side and resource wins.
        if (picture.side == side && resource == QStringView(picture.resource))
            return &picture;
    }
    return nullptr;
}

// Drawn from the SVG once per size and kept for the whole run; a failure is
// kept too, so that it is reported once.
QImage fromSvg(const QString &resource, int side)
{
    static QHash<QString, QImage> drawn;
    // A resource asked for at side 48 is cached under its name followed by "@48", so each size has
    // its own entry.
    const QString key = resource + QLatin1Char('@') + QString::number(side);
    if (const auto found = drawn.constFind(key); found != drawn.cend())
        return *found;
    QImageReader reader(resource, "svg");
    reader.setScaledSize(QSize(side, side));
    QImage image = reader.read();
    // Converting keeps every image from here in the same premultiplied format as the rasterised
    // ones.
    if (image.isNull())
        qWarning("Das Bild %s kann nicht gezeichnet werden (%s); Qts SVG-Modul fehlt "
                 "vielleicht (Paket libqt6svg6).",
                 qPrintable(resource), qPrintable(reader.errorString()));
    else if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    drawn.insert(key, image);
    return image;
}

} // namespace

QImage image(const QString &resource, int side)
{
    if (const RasterPicture *picture = rasterised(resource, side))
        return QImage(reinterpret_cast<const uchar *>(picture->pixels), side, side,
                      QImage::Format_ARGB32_Premultiplied);
    return fromSvg(resource, side);
}

bool exists(const QString &resource)
{
    // A resource counts as one of the pictures if any size of it was rasterised or a file of that
    // name exists.
    return !rasterisedSides(resource).isEmpty() || QFile::exists(resource);
}

QList<int> rasterisedSides(const QString &resource)
{
    QList<int> sides;
    for (const RasterPicture &picture : rasterPictures()) {
        if (resource == QStringView(picture.resource))
            sides.append(picture.side);
    }
    return sides;
}

QIcon icon(const QString &resource)
{
    return QIcon(new PictureIconEngine(resource));
}

} // namespace pictures
