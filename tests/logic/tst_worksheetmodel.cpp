/*
 * Tests the worksheet model with no window, using scripted dialogs, random draws, printer and
 * clipboard that record every request. Each test makes a Fixture, which hands these fakes, a
 * counted lock callback and a layout callback to the model, fills the random queue and builds one
 * sheet. The test then calls one command and checks the model's lines, panel positions, message
 * boxes, print jobs and clipboard contents. Dialog answers are consumed in order: in the print
 * tests the first answers the print question and any later one answers the PDF offer.
 */
#include "scriptedclipboard.h"
#include "scripteddialogs.h"
#include "scriptedprinter.h"
#include "scriptedrandom.h"
#include "sheetdocuments.h"
#include "worksheetmodel.h"

#include <QtTest>

// The worksheet of one form without any window: building and closing, the
// two print commands behind the lock, what happens when the printer cannot
// take the sheet, and copying.
class WorksheetModelTest : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // Both lambdas capture this and read the fields at call time, so the model always sees the
        // current value of locked and staircase, and each lock read is counted. A Fixture
        // therefore has to stay where it was built.
        explicit Fixture(const SheetKind &kind = sheetkinds::kOneRow)
            : model(kind, {dialogs, random, clock}, {printer, clipboard},
                    [this] { ++lockReads; return locked; }, [this] { return staircase; })
        {
        }

        // Enough draws for one sheet; every row the same middle values.
        void queueSheet(double value = 0.5)
        {
            // Every draw gets the same value, so each row of the sheet comes out alike and the
            // tests can predict its text.
            for (int i = 0; i < 120; ++i)
                random.values.append(value);
        }
        void build(double value = 0.5)
        {
            // Filling the queue just before building and clearing it just after keeps draws left
            // from one build out of the next, which everyBuildStartsAfresh depends on.
            queueSheet(value);
            model.build();
            random.values.clear();
        }

        ScriptedDialogs dialogs;
        ScriptedRandom random;
        FixedClock clock;
        ScriptedPrinter printer;
        ScriptedClipboard clipboard;
        bool locked = false;
        int lockReads = 0;
        bool staircase = false;
        // Declared last because members are initialised in declaration order, so the fakes and
        // flags the constructor refers to exist before the model is built.
        WorksheetModel model;
    };

private Q_SLOTS:
    void buildAndClose();
    void everyBuildStartsAfresh();
    void layoutIsReadWhenBuilding();
    void printCommand_data();
    void printCommand();
    void printsTheSheetAsShown_data();
    void printsTheSheetAsShown();
    void printerFailureOffersPdf_data();
    void printerFailureOffersPdf();
    void pdfWriteFailureAsksAgain();
    void noPrintWhileOneWaits();
    void copyPutsBothSheetsOnTheClipboard();
    void copyFailureIsReported();
};

// Before the first build the list sits at kHiddenLeft and the panel at 8040. A build gives 37
// lines, moves both to 960 and reseeds the random source 7 times. Closing clears the lines and
// puts both at 8040, and build and close together emit exactly two changed signals with no message
// box.
void WorksheetModelTest::buildAndClose()
{
    Fixture f;
    QCOMPARE(f.model.listLeft(), WorksheetModel::kHiddenLeft);
    QCOMPARE(f.model.panelLeft(), 8040);
    QVERIFY(f.model.lines().isEmpty());
    QSignalSpy changed(&f.model, &WorksheetModel::changed);

    f.build();
    QCOMPARE(f.model.lines().size(), 37);
    QCOMPARE(f.model.listLeft(), 960);
    QCOMPARE(f.model.panelLeft(), 960);
    QCOMPARE(f.random.reseeds.size(), 7);

    f.model.close();
    QVERIFY(f.model.lines().isEmpty());
    QCOMPARE(f.model.listLeft(), 8040);
    QCOMPARE(f.model.panelLeft(), 8040);
    QCOMPARE(changed.size(), 2);
    QVERIFY(f.dialogs.messages.isEmpty());
}

// Building twice on the same model replaces the sheet rather than adding to it: the second build
// still has 36 lines, and the first sheet's row no longer appears. With draws of 0.0 the row
// starts "100*222", with 0.99 it starts "991*999".
void WorksheetModelTest::everyBuildStartsAfresh()
{
    Fixture f(sheetkinds::kThreeRow);
    f.build(0.0);
    const QStringList first = f.model.lines();
    QVERIFY(first[1].startsWith(QLatin1String("100*222")));
    f.build(0.99);
    QCOMPARE(f.model.lines().size(), 36);
    QVERIFY(f.model.lines()[1].startsWith(QLatin1String("991*999")));
    QVERIFY(!f.model.lines().contains(first[1]));
}

// The layout callback is read only while building. Turning staircase off after the build leaves
// the shown line as it was; only the next build shows the full "  2000  ".
void WorksheetModelTest::layoutIsReadWhenBuilding()
{
    Fixture f(sheetkinds::kTwoRow);
    f.staircase = true;
    f.build(0.0); // 100 x 22: the first partial product 2000 shows as 200
    QCOMPARE(f.model.lines()[3].left(8), QStringLiteral("  200   "));
    f.staircase = false;
    QCOMPARE(f.model.lines()[3].left(8), QStringLiteral("  200   "));
    f.build(0.0);
    QCOMPARE(f.model.lines()[3].left(8), QStringLiteral("  2000  "));
}

// The locked rows check the password gate. Only the exactly matching text passes, so the
// comparison is case-sensitive. An empty entry, or a cancelled prompt (no scripted input, so the
// fake returns an empty text), stops the command before any message box. The Return row scripts no
// answer, so the fake answers No to the Yes/No box, the same as the box's default.
void WorksheetModelTest::printCommand_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QList<DialogAnswer>>("answers");
    QTest::addColumn<bool>("printed");
    QTest::addColumn<QStringList>("boxes"); // titles of the message boxes shown

    const QString title = QStringLiteral("Einreihige Multiplikation");
    const auto yes = QList<DialogAnswer>{DialogAnswer::Yes};
    QTest::newRow("unlocked, Ja") << false << QStringList{} << yes << true
                                  << QStringList{title, QStringLiteral("Drucken")};
    QTest::newRow("unlocked, Nein") << false << QStringList{} << QList<DialogAnswer>{DialogAnswer::No}
                                    << false << QStringList{title};
    QTest::newRow("unlocked, Return takes the default") << false << QStringList{}
                                                        << QList<DialogAnswer>{} << false
                                                        << QStringList{title};
    QTest::newRow("locked, Lehrer, Ja") << true << QStringList{QStringLiteral("Lehrer")} << yes
                                        << true << QStringList{title, QStringLiteral("Drucken")};
    QTest::newRow("locked, wrong case") << true << QStringList{QStringLiteral("lehrer")} << yes
                                        << false << QStringList{};
    QTest::newRow("locked, empty") << true << QStringList{QString()} << yes << false
                                   << QStringList{};
    QTest::newRow("locked, Abbrechen") << true << QStringList{} << yes << false << QStringList{};
}

// The lock is read exactly once per print command, locked or not, and the password prompt appears
// only when locked, with hidden echo. If a question was shown it comes first as a Yes/No box
// defaulting to No. A printed job is followed by a plain Ok notice. In every case the sheet keeps
// its 37 lines.
void WorksheetModelTest::printCommand()
{
    QFETCH(bool, locked);
    QFETCH(QStringList, typed);
    QFETCH(QList<DialogAnswer>, answers);
    QFETCH(bool, printed);
    QFETCH(QStringList, boxes);
    Fixture f;
    f.build();
    f.locked = locked;
    f.dialogs.inputs = typed;
    f.dialogs.answers = answers;

    f.model.printTaskSheet();

    QCOMPARE(f.lockReads, 1);
    QCOMPARE(f.dialogs.inputRequests.size(), locked ? 1 : 0);
    if (locked) {
        const ScriptedDialogs::Input &asked = f.dialogs.inputRequests.first();
        QCOMPARE(asked.title, QStringLiteral("Einreihige Multiplikation"));
        QCOMPARE(asked.prompt, QStringLiteral("Bitte das Passwort für den Ausdruck eingeben:"));
        QCOMPARE(asked.echo, InputEcho::Hidden);
    }
    QCOMPARE(f.dialogs.titles(), boxes);
    if (!boxes.isEmpty()) {
        const MessageRequest &question = f.dialogs.messages.first();
        QCOMPARE(question.text, QStringLiteral("Das Rechenblatt jetzt ausdrucken?\r\r"));
        QCOMPARE(question.buttons, DialogButtons::YesNo);
        QCOMPARE(question.icon, DialogIcon::Question);
        QCOMPARE(question.defaultAnswer, DialogAnswer::No);
    }
    QCOMPARE(f.printer.printed.size(), printed ? 1 : 0);
    if (printed) {
        const MessageRequest &notice = f.dialogs.messages.last();
        QCOMPARE(notice.text, QStringLiteral("Das Rechenblatt wird gedruckt ...\r\r"));
        QCOMPARE(notice.buttons, DialogButtons::Ok);
        QCOMPARE(notice.icon, DialogIcon::None);
    }
    QCOMPARE(f.model.lines().size(), 37);
}

// The word in the question and notice, and in the job name after the kind's title, depends on
// which sheet is printed, not on the kind.
void WorksheetModelTest::printsTheSheetAsShown_data()
{
    QTest::addColumn<const SheetKind *>("kind");
    QTest::addColumn<bool>("tasks");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("jobName");

    QTest::newRow("one-row tasks") << &sheetkinds::kOneRow << true
        << QStringLiteral("Das Rechenblatt jetzt ausdrucken?\r\r")
        << QStringLiteral("Das Rechenblatt wird gedruckt ...\r\r")
        << QStringLiteral("Einreihige Multiplikation (Rechenblatt)");
    QTest::newRow("two-row solutions") << &sheetkinds::kTwoRow << false
        << QStringLiteral("Das Lösungsblatt jetzt ausdrucken?\r\r")
        << QStringLiteral("Das Lösungsblatt wird gedruckt ...\r\r")
        << QStringLiteral("Zweireihige Multiplikation (Lösungsblatt)");
    QTest::newRow("three-row tasks") << &sheetkinds::kThreeRow << true
        << QStringLiteral("Das Rechenblatt jetzt ausdrucken?\r\r")
        << QStringLiteral("Das Rechenblatt wird gedruckt ...\r\r")
        << QStringLiteral("Dreireihige Multiplikation (Rechenblatt)");
}

// The job must match what sheetdocuments builds from the lines currently shown, so printing uses
// the displayed sheet and draws nothing new.
void WorksheetModelTest::printsTheSheetAsShown()
{
    QFETCH(const SheetKind *, kind);
    QFETCH(bool, tasks);
    QFETCH(QString, question);
    QFETCH(QString, notice);
    QFETCH(QString, jobName);
    Fixture f(*kind);
    f.build();
    f.dialogs.answers = {DialogAnswer::Yes};

    // The conditional picks which of the two print commands runs for this row.
    tasks ? f.model.printTaskSheet() : f.model.printSolutionSheet();

    QCOMPARE(f.dialogs.messages.size(), 2);
    QCOMPARE(f.dialogs.messages[0].title, kind->titleText());
    QCOMPARE(f.dialogs.messages[0].text, question);
    QCOMPARE(f.dialogs.messages[1].title, QStringLiteral("Drucken"));
    QCOMPARE(f.dialogs.messages[1].text, notice);
    QCOMPARE(f.printer.printed.size(), 1);
    QCOMPARE(f.printer.printed[0].name, jobName);
    const PrintDocument expected = tasks ? sheetdocuments::taskSheet(*kind, f.model.lines())
                                         : sheetdocuments::solutionSheet(*kind, f.model.lines());
    QCOMPARE(f.printer.printed[0].lines, expected.lines);
    QCOMPARE(f.printer.printed[0].blockStarts, expected.blockStarts);
}

// Each printer outcome comes with its own first sentence in the offer box. An empty savePaths
// stands for a cancelled save dialog, so no file is written even after Ja.
void WorksheetModelTest::printerFailureOffersPdf_data()
{
    QTest::addColumn<PrintOutcome>("outcome");
    QTest::addColumn<bool>("mayStillPrint");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<DialogAnswer>("answer");
    QTest::addColumn<QStringList>("savePaths");
    QTest::addColumn<bool>("saved");

    const QString stopped = QStringLiteral("Der Drucker ist angehalten und druckt im Moment nicht.");
    const QStringList path{QStringLiteral("/tmp/blatt.pdf")};
    QTest::newRow("no printer, Ja, saved") << PrintOutcome::NoPrinter << false
        << QStringLiteral("Es ist kein Drucker eingerichtet.") << DialogAnswer::Yes << path << true;
    QTest::newRow("no printer, Nein") << PrintOutcome::NoPrinter << false
        << QStringLiteral("Es ist kein Drucker eingerichtet.") << DialogAnswer::No << path << false;
    QTest::newRow("no default printer, Ja, save cancelled") << PrintOutcome::NoDefaultPrinter << false
        << QStringLiteral("Es sind Drucker eingerichtet, aber keiner ist als Standarddrucker gewählt.")
        << DialogAnswer::Yes << QStringList{} << false;
    QTest::newRow("print service not running, Ja, saved") << PrintOutcome::ServiceNotRunning << false
        << QStringLiteral("Der Druckdienst läuft nicht.") << DialogAnswer::Yes << path << true;
    QTest::newRow("printer stopped, Ja, saved") << PrintOutcome::PrinterStopped << false << stopped << DialogAnswer::Yes << path << true;
    QTest::newRow("queue refuses jobs, Ja, saved") << PrintOutcome::NotAccepting << false
        << QStringLiteral("Der Drucker nimmt im Moment keine Druckaufträge an.") << DialogAnswer::Yes << path << true;
    QTest::newRow("job not queued, Ja, saved") << PrintOutcome::NotQueued << false
        << QStringLiteral("Der Druckauftrag konnte nicht an den Drucker übergeben werden.")
        << DialogAnswer::Yes << path << true;
    QTest::newRow("print service does not answer, Ja, saved") << PrintOutcome::NoAnswer << false
        << QStringLiteral("Der Druckdienst antwortet nicht.") << DialogAnswer::Yes << path << true;
    QTest::newRow("print service does not answer, job may still print, Ja, saved") << PrintOutcome::NoAnswer
        << true << QStringLiteral("Der Druckdienst antwortet nicht.") << DialogAnswer::Yes << path << true;
    QTest::newRow("job not handed over, job may still print, Nein") << PrintOutcome::NotQueued << true
        << QStringLiteral("Der Druckauftrag konnte nicht an den Drucker übergeben werden.")
        << DialogAnswer::No << path << false;
}

// The offer text is built from the reason, then "\r", then a second sentence chosen by
// mayStillPrint, then the PDF question. Only a Ja opens the save dialog, which suggests the job
// name plus ".pdf". A saved PDF gets the same name and lines as the failed print attempt, read
// here from printed. The sheet and panel position are left unchanged either way.
void WorksheetModelTest::printerFailureOffersPdf()
{
    QFETCH(PrintOutcome, outcome);
    QFETCH(bool, mayStillPrint);
    QFETCH(QString, reason);
    QFETCH(DialogAnswer, answer);
    QFETCH(QStringList, savePaths);
    QFETCH(bool, saved);
    Fixture f;
    f.build();
    const QStringList sheet = f.model.lines();
    f.printer.outcome = outcome;
    f.printer.mayStillPrint = mayStillPrint;
    // The first Yes answers the print question; the second answer goes to the PDF offer that
    // follows the failure.
    f.dialogs.answers = {DialogAnswer::Yes, answer};
    f.dialogs.savePaths = savePaths;

    f.model.printSolutionSheet();

    QCOMPARE(f.dialogs.messages.size(), saved ? 3 : 2);
    const MessageRequest &offer = f.dialogs.messages[1];
    QCOMPARE(offer.title, QStringLiteral("Drucken"));
    const QString fate = mayStillPrint ? QStringLiteral("Das Lösungsblatt wird möglicherweise später doch noch gedruckt.")
                                       : QStringLiteral("Das Lösungsblatt wurde nicht gedruckt.");
    QCOMPARE(offer.text, reason + QStringLiteral("\r") + fate
                             + QStringLiteral("\r\rSoll es stattdessen als PDF-Datei gespeichert werden?"));
    QCOMPARE(offer.buttons, DialogButtons::YesNo);
    QCOMPARE(offer.icon, DialogIcon::Critical);
    QCOMPARE(f.dialogs.saveRequests,
             answer == DialogAnswer::Yes
                 ? QStringList{QStringLiteral("Einreihige Multiplikation (Lösungsblatt).pdf")}
                 : QStringList{});
    QCOMPARE(f.printer.saved.size(), saved ? 1 : 0);
    if (saved) {
        // The same pages the printer would have received.
        QCOMPARE(f.printer.saved[0].first, savePaths.first());
        QCOMPARE(f.printer.saved[0].second.name, f.printer.printed[0].name);
        QCOMPARE(f.printer.saved[0].second.lines, f.printer.printed[0].lines);
        QCOMPARE(f.dialogs.messages[2].text,
                 QStringLiteral("Das Lösungsblatt wurde als PDF-Datei gespeichert:\r/tmp/blatt.pdf\r\r"));
    }
    QCOMPARE(f.model.lines(), sheet);
    QCOMPARE(f.model.panelLeft(), 960);
}

// The first write fails and the second succeeds. That gives four boxes: question, offer, a
// critical write-failure box naming the path, and the saved notice. Only two answers are scripted,
// so after a failed write the model goes straight back to the save dialog without asking the
// Yes/No offer again.
void WorksheetModelTest::pdfWriteFailureAsksAgain()
{
    Fixture f;
    f.build();
    f.printer.outcome = PrintOutcome::NoPrinter;
    f.printer.saveResults = {false, true};
    f.dialogs.answers = {DialogAnswer::Yes, DialogAnswer::Yes};
    f.dialogs.savePaths = {QStringLiteral("/schreibgeschützt/blatt.pdf"), QStringLiteral("/tmp/blatt.pdf")};

    f.model.printTaskSheet();

    QCOMPARE(f.dialogs.saveRequests.size(), 2);
    QCOMPARE(f.printer.saved.size(), 2);
    QCOMPARE(f.dialogs.messages.size(), 4);
    QCOMPARE(f.dialogs.messages[2].text,
             QStringLiteral("Die PDF-Datei konnte nicht geschrieben werden:\r/schreibgeschützt/blatt.pdf"
                            "\r\rBitte einen anderen Ort wählen."));
    QCOMPARE(f.dialogs.messages[2].icon, DialogIcon::Critical);
    QVERIFY(f.dialogs.messages[3].text.startsWith(QLatin1String("Das Rechenblatt wurde als PDF-Datei gespeichert:")));
}

// The printer hook starts a second print while the first is still waiting. That nested call must
// show no box and send no job, which is why only the first print's two messages and one job
// appear. The later call succeeds, so the guard is released once the first print returns.
void WorksheetModelTest::noPrintWhileOneWaits()
{
    Fixture f;
    f.build();
    f.dialogs.answers = {DialogAnswer::Yes};
    f.printer.whileWaiting = [&f] { f.model.printSolutionSheet(); };

    f.model.printTaskSheet();

    QCOMPARE(f.printer.printed.size(), 1);
    QCOMPARE(f.dialogs.messages.size(), 2); // the question and the notice of the first print
    QCOMPARE(f.dialogs.messages[1].text, QStringLiteral("Das Rechenblatt wird gedruckt ...\r\r"));
    f.printer.whileWaiting = nullptr;
    f.dialogs.answers = {DialogAnswer::Yes};
    f.model.printSolutionSheet(); // once the first print is done, the next one runs
    QCOMPARE(f.printer.printed.size(), 2);
}

// Copying ignores the lock: even with locked set, the lock is never read and no password is asked.
// The clipboard receives both the plain text and the HTML built by sheetdocuments from the shown
// lines, followed by a single Ok notice.
void WorksheetModelTest::copyPutsBothSheetsOnTheClipboard()
{
    Fixture f(sheetkinds::kTwoRow);
    f.locked = true;
    f.build();

    f.model.copy();

    QCOMPARE(f.lockReads, 0);
    QVERIFY(f.dialogs.inputRequests.isEmpty());
    QCOMPARE(f.clipboard.text, sheetdocuments::clipboardText(sheetkinds::kTwoRow, f.model.lines()));
    QCOMPARE(f.clipboard.html, sheetdocuments::clipboardHtml(sheetkinds::kTwoRow, f.model.lines()));
    QCOMPARE(f.dialogs.messages.size(), 1);
    const MessageRequest &told = f.dialogs.messages.first();
    QCOMPARE(told.title, QStringLiteral("Zwischenablage"));
    QCOMPARE(told.text, QStringLiteral("Die Rechenaufgaben und die Lösungen wurden in die Ablage kopiert.\r"
                                       "(Beim Einfügen muss die Schriftart 'COURIER NEW' gesetzt werden!)\r\r"));
    QCOMPARE(told.buttons, DialogButtons::Ok);
    QCOMPARE(told.icon, DialogIcon::None);
}

// When the clipboard is unavailable, setText is tried exactly once with no retry. The user gets
// one critical box and the sheet stays as built.
void WorksheetModelTest::copyFailureIsReported()
{
    Fixture f;
    f.build();
    const QStringList sheet = f.model.lines();
    f.clipboard.available = false;

    f.model.copy();

    QCOMPARE(f.clipboard.calls, 1);
    QCOMPARE(f.dialogs.titles(), QStringList{QStringLiteral("Zwischenablage")});
    QCOMPARE(f.dialogs.messages[0].icon, DialogIcon::Critical);
    QVERIFY(f.dialogs.messages[0].text.startsWith(
        QStringLiteral("Die Zwischenablage ist im Moment nicht verfügbar; es wurde nichts kopiert.")));
    QCOMPARE(f.model.lines(), sheet);
}

QTEST_GUILESS_MAIN(WorksheetModelTest)
#include "tst_worksheetmodel.moc"
