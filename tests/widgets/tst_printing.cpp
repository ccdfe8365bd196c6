// Qt's side of the worksheet's outputs: the pages written for the printer
// (here into a PDF file, which the print fallback writes the same way), the
// wait on the print service, what the box says against what a scheduler that
// stops or dies does with the sheet afterwards, and the clipboard with its two
// flavours. The PDF is read back with poppler's pdftotext, as a teacher's
// viewer would show it.

#include "besideeventloop.h"
#include "fakescheduler.h"
#include "printcommand.h"
#include "printer.h"
#include "qtclipboard.h"
#include "qtprinter.h"
#include "scripteddialogs.h"
#include "sheetdocuments.h"
#include "sheetpdf.h"
#include "sheetkind.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return QStringLiteral("%1 failed: %2").arg(program, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// How long a wait in this test may last: far beyond what its steps take,
// even on a busy machine; each wait ends when its steps are done.
constexpr std::chrono::seconds kLimit{30};

// Courier New 18 pt advances 0.6 em per character.
constexpr double kCharacterWidth = 18 * 0.6;

QStringList pagesOf(const QString &file)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-fixed"), QString::number(kCharacterWidth),
                                             file, QStringLiteral("-")})
        .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
}

// A two-row sheet of one task throughout: 123 x 45 in the first block,
// 1234 x 56 in the second.
QStringList twoRowSheet()
{
    QStringList lines;
    for (int row = 0; row < 5; ++row) {
        const bool first = row < 3;
        const QString gap = first ? QStringLiteral("  ") : QStringLiteral("      ");
        const int tasks = first ? 6 : 4;
        const QStringList fields = first
            ? QStringList{QStringLiteral("123*45"), QStringLiteral("------"), QStringLiteral("  4920"),
                          QStringLiteral("   615"), QStringLiteral("------"), QStringLiteral("  5535")}
            : QStringList{QStringLiteral("1234*56"), QStringLiteral("-------"), QStringLiteral("  61700"),
                          QStringLiteral("   7404"), QStringLiteral("-------"), QStringLiteral("  69104")};
        lines.append(QStringLiteral(" "));
        for (const QString &field : fields)
            lines.append((field + gap).repeated(tasks));
        lines.append(QStringLiteral(" "));
    }
    return lines;
}

// Waits for a state, at most `limit`, and says what it waited for.
bool waitFor(const std::function<bool()> &state, std::chrono::milliseconds limit)
{
    QElapsedTimer clock;
    clock.start();
    while (!state() && clock.elapsed() < limit.count())
        QTest::qWait(10);
    return state();
}

enum class Trouble { None, StopAt, AnswerLateAt };
// Whether the job ends cancelled. A job whose number comes only as the
// scheduler goes on may or may not be cancelled: the number may arrive while
// the print still listens, just after it gave up.
enum class Cancelled { Yes, No, EitherWay };
enum class Afterwards { GoesOn, KilledWhileWaitingThenRestarted };

// A printer on the scripted scheduler, with pauses between cancels of 20 ms
// growing to 200 ms.
QtPrinter printerOn(const std::shared_ptr<FakeScheduler> &scheduler)
{
    // Laying out the sheet and the requests before the stop take well under
    // a twentieth of this limit, even on a busy machine.
    constexpr std::chrono::seconds kLimit{3};
    constexpr PrintSession::Retry kRetry{std::chrono::milliseconds(20), std::chrono::milliseconds(200),
                                         std::chrono::milliseconds(200)};
    return QtPrinter([scheduler](std::function<bool()> givenUp) { return scheduler->connect(std::move(givenUp)); },
                     kLimit, kRetry);
}

// Cancels that find nobody come with growing pauses: 20 + 40 + 80 + 160 ms
// before the fifth, however busy the machine.
void cancelsPauseWhileDown(const FakeScheduler &scheduler, const QElapsedTimer &sinceKill)
{
    QVERIFY2(waitFor([&] { return scheduler.cancelRequests() >= 5; }, std::chrono::seconds(20)),
             qPrintable(QStringLiteral("five cancels while the scheduler is down; saw %1")
                            .arg(scheduler.cancelRequests())));
    QVERIFY2(sinceKill.elapsed() >= 300,
             qPrintable(QStringLiteral("five cancels within %1 ms").arg(sinceKill.elapsed())));
}

QString offerText(const QString &reason, const QString &fate)
{
    return reason + QStringLiteral("\rDas Rechenblatt ") + fate
           + QStringLiteral("\r\rSoll es stattdessen als PDF-Datei gespeichert werden?");
}

} // namespace

Q_DECLARE_METATYPE(Trouble)
Q_DECLARE_METATYPE(Cancelled)
Q_DECLARE_METATYPE(Afterwards)
Q_DECLARE_METATYPE(FakeScheduler::Request)

class PrintingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first sheet laid out loads the fonts, which on a busy machine may
    // take a good part of the short answer limit of printerOn(); once loaded,
    // a sheet is laid out in a few milliseconds.
    void initTestCase()
    {
        QVERIFY(!sheetpdf::render({QStringLiteral("x"), {QStringLiteral("1234*5")}, {}, {}},
                                  sheetpdf::standardLayout())
                     .isEmpty());
    }

    // A document longer than a page goes on over the next pages: every line
    // arrives once, whole, in order, with its leading spaces, and inside the
    // printable area. Without a printer (this test hides the print scheduler)
    // the pages are A4 with margins of 15 mm.
    void longDocumentIsSplitIntoPages()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("blatt.pdf"));
        PrintDocument document{QStringLiteral("Einreihige Multiplikation (Lösungsblatt)"), {}, {}, {}};
        for (int i = 1; i <= 100; ++i)
            document.lines.append((i % 2 ? QStringLiteral("123*4  Zeile %1   ")
                                         : QStringLiteral("  492  Zeile %1   "))
                                      .arg(i, 3, 10, QLatin1Char('0')));
        QtPrinter printer;
        QVERIFY(printer.saveAsPdf(document, file));

        const QString info = run(QStringLiteral("pdfinfo"), {file});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(info));
        QVERIFY(info.contains(QStringLiteral("Einreihige Multiplikation (Lösungsblatt)")));
        QVERIFY(info.contains(QStringLiteral("(A4)")));
        QVERIFY(run(QStringLiteral("pdffonts"), {file}).contains(QLatin1String("LiberationMono")));

        const QString text = run(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-fixed"), QString::number(kCharacterWidth), file,
                                  QStringLiteral("-")});
        QStringList lines;
        for (const QString &page : text.split(QLatin1Char('\f'), Qt::SkipEmptyParts))
            lines += page.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), document.lines.size());
        // The margin shows as the same indent on every line of every page.
        const qsizetype indent = lines.first().indexOf(QLatin1Char('1'));
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(lines[i].mid(indent), document.lines[i].trimmed().prepend(i % 2 ? QStringLiteral("  ") : QString()));

        const qreal margin = 15 / 25.4 * 72;
        const QString boxes = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
        static const QRegularExpression word(QStringLiteral("yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\""));
        int words = 0;
        for (auto it = word.globalMatch(boxes); it.hasNext(); ++words) {
            const QRegularExpressionMatch match = it.next();
            QVERIFY(match.captured(1).toDouble() >= margin - 0.5);
            QVERIFY(match.captured(2).toDouble() <= 842 - margin + 0.5);
        }
        QCOMPARE(words, 300);
    }

    // A sheet longer than a page breaks between its rows: the two-row sheet
    // (42 lines) puts its heading and four rows on the first A4 page and the
    // last row, whole, on the second.
    void sheetBreaksBetweenRows()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("blatt.pdf"));
        const PrintDocument sheet = sheetdocuments::solutionSheet(sheetkinds::kTwoRow, twoRowSheet());
        QtPrinter printer;
        QVERIFY(printer.saveAsPdf(sheet, file));

        const QStringList pages = pagesOf(file);
        QCOMPARE(pages.size(), 2);
        const QStringList first = pages[0].trimmed().split(QLatin1Char('\n'));
        const QStringList second = pages[1].trimmed().split(QLatin1Char('\n'));
        QCOMPARE(first.constFirst().trimmed(), QStringLiteral("Zweireihige Multiplikation (Lösungsblatt)"));
        QVERIFY2(first.constLast().trimmed().startsWith(QLatin1String("69104")), qPrintable(first.constLast()));
        QVERIFY2(second.constFirst().trimmed().startsWith(QLatin1String("1234*56")), qPrintable(second.constFirst()));
        QCOMPARE(second.size(), 6);
    }

    void unwritableFileFails()
    {
        QtPrinter printer;
        QVERIFY(!printer.saveAsPdf({QStringLiteral("x"), {QStringLiteral("1")}, {}, {}},
                                   QStringLiteral("/nonexistent-folder/blatt.pdf")));
        QVERIFY(!QFileInfo::exists(QStringLiteral("/nonexistent-folder")));
    }

    // This test hides the print scheduler: the print says so at once.
    void noSchedulerIsToldAtOnce()
    {
        QtPrinter printer;
        const PrintResult result = printer.print({QStringLiteral("x"), {QStringLiteral("1")}, {}, {}});
        QCOMPARE(result.outcome, PrintOutcome::ServiceNotRunning);
        QVERIFY(!result.mayStillPrint);
    }

    // While the print service is asked, the event loop runs (timers fire,
    // windows repaint) but a click or a key on a window is dropped, as a
    // modal box drops it; the work's answer arrives when it is done. The
    // work ends once the loop has ticked and the click and keys have been
    // tried, so that a busy machine cannot end it first.
    void waitKeepsTheEventLoopButHoldsOffInput()
    {
        QPushButton button(QStringLiteral("Aufgaben drucken"));
        button.setDefault(true); // Return clicks it, as Space does
        button.show();
        button.setFocus();
        QSignalSpy clicked(&button, &QPushButton::clicked);
        auto triedAll = std::make_shared<std::atomic_bool>(false);
        constexpr int kTicksBeforeClick = 5;
        int ticks = 0;
        bool busyCursorAtClick = false;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, &ticker, [&] {
            if (++ticks != kTicksBeforeClick)
                return;
            QTest::mouseClick(&button, Qt::LeftButton);
            QTest::keyClick(&button, Qt::Key_Space);
            QTest::keyClick(&button, Qt::Key_Return);
            const QCursor *cursor = QApplication::overrideCursor();
            busyCursorAtClick = cursor && cursor->shape() == Qt::BusyCursor;
            *triedAll = true;
        });
        ticker.start(10);
        auto answer = std::make_shared<int>(0);

        const bool finished = runBesideEventLoop(
            [answer, triedAll] {
                while (!*triedAll)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                *answer = 42;
            },
            QDeadlineTimer(kLimit));
        *triedAll = true; // ends the work, should the loop not have run

        QVERIFY2(finished, qPrintable(QStringLiteral("the wait ended at its limit after %1 ticks").arg(ticks)));
        QCOMPARE(*answer, 42);
        QVERIFY(busyCursorAtClick);
        QCOMPARE(clicked.size(), 0);
        QVERIFY(!QApplication::overrideCursor());
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::keyClick(&button, Qt::Key_Space);
        QTest::keyClick(&button, Qt::Key_Return);
        QCOMPARE(clicked.size(), 3);
    }

    // A box that opens while the wait holds the windows closes as a box
    // does (it closes through a close event of its own), and the wait goes
    // on to its end; the window manager's close box of a window is held off.
    void boxDuringTheWaitCloses()
    {
        QWidget window;
        window.show();
        bool boxClosedByItsButton = false;
        bool windowStayed = false;
        auto stepDone = std::make_shared<std::atomic_bool>(false);
        QTimer::singleShot(0, &window, [&, stepDone] {
            QCloseEvent wmClose;
            QSpontaneKeyEvent::setSpontaneous(&wmClose);
            QApplication::sendEvent(&window, &wmClose);
            windowStayed = window.isVisible();
            QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Drucken"), QStringLiteral("Text"),
                            QMessageBox::Ok, &window);
            QTimer::singleShot(0, &box, [&box, &boxClosedByItsButton] {
                box.button(QMessageBox::Ok)->click();
                boxClosedByItsButton = !box.isVisible();
                box.hide(); // ends the box in any case, so that the test goes on
            });
            box.exec();
            *stepDone = true;
        });

        const bool finished = runBesideEventLoop(
            [stepDone] {
                while (!*stepDone)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            },
            QDeadlineTimer(kLimit));

        QVERIFY(finished);
        QVERIFY(boxClosedByItsButton);
        QVERIFY(windowStayed);
    }

    // Work that does not end in time is left behind: the wait ends at the
    // deadline (after a timer of half of it, before one of twenty times it),
    // and the work finishes later on its own.
    void waitEndsAtTheDeadline()
    {
        constexpr std::chrono::milliseconds deadline{200};
        auto release = std::make_shared<std::atomic_bool>(false);
        auto done = std::make_shared<std::atomic_bool>(false);
        bool halfway = false;
        bool late = false;
        // Their context ends with this function: a timer that has not fired
        // by then must not write into a later test's stack.
        QObject context;
        QTimer::singleShot(deadline / 2, &context, [&] { halfway = true; });
        QTimer::singleShot(deadline * 20, &context, [&] { late = true; });

        const bool finished = runBesideEventLoop(
            [release, done] {
                while (!*release)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                *done = true;
            },
            QDeadlineTimer(deadline));

        QVERIFY(!finished);
        QVERIFY(halfway);
        QVERIFY(!late);
        QVERIFY(!*done);
        *release = true;
        QTRY_VERIFY_WITH_TIMEOUT(*done, 30000);
    }

    // The scheduler stops at each step of the hand-over (or answers too late,
    // or dies there), and goes on after the box: a sheet comes out after the
    // box only where the box says it may; every job the program knows of ends
    // cancelled, and the cancels come with growing pauses.
    void sheetComesOutOnlyWhereTheBoxSaysItMay_data()
    {
        using R = FakeScheduler::Request;
        QTest::addColumn<Trouble>("trouble");
        QTest::addColumn<R>("request");
        QTest::addColumn<Afterwards>("afterwards");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<Cancelled>("cancelled");

        const QString noAnswer = QStringLiteral("Der Druckdienst antwortet nicht.");
        const QString notHandedOver = QStringLiteral("Der Druckauftrag konnte nicht an den Drucker übergeben werden.");
        const QString notPrinted = QStringLiteral("wurde nicht gedruckt.");
        const QString mayPrint = QStringLiteral("wird möglicherweise später doch noch gedruckt.");
        const auto goesOn = Afterwards::GoesOn;
        const auto killed = Afterwards::KilledWhileWaitingThenRestarted;

        QTest::newRow("answers in time") << Trouble::None << R::CreateJob << goesOn
            << QStringLiteral("Das Rechenblatt wird gedruckt ...\r\r") << true << Cancelled::No;
        QTest::newRow("stops before the job is created") << Trouble::StopAt << R::CreateJob << goesOn
            << offerText(noAnswer, notPrinted) << false << Cancelled::EitherWay;
        QTest::newRow("stops while the document is handed over") << Trouble::StopAt << R::SendDocument << goesOn
            << offerText(noAnswer, notPrinted) << false << Cancelled::Yes;
        QTest::newRow("stops as the job is released") << Trouble::StopAt << R::ReleaseJob << goesOn
            << offerText(noAnswer, mayPrint) << true << Cancelled::Yes;
        QTest::newRow("answers the release too late") << Trouble::AnswerLateAt << R::ReleaseJob << goesOn
            << offerText(noAnswer, mayPrint) << true << Cancelled::Yes;
        QTest::newRow("dies while the document is handed over") << Trouble::StopAt << R::SendDocument << killed
            << offerText(notHandedOver, notPrinted) << false << Cancelled::Yes;
        QTest::newRow("dies as the job is released") << Trouble::StopAt << R::ReleaseJob << killed
            << offerText(notHandedOver, mayPrint) << false << Cancelled::Yes;
    }

    void sheetComesOutOnlyWhereTheBoxSaysItMay()
    {
        QFETCH(Trouble, trouble);
        QFETCH(FakeScheduler::Request, request);
        QFETCH(Afterwards, afterwards);
        QFETCH(QString, box);
        QFETCH(bool, printed);
        QFETCH(Cancelled, cancelled);
        const auto shared = std::make_shared<FakeScheduler>();
        FakeScheduler &scheduler = *shared;
        if (trouble == Trouble::StopAt)
            scheduler.stopAt(request);
        else if (trouble == Trouble::AnswerLateAt)
            scheduler.answerLateAt(request);
        QtPrinter printer = printerOn(shared);
        ScriptedDialogs dialogs;
        dialogs.answers = {DialogAnswer::Yes, DialogAnswer::No};
        PrintCommand command(sheetkinds::kOneRow, dialogs, printer, [] { return false; });
        QElapsedTimer sinceKill;
        QTimer killer;
        if (afterwards == Afterwards::KilledWhileWaitingThenRestarted) {
            QObject::connect(&killer, &QTimer::timeout, &killer, [&] {
                if (!scheduler.stoppedWithRequest())
                    return;
                scheduler.kill();
                sinceKill.start();
                killer.stop();
            });
            killer.start(5);
        }

        command.run(SheetPart::Tasks, {QStringLiteral("1234*5")});

        QCOMPARE(dialogs.messages.size(), 2);
        QCOMPARE(dialogs.messages[1].text, box);
        if (afterwards == Afterwards::GoesOn) {
            QVERIFY2(trouble != Trouble::StopAt || scheduler.stoppedWithRequest(),
                     "the print gave up before it reached the stop: the limit is too short for this machine");
            scheduler.goOn();
        } else {
            QVERIFY2(sinceKill.isValid(), "the scheduler was not killed while the print waited on it");
            cancelsPauseWhileDown(scheduler, sinceKill);
            if (QTest::currentTestFailed())
                return;
            scheduler.restart();
        }
        if (cancelled == Cancelled::Yes)
            QVERIFY2(waitFor([&] { return scheduler.jobs().value(1).cancelled; }, std::chrono::seconds(20)),
                     qPrintable(QStringLiteral("the job cancelled in the background; %1 cancels sent")
                                    .arg(scheduler.cancelRequests())));
        const QMap<int, FakeScheduler::Job> jobs = scheduler.jobs();
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs[1].printed, printed);
        if (cancelled != Cancelled::EitherWay)
            QCOMPARE(jobs[1].cancelled, cancelled == Cancelled::Yes);
        if (box.contains(QStringLiteral("wurde nicht gedruckt")))
            QVERIFY2(!jobs[1].printed, "printed after the box said it was not");
    }

    void clipboardHoldsBothFlavours()
    {
        QtClipboard clipboard;
        const QString plain = QStringLiteral("123*4   \r\n \r\n\r\n\r\n123*4   \r\n  492   \r\n");
        const QString html = QStringLiteral("<pre>123*4</pre>");
        QVERIFY(clipboard.setText(plain, html));
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(data->text(), plain);
        QCOMPARE(data->html(), html);
    }
};

QTEST_MAIN(PrintingTest)
#include "tst_printing.moc"
