// Qt's side of the worksheet's outputs: the pages written for the printer
// (here into a PDF file, which the print fallback writes the same way), the
// wait on the print service, and the clipboard with its two flavours. The PDF
// is read back with poppler's pdftotext, as a teacher's viewer would show it.

#include "besideeventloop.h"
#include "printer.h"
#include "qtclipboard.h"
#include "qtprinter.h"
#include "sheetdocuments.h"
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

} // namespace

class PrintingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:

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
        QCOMPARE(printer.print({QStringLiteral("x"), {QStringLiteral("1")}, {}, {}}),
                 PrintOutcome::ServiceNotRunning);
    }

    // While the print service is asked, the event loop runs (timers fire,
    // windows repaint) but a click or a key on a window is dropped, as a
    // modal box drops it; the work's answer arrives when it is done.
    void waitKeepsTheEventLoopButHoldsOffInput()
    {
        QPushButton button(QStringLiteral("Aufgaben drucken"));
        button.setDefault(true); // Return clicks it, as Space does
        button.show();
        button.setFocus();
        QSignalSpy clicked(&button, &QPushButton::clicked);
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, &ticker, [&] { ++ticks; });
        ticker.start(10);
        auto triedAll = std::make_shared<std::atomic_bool>(false);
        QTimer::singleShot(0, &button, [&, triedAll] {
            QTest::mouseClick(&button, Qt::LeftButton);
            QTest::keyClick(&button, Qt::Key_Space);
            QTest::keyClick(&button, Qt::Key_Return);
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
            *triedAll = true;
        });
        auto answer = std::make_shared<int>(0);

        const bool finished = runBesideEventLoop(
            [answer, triedAll] {
                while (!*triedAll)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                *answer = 42;
            },
            QDeadlineTimer(kLimit));

        QVERIFY(finished);
        QCOMPARE(*answer, 42);
        QVERIFY(ticks > 0);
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
        QTimer::singleShot(deadline / 2, [&] { halfway = true; });
        QTimer::singleShot(deadline * 20, [&] { late = true; });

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
        QTRY_VERIFY(*done);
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
