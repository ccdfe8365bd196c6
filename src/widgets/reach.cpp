#include "reach.h"

#include <QApplication>
#include <QWidget>

namespace reach {

namespace {

int holds = 0;

// The child of `ancestor` that holds `widget` (or is it).
const QWidget *branch(const QWidget *widget, const QWidget *ancestor)
{
    while (widget->parentWidget() != ancestor)
        widget = widget->parentWidget();
    return widget;
}

// Whether `upper` is drawn over `lower`: a child over its parent, and of two
// siblings (or their descendants) the later one, as Qt stacks them.
bool above(const QWidget *upper, const QWidget *lower)
{
    if (upper->isAncestorOf(lower))
        return false;
    if (lower->isAncestorOf(upper))
        return true;
    const QWidget *common = lower->parentWidget();
    while (!common->isAncestorOf(upper))
        common = common->parentWidget();
    const QObjectList &stack = common->children();
    return stack.indexOf(branch(upper, common)) > stack.indexOf(branch(lower, common));
}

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
    if (onTop && (onTop == control || control->isAncestorOf(onTop)))
        return true;
    // A shape, which a click passes through, is in view where nothing that
    // takes clicks lies over it.
    return control->testAttribute(Qt::WA_TransparentForMouseEvents)
           && (!onTop || !above(onTop, control));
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
