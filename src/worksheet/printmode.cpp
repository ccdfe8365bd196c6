/*
 * A matching password clears the lock; a wrong one changes nothing, so a run that is already
 * unlocked stays unlocked.
 */
#include "printmode.h"

#include "printlock.h"

PrintMode::PrintMode(Dialogs &dialogs)
    : m_dialogs(dialogs)
{
}

bool PrintMode::requestUnlock(const QString &title)
{
    if (printlock::askPassword(m_dialogs, title))
        m_locked = false;
    return !m_locked;
}
