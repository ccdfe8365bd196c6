// The start menu: its help text box, the exit question, its close box and the
// way to the one-row form and back.

#include "onerowexercise.h"
#include "onerowform.h"
#include "readonlytextbox.h"
#include "startmenuform.h"
#include "trainerfixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>

// Drives the start menu through the trainer fixture. It covers starting the program, reading the
// help text box and trying to edit it, answering the exit question, closing the window, and going
// to the one-row form and back. Dialog requests are recorded in t.dialogs.messages, answers are
// taken from t.dialogs.answers, quits are counted in t.quitCalls, and tasks come from t.random,
// queued before a form draws them. showHelpBox starts the program and fetches the Text1 box that
// the help-text tests work on.
class StartMenuTest : public TrainerTestCase
{
    Q_OBJECT

private Q_SLOTS:

    void startShowsMenuCentred()
    {
        Trainer &t = *m_trainer;
        t.app().start();
        // The remaining checks need the menu shown and active.
        QVERIFY(QTest::qWaitForWindowActive(t.menu()));
        QCOMPARE(kit::placement(t.menu(), 2), QString());
        // Only the menu is shown, listed by object name and title.
        QCOMPARE(kit::visibleWindows(), QStringList{QStringLiteral("Form0/Schriftliche Multiplikation")});
    }

    void helpTextShown()
    {
        const QStringList expected{
            QStringLiteral("Mit diesem Programm kann die schriftliche einreihige Multiplikation "
                           "trainiert werden. Das Ausdrucken von Übungsblättern ist ebenfalls möglich."),
            QString(),
            QStringLiteral("Das Programm besteht aus drei Teilen: einreihig, zweireihig und dreireihig."),
            QString(),
            QStringLiteral("In jedem Modul kann die jeweilige Rechenart in zwei Formen geübt werden: "
                           "Einzelaufgaben und Lückenaufgaben."),
            QStringLiteral("Bei den Lückenaufgaben wird immer die Rechenart verwendet, welche zuletzt "
                           "eingestellt war."),
            QString(),
            QStringLiteral("Innerhalb der Übungsreihen gibt es zur Entspannung kleine Belohnungsspiele."),
            QString(),
            QStringLiteral("Die Bedienung erfolgt mit der Maus über Drag&Drop der angezeigten Zifferntasten."),
            QStringLiteral("Fehler werden sofort angezeigt und können unmittelbar verbessert werden."),
            QString(),
            QString(), // the two empty closing lines
            QString(),
            QString(), // after the final line break
        };
        ReadOnlyTextBox *help = showHelpBox();
        QVERIFY(help->isReadOnly());
        // split keeps empty parts, so each blank line and the final line break each give an empty
        // entry.
        QCOMPARE(help->toPlainText().split(QLatin1Char('\n')), expected);
    }

    void helpTextIgnoresTyping_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("letters") << QKeySequence(QStringLiteral("X, Y"));
        QTest::newRow("Return") << QKeySequence(Qt::Key_Return);
        // Comma-separated chords form one multi-key sequence, played in order.
        QTest::newRow("Backspace at the end") << QKeySequence(QStringLiteral("Ctrl+End, Backspace"));
        QTest::newRow("Delete at the start") << QKeySequence(QStringLiteral("Ctrl+Home, Del"));
        QTest::newRow("select all and cut") << QKeySequence(QStringLiteral("Ctrl+A, Ctrl+X"));
        QTest::newRow("paste") << QKeySequence(QStringLiteral("Ctrl+V"));
    }

    void helpTextIgnoresTyping()
    {
        QFETCH(QKeySequence, keys);
        ReadOnlyTextBox *help = showHelpBox();
        const QString before = help->toPlainText();
        // A non-empty text keeps the comparison from passing merely because the box was empty.
        QVERIFY(!before.isEmpty());
        // Clipboard text gives Ctrl+V something it could insert.
        QGuiApplication::clipboard()->setText(QStringLiteral("Hallo"));
        help->setFocus();
        QTest::keySequence(help, keys);
        QCOMPARE(help->toPlainText(), before);
    }

    // Read-only is not dead: the pupil can still select the text.
    void helpTextSelectable()
    {
        ReadOnlyTextBox *help = showHelpBox();
        help->setFocus();
        QTest::keySequence(help, QKeySequence::SelectAll);
        QVERIFY(help->hasSelection());
    }

    // With the keyboard on the help text, a screen reader finds one focused
    // object, named "Hilfe", whose text it can read; no unnamed inner area.
    void helpTextIsTheFocusedObject()
    {
        ReadOnlyTextBox *help = showHelpBox();
        help->setFocus();
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(help->window());
        QAccessibleInterface *focused = window->focusChild();
        QVERIFY(focused);
        QCOMPARE(focused->object(), help);
        QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("Hilfe"));
        QVERIFY(focused->state().focused);
        // No children: the inner viewport is not exposed as a separate object.
        QCOMPARE(focused->childCount(), 0);
        QAccessibleTextInterface *text = focused->textInterface();
        QVERIFY(text);
        // The first 19 characters: 3 + 1 + 6 + 1 + 8.
        QCOMPARE(text->text(0, 19), QStringLiteral("Mit diesem Programm"));
    }

    void exitQuestion_data()
    {
        QTest::addColumn<DialogAnswer>("answer");
        QTest::addColumn<int>("quits");
        QTest::newRow("Nein keeps the program running") << DialogAnswer::No << 0;
        QTest::newRow("Ja ends the program") << DialogAnswer::Yes << 1;
    }

    void exitQuestion()
    {
        QFETCH(DialogAnswer, answer);
        QFETCH(int, quits);
        Trainer &t = *m_trainer;
        t.app().start();
        QVERIFY(QTest::qWaitForWindowActive(t.menu()));
        // The answer is queued before the click that asks the question.
        t.dialogs.answers = {answer};

        kit::click(t.menu(), "Bild3");

        QCOMPARE(t.dialogs.messages.size(), 1);
        const MessageRequest &question = t.dialogs.messages.first();
        QCOMPARE(question.title, QStringLiteral("Schriftliche Multiplikation"));
        // The text ends in three carriage returns, and it is compared exactly.
        QCOMPARE(question.text, QStringLiteral("Dieses Programm jetzt beenden?\r\r\r"));
        QCOMPARE(question.buttons, DialogButtons::YesNo);
        QCOMPARE(question.icon, DialogIcon::Critical);
        QCOMPARE(question.defaultAnswer, DialogAnswer::No);
        // Yes counts one quit and No none, and the menu is still visible after either answer.
        QCOMPARE(t.quitCalls, quits);
        QVERIFY(t.menu()->isVisible());
    }

    void closeBoxEndsWithoutQuestion()
    {
        Trainer &t = *m_trainer;
        t.app().start();
        QVERIFY(QTest::qWaitForWindowActive(t.menu()));
        // close() returns false when the close event is ignored. One quit call and no message show
        // that the program ended without asking.
        QVERIFY(!t.menu()->close()); // the program ends instead
        QCOMPARE(t.quitCalls, 1);
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    void oneRowOpensInPlaceOfMenu()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openOneRow(4567, 3));
        QVERIFY(!t.menu()->isVisible());
        QVERIFY(t.oneRow()->isVisible());
        QVERIFY(!t.oneRow()->isModal());
        QCOMPARE(kit::caption(t.oneRow(), "Bezeichnung1"), QStringLiteral("4"));
    }

    // The program was busy: two clicks on the menu ("zweireihig", then
    // "einreihig") wait in the event queue together. The first opens its
    // form; the second comes for a menu no longer shown and opens nothing.
    void burstOfMenuClicksOpensOneWindow()
    {
        Trainer &t = *m_trainer;
        t.app().start();
        QVERIFY(QTest::qWaitForWindowActive(t.menu()));
        // Queued for the two-row form that Bild2 opens.
        t.random.queueMultiRowTask(5001, 22);
        for (const char *name : {"Bild2", "Bild1"}) {
            QWidget *picture = kit::control(t.menu(), name);
            const QPointF middle = QRectF(picture->rect()).center();
            // Press and release for both pictures are queued before any is delivered, like clicks
            // waiting while the program is busy.
            for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(picture, new QMouseEvent(type, middle, picture->mapToGlobal(middle),
                                                                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        }
        // A single pass delivers all four events.
        QCoreApplication::processEvents();
        QCOMPARE(kit::visibleWindows(), QStringList{QStringLiteral("Form2/Zweireihige Multiplikation")});
    }

    void oneRowReturnsToMenu_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Ende button") << false;
        QTest::newRow("close box") << true;
    }

    void oneRowReturnsToMenu()
    {
        QFETCH(bool, closeBox);
        Trainer &t = *m_trainer;
        QVERIFY(t.openOneRow(4567, 3));
        if (closeBox)
            QVERIFY(!t.oneRow()->close()); // cancelled: the form lives on, hidden
        else
            kit::click(t.oneRow(), "Befehl1");
        QVERIFY(!t.oneRow()->isVisible());
        QVERIFY(t.menu()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(t.menu()));
        QCOMPARE(t.quitCalls, 0);
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    // Points and errors last for the whole run: "Ende" and reopening show
    // the same form with its counts.
    void oneRowKeepsCountersWhenReopened()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openOneRow(4567, 3));
        OneRowForm *first = t.oneRow();
        // 13701 ends in 1, so this digit is right; the 9 below is wrong.
        QVERIFY(kit::dropDigit(first, "Bezeichnung17", QStringLiteral("1"))); // right
        QVERIFY(kit::dropDigit(first, "Bezeichnung11", QStringLiteral("9"))); // wrong
        kit::click(first, "Befehl1");
        QVERIFY(QTest::qWaitForWindowActive(t.menu()));

        // Queued for the new task of the reopened form.
        t.random.queueOneRowTask(1001, 2);
        kit::click(t.menu(), "Bild1");
        QVERIFY(QTest::qWaitForWindowActive(t.oneRow()));

        // The same object: reopening reuses the form rather than creating another.
        QCOMPARE(t.oneRow(), first);
        QCOMPARE(kit::caption(first, "Bezeichnung22"), QStringLiteral("1"));
        QCOMPARE(kit::caption(first, "Bezeichnung23"), QStringLiteral("1"));
        QCOMPARE(kit::caption(first, "Bezeichnung4"), QStringLiteral("1")); // 1001: a new task
        // The queued task was drawn.
        QVERIFY(t.random.values.isEmpty());
    }

private:
    ReadOnlyTextBox *showHelpBox()
    {
        Trainer &t = *m_trainer;
        t.app().start();
        // A timeout only warns; the caller's checks decide.
        if (!QTest::qWaitForWindowActive(t.menu()))
            qWarning("start menu not active");
        // qobject_cast yields null if Text1 is not a ReadOnlyTextBox.
        return qobject_cast<ReadOnlyTextBox *>(kit::control(t.menu(), "Text1"));
    }
};

QTEST_MAIN(StartMenuTest)
#include "tst_startmenu.moc"
