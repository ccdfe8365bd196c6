// A long random run over every window of the program, as a child would use
// it; what must always hold is checked after every event. The seed is
// printed; SM_MONKEY_SEED replays a run, SM_MONKEY_EVENTS sets its length.

#include "monkey.h"

#include <QDateTime>
#include <QTest>

class MonkeyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomUse()
    {
        bool given = false;
        const quint64 seed = qEnvironmentVariable("SM_MONKEY_SEED").toULongLong(&given);
        const quint64 used = given ? seed : quint64(QDateTime::currentMSecsSinceEpoch());
        const int events = qEnvironmentVariableIntValue("SM_MONKEY_EVENTS");
        const int count = events > 0 ? events : 20000;
        qInfo("monkey: %d events from seed %llu (SM_MONKEY_SEED=%llu replays them)", count,
              static_cast<unsigned long long>(used), static_cast<unsigned long long>(used));

        Monkey monkey(used);
        const QString problem = monkey.run(count);
        qInfo("%s", qPrintable(monkey.summary()));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
