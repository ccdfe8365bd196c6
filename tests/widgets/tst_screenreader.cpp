// What a screen reader says for the exercise forms: every kind of cell by
// its row and place, read as literal text; what changes under the focus is
// said at once; a solved task hands the focus on to the new one.

#include "scenes.h"
#include "trainerfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

using scenes::Scene;

// Checks the accessible names the exercise forms give their cells, and what is announced while a
// pupil types. cellNames opens a scene and may fill one cell or the whole task with the right
// digits through fillRight. It then compares one cell's accessible name with the expected German
// text. changeUnderTheFocusIsSaid watches the form's notification widgets through Announcements.
// focusGoesToTheNewTask solves all of a task but one cell, queues the next task in t.random, types
// the last digit and checks where the focus lands.
Q_DECLARE_METATYPE(Scene)

namespace {

// What a screen reader reads as the control's name.
QString spokenName(QWidget *form, const char *name)
{
    // A missing interface yields a fixed text instead of a null dereference, so the comparison
    // fails with a readable value.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(kit::control(form, name));
    return face ? face->text(QAccessible::Name) : QStringLiteral("no interface");
}

// Drops the digit each cell expects, cell by cell, from the last cell to the
// first, so that the carries see the digits to their right.
void fillRight(QWidget *form, const QStringList &cells)
{
    for (auto cell = cells.crbegin(); cell != cells.crend(); ++cell)
        kit::dropDigit(form, qPrintable(*cell), scenes::expectedDigit(form, *cell));
}

// What the window's notification says each time it shows itself: a screen
// reader speaks a notification as it appears.
class Announcements : public QObject
{
public:
    // Only children that exist at construction are watched, and each one whose accessible role is
    // Notification gets this object as its event filter. It must therefore be built after the form
    // is open and before the actions to be heard.
    explicit Announcements(QWidget *window)
    {
        for (QWidget *child : window->findChildren<QWidget *>())
            if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(child);
                face && face->role() == QAccessible::Notification)
                child->installEventFilter(this);
    }
    const QStringList &said() const { return m_said; }

protected:
    // Records the notification's name as it is at the moment of showing, so a notification shown
    // twice is recorded twice. Returning false lets every event go on unchanged.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            m_said.append(QAccessible::queryAccessibleInterface(watched)->text(QAccessible::Name));
        return false;
    }

private:
    // Names in the order the notifications were shown.
    QStringList m_said;
};

// Key_0 to Key_9 are consecutive, so "5" gives Key_0 + 5 = Key_5, and a non-number reads as 0.
// Processing events at once puts each keystroke's effects in place before the next step.
void type(QWidget *cell, const QString &digit)
{
    QTest::keyClick(cell, Qt::Key(Qt::Key_0 + digit.toInt()));
    QCoreApplication::processEvents();
}

} // namespace

class ScreenReaderTest : public TrainerTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void cellNames_data()
    {
        // fill: the cell that gets its right digit before the names are
        // read, "task" for every cell of the task, so that it is solved.
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<QByteArray>("fill");
        QTest::addColumn<QByteArray>("cell");
        QTest::addColumn<QString>("name");
        // Adds one data row. none, the empty string, means no cell is filled before the name is
        // read.
        const auto row = [](const char *what, Scene scene, const char *fill, const char *cell, const char *name) {
            QTest::newRow(what) << scene << QByteArray(fill) << QByteArray(cell) << QString::fromUtf8(name);
        };
        const char *const none = "";
        // 4567 x 3 = 13701
        row("E: a multiplicand digit", Scene::OneRowPlain, none, "Bezeichnung1", "4");
        row("E: the multiplier", Scene::OneRowPlain, none, "Bezeichnung5", "3");
        row("E: the dot", Scene::OneRowPlain, none, "Figur3", "mal");
        row("E: carry into the thousands", Scene::OneRowPlain, none, "Bezeichnung7", "Übertrag, Tausender: leer");
        row("E: carry into the hundreds", Scene::OneRowPlain, none, "Bezeichnung8", "Übertrag, Hunderter: leer");
        row("E: carry into the tens", Scene::OneRowPlain, none, "Bezeichnung9", "Übertrag, Zehner: leer");
        // 7 × 3 = 21 gives units 1 and carries 2 into the tens, which the filled carry cell reads.
        row("E: carry filled", Scene::OneRowPlain, "Bezeichnung9", "Bezeichnung9", "Übertrag, Zehner: 2");
        row("E: ten-thousands", Scene::OneRowPlain, none, "Bezeichnung10", "Ergebnis, Zehntausender: leer");
        row("E: hundreds", Scene::OneRowPlain, none, "Bezeichnung12", "Ergebnis, Hunderter: leer");
        row("E: units", Scene::OneRowPlain, none, "Bezeichnung17", "Ergebnis, Einer: leer");
        // 13701 ends in 1.
        row("E: units filled", Scene::OneRowPlain, "Bezeichnung17", "Bezeichnung17", "Ergebnis, Einer: 1");
        // One right digit counts one point and no error.
        row("E: points", Scene::OneRowPlain, "Bezeichnung17", "Bezeichnung22", "Richtig: 1");
        row("E: errors", Scene::OneRowPlain, "Bezeichnung17", "Bezeichnung23", "Fehler: 0");
        // Progress counts solved tasks out of 18 and rises by one when the task is solved.
        row("E: progress at start", Scene::OneRowPlain, none, "Bild1", "Fortschritt: 0 von 18");
        row("E: progress after a solved task", Scene::OneRowPlain, "task", "Bild1", "Fortschritt: 1 von 18");
        // 4567 x 30 = 137010: one zero column, every place one up
        row("Z: the multiplier's zero", Scene::OneRowTens, none, "Bezeichnung6", "0");
        row("Z: hundred-thousands", Scene::OneRowTens, none, "Bezeichnung10", "Ergebnis, Hunderttausender: leer");
        row("Z: under the multiplier", Scene::OneRowTens, none, "Bezeichnung17", "Ergebnis, Zehner: leer");
        row("Z: the zero cell", Scene::OneRowTens, none, "Bezeichnung18", "Ergebnis, Einer: leer");
        row("Z: carries stay", Scene::OneRowTens, none, "Bezeichnung7", "Übertrag, Tausender: leer");
        // 4567 x 300 = 1370100: two zero columns
        row("H: millions", Scene::OneRowHundreds, none, "Bezeichnung10", "Ergebnis, Millionen: leer");
        row("H: thousands", Scene::OneRowHundreds, none, "Bezeichnung13", "Ergebnis, Tausender: leer");
        row("H: under the multiplier", Scene::OneRowHundreds, none, "Bezeichnung17", "Ergebnis, Hunderter: leer");
        row("H: first zero cell", Scene::OneRowHundreds, none, "Bezeichnung18", "Ergebnis, Zehner: leer");
        row("H: second zero cell", Scene::OneRowHundreds, none, "Bezeichnung19", "Ergebnis, Einer: leer");
        // 1370100 ends in 0.
        row("H: zero cell filled", Scene::OneRowHundreds, "Bezeichnung19", "Bezeichnung19", "Ergebnis, Einer: 0");
        row("H: carries stay", Scene::OneRowHundreds, none, "Bezeichnung9", "Übertrag, Zehner: leer");
        // The gap panel, pattern 1: the thousands of 4567 and the units and
        // hundreds of the product are gaps.
        row("E gaps: the panel", Scene::OneRowGaps, none, "Bild6", "Lückenaufgabe");
        row("E gaps: a gap in the multiplicand", Scene::OneRowGaps, none, "luecke1", "Lücke, Tausender: leer");
        row("E gaps: the gap filled", Scene::OneRowGaps, "luecke1", "luecke1", "Lücke, Tausender: 4");
        row("E gaps: a given multiplicand digit", Scene::OneRowGaps, none, "luecke2", "Lücke, Hunderter: 5");
        row("E gaps: the multiplier", Scene::OneRowGaps, none, "luecke5", "Malzahl, Einer: 3");
        // A given carry reads as its digit alone, without a place.
        row("E gaps: a given carry", Scene::OneRowGaps, none, "luecke7", "2");
        row("E gaps: units gap", Scene::OneRowGaps, none, "luecke13", "Ergebnis, Einer: leer");
        row("E gaps: hundreds gap", Scene::OneRowGaps, none, "luecke15", "Ergebnis, Hunderter: leer");
        row("E gaps: given ten-thousands", Scene::OneRowGaps, none, "luecke17", "Ergebnis, Zehntausender: 1");
        row("Z gaps: the multiplier", Scene::OneRowTensGaps, none, "luecke5", "Malzahl, Zehner: 3");
        row("Z gaps: the multiplier's zero", Scene::OneRowTensGaps, none, "luecke6", "Malzahl, Einer: 0");
        row("Z gaps: the product's zero", Scene::OneRowTensGaps, none, "luecke12", "Ergebnis, Einer: 0");
        // With multiplier 30 the product 137010 moves one place to the left, so the cell that held
        // 13701's units now holds the tens.
        row("Z gaps: units of 13701, now tens", Scene::OneRowTensGaps, none, "luecke13", "Ergebnis, Zehner: leer");
        row("Z gaps: hundred-thousands", Scene::OneRowTensGaps, none, "luecke17", "Ergebnis, Hunderttausender: 1");
        row("H gaps: the multiplier", Scene::OneRowHundredsGaps, none, "luecke5", "Malzahl, Hunderter: 3");
        row("H gaps: the multiplier's tens zero", Scene::OneRowHundredsGaps, none, "luecke6", "Malzahl, Zehner: 0");
        row("H gaps: the multiplier's units zero", Scene::OneRowHundredsGaps, none, "luecke10", "Malzahl, Einer: 0");
        row("H gaps: the product's tens zero", Scene::OneRowHundredsGaps, none, "luecke12", "Ergebnis, Zehner: 0");
        row("H gaps: the product's units zero", Scene::OneRowHundredsGaps, none, "luecke11", "Ergebnis, Einer: 0");
        row("H gaps: units of 13701, now hundreds", Scene::OneRowHundredsGaps, none, "luecke13", "Ergebnis, Hunderter: leer");
        row("H gaps: millions", Scene::OneRowHundredsGaps, none, "luecke17", "Ergebnis, Millionen: 1");
        // 7538 x 46: 301520 + 45228 = 346748
        row("2 rows: a multiplier digit", Scene::TwoRowFlush, none, "Bezeichnung6", "6");
        row("2 rows: first row, highest", Scene::TwoRowFlush, none, "Bezeichnung17", "1. Teilprodukt, Hunderttausender: leer");
        row("2 rows: first row, tens", Scene::TwoRowFlush, none, "Bezeichnung21", "1. Teilprodukt, Zehner: leer");
        row("2 rows: the zero cell", Scene::TwoRowFlush, none, "Bezeichnung9", "1. Teilprodukt, Einer: leer");
        row("2 rows: second row, highest", Scene::TwoRowFlush, none, "Bezeichnung11", "2. Teilprodukt, Zehntausender: leer");
        row("2 rows: second row, units", Scene::TwoRowFlush, none, "Bezeichnung26", "2. Teilprodukt, Einer: leer");
        row("2 rows: sum, highest", Scene::TwoRowFlush, none, "Bezeichnung28", "Summe, Hunderttausender: leer");
        row("2 rows: sum, units", Scene::TwoRowFlush, none, "Bezeichnung34", "Summe, Einer: leer");
        // 346748 ends in 8.
        row("2 rows: sum filled", Scene::TwoRowFlush, "Bezeichnung34", "Bezeichnung34", "Summe, Einer: 8");
        row("2 rows: progress after a solved task", Scene::TwoRowFlush, "task", "Bild1", "Fortschritt: 1 von 18");
        row("2 rows, staircase: first row, tens", Scene::TwoRowStaircase, none, "Bezeichnung21", "1. Teilprodukt, Zehner: leer");
        row("2 rows, gaps: first row", Scene::TwoRowGaps, none, "luecke9", "1. Teilprodukt, Hunderter: leer");
        row("2 rows, gaps: second row", Scene::TwoRowGaps, none, "luecke16", "2. Teilprodukt, Tausender: leer");
        row("2 rows, gaps: sum", Scene::TwoRowGaps, none, "luecke22", "Summe, Zehntausender: leer");
        row("2 rows, gaps: a given digit", Scene::TwoRowGaps, none, "luecke10", "1");
        row("2 rows, gaps: the given zero", Scene::TwoRowGaps, none, "luecke7", "0");
        // 7538 x 246: 1507600 + 301520 + 45228 = 1854348
        row("3 rows: the multiplier's units", Scene::ThreeRowFlush, none, "Bezeichnung10", "6");
        row("3 rows: first row, millions", Scene::ThreeRowFlush, none, "Bezeichnung17", "1. Teilprodukt, Millionen: leer");
        row("3 rows: first row, zero cell", Scene::ThreeRowFlush, none, "Bezeichnung27", "1. Teilprodukt, Einer: leer");
        row("3 rows: second row, zero cell", Scene::ThreeRowFlush, none, "Bezeichnung35", "2. Teilprodukt, Einer: leer");
        row("3 rows: third row, highest", Scene::ThreeRowFlush, none, "Bezeichnung41", "3. Teilprodukt, Zehntausender: leer");
        row("3 rows: third row, units", Scene::ThreeRowFlush, none, "Bezeichnung37", "3. Teilprodukt, Einer: leer");
        row("3 rows: sum, millions", Scene::ThreeRowFlush, none, "Bezeichnung28", "Summe, Millionen: leer");
        row("3 rows: sum, units", Scene::ThreeRowFlush, none, "Bezeichnung36", "Summe, Einer: leer");
        row("3 rows, gaps: first row", Scene::ThreeRowGaps, none, "luecke9", "1. Teilprodukt, Tausender: leer");
        row("3 rows, gaps: third row", Scene::ThreeRowGaps, none, "luecke28", "3. Teilprodukt, Einer: leer");
        row("3 rows, gaps: sum", Scene::ThreeRowGaps, none, "luecke22", "Summe, Hunderttausender: leer");
        row("3 rows, gaps: the given zero", Scene::ThreeRowGaps, none, "luecke25", "0");
    }

    void cellNames()
    {
        QFETCH(Scene, scene);
        QFETCH(QByteArray, fill);
        QFETCH(QByteArray, cell);
        Trainer &t = *m_trainer;
        QWidget *form = scenes::open(t, scene);
        QVERIFY(form);
        // The next task is queued before solving, so the new one is known. Form1 gets a one-row
        // task and any other form a multi-row task.
        if (fill == "task") {
            if (form->objectName() == QLatin1String("Form1"))
                t.random.queueOneRowTask(4567, 3);
            else
                t.random.queueMultiRowTask(7538, 46);
            fillRight(form, scenes::cellsToFill(form));
            // Solving raises exactly one dialog, titled Malaufgabe.
            QCOMPARE(t.dialogs.titles(), QStringList{QStringLiteral("Malaufgabe")});
        } else if (!fill.isEmpty()) {
            fillRight(form, {QString::fromLatin1(fill)});
            // A right digit in a single cell raises no dialog.
            QVERIFY(t.dialogs.messages.isEmpty());
        }
        // QTEST takes the expected value from the row's name column.
        QTEST(spokenName(form, cell.constData()), "name");
    }

    // A cell with the focus says its new content as it changes: the wrong
    // digit while "Fehler" is open, then the empty cell; a right digit. A
    // cell without the focus changes silently.
    void changeUnderTheFocusIsSaid()
    {
        Trainer &t = *m_trainer;
        QWidget *form = scenes::open(t, Scene::OneRowPlain);
        QVERIFY(form);
        QWidget *tens = kit::control(form, "Bezeichnung13");
        // The tens cell must hold the focus before typing, so that its changes count as under the
        // focus.
        tens->setFocus();
        QVERIFY(tens->hasFocus());
        // Created after focusing and before the first key, so only the changes below are recorded.
        Announcements announcements(form);
        type(tens, QStringLiteral("5")); // 13701: the tens are 0
        // Dropping into the units, a cell without focus, adds nothing to the announcements.
        QVERIFY(kit::dropDigit(form, "Bezeichnung17", QStringLiteral("1"))); // not focused
        type(tens, QStringLiteral("0"));
        // Only the wrong 5 opened a dialog; the right digits raised none.
        QCOMPARE(t.dialogs.titles(), QStringList{QStringLiteral("Fehler")});
        // Three announcements, in order: the wrong 5, the emptied cell, then the right 0.
        QCOMPARE(announcements.said(), QStringList({"Ergebnis, Zehner: 5", "Ergebnis, Zehner: leer",
                                                    "Ergebnis, Zehner: 0"}));
    }

    void focusGoesToTheNewTask_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<QByteArray>("last");
        QTest::addColumn<QByteArray>("first");
        // 13701 is followed by 2002: its ten-thousands cell goes.
        QTest::newRow("one row: the last digit in the ten-thousands")
            << Scene::OneRowPlain << QByteArray("Bezeichnung10") << QByteArray("Bezeichnung7");
        // Pattern 1 is followed by pattern 2 (gaps 2, 17 and 14): the focused
        // gap is given now.
        QTest::newRow("one row, gaps: the last digit in the units")
            << Scene::OneRowGaps << QByteArray("luecke13") << QByteArray("luecke2");
    }

    // The last digit of a task typed on a cell that the new task does not
    // have: the focus goes on to the new task's first cell.
    void focusGoesToTheNewTask()
    {
        QFETCH(Scene, scene);
        QFETCH(QByteArray, last);
        QFETCH(QByteArray, first);
        Trainer &t = *m_trainer;
        QWidget *form = scenes::open(t, scene);
        QVERIFY(form);
        // Every cell except last is filled from right to left and must raise no dialog.
        QStringList others = scenes::cellsToFill(form);
        QVERIFY(others.removeOne(QString::fromLatin1(last)));
        fillRight(form, others);
        QVERIFY(t.dialogs.messages.isEmpty());
        QWidget *cell = kit::control(form, last.constData());
        cell->setFocus();
        QVERIFY(cell->hasFocus());
        // The next task is queued before the last digit is typed; afterwards the queue must be
        // empty, showing the solving keystroke drew it.
        if (scene == Scene::OneRowGaps) {
            t.random.queueOneRowTask(4567, 3);
            t.random.queue(2, 4, 1);
        } else {
            t.random.queueOneRowTask(1001, 2);
        }
        type(cell, scenes::expectedDigit(form, QString::fromLatin1(last)));
        // Exactly one message, the one for the solved task.
        QCOMPARE(t.dialogs.messages.size(), 1);
        QVERIFY(t.random.values.isEmpty());
        QVERIFY(form->focusWidget());
        // The focus has moved to the new task's first cell, which is still empty.
        QCOMPARE(form->focusWidget()->objectName(), QString::fromLatin1(first));
        QVERIFY(spokenName(form, first.constData()).endsWith(QLatin1String(": leer")));
    }
};

QTEST_MAIN(ScreenReaderTest)
#include "tst_screenreader.moc"
