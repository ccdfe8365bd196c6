// The program-info window beside the start menu and its print-mode check
// box, which only the teacher's password unchecks.

#include "infoform.h"
#include "startmenuform.h"
#include "trainerfixture.h"

#include <QCheckBox>
#include <QTest>

// Tests for the info window opened by the menu's "Bild4" picture. The window is reached through
// t.app().infoWindow(), and its print-mode check box decides t.app().printLocked().
class InfoWindowTest : public TrainerTestCase
{
    Q_OBJECT

private Q_SLOTS:

    // On first opening, the window is non-modal, the menu stays visible and print mode starts
    // checked. It gives an empty placement result, both captions carry text, and no message box or
    // input dialog appears.
    void opensBesideMenu()
    {
        Trainer &t = *m_trainer;
        InfoForm *info = openInfo();
        QVERIFY(info);
        QVERIFY(info->isVisible());
        QVERIFY(!info->isModal());
        QVERIFY(t.menu()->isVisible());
        QVERIFY(printMode(info)->isChecked());
        QCOMPARE(kit::placement(info, 4), QString());
        QVERIFY(!kit::caption(info, "Bezeichnung6").isEmpty());
        QVERIFY(!kit::caption(info, "Bezeichnung7").isEmpty());
        QVERIFY(t.dialogs.messages.isEmpty());
        QVERIFY(t.dialogs.inputRequests.isEmpty());
    }

    // A second click on "Bild4" makes no new window: it shows and activates the one infoWindow()
    // already holds.
    void infoTwiceIsTheSameWindow()
    {
        Trainer &t = *m_trainer;
        InfoForm *first = openInfo();
        QVERIFY(first);
        kit::click(t.menu(), "Bild4");
        QCOMPARE(t.app().infoWindow(), first);
        QVERIFY(first->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(first));
    }

    // Each row names a control of the window that hides it; "O k a y" is a label and the other is
    // a picture.
    void hideKeepsPrintMode_data()
    {
        QTest::addColumn<QByteArray>("control");
        QTest::newRow("O k a y") << QByteArray("Bezeichnung1");
        QTest::newRow("okay picture") << QByteArray("Bild1");
    }

    // Hiding keeps the window object and its unchecked state. Reopening shows that same window
    // still unchecked, and the single input request shows the password was asked only once.
    void hideKeepsPrintMode()
    {
        QFETCH(QByteArray, control);
        Trainer &t = *m_trainer;
        InfoForm *info = openInfo();
        QVERIFY(info);
        // The scripted answer must be queued before the click, because the password is asked
        // during the click and the box is checked straight after it.
        t.dialogs.inputs = {QStringLiteral("Lehrer")};
        QTest::mouseClick(printMode(info), Qt::LeftButton);
        QVERIFY(!printMode(info)->isChecked());

        kit::click(info, control.constData());
        QVERIFY(!info->isVisible());
        QVERIFY(t.menu()->isVisible());
        QCOMPARE(t.app().infoWindow(), info);
        QVERIFY(!t.app().printLocked());

        kit::click(t.menu(), "Bild4");
        QCOMPARE(t.app().infoWindow(), info);
        QVERIFY(info->isVisible());
        QVERIFY(!printMode(info)->isChecked());
        QCOMPARE(t.dialogs.inputRequests.size(), 1);
    }

    // Closing the window, unlike hiding it, restores the print lock at once and drops the window.
    // The next "Bild4" click then builds a new window with print mode checked again.
    void closeBoxDiscardsWindow()
    {
        Trainer &t = *m_trainer;
        InfoForm *info = openInfo();
        QVERIFY(info);
        t.dialogs.inputs = {QStringLiteral("Lehrer")};
        QTest::mouseClick(printMode(info), Qt::LeftButton);
        QVERIFY(!t.app().printLocked());

        QVERIFY(info->close());
        QVERIFY(t.app().printLocked());
        // Flushing deferred deletes destroys the closed window now; QTRY_VERIFY then waits until
        // infoWindow() reports none.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(!t.app().infoWindow());
        QVERIFY(t.menu()->isVisible());

        kit::click(t.menu(), "Bild4");
        InfoForm *next = t.app().infoWindow();
        QVERIFY(next);
        QVERIFY(next->isVisible());
        QVERIFY(printMode(next)->isChecked());
        QVERIFY(t.app().printLocked());
    }

    // Only the exact word "Lehrer" unlocks: a different case or a longer word fails. The empty
    // list is the "Abbrechen" row, in which no answer is typed.
    void uncheckAsksForPassword_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("locked");
        QTest::newRow("Lehrer unlocks") << QStringList{QStringLiteral("Lehrer")} << false;
        QTest::newRow("wrong case stays locked") << QStringList{QStringLiteral("lehrer")} << true;
        QTest::newRow("wrong word stays locked") << QStringList{QStringLiteral("Lehrerin")} << true;
        QTest::newRow("Abbrechen stays locked") << QStringList{} << true;
    }

    void uncheckAsksForPassword()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, locked);
        Trainer &t = *m_trainer;
        InfoForm *info = openInfo();
        QVERIFY(info);
        t.dialogs.inputs = typed;
        bool tickedWhileAsked = false;
        // Runs while the input dialog is up; it records whether the box still shows checked, which
        // proves the uncheck waits for the answer.
        t.dialogs.whileInputShown = [&] { tickedWhileAsked = printMode(info)->isChecked(); };

        QTest::mouseClick(printMode(info), Qt::LeftButton);

        QVERIFY(tickedWhileAsked);
        QCOMPARE(t.dialogs.inputRequests.size(), 1);
        const ScriptedDialogs::Input &asked = t.dialogs.inputRequests.first();
        QCOMPARE(asked.title, QStringLiteral("Programm-Info"));
        QCOMPARE(asked.prompt, QStringLiteral("Bitte das Passwort für den Ausdruck eingeben:"));
        QCOMPARE(printMode(info)->isChecked(), locked);
        QCOMPARE(t.app().printLocked(), locked);
        // (none)
        QVERIFY(t.dialogs.messages.isEmpty()); // no message for a wrong password
    }

    // Checking the box again locks printing without a second password request, so the request
    // count stays at one.
    void checkingAgainNeedsNothing()
    {
        Trainer &t = *m_trainer;
        InfoForm *info = openInfo();
        QVERIFY(info);
        t.dialogs.inputs = {QStringLiteral("Lehrer")};
        QTest::mouseClick(printMode(info), Qt::LeftButton);
        QVERIFY(!t.app().printLocked());

        QTest::mouseClick(printMode(info), Qt::LeftButton);
        QVERIFY(printMode(info)->isChecked());
        QVERIFY(t.app().printLocked());
        QCOMPARE(t.dialogs.inputRequests.size(), 1);
    }

    // A print command reads the setting before the info window was ever
    // opened: printing is locked, and no window is made for it.
    void lockedWithoutTheWindow()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.app().printLocked());
        QVERIFY(!t.app().infoWindow());
        QVERIFY(t.dialogs.inputRequests.isEmpty());
    }

private:
    // Starts the app, waits for the menu, clicks "Bild4" and waits for the info window. It returns
    // nullptr on any failure so that the caller's QVERIFY stops the test instead of dereferencing
    // null.
    InfoForm *openInfo()
    {
        Trainer &t = *m_trainer;
        t.app().start();
        if (!QTest::qWaitForWindowActive(t.menu()))
            return nullptr;
        kit::click(t.menu(), "Bild4");
        InfoForm *info = t.app().infoWindow();
        if (!info || !QTest::qWaitForWindowActive(info))
            return nullptr;
        return info;
    }

    // Looks up the check box by object name; qobject_cast yields nullptr if "Kontroll1" is not a
    // QCheckBox.
    static QCheckBox *printMode(InfoForm *info)
    {
        return qobject_cast<QCheckBox *>(kit::control(info, "Kontroll1"));
    }
};

// The moc include is needed because this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(InfoWindowTest)
#include "tst_infowindow.moc"
