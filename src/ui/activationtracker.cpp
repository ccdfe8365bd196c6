/*
 * Keeps one current window for the whole program: showing or activating a window makes it current
 * and reports whether that changed, and hiding it clears the current window.
 */
#include "activationtracker.h"

bool ActivationTracker::makeCurrent(WindowId window)
{
    if (m_current == window)
        return false;
    m_current = window;
    return true;
}

bool ActivationTracker::shown(WindowId window)
{
    return makeCurrent(window);
}

bool ActivationTracker::activated(WindowId window)
{
    return makeCurrent(window);
}

void ActivationTracker::hidden(WindowId window)
{
    // Hiding any other window leaves the current one as it is.
    if (m_current == window)
        m_current = nullptr;
}

ActivationTracker &ActivationTracker::instance()
{
    static ActivationTracker tracker;
    return tracker;
}
