/*
 * Tests the one-row multiplication exercise, a four-digit multiplicand times a one-digit
 * multiplier, through the calls a view would make. Before each task starts, its values are queued
 * with queueOneRowTask, and gap tasks also queue a pattern from 1 to 4. Digits are then dropped on
 * product, carry, zero or numbered gap cells. The tests read back the cells, the expected digits,
 * the error and point counters, the marker and the reward offers. Solving a task opens a message
 * box and draws the next task from values queued beforehand, so every solving drop needs them in
 * place.
 */
#include "onerowexercise.h"
#include "scripteddialogs.h"
#include "scriptedrandom.h"

#include <QtTest>

// Lets MultiplierKind be used in QTest data columns and QFETCH.
Q_DECLARE_METATYPE(MultiplierKind)

// The one-row exercise without any window: task generation, the digit each
// cell expects, the solved checks, points, progress and the reward offers.
class OneRowExerciseTest : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        ScriptedDialogs dialogs;
        ScriptedRandom random;
        FixedClock clock;
        // Declared after the dialogs, random source and clock, so they are initialised before the
        // exercise takes them.
        OneRowExercise exercise{{dialogs, random, clock}};

        // Starts a plain task n x m of the given kind.
        void plainTask(int n, int m, MultiplierKind kind = MultiplierKind::Units)
        {
            // The values must be queued before chooseKind, because it draws the new task at once.
            random.queueOneRowTask(n, m);
            exercise.chooseKind(kind);
        }
        void gapTask(int n, int m, int pattern)
        {
            random.queueOneRowTask(n, m);
            // The pattern picks which digits become gaps; gapTask_data lists the result of each
            // one.
            random.queue(pattern, 4, 1);
            exercise.startGapTasks();
        }
        QString productRow() const
        {
            // Reads the five product cells from ten-thousands to units: "-" for hidden, "_" for
            // visible but empty, otherwise the digit.
            QString row;
            for (const Cell &cell : exercise.plain().product)
                row += cell.visible ? (cell.text.isEmpty() ? QStringLiteral("_") : cell.text)
                                    : QStringLiteral("-");
            return row;
        }
        // Fills every product cell with its expected digit.
        void solvePlain()
        {
            // Hidden cells, such as the ten-thousands cell of a four-digit product, are skipped,
            // and zero cells are never filled. When the last drop solves the task, the next one is
            // drawn, so callers queue it first.
            for (int place = 0; place < 5; ++place)
                if (exercise.plain().product[place].visible)
                    exercise.dropOnProduct(place, exercise.expectedProductDigit(place));
        }
    };

private Q_SLOTS:
    void r7Formatting_data();
    void r7Formatting();
    void plainTaskDrawsAndLists_data();
    void plainTaskDrawsAndLists();
    void zeroColumnsPerKind_data();
    void zeroColumnsPerKind();
    void expectedPlainDigits_data();
    void expectedPlainDigits();
    void carryIsCheckedAgainstTheDisplayedNeighbour();
    void wrongDigitIsShownThenRemovedAndCounted();
    void rightDigitTwiceEarnsTwoPoints();
    void plainSolvedCheck_data();
    void plainSolvedCheck();
    void zeroCellsAreNotNeededToSolve();
    void gapTask_data();
    void gapTask();
    void gapTaskWithFourDigitProductPattern2ShowsTwoGaps();
    void gapZeroColumnsPerKind();
    void wrongDigitOnAGivenGapDigitRemovesIt();
    void pointsOfferNumberCatchAtEveryFifty();
    void eighteenSolvedTasksOfferMemoryAndItsClickResetsTheMarker();
    void leavingGapModeRestoresThePlainLetter();
    void activationKeepsTheGapTask();
};

void OneRowExerciseTest::r7Formatting_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("text");
    // r7 pads on the left to seven characters; 8999100, which is 9999 × 9 × 100, fills all seven.
    QTest::newRow("four digits") << qint64(2002) << QStringLiteral("   2002");
    QTest::newRow("one digit") << qint64(7) << QStringLiteral("      7");
    QTest::newRow("largest") << qint64(8999100) << QStringLiteral("8999100");
    QTest::newRow("zero") << qint64(0) << QStringLiteral("      0");
}

void OneRowExerciseTest::r7Formatting()
{
    QFETCH(qint64, value);
    QFETCH(QString, text);
    QCOMPARE(celltext::r7(value), text);
}

void OneRowExerciseTest::plainTaskDrawsAndLists_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("m");
    QTest::addColumn<QStringList>("list1");
    QTest::addColumn<QStringList>("list2");
    QTest::addColumn<bool>("tenThousandsShown");
    QTest::newRow("1001 x 2, four-digit product")
        << 1001 << 2 << QStringList{"   1001", "      2", " 200200"}
        << QStringList{"   2002", "  20020", " 200200"} << false;
    QTest::newRow("4567 x 3") << 4567 << 3 << QStringList{"   4567", "      3", "1370100"}
                              << QStringList{"  13701", " 137010", "1370100"} << true;
    QTest::newRow("largest, 9999 x 9") << 9999 << 9
                                       << QStringList{"   9999", "      9", "8999100"}
                                       << QStringList{"  89991", " 899910", "8999100"} << true;
}

void OneRowExerciseTest::plainTaskDrawsAndLists()
{
    QFETCH(int, n);
    QFETCH(int, m);
    Fixture f;
    // The clock's seconds become the reseed value, checked through reseeds below.
    f.clock.seconds = 12345;
    f.plainTask(n, m);

    const auto &plain = f.exercise.plain();
    const QString digits = QString::number(n);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(plain.multiplicand[i].text, digits.mid(i, 1));
    QCOMPARE(plain.multiplier.text, QString::number(m));
    QTEST(f.exercise.firstList(), "list1");
    QTEST(f.exercise.secondList(), "list2");
    QTEST(plain.product[0].visible, "tenThousandsShown");
    // The four lower product cells start visible and empty; the ten-thousands cell shows only for
    // a five-digit product.
    QCOMPARE(f.productRow().right(4), QStringLiteral("____"));
    QCOMPARE(f.random.reseeds, QList<int>{12345});
    QVERIFY(f.random.values.isEmpty()); // exactly five draws
}

void OneRowExerciseTest::zeroColumnsPerKind_data()
{
    QTest::addColumn<MultiplierKind>("kind");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("tens");
    QTest::addColumn<bool>("hundreds");
    QTest::addColumn<QString>("caption");
    QTest::newRow("E") << MultiplierKind::Units << "E" << false << false << "Einstellige Multiplikation mit Einerzahl";
    QTest::newRow("Z") << MultiplierKind::Tens << "Z" << true << false << "Einstellige Multiplikation mit Zehnerzahl";
    QTest::newRow("H") << MultiplierKind::Hundreds << "H" << true << true << "Einstellige Multiplikation mit Hunderterzahl";
}

void OneRowExerciseTest::zeroColumnsPerKind()
{
    QFETCH(MultiplierKind, kind);
    QFETCH(bool, tens);
    QFETCH(bool, hundreds);
    Fixture f;
    // Kind E shows no zero column, Z shows the first multiplier and product pair, and H shows
    // both.
    f.plainTask(4567, 3, kind);
    const auto &plain = f.exercise.plain();
    QTEST(f.exercise.modeLabel(), "label");
    QCOMPARE(plain.multiplierZeros[0].visible, tens);
    QCOMPARE(plain.productZeros[0].visible, tens);
    QCOMPARE(plain.multiplierZeros[1].visible, hundreds);
    QCOMPARE(plain.productZeros[1].visible, hundreds);
    // Multiplier zero cells hold "0" even while hidden.
    QCOMPARE(plain.multiplierZeros[0].text, QStringLiteral("0"));
    QCOMPARE(plain.multiplierZeros[1].text, QStringLiteral("0"));
    QTEST(f.exercise.windowCaption(), "caption");
}

void OneRowExerciseTest::expectedPlainDigits_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("m");
    QTest::addColumn<QString>("product"); // ten-thousands to units
    QTest::addColumn<QString>("carries"); // into thousands, hundreds, tens; neighbours filled
    // 7×3 = 21 carries 2 into the tens, 6×3+2 = 20 carries 2 into the hundreds, and 5×3+2 = 17
    // carries 1 into the thousands, giving "122".
    QTest::newRow("4567 x 3") << 4567 << 3 << "13701" << "122";
    // A four-digit product expects a space in the ten-thousands place.
    QTest::newRow("1111 x 2, no carry") << 1111 << 2 << " 2222" << "000";
    QTest::newRow("9999 x 9") << 9999 << 9 << "89991" << "888";
}

void OneRowExerciseTest::expectedPlainDigits()
{
    QFETCH(int, n);
    QFETCH(int, m);
    QFETCH(QString, product);
    QFETCH(QString, carries);
    Fixture f;
    // Kind H, yet the expected digits are those of n × m itself.
    f.plainTask(n, m, MultiplierKind::Hundreds);
    for (int place = 0; place < 5; ++place)
        QCOMPARE(f.exercise.expectedProductDigit(place), product.mid(place, 1));
    // Filled from right to left, as the pupil works.
    for (int index = 2; index >= 0; --index) {
        // Each expected carry is worked out from the carry already shown to its right, so this
        // order makes every expected carry the true one.
        QCOMPARE(f.exercise.expectedCarry(index), carries.mid(index, 1));
        f.exercise.dropOnCarry(index, carries.mid(index, 1));
    }
    // Each right carry earns a point, three in all, without any box.
    QCOMPARE(f.exercise.pointsCount(), QStringLiteral("3"));
    QVERIFY(f.dialogs.messages.isEmpty());
}

void OneRowExerciseTest::carryIsCheckedAgainstTheDisplayedNeighbour()
{
    Fixture f;
    f.plainTask(4567, 3);
    // 6 x 3 + (empty neighbour = 0) = 18: the tens digit is 1, not the true carry 2.
    QCOMPARE(f.exercise.expectedCarry(1), QStringLiteral("1"));
    f.exercise.dropOnCarry(1, QStringLiteral("1"));
    // The expected carry counts as right even though the true carry is 2: it is kept and no error
    // box opens.
    QCOMPARE(f.exercise.plain().carries[1].text, QStringLiteral("1"));
    QVERIFY(f.dialogs.messages.isEmpty());
    // Into the thousands step: 5 x 3 + 1 shown = 16.
    QCOMPARE(f.exercise.expectedCarry(0), QStringLiteral("1"));
}

void OneRowExerciseTest::wrongDigitIsShownThenRemovedAndCounted()
{
    Fixture f;
    f.plainTask(4567, 3);
    QString shownInCell;
    QString errorsWhileShown;
    f.dialogs.whileShown = [&](const MessageRequest &) {
        // Captures the cell and the shown error count while the error box is open.
        shownInCell = f.exercise.plain().product[4].text;
        errorsWhileShown = f.exercise.errorsShown();
    };
    f.exercise.dropOnProduct(4, QStringLiteral("7"));

    QCOMPARE(f.dialogs.messages.size(), 1);
    const MessageRequest &box = f.dialogs.messages.first();
    QCOMPARE(box.title, QStringLiteral("Fehler"));
    QCOMPARE(box.text, QStringLiteral("Das ist leider falsch, rechne nochmal.\r\r"));
    QCOMPARE(box.buttons, DialogButtons::Ok);
    QCOMPARE(box.icon, DialogIcon::None);
    QCOMPARE(shownInCell, QStringLiteral("7"));
    // While the box is open the wrong digit stays visible and the shown count still reads 0; both
    // change only after the box closes.
    QCOMPARE(errorsWhileShown, QStringLiteral("0"));
    QCOMPARE(f.exercise.plain().product[4].text, QString());
    QCOMPARE(f.exercise.errorCount(), QStringLiteral("1"));
    // No point was earned, so the points count stays empty rather than "0".
    QCOMPARE(f.exercise.pointsCount(), QString());

    // A wrong digit on a cell that held the right one removes it too.
    f.exercise.dropOnProduct(4, QStringLiteral("1"));
    f.exercise.dropOnProduct(4, QStringLiteral("2"));
    QCOMPARE(f.exercise.plain().product[4].text, QString());
    // Two wrong drops so far, the first on an empty cell.
    QCOMPARE(f.exercise.errorsShown(), QStringLiteral("2"));
}

void OneRowExerciseTest::rightDigitTwiceEarnsTwoPoints()
{
    Fixture f;
    f.plainTask(4567, 3, MultiplierKind::Hundreds);
    f.exercise.dropOnProduct(4, QStringLiteral("1"));
    // The same right digit dropped again on a filled cell earns another point.
    f.exercise.dropOnProduct(4, QStringLiteral("1"));
    // "0" on the shown hundreds product zero earns the third point.
    f.exercise.dropOnProductZero(1, QStringLiteral("0"));
    QCOMPARE(f.exercise.pointsShown(), QStringLiteral("3"));
    // Any other digit on a zero cell is wrong and opens the error box.
    f.exercise.dropOnProductZero(0, QStringLiteral("5"));
    QCOMPARE(f.dialogs.titles(), QStringList{"Fehler"});
}

void OneRowExerciseTest::plainSolvedCheck_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("m");
    QTest::addColumn<MultiplierKind>("kind");
    QTest::newRow("E, five digits") << 4567 << 3 << MultiplierKind::Units;
    QTest::newRow("E, four digits without the hidden cell") << 1001 << 2 << MultiplierKind::Units;
    QTest::newRow("Z") << 4567 << 3 << MultiplierKind::Tens;
    QTest::newRow("H") << 9999 << 9 << MultiplierKind::Hundreds;
}

void OneRowExerciseTest::plainSolvedCheck()
{
    QFETCH(int, n);
    QFETCH(int, m);
    QFETCH(MultiplierKind, kind);
    Fixture f;
    f.plainTask(n, m, kind);
    // Queued now, because the solving drop draws it.
    f.random.queueOneRowTask(2345, 6); // the next task

    // Every cell but the last leaves the task open.
    for (int place = 0; place < 4; ++place)
        if (f.exercise.plain().product[place].visible)
            f.exercise.dropOnProduct(place, f.exercise.expectedProductDigit(place));
    QVERIFY(f.dialogs.messages.isEmpty());
    // No solve yet, so the marker is still at its start of 4680.
    QCOMPARE(f.exercise.markerTop(), 4680);

    f.exercise.dropOnProduct(4, f.exercise.expectedProductDigit(4));
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(f.dialogs.messages[0].title, QStringLiteral("Malaufgabe"));
    QCOMPARE(f.dialogs.messages[0].text, QStringLiteral("Die Aufgabe wurde richtig gelöst.\r\r"));
    // One solve moves the marker up by 240, to 4440.
    QCOMPARE(f.exercise.markerTop(), 4680 - 240);
    QCOMPARE(f.exercise.plain().multiplicand[0].text, QStringLiteral("2"));
    // The new task, 2345 × 6 = 14070, has five digits, so all five product cells show, empty.
    QCOMPARE(f.productRow(), QStringLiteral("_____"));
}

void OneRowExerciseTest::zeroCellsAreNotNeededToSolve()
{
    Fixture f;
    f.plainTask(4567, 3, MultiplierKind::Tens);
    f.random.queueOneRowTask(2345, 6);
    // Kind Z's product zero starts empty and is never filled, yet the task is solved below.
    QVERIFY(f.exercise.plain().productZeros[0].text.isEmpty());
    f.solvePlain();
    QCOMPARE(f.dialogs.titles(), QStringList{"Malaufgabe"});
}

void OneRowExerciseTest::gapTask_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("multiplicandRow"); // luecke1..4, "_" = gap
    QTest::addColumn<QString>("productRow");      // luecke17..13, "-" = hidden
    QTest::addColumn<QString>("carries");         // luecke9, 8, 7 (left to right)
    // gapReference is the multiplicand's digits followed by the product's. In these rows pattern p
    // blanks multiplicand digit p, the product gaps differ per pattern, and the carries stay
    // shown.
    QTest::newRow("4567 x 3, pattern 1") << 4567 << 3 << 1 << "456713701" << "_567" << "13_0_" << "122";
    QTest::newRow("4567 x 3, pattern 2") << 4567 << 3 << 2 << "456713701" << "4_67" << "_37_1" << "122";
    QTest::newRow("4567 x 3, pattern 3") << 4567 << 3 << 3 << "456713701" << "45_7" << "1_70_" << "122";
    QTest::newRow("4567 x 3, pattern 4") << 4567 << 3 << 4 << "456713701" << "456_" << "1_7_1" << "122";
    // 1001 × 2 = 2002 has four digits, so cell 17 is hidden and the reference has eight
    // characters.
    QTest::newRow("1001 x 2") << 1001 << 2 << 3 << "10012002" << "10_1" << "-_00_" << "000";
}

void OneRowExerciseTest::gapTask()
{
    QFETCH(int, n);
    QFETCH(int, m);
    QFETCH(int, pattern);
    QFETCH(QString, multiplicandRow);
    QFETCH(QString, productRow);
    QFETCH(QString, carries);
    Fixture f;
    f.random.queueOneRowTask(1234, 5);
    // activate draws the plain task 1234 × 5 from the first queued values, before the gap task is
    // started.
    f.exercise.activate();
    f.gapTask(n, m, pattern);

    QCOMPARE(f.exercise.modeLabel(), QStringLiteral("LE"));
    QVERIFY(f.exercise.inGapMode());
    QTEST(f.exercise.gapReference(), "reference");
    QCOMPARE(f.random.reseeds.size(), 3); // plain task, gap task, pattern
    auto show = [&](int number) {
        const Cell &cell = f.exercise.gapCell(number);
        return !cell.visible ? QStringLiteral("-")
                             : cell.text.isEmpty() ? QStringLiteral("_") : cell.text;
    };
    QCOMPARE(show(1) + show(2) + show(3) + show(4), multiplicandRow);
    QCOMPARE(show(17) + show(16) + show(15) + show(14) + show(13), productRow);
    QCOMPARE(show(9) + show(8) + show(7), carries);
    // Cell 5 holds the multiplier.
    QCOMPARE(show(5), QString::number(m));
    // The plain task under the panel stays as it was.
    QCOMPARE(f.exercise.plain().multiplicand[0].text, QStringLiteral("1"));

    // Filling the gaps with the digits the generator put there solves it.
    f.random.queueOneRowTask(2222, 2);
    f.random.queue(1, 4, 1);
    // Only visible empty cells are gaps, and the given digits are left alone.
    for (int number : {1, 2, 3, 4, 13, 14, 15, 16, 17})
        if (f.exercise.gapCell(number).visible && f.exercise.gapCell(number).text.isEmpty())
            f.exercise.dropOnGap(number, f.exercise.expectedGapDigit(number));
    QCOMPARE(f.dialogs.titles(), QStringList{"Lückenaufgabe"});
    QCOMPARE(f.exercise.markerTop(), 4680 - 240);
    QCOMPARE(f.exercise.gapReference(), QStringLiteral("22224444"));
    // Each pattern here has one multiplicand gap, so the points equal the product gaps plus one;
    // pattern 1 has two product gaps and earns 3.
    QCOMPARE(f.exercise.pointsShown(), QString::number(productRow.count('_') + 1));
}

void OneRowExerciseTest::gapTaskWithFourDigitProductPattern2ShowsTwoGaps()
{
    Fixture f;
    f.gapTask(1001, 2, 2);
    // A four-digit product hides the ten-thousands cell, leaving just two gaps, cells 2 and 14.
    QVERIFY(!f.exercise.gapCell(17).visible);
    QVERIFY(f.exercise.gapCell(2).text.isEmpty());
    QVERIFY(f.exercise.gapCell(14).text.isEmpty());
    f.random.queueOneRowTask(2222, 2);
    f.random.queue(1, 4, 1);
    // Both gaps expect "0", the zeros of 1001 and of 2002.
    f.exercise.dropOnGap(2, QStringLiteral("0"));
    f.exercise.dropOnGap(14, QStringLiteral("0"));
    QCOMPARE(f.dialogs.titles(), QStringList{"Lückenaufgabe"});
}

void OneRowExerciseTest::gapZeroColumnsPerKind()
{
    Fixture f;
    // One Fixture runs all three kinds in turn, and each gap task keeps the kind set by the
    // plainTask before it.
    for (const auto &[kind, label] : {std::pair(MultiplierKind::Units, "LE"), std::pair(MultiplierKind::Tens, "LZ"),
                                      std::pair(MultiplierKind::Hundreds, "LH")}) {
        f.plainTask(4567, 3, kind);
        f.gapTask(4567, 3, 1);
        const bool tens = kind != MultiplierKind::Units;
        const bool hundreds = kind == MultiplierKind::Hundreds;
        QCOMPARE(f.exercise.modeLabel(), QString::fromLatin1(label));
        // Cells 6 and 12 show from kind Z on, while cells 10 and 11 show only in kind H.
        QCOMPARE(f.exercise.gapCell(6).visible, tens);
        QCOMPARE(f.exercise.gapCell(12).visible, tens);
        QCOMPARE(f.exercise.gapCell(10).visible, hundreds);
        QCOMPARE(f.exercise.gapCell(11).visible, hundreds);
        // All four zero cells hold "0" and expect "0", whether hidden or not.
        for (int zero : {6, 10, 11, 12}) {
            QCOMPARE(f.exercise.gapCell(zero).text, QStringLiteral("0"));
            QCOMPARE(f.exercise.expectedGapDigit(zero), QStringLiteral("0"));
        }
    }
    // "Lücke" again in gap mode keeps the kind.
    f.gapTask(4567, 3, 1);
    QCOMPARE(f.exercise.modeLabel(), QStringLiteral("LH"));
}

void OneRowExerciseTest::wrongDigitOnAGivenGapDigitRemovesIt()
{
    Fixture f;
    f.gapTask(4567, 3, 1);
    // In pattern 1 ("13_0_") cell 16 holds a given 3; the wrong drop clears it and counts an
    // error.
    f.exercise.dropOnGap(16, QStringLiteral("9")); // a given 3
    QCOMPARE(f.exercise.gapCell(16).text, QString());
    QCOMPARE(f.exercise.errorCount(), QStringLiteral("1"));
    // 4, 1 and 7 are the digits that gap cells 1, 13 and 15 expect.
    f.exercise.dropOnGap(1, QStringLiteral("4"));
    f.exercise.dropOnGap(13, QStringLiteral("1"));
    f.exercise.dropOnGap(15, QStringLiteral("7"));
    QCOMPARE(f.dialogs.titles(), QStringList{"Fehler"}); // not solved: the 3 is missing
    f.random.queueOneRowTask(2222, 2);
    f.random.queue(1, 4, 1);
    // Only putting the 3 back completes the task.
    f.exercise.dropOnGap(16, QStringLiteral("3"));
    QCOMPARE(f.dialogs.titles(), (QStringList{"Fehler", "Lückenaufgabe"}));
}

void OneRowExerciseTest::pointsOfferNumberCatchAtEveryFifty()
{
    Fixture f;
    f.plainTask(4567, 3);
    int requests = 0;
    connect(&f.exercise, &ExerciseModel::numberCatchRequested, this, [&] { ++requests; });
    for (int point = 1; point <= 100; ++point) {
        // The right units digit every time, so each drop adds one point.
        f.exercise.dropOnProduct(4, QStringLiteral("1"));
        // Shown from the 50th point on; nothing but its click hides it.
        QCOMPARE(f.exercise.numberCatchOffered(), point >= 50);
    }
    QCOMPARE(f.exercise.pointsShown(), QStringLiteral("100"));
    // Fifty points of standing offer emitted no request.
    QCOMPARE(requests, 0);
    f.exercise.clickNumberCatchReward();
    QVERIFY(!f.exercise.numberCatchOffered());
    QVERIFY(f.dialogs.messages.isEmpty()); // the one-row form announces nothing
    for (int point = 101; point <= 150; ++point) {
        f.exercise.dropOnProduct(4, QStringLiteral("1"));
        // After the click the offer shows again only at 150 points.
        QCOMPARE(f.exercise.numberCatchOffered(), point == 150);
    }
    // Exactly one request by the end of both rounds.
    QCOMPARE(requests, 1);
}

void OneRowExerciseTest::eighteenSolvedTasksOfferMemoryAndItsClickResetsTheMarker()
{
    Fixture f;
    int requests = 0;
    connect(&f.exercise, &ExerciseModel::memoryRequested, this, [&] { ++requests; });
    // 1111 × 2 = 2222 has four digits, so solvePlain fills four cells.
    f.plainTask(1111, 2);
    for (int solved = 1; solved <= 19; ++solved) {
        // Each solve draws the next task, so one is queued per round.
        f.random.queueOneRowTask(1111, 2);
        f.solvePlain();
        // After 19 solves the marker top is 4680 − 4560 = 120.
        QCOMPARE(f.exercise.markerTop(), 4680 - 240 * solved);
        QCOMPARE(f.exercise.memoryOffered(), solved >= 18);
    }
    // The click resets the marker, hides the offer and emits one memoryRequested.
    f.exercise.clickMemoryReward();
    QCOMPARE(f.exercise.markerTop(), 4680);
    QVERIFY(!f.exercise.memoryOffered());
    QCOMPARE(requests, 1);
}

void OneRowExerciseTest::leavingGapModeRestoresThePlainLetter()
{
    Fixture f;
    f.plainTask(4567, 3, MultiplierKind::Tens);
    // Gap mode on top of kind Z, whose gap label is LZ.
    f.gapTask(4567, 3, 1);
    // leave ends gap mode, and the label returns to the plain letter.
    f.exercise.leave();
    QCOMPARE(f.exercise.modeLabel(), QStringLiteral("Z"));
    QVERIFY(!f.exercise.inGapMode());
    // Reopened: a plain task of kind Z that can be solved.
    f.random.queueOneRowTask(4567, 3);
    f.exercise.activate();
    // The kind survives: the reopened task shows the tens zero column.
    QVERIFY(f.exercise.plain().productZeros[0].visible);
    // The next task is queued for the solving drop.
    f.random.queueOneRowTask(1111, 2);
    f.solvePlain();
    QCOMPARE(f.dialogs.titles(), QStringList{"Malaufgabe"});
}

void OneRowExerciseTest::activationKeepsTheGapTask()
{
    Fixture f;
    f.gapTask(4567, 3, 1);
    f.random.queueOneRowTask(2222, 2);
    // activate draws a new plain task but leaves gap mode on.
    f.exercise.activate();
    QVERIFY(f.exercise.inGapMode());
    QCOMPARE(f.exercise.gapReference(), QStringLiteral("456713701"));
    // The plain task underneath is now 2222 × 2, while the gap reference still belongs to 4567 ×
    // 3.
    QCOMPARE(f.exercise.plain().multiplicand[0].text, QStringLiteral("2"));
    // The gap task can still be solved with the digits it shows.
    f.random.queueOneRowTask(2222, 2);
    f.random.queue(1, 4, 1);
    // Pattern 1's gaps, cells 1, 13 and 15, expect 4, 1 and 7.
    f.exercise.dropOnGap(1, QStringLiteral("4"));
    f.exercise.dropOnGap(13, QStringLiteral("1"));
    f.exercise.dropOnGap(15, QStringLiteral("7"));
    QCOMPARE(f.dialogs.titles(), QStringList{"Lückenaufgabe"});
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, not a GUI application, before running the tests.
QTEST_GUILESS_MAIN(OneRowExerciseTest)
#include "tst_onerowexercise.moc"
