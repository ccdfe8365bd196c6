#include "activationtracker.h"
#include "printlock.h"
#include "scripteddialogs.h"
#include "scriptedrandom.h"
#include "systemrandom.h"
#include "twips.h"
#include "worksheet.h"

#include <QtTest>

// The small pieces under the windows: twips, the random source, the
// activation filter and the print lock.
class ToolkitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void twipsToPixels_data();
    void twipsToPixels();
    void randomStaysInRange();
    void reseedingTwiceInOneSecondDoesNotRepeat();
    void worksheetRowsDifferWithinOneSecond();
    void activation_data();
    void activation();
    void password_data();
    void password();
    void askPasswordUsesAHiddenInputBox();
};

void ToolkitTest::twipsToPixels_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("window width") << 7830 << 522;
    QTest::newRow("cell") << 495 << 33;
    QTest::newRow("rounds half up") << 1750 << 117;
    QTest::newRow("rounds down") << 1395 << 93;
    QTest::newRow("negative, a marker above the window") << -120 << -8;
}

void ToolkitTest::twipsToPixels()
{
    QFETCH(int, twips);
    QTEST(twips::toPixels(twips), "pixels");
}

void ToolkitTest::randomStaysInRange()
{
    SystemRandom random(42);
    QSet<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int draw = random.draw(8, 2);
        QVERIFY(draw >= 2 && draw <= 9);
        seen.insert(draw);
    }
    QCOMPARE(seen.size(), 8);
}

void ToolkitTest::reseedingTwiceInOneSecondDoesNotRepeat()
{
    SystemRandom random(7);
    QList<double> first;
    QList<double> second;
    random.reseed(36000);
    for (int i = 0; i < 5; ++i)
        first.append(random.next());
    random.reseed(36000);
    for (int i = 0; i < 5; ++i)
        second.append(random.next());
    QVERIFY(first != second);

    // Generators that start alike and see the same clock stay alike: the
    // reseed mixes, it does not throw away the state.
    SystemRandom a(1);
    SystemRandom b(1);
    a.reseed(5);
    b.reseed(5);
    QCOMPARE(a.next(), b.next());
}

// Every row of a worksheet reseeds from the time of day; with the clock
// standing still the rows and two sheets in a row still differ.
void ToolkitTest::worksheetRowsDifferWithinOneSecond()
{
    SystemRandom random;
    FixedClock clock;
    const QStringList first = worksheet::build(sheetkinds::kOneRow, random, clock, false);
    const QStringList second = worksheet::build(sheetkinds::kOneRow, random, clock, false);
    QSet<QString> taskLines;
    for (int index : {0, 5, 10, 16, 21, 27, 32}) {
        taskLines.insert(first[index]);
        taskLines.insert(second[index]);
    }
    QCOMPARE(taskLines.size(), 14);
}

void ToolkitTest::activation_data()
{
    // Steps: "show X", "hide X", "activate X"; the letters of the windows
    // whose activation fires, in order.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("fired");
    QTest::newRow("shown, then its own activate event")
        << QStringList{"show A", "activate A"} << "A";
    // A closing message box and a return from another application both
    // re-activate the window that was current all along.
    QTest::newRow("a message box or another application comes and goes")
        << QStringList{"show A", "activate A", "activate A"} << "A";
    QTest::newRow("back from another window of the program")
        << QStringList{"show A", "show B", "activate B", "activate A"} << "ABA";
    QTest::newRow("hidden and shown again")
        << QStringList{"show A", "hide A", "show B", "hide B", "show A", "activate A"} << "ABA";
    QTest::newRow("hiding another window leaves the current one")
        << QStringList{"show A", "hide B", "activate A"} << "A";
}

void ToolkitTest::activation()
{
    QFETCH(QStringList, steps);
    ActivationTracker tracker;
    const char a = 'A';
    const char b = 'B';
    QString fired;
    for (const QString &step : steps) {
        const QStringList words = step.split(QLatin1Char(' '));
        const void *window = words[1] == QLatin1String("A") ? &a : &b;
        bool fires = false;
        if (words[0] == QLatin1String("show"))
            fires = tracker.shown(window);
        else if (words[0] == QLatin1String("activate"))
            fires = tracker.activated(window);
        else
            tracker.hidden(window);
        if (fires)
            fired += words[1];
    }
    QTEST(fired, "fired");
}

void ToolkitTest::password_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("matches");
    QTest::newRow("right") << "Lehrer" << true;
    QTest::newRow("lower case") << "lehrer" << false;
    QTest::newRow("trailing space") << "Lehrer " << false;
    QTest::newRow("empty, as on Cancel") << "" << false;
}

void ToolkitTest::password()
{
    QFETCH(QString, password);
    QTEST(printlock::passwordMatches(password), "matches");
}

void ToolkitTest::askPasswordUsesAHiddenInputBox()
{
    ScriptedDialogs dialogs;
    dialogs.inputs = {QStringLiteral("falsch"), QStringLiteral("Lehrer")};
    QVERIFY(!printlock::askPassword(dialogs, QStringLiteral("Einreihige Multiplikation")));
    QVERIFY(printlock::askPassword(dialogs, QStringLiteral("Einreihige Multiplikation")));
    QVERIFY(!printlock::askPassword(dialogs, QStringLiteral("Einreihige Multiplikation")));
    QCOMPARE(dialogs.inputRequests.size(), 3);
    QCOMPARE(dialogs.inputRequests[0].title, QStringLiteral("Einreihige Multiplikation"));
    QCOMPARE(dialogs.inputRequests[0].prompt, QStringLiteral("Bitte das Passwort für den Ausdruck eingeben:"));
    QCOMPARE(dialogs.inputRequests[0].echo, InputEcho::Hidden);
    QVERIFY(dialogs.messages.isEmpty()); // no message, whatever the answer
}

QTEST_GUILESS_MAIN(ToolkitTest)
#include "tst_toolkit.moc"
