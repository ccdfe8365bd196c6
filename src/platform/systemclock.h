/*
 * Declares the clock that reads the real local time of day.
 */
#pragma once

#include "clock.h"

class SystemClock final : public Clock
{
public:
    int secondsSinceMidnight() const override;
};
