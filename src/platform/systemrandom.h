#pragma once

#include "random.h"

#include <cstdint>
#include <random>

class SystemRandom final : public Random
{
public:
    SystemRandom();
    explicit SystemRandom(std::uint64_t seed);

    double next() override;
    // Reseeding mixes the time into the current state instead of resetting
    // it: two reseeds within the same second must not repeat a task.
    void reseed(int secondsSinceMidnight) override;

private:
    std::mt19937_64 m_engine;
};
