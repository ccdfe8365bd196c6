/*
 * Drives the number-catch game through its public calls, with scripted dialogs, a scripted or
 * seeded random source and a fixed clock handed to it. Each test builds a fresh game and calls
 * setUp. It then steers with move, fires tick or asks askToQuit, and reads back the catcher cell,
 * the remaining digits, their cells and the drawn pieces. Random values and dialog answers are
 * queued before the call that consumes them. whileShown hooks make calls while a box is open, to
 * check what the game ignores then.
 */
#include "numbercatch.h"
#include "scripteddialogs.h"
#include "scriptedrandom.h"
#include "seededrandom.h"

#include <QtTest>

// The number-catch game without its window: setup, steering, ticks, the
// catch check, the end and the quit question, driven by calls.
class NumberCatchTest : public QObject
{
    Q_OBJECT

    using Direction = NumberCatch::Direction;

    // Members are initialised in declaration order, so dialogs, random and clock exist before the
    // game takes them; every finished emission is counted.
    struct Fixture
    {
        ScriptedDialogs dialogs;
        ScriptedRandom random;
        FixedClock clock;
        NumberCatch game{{dialogs, random, clock}};
        // Tests compare this with 1 to prove the end signal fires once, not once per late call.
        int finished = 0;

        Fixture()
        {
            QObject::connect(&game, &NumberCatch::finished, &game, [this] { ++finished; });
            // Every Fixture starts right after setUp: catcher at 14,9, the ten digits on the
            // diagonal 4,4 to 13,13, none of them drawn yet.
            game.setUp();
        }
        void steer(Direction direction, int times)
        {
            // Each call is one step, and a step is clamped at the field edges as clampedAtTheEdges
            // checks.
            for (int i = 0; i < times; ++i)
                game.move(direction);
        }
        // Columns first, along the catcher's row, then rows.
        void steerTo(int column, int row)
        {
            // Every step goes through move, so each cell on the way is checked for a catch, not
            // only the goal; tests pick goals whose paths cross only digits that are not the
            // target.
            while (game.catcherColumn() != column)
                game.move(game.catcherColumn() < column ? Direction::Right : Direction::Left);
            while (game.catcherRow() != row)
                game.move(game.catcherRow() < row ? Direction::Down : Direction::Up);
        }
        // Catches the digits still lying undrawn on the diagonal, in order.
        void catchAlongDiagonal(int count)
        {
            // Digit index 1 is the current target, so each pass steers onto it; after the catch
            // index 1 is the next digit. The first trip from 14,9 crosses the "5" at 9,9 without
            // catching it.
            for (int i = 0; i < count; ++i)
                steerTo(game.digitColumn(1), game.digitRow(1));
        }
        // Queues one tick that puts the remaining digits on these cells.
        void queueTick(const QList<QPoint> &cells)
        {
            for (const QPoint &cell : cells) {
                // The pairs 24,1 and 14,3 match the field's 24 columns from 1 and 14 rows from 3,
                // checked in ticksKeepTheDigitsApartAndOnTheField. Each digit's column value is
                // queued before its row value.
                random.queue(cell.x(), 24, 1);
                random.queue(cell.y(), 14, 3);
            }
        }
        QString field() const
        {
            QStringList pieces;
            // The catcher "+" comes after the digits in every expected string here. An empty
            // result means nothing is drawn at all.
            for (const NumberCatch::Piece &piece : game.shownPieces())
                pieces.append(QStringLiteral("%1@%2,%3").arg(piece.character).arg(piece.column).arg(piece.row));
            return pieces.join(QLatin1Char(' '));
        }
    };

    // Cells in pairwise different columns and rows, the first one given.
    static QList<QPoint> spread(QPoint first, int count)
    {
        QList<QPoint> cells;
        for (int i = 0; i < count; ++i)
            cells.append({(first.x() - 1 + i) % 24 + 1, (first.y() - 3 + i) % 14 + 3});
        return cells;
    }

private Q_SLOTS:
    void setUpLeavesTheDigitsUndrawnOnTheDiagonal();
    void movingOntoTheTargetBeforeTheFirstTickCatchesIt();
    void standingOnAnotherDigitDoesNothing();
    void tickThatLandsTheTargetOnTheCatcherCatchesIt();
    void tickThatLandsAnotherDigitOnTheCatcherDoesNothing();
    void tickRedrawsClashingCells();
    void clampedAtTheEdges_data();
    void clampedAtTheEdges();
    void ticksKeepTheDigitsApartAndOnTheField();
    void ninthCatchLeavesNineTenthEndsTheGameOnce();
    void quitQuestion_data();
    void quitQuestion();
    void speedSetsTheIntervalAtOnce();
    void nextGameStartsFreshWithTheLastTarget();
};

void NumberCatchTest::setUpLeavesTheDigitsUndrawnOnTheDiagonal()
{
    Fixture f;
    QCOMPARE(f.game.catcherColumn(), 14);
    QCOMPARE(f.game.catcherRow(), 9);
    QCOMPARE(f.game.remaining(), QStringLiteral("0123456789"));
    for (int i = 1; i <= 10; ++i) {
        // Indices are 1-based: index i sits on column and row i + 3, so the "0" is at 4,4.
        QCOMPARE(f.game.digitColumn(i), i + 3);
        QCOMPARE(f.game.digitRow(i), i + 3);
    }
    QCOMPARE(f.field(), QString());
    QCOMPARE(f.game.targetShown(), QStringLiteral("0"));
    QVERIFY(f.game.running());
    QVERIFY(f.game.timerEnabled());
    // 7000 ms belongs to the default speed 7 checked in speedSetsTheIntervalAtOnce.
    QCOMPARE(f.game.timerInterval(), 7000);
    QVERIFY(f.dialogs.messages.isEmpty());
}

void NumberCatchTest::movingOntoTheTargetBeforeTheFirstTickCatchesIt()
{
    Fixture f;
    // One step left from 14,9.
    f.game.move(Direction::Left);
    // The first move shows only the catcher; the digits stay undrawn.
    QCOMPARE(f.field(), QStringLiteral("+@13,9"));
    // From 13,9 along row 9 to column 4, crossing the "5" at 9,9, then up column 4 to the "0" at
    // 4,4.
    f.steerTo(4, 4);
    QCOMPARE(f.game.remaining(), QStringLiteral("123456789"));
    QCOMPARE(f.game.targetShown(), QStringLiteral("1"));
    // After the catch the indices shift by one: index 1 is now the "1" at 5,5.
    for (int i = 1; i <= 9; ++i) {
        QCOMPARE(f.game.digitColumn(i), i + 4);
        QCOMPARE(f.game.digitRow(i), i + 4);
    }
    // The catch draws the remaining digits at their cells, followed by the catcher.
    QCOMPARE(f.field(), QStringLiteral("1@5,5 2@6,6 3@7,7 4@8,8 5@9,9 6@10,10 7@11,11 8@12,12 9@13,13 +@4,4"));
    QVERIFY(f.dialogs.messages.isEmpty());
}

void NumberCatchTest::standingOnAnotherDigitDoesNothing()
{
    Fixture f;
    f.steerTo(13, 13); // the "9"
    f.steerTo(5, 5);   // the "1"
    // No catch, so the digits stay undrawn and only the catcher shows.
    QCOMPARE(f.game.remaining(), QStringLiteral("0123456789"));
    QCOMPARE(f.game.targetShown(), QStringLiteral("0"));
    QCOMPARE(f.field(), QStringLiteral("+@5,5"));
}

void NumberCatchTest::tickThatLandsTheTargetOnTheCatcherCatchesIt()
{
    Fixture f;
    // The first cell, 14,9, goes to the "0", right under the catcher, which has not moved.
    f.queueTick(spread({14, 9}, 10));
    f.game.tick();
    QCOMPARE(f.game.remaining(), QStringLiteral("123456789"));
    QCOMPARE(f.game.targetShown(), QStringLiteral("1"));
    QCOMPARE(f.game.catcherColumn(), 14);
    QCOMPARE(f.game.catcherRow(), 9);
    QVERIFY(!f.field().contains(QLatin1String("0@")));
    QVERIFY(f.field().endsWith(QLatin1String("+@14,9")));
    // All twenty values are used, one column and one row per digit, including the caught "0".
    QVERIFY(f.random.values.isEmpty());
}

void NumberCatchTest::tickThatLandsAnotherDigitOnTheCatcherDoesNothing()
{
    Fixture f;
    // Columns here run 20..24 and 1..5, so no other digit takes column 14; the fifth cell, for the
    // "4", is 24,9 before it is replaced.
    QList<QPoint> cells = spread({20, 5}, 10);
    cells[4] = {14, 9}; // the "4", in the row it had anyway
    f.queueTick(cells);
    f.game.tick();
    // Only the target is caught; the "4" merely lies under the catcher.
    QCOMPARE(f.game.remaining(), QStringLiteral("0123456789"));
    QCOMPARE(f.game.targetShown(), QStringLiteral("0"));
    QVERIFY(f.field().contains(QLatin1String("4@14,9")));
    QVERIFY(f.field().startsWith(QLatin1String("0@20,5 ")));
}

// A draw that shares a column or a row with an earlier digit is drawn again,
// both of its numbers.
void NumberCatchTest::tickRedrawsClashingCells()
{
    Fixture f;
    f.random.queue(1, 24, 1);
    // The "0" keeps 1,3 at once; the "1" then tries 1,16 and 24,3 and keeps only the third pair.
    f.random.queue(3, 14, 3);
    f.random.queue(1, 24, 1); // same column as the "0"
    f.random.queue(16, 14, 3);
    f.random.queue(24, 24, 1); // same row
    f.random.queue(3, 14, 3);
    f.random.queue(24, 24, 1);
    // 24,16 clashes with neither column 1 nor row 3, so the "1" keeps it.
    f.random.queue(16, 14, 3);
    QList<QPoint> rest;
    // The other eight digits get columns 3..10 and rows 4..11, clear of columns 1 and 24 and rows
    // 3 and 16.
    for (int i = 2; i < 10; ++i)
        rest.append({i + 1, i + 2});
    f.queueTick(rest);
    f.game.tick();
    // Empty afterwards: exactly the two rejected pairs plus ten kept ones were drawn.
    QVERIFY(f.random.values.isEmpty());
    QVERIFY(f.field().startsWith(QLatin1String("0@1,3 1@24,16 2@3,4 ")));
}

void NumberCatchTest::clampedAtTheEdges_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPoint>("to");
    // Directions pass through the table as int and are cast back to Direction in
    // clampedAtTheEdges.
    const auto left = int(Direction::Left), up = int(Direction::Up), down = int(Direction::Down),
               right = int(Direction::Right);
    // The field's edges are columns 1 and 24 and rows 3 and 16; each row starts one step inside an
    // edge or on it.
    QTest::newRow("left from column 2") << QPoint(2, 9) << left << QPoint(1, 9);
    QTest::newRow("left at column 1") << QPoint(1, 9) << left << QPoint(1, 9);
    QTest::newRow("up from row 4") << QPoint(14, 4) << up << QPoint(14, 3);
    QTest::newRow("up at row 3") << QPoint(14, 3) << up << QPoint(14, 3);
    QTest::newRow("down from row 15") << QPoint(14, 15) << down << QPoint(14, 16);
    QTest::newRow("down at row 16") << QPoint(14, 16) << down << QPoint(14, 16);
    QTest::newRow("right from column 23") << QPoint(23, 9) << right << QPoint(24, 9);
    QTest::newRow("right at column 24") << QPoint(24, 9) << right << QPoint(24, 9);
    QTest::newRow("left in the corner 1,3") << QPoint(1, 3) << left << QPoint(1, 3);
    QTest::newRow("down in the corner 24,16") << QPoint(24, 16) << down << QPoint(24, 16);
}

void NumberCatchTest::clampedAtTheEdges()
{
    QFETCH(QPoint, from);
    QFETCH(int, direction);
    QFETCH(QPoint, to);
    Fixture f;
    // None of these paths from 14,9 lands on the "0" at 4,4, so no catch draws the digits.
    f.steerTo(from.x(), from.y());
    f.game.move(Direction(direction));
    QCOMPARE(QPoint(f.game.catcherColumn(), f.game.catcherRow()), to);
    // Clamped or not, the catcher is drawn at its cell.
    QCOMPARE(f.field(), QStringLiteral("+@%1,%2").arg(to.x()).arg(to.y()));
}

void NumberCatchTest::ticksKeepTheDigitsApartAndOnTheField()
{
    // A fixed seed repeats the same 1000 ticks on every run.
    SeededRandom random(20240607);
    ScriptedDialogs dialogs;
    FixedClock clock;
    NumberCatch game({dialogs, random, clock});
    game.setUp();
    for (int tick = 1; tick <= 1000; ++tick) {
        // The catcher wanders, so that some digits are caught on the way.
        game.move(NumberCatch::Direction(tick % 4));
        game.tick();
        // Catching the last digit stops the game; setUp starts a new one so the later ticks still
        // run.
        if (!game.running())
            game.setUp();
        QSet<int> columns;
        QSet<int> rows;
        // Only the digits still remaining are checked, and their count shrinks with each catch.
        for (int i = 1; i <= game.remaining().size(); ++i) {
            const int column = game.digitColumn(i);
            const int row = game.digitRow(i);
            QVERIFY2(column >= 1 && column <= 24, qPrintable(QString::number(tick)));
            QVERIFY2(row >= 3 && row <= 16, qPrintable(QString::number(tick)));
            columns.insert(column);
            rows.insert(row);
        }
        // Equal set sizes mean no two remaining digits share a column or a row.
        QVERIFY2(columns.size() == game.remaining().size(), "two digits share a column");
        QVERIFY2(rows.size() == game.remaining().size(), "two digits share a row");
    }
}

void NumberCatchTest::ninthCatchLeavesNineTenthEndsTheGameOnce()
{
    Fixture f;
    // Nine catches leave only the "9" at 13,13.
    f.catchAlongDiagonal(9);
    QCOMPARE(f.game.remaining(), QStringLiteral("9"));
    QCOMPARE(f.game.targetShown(), QStringLiteral("9"));
    QVERIFY(f.game.running());
    QVERIFY(f.dialogs.messages.isEmpty());

    bool timerStoppedWhileShown = false;
    QString fieldWhileShown;
    // Runs while the end box is open.
    f.dialogs.whileShown = [&](const MessageRequest &) {
        timerStoppedWhileShown = !f.game.timerEnabled();
        // A late tick or key press while the message is open changes nothing.
        f.game.tick();
        f.game.move(Direction::Left);
        f.game.askToQuit();
        fieldWhileShown = f.field();
    };
    // The tenth catch opens the end box, and the hook above runs while it is open.
    f.catchAlongDiagonal(1);
    QCOMPARE(f.dialogs.messages.size(), 1);
    const MessageRequest &end = f.dialogs.messages.first();
    QCOMPARE(end.title, QStringLiteral("Zahlfange"));
    QCOMPARE(end.text, QStringLiteral("  Das Spiel ist beendet!"));
    QCOMPARE(end.buttons, DialogButtons::Ok);
    QCOMPARE(end.icon, DialogIcon::None);
    QVERIFY(timerStoppedWhileShown);
    // The catcher stays on the caught "9"'s cell; the move left inside the hook did nothing.
    QCOMPARE(fieldWhileShown, QStringLiteral("+@13,13"));
    QCOMPARE(f.finished, 1);
    QCOMPARE(f.game.remaining(), QString());
    QCOMPARE(f.game.targetShown(), QString());
    QVERIFY(!f.game.running());
    QVERIFY(!f.game.timerEnabled());
    // The end sets the interval to 1000, not the 7000 of speed 7 used during the game.
    QCOMPARE(f.game.timerInterval(), 1000);

    f.game.tick();
    f.game.move(Direction::Up);
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(f.finished, 1);
    // Neither the end nor the calls after it reseed the random source.
    QVERIFY(f.random.reseeds.isEmpty());
}

void NumberCatchTest::quitQuestion_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Nein goes on") << false;
    QTest::newRow("Ja ends the game") << true;
}

void NumberCatchTest::quitQuestion()
{
    QFETCH(bool, yes);
    Fixture f;
    // Two catches first, so eight digits are left and drawn when the question comes.
    f.catchAlongDiagonal(2);
    const QString field = f.field();
    // The one scripted answer is taken by the single question box.
    f.dialogs.answers = {yes ? DialogAnswer::Yes : DialogAnswer::No};
    QString fieldWhileShown;
    f.dialogs.whileShown = [&](const MessageRequest &) {
        // A tick while the question is open is skipped: no draw, no jump, no second box.
        f.random.values = {0.5};
        f.game.tick();
        f.game.askToQuit();
        fieldWhileShown = f.field();
    };
    f.game.askToQuit();

    QCOMPARE(f.dialogs.messages.size(), 1);
    const MessageRequest &question = f.dialogs.messages.first();
    QCOMPARE(question.title, QStringLiteral("Zahlfange"));
    QCOMPARE(question.text, QStringLiteral("  Dieses Spiel jetzt beenden?"));
    QCOMPARE(question.buttons, DialogButtons::YesNo);
    QCOMPARE(question.icon, DialogIcon::Critical);
    // The 0.5 is still queued, so the tick inside the hook drew nothing.
    QCOMPARE(f.random.values.size(), 1);
    QCOMPARE(fieldWhileShown, field);
    QCOMPARE(f.field(), field);
    QCOMPARE(f.finished, yes ? 1 : 0);
    QCOMPARE(f.game.running(), !yes);
    QCOMPARE(f.game.timerEnabled(), !yes);
    // Yes stops the game the way its end does, with interval 1000; No keeps speed 7's 7000.
    QCOMPARE(f.game.timerInterval(), yes ? 1000 : 7000);
    QCOMPARE(f.game.remaining(), QStringLiteral("23456789"));
}

void NumberCatchTest::speedSetsTheIntervalAtOnce()
{
    ScriptedDialogs dialogs;
    ScriptedRandom random;
    FixedClock clock;
    NumberCatch game({dialogs, random, clock});
    // The default speed is 7 even without setUp; setSpeed makes the interval speed × 1000 ms, so 1
    // gives 1000 and 10 gives 10000.
    QCOMPARE(game.speed(), 7);
    game.setSpeed(1);
    QCOMPARE(game.timerInterval(), 1000);
    QVERIFY(!game.timerEnabled()); // the enabled state is not touched
    game.setUp();
    // setUp keeps the interval from setSpeed rather than restoring 7000.
    QCOMPARE(game.timerInterval(), 1000);
    game.setSpeed(10);
    QCOMPARE(game.timerInterval(), 10000);
    // Changing the speed while running leaves the timer running.
    QVERIFY(game.timerEnabled());
}

// The target label is not reset by the setup; the first step of the new
// game shows its target.
void NumberCatchTest::nextGameStartsFreshWithTheLastTarget()
{
    Fixture f;
    f.catchAlongDiagonal(3);
    f.dialogs.answers = {DialogAnswer::Yes};
    // Yes stops the game with "3" as the last target label.
    f.game.askToQuit();
    f.game.setUp();
    QCOMPARE(f.game.targetShown(), QStringLiteral("3"));
    QCOMPARE(f.game.remaining(), QStringLiteral("0123456789"));
    QCOMPARE(f.field(), QString());
    // The full diagonal is back: index 10 on 13,13 again.
    QCOMPARE(f.game.digitColumn(10), 13);
    // Any step updates the target label.
    f.game.move(Direction::Up);
    QCOMPARE(f.game.targetShown(), QStringLiteral("0"));
}

// QTEST_APPLESS_MAIN runs the tests without creating an application object.
QTEST_APPLESS_MAIN(NumberCatchTest)
#include "tst_numbercatch.moc"
