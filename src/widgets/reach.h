#pragma once

class QPoint;
class QWidget;

// The one rule for every way into a control (a click of the mouse, a key,
// a press from assistive technology): a control acts only while a pupil
// could reach it with the mouse.
namespace reach {

// Whether the control stands in view in its window (shown there, whether the
// window shows now or not) and is on top at the point (in the control's
// coordinates; its middle when none is given), not covered by a panel or
// another control. What is not in view is not shown to a screen reader
// either, nor reached by the keyboard.
bool inView(const QWidget *control);
bool inViewAt(const QWidget *control, const QPoint &point);

// Whether the control can be worked now: its window shown, in view, enabled,
// not held off by a modal box of another window, and no Hold in force.
bool reachable(const QWidget *control);
bool reachableAt(const QWidget *control, const QPoint &point);

// While one lives, the program's windows are held as under a modal box that
// covers them all (the wait for the print service): nothing is reachable.
class Hold
{
public:
    Hold();
    ~Hold();
    Hold(const Hold &) = delete;
    Hold &operator=(const Hold &) = delete;
};

bool held();

} // namespace reach
