/*
 * Wraps a 64-bit Mersenne Twister seeded from the device or from a fixed seed; each draw becomes a
 * double in [0, 1).
 */
#include "systemrandom.h"

SystemRandom::SystemRandom()
    : m_engine(std::random_device{}())
{
}

SystemRandom::SystemRandom(std::uint64_t seed)
    : m_engine(seed)
{
}

double SystemRandom::next()
{
    // 53 random bits scaled into [0, 1); never reaches 1.
    return double(m_engine() >> 11) * 0x1.0p-53;
}

void SystemRandom::reseed(int secondsSinceMidnight)
{
    const std::uint64_t state = m_engine();
    // The 64-bit draw is split into two words because seed_seq keeps 32-bit values.
    std::seed_seq mixed{std::uint32_t(state), std::uint32_t(state >> 32),
                        std::uint32_t(secondsSinceMidnight)};
    m_engine.seed(mixed);
}
