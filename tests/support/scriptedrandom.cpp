/*
 * Turns the whole numbers a test wants into the doubles a generator would draw, queued in order
 * and used once each by next(); the task and deal helpers queue one draw per random choice, in the
 * order the program makes them.
 */
#include "scriptedrandom.h"

#include <QString>
#include <QtGlobal>

double ScriptedRandom::next()
{
    // An exhausted script is a fault in the test, not a reason to invent
    // numbers: the test stops here, in every build type, and says why.
    if (values.isEmpty())
        qFatal("ScriptedRandom: the script has no draw left (%d drawn so far)", m_drawn);
    ++m_drawn;
    return values.takeFirst();
}

void ScriptedRandom::reseed(int secondsSinceMidnight)
{
    reseeds.append(secondsSinceMidnight);
}

void ScriptedRandom::queue(int wanted, int count, int offset)
{
    // The half step centres the value in its bucket: wanted 7, count 8, offset 2 gives 5.5/8 =
    // 0.6875, and floor(0.6875 * 8) + 2 = 7.
    values.append((wanted - offset + 0.5) / count);
}

void ScriptedRandom::queueOneRowTask(int multiplicand, int multiplier)
{
    // A thousands digit drawn from 1 to 9, never 0.
    queue(multiplicand / 1000, 9, 1);
    queue(multiplicand / 100 % 10, 10);
    queue(multiplicand / 10 % 10, 10);
    queue(multiplicand % 10, 9, 1);
    // The multiplier is drawn from 2 to 9.
    queue(multiplier, 8, 2);
}

void ScriptedRandom::queueMemoryDeal(const QString &layout)
{
    QString free = layout;
    for (const QChar digit : QStringLiteral("112233445566778899")) {
        const qsizetype place = free.indexOf(digit);
        if (place < 0)
            qFatal("ScriptedRandom: %s is no memory layout", qPrintable(layout));
        // Marking the place used makes the second card of a pair find the next occurrence.
        free[place] = QLatin1Char('-');
        queue(int(place) + 1, 18, 1);
    }
}

void ScriptedRandom::queueMultiRowTask(int multiplicand, int multiplier)
{
    // A thousands digit drawn from 5 to 9.
    queue(multiplicand / 1000, 5, 5);
    queue(multiplicand / 100 % 10, 10);
    queue(multiplicand / 10 % 10, 10);
    queue(multiplicand % 10, 4, 1);
    for (const QChar digit : QString::number(multiplier))
        queue(digit.digitValue(), 8, 2);
}
