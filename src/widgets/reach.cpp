#include "reach.h"

#include <QApplication>
#include <QWidget>

namespace reach {

namespace {

int holds = 0;

} // namespace

bool inViewAt(const QWidget *control, const QPoint &point)
{
    const QWidget *window = control->window();
    if (control == window)
        return true;
    if (!control->isVisibleTo(window))
        return false;
    const QPoint there = control->mapTo(window, point);
    if (!window->rect().contains(there))
        return false;
    // What a click there would hit: childAt passes over what lets clicks
    // through (shapes, the focus frame), as the mouse does.
    const QWidget *onTop = window->childAt(there);
    return onTop && (onTop == control || control->isAncestorOf(onTop));
}

bool inView(const QWidget *control)
{
    return inViewAt(control, control->rect().center());
}

bool reachableAt(const QWidget *control, const QPoint &point)
{
    if (held() || !control->isVisible() || !control->isEnabled() || !inViewAt(control, point))
        return false;
    const QWidget *modal = QApplication::activeModalWidget();
    return !modal || modal == control->window();
}

bool reachable(const QWidget *control)
{
    return reachableAt(control, control->rect().center());
}

Hold::Hold()
{
    ++holds;
}

Hold::~Hold()
{
    --holds;
}

bool held()
{
    return holds > 0;
}

} // namespace reach
