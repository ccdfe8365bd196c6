/*
 * Draws decoration that lets mouse events pass through to what lies beneath: a rectangle or circle
 * filling its widget, or a line whose widget sizes itself around its two points.
 */
#include "shapewidget.h"

#include <QPainter>

ShapeWidget::ShapeWidget(Form form, std::optional<QColor> fill, std::optional<QColor> border,
                         int borderWidth, QWidget *parent)
    : QWidget(parent)
    , m_form(form)
    , m_fill(fill)
    , m_border(border)
    , m_borderWidth(borderWidth)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Only circles are antialiased; rectangles keep hard edges.
    painter.setRenderHint(QPainter::Antialiasing, m_form == Form::Circle);
    painter.setBrush(m_fill ? QBrush(*m_fill) : QBrush(Qt::NoBrush));
    if (m_border) {
        QPen pen(*m_border, m_borderWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
    } else {
        painter.setPen(Qt::NoPen);
    }
    // The pen straddles the outline, so insetting by half the border width keeps the whole stroke
    // inside the widget; width 3 insets 1.5.
    const qreal inset = m_border ? m_borderWidth / 2.0 : 0.0;
    const QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (m_form == Form::Circle)
        painter.drawEllipse(area);
    else
        painter.drawRect(area);
}

LineWidget::LineWidget(QPoint from, QPoint to, QColor colour, int width, QWidget *parent)
    : QWidget(parent)
    , m_colour(colour)
    , m_width(width)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const int pad = width;
    // Padding by the pen width stops clipping; from (10,10) to (50,10) at width 2 gives a widget
    // from (8,8) to (52,12) and local points (2,2) and (42,2).
    const QRect box = QRect(from, to).normalized().adjusted(-pad, -pad, pad, pad);
    setGeometry(box);
    m_from = from - box.topLeft();
    m_to = to - box.topLeft();
}

void LineWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Horizontal and vertical lines are drawn without antialiasing.
    painter.setRenderHint(QPainter::Antialiasing, m_from.x() != m_to.x() && m_from.y() != m_to.y());
    painter.setPen(QPen(m_colour, m_width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(m_from, m_to);
}
