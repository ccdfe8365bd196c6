/*
 * Gives the local time of day in whole seconds, with the milliseconds dropped.
 */
#include "systemclock.h"

#include <QTime>

int SystemClock::secondsSinceMidnight() const
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000;
}
