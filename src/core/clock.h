/*
 * Abstract time of day, as whole seconds since midnight.
 */
#pragma once

class Clock
{
public:
    virtual ~Clock() = default;
    virtual int secondsSinceMidnight() const = 0;
};
