// The one-row form: multiplier kinds, help, the ten-thousands cell, and when
// the form draws a new task (its activation).

#include "infoform.h"
#include "onerowexercise.h"
#include "onerowform.h"
#include "trainerfixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

using kit::px;

// The plain task as the form shows it: multiplicand digits and multiplier.
QString shownTask(QWidget *form)
{
    // Joins the four multiplicand cells and the multiplier Bezeichnung5 into text such as "4567 x
    // 3"; an empty cell adds nothing.
    QString task;
    for (const char *name : {"Bezeichnung1", "Bezeichnung2", "Bezeichnung3", "Bezeichnung4"})
        task += kit::caption(form, name);
    return task + QStringLiteral(" x ") + kit::caption(form, "Bezeichnung5");
}

// The order matters: modeButtons expects the first three shown for one zero column and all six for
// two.
const char *const kZeroColumn[] = {"Bezeichnung6", "Linie6", "Bezeichnung18",
                                   "Bezeichnung20", "Linie7", "Bezeichnung19"};

} // namespace

// Each slot opens the one-row form through the Trainer fixture and checks captions, visibility and
// the queued random values it consumed.
class OneRowFormTest : public TrainerTestCase
{
    Q_OBJECT

private Q_SLOTS:

    void opensWithPlainTaskCentred()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openOneRow(4567, 3));
        OneRowForm *form = t.oneRow();
        QCOMPARE(form->windowTitle(), QStringLiteral("Einreihige Multiplikation"));
        QCOMPARE(shownTask(form), QStringLiteral("4567 x 3"));
        QCOMPARE(t.exercise().modeLabel(), QStringLiteral("E"));
        // Bild6 sits at px(6000) in plain mode, the same place every mode button moves it back to.
        QCOMPARE(kit::control(form, "Bild6")->y(), px(6000));
        for (const char *name : kZeroColumn)
            QVERIFY2(!kit::shown(form, name), name);
        QCOMPARE(kit::placement(form, 2), QString());
    }

    void modeButtons_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("zeroColumns");
        // Each row gives a mode button, the title it sets, the mode label and the zero columns
        // shown: E none, Z one, H two.
        QTest::newRow("mal E") << QByteArray("Befehl21")
                               << "Einstellige Multiplikation mit Einerzahl" << "E" << 0;
        QTest::newRow("mal Z") << QByteArray("Befehl20")
                               << "Einstellige Multiplikation mit Zehnerzahl" << "Z" << 1;
        QTest::newRow("mal H") << QByteArray("Befehl13")
                               << "Einstellige Multiplikation mit Hunderterzahl" << "H" << 2;
    }

    // Pressed in gap mode, so that each button also has to put the panel away.
    void modeButtons()
    {
        QFETCH(QByteArray, button);
        QFETCH(QString, caption);
        QFETCH(QString, mode);
        QFETCH(int, zeroColumns);
        Trainer &t = *m_trainer;
        QVERIFY(t.openOneRow(1001, 2));
        OneRowForm *form = t.oneRow();
        t.random.queueOneRowTask(2345, 6);
        // The values 1, 4, 1 are queued for Befehl12, which moves Bild6 up to px(840); isEmpty
        // below shows every queued value was consumed.
        t.random.queue(1, 4, 1);
        kit::click(form, "Befehl12");
        QCOMPARE(kit::control(form, "Bild6")->y(), px(840));

        // The mode button must draw the new task 4567 x 3 and move Bild6 back to px(6000).
        t.random.queueOneRowTask(4567, 3);
        kit::click(form, button.constData());

        QCOMPARE(form->windowTitle(), caption);
        QCOMPARE(kit::control(form, "Bild6")->y(), px(6000));
        QCOMPARE(t.exercise().modeLabel(), mode);
        QCOMPARE(shownTask(form), QStringLiteral("4567 x 3"));
        QVERIFY(t.random.values.isEmpty());
        // With z zero columns the first 3 × z entries of kZeroColumn are shown: for Z only
        // Bezeichnung6, Linie6 and Bezeichnung18, for H all six.
        for (int i = 0; i < 6; ++i) {
            const bool wanted = i < 3 * zeroColumns;
            QVERIFY2(kit::shown(form, kZeroColumn[i]) == wanted, kZeroColumn[i]);
        }
        // The answer cells start empty, while Bezeichnung6 and Bezeichnung20 hold "0" even in E
        // mode where they are hidden.
        for (const char *cell : {"Bezeichnung10", "Bezeichnung11", "Bezeichnung12",
                                 "Bezeichnung13", "Bezeichnung17", "Bezeichnung18", "Bezeichnung19"})
            QVERIFY2(kit::caption(form, cell).isEmpty(), cell);
        QCOMPARE(kit::caption(form, "Bezeichnung6"), QStringLiteral("0"));
        QCOMPARE(kit::caption(form, "Bezeichnung20"), QStringLiteral("0"));
    }

    void help()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openOneRow(4567, 3));
        kit::click(t.oneRow(), "Befehl15");
        QCOMPARE(t.dialogs.messages.size(), 1);
        const MessageRequest &help = t.dialogs.messages.first();
        QCOMPARE(help.title, QStringLiteral("Hilfe"));
        // The lines end in carriage returns; the task is still 4567 x 3 once the box is gone.
        QCOMPARE(help.text, QStringLiteral("Schiebe die Ziffern vom unteren Fensterrand\r"
                                           "mit der Maus in das gewünschte Lösungsfeld.\r"
                                           "Für jede richtige Zahl gibt es einen Punkt und\r"
                                           "alle 50 Punkte gibt es ein Belohnungsspiel.\r"));
        QCOMPARE(help.buttons, DialogButtons::Ok);
        QCOMPARE(help.icon, DialogIcon::None);
        QCOMPARE(shownTask(t.oneRow()), QStringLiteral("4567 x 3"));
    }

    void tenThousandsCell_data()
    {
        QTest::addColumn<int>("multiplicand");
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<bool>("shown");
        // Bezeichnung10 shows only for a five-digit product: 4999 × 2 = 9998 hides it, 5001 × 2 =
        // 10002 shows it, while Bezeichnung11 shows in all four rows.
        QTest::newRow("1001 x 2 = 2002 hides it") << 1001 << 2 << false;
        QTest::newRow("4999 x 2 = 9998 hides it") << 4999 << 2 << false;
        QTest::newRow("5001 x 2 = 10002 shows it") << 5001 << 2 << true;
        QTest::newRow("9999 x 9 = 89991 shows it") << 9999 << 9 << true;
    }

    void tenThousandsCell()
    {
        QFETCH(int, multiplicand);
        QFETCH(int, multiplier);
        QFETCH(bool, shown);
        Trainer &t = *m_trainer;
        QVERIFY(t.openOneRow(multiplicand, multiplier));
        QCOMPARE(kit::shown(t.oneRow(), "Bezeichnung10"), shown);
        QVERIFY(kit::shown(t.oneRow(), "Bezeichnung11"));
    }

    // A real message box closing hands the activation back to the form; that
    // is no activation of the form, so the task stays.
    void closingMessageBoxKeepsTask_data()
    {
        QTest::addColumn<bool>("wrongDigit");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text"); // carriage returns shown as line breaks
        QTest::newRow("Hilfe") << false << "Hilfe"
            << "Schiebe die Ziffern vom unteren Fensterrand\n"
               "mit der Maus in das gewünschte Lösungsfeld.\n"
               "Für jede richtige Zahl gibt es einen Punkt und\n"
               "alle 50 Punkte gibt es ein Belohnungsspiel.\n";
        QTest::newRow("Fehler after a wrong digit") << true << "Fehler"
            << "Das ist leider falsch, rechne nochmal.\n\n";
    }

    void closingMessageBoxKeepsTask()
    {
        QFETCH(bool, wrongDigit);
        QFETCH(QString, title);
        QFETCH(QString, text);
        // Replaces the fixture's Trainer with one that shows real message boxes, so the box is a
        // real modal window.
        m_trainer = std::make_unique<Trainer>(Trainer::Boxes::Real);
        Trainer &t = *m_trainer;
        QVERIFY(t.openOneRow(4567, 3));
        OneRowForm *form = t.oneRow();
        // The reseed count is kept to show later that no new task was drawn.
        const qsizetype reseeds = t.random.reseeds.size();

        QString seenTitle;
        QString seenText;
        QString cellWhileShown;
        bool boxWasActive = false;
        QElapsedTimer waited;
        waited.start();
        // The closer polls every 5 ms, because the click or drop below returns only after the box
        // has closed.
        QTimer closer;
        closer.setInterval(5);
        connect(&closer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Closed once it is the active window, so that closing it really
            // hands the activation back; a box that never gets there is
            // closed all the same rather than left hanging.
            boxWasActive = box->isActiveWindow();
            if (!boxWasActive && waited.elapsed() < 2000)
                return;
            seenTitle = box->windowTitle();
            seenText = box->text();
            cellWhileShown = kit::caption(form, "Bezeichnung17");
            // The default button closes the box; stopping the closer here is what makes isActive
            // false once the call returns.
            box->defaultButton()->click();
            closer.stop();
        });
        closer.start();
        // Dropping a wrong "9" into Bezeichnung17 raises Fehler; otherwise Befehl15 opens Hilfe.
        if (wrongDigit)
            QVERIFY(kit::dropDigit(form, "Bezeichnung17", QStringLiteral("9")));
        else
            kit::click(form, "Befehl15");
        QVERIFY(!closer.isActive());
        QVERIFY(boxWasActive);
        QCOMPARE(seenTitle, title);
        QCOMPARE(seenText, text);

        // The window manager gives the activation back to the form.
        QVERIFY(!QApplication::activeModalWidget());
        // The form is activated by hand, then 20 ms pass so any task drawn late would show before
        // the checks.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTest::qWait(20);
        QCOMPARE(shownTask(form), QStringLiteral("4567 x 3"));
        QCOMPARE(t.random.reseeds.size(), reseeds);
        QVERIFY(t.random.values.isEmpty());
        if (wrongDigit) {
            // The wrong "9" was visible while the box was open, is cleared afterwards, and
            // Bezeichnung23 reads "1".
            QCOMPARE(cellWhileShown, QStringLiteral("9"));
            QCOMPARE(kit::caption(form, "Bezeichnung17"), QString());
            QCOMPARE(kit::caption(form, "Bezeichnung23"), QStringLiteral("1"));
        }
    }

    // Coming back from another window of the program is an activation.
    void returningFromInfoWindowDrawsTask()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openOneRow(4567, 3));
        OneRowForm *form = t.oneRow();
        InfoForm *info = t.app().infoForm();
        // Activating the info window keeps the task; activating the form after it draws the queued
        // 1001 x 2.
        info->show();
        QVERIFY(QTest::qWaitForWindowActive(info));
        QCOMPARE(shownTask(form), QStringLiteral("4567 x 3"));

        t.random.queueOneRowTask(1001, 2);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(shownTask(form), QStringLiteral("1001 x 2"));
        QVERIFY(t.random.values.isEmpty());
    }

    // The activation that shows the form draws one task, not two.
    void showingDrawsOneTask()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openOneRow(4567, 3));
        // Waiting 20 ms after opening adds no reseed, so the showing drew exactly one task.
        const qsizetype reseeds = t.random.reseeds.size();
        QTest::qWait(20);
        QCOMPARE(t.random.reseeds.size(), reseeds);
        QCOMPARE(shownTask(t.oneRow()), QStringLiteral("4567 x 3"));
    }
};

QTEST_MAIN(OneRowFormTest)
#include "tst_onerowform.moc"
