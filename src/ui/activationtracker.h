#pragma once

// Decides when a window of the program is *activated*: when it is shown, and
// when the pupil comes back to it from another window of the program. Closing
// a message box, or coming back from another application, is no activation.
// Qt's WindowActivate fires in all these cases; this tracker filters it.
class ActivationTracker
{
public:
    using WindowId = const void *;

    // Each returns whether the window's activation fires now.
    bool shown(WindowId window);
    bool activated(WindowId window);
    void hidden(WindowId window);

    static ActivationTracker &instance();

private:
    bool makeCurrent(WindowId window);

    // The program window the pupil last worked in; message boxes and other
    // applications never take this place.
    WindowId m_current = nullptr;
};
