#include "charactersurface.h"

#include <QPainter>

CharacterSurface::CharacterSurface(const QFont &font, QColor colour, QWidget *window)
    : QWidget(window)
    , m_colour(colour)
{
    setFont(font);
    // The surface is the window's own: it covers the client area, lies under
    // every control and never takes a click.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(window->rect());
    lower();
}

void CharacterSurface::setGlyphs(const QList<Glyph> &glyphs)
{
    m_glyphs = glyphs;
    update();
}

QPointF CharacterSurface::pointsToPixels(QPointF points)
{
    // Laid out at 96 dpi, as every other size of the program.
    return points * (96.0 / 72.0);
}

void CharacterSurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(m_colour);
    const QFontMetricsF metrics(font());
    for (const Glyph &glyph : m_glyphs) {
        // A character stands with the top of its line at the given corner.
        const QPointF corner = pointsToPixels(glyph.topLeftPoints);
        painter.drawText(corner + QPointF(0, metrics.ascent()), QString(glyph.character));
    }
}
