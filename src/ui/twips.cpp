/*
 * Builds the program's sans-serif and fixed-pitch fonts, sized in pixels from points to match the
 * 96-dpi layout: 12 points give int(16 + 0.5) = 16 pixels.
 */
#include "twips.h"

#include <QStringList>

namespace twips {

QFont sansFont(double points, bool bold, bool italic)
{
    QFont font;
    // Families are tried in this order.
    font.setFamilies(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pointsToPixels(points));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont fixedFont(double points, bool bold)
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(pointsToPixels(points));
    font.setBold(bold);
    return font;
}

} // namespace twips
