// The two-row and three-row forms: opened from the start menu, digits dropped
// onto the cells of every row reach the right place of the task, given
// digits refuse drops, the layout toggle, gap mode and the reward labels.

#include "multirowexercise.h"
#include "multirowform.h"
#include "onerowform.h"
#include "trainerfixture.h"

#include <QLabel>
#include <QMap>
#include <QTest>

namespace {

using kit::px;

struct Row
{
    QList<const char *> cells; // left to right, as the form shows them
};

// The answer cells of each row, left to right, and the given digits.
const QList<Row> kTwoRowAnswerRows{
    {{"Bezeichnung17", "Bezeichnung18", "Bezeichnung19", "Bezeichnung20", "Bezeichnung21",
      "Bezeichnung9"}},
    {{"Bezeichnung11", "Bezeichnung12", "Bezeichnung13", "Bezeichnung14", "Bezeichnung26"}},
    {{"Bezeichnung28", "Bezeichnung30", "Bezeichnung31", "Bezeichnung32", "Bezeichnung33",
      "Bezeichnung34"}},
};
const QList<Row> kThreeRowAnswerRows{
    {{"Bezeichnung17", "Bezeichnung18", "Bezeichnung19", "Bezeichnung20", "Bezeichnung21",
      "Bezeichnung9", "Bezeichnung27"}},
    {{"Bezeichnung11", "Bezeichnung12", "Bezeichnung13", "Bezeichnung14", "Bezeichnung26",
      "Bezeichnung35"}},
    {{"Bezeichnung41", "Bezeichnung40", "Bezeichnung39", "Bezeichnung38", "Bezeichnung37"}},
    {{"Bezeichnung28", "Bezeichnung30", "Bezeichnung31", "Bezeichnung32", "Bezeichnung33",
      "Bezeichnung34", "Bezeichnung36"}},
};

// 7538 x 46 and 7538 x 246, written out.
const QStringList kTwoRowNumbers{"301520", "45228", "346748"};
const QStringList kThreeRowNumbers{"1507600", "301520", "45228", "1854348"};

int multiplierFor(int rows)
{
    return rows == 2 ? 46 : 246;
}

QString points(QWidget *form)
{
    return kit::caption(form, "Bezeichnung22");
}

QString errors(QWidget *form)
{
    return kit::caption(form, "Bezeichnung23");
}

// The gap panel as the pupil reads it: one line per row of labels, a column
// every 600 twips from the panel's leftmost cell, "_" for an empty gap and a
// space where no cell stands. Taken from where the labels stand, not from
// which place the program binds to them.
QStringList panelRows(QWidget *form)
{
    QWidget *panel = kit::control(form, "Bild6");
    QMap<int, QMap<int, QString>> rows; // y -> x -> caption
    int left = panel->width();
    for (QLabel *label : panel->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (!label->isVisibleTo(panel))
            continue;
        rows[label->y()][label->x()] = label->text().isEmpty() ? QStringLiteral("_") : label->text();
        left = qMin(left, label->x());
    }
    QStringList lines;
    for (const QMap<int, QString> &row : rows) {
        QString line;
        for (auto cell = row.cbegin(); cell != row.cend(); ++cell) {
            const int column = (cell.key() - left) / px(600);
            line += QString(column - line.size(), QLatin1Char(' ')) + cell.value();
        }
        lines.append(line);
    }
    return lines;
}

// The form opened with 5001 x 22 (or 222), then "Lücke" with the gap task 7538 x 46 (or 246).
MultiRowForm *openGapTask(Trainer &t, int rows)
{
    if (!t.openMultiRow(rows, 5001, rows == 2 ? 22 : 222))
        return nullptr;
    MultiRowForm *form = t.multiRow(rows);
    t.random.queueMultiRowTask(7538, multiplierFor(rows));
    kit::click(form, "Befehl13");
    return form;
}

void addForms()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("two-row") << 2;
    QTest::newRow("three-row") << 3;
}

} // namespace

class MultiRowFormsTest : public TrainerTestCase
{
    Q_OBJECT

private Q_SLOTS:

    void opensFromMenu_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("multiplier");
        QTest::newRow("zweireihig") << 2 << "Zweireihige Multiplikation" << "46";
        QTest::newRow("dreireihig") << 3 << "Dreireihige Multiplikation" << "246";
    }

    void opensFromMenu()
    {
        QFETCH(int, rows);
        QFETCH(QString, caption);
        QFETCH(QString, multiplier);
        Trainer &t = *m_trainer;
        QVERIFY(t.openMultiRow(rows, 7538, multiplierFor(rows)));
        MultiRowForm *form = t.multiRow(rows);
        QVERIFY(!t.menu()->isVisible());
        QCOMPARE(form->windowTitle(), caption);
        QCOMPARE(kit::placement(form, 2), QString());
        QString shown;
        for (const char *cell : {"Bezeichnung1", "Bezeichnung2", "Bezeichnung3", "Bezeichnung4"})
            shown += kit::caption(form, cell);
        QCOMPARE(shown, QStringLiteral("7538"));
        QCOMPARE(kit::caption(form, "Bezeichnung5") + kit::caption(form, "Bezeichnung6")
                     + (rows == 3 ? kit::caption(form, "Bezeichnung10") : QString()),
                 multiplier);
        QCOMPARE(kit::caption(form, "Befehl12"), QStringLiteral("Treppe"));

        // "Ende" returns to the menu; the form keeps its counters.
        QVERIFY(kit::dropDigit(form, rows == 2 ? "Bezeichnung34" : "Bezeichnung36",
                               QStringLiteral("8")));
        kit::click(form, "Befehl1");
        QVERIFY(QTest::qWaitForWindowActive(t.menu()));
        QVERIFY(!form->isVisible());
        t.random.queueMultiRowTask(5001, rows == 2 ? 22 : 222);
        kit::click(t.menu(), rows == 2 ? "Bild2" : "Bild6");
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(points(form), QStringLiteral("1"));
        QCOMPARE(kit::caption(form, "Bezeichnung1"), QStringLiteral("5"));
    }

    void solvePlainTask_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("staircase");
        QTest::addColumn<int>("cellsShown");
        QTest::newRow("two-row flush") << 2 << false << 17;
        QTest::newRow("two-row staircase") << 2 << true << 16;
        QTest::newRow("three-row flush") << 3 << false << 25;
        QTest::newRow("three-row staircase") << 3 << true << 22;
    }

    // Each row's digits dropped left to right onto the cells the pupil sees:
    // every one is right, and the last completes the task.
    void solvePlainTask()
    {
        QFETCH(int, rows);
        QFETCH(bool, staircase);
        QFETCH(int, cellsShown);
        Trainer &t = *m_trainer;
        QVERIFY(t.openMultiRow(rows, 7538, multiplierFor(rows)));
        MultiRowForm *form = t.multiRow(rows);
        if (staircase)
            kit::click(form, "Befehl12");

        const QList<Row> &answerRows = rows == 2 ? kTwoRowAnswerRows : kThreeRowAnswerRows;
        const QStringList &numbers = rows == 2 ? kTwoRowNumbers : kThreeRowNumbers;
        int dropped = 0;
        for (int row = 0; row < answerRows.size(); ++row) {
            for (int i = 0; i < answerRows[row].cells.size(); ++i) {
                const char *cell = answerRows[row].cells[i];
                if (!kit::shown(form, cell))
                    continue;
                if (++dropped == cellsShown)
                    t.random.queueMultiRowTask(9994, rows == 2 ? 99 : 999);
                QVERIFY2(kit::dropDigit(form, cell, numbers[row].mid(i, 1)), cell);
                QVERIFY2(t.dialogs.messages.size() == (dropped == cellsShown ? 1 : 0), cell);
            }
        }
        QCOMPARE(dropped, cellsShown);
        QCOMPARE(t.dialogs.titles(), QStringList{QStringLiteral("Malaufgabe")});
        QCOMPARE(points(form), QString::number(cellsShown));
        QCOMPARE(errors(form), QStringLiteral("0"));
        QCOMPARE(kit::control(form, "Bild1")->y(), px(4680 - 240));
        QCOMPARE(kit::caption(form, "Bezeichnung1"), QStringLiteral("9"));
        QCOMPARE(kit::caption(form, answerRows.last().cells.last()), QString());
        QVERIFY(t.random.values.isEmpty());
    }

    void wrongDigitIsSeenWhileReported_data() { addForms(); }

    void wrongDigitIsSeenWhileReported()
    {
        QFETCH(int, rows);
        Trainer &t = *m_trainer;
        QVERIFY(t.openMultiRow(rows, 7538, multiplierFor(rows)));
        MultiRowForm *form = t.multiRow(rows);
        const char *cell = rows == 2 ? "Bezeichnung26" : "Bezeichnung37"; // expects 8
        QString whileShown;
        t.dialogs.whileShown = [&](const MessageRequest &) { whileShown = kit::caption(form, cell); };
        QVERIFY(kit::dropDigit(form, cell, QStringLiteral("3")));
        QCOMPARE(t.dialogs.titles(), QStringList{QStringLiteral("Fehler")});
        QCOMPARE(whileShown, QStringLiteral("3"));
        QCOMPARE(kit::caption(form, cell), QString());
        QCOMPARE(errors(form), QStringLiteral("1"));
        QCOMPARE(points(form), QStringLiteral("0"));
    }

    void drops_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QByteArray>("cell");
        QTest::addColumn<bool>("takesDigits");
        for (int rows : {2, 3}) {
            const char *form = rows == 2 ? "two-row" : "three-row";
            for (const char *given : {"Bezeichnung1", "Bezeichnung4", "Bezeichnung6", "luecke1",
                                      "luecke5", "luecke7", "luecke8", "luecke10", "luecke21"})
                QTest::addRow("%s given %s", form, given) << rows << QByteArray(given) << false;
            for (const char *gap : {"luecke9", "luecke11", "luecke14", "luecke16", "luecke18",
                                    "luecke20", "luecke22"})
                QTest::addRow("%s gap %s", form, gap) << rows << QByteArray(gap) << true;
        }
        for (const char *given : {"Bezeichnung10", "luecke24", "luecke25", "luecke26", "luecke27",
                                  "luecke30", "luecke32"})
            QTest::addRow("three-row given %s", given) << 3 << QByteArray(given) << false;
        for (const char *gap : {"luecke28", "luecke29"})
            QTest::addRow("three-row gap %s", gap) << 3 << QByteArray(gap) << true;
    }

    // In gap mode exactly the grey cells take digits: the task digits and
    // the given digits of the panel, its zero cells included, refuse them.
    void drops()
    {
        QFETCH(int, rows);
        QFETCH(QByteArray, cell);
        QFETCH(bool, takesDigits);
        Trainer &t = *m_trainer;
        QVERIFY(t.openMultiRow(rows, 7538, multiplierFor(rows)));
        MultiRowForm *form = t.multiRow(rows);
        t.random.queueMultiRowTask(7538, multiplierFor(rows));
        kit::click(form, "Befehl13");
        const QString before = kit::caption(form, cell.constData());

        const bool taken = kit::dropDigit(form, cell.constData(), QStringLiteral("9"));
        QCOMPARE(taken, takesDigits);
        if (!takesDigits) {
            QCOMPARE(kit::caption(form, cell.constData()), before);
            QCOMPARE(points(form), QStringLiteral("0"));
            QCOMPARE(errors(form), QStringLiteral("0"));
        } else {
            QCOMPARE(before, QString());
            QCOMPARE(kit::control(form, cell.constData())->palette().color(QPalette::Window),
                     QColor(0xE0E0E0));
        }
    }

    void gapMode_data() { addForms(); }

    // "Lücke" lays the panel over the task; its gaps, filled, solve it; "Ende"
    // leaves gap mode, so the form reopens with a plain task.
    void gapMode()
    {
        QFETCH(int, rows);
        Trainer &t = *m_trainer;
        QVERIFY(t.openMultiRow(rows, 5001, rows == 2 ? 22 : 222));
        MultiRowForm *form = t.multiRow(rows);
        t.random.queueMultiRowTask(7538, multiplierFor(rows));
        kit::click(form, "Befehl13");
        QCOMPARE(kit::control(form, "Bild6")->y(), px(rows == 2 ? 840 : 720));
        QCOMPARE(kit::caption(form, "luecke1"), QStringLiteral("7"));
        QCOMPARE(kit::caption(form, "Bezeichnung1"), QStringLiteral("5")); // under the panel

        const MultiRowExercise &model = *form->model();
        const QList<const char *> gaps = rows == 2
            ? QList<const char *>{"luecke9", "luecke11", "luecke14", "luecke16", "luecke18",
                                  "luecke20", "luecke22"}
            : QList<const char *>{"luecke9", "luecke11", "luecke14", "luecke16", "luecke28",
                                  "luecke29", "luecke18", "luecke20", "luecke22"};
        QCOMPARE(model.gapDigitList().size(), gaps.size());
        t.random.queueMultiRowTask(9994, rows == 2 ? 99 : 999);
        for (int i = 0; i < gaps.size(); ++i)
            QVERIFY(kit::dropDigit(form, gaps[i], model.gapDigitList().value(i)));
        QCOMPARE(t.dialogs.titles(), QStringList{QStringLiteral("Lückenaufgabe")});
        QCOMPARE(kit::caption(form, "luecke1"), QStringLiteral("9"));
        QCOMPARE(kit::control(form, "Bild1")->y(), px(4680 - 240));

        kit::click(form, "Befehl1");
        QVERIFY(QTest::qWaitForWindowActive(t.menu()));
        t.random.queueMultiRowTask(6543, rows == 2 ? 23 : 234);
        kit::click(t.menu(), rows == 2 ? "Bild2" : "Bild6");
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(kit::control(form, "Bild6")->y(), px(6000));
        QCOMPARE(kit::caption(form, "Bezeichnung1"), QStringLiteral("6"));
    }

    void gapPanelRows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("lines");
        // 7538 x 46: 301520 + 45228 = 346748; 7538 x 246: 1507600 + 301520 + 45228 = 1854348.
        QTest::newRow("two-row") << 2 << QStringList{"7538 46",
                                                     " 3_1_20",
                                                     "  4_2_8",
                                                     " 3_6_4_"};
        QTest::newRow("three-row") << 3 << QStringList{"7538 246",
                                                       " 1_0_600",
                                                       "  3_1_20",
                                                       "   452__",
                                                       " 1_5_3_8"};
    }

    // Every given digit of the panel stands in its own place of the worked
    // multiplication, and the gaps are where the pupil finds them grey.
    void gapPanelRows()
    {
        QFETCH(int, rows);
        QFETCH(QStringList, lines);
        MultiRowForm *form = openGapTask(*m_trainer, rows);
        QVERIFY(form);
        QCOMPARE(panelRows(form), lines);
    }

    void normalLeavesGapMode_data() { addForms(); }

    // "Normal" takes the panel away and draws a plain task, whose cells then
    // take the pupil's digits.
    void normalLeavesGapMode()
    {
        QFETCH(int, rows);
        Trainer &t = *m_trainer;
        MultiRowForm *form = openGapTask(t, rows);
        QVERIFY(form);
        QVERIFY(form->model()->inGapMode());

        t.random.queueMultiRowTask(6543, rows == 2 ? 23 : 213);
        kit::click(form, "Befehl21");
        QVERIFY(!form->model()->inGapMode());
        QCOMPARE(kit::control(form, "Bild6")->y(), px(6000));
        QCOMPARE(kit::caption(form, "Bezeichnung1"), QStringLiteral("6"));
        QVERIFY(t.random.values.isEmpty());
        // 6543 x 3 = 19629 ends in the units cell of the last partial product.
        QVERIFY(kit::dropDigit(form, rows == 2 ? "Bezeichnung26" : "Bezeichnung37",
                               QStringLiteral("9")));
        QCOMPARE(points(form), QStringLiteral("1"));
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    void layoutToggle_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<QByteArray>>("zeroCells");
        QTest::newRow("two-row") << 2 << QList<QByteArray>{"Bezeichnung9", "luecke7"};
        QTest::newRow("three-row") << 3 << QList<QByteArray>{"Bezeichnung9", "Bezeichnung27",
                                                             "Bezeichnung35", "luecke7",
                                                             "luecke25", "luecke26"};
    }

    // The zero cells of the task area and of the panel go together; a digit
    // dropped on a zero cell stays through both clicks.
    void layoutToggle()
    {
        QFETCH(int, rows);
        QFETCH(QList<QByteArray>, zeroCells);
        Trainer &t = *m_trainer;
        QVERIFY(t.openMultiRow(rows, 7538, multiplierFor(rows)));
        MultiRowForm *form = t.multiRow(rows);
        QVERIFY(kit::dropDigit(form, "Bezeichnung9", QStringLiteral("0")));

        kit::click(form, "Befehl12");
        QCOMPARE(kit::caption(form, "Befehl12"), QStringLiteral("Bündig"));
        for (const QByteArray &cell : zeroCells)
            QVERIFY2(!kit::shown(form, cell.constData()), cell.constData());
        QVERIFY(kit::shown(form, "Bezeichnung21"));

        kit::click(form, "Befehl12");
        QCOMPARE(kit::caption(form, "Befehl12"), QStringLiteral("Treppe"));
        for (const QByteArray &cell : zeroCells)
            QVERIFY2(kit::shown(form, cell.constData()), cell.constData());
        QCOMPARE(kit::caption(form, "Bezeichnung9"), QStringLiteral("0"));
        QCOMPARE(points(form), QStringLiteral("1"));
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    void rewardLabels_data() { addForms(); }

    // The labels show what the form's own counts offer; their clicks hide
    // them, announce the number catch and put the marker back.
    void rewardLabels()
    {
        QFETCH(int, rows);
        Trainer &t = *m_trainer;
        QVERIFY(t.openMultiRow(rows, 5001, rows == 2 ? 22 : 222));
        MultiRowForm *form = t.multiRow(rows);
        MultiRowExercise &model = *form->model();
        const MultiRowExercise::Place units{model.entries() - 1, 1};
        for (int point = 1; point <= 50; ++point)
            model.dropOnAnswerCell(units, QStringLiteral("2"));
        QVERIFY(kit::shown(form, "Bezeichnung29"));
        QVERIFY(!kit::shown(form, "Bezeichnung7"));
        bool hiddenWhileAnnounced = false;
        t.dialogs.whileShown = [&](const MessageRequest &) {
            hiddenWhileAnnounced = !kit::shown(form, "Bezeichnung29");
        };
        kit::click(form, "Bezeichnung29");
        QCOMPARE(t.dialogs.titles(), QStringList{QStringLiteral("Zahlfange")});
        QVERIFY(hiddenWhileAnnounced);
        t.dialogs.whileShown = nullptr;
        QVERIFY(t.leaveNumberCatch(rows)); // back on the form, by way of the menu

        for (int solved = 1; solved <= 18; ++solved) {
            t.random.queueMultiRowTask(5001, rows == 2 ? 22 : 222);
            for (int entry = 0; entry < model.entries(); ++entry)
                for (int k = 1; k <= model.digitsOf(entry); ++k)
                    model.dropOnAnswerCell({entry, k}, model.expectedAnswerDigit({entry, k}));
        }
        QCOMPARE(kit::control(form, "Bild1")->y(), px(360));
        QVERIFY(kit::shown(form, "Bezeichnung7"));
        QVERIFY(t.passNumberCatchOffer(rows)); // offered again, on top
        kit::click(form, "Bezeichnung7");
        QVERIFY(!kit::shown(form, "Bezeichnung7"));
        QCOMPARE(kit::control(form, "Bild1")->y(), px(4680));
        // The one-row form keeps counts of its own.
        QCOMPARE(kit::caption(t.oneRow(), "Bezeichnung22"), QStringLiteral("0"));
    }
};

QTEST_MAIN(MultiRowFormsTest)
#include "tst_multirowforms.moc"
