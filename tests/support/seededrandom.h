#pragma once

#include "random.h"

#include <cstdint>
#include <random>

// A reproducible stream of many draws, for tests that run a rule very often
// rather than set up one case.
class SeededRandom final : public Random
{
public:
    explicit SeededRandom(std::uint64_t seed) : m_engine(seed) {}

    // 53 random bits scaled into [0, 1): never 1.
    double next() override { return double(m_engine() >> 11) * 0x1.0p-53; }
    void reseed(int) override {}

private:
    std::mt19937_64 m_engine;
};
