#pragma once

#include <QWidget>

#include <optional>

// Decoration without behaviour: a rectangle or circle, filled or outlined.
class ShapeWidget : public QWidget
{
public:
    enum class Form { Rectangle, Circle };

    ShapeWidget(Form form, std::optional<QColor> fill, std::optional<QColor> border,
                int borderWidth, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Form m_form;
    std::optional<QColor> m_fill;
    std::optional<QColor> m_border;
    int m_borderWidth;
};

// A straight line between two points of its parent, drawn with a pen width.
class LineWidget : public QWidget
{
public:
    LineWidget(QPoint from, QPoint to, QColor colour, int width, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_from;
    QPoint m_to;
    QColor m_colour;
    int m_width;
};
