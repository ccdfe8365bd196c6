#pragma once

// The program's one uniform random source on [0, 1).
class Random
{
public:
    virtual ~Random() = default;
    virtual double next() = 0;
    // Mixes the time of day into the generator's state.
    virtual void reseed(int secondsSinceMidnight) = 0;

    // floor(rnd * count) + offset: the draws of the task generators.
    int draw(int count, int offset = 0) { return int(next() * count) + offset; }
};
