// The keyboard on every window: a typed digit takes the way of a drop, the
// Tab chains skip what is out of view, the arrow keys move between
// neighbours, Return and Space press, Esc leaves, and the focus frame shows
// only while the keyboard is in use.

#include "answercell.h"
#include "focusring.h"
#include "infoform.h"
#include "memoryform.h"
#include "memorygame.h"
#include "multirowform.h"
#include "numbercatchform.h"
#include "onerowexercise.h"
#include "onerowform.h"
#include "scenes.h"
#include "trainerfixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using scenes::Scene;

Q_DECLARE_METATYPE(Scene)

namespace {

// What a digit did to the form: the cell while a box was open and after, the
// boxes, the counters and the name a screen reader reads for the cell.
QStringList outcome(Trainer &t, QWidget *form, const char *cell, const QString &whileShown)
{
    QStringList boxes;
    for (const MessageRequest &box : t.dialogs.messages)
        boxes.append(box.title + QLatin1Char('|') + box.text);
    return {whileShown, kit::caption(form, cell), boxes.join(QLatin1Char(';')),
            kit::caption(form, "Bezeichnung22"), kit::caption(form, "Bezeichnung23"),
            kit::control(form, cell)->accessibleName()};
}

// The names of the controls that Tab visits from the focused one, once round.
QStringList tabStops(QWidget *window)
{
    QStringList stops;
    QWidget *first = window->focusWidget();
    if (!first)
        return {QStringLiteral("no focus")};
    for (int i = 0; i < 100; ++i) {
        stops.append(window->focusWidget()->objectName());
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        if (window->focusWidget() == first)
            return stops;
    }
    return stops << QStringLiteral("no way back");
}

// Tab from "Ende": the top row of buttons, the cells, then the counters and
// the progress marker.
const QStringList kOneRowButtons{"Befehl1", "Befehl15", "Befehl21", "Befehl20", "Befehl13", "Befehl12", "Befehl14"};
const QStringList kMultiRowButtons{"Befehl1", "Befehl15", "Befehl21", "Befehl12", "Befehl13", "Befehl14"};
const QStringList kSides{"Bezeichnung22", "Bezeichnung23", "Bild1"};

bool pressAction(QWidget *control)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    QAccessibleActionInterface *actions = face ? face->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    return true;
}

// How a digit reaches a cell.
enum class Way { Drop, Key, Keypad };

// A key press as the window system delivers it, held down (auto-repeat) or not.
void press(QWidget *target, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false)
{
    const QString text = key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde
                             ? QString(QChar(key)).toLower() : QString();
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(target, &event);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(target, &release);
}

} // namespace

class KeyboardTest : public TrainerTestCase
{
    Q_OBJECT

private:
    // Runs one digit on a fresh program, dropped or typed on the focused cell.
    QStringList digitOn(Scene scene, const char *cell, const QString &digit, Way way)
    {
        m_trainer->shutDown();
        m_trainer = std::make_unique<Trainer>();
        Trainer &t = *m_trainer;
        QWidget *form = scenes::open(t, scene);
        if (!form)
            return {QStringLiteral("the scene did not open")};
        QString whileShown;
        t.dialogs.whileShown = [&](const MessageRequest &) { whileShown = kit::caption(form, cell); };
        if (way == Way::Drop) {
            kit::dropDigit(form, cell, digit);
            return outcome(t, form, cell, whileShown);
        }
        QWidget *target = kit::control(form, cell);
        if (!(target->focusPolicy() & Qt::TabFocus))
            return {QStringLiteral("the cell takes no focus")};
        target->setFocus();
        QTest::keyClick(target, Qt::Key(Qt::Key_0 + digit.toInt()),
                        way == Way::Keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCoreApplication::processEvents();
        return outcome(t, form, cell, whileShown);
    }

    // Opens a window of the program as a pupil does: Form0 (the menu), Form1,
    // Form2, KVOLABEL (the info window beside the menu) or memo; nullptr when
    // it did not become active.
    QWidget *openWindow(const QString &name)
    {
        Trainer &t = *m_trainer;
        if (name == QLatin1String("Form1"))
            return t.openOneRow(4567, 3) ? t.oneRow() : nullptr;
        if (name == QLatin1String("Form2"))
            return t.openMultiRow(2, 7538, 46) ? t.multiRow(2) : nullptr;
        if (name == QLatin1String("memo"))
            return t.openMemory() ? t.memory() : nullptr;
        t.app().start();
        if (!QTest::qWaitForWindowActive(t.menu()))
            return nullptr;
        if (name == QLatin1String("Form0"))
            return t.menu();
        kit::click(t.menu(), "Bild4");
        QWidget *info = t.app().infoWindow();
        return info && QTest::qWaitForWindowActive(info) ? info : nullptr;
    }

private Q_SLOTS:

    void typedDigitIsADrop_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<QByteArray>("cell");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("keypad");
        QTest::newRow("one row, product, right") << Scene::OneRowHundreds << QByteArray("Bezeichnung12") << true << false;
        QTest::newRow("one row, product, wrong, keypad") << Scene::OneRowHundreds << QByteArray("Bezeichnung17") << false << true;
        QTest::newRow("one row, carry, right, keypad") << Scene::OneRowPlain << QByteArray("Bezeichnung9") << true << true;
        QTest::newRow("one row, carry, wrong") << Scene::OneRowPlain << QByteArray("Bezeichnung7") << false << false;
        QTest::newRow("one row, gap in the multiplicand") << Scene::OneRowGaps << QByteArray("luecke1") << true << false;
        QTest::newRow("one row, gap in the product, wrong") << Scene::OneRowGaps << QByteArray("luecke15") << false << false;
        QTest::newRow("two rows, flush zero cell") << Scene::TwoRowFlush << QByteArray("Bezeichnung9") << true << false;
        QTest::newRow("two rows, second row, wrong") << Scene::TwoRowFlush << QByteArray("Bezeichnung13") << false << false;
        QTest::newRow("two rows, gap") << Scene::TwoRowGaps << QByteArray("luecke20") << true << true;
        QTest::newRow("three rows, sum, staircase") << Scene::ThreeRowStaircase << QByteArray("Bezeichnung36") << true << false;
        QTest::newRow("three rows, third row, wrong") << Scene::ThreeRowStaircase << QByteArray("Bezeichnung40") << false << false;
        QTest::newRow("three rows, gap, wrong") << Scene::ThreeRowGaps << QByteArray("luecke29") << false << false;
    }

    // A digit typed on a focused cell does all that the drop of that digit does.
    void typedDigitIsADrop()
    {
        QFETCH(Scene, scene);
        QFETCH(QByteArray, cell);
        QFETCH(bool, right);
        QFETCH(bool, keypad);
        QString digit;
        {
            QWidget *form = scenes::open(*m_trainer, scene);
            QVERIFY(form);
            const QString expected = scenes::expectedDigit(form, QString::fromLatin1(cell));
            digit = right ? expected : QString::number((expected.toInt() + 3) % 10);
        }
        const QStringList byDrop = digitOn(scene, cell.constData(), digit, Way::Drop);
        const QStringList byKey = digitOn(scene, cell.constData(), digit, keypad ? Way::Keypad : Way::Key);
        QCOMPARE(byKey, byDrop);
        // And the drop did what it should: a point, or "Fehler" over the digit.
        QCOMPARE(byKey.at(3), right ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(byKey.at(0), right ? QString() : digit);
        QCOMPARE(byKey.at(2).startsWith(QLatin1String("Fehler|")), !right);
    }

    void typedKeyReports_data()
    {
        // repeats: the auto-repeated presses of a key held down after its first.
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("repeats");
        QTest::addColumn<QStringList>("reported");
        const Qt::KeyboardModifiers plain;
        const Qt::KeyboardModifiers keypad(Qt::KeypadModifier);
        for (int digit = 0; digit <= 9; ++digit) {
            const QStringList reported{QString::number(digit)};
            QTest::addRow("%d", digit) << Qt::Key_0 + digit << plain << 0 << reported;
            QTest::addRow("keypad %d", digit) << Qt::Key_0 + digit << keypad << 0 << reported;
        }
        // Where the digits lie on the shifted level (a French keyboard).
        QTest::newRow("Shift+1") << int(Qt::Key_1) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0
                                 << QStringList{"1"};
        QTest::newRow("7 held down") << int(Qt::Key_7) << plain << 5 << QStringList{"7"};
        QTest::newRow("keypad 7 held down") << int(Qt::Key_7) << keypad << 5 << QStringList{"7"};
        const QStringList nothing;
        QTest::newRow("Ctrl+3") << int(Qt::Key_3) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << nothing;
        QTest::newRow("Alt+3") << int(Qt::Key_3) << Qt::KeyboardModifiers(Qt::AltModifier) << 0 << nothing;
        QTest::newRow("Meta+3") << int(Qt::Key_3) << Qt::KeyboardModifiers(Qt::MetaModifier) << 0 << nothing;
        QTest::newRow("Ctrl+keypad 3") << int(Qt::Key_3)
                                       << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::KeypadModifier)
                                       << 0 << nothing;
        QTest::newRow("Alt+Shift+0") << int(Qt::Key_0)
                                     << Qt::KeyboardModifiers(Qt::AltModifier | Qt::ShiftModifier) << 0 << nothing;
        QTest::newRow("Ctrl+7 held down") << int(Qt::Key_7) << Qt::KeyboardModifiers(Qt::ControlModifier) << 5
                                          << nothing;
        QTest::newRow("letter O") << int(Qt::Key_O) << plain << 0 << nothing;
        QTest::newRow("letter l") << int(Qt::Key_L) << plain << 0 << nothing;
        // The keys beside the digits in the key codes.
        QTest::newRow("slash") << int(Qt::Key_Slash) << plain << 0 << nothing;
        QTest::newRow("colon") << int(Qt::Key_Colon) << plain << 0 << nothing;
    }

    // Which digits a key typed on a focused answer cell reports: the digit
    // keys of the main row and of the keypad, each its own digit, once however
    // long it is held; a chord or a letter nothing.
    void typedKeyReports()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, repeats);
        QWidget window;
        auto *cell = new AnswerCell(&window);
        cell->setFocusPolicy(Qt::TabFocus);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        cell->setFocus();
        QSignalSpy spy(cell, &AnswerCell::digitDropped);
        press(cell, key, modifiers);
        for (int i = 0; i < repeats; ++i)
            press(cell, key, modifiers, true);
        QCoreApplication::processEvents();
        QStringList reported;
        for (const QList<QVariant> &arguments : std::as_const(spy))
            reported.append(arguments.at(0).toString());
        QTEST(reported, "reported");
    }

    void returnAndEnterPress_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        for (const bool keypad : {false, true}) {
            const char *key = keypad ? "keypad Enter" : "Return";
            const Qt::KeyboardModifiers modifiers = keypad ? Qt::KeypadModifier : Qt::NoModifier;
            QTest::addRow("%s on a button (\"Hilfe\")", key) << "Form1" << QByteArray("Befehl15") << modifiers;
            QTest::addRow("%s on a button of a two-row form (\"Treppe\")", key)
                << "Form2" << QByteArray("Befehl12") << modifiers;
            QTest::addRow("%s on a picture (\"Info\")", key) << "Form0" << QByteArray("Bild4") << modifiers;
            QTest::addRow("%s on a label (\"O k a y\")", key) << "KVOLABEL" << QByteArray("Bezeichnung1") << modifiers;
        }
    }

    // Return and the keypad's Enter press the focused control, once.
    void returnAndEnterPress()
    {
        QFETCH(QString, window);
        QFETCH(QByteArray, control);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QWidget *shown = openWindow(window);
        QVERIFY(shown);
        QWidget *target = kit::control(shown, control.constData());
        target->setFocus();
        QVERIFY(target->hasFocus());
        const int key = modifiers & Qt::KeypadModifier ? Qt::Key_Enter : Qt::Key_Return;
        QSignalSpy spy(target, SIGNAL(clicked()));
        QTest::keyClick(target, Qt::Key(key), modifiers);
        QCOMPARE(spy.size(), 1);
    }

    void heldEscapeLeavesOnce_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("an exercise: back to the menu, no exit question") << "Form1" << "Form0" << QStringList();
        QTest::newRow("the info window: back to the menu, no exit question") << "KVOLABEL" << "Form0" << QStringList();
        QTest::newRow("memory: the quit question once") << "memo" << "memo" << QStringList{"Memory"};
    }

    // Esc held down does what one Esc does: its repeats reach the window that
    // has come up by then, and do nothing there.
    void heldEscapeLeavesOnce()
    {
        QFETCH(QString, window);
        QFETCH(QString, then);
        QFETCH(QStringList, boxes);
        Trainer &t = *m_trainer;
        QWidget *shown = openWindow(window);
        QVERIFY(shown);
        const qsizetype boxesBefore = t.dialogs.messages.size();
        press(shown->focusWidget() ? shown->focusWidget() : shown, Qt::Key_Escape, Qt::NoModifier);
        QWidget *next = then == window ? shown : t.menu();
        QVERIFY(QTest::qWaitForWindowActive(next));
        for (int i = 0; i < 5; ++i) {
            QWidget *active = QApplication::activeWindow();
            QVERIFY(active);
            QCOMPARE(active->objectName(), then);
            press(active->focusWidget() ? active->focusWidget() : active, Qt::Key_Escape, Qt::NoModifier, true);
        }
        QCOMPARE(t.dialogs.titles().mid(boxesBefore), boxes);
        QCOMPARE(t.quitCalls, 0);
    }

    // No drop empties a cell; no key does.
    void backspaceAndDeleteChangeNothing()
    {
        Trainer &t = *m_trainer;
        QWidget *form = scenes::open(t, Scene::TwoRowFlush);
        QVERIFY(form);
        QVERIFY(kit::dropDigit(form, "Bezeichnung34", QStringLiteral("8")));
        QWidget *cell = kit::control(form, "Bezeichnung34");
        cell->setFocus();
        for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete})
            QTest::keyClick(cell, key);
        QCoreApplication::processEvents();
        QCOMPARE(kit::caption(form, "Bezeichnung34"), QStringLiteral("8"));
        QCOMPARE(kit::caption(form, "Bezeichnung22"), QStringLiteral("1"));
        QVERIFY(t.dialogs.messages.isEmpty());
        QCOMPARE(cell->accessibleName(), QStringLiteral("Summe, Einer: 8"));
    }

    void tabChains_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<QStringList>("cells");
        // 4567 x 3 = 13701: five product cells, the three carries above them.
        QTest::newRow("one row, plain") << Scene::OneRowPlain
            << QStringList{"Bezeichnung7", "Bezeichnung8", "Bezeichnung9", "Bezeichnung10", "Bezeichnung11",
                           "Bezeichnung12", "Bezeichnung13", "Bezeichnung17"};
        // The zero cells of kind H are given: no stop.
        QTest::newRow("one row, kind H") << Scene::OneRowHundreds
            << QStringList{"Bezeichnung7", "Bezeichnung8", "Bezeichnung9", "Bezeichnung10", "Bezeichnung11",
                           "Bezeichnung12", "Bezeichnung13", "Bezeichnung17"};
        // Only the three gaps; the plain cells lie under the panel.
        QTest::newRow("one row, gaps") << Scene::OneRowGaps << QStringList{"luecke1", "luecke15", "luecke13"};
        QTest::newRow("two rows, staircase") << Scene::TwoRowStaircase
            << QStringList{"Bezeichnung17", "Bezeichnung18", "Bezeichnung19", "Bezeichnung20", "Bezeichnung21",
                           "Bezeichnung11", "Bezeichnung12", "Bezeichnung13", "Bezeichnung14", "Bezeichnung26",
                           "Bezeichnung28", "Bezeichnung30", "Bezeichnung31", "Bezeichnung32", "Bezeichnung33",
                           "Bezeichnung34"};
        QTest::newRow("three rows, gaps") << Scene::ThreeRowGaps
            << QStringList{"luecke11", "luecke9", "luecke16", "luecke14", "luecke29", "luecke28",
                           "luecke22", "luecke20", "luecke18"};
    }

    // Tab goes round the top row, the cells to fill in reading order and the
    // sides; never to what is out of view or covered.
    void tabChains()
    {
        QFETCH(Scene, scene);
        QFETCH(QStringList, cells);
        QWidget *form = scenes::open(*m_trainer, scene);
        QVERIFY(form);
        kit::control(form, "Befehl1")->setFocus();
        const QStringList &buttons = form->objectName() == QLatin1String("Form1") ? kOneRowButtons : kMultiRowButtons;
        QCOMPARE(tabStops(form), buttons + cells + kSides);
    }

    // The sheet covers the form: Tab runs through its buttons and its list
    // only; closed, nothing of it can be reached or pressed, not even by a
    // screen reader, and the covered cells take no focus.
    void worksheetInAndOutOfReach()
    {
        Trainer &t = *m_trainer;
        QWidget *form = scenes::open(t, Scene::OneRowPlain);
        QVERIFY(form);
        QWidget *copy = kit::control(form, "Befehl19");
        QVERIFY(!copy->isVisibleTo(form));
        QVERIFY(!copy->isEnabled());
        pressAction(copy);
        pressAction(kit::control(form, "Befehl17"));
        QTest::qWait(400); // a pressed button clicks after its animation
        QCOMPARE(t.clipboard.calls, 0);
        QVERIFY(t.printer.printed.isEmpty());
        QVERIFY(t.dialogs.inputRequests.isEmpty());
        QVERIFY(t.dialogs.messages.isEmpty());

        for (int draw = 0; draw < 80; ++draw) // the sheet's numbers
            t.random.values.append(0.5);
        kit::click(form, "Befehl14");
        QVERIFY(copy->isVisibleTo(form));
        kit::control(form, "Befehl16")->setFocus();
        QCOMPARE(tabStops(form), QStringList({"Befehl16", "Befehl17", "Befehl18", "Befehl19", "Liste5"}) + kSides);
        QVERIFY(pressAction(copy));
        QTRY_COMPARE(t.clipboard.calls, 1);

        kit::click(form, "Befehl16");
        QVERIFY(!copy->isVisibleTo(form));
        QCOMPARE(form->focusWidget(), kit::control(form, "Befehl14"));
    }

    // The panel waits below the window in plain mode: a screen reader does
    // not see its cells; over the task, it sees them and not those beneath.
    void gapPanelSeenOnlyInGapMode()
    {
        QWidget *form = scenes::open(*m_trainer, Scene::TwoRowFlush);
        QVERIFY(form);
        const auto seen = [form](const char *name) {
            return !QAccessible::queryAccessibleInterface(kit::control(form, name))->state().invisible;
        };
        QVERIFY(!seen("luecke9"));
        QVERIFY(!seen("Bild6"));
        QVERIFY(seen("Bezeichnung34"));
        m_trainer->random.queueMultiRowTask(7538, 46);
        kit::click(form, "Befehl13");
        QVERIFY(seen("luecke9"));
        QVERIFY(seen("Bild6"));
        QCOMPARE(kit::control(form, "Bezeichnung34")->focusPolicy(), Qt::NoFocus);
    }

    void arrowKeys_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QByteArray>("to");
        QTest::newRow("sum units up to the second row") << Scene::TwoRowFlush << QByteArray("Bezeichnung34") << int(Qt::Key_Up) << QByteArray("Bezeichnung26");
        QTest::newRow("second row up to the zero cell") << Scene::TwoRowFlush << QByteArray("Bezeichnung26") << int(Qt::Key_Up) << QByteArray("Bezeichnung9");
        QTest::newRow("staircase: up past the hidden zero") << Scene::TwoRowStaircase << QByteArray("Bezeichnung26") << int(Qt::Key_Up) << QByteArray("Bezeichnung21");
        QTest::newRow("down to the nearest row") << Scene::TwoRowFlush << QByteArray("Bezeichnung17") << int(Qt::Key_Down) << QByteArray("Bezeichnung11");
        QTest::newRow("left along the row") << Scene::ThreeRowFlush << QByteArray("Bezeichnung37") << int(Qt::Key_Left) << QByteArray("Bezeichnung38");
        QTest::newRow("left at the row's end stays") << Scene::ThreeRowFlush << QByteArray("Bezeichnung41") << int(Qt::Key_Left) << QByteArray("Bezeichnung41");
        QTest::newRow("carry down to the product") << Scene::OneRowPlain << QByteArray("Bezeichnung8") << int(Qt::Key_Down) << QByteArray("Bezeichnung10");
        QTest::newRow("gap to gap across the panel") << Scene::OneRowGaps << QByteArray("luecke15") << int(Qt::Key_Right) << QByteArray("luecke13");
    }

    void arrowKeys()
    {
        QFETCH(Scene, scene);
        QFETCH(QByteArray, from);
        QFETCH(int, key);
        QFETCH(QByteArray, to);
        QWidget *form = scenes::open(*m_trainer, scene);
        QVERIFY(form);
        kit::control(form, from.constData())->setFocus();
        QTest::keyClick(form->focusWidget(), Qt::Key(key));
        QCOMPARE(form->focusWidget()->objectName(), QString::fromLatin1(to));
    }

    void escapeLeaves_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::newRow("one row, gaps") << Scene::OneRowGaps;
        QTest::newRow("two rows, gaps") << Scene::TwoRowGaps;
        QTest::newRow("three rows") << Scene::ThreeRowStaircase;
    }

    // Esc is "Ende": back to the menu, the gap panel out of the way.
    void escapeLeaves()
    {
        QFETCH(Scene, scene);
        Trainer &t = *m_trainer;
        QWidget *form = scenes::open(t, scene);
        QVERIFY(form);
        QWidget *cell = kit::control(form, qPrintable(scenes::cellsToFill(form).constFirst()));
        cell->setFocus();
        QTest::keyClick(cell, Qt::Key_Escape);
        QVERIFY(!form->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(t.menu()));
        QCOMPARE(kit::control(form, "Bild6")->y(), kit::px(6000));
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    // The menu's pictures are buttons: Tab from "einreihig" in the order of
    // the board, Return opens; Esc asks the exit question.
    void startMenuByKeys()
    {
        Trainer &t = *m_trainer;
        t.app().start();
        QVERIFY(QTest::qWaitForWindowActive(t.menu()));
        QCOMPARE(tabStops(t.menu()), QStringList({"Bild1", "Bild2", "Bild6", "Bild4", "Bild3", "Text1"}));
        QCOMPARE(kit::control(t.menu(), "Bild2")->accessibleName(), QStringLiteral("zweireihig"));
        QTest::keyClick(t.menu()->focusWidget(), Qt::Key_Right);
        QCOMPARE(t.menu()->focusWidget()->objectName(), QStringLiteral("Bild2"));
        QTest::keyClick(t.menu()->focusWidget(), Qt::Key_Left);
        QTest::keyClick(t.menu()->focusWidget(), Qt::Key_Left);
        QCOMPARE(t.menu()->focusWidget()->objectName(), QStringLiteral("Bild3")); // "Ende", left of all
        QTest::keyClick(t.menu()->focusWidget(), Qt::Key_Escape);
        QCOMPARE(t.dialogs.titles(), QStringList{QStringLiteral("Schriftliche Multiplikation")});
        QCOMPARE(t.quitCalls, 0);
        t.random.queueMultiRowTask(7538, 46);
        QWidget *twoRows = kit::control(t.menu(), "Bild2");
        twoRows->setFocus();
        QTest::keyClick(twoRows, Qt::Key_Return);
        QVERIFY(QTest::qWaitForWindowActive(t.multiRow(2)));
        QCOMPARE(t.multiRow(2)->focusWidget()->objectName(), QStringLiteral("Befehl1"));
    }

    void infoWindowByKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Return") << int(Qt::Key_Return);
    }

    // Esc and Return do what "O k a y" does; the print mode stays.
    void infoWindowByKeys()
    {
        QFETCH(int, key);
        Trainer &t = *m_trainer;
        t.app().start();
        QVERIFY(QTest::qWaitForWindowActive(t.menu()));
        kit::control(t.menu(), "Bild4")->setFocus();
        QTest::keyClick(t.menu()->focusWidget(), Qt::Key_Space);
        QWidget *info = t.app().infoWindow();
        QVERIFY(info && QTest::qWaitForWindowActive(info));
        QCOMPARE(tabStops(info), QStringList({"Kontroll1", "Bezeichnung1"}));
        QCOMPARE(kit::control(info, "Kontroll1")->accessibleName(), QStringLiteral("Druckmodus deaktivieren"));
        QTest::keyClick(info->focusWidget(), Qt::Key(key));
        QVERIFY(!info->isVisible());
        QVERIFY(t.app().printLocked());
        QVERIFY(t.dialogs.inputRequests.isEmpty());
    }

    // The reward label is a stop for Tab once it shows; Return takes it.
    void rewardByKeys()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openOneRow(4567, 3));
        t.earnPoints(50);
        QWidget *label = kit::control(t.oneRow(), "Bezeichnung26");
        QCOMPARE(label->focusPolicy(), Qt::TabFocus);
        label->setFocus();
        QTest::keyClick(label, Qt::Key_Return);
        QVERIFY(QTest::qWaitForWindowActive(t.numberCatch()));
        QCOMPARE(t.numberCatch()->focusWidget()->objectName(), QStringLiteral("field"));
        QCOMPARE(t.numberCatch()->focusWidget()->accessibleName(),
                 QStringLiteral("Fange die 0. Fänger in Spalte 14, Zeile 7."));
    }

    // Cards are buttons on a 2 x 9 board: the arrows move, Space turns, the
    // name says the face; Esc asks to quit.
    void memoryByKeys()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openMemory());
        MemoryForm *memo = t.memory();
        QCOMPARE(memo->focusWidget()->objectName(), QStringLiteral("Bezeichnung1"));
        QCOMPARE(memo->focusWidget()->accessibleName(), QStringLiteral("Karte 1: verdeckt"));
        QTest::keyClick(memo->focusWidget(), Qt::Key_Right);
        QCOMPARE(memo->focusWidget()->objectName(), QStringLiteral("Bezeichnung10"));
        QTest::keyClick(memo->focusWidget(), Qt::Key_Down);
        QCOMPARE(memo->focusWidget()->objectName(), QStringLiteral("Bezeichnung11"));
        t.random.queueMemoryDeal(QStringLiteral("123456789123456789"));
        QTest::keyClick(memo->focusWidget(), Qt::Key_Space);
        QCOMPARE(memo->game()->clickedCard(), 11);
        QCOMPARE(memo->focusWidget()->accessibleName(), QStringLiteral("Karte 11: 2 *8"));
        const qsizetype boxes = t.dialogs.messages.size();
        QTest::keyClick(memo->focusWidget(), Qt::Key_Escape);
        QCOMPARE(t.dialogs.titles().mid(boxes), QStringList{QStringLiteral("Memory")});
    }

    // A pupil who clicks sees no focus frame and no focus in a cell; a key
    // brings the frame around the focused control, a click takes it away.
    void focusFrameOnlyForTheKeyboard()
    {
        QWidget *form = scenes::open(*m_trainer, Scene::OneRowPlain);
        QVERIFY(form);
        auto *ring = form->findChild<FocusRing *>();
        QVERIFY(ring);
        QTest::mouseClick(kit::control(form, "Befehl15"), Qt::LeftButton);
        QVERIFY(!ring->target());
        QWidget *focusBefore = form->focusWidget();
        QTest::mouseClick(kit::control(form, "Bezeichnung17"), Qt::LeftButton);
        QCOMPARE(form->focusWidget(), focusBefore);

        QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
        QWidget *focused = form->focusWidget();
        QCOMPARE(ring->target(), focused);
        const QRect around(focused->mapTo(form, QPoint(0, 0)), focused->size());
        QVERIFY(ring->geometry().contains(around.adjusted(-2, -2, 2, 2)));
        QTest::mouseClick(form, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!ring->target());
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
