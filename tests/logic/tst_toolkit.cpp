/*
 * Exercises the small helpers under the windows, each through data rows or fixed inputs. Twips are
 * converted to pixels, and SystemRandom is checked for its draw range and for how reseeding mixes
 * into its state. Worksheet rows are built with a FixedClock so that only the generator's carried
 * state can make them differ. Show, hide and activate steps are replayed through an
 * ActivationTracker, and a box is placed clear of a cell within a screen rectangle. The print
 * lock's password check and prompt are tested through ScriptedDialogs, which records input
 * requests and messages instead of showing them.
 */
#include "activationtracker.h"
#include "boxplacement.h"
#include "printlock.h"
#include "scripteddialogs.h"
#include "scriptedrandom.h"
#include "systemrandom.h"
#include "twips.h"
#include "worksheet.h"

#include <QtTest>

// The small pieces under the windows: twips, the random source, the
// activation filter, the place of the wrong-digit box and the print lock.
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
    void boxKeepsClearOfTheCell_data();
    void boxKeepsClearOfTheCell();
    void password_data();
    void password();
    void askPasswordUsesAHiddenInputBox();
};

void ToolkitTest::twipsToPixels_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    // Every row fits a ratio of 15 twips per pixel with rounding to nearest: 7830/15 = 522, 495/15
    // = 33, 1750/15 = 116.67 → 117, and -120/15 = -8.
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
        // draw(8, 2) is expected to give the eight values 2 to 9. With the fixed seed 42, 2000
        // draws must reach every one of them, which the set size then confirms.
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
    // Two reseeds with the same value must not restart the sequence, because the generator's
    // current state takes part in the reseed. The first five values drawn therefore differ from
    // the second five.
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
    // The same starting seed plus the same reseed value gives the same next value, so the reseed
    // result depends only on the prior state and the value given.
    a.reseed(5);
    b.reseed(5);
    QCOMPARE(a.next(), b.next());
}

// Every row of a worksheet reseeds from the time of day; with the clock
// standing still the rows and two sheets in a row still differ.
void ToolkitTest::worksheetRowsDifferWithinOneSecond()
{
    SystemRandom random;
    // FixedClock keeps the time of day the same for every row, so any difference between rows can
    // come only from the generator.
    FixedClock clock;
    const QStringList first = worksheet::build(sheetkinds::kOneRow, random, clock, false);
    const QStringList second = worksheet::build(sheetkinds::kOneRow, random, clock, false);
    QSet<QString> taskLines;
    // These are the seven task lines of a one-row sheet (see the one-row layout pattern in the
    // worksheet tests). Fourteen distinct strings mean no task line repeats, either within a sheet
    // or between the two sheets.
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
    // The addresses of these two locals serve only as distinct window pointers for A and B.
    const char a = 'A';
    const char b = 'B';
    QString fired;
    for (const QString &step : steps) {
        const QStringList words = step.split(QLatin1Char(' '));
        // Any window name other than "A" maps to B.
        const void *window = words[1] == QLatin1String("A") ? &a : &b;
        bool fires = false;
        // Only show and activate can add a letter; any other verb is treated as hide, and nothing
        // is read back from it.
        if (words[0] == QLatin1String("show"))
            fires = tracker.shown(window);
        else if (words[0] == QLatin1String("activate"))
            fires = tracker.activated(window);
        else
            tracker.hidden(window);
        if (fires)
            fired += words[1];
    }
    // The fired letters are compared in order, so a window that fires twice appears twice, as in
    // "ABA".
    QTEST(fired, "fired");
}

void ToolkitTest::boxKeepsClearOfTheCell_data()
{
    // The box as it would stand, the cell it must not cover, the screen's
    // free area; where the box goes. The gap to the cell is 6 pixels.
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("placed");
    // A single 1280 × 1024 screen starting at the origin.
    const QRect screen(0, 0, 1280, 1024);
    QTest::newRow("clear of the cell already: stays")
        << QRect(100, 100, 300, 120) << QRect(600, 600, 33, 41) << screen << QPoint(100, 100);
    // The box spans y 260 to 379 and overlaps the cell at y 300 to 340. Below the cell means the
    // cell's bottom (300 + 41 = 341) plus the 6-pixel gap, which gives y = 347.
    QTest::newRow("room below and above: below")
        << QRect(366, 260, 300, 120) << QRect(500, 300, 33, 41) << screen << QPoint(366, 347);
    // A box 121 pixels tall from y 180 has its last row at y 300, the cell's top row, so that
    // single-row overlap already counts as covering the cell.
    QTest::newRow("touching the cell's top edge: below")
        << QRect(366, 180, 300, 121) << QRect(500, 300, 33, 41) << screen << QPoint(366, 347);
    // Below would run off the 1024-pixel screen, so the box goes above: 950 − 6 − 120 = 824.
    QTest::newRow("no room below: above")
        << QRect(366, 900, 300, 120) << QRect(500, 950, 33, 41) << screen << QPoint(366, 824);
    // x is pulled in to the screen's right edge minus the box width: 1280 − 300 = 980.
    QTest::newRow("below, moved in from the screen's right edge")
        << QRect(1100, 260, 300, 120) << QRect(1250, 300, 25, 41) << screen << QPoint(980, 347);
    QTest::newRow("below, moved in from the screen's left edge")
        << QRect(-50, 260, 300, 120) << QRect(10, 300, 33, 41) << screen << QPoint(0, 347);
    const QRect low(0, 0, 1280, 300);
    // On a 300-pixel-high screen, neither below (141 + 6 + 200) nor above (100 − 6 − 200) fits.
    // The box goes right at 533 + 6 = 539, with y = 120.5 (the cell's centre) − 100 (half the box
    // height), which truncates to 20.
    QTest::newRow("neither below nor above: right, centred on the cell")
        << QRect(366, 60, 300, 200) << QRect(500, 100, 33, 41) << low << QPoint(539, 20);
    // The right side would end past 1280, so the box goes left: 1200 − 6 − 300 = 894.
    QTest::newRow("no room on the right either: left")
        << QRect(1066, 60, 300, 200) << QRect(1200, 100, 33, 41) << low << QPoint(894, 20);
    // With no clear side, the box stays below but is clamped to the screen's bottom: 200 − 180 =
    // 20.
    QTest::newRow("nowhere clear: below as far as the screen goes")
        << QRect(100, 60, 300, 180) << QRect(150, 80, 33, 41) << QRect(0, 0, 400, 200)
        << QPoint(100, 20);
    // The screen's free area starts at x 1280 and ends at 3200, so x 1900 already fits and only y
    // moves, to 347.
    QTest::newRow("a second screen to the right: below, on that screen")
        << QRect(1900, 260, 300, 120) << QRect(2000, 300, 33, 41)
        << QRect(1280, 0, 1920, 1080) << QPoint(1900, 347);
    // Above on the second screen: 1030 − 6 − 120 = 904.
    QTest::newRow("a second screen, no room below: above, on that screen")
        << QRect(1900, 1000, 300, 120) << QRect(2000, 1030, 33, 41)
        << QRect(1280, 0, 1920, 1080) << QPoint(1900, 904);
}

void ToolkitTest::boxKeepsClearOfTheCell()
{
    QFETCH(QRect, box);
    QFETCH(QRect, cell);
    QFETCH(QRect, screen);
    QFETCH(QPoint, placed);
    const QRect result = boxplacement::clearOf(box, cell, screen);
    QCOMPARE(result.topLeft(), placed);
    // Only the position may change; the box keeps its size.
    QCOMPARE(result.size(), box.size());
}

void ToolkitTest::password_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("matches");
    // The comparison is exact: letter case and trailing spaces both matter. The empty string,
    // which a cancelled input gives, never matches.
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
    // Two inputs are queued for three calls. The third call runs past the script and is still
    // expected to return false.
    dialogs.inputs = {QStringLiteral("falsch"), QStringLiteral("Lehrer")};
    QVERIFY(!printlock::askPassword(dialogs, QStringLiteral("Einreihige Multiplikation")));
    QVERIFY(printlock::askPassword(dialogs, QStringLiteral("Einreihige Multiplikation")));
    QVERIFY(!printlock::askPassword(dialogs, QStringLiteral("Einreihige Multiplikation")));
    // Every call asks for input, including the one after the script runs out.
    QCOMPARE(dialogs.inputRequests.size(), 3);
    QCOMPARE(dialogs.inputRequests[0].title, QStringLiteral("Einreihige Multiplikation"));
    QCOMPARE(dialogs.inputRequests[0].prompt, QStringLiteral("Bitte das Passwort für den Ausdruck eingeben:"));
    // The prompt must hide the typed characters.
    QCOMPARE(dialogs.inputRequests[0].echo, InputEcho::Hidden);
    QVERIFY(dialogs.messages.isEmpty()); // no message, whatever the answer
}

QTEST_GUILESS_MAIN(ToolkitTest)
#include "tst_toolkit.moc"
