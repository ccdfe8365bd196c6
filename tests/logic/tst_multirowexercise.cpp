/*
 * Drives MultiRowExercise under both its two-row and three-row rules through scripted dialogs, a
 * scripted random source and a fixed clock. Each test queues a multiplicand and a multiplier, then
 * starts a plain task with chooseNormal or a gap task with startGapTasks. It then reads the
 * solution lists, the cells of the plain form and of the gap panel, the points and errors shown
 * and the dialogs raised. Entries are numbered from 0: the products from the highest multiplier
 * digit down, then the sum. Digit places are numbered from 1 at the units. Fixture helpers fill
 * answer cells with the expected digits and print a row with its most significant digit first, so
 * tables can compare whole rows.
 */
#include "multirowexercise.h"
#include "scripteddialogs.h"
#include "scriptedrandom.h"

#include <QtTest>

#include <memory>

// The two-row and three-row exercises without any window, as tables over
// both forms: task generation, the solution and gap digit lists, the
// solved checks in both layouts, the layout toggle and gap mode.
namespace {

using Place = MultiRowExercise::Place;
using Rules = MultiRowExercise::Rules;

// Members are constructed in declaration order, so dialogs, random and clock exist before
// exercise, which the initialiser builds from them and the given rules.
struct Fixture
{
    explicit Fixture(const Rules &rules)
        : exercise(rules, {dialogs, random, clock})
    {
    }

    ScriptedDialogs dialogs;
    ScriptedRandom random;
    FixedClock clock;
    MultiRowExercise exercise;

    // Queues the numbers and starts a plain task; gapTask below draws from the same queue but
    // starts a gap task.
    void plainTask(int multiplicand, int multiplier)
    {
        random.queueMultiRowTask(multiplicand, multiplier);
        exercise.chooseNormal();
    }
    void gapTask(int multiplicand, int multiplier)
    {
        random.queueMultiRowTask(multiplicand, multiplier);
        exercise.startGapTasks();
    }
    // Every answer cell that is shown, as the pupil sees them.
    QList<Place> shownAnswerCells() const
    {
        QList<Place> places;
        // Place k runs from 1 (units) to digitsOf(entry); hidden cells, such as zero cells in the
        // staircase layout, are skipped.
        for (int entry = 0; entry < exercise.entries(); ++entry)
            for (int k = 1; k <= exercise.digitsOf(entry); ++k)
                if (exercise.plainCell({entry, k}).visible)
                    places.append({entry, k});
        return places;
    }
    // Drops the right digit on every shown answer cell but the ones left out.
    void fillPlain(const QList<Place> &leftOut = {})
    {
        // Expected digits come from the exercise itself, so any queued task can be filled; leftOut
        // holds back cells, such as the last one, for a later drop.
        for (const Place &place : shownAnswerCells())
            if (!leftOut.contains(place))
                exercise.dropOnAnswerCell(place, exercise.expectedAnswerDigit(place));
    }
    // Reads from the highest place down: '-' for a hidden cell, '_' for a shown empty one,
    // otherwise its text; Written's rows are 0-based, hence k - 1.
    QString row(const MultiRowExercise::Written &written, int entry) const
    {
        QString text;
        for (int k = exercise.digitsOf(entry); k >= 1; --k) {
            const Cell &cell = written.rows[entry][k - 1];
            text += !cell.visible ? QStringLiteral("-")
                                  : cell.text.isEmpty() ? QStringLiteral("_") : cell.text;
        }
        return text;
    }
};

const Rules &rulesFor(int rows)
{
    // Any count but 2 gives the three-row rules.
    return rows == 2 ? MultiRowExercise::kTwoRow : MultiRowExercise::kThreeRow;
}

} // namespace

class MultiRowExerciseTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void extremeTasks_data();
    void extremeTasks();
    void plainTaskDrawsInOrderAndTouchesNothingElse();
    void plainSolvedCheck_data();
    void plainSolvedCheck();
    void toggleKeepsDigitsAndNamesTheNextLayout();
    void gapTaskShowsTheWorkedTaskWithItsGaps_data();
    void gapTaskShowsTheWorkedTaskWithItsGaps();
    void gapModeCommands_data();
    void gapModeCommands();
    void numberCatchIsAnnounced();
};

void MultiRowExerciseTest::extremeTasks_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QStringList>("solutions");
    // For 5001 x 22: 100020 gives hundreds 0 and ten-thousands 0, 10002 gives tens 0 and thousands
    // 0, and 110022 gives units 2, hundreds 0 and ten-thousands 1, hence "0000201".
    QTest::addColumn<QString>("gapDigits");
    // Gap digits in list order. Two-row: hundreds and ten-thousands of P1,
    // tens and thousands of P2, units, hundreds and ten-thousands of S.
    QTest::newRow("two-row smallest 5001 x 22") << 2 << 5001 << 22
        << QStringList{"100020", "10002", "110022"} << "0000201";
    // 9994 x 90 = 899460 and 9994 x 9 = 89946, which sum to 989406.
    QTest::newRow("two-row largest 9994 x 99") << 2 << 9994 << 99
        << QStringList{"899460", "89946", "989406"} << "4949648";
    // Three-row: thousands and hundred-thousands of P1, hundreds and
    // ten-thousands of P2, units and tens of P3, tens, thousands and
    // hundred-thousands of S.
    QTest::newRow("three-row smallest 5001 x 222") << 3 << 5001 << 222
        << QStringList{"1000200", "100020", "10002", "1110222"} << "000020201";
    QTest::newRow("three-row largest 9994 x 999") << 3 << 9994 << 999
        << QStringList{"8994600", "899460", "89946", "9984006"} << "494964049";
    // 7538 x 246: 7 and 5 come from 1507600, 5 and 0 from 301520, 8 and 2 from 45228, and 4, 4 and
    // 8 from 1854348, hence "755082448".
    QTest::newRow("three-row 7538 x 246") << 3 << 7538 << 246
        << QStringList{"1507600", "301520", "45228", "1854348"} << "755082448";
}

// The lists, every expected digit and every gap digit of the extreme tasks.
void MultiRowExerciseTest::extremeTasks()
{
    QFETCH(int, rows);
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(QStringList, solutions);
    QFETCH(QString, gapDigits);
    Fixture f(rulesFor(rows));

    f.plainTask(multiplicand, multiplier);
    // A plain task fills the solution list but leaves the gap digit list empty.
    QCOMPARE(f.exercise.solutionList(), solutions);
    QVERIFY(f.exercise.gapDigitList().isEmpty());
    for (int entry = 0; entry < f.exercise.entries(); ++entry) {
        QCOMPARE(f.exercise.digitsOf(entry), solutions[entry].size());
        for (int k = 1; k <= f.exercise.digitsOf(entry); ++k) {
            // Place k is the k-th character from the right, so k = 1 of 100020 expects 0.
            const QString digit = solutions[entry].mid(solutions[entry].size() - k, 1);
            QCOMPARE(f.exercise.expectedAnswerDigit({entry, k}), digit);
            // Zero cells are the shifted places under a product, and each must expect 0.
            if (f.exercise.isZeroCell({entry, k}))
                QCOMPARE(digit, QStringLiteral("0"));
        }
    }

    // The same numbers as a gap task give the same solution list.
    f.gapTask(multiplicand, multiplier);
    QCOMPARE(f.exercise.solutionList(), solutions);
    QCOMPARE(f.exercise.gapDigitList().join(QString()), gapDigits);
    for (int i = 0; i < gapDigits.size(); ++i) {
        // gapDigitList follows the order of rules().gaps, so index i pairs the i-th gap with the
        // i-th digit; each gap shows empty.
        const Place gap = f.exercise.rules().gaps[i];
        QCOMPARE(f.exercise.panelCell(gap).text, QString());
        QCOMPARE(f.exercise.expectedGapDigit(gap), gapDigits.mid(i, 1));
    }
    // Every other digit of the panel is written in.
    for (int entry = 0; entry < f.exercise.entries(); ++entry)
        QCOMPARE(f.row(f.exercise.panel(), entry).count(QLatin1Char('_')),
                 int(std::ranges::count_if(f.exercise.rules().gaps,
                                           [entry](Place p) { return p.entry == entry; })));
}

void MultiRowExerciseTest::plainTaskDrawsInOrderAndTouchesNothingElse()
{
    for (int rows : {2, 3}) {
        Fixture f(rulesFor(rows));
        // The clock value reseeds the random source when the task is drawn.
        f.clock.seconds = 4321;
        // Each digit drawn with its own range: d1 5..9, d2 and d3 0..9, d4 1..4,
        // every multiplier digit 2..9.
        f.plainTask(rows == 2 ? 5934 : 8071, rows == 2 ? 28 : 923);
        // Multiplicand cells read leading digit first, as the expected "5934" shows.
        const auto &plain = f.exercise.plain();
        QString shown;
        for (const Cell &cell : plain.multiplicand)
            shown += cell.text;
        shown += QLatin1Char('*');
        for (const Cell &cell : plain.multiplier)
            shown += cell.text;
        QCOMPARE(shown, rows == 2 ? QStringLiteral("5934*28") : QStringLiteral("8071*923"));
        // Exactly one reseed, using the clock's 4321.
        QCOMPARE(f.random.reseeds, QList<int>{4321});
        QVERIFY(f.random.values.isEmpty());
        // A fresh task shows marker 4680, zero points and the flush layout; with no gap task open,
        // the gap panel stays at 6000.
        QCOMPARE(f.exercise.markerTop(), 4680);
        QCOMPARE(f.exercise.pointsShown(), QStringLiteral("0"));
        QVERIFY(!f.exercise.staircase());
        QCOMPARE(f.exercise.gapPanelTop(), 6000);
    }
}

void MultiRowExerciseTest::plainSolvedCheck_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("staircase");
    QTest::addColumn<bool>("zeroCellsFilled");
    QTest::addColumn<int>("cellsToFill");
    QTest::addColumn<bool>("solved");
    // 7538 x 46 gives 301520, 45228 and 346748: 6 + 5 + 6 = 17 answer cells, one of them a zero
    // cell (units of 301520), which the staircase layout hides.
    QTest::newRow("two-row flush, all 17") << 2 << false << true << 17 << true;
    QTest::newRow("two-row flush, zero cell empty") << 2 << false << false << 16 << false;
    QTest::newRow("two-row staircase, 16 shown") << 2 << true << false << 16 << true;
    // 7538 x 246 gives 7 + 6 + 5 + 7 = 25 cells with three zero cells, two under 1507600 and one
    // under 301520, so 22 remain in the staircase.
    QTest::newRow("three-row flush, all 25") << 3 << false << true << 25 << true;
    QTest::newRow("three-row flush, zero cells empty") << 3 << false << false << 22 << false;
    QTest::newRow("three-row staircase, 22 shown") << 3 << true << false << 22 << true;
}

void MultiRowExerciseTest::plainSolvedCheck()
{
    QFETCH(int, rows);
    QFETCH(bool, staircase);
    QFETCH(bool, zeroCellsFilled);
    QFETCH(int, cellsToFill);
    QFETCH(bool, solved);
    Fixture f(rulesFor(rows));
    // Toggling before the task is drawn puts it in the staircase layout.
    if (staircase)
        f.exercise.toggleLayout();
    f.plainTask(7538, rows == 2 ? 46 : 246);

    QList<Place> zeroCells;
    for (const Place &place : f.shownAnswerCells())
        if (f.exercise.isZeroCell(place))
            zeroCells.append(place);
    // The last cell to fill is a units digit of the sum, after the zero cells.
    const Place last{f.exercise.entries() - 1, 1};
    // With its zero cells left empty, a flush task cannot count as solved.
    f.fillPlain(zeroCellsFilled ? QList<Place>{last} : zeroCells + QList<Place>{last});
    QVERIFY(f.dialogs.messages.isEmpty());
    // Queued before the last drop, so a solving drop draws its next task, 5001, from this queue.
    f.random.queueMultiRowTask(5001, rows == 2 ? 22 : 222);
    f.exercise.dropOnAnswerCell(last, f.exercise.expectedAnswerDigit(last));

    // Each right drop shows one point, so the points equal the cells filled.
    QCOMPARE(f.exercise.pointsShown(), QString::number(cellsToFill));
    // The "Malaufgabe" dialog appears only when the drop solves the task.
    QCOMPARE(f.dialogs.titles(), solved ? QStringList{"Malaufgabe"} : QStringList{});
    // Solving moves the marker up by 240 from 4680.
    QCOMPARE(f.exercise.markerTop(), solved ? 4680 - 240 : 4680);
    // A solved task is replaced by the next one, with empty cells.
    QCOMPARE(f.exercise.plain().multiplicand[0].text, solved ? QStringLiteral("5") : QStringLiteral("7"));
    // Once solved, the last cell belongs to the new task and is empty.
    QCOMPARE(f.exercise.plainCell(last).text.isEmpty(), solved);
    if (solved)
        QCOMPARE(f.dialogs.messages.first().text, QStringLiteral("Die Aufgabe wurde richtig gelöst.\r\r"));
}

void MultiRowExerciseTest::toggleKeepsDigitsAndNamesTheNextLayout()
{
    for (int rows : {2, 3}) {
        Fixture f(rulesFor(rows));
        // Both a plain and a gap task are set up before the layout is toggled.
        f.plainTask(7538, rows == 2 ? 46 : 246);
        f.gapTask(7538, rows == 2 ? 46 : 246);
        QCOMPARE(f.exercise.layoutToggleCaption(), QStringLiteral("Treppe"));
        // Place {0, 1} is the units of the first product, a zero cell under both rules.
        const Place zero{0, 1};
        const Place panelZero{0, 1};
        f.random.queueMultiRowTask(7538, rows == 2 ? 46 : 246);
        // chooseNormal draws the queued 7538 task as a new plain task.
        f.exercise.chooseNormal();
        f.exercise.dropOnAnswerCell(zero, QStringLiteral("0"));
        const QString panelZeroText = f.exercise.panelCell(panelZero).text;

        f.exercise.toggleLayout();
        QCOMPARE(f.exercise.layoutToggleCaption(), QStringLiteral("Bündig"));
        QVERIFY(f.exercise.staircase());
        // The staircase layout hides the zero cell in both forms but keeps the digit dropped on
        // it.
        QVERIFY(!f.exercise.plainCell(zero).visible);
        QVERIFY(!f.exercise.panelCell(panelZero).visible);
        QCOMPARE(f.exercise.plainCell(zero).text, QStringLiteral("0"));

        f.exercise.toggleLayout();
        QCOMPARE(f.exercise.layoutToggleCaption(), QStringLiteral("Treppe"));
        QVERIFY(f.exercise.plainCell(zero).visible);
        QCOMPARE(f.exercise.plainCell(zero).text, QStringLiteral("0"));
        // Switching back leaves the panel's cell text as it was.
        QCOMPARE(f.exercise.panelCell(panelZero).text, panelZeroText);
        // Only the zero cells change with the layout.
        int hidden = 0;
        f.exercise.toggleLayout();
        for (int entry = 0; entry < f.exercise.entries(); ++entry)
            hidden += f.row(f.exercise.plain(), entry).count(QLatin1Char('-'));
        // The staircase hides one zero cell in a two-row task and three in a three-row one.
        QCOMPARE(hidden, rows == 2 ? 1 : 3);
        QVERIFY(f.dialogs.messages.isEmpty());
    }
}

void MultiRowExerciseTest::gapTaskShowsTheWorkedTaskWithItsGaps_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("multiplier");
    // Gaps read as '_': 301520 loses its hundreds and ten-thousands, giving "3_1_20".
    QTest::addColumn<QStringList>("panelRows");
    // 7538 x 46: 301520 + 45228 = 346748.
    QTest::newRow("two-row") << 2 << 46 << QStringList{"3_1_20", "4_2_8", "3_6_4_"};
    // 7538 x 246: 1507600 + 301520 + 45228 = 1854348.
    QTest::newRow("three-row") << 3 << 246
        << QStringList{"1_0_600", "3_1_20", "452__", "1_5_3_8"};
}

void MultiRowExerciseTest::gapTaskShowsTheWorkedTaskWithItsGaps()
{
    QFETCH(int, rows);
    QFETCH(int, multiplier);
    QFETCH(QStringList, panelRows);
    Fixture f(rulesFor(rows));
    // A plain 5001 task is started first, so the check below shows that the gap task leaves it
    // alone.
    f.plainTask(5001, rows == 2 ? 22 : 222);
    f.gapTask(7538, multiplier);
    QVERIFY(f.exercise.inGapMode());
    // The panel's top depends on the rules: 840 for two rows, 720 for three.
    QCOMPARE(f.exercise.gapPanelTop(), rows == 2 ? 840 : 720);
    QStringList shown;
    for (int entry = 0; entry < f.exercise.entries(); ++entry)
        shown.append(f.row(f.exercise.panel(), entry));
    QCOMPARE(shown, panelRows);
    // The plain task under the panel is left as it was.
    QCOMPARE(f.exercise.plain().multiplicand[0].text, QStringLiteral("5"));

    // A wrong digit on a gap is reported and removed; the right ones solve it.
    const Place first = f.exercise.rules().gaps.front();
    const QString right = f.exercise.expectedGapDigit(first);
    // Dropping 9, or 8 when 9 is right, always gives a wrong digit.
    f.exercise.dropOnGapCell(first, right == QLatin1String("9") ? QStringLiteral("8") : QStringLiteral("9"));
    QCOMPARE(f.exercise.panelCell(first).text, QString());
    QCOMPARE(f.exercise.errorsShown(), QStringLiteral("1"));
    // Queued for the task drawn once the last gap is filled.
    f.random.queueMultiRowTask(9994, rows == 2 ? 99 : 999);
    for (const Place &gap : f.exercise.rules().gaps)
        f.exercise.dropOnGapCell(gap, f.exercise.expectedGapDigit(gap));
    QCOMPARE(f.dialogs.titles(), (QStringList{"Fehler", "Lückenaufgabe"}));
    QCOMPARE(f.exercise.markerTop(), 4680 - 240);
    // Points equal the gap count, 7 or 9, even after the earlier wrong drop.
    QCOMPARE(f.exercise.pointsShown(), QString::number(rows == 2 ? 7 : 9));
    // The next gap task comes from the 9994 queue, so the last solution is its sum.
    QCOMPARE(f.exercise.solutionList().constLast(), rows == 2 ? QStringLiteral("989406")
                                                              : QStringLiteral("9984006"));
    // Solving a gap task keeps the exercise in gap mode.
    QVERIFY(f.exercise.inGapMode());
}

void MultiRowExerciseTest::gapModeCommands_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("two-row") << 2;
    QTest::newRow("three-row") << 3;
}

// "Lücke" twice, activation in gap mode, "Ende" and reopening, "Normal".
void MultiRowExerciseTest::gapModeCommands()
{
    QFETCH(int, rows);
    const int small = rows == 2 ? 22 : 222;
    const int large = rows == 2 ? 99 : 999;
    Fixture f(rulesFor(rows));
    f.plainTask(5001, small);

    f.gapTask(5001, small);
    const QStringList firstGaps = f.exercise.gapDigitList();
    f.gapTask(9994, large);
    // A second gap command replaces the gap task with one drawn from the new numbers.
    QVERIFY(f.exercise.gapDigitList() != firstGaps);
    QCOMPARE(f.exercise.panel().multiplicand[0].text, QStringLiteral("9"));

    // Activation in gap mode draws a new gap task and leaves the plain cells.
    f.random.queueMultiRowTask(7538, rows == 2 ? 46 : 246);
    f.exercise.activate();
    QVERIFY(f.exercise.inGapMode());
    QCOMPARE(f.exercise.panel().multiplicand[0].text, QStringLiteral("7"));
    QCOMPARE(f.exercise.plain().multiplicand[0].text, QStringLiteral("5"));

    // "Ende" leaves gap mode: reopened, the form shows a plain task.
    f.exercise.leave();
    QVERIFY(!f.exercise.inGapMode());
    // Leaving gap mode puts the panel back at 6000.
    QCOMPARE(f.exercise.gapPanelTop(), 6000);
    f.random.queueMultiRowTask(9994, large);
    // Reactivated after leaving, the exercise draws a plain task from the 9994 queue and has no
    // gap digits.
    f.exercise.activate();
    QCOMPARE(f.exercise.plain().multiplicand[0].text, QStringLiteral("9"));
    QVERIFY(f.exercise.gapDigitList().isEmpty());

    // "Normal" in plain mode replaces the plain task.
    f.random.queueMultiRowTask(6543, rows == 2 ? 23 : 234);
    f.exercise.chooseNormal();
    QCOMPARE(f.exercise.plain().multiplicand[0].text, QStringLiteral("6"));
    // Each command drew exactly one queued task, so the queue is empty.
    QVERIFY(f.random.values.isEmpty());
    QVERIFY(f.dialogs.messages.isEmpty());
}

void MultiRowExerciseTest::numberCatchIsAnnounced()
{
    Fixture f(MultiRowExercise::kTwoRow);
    f.plainTask(5001, 22);
    // Fifty drops of the right digit 2 on the units of 110022, the sum of 5001 x 22, make the
    // reward available.
    for (int point = 1; point <= 50; ++point)
        f.exercise.dropOnAnswerCell({2, 1}, QStringLiteral("2"));
    QVERIFY(f.exercise.numberCatchOffered());
    bool hiddenWhileAnnounced = false;
    // Read while the dialog is open: the offer must already be withdrawn by then.
    f.dialogs.whileShown = [&](const MessageRequest &) {
        hiddenWhileAnnounced = !f.exercise.numberCatchOffered();
    };
    int requests = 0;
    // Checking the titles inside this slot shows the announcement is shown before
    // numberCatchRequested is emitted.
    connect(&f.exercise, &ExerciseModel::numberCatchRequested, this, [&] {
        QCOMPARE(f.dialogs.titles(), QStringList{"Zahlfange"});
        ++requests;
    });
    f.exercise.clickNumberCatchReward();
    QCOMPARE(requests, 1);
    QVERIFY(hiddenWhileAnnounced);
    QCOMPARE(f.dialogs.messages.first().text, QStringLiteral("Es folgt jetzt eine Belohnung.\r\r"));
    QCOMPARE(f.dialogs.messages.first().buttons, DialogButtons::Ok);
    QCOMPARE(f.dialogs.messages.first().icon, DialogIcon::None);
}

// QTEST_GUILESS_MAIN runs the tests under a core application without a GUI.
QTEST_GUILESS_MAIN(MultiRowExerciseTest)
#include "tst_multirowexercise.moc"
