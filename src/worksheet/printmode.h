#pragma once

#include <QString>

class Dialogs;

// Whether printing is locked in this run: locked at start; the teacher's
// password unlocks it, and it can be locked again at any time without one.
class PrintMode
{
public:
    explicit PrintMode(Dialogs &dialogs);

    bool locked() const { return m_locked; }
    // Asks for the teacher's password in an input box with the given title;
    // only the right password unlocks. Returns whether printing is unlocked.
    bool requestUnlock(const QString &title);
    void lock() { m_locked = true; }

private:
    Dialogs &m_dialogs;
    bool m_locked = true;
};
