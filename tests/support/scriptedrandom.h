#pragma once

#include "clock.h"
#include "random.h"

#include <QList>
#include <QString>

#include <initializer_list>

// Plays back a script of draws. Each draw is given as the whole number the
// generator should produce, so tests read like the task they set up.
class ScriptedRandom final : public Random
{
public:
    double next() override;
    void reseed(int secondsSinceMidnight) override;

    // Queues the value that makes floor(rnd * count) + offset come out as wanted.
    void queue(int wanted, int count, int offset = 0);
    // Queues a one-row task n x m: the draws a, b, c, d and m.
    void queueOneRowTask(int multiplicand, int multiplier);
    // Queues the draws with which the memory game deals this layout (character
    // k is the pair digit of card k): the place of each card of the sorted pairs.
    void queueMemoryDeal(const QString &layout);
    // Queues a two- or three-row task: the draws d1 to d4, then each
    // multiplier digit from the highest place down.
    void queueMultiRowTask(int multiplicand, int multiplier);

    QList<double> values;
    QList<int> reseeds;

private:
    int m_drawn = 0;
};

// A clock that stands still unless a test moves it.
class FixedClock final : public Clock
{
public:
    int secondsSinceMidnight() const override { return seconds; }
    int seconds = 8 * 3600;
};
