#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QWidget>

// A window's drawing surface: single characters at positions in points
// (1/72 inch) from the top-left corner of the client area. The surface shows
// exactly the characters it was last given, so whatever was drawn before
// leaves no trace.
class CharacterSurface : public QWidget
{
    Q_OBJECT

public:
    struct Glyph
    {
        QChar character;
        QPointF topLeftPoints;
    };

    CharacterSurface(const QFont &font, QColor colour, QWidget *window);

    void setGlyphs(const QList<Glyph> &glyphs);
    const QList<Glyph> &glyphs() const { return m_glyphs; }

    QColor colour() const { return m_colour; }

    static QPointF pointsToPixels(QPointF points);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
    QList<Glyph> m_glyphs;
};
