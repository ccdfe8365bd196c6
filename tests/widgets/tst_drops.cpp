// Digits dropped onto the one-row form's plain task: the check of each cell,
// refused foreign drops, solved tasks, points and the two reward offers.

#include "digitdata.h"
#include "onerowexercise.h"
#include "onerowform.h"
#include "trainerfixture.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

using kit::px;

// Tests digit drops on OneRowForm through the Trainer fixture, using scripted random tasks and
// scripted dialogs. A right digit stays in its cell and adds a point in Bezeichnung22. A wrong one
// shows "Fehler", counts an error in Bezeichnung23 and empties the cell. Foreign or altered drag
// data is refused. Filling the product cells solves the task: it moves the Bild1 marker up 240
// units and draws the next queued task. Offers appear at 50 points (Bezeichnung26) and after 18
// solved tasks (Bezeichnung14).
const QString kWrongDigitText = QStringLiteral("Das ist leider falsch, rechne nochmal.\r\r");
const QString kSolvedText = QStringLiteral("Die Aufgabe wurde richtig gelöst.\r\r");

// Product cells from the units up, as the pupil fills them.
const char *const kProductFromUnits[] = {"Bezeichnung17", "Bezeichnung13", "Bezeichnung12",
                                         "Bezeichnung11", "Bezeichnung10"};

// Bezeichnung22 shows the running point count.
QString points(QWidget *form)
{
    return kit::caption(form, "Bezeichnung22");
}

// Bezeichnung23 shows the running error count.
QString errors(QWidget *form)
{
    return kit::caption(form, "Bezeichnung23");
}

} // namespace

class DropsTest : public TrainerTestCase
{
    Q_OBJECT

private Q_SLOTS:

    void plainCells_data()
    {
        QTest::addColumn<QByteArray>("cell");
        QTest::addColumn<QString>("digit");
        QTest::addColumn<bool>("right");
        // 4567 x 300 = 1370100, kind H: both zero columns are shown.
        QTest::newRow("ten-thousands 1 right") << QByteArray("Bezeichnung10") << "1" << true;
        // The product digits of 13701 sit in Bezeichnung10, 11, 12, 13 and 17 from the left.
        // Bezeichnung18 and 19 hold the two zero columns of kind H.
        QTest::newRow("thousands 3 right") << QByteArray("Bezeichnung11") << "3" << true;
        QTest::newRow("hundreds 3 wrong") << QByteArray("Bezeichnung12") << "3" << false;
        QTest::newRow("hundreds 7 right") << QByteArray("Bezeichnung12") << "7" << true;
        QTest::newRow("tens 0 right") << QByteArray("Bezeichnung13") << "0" << true;
        QTest::newRow("units 7 wrong") << QByteArray("Bezeichnung17") << "7" << false;
        QTest::newRow("units 1 right") << QByteArray("Bezeichnung17") << "1" << true;
        QTest::newRow("tens zero 0 right") << QByteArray("Bezeichnung18") << "0" << true;
        QTest::newRow("hundreds zero 5 wrong") << QByteArray("Bezeichnung19") << "5" << false;
        // 7 × 3 = 21, so 2 is carried into the tens.
        QTest::newRow("carry into tens 2 right") << QByteArray("Bezeichnung9") << "2" << true;
        QTest::newRow("carry into hundreds, none to its right, 1 right")
            << QByteArray("Bezeichnung8") << "1" << true;
        QTest::newRow("carry into thousands 2 wrong") << QByteArray("Bezeichnung7") << "2" << false;
    }

    void plainCells()
    {
        QFETCH(QByteArray, cell);
        QFETCH(QString, digit);
        QFETCH(bool, right);
        Trainer &t = *m_trainer;
        // The form opens with 1001 × 2. The queued 4567 × 3 is drawn when Befehl13 is clicked, and
        // kind H shows it as × 300.
        QVERIFY(t.openOneRow(1001, 2));
        OneRowForm *form = t.oneRow();
        t.random.queueOneRowTask(4567, 3);
        kit::click(form, "Befehl13"); // mal H
        QVERIFY(kit::shown(form, cell.constData()));

        QString shownWhileBoxOpen;
        QString errorsWhileBoxOpen;
        // whileShown runs while the message box is open. It shows that a wrong digit stays visible
        // and the error count is still 0 until the box closes.
        t.dialogs.whileShown = [&](const MessageRequest &) {
            shownWhileBoxOpen = kit::caption(form, cell.constData());
            errorsWhileBoxOpen = errors(form);
        };
        QVERIFY(kit::dropDigit(form, cell.constData(), digit));

        if (right) {
            QVERIFY(t.dialogs.messages.isEmpty());
            QCOMPARE(kit::caption(form, cell.constData()), digit);
            QCOMPARE(points(form), QStringLiteral("1"));
            QCOMPARE(errors(form), QStringLiteral("0"));
        } else {
            QCOMPARE(t.dialogs.messages.size(), 1);
            QCOMPARE(t.dialogs.messages.first().title, QStringLiteral("Fehler"));
            QCOMPARE(t.dialogs.messages.first().text, kWrongDigitText);
            QCOMPARE(t.dialogs.messages.first().buttons, DialogButtons::Ok);
            QCOMPARE(t.dialogs.messages.first().icon, DialogIcon::None);
            QCOMPARE(shownWhileBoxOpen, digit);
            QCOMPARE(errorsWhileBoxOpen, QStringLiteral("0"));
            QCOMPARE(kit::caption(form, cell.constData()), QString());
            QCOMPARE(errors(form), QStringLiteral("1"));
            QCOMPARE(points(form), QStringLiteral("0"));
        }
        // The multiplicand still starts with 4, so no new task was drawn.
        QCOMPARE(kit::caption(form, "Bezeichnung1"), QStringLiteral("4")); // same task
    }

    // The check runs after the drop has finished: a box opened inside the drop
    // event would run inside the platform's drag-and-drop loop.
    void wrongDigitReportedAfterTheDrop()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openOneRow(4567, 3));
        OneRowForm *form = t.oneRow();
        QWidget *cell = kit::control(form, "Bezeichnung17"); // expects 1
        // The events do not take ownership of the mime data, so the unique_ptr keeps it alive
        // until the end of the test.
        const std::unique_ptr<QMimeData> data(digitdata::make(QStringLiteral("7")));
        const QPointF centre = QRectF(cell->rect()).center();
        QDragEnterEvent enter(centre.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(cell, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(centre, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cell, &drop);
        // When sendEvent returns, the check has not run yet: there is no message and no error.
        QVERIFY(t.dialogs.messages.isEmpty());
        QCOMPARE(errors(form), QStringLiteral("0"));

        // QTRY_COMPARE spins the event loop until the deferred check has shown its box.
        QTRY_COMPARE(t.dialogs.titles(), QStringList{QStringLiteral("Fehler")});
        QCOMPARE(errors(form), QStringLiteral("1"));
    }

    void sameRightDigitTwice()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openOneRow(4567, 3));
        OneRowForm *form = t.oneRow();
        QVERIFY(kit::dropDigit(form, "Bezeichnung17", QStringLiteral("1")));
        QVERIFY(kit::dropDigit(form, "Bezeichnung17", QStringLiteral("1")));
        // A second right drop into a filled cell earns another point, and the cell keeps the
        // digit.
        QCOMPARE(points(form), QStringLiteral("2"));
        QCOMPARE(kit::caption(form, "Bezeichnung17"), QStringLiteral("1"));
    }

    void foreignDropsRefused_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("ourOrigin");
        QTest::addColumn<Qt::DropAction>("action");
        const QString digitType = digitdata::kMimeType;
        QTest::newRow("plain text 7") << "text/plain" << QByteArray("7") << true << Qt::CopyAction;
        QTest::newRow("file URL") << "text/uri-list" << QByteArray("file:///tmp/7\r\n") << true
                                  << Qt::CopyAction;
        QTest::newRow("digit type carrying 77") << digitType << QByteArray("77") << true
                                                << Qt::CopyAction;
        QTest::newRow("digit type carrying a letter") << digitType << QByteArray("x") << true
                                                      << Qt::CopyAction;
        // The origin marker is overwritten with another value, as a drag from another copy of the
        // program would carry.
        QTest::newRow("digit 1 from another copy") << digitType << QByteArray("1") << false
                                                   << Qt::CopyAction;
        // The right digit from this copy is still refused when offered as a move instead of a
        // copy.
        QTest::newRow("digit 1 moved, not copied") << digitType << QByteArray("1") << true
                                                   << Qt::MoveAction;
    }

    // Drops from other programs: the cell refuses them and keeps its digit.
    void foreignDropsRefused()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, payload);
        QFETCH(bool, ourOrigin);
        QFETCH(Qt::DropAction, action);
        Trainer &t = *m_trainer;
        QVERIFY(t.openOneRow(4567, 3));
        OneRowForm *form = t.oneRow();
        // The first right drop sets a baseline of 1 point. The refused drop must not change it.
        QVERIFY(kit::dropDigit(form, "Bezeichnung17", QStringLiteral("1")));

        // Starts from what a key of this copy would carry, then changes it.
        const std::unique_ptr<QMimeData> data(digitdata::make(QStringLiteral("1")));
        if (format != digitdata::kMimeType)
            data->removeFormat(digitdata::kMimeType);
        data->setData(format, payload);
        if (!ourOrigin)
            data->setData(digitdata::kOriginMimeType, "0123456789abcdef0123456789abcdef");
        QWidget *cell = kit::control(form, "Bezeichnung17");
        QDragEnterEvent enter(cell->rect().center(), action, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cell, &enter);
        QVERIFY(!enter.isAccepted());
        QDropEvent drop(QRectF(cell->rect()).center(), action, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cell, &drop);
        QVERIFY(!drop.isAccepted());
        // Pending events are processed so that a deferred check would have run before the checks
        // below.
        QCoreApplication::processEvents();

        QCOMPARE(kit::caption(form, "Bezeichnung17"), QStringLiteral("1"));
        QCOMPARE(points(form), QStringLiteral("1"));
        QCOMPARE(errors(form), QStringLiteral("0"));
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    void solvedPlainTask_data()
    {
        QTest::addColumn<QByteArray>("kindButton");
        QTest::addColumn<int>("multiplicand");
        QTest::addColumn<int>("multiplier");
        QTest::newRow("mal E 4567 x 3") << QByteArray("Befehl21") << 4567 << 3;
        // The zero cells of kind Z are never filled. The product cells alone still complete the
        // task.
        QTest::newRow("mal Z 4567 x 3, zero cell left empty") << QByteArray("Befehl20") << 4567 << 3;
        QTest::newRow("mal H 4567 x 3, zero cells left empty") << QByteArray("Befehl13") << 4567 << 3;
        // 1001 × 2 = 2002 has four digits, so only the first four entries of kProductFromUnits are
        // used.
        QTest::newRow("four-digit product 1001 x 2") << QByteArray("Befehl21") << 1001 << 2;
    }

    // The product cells alone complete a task; the last digit is still seen
    // while "Malaufgabe" is shown, then the marker climbs and a new task comes.
    void solvedPlainTask()
    {
        QFETCH(QByteArray, kindButton);
        QFETCH(int, multiplicand);
        QFETCH(int, multiplier);
        Trainer &t = *m_trainer;
        QVERIFY(t.openOneRow(9999, 9));
        OneRowForm *form = t.oneRow();
        t.random.queueOneRowTask(multiplicand, multiplier);
        kit::click(form, kindButton.constData());

        const QString product = QString::number(multiplicand * multiplier);
        QString productWhileShown;
        t.dialogs.whileShown = [&](const MessageRequest &) {
            // The product cells are read from the left. For 2002 the empty ten-thousands cell adds
            // nothing, so the result is "2002".
            for (const char *cell : {"Bezeichnung10", "Bezeichnung11", "Bezeichnung12",
                                     "Bezeichnung13", "Bezeichnung17"})
                productWhileShown += kit::caption(form, cell);
        };
        for (int place = 0; place < product.size(); ++place) {
            // The next task is queued just before the last drop, because solving draws it at once.
            // The empty queue checked at the end shows it was drawn.
            if (place == product.size() - 1)
                t.random.queueOneRowTask(2345, 6); // the task after the solved one
            // place 0 is the units, taken from the end of the string. For 13701 the drops are 1,
            // 0, 7, 3, 1.
            const QString digit = product.at(product.size() - 1 - place);
            QVERIFY(kit::dropDigit(form, kProductFromUnits[place], digit));
            // The marker stays at 4680 until the task is solved.
            if (place < product.size() - 1)
                QCOMPARE(kit::control(form, "Bild1")->y(), px(4680));
        }

        QCOMPARE(t.dialogs.titles(), QStringList{QStringLiteral("Malaufgabe")});
        QCOMPARE(t.dialogs.messages.first().text, kSolvedText);
        QCOMPARE(t.dialogs.messages.first().buttons, DialogButtons::Ok);
        QCOMPARE(t.dialogs.messages.first().icon, DialogIcon::None);
        QCOMPARE(productWhileShown, product);
        QCOMPARE(kit::control(form, "Bild1")->y(), px(4680 - 240));
        // One point per product digit: 5 for 13701, 4 for 2002.
        QCOMPARE(points(form), QString::number(product.size()));
        QCOMPARE(kit::caption(form, "Bezeichnung1"), QStringLiteral("2"));
        QCOMPARE(kit::caption(form, "Bezeichnung5"), QStringLiteral("6"));
        // The new task 2345 × 6 starts with an empty units cell.
        QCOMPARE(kit::caption(form, "Bezeichnung17"), QString());
        QVERIFY(t.random.values.isEmpty());
    }

    void numberCatchOfferEvery50Points()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openOneRow(4567, 3));
        OneRowForm *form = t.oneRow();
        for (int i = 1; i <= 49; ++i)
            QVERIFY(kit::dropDigit(form, "Bezeichnung17", QStringLiteral("1")));
        QCOMPARE(points(form), QStringLiteral("49"));
        QVERIFY(!kit::shown(form, "Bezeichnung26"));

        QVERIFY(kit::dropDigit(form, "Bezeichnung17", QStringLiteral("1")));
        QCOMPARE(points(form), QStringLiteral("50"));
        QVERIFY(kit::shown(form, "Bezeichnung26"));
        // At 50 points only the number-catch offer appears, not the memory offer.
        QVERIFY(!kit::shown(form, "Bezeichnung14"));

        QVERIFY(kit::dropDigit(form, "Bezeichnung17", QStringLiteral("1")));
        QVERIFY(kit::shown(form, "Bezeichnung26"));

        kit::click(form, "Bezeichnung26");
        QVERIFY(!kit::shown(form, "Bezeichnung26"));
        // Clicking the offer hides it and leaves the points at 51, and no message is shown.
        QCOMPARE(points(form), QStringLiteral("51"));
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    void memoryOfferAfter18SolvedTasks()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openOneRow(1001, 2));
        OneRowForm *form = t.oneRow();
        for (int solved = 1; solved <= 18; ++solved) {
            QVERIFY(!kit::shown(form, "Bezeichnung14"));
            // 1001 × 2 = 2002 is filled from the units up: 2, 0, 0, 2.
            QVERIFY(kit::dropDigit(form, "Bezeichnung17", QStringLiteral("2")));
            QVERIFY(kit::dropDigit(form, "Bezeichnung13", QStringLiteral("0")));
            QVERIFY(kit::dropDigit(form, "Bezeichnung12", QStringLiteral("0")));
            t.random.queueOneRowTask(1001, 2);
            QVERIFY(kit::dropDigit(form, "Bezeichnung11", QStringLiteral("2")));
            QCOMPARE(t.dialogs.messages.size(), solved);
            // Each solved task raises the marker 240 units. After 18 it is at 4680 − 18 × 240 =
            // 360.
            QCOMPARE(kit::control(form, "Bild1")->y(), px(4680 - 240 * solved));
        }
        QCOMPARE(kit::control(form, "Bild1")->y(), px(360));
        QVERIFY(kit::shown(form, "Bezeichnung14"));

        // 18 tasks of 4 digits give 72 points, past the 50 mark, so the number-catch offer is up
        // as well.
        QVERIFY(t.passNumberCatchOffer(1)); // its label lies on top
        kit::click(form, "Bezeichnung14");
        QVERIFY(!kit::shown(form, "Bezeichnung14"));
        // Taking the memory offer puts the marker back at 4680. Points and errors stay unchanged.
        QCOMPARE(kit::control(form, "Bild1")->y(), px(4680));
        QCOMPARE(points(form), QStringLiteral("72"));
        QCOMPARE(errors(form), QStringLiteral("0"));
    }
};

QTEST_MAIN(DropsTest)
#include "tst_drops.moc"
