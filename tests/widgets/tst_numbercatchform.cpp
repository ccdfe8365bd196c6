// The number-catch window: how it opens from the reward label, the keys and
// the pictures that steer, the speed control, the field painted from the
// game, the quit question and the end, with the real timer.

#include "charactersurface.h"
#include "multirowform.h"
#include "numbercatch.h"
#include "numbercatchform.h"
#include "onerowform.h"
#include "trainerfixture.h"

#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

namespace {

using Direction = NumberCatch::Direction;

// Finds the game's timer by its object name "Zeit1"; if no child has that name, findChild returns
// null and every caller that reads the interval or isActive dereferences a null pointer.
QTimer *timer(NumberCatchForm *form)
{
    return form->findChild<QTimer *>(QStringLiteral("Zeit1"));
}

// Packs the catcher's cell as column then row, so an expected QPoint(14, 9) reads as column 14,
// row 9.
QPoint catcher(NumberCatchForm *form)
{
    return {form->game()->catcherColumn(), form->game()->catcherRow()};
}

// The colours in cell c, r of the field as the window shows it.
QSet<QRgb> coloursInCell(NumberCatchForm *form, int column, int row)
{
    // The cell's top-left corner is its column and row times NumberCatch::kCellPoints, converted
    // from points to pixels; cell 4, 4 starts at 4 * kCellPoints points on both axes.
    const QPointF corner = CharacterSurface::pointsToPixels(
        QPointF(NumberCatch::kCellPoints * column, NumberCatch::kCellPoints * row));
    // One cell's width is converted the same way, keeping only x and rounding to whole pixels, so
    // the grabbed square covers exactly one cell.
    const int side = qRound(CharacterSurface::pointsToPixels({NumberCatch::kCellPoints, 0}).x());
    // Grabbing the rendered form means the colours reflect what is really painted, not what the
    // game object holds.
    const QImage image = form->grab(QRect(corner.toPoint(), QSize(side, side))).toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) & 0xFFFFFF);
    return colours;
}

// Whether anything but the window's background shows in the cell.
bool inkInCell(NumberCatchForm *form, int column, int row)
{
    // A cell counts as empty only when its set is exactly that single colour; one anti-aliased
    // edge pixel adds a second colour and counts as ink.
    return coloursInCell(form, column, row) != QSet<QRgb>{0xC0C0FF};
}

// Steers one cell per click, first along the columns and then along the rows, so from 14, 9 the
// path runs horizontally before vertically; each loop stops only when that coordinate matches the
// target.
void steerTo(NumberCatchForm *form, QPoint cell)
{
    const char *left = "Bild1", *up = "Bild2", *down = "Bild3", *right = "Bild4";
    while (catcher(form).x() != cell.x())
        kit::click(form, catcher(form).x() < cell.x() ? right : left);
    while (catcher(form).y() != cell.y())
        kit::click(form, catcher(form).y() < cell.y() ? down : up);
}

} // namespace

// The slots drive the windows through the Trainer in m_trainer: its dialogs member takes queued
// answers and lists the messages shown, and its random member is given the tasks and values to
// draw next.
class NumberCatchFormTest : public TrainerTestCase
{
    Q_OBJECT

private Q_SLOTS:

    // From the one-row form there is no announcement; the window is
    // centred, the timer runs at 7 s, and nothing is drawn yet.
    void opensFromTheRewardLabel()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openNumberCatch());
        NumberCatchForm *form = t.numberCatch();
        // Once the game opens, the one-row form must be hidden and its reward label Bezeichnung26
        // no longer shown.
        QVERIFY(!t.oneRow()->isVisible());
        QVERIFY(!kit::shown(t.oneRow(), "Bezeichnung26"));
        QVERIFY(t.dialogs.messages.isEmpty());
        QCOMPARE(kit::placement(form, 2), QString());
        QVERIFY(timer(form)->isActive());
        // 7000 ms is the starting interval; the speed rows below move it from there, for example
        // one step faster gives 6000.
        QCOMPARE(timer(form)->interval(), 7000);
        // Bezeichnung3 shows the number to catch next: "0" at the start, "1" once the "0" at 4, 4
        // has been caught.
        QCOMPARE(kit::caption(form, "Bezeichnung3"), QStringLiteral("0"));
        QVERIFY(form->findChild<CharacterSurface *>()->glyphs().isEmpty());
        // The catcher starts at column 14, row 9; the steering tests count their steps from this
        // cell.
        QCOMPARE(catcher(form), QPoint(14, 9));
    }

    void fromTheMultiRowForms_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("two-row") << 2;
        QTest::newRow("three-row") << 3;
    }

    // Whichever form starts the game, its end leads to the one-row form.
    void fromTheMultiRowForms()
    {
        QFETCH(int, rows);
        Trainer &t = *m_trainer;
        // The third argument differs per form, 22 for two rows and 222 for three, while rows picks
        // which form opens.
        QVERIFY(t.openMultiRow(rows, 5001, rows == 2 ? 22 : 222));
        MultiRowForm *start = t.multiRow(rows);
        // Fifty points are earned first, matching the reward every 50 points, so that
        // Bezeichnung29 offers the game.
        t.earnMultiRowPoints(rows, 50);
        kit::click(start, "Bezeichnung29");
        NumberCatchForm *form = t.numberCatch();
        // Waits until the game window is active before checking that the starting form has gone.
        QVERIFY(QTest::qWaitForWindowActive(form));
        QVERIFY(!start->isVisible());
        QVERIFY(!kit::shown(start, "Bezeichnung29"));
        QVERIFY(timer(form)->isActive());

        // One Yes is queued for the quit question, and the task 2345 x 6 for the one-row form the
        // game returns to.
        t.dialogs.answers = {DialogAnswer::Yes};
        t.random.queueOneRowTask(2345, 6);
        QTest::keyClick(form, Qt::Key_Escape);
        QVERIFY(!form->isVisible());
        QVERIFY(t.backOnOneRow(2345, 6));
        QVERIFY(!start->isVisible());
    }

    void keysReachTheGameWhateverHasTheFocus_data()
    {
        // Each row names the widget to focus; an empty name focuses the window itself.
        QTest::addColumn<QByteArray>("focus");
        QTest::newRow("ENDE") << QByteArray("Befehl1");
        QTest::newRow("scroll bar") << QByteArray("HBildlauf1");
        QTest::newRow("left arrow picture") << QByteArray("Bild1");
        QTest::newRow("the window itself") << QByteArray();
    }

    void keysReachTheGameWhateverHasTheFocus()
    {
        QFETCH(QByteArray, focus);
        Trainer &t = *m_trainer;
        QVERIFY(t.openNumberCatch());
        NumberCatchForm *form = t.numberCatch();
        QWidget *target = focus.isEmpty() ? form : kit::control(form, focus.constData());
        target->setFocus();
        const auto press = [&](Qt::Key key) { QTest::keyClick(target, key); };

        // The four presses make a loop, left, up, right and down, ending back at 14, 9; each step
        // checks one direction.
        press(Qt::Key_Left);
        QCOMPARE(catcher(form), QPoint(13, 9));
        press(Qt::Key_Up);
        QCOMPARE(catcher(form), QPoint(13, 8));
        press(Qt::Key_Right);
        QCOMPARE(catcher(form), QPoint(14, 8));
        press(Qt::Key_Down);
        QCOMPARE(catcher(form), QPoint(14, 9));
        // The bar still reads 7 even when it had the focus, so the arrow keys steered the catcher
        // instead of moving HBildlauf1; value 7 goes with 7000 ms, as 10 goes with 10000 and 1
        // with 1000.
        QCOMPARE(kit::control<QScrollBar>(form, "HBildlauf1")->value(), 7);
        QVERIFY(t.dialogs.messages.isEmpty());

        // Escape reaches the quit question from any focus; the window stays open here.
        press(Qt::Key_Escape);
        QCOMPARE(t.dialogs.titles(), QStringList{QStringLiteral("Zahlfange")});
        QVERIFY(form->isVisible());
    }

    void otherKeysDoNothing()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openNumberCatch());
        NumberCatchForm *form = t.numberCatch();
        QWidget *picture = kit::control(form, "Bild1");
        picture->setFocus();
        // Letters, digits, Return, Space and Plus neither move the catcher, draw a glyph nor raise
        // a message.
        for (Qt::Key key : {Qt::Key_A, Qt::Key_5, Qt::Key_Return, Qt::Key_Space, Qt::Key_Plus})
            QTest::keyClick(picture, key);
        QCOMPARE(catcher(form), QPoint(14, 9));
        QVERIFY(form->findChild<CharacterSurface *>()->glyphs().isEmpty());
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    void speedControl_data()
    {
        // action is a QAbstractSlider::SliderAction stored as int; from value 7, a single step
        // down gives 6000 and a page step up 8000, so both steps move the value by one.
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("interval");
        QTest::newRow("to schnell") << int(QAbstractSlider::SliderToMinimum) << 1000;
        QTest::newRow("to langsam") << int(QAbstractSlider::SliderToMaximum) << 10000;
        QTest::newRow("one step faster") << int(QAbstractSlider::SliderSingleStepSub) << 6000;
        QTest::newRow("one page slower") << int(QAbstractSlider::SliderPageStepAdd) << 8000;
    }

    // The interval changes at once, the timer keeps running, and the focus
    // goes back to the left arrow so that the next arrow key steers.
    void speedControl()
    {
        QFETCH(int, action);
        QFETCH(int, interval);
        Trainer &t = *m_trainer;
        QVERIFY(t.openNumberCatch());
        NumberCatchForm *form = t.numberCatch();
        auto *speed = kit::control<QScrollBar>(form, "HBildlauf1");
        speed->setFocus();
        speed->triggerAction(QAbstractSlider::SliderAction(action));
        QCOMPARE(timer(form)->interval(), interval);
        QVERIFY(timer(form)->isActive());
        // After any change the focus sits on Bild1 again.
        QCOMPARE(form->focusWidget(), kit::control(form, "Bild1"));
    }

    // Dragging the thumb changes the speed as it goes; the focus moving to
    // the arrow does not end the drag.
    void thumbDrag()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openNumberCatch());
        NumberCatchForm *form = t.numberCatch();
        auto *speed = kit::control<QScrollBar>(form, "HBildlauf1");
        // The option is filled from the bar's range, value and steps so that the style reports
        // where the thumb is drawn; the press must land on it to start a drag.
        QStyleOptionSlider option;
        option.initFrom(speed);
        option.orientation = Qt::Horizontal;
        option.minimum = speed->minimum();
        option.maximum = speed->maximum();
        option.sliderPosition = option.sliderValue = speed->value();
        option.pageStep = speed->pageStep();
        option.singleStep = speed->singleStep();
        const QRect thumb = speed->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                           QStyle::SC_ScrollBarSlider, speed);
        // A press on the thumb's centre and a move of 3 pixels, then a move 40 pixels past the
        // right end drives the value to its maximum, 10000 ms.
        QTest::mousePress(speed, Qt::LeftButton, {}, thumb.center());
        QTest::mouseMove(speed, QPoint(thumb.center().x() + 3, thumb.center().y()));
        QTest::mouseMove(speed, QPoint(speed->width() + 40, thumb.center().y()));
        QCOMPARE(timer(form)->interval(), 10000);
        QCOMPARE(form->focusWidget(), kit::control(form, "Bild1"));
        // Moving 40 pixels left of the bar reaches the minimum, 1000 ms, and the value stays 1
        // after release.
        QTest::mouseMove(speed, QPoint(-40, thumb.center().y()));
        QCOMPARE(timer(form)->interval(), 1000);
        QTest::mouseRelease(speed, Qt::LeftButton, {}, QPoint(-40, thumb.center().y()));
        QCOMPARE(speed->value(), 1);
        QVERIFY(timer(form)->isActive());
    }

    void speedStaysForTheNextGame()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openNumberCatch());
        NumberCatchForm *form = t.numberCatch();
        // The speed goes to the maximum, and the window is moved to 0, 0 so that the placement
        // check after reopening shows it was centred again.
        kit::control<QScrollBar>(form, "HBildlauf1")->triggerAction(QAbstractSlider::SliderToMaximum);
        form->move(0, 0);
        t.dialogs.answers = {DialogAnswer::Yes};
        t.random.queueOneRowTask(4567, 3);
        // Quitting with Befehl1 and Yes returns to the one-row form and leaves the timer stopped.
        kit::click(form, "Befehl1");
        QVERIFY(t.backOnOneRow(4567, 3));
        QVERIFY(!timer(form)->isActive());

        // Fifty more points bring back the reward label; the reopened game keeps 10000 ms and bar
        // value 10.
        t.earnPoints(50);
        kit::click(t.oneRow(), "Bezeichnung26");
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(timer(form)->interval(), 10000);
        QVERIFY(timer(form)->isActive());
        QCOMPARE(kit::control<QScrollBar>(form, "HBildlauf1")->value(), 10);
        // Centred again on every activation.
        QCOMPARE(kit::placement(form, 2), QString());
    }

    void quitQuestion_data()
    {
        QTest::addColumn<QByteArray>("way");
        QTest::addColumn<bool>("yes");
        // Each way of quitting, ENDE, Escape and a close request, runs once with No and once with
        // Yes, six rows in all.
        for (const char *way : {"ENDE", "Esc", "close request"}) {
            QTest::addRow("%s, Nein", way) << QByteArray(way) << false;
            QTest::addRow("%s, Ja", way) << QByteArray(way) << true;
        }
    }

    void quitQuestion()
    {
        QFETCH(QByteArray, way);
        QFETCH(bool, yes);
        Trainer &t = *m_trainer;
        QVERIFY(t.openNumberCatch());
        NumberCatchForm *form = t.numberCatch();
        // One step up first, so that after No the catcher at 14, 8 shows the game kept its state.
        kit::click(form, "Bild2");
        t.dialogs.answers = {yes ? DialogAnswer::Yes : DialogAnswer::No};
        // A one-row task is queued only for Yes, the only answer that shows the one-row form
        // again.
        if (yes)
            t.random.queueOneRowTask(2345, 6);
        // ENDE clicks Befehl1; a close request must return false for either answer, yet after Yes
        // the window is hidden, as checked below.
        if (way == "ENDE")
            kit::click(form, "Befehl1");
        else if (way == "Esc")
            QTest::keyClick(form, Qt::Key_Escape);
        else
            QVERIFY(!form->close());

        // Exactly one question whichever way was taken: title Zahlfange, text with two leading
        // spaces, Yes and No buttons, critical icon.
        QCOMPARE(t.dialogs.messages.size(), 1);
        const MessageRequest &question = t.dialogs.messages.first();
        QCOMPARE(question.title, QStringLiteral("Zahlfange"));
        QCOMPARE(question.text, QStringLiteral("  Dieses Spiel jetzt beenden?"));
        QCOMPARE(question.buttons, DialogButtons::YesNo);
        QCOMPARE(question.icon, DialogIcon::Critical);
        QCOMPARE(form->isVisible(), !yes);
        // After No the timer runs again at its unchanged 7000 ms; after Yes it is stopped.
        QCOMPARE(timer(form)->isActive(), !yes);
        if (yes) {
            QVERIFY(t.backOnOneRow(2345, 6));
        } else {
            QVERIFY(!t.oneRow()->isVisible());
            QCOMPARE(catcher(form), QPoint(14, 8));
            QCOMPARE(timer(form)->interval(), 7000);
        }
    }

    // A tick that comes while the question is open is skipped: no jump, no
    // second box; afterwards the timer goes on.
    void tickWhileTheQuestionIsOpen()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openNumberCatch());
        NumberCatchForm *form = t.numberCatch();
        // At the fastest speed, 1000 ms, a tick falls well inside the 5 s wait while the box is
        // open.
        kit::control<QScrollBar>(form, "HBildlauf1")->triggerAction(QAbstractSlider::SliderToMinimum);
        kit::click(form, "Bild1");
        const auto *surface = form->findChild<CharacterSurface *>();
        // The glyph count after one step is kept to show the skipped tick drew nothing.
        const int glyphs = int(surface->glyphs().size());
        // Twenty values of 0.5 are offered; their count still being 20 afterwards shows the tick
        // took none of them.
        t.random.values = QList<double>(20, 0.5);
        bool ticked = false;
        // whileShown runs while the question is open; it listens for timeout and keeps the box
        // open until a tick has come, at most 5000 ms.
        t.dialogs.whileShown = [&](const MessageRequest &) {
            QTimer *zeit = timer(form);
            connect(zeit, &QTimer::timeout, form, [&] { ticked = true; });
            QTRY_VERIFY_WITH_TIMEOUT(ticked, 5000);
        };
        QTest::keyClick(form, Qt::Key_Escape);
        QVERIFY(ticked);
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.random.values.size(), 20);
        QCOMPARE(surface->glyphs().size(), glyphs);
        QVERIFY(timer(form)->isActive());
        t.random.values.clear();
    }

    // Caught by the pictures along the diagonal before the first tick.
    void lastCatchEndsTheGameOnce()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openNumberCatch());
        NumberCatchForm *form = t.numberCatch();
        // Steering to 4, 4, then 5, 5 and on to 12, 12 makes nine catches, leaving "9" to catch
        // next with no message yet.
        for (int i = 4; i <= 12; ++i)
            steerTo(form, {i, i});
        QCOMPARE(kit::caption(form, "Bezeichnung3"), QStringLiteral("9"));
        QVERIFY(t.dialogs.messages.isEmpty());

        bool timerStopped = false;
        QString targetWhileShown;
        // Inside the end box the timer must already be stopped and Bezeichnung3 blank; the Escape
        // pressed there must not add a second box, as only one Zahlfange title is recorded.
        t.dialogs.whileShown = [&](const MessageRequest &) {
            timerStopped = !timer(form)->isActive();
            targetWhileShown = kit::caption(form, "Bezeichnung3");
            QTest::keyClick(form, Qt::Key_Escape);
        };
        // The last catch at 13, 13 ends the game and returns to the one-row form with the queued
        // task.
        t.random.queueOneRowTask(2345, 6);
        steerTo(form, {13, 13});
        QCOMPARE(t.dialogs.titles(), QStringList{QStringLiteral("Zahlfange")});
        QCOMPARE(t.dialogs.messages.first().text, QStringLiteral("  Das Spiel ist beendet!"));
        QVERIFY(timerStopped);
        QCOMPARE(targetWhileShown, QString());
        QVERIFY(!form->isVisible());
        QVERIFY(t.backOnOneRow(2345, 6));
    }

    // Nothing stays where a character was: every step shows the game anew.
    void fieldIsPaintedFromTheGame()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openNumberCatch());
        NumberCatchForm *form = t.numberCatch();
        const auto *surface = form->findChild<CharacterSurface *>();
        // 18 pixels is 13.5 × 4 / 3.
        QCOMPARE(surface->font().pixelSize(), 18); // 13.5 points
        QVERIFY(surface->font().bold());
        QCOMPARE(surface->colour(), QColor(0x000080));
        // Before any step neither the cell where a "0" lies nor the catcher's own cell shows ink,
        // so nothing is painted until the first step.
        QVERIFY(!inkInCell(form, 4, 4));
        QVERIFY(!inkInCell(form, 14, 9));

        steerTo(form, {4, 4}); // catches the "0" lying there
        QCOMPARE(kit::caption(form, "Bezeichnung3"), QStringLiteral("1"));
        // After the catch the next number, "1", appears at 5, 5 in the surface's colour 0x000080.
        QVERIFY(coloursInCell(form, 5, 5).contains(0x000080)); // the "1", drawn by the catch
        QVERIFY(!inkInCell(form, 14, 9));
        // The whole window after the catch is kept; a step right and back left must reproduce it
        // pixel for pixel.
        const QImage caught = form->grab().toImage();

        kit::click(form, "Bild4");
        // The step right leaves 4, 4 bare, showing nothing of the caught "0" was left behind.
        QVERIFY(!inkInCell(form, 4, 4));
        kit::click(form, "Bild1");
        // The catcher alone, as if the "0" had never been there.
        QCOMPARE(form->grab().toImage(), caught);
    }
};

QTEST_MAIN(NumberCatchFormTest)
#include "tst_numbercatchform.moc"
