#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

// The program's pictures, named by their SVG resource. The sizes the windows
// show them at (for device pixel ratios 1 and 2) and the window icon's sizes
// were rasterised when the program was built and are shown from its data as
// they are, without parsing anything; any other size is drawn from the SVG,
// once, through Qt's SVG image plugin, which is loaded only then.
namespace pictures {

// The picture as side × side pixels; a null image if it cannot be drawn.
QImage image(const QString &resource, int side);

// Whether the resource is one of the program's pictures.
bool exists(const QString &resource);

// The sides rasterised at build time.
QList<int> rasterisedSides(const QString &resource);

// An icon of the picture (the window icon) that asks the SVG only for the
// sizes not rasterised.
QIcon icon(const QString &resource);

} // namespace pictures
