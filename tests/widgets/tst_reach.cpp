// The one rule of reach: a control acts, whichever way it is worked (the
// mouse, Space or Return, a press of assistive technology), only while the
// mouse could reach it; and a screen reader is told it is showing only while
// it is not covered.

#include "besideeventloop.h"
#include "onerowexercise.h"
#include "onerowform.h"
#include "trainerfixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

enum class Way { Mouse, Space, Return, Press };
enum class State { Shown, Hidden, UnderBox, UnderSheet, PrintWait };

// How long a print wait in this test may last: far beyond what the test's
// step inside it takes, even on a busy machine; the wait ends when the step
// is done.
constexpr std::chrono::seconds kWaitLimit{30};

void workIn(QWidget *control, Way way)
{
    switch (way) {
    case Way::Mouse: QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center()); break;
    case Way::Space:
    case Way::Return:
        control->setFocus();
        QTest::keyClick(control, way == Way::Space ? Qt::Key_Space : Qt::Key_Return);
        break;
    case Way::Press: {
        QAccessibleActionInterface *actions =
            QAccessible::queryAccessibleInterface(control)->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        break;
    }
    }
}

bool reportedShowing(QWidget *control)
{
    const QAccessible::State state = QAccessible::queryAccessibleInterface(control)->state();
    return !state.invisible && !state.offscreen;
}

} // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(State)

class ReachTest : public TrainerTestCase
{
    Q_OBJECT

private Q_SLOTS:

    void oneRuleForEveryWay_data()
    {
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<Way>("way");
        QTest::addColumn<State>("state");
        QTest::addColumn<bool>("acts");
        QTest::addColumn<bool>("showing");
        // "Hilfe" is a push button of the top row; the reward label a label
        // over the task. The sheet covers both.
        const std::pair<const char *, const char *> controls[] = {
            {"Befehl15", "Hilfe"}, {"Bezeichnung26", "reward label"}};
        const std::pair<Way, const char *> ways[] = {
            {Way::Mouse, "mouse"}, {Way::Space, "Space"}, {Way::Return, "Return"},
            {Way::Press, "accessible press"}};
        struct Row { State state; const char *name; bool acts; bool showing; };
        const Row states[] = {
            {State::Shown, "shown", true, true},
            {State::Hidden, "hidden", false, false},
            {State::UnderBox, "under a modal box", false, true},
            {State::UnderSheet, "under the sheet", false, false},
            {State::PrintWait, "during the print wait", false, true},
        };
        for (const auto &[control, controlName] : controls)
            for (const auto &[way, wayName] : ways)
                for (const Row &row : states)
                    QTest::addRow("%s, %s, %s", controlName, wayName, row.name)
                        << QByteArray(control) << way << row.state << row.acts << row.showing;
    }

    void oneRuleForEveryWay()
    {
        QFETCH(QByteArray, control);
        QFETCH(Way, way);
        QFETCH(State, state);
        QFETCH(bool, acts);
        QFETCH(bool, showing);
        Trainer &t = *m_trainer;
        QVERIFY(t.openOneRow(4567, 3));
        t.earnPoints(50);
        OneRowForm *form = t.oneRow();
        QWidget *target = kit::control(form, control.constData());
        QVERIFY(target->isVisible());
        QSignalSpy rewardTaken(t.oneRow()->model(), &ExerciseModel::numberCatchRequested);

        QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"), QStringLiteral("Das ist leider falsch, rechne nochmal."),
                        QMessageBox::Ok, form);
        bool showingThen = false;
        switch (state) {
        case State::Shown:
        case State::PrintWait: break;
        case State::Hidden: target->hide(); break;
        case State::UnderBox:
            box.setWindowModality(Qt::ApplicationModal);
            box.show();
            QCOMPARE(QApplication::activeModalWidget(), &box);
            break;
        case State::UnderSheet:
            for (int draw = 0; draw < 80; ++draw)
                t.random.values.append(0.5);
            kit::click(form, "Befehl14");
            QVERIFY(kit::shown(form, "Liste5"));
            break;
        }
        if (state == State::PrintWait) {
            auto stepDone = std::make_shared<std::atomic_bool>(false);
            QTimer::singleShot(0, form, [&, stepDone] {
                showingThen = reportedShowing(target);
                workIn(target, way);
                *stepDone = true;
            });
            const bool ended = runBesideEventLoop([stepDone] {
                while (!*stepDone)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }, QDeadlineTimer(kWaitLimit));
            QVERIFY2(ended, "the step inside the print wait did not end");
        } else {
            showingThen = reportedShowing(target);
            workIn(target, way);
        }
        // A pressed button clicks after its animation; nothing may come later.
        if (auto *button = qobject_cast<QPushButton *>(target))
            QTRY_VERIFY(!button->isDown());
        QCoreApplication::processEvents();

        const bool acted = t.dialogs.titles().contains(QStringLiteral("Hilfe")) || !rewardTaken.isEmpty();
        QCOMPARE(acted, acts);
        QCOMPARE(showingThen, showing);
        box.hide();
    }
};

QTEST_MAIN(ReachTest)
#include "tst_reach.moc"
