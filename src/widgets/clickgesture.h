#pragma once

#include <functional>

class QKeyEvent;
class QMouseEvent;
class QWidget;

// A left press and a release over the same widget make a click, as for a
// button; controls that are not buttons (pictures, labels) use this.
class ClickGesture
{
public:
    void press(QMouseEvent *event);
    // True when this release completes a click on the widget.
    bool release(QMouseEvent *event, const QWidget *widget);

    // Space and Return (main row and keypad) click a control that has the
    // keyboard focus, where the window lets the keyboard reach it and the
    // mouse could reach it now (see reach.h); a key held down clicks once. Only its own keys: Return on a button inside a panel
    // passes by the panel. False when the key is not the control's click key.
    static bool keyPress(QKeyEvent *event, const QWidget *widget,
                         const std::function<void()> &click);

private:
    bool m_pressed = false;
};
