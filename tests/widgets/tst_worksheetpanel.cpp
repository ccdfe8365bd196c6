// The worksheet panel of the exercise forms: "Blatt" and "Abbruch", the sheet
// kept while the form is away, the print and copy buttons with the lock of the
// program-info window, and the two- and three-row sheets following their
// form's layout. Printer and clipboard only record.

#include "infoform.h"
#include "multirowform.h"
#include "onerowform.h"
#include "sheetdocuments.h"
#include "trainerfixture.h"
#include "twips.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Exercises the worksheet panel of the one-row and multi-row forms through the Trainer fixture.
// Each test queues random values, dialog inputs and dialog answers, clicks controls by name with
// the kit helpers, and then reads the sheet list "Liste5", control positions, recorded dialogs,
// printed or saved documents and clipboard text. Queued values are consumed as the code runs, so
// they must be set before the click that uses them. The helpers in the anonymous namespace read
// the sheet list and control positions. openWithSheet brings Form1 to a known sheet and reports
// whether that setup worked.
QListWidget *sheetList(QWidget *form)
{
    // Callers use the result without a null check, so the control named "Liste5" must be a
    // QListWidget on every form passed in.
    return qobject_cast<QListWidget *>(kit::control(form, "Liste5"));
}

QStringList sheetLines(QWidget *form)
{
    QStringList lines;
    QListWidget *list = sheetList(form);
    // Reads the rows top to bottom; an empty list gives an empty QStringList.
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}

int left(QWidget *form, const char *name)
{
    // This is the x position within the parent; the tests compare it to 8040 twips for a panel out
    // of view and 960 for one in view.
    return kit::control(form, name)->x();
}

} // namespace

class WorksheetPanelTest : public TrainerTestCase
{
    Q_OBJECT

    // The one-row sheet draws a multiplicand and a digit for each of its 40 tasks.
    void queueSheet(double value = 0.5)
    {
        // This is two draws for each of the 40 tasks; all of them must be queued, or the sheet
        // runs out of values.
        for (int i = 0; i < 80; ++i)
            m_trainer->random.values.append(value);
    }

    // Form1 with a fresh sheet in view.
    bool openWithSheet()
    {
        // The numbers are the task the form opens with; the sheet does not depend on them.
        if (!m_trainer->openOneRow(1234, 5))
            return false;
        queueSheet();
        kit::click(m_trainer->oneRow(), "Befehl14");
        // An empty queue shows that the sheet used exactly 80 draws, and 37 is the line count of a
        // one-row sheet.
        return m_trainer->random.values.isEmpty() && sheetList(m_trainer->oneRow())->count() == 37;
    }

private Q_SLOTS:

    // "Blatt" (Befehl14) moves the list and its header picture from 8040 twips into view and fills
    // the list; "Abbruch" (Befehl16) moves both back and empties the list without showing any
    // message.
    void panelInAndOutOfView()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openOneRow(1234, 5));
        QWidget *form = t.oneRow();
        QCOMPARE(left(form, "Liste5"), kit::px(8040));
        QCOMPARE(left(form, "Bild3"), kit::px(8040));
        QCOMPARE(sheetList(form)->count(), 0);

        queueSheet();
        kit::click(form, "Befehl14");
        QCOMPARE(kit::control(form, "Liste5")->geometry(),
                 QRect(kit::px(960), kit::px(720), kit::px(5895), kit::px(4590)));
        QCOMPARE(kit::control(form, "Bild3")->geometry(),
                 QRect(kit::px(960), 0, kit::px(5895), kit::px(615)));
        QVERIFY(kit::shown(form, "Liste5"));
        QCOMPARE(sheetLines(form).size(), 37);
        // With every draw at 0.5, each task reads "550*6" padded to 8 characters, six to a line.
        QCOMPARE(sheetLines(form).at(0), QStringLiteral("550*6   ").repeated(6));
        for (const char *name : {"Befehl16", "Befehl17", "Befehl18", "Befehl19"})
            QVERIFY(kit::shown(form, name));
        QCOMPARE(kit::caption(form, "Befehl18"), QStringLiteral("Lösungen drucken"));

        kit::click(form, "Befehl16");
        QCOMPARE(left(form, "Liste5"), kit::px(8040));
        QCOMPARE(left(form, "Bild3"), kit::px(8040));
        QCOMPARE(sheetList(form)->count(), 0);
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    void listLooksLikeASheet()
    {
        QVERIFY(openWithSheet());
        QListWidget *list = sheetList(m_trainer->oneRow());
        // Either the requested font is marked fixed-pitch or the font actually resolved is, so the
        // check passes on platforms that substitute a monospaced family.
        QVERIFY(list->font().fixedPitch() || QFontInfo(list->font()).fixedPitch());
        QVERIFY(list->font().bold());
        // The size is set in pixels, converted from 9.75 points by twips::pointsToPixels, so
        // pointSize would not match here.
        QCOMPARE(list->font().pixelSize(), twips::pointsToPixels(9.75));
        // The text and background colours are checked against exact RGB values.
        QCOMPARE(list->palette().color(QPalette::Text), QColor(0xFFFF00));
        QCOMPARE(list->palette().color(QPalette::Base), QColor(0x8080FF));
        // Lines are cut at the list's edge, never shortened with an ellipsis.
        QCOMPARE(list->textElideMode(), Qt::ElideNone);
    }

    // A second "Blatt" must draw new values instead of reusing the old sheet: with every draw at
    // 0.0, the first line turns into "100*2" cells.
    void blattAlwaysBuildsAFreshSheet()
    {
        Trainer &t = *m_trainer;
        QVERIFY(openWithSheet());
        const QStringList first = sheetLines(t.oneRow());
        queueSheet(0.0);
        // "Blatt" lies under the sheet: closed first, as with the mouse.
        kit::click(t.oneRow(), "Befehl16");
        kit::click(t.oneRow(), "Befehl14");
        const QStringList second = sheetLines(t.oneRow());
        QCOMPARE(second.size(), 37);
        QCOMPARE(second.at(0), QStringLiteral("100*2   ").repeated(6));
        // This guards against the old lines staying in the list unchanged.
        QVERIFY(second != first);
    }

    // The form refuses the close, because close() returns false, but it hides itself, so its list
    // survives. Reopening it from the menu with "Bild1" shows the same lines with the panel still
    // in view at 960.
    void sheetStaysAcrossEnde()
    {
        Trainer &t = *m_trainer;
        QVERIFY(openWithSheet());
        const QStringList sheet = sheetLines(t.oneRow());

        // "Ende" lies under the sheet; the close box does what it does.
        QVERIFY(!t.oneRow()->close());
        QVERIFY(!t.oneRow()->isVisible());
        // The form is reopened only after the menu is active again; the next task is queued before
        // "Bild1" is clicked.
        QVERIFY(QTest::qWaitForWindowActive(t.menu()));
        t.random.queueOneRowTask(4321, 3);
        kit::click(t.menu(), "Bild1");
        QVERIFY(QTest::qWaitForWindowActive(t.oneRow()));

        QCOMPARE(sheetLines(t.oneRow()), sheet);
        QCOMPARE(left(t.oneRow(), "Liste5"), kit::px(960));
        QCOMPARE(left(t.oneRow(), "Bild3"), kit::px(960));
    }

    // "Befehl17" prints the task sheet. It first asks for the password once, under the form's
    // title, and then asks a question whose default is No. No answer is queued here, and nothing
    // reaches the printer.
    void questionDefaultsToNo()
    {
        Trainer &t = *m_trainer;
        QVERIFY(openWithSheet());
        QVERIFY(!t.app().infoWindow());
        t.dialogs.inputs = {QStringLiteral("Lehrer")};

        kit::click(t.oneRow(), "Befehl17");

        // The lock is read without the info window.
        QVERIFY(!t.app().infoWindow());
        QCOMPARE(t.dialogs.inputRequests.size(), 1);
        QCOMPARE(t.dialogs.inputRequests[0].title, QStringLiteral("Einreihige Multiplikation"));
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("Einreihige Multiplikation"));
        QCOMPARE(t.dialogs.messages[0].defaultAnswer, DialogAnswer::No);
        QVERIFY(t.printer.printed.isEmpty());
    }

    // Only the exact text "Lehrer" unlocks printing: other case, an empty string, a very long
    // string, and "Lehrer" followed by more characters must all fail.
    void lockedPrinting_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("printed");
        QTest::newRow("Lehrer") << QStringList{QStringLiteral("Lehrer")} << true;
        QTest::newRow("wrong") << QStringList{QStringLiteral("LEHRER")} << false;
        QTest::newRow("empty") << QStringList{QString()} << false;
        QTest::newRow("100,000 characters") << QStringList{QString(100000, QLatin1Char('L'))} << false;
        QTest::newRow("Lehrer, then 99,994 more") << QStringList{QStringLiteral("Lehrer") + QString(99994, QLatin1Char('x'))} << false;
        // An empty input queue is the row named after cancelling the prompt.
        QTest::newRow("Abbrechen") << QStringList{} << false;
    }

    void lockedPrinting()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, printed);
        Trainer &t = *m_trainer;
        QVERIFY(openWithSheet());
        t.dialogs.inputs = typed;
        t.dialogs.answers = {DialogAnswer::Yes};

        kit::click(t.oneRow(), "Befehl18");

        QCOMPARE(t.dialogs.inputRequests.size(), 1);
        QCOMPARE(t.printer.printed.size(), printed ? 1 : 0);
        // A printed sheet records two messages. A wrong password records none at all, not even the
        // print question.
        QCOMPARE(t.dialogs.messages.size(), printed ? 2 : 0);
        if (printed)
            QCOMPARE(t.printer.printed[0].lines,
                     sheetdocuments::solutionSheet(sheetkinds::kOneRow, sheetLines(t.oneRow())).lines);
    }

    // Ticking "Kontroll1" in the info window asks for the password once and clears printLocked. A
    // later print from the form asks no more and sends the task sheet, named "(Rechenblatt)".
    void unlockedInTheInfoWindowNoPasswordIsAsked()
    {
        Trainer &t = *m_trainer;
        QVERIFY(openWithSheet());
        QVERIFY(t.app().printLocked());
        t.dialogs.inputs = {QStringLiteral("Lehrer")};
        t.app().infoForm()->show(); // it stays beside the form
        qobject_cast<QCheckBox *>(kit::control(t.app().infoForm(), "Kontroll1"))->click();
        QVERIFY(!t.app().printLocked());
        QCOMPARE(t.dialogs.inputRequests.size(), 1);
        t.dialogs.answers = {DialogAnswer::Yes};

        kit::click(t.oneRow(), "Befehl17");

        QCOMPARE(t.dialogs.inputRequests.size(), 1);
        QCOMPARE(t.printer.printed.size(), 1);
        QCOMPARE(t.printer.printed[0].name, QStringLiteral("Einreihige Multiplikation (Rechenblatt)"));
    }

    // When no printer is set up, a second "Drucken" message offers a PDF, and its Yes leads to the
    // save path. The saved document is the task sheet, and the form and its lines are left as they
    // were.
    void noPrinterOffersAPdfFile()
    {
        Trainer &t = *m_trainer;
        QVERIFY(openWithSheet());
        const QStringList sheet = sheetLines(t.oneRow());
        t.printer.outcome = PrintOutcome::NoPrinter;
        t.dialogs.inputs = {QStringLiteral("Lehrer")};
        // The first Yes answers the print question and the second answers the PDF offer.
        t.dialogs.answers = {DialogAnswer::Yes, DialogAnswer::Yes};
        t.dialogs.savePaths = {QStringLiteral("/tmp/rechenblatt.pdf")};

        kit::click(t.oneRow(), "Befehl17");

        QCOMPARE(t.dialogs.titles(), (QStringList{QStringLiteral("Einreihige Multiplikation"),
                                                  QStringLiteral("Drucken"), QStringLiteral("Drucken")}));
        QVERIFY(t.dialogs.messages[1].text.startsWith(QLatin1String("Es ist kein Drucker eingerichtet")));
        QCOMPARE(t.printer.saved.size(), 1);
        QCOMPARE(t.printer.saved[0].second.lines,
                 sheetdocuments::taskSheet(sheetkinds::kOneRow, sheet).lines);
        QCOMPARE(sheetLines(t.oneRow()), sheet);
        QVERIFY(t.oneRow()->isVisible());
    }

    // Each multi-row form builds its own sheet, in the layout chosen on it
    // when "Blatt" is pressed; a later switch leaves the sheet as it is.
    void multiRowSheetsFollowTheLayout_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QString>("flush");     // line 3, the first partial products
        QTest::addColumn<QString>("staircase");
        QTest::addColumn<QString>("title");
        // Worked example for 550 x 66: the flush layout writes the first partial product as 550 x
        // 60 = 33000, while the staircase writes 3300 shifted. The cells are 8 characters wide,
        // six to a line. Form2 uses 5 * 18 = 90 draws.
        QTest::newRow("Form2, 550 x 66") << 2 << 5 * 18 << 40 << QStringLiteral(" 33000  ").repeated(6)
                                         << QStringLiteral(" 3300   ").repeated(6)
                                         << QStringLiteral("Zweireihige Multiplikation");
        // For 550 x 666, flush gives 550 x 600 = 330000 and staircase gives 3300. The cells are 12
        // characters wide, four to a line. Form3 uses 4 * 16 = 64 draws.
        QTest::newRow("Form3, 550 x 666") << 3 << 4 * 16 << 36 << QStringLiteral(" 330000     ").repeated(4)
                                          << QStringLiteral(" 3300       ").repeated(4)
                                          << QStringLiteral("Dreireihige Multiplikation");
    }

    void multiRowSheetsFollowTheLayout()
    {
        QFETCH(int, rows);
        QFETCH(int, draws);
        QFETCH(int, lineCount);
        QFETCH(QString, flush);
        QFETCH(QString, staircase);
        QFETCH(QString, title);
        Trainer &t = *m_trainer;
        // The last two numbers are the task each form opens with; the sheet does not depend on
        // them.
        QVERIFY(t.openMultiRow(rows, 5678, rows == 2 ? 34 : 345));
        QWidget *form = t.multiRow(rows);
        for (int i = 0; i < draws; ++i)
            t.random.values.append(0.5);
        kit::click(form, "Befehl14");
        QCOMPARE(sheetLines(form).size(), lineCount);
        QCOMPARE(sheetLines(form).at(3), flush);
        QCOMPARE(left(form, "Bild3"), kit::px(960));

        kit::click(form, "Befehl16"); // "Abbruch": the top row lies under the sheet
        kit::click(form, "Befehl12"); // "Treppe"
        // Each "Blatt" builds a fresh sheet, so the draws are queued again.
        for (int i = 0; i < draws; ++i)
            t.random.values.append(0.5);
        kit::click(form, "Befehl14");
        QCOMPARE(sheetLines(form).at(3), staircase);

        t.dialogs.inputs = {QStringLiteral("Lehrer")};
        t.dialogs.answers = {DialogAnswer::Yes};
        kit::click(form, "Befehl18");
        // The password prompt carries the title of the form that asked, and the printed name
        // appends "(Lösungsblatt)" to that title.
        QCOMPARE(t.dialogs.inputRequests.at(0).title, title);
        QCOMPARE(t.printer.printed.size(), 1);
        QCOMPARE(t.printer.printed[0].name, title + QStringLiteral(" (Lösungsblatt)"));
        // The one-row form has a sheet of its own, still empty.
        QCOMPARE(sheetList(t.oneRow())->count(), 0);
    }

    // "Kopieren" (Befehl19) asks for no password. It puts sheetdocuments::clipboardText of the
    // shown lines on the clipboard and confirms with one "Zwischenablage" message.
    void kopierenCopiesWithoutALock()
    {
        Trainer &t = *m_trainer;
        QVERIFY(openWithSheet());

        kit::click(t.oneRow(), "Befehl19");

        QVERIFY(t.dialogs.inputRequests.isEmpty());
        QCOMPARE(t.clipboard.text,
                 sheetdocuments::clipboardText(sheetkinds::kOneRow, sheetLines(t.oneRow())));
        QCOMPARE(t.dialogs.titles(), QStringList{QStringLiteral("Zwischenablage")});
    }
};

// QTEST_MAIN creates the application and runs every private slot in order; the .moc include is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(WorksheetPanelTest)
#include "tst_worksheetpanel.moc"
