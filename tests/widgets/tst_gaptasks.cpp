// Gap tasks on the one-row form: the panel over the task area, its cells,
// solving a gap task, leaving gap mode, and activation while it is shown.

#include "digitdata.h"
#include "infoform.h"
#include "onerowexercise.h"
#include "onerowform.h"
#include "startmenuform.h"
#include "trainerfixture.h"

#include <QMimeData>
#include <QTest>

#include <memory>

namespace {

using kit::px;

// Tests gap mode on the one-row form, entered with Befehl12. queueGapTask queues a task and then a
// pattern draw. The Bild6 panel then lies over the plain task, and gapPanel reads its 17 luecke
// cells, with "-" for a hidden cell. The tests cover the panel per kind, solving by dropping the
// missing digits, right and wrong drops per cell, carries that take no drops, leaving gap mode
// with Befehl1, and reactivating the window, which only renews the plain task under the panel.
const char *const kGapCells[] = {"luecke1",  "luecke2",  "luecke3",  "luecke4",  "luecke5",
                                 "luecke6",  "luecke7",  "luecke8",  "luecke9",  "luecke10",
                                 "luecke11", "luecke12", "luecke13", "luecke14", "luecke15",
                                 "luecke16", "luecke17"};

// Each gap cell's caption, and "-" for a hidden one.
QStringList gapPanel(QWidget *form)
{
    QStringList cells;
    for (const char *name : kGapCells)
        cells.append(kit::shown(form, name) ? kit::caption(form, name) : QStringLiteral("-"));
    return cells;
}

void queueGapTask(ScriptedRandom &random, int multiplicand, int multiplier, int pattern)
{
    // The task numbers are queued before the pattern draw, in the order the form takes them. Tests
    // check random.values is empty afterwards, so every queued value must have been drawn.
    random.queueOneRowTask(multiplicand, multiplier);
    random.queue(pattern, 4, 1);
}

} // namespace

class GapTasksTest : public TrainerTestCase
{
    Q_OBJECT

private Q_SLOTS:

    void gapPanelPerKind_data()
    {
        QTest::addColumn<QByteArray>("kindButton");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("cells");
        // 4567 x 3 = 13701 with pattern 1: the thousands digit of the
        // multiplicand and the units and hundreds digits of the product are
        // missing; the carries read 1, 2, 2 from left to right.
        QTest::newRow("Luecke after mal E") << QByteArray("Befehl21") << "LE"
            << QStringList{"", "5", "6", "7", "3", "-", "2", "2", "1", "-",
                           "-", "-", "", "0", "", "3", "1"};
        QTest::newRow("Luecke after mal Z") << QByteArray("Befehl20") << "LZ"
            << QStringList{"", "5", "6", "7", "3", "0", "2", "2", "1", "-",
                           "-", "0", "", "0", "", "3", "1"};
        QTest::newRow("Luecke after mal H") << QByteArray("Befehl13") << "LH"
            << QStringList{"", "5", "6", "7", "3", "0", "2", "2", "1", "0",
                           "0", "0", "", "0", "", "3", "1"};
    }

    void gapPanelPerKind()
    {
        QFETCH(QByteArray, kindButton);
        QFETCH(QString, mode);
        QFETCH(QStringList, cells);
        Trainer &t = *m_trainer;
        QVERIFY(t.openOneRow(1001, 2));
        OneRowForm *form = t.oneRow();
        t.random.queueOneRowTask(2345, 6);
        // A plain task of the kind is drawn first, because gap mode takes its letter from the
        // current kind. E becomes LE, Z becomes LZ, H becomes LH.
        kit::click(form, kindButton.constData());
        const QString caption = form->windowTitle();

        queueGapTask(t.random, 4567, 3, 1);
        kit::click(form, "Befehl12");

        QWidget *panel = kit::control(form, "Bild6");
        QCOMPARE(panel->pos(), QPoint(px(960), px(840)));
        QCOMPARE(t.exercise().modeLabel(), mode);
        QCOMPARE(form->windowTitle(), caption);
        QCOMPARE(gapPanel(form), cells);
        // Each zero column brings its own line: Linie8 with luecke6, Linie9 with luecke10.
        QCOMPARE(kit::shown(form, "Linie8"), cells.at(5) != QLatin1String("-"));
        QCOMPARE(kit::shown(form, "Linie9"), cells.at(9) != QLatin1String("-"));
        // The panel lies over the plain task, whose cells can no longer be reached.
        QWidget *plainCell = kit::control(form, "Bezeichnung12");
        // The widget at the centre of a plain cell must be the panel or one of its children, so
        // the plain cell cannot be reached.
        QWidget *onTop = form->childAt(plainCell->geometry().center());
        QVERIFY(onTop == panel || panel->isAncestorOf(onTop));
        QVERIFY(t.random.values.isEmpty());
    }

    void solveGapTask()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openOneRow(1001, 2));
        OneRowForm *form = t.oneRow();
        // No kind is clicked, so gap mode starts from the kind the form opened with.
        queueGapTask(t.random, 4567, 3, 1);
        kit::click(form, "Befehl12");

        QStringList panelWhileShown;
        t.dialogs.whileShown = [&](const MessageRequest &) { panelWhileShown = gapPanel(form); };
        QVERIFY(kit::dropDigit(form, "luecke1", QStringLiteral("4")));
        QVERIFY(kit::dropDigit(form, "luecke15", QStringLiteral("7")));
        // Two of the three gaps are filled, so the task is not solved yet.
        QVERIFY(t.dialogs.messages.isEmpty());
        // This is queued before the last gap is filled, because solving draws the next gap task at
        // once.
        queueGapTask(t.random, 1001, 2, 2); // the next gap task
        QVERIFY(kit::dropDigit(form, "luecke13", QStringLiteral("1")));

        QCOMPARE(t.dialogs.titles(), QStringList{QStringLiteral("Lückenaufgabe")});
        QCOMPARE(t.dialogs.messages.first().text,
                 QStringLiteral("Die Aufgabe wurde richtig gelöst.\r\r"));
        QCOMPARE(panelWhileShown,
                 (QStringList{"4", "5", "6", "7", "3", "-", "2", "2", "1", "-",
                              "-", "-", "1", "0", "7", "3", "1"}));
        QCOMPARE(kit::control(form, "Bild1")->y(), px(4680 - 240));
        // Three right drops give three points.
        QCOMPARE(kit::caption(form, "Bezeichnung22"), QStringLiteral("3"));
        // 1001 x 2 = 2002, pattern 2: the emptied ten-thousands cell is hidden,
        // so only two gaps are left.
        QCOMPARE(gapPanel(form),
                 (QStringList{"1", "", "0", "1", "2", "-", "0", "0", "0", "-",
                              "-", "-", "2", "", "0", "2", "-"}));
        QCOMPARE(kit::control(form, "Bild6")->y(), px(840));
        QVERIFY(t.random.values.isEmpty());
    }

    void gapCells_data()
    {
        QTest::addColumn<QByteArray>("cell");
        QTest::addColumn<QString>("digit");
        QTest::addColumn<bool>("right");
        // 4567 x 300, pattern 1, kind LH: every gap cell is shown.
        QTest::newRow("missing thousands 4") << QByteArray("luecke1") << "4" << true;
        QTest::newRow("given hundreds 5") << QByteArray("luecke2") << "5" << true;
        QTest::newRow("given tens 6") << QByteArray("luecke3") << "6" << true;
        QTest::newRow("given units 7") << QByteArray("luecke4") << "7" << true;
        QTest::newRow("given multiplier 3") << QByteArray("luecke5") << "3" << true;
        QTest::newRow("multiplier tens zero 0") << QByteArray("luecke6") << "0" << true;
        QTest::newRow("multiplier hundreds zero 0") << QByteArray("luecke10") << "0" << true;
        QTest::newRow("product hundreds zero 0") << QByteArray("luecke11") << "0" << true;
        QTest::newRow("product tens zero 0") << QByteArray("luecke12") << "0" << true;
        QTest::newRow("missing product units 1") << QByteArray("luecke13") << "1" << true;
        QTest::newRow("given product tens 0") << QByteArray("luecke14") << "0" << true;
        QTest::newRow("missing product hundreds 7") << QByteArray("luecke15") << "7" << true;
        QTest::newRow("given product thousands 3") << QByteArray("luecke16") << "3" << true;
        QTest::newRow("given product ten-thousands 1") << QByteArray("luecke17") << "1" << true;
        QTest::newRow("missing thousands 5 wrong") << QByteArray("luecke1") << "5" << false;
        // A wrong digit on a cell whose digit was given still empties that cell.
        QTest::newRow("given product thousands 9 wrong, removed") << QByteArray("luecke16") << "9" << false;
        QTest::newRow("product zero 5 wrong, removed") << QByteArray("luecke11") << "5" << false;
    }

    void gapCells()
    {
        QFETCH(QByteArray, cell);
        QFETCH(QString, digit);
        QFETCH(bool, right);
        Trainer &t = *m_trainer;
        QVERIFY(t.openOneRow(1001, 2));
        OneRowForm *form = t.oneRow();
        t.random.queueOneRowTask(2345, 6);
        kit::click(form, "Befehl13");
        queueGapTask(t.random, 4567, 3, 1);
        kit::click(form, "Befehl12");

        QString shownWhileBoxOpen;
        t.dialogs.whileShown = [&](const MessageRequest &) {
            shownWhileBoxOpen = kit::caption(form, cell.constData());
        };
        QVERIFY(kit::dropDigit(form, cell.constData(), digit));

        QCOMPARE(kit::caption(form, cell.constData()), right ? digit : QString());
        QCOMPARE(kit::caption(form, "Bezeichnung22"), QString::number(right ? 1 : 0));
        QCOMPARE(kit::caption(form, "Bezeichnung23"), QString::number(right ? 0 : 1));
        QCOMPARE(t.dialogs.titles(), right ? QStringList() : QStringList{QStringLiteral("Fehler")});
        if (!right)
            QCOMPARE(shownWhileBoxOpen, digit);
        // A single drop never solves the task, so no new task is drawn.
        QVERIFY(t.random.values.isEmpty()); // not solved: no new task
    }

    void givenCarriesTakeNoDrops_data()
    {
        QTest::addColumn<QByteArray>("cell");
        QTest::addColumn<QString>("caption");
        QTest::newRow("luecke7 under the tens") << QByteArray("luecke7") << "2";
        QTest::newRow("luecke8 under the hundreds") << QByteArray("luecke8") << "2";
        QTest::newRow("luecke9 under the thousands") << QByteArray("luecke9") << "1";
    }

    void givenCarriesTakeNoDrops()
    {
        QFETCH(QByteArray, cell);
        QFETCH(QString, caption);
        Trainer &t = *m_trainer;
        QVERIFY(t.openOneRow(1001, 2));
        OneRowForm *form = t.oneRow();
        queueGapTask(t.random, 4567, 3, 1);
        kit::click(form, "Befehl12");

        QWidget *carry = kit::control(form, cell.constData());
        // Carry cells do not accept drops, so a digit offered to them is refused without a check,
        // a point or an error.
        QVERIFY(!carry->acceptDrops());
        const std::unique_ptr<QMimeData> data(digitdata::make(QStringLiteral("9")));
        QVERIFY(!kit::offer(carry, data.get(), true));
        QCOMPARE(kit::caption(form, cell.constData()), caption);
        QCOMPARE(kit::caption(form, "Bezeichnung22"), QStringLiteral("0"));
        QCOMPARE(kit::caption(form, "Bezeichnung23"), QStringLiteral("0"));
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    void endInGapModeReopensPlain_data()
    {
        QTest::addColumn<QByteArray>("kindButton");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("zeroColumns");
        QTest::newRow("LE back to E") << QByteArray("Befehl21") << "E" << 0;
        QTest::newRow("LZ back to Z") << QByteArray("Befehl20") << "Z" << 1;
        QTest::newRow("LH back to H") << QByteArray("Befehl13") << "H" << 2;
    }

    // "Ende" in gap mode leaves the plain letter behind, so the reopened form
    // shows a plain task of the same kind that can be solved.
    void endInGapModeReopensPlain()
    {
        QFETCH(QByteArray, kindButton);
        QFETCH(QString, mode);
        QFETCH(int, zeroColumns);
        Trainer &t = *m_trainer;
        QVERIFY(t.openOneRow(1001, 2));
        OneRowForm *form = t.oneRow();
        t.random.queueOneRowTask(2345, 6);
        kit::click(form, kindButton.constData());
        queueGapTask(t.random, 4567, 3, 1);
        kit::click(form, "Befehl12");
        // Befehl1 ends the exercise and brings the start menu to the front. Clicking the menu's
        // Bild1 reopens the form.
        kit::click(form, "Befehl1");
        QVERIFY(QTest::qWaitForWindowActive(t.menu()));

        t.random.queueOneRowTask(1001, 2);
        kit::click(t.menu(), "Bild1");
        QVERIFY(QTest::qWaitForWindowActive(form));

        QCOMPARE(t.exercise().modeLabel(), mode);
        // The panel now sits at y 6000 instead of 840, away from the plain cells.
        QCOMPARE(kit::control(form, "Bild6")->y(), px(6000));
        QCOMPARE(kit::caption(form, "Bezeichnung1"), QStringLiteral("1"));
        // The zero columns shown match the kind: none for E, one for Z, two for H.
        QCOMPARE(kit::shown(form, "Bezeichnung18"), zeroColumns >= 1);
        QCOMPARE(kit::shown(form, "Bezeichnung19"), zeroColumns >= 2);

        t.random.queueOneRowTask(2345, 6);
        // 1001 × 2 = 2002 is filled from the units up. Finishing it shows "Malaufgabe", the
        // message of a plain task.
        for (auto [cell, digit] : {std::pair{"Bezeichnung17", "2"}, {"Bezeichnung13", "0"},
                                   {"Bezeichnung12", "0"}, {"Bezeichnung11", "2"}})
            QVERIFY(kit::dropDigit(form, cell, QString::fromLatin1(digit)));
        QCOMPARE(t.dialogs.titles(), QStringList{QStringLiteral("Malaufgabe")});
        QVERIFY(t.random.values.isEmpty());
    }

    // Coming back from another window of the program renews only the plain
    // task under the panel; the gap task stays as it was.
    void activationKeepsGapTask()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openOneRow(1001, 2));
        OneRowForm *form = t.oneRow();
        queueGapTask(t.random, 4567, 3, 1);
        kit::click(form, "Befehl12");
        QVERIFY(kit::dropDigit(form, "luecke1", QStringLiteral("4")));
        const QStringList before = gapPanel(form);

        InfoForm *info = t.app().infoForm();
        info->show();
        QVERIFY(QTest::qWaitForWindowActive(info));
        // Reactivating the form draws this plain task. It replaces only the digits under the
        // panel.
        t.random.queueOneRowTask(2345, 6);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));

        QVERIFY(t.random.values.isEmpty());
        QCOMPARE(kit::caption(form, "Bezeichnung1"), QStringLiteral("2"));
        QCOMPARE(kit::caption(form, "Bezeichnung5"), QStringLiteral("6"));
        QCOMPARE(gapPanel(form), before);
        QCOMPARE(kit::control(form, "Bild6")->y(), px(840));
        QCOMPARE(t.exercise().modeLabel(), QStringLiteral("LE"));

        // Its cells still expect the gap task's digits, so it can be finished.
        QVERIFY(kit::dropDigit(form, "luecke15", QStringLiteral("7")));
        QCOMPARE(t.dialogs.titles(), QStringList());
        QCOMPARE(kit::caption(form, "luecke15"), QStringLiteral("7"));
        // This is queued before the last gap drop, because solving draws the next gap task.
        queueGapTask(t.random, 1001, 2, 1);
        QVERIFY(kit::dropDigit(form, "luecke13", QStringLiteral("1")));
        QCOMPARE(t.dialogs.titles(), QStringList{QStringLiteral("Lückenaufgabe")});
    }
};

QTEST_MAIN(GapTasksTest)
#include "tst_gaptasks.moc"
