// Qt's side of the worksheet's outputs: the pages written for the printer
// (here into a PDF file, which the print fallback writes the same way) and
// the clipboard with its two flavours. The PDF is read back with poppler's
// pdftotext, as a teacher's viewer would show it.

#include "printer.h"
#include "qtclipboard.h"
#include "qtprinter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return QStringLiteral("%1 failed: %2").arg(program, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Courier New 18 pt advances 0.6 em per character.
constexpr double kCharacterWidth = 18 * 0.6;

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
        PrintDocument document{QStringLiteral("Einreihige Multiplikation (Lösungsblatt)"), {}};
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

    void unwritableFileFails()
    {
        QtPrinter printer;
        QVERIFY(!printer.saveAsPdf({QStringLiteral("x"), {QStringLiteral("1")}},
                                   QStringLiteral("/nonexistent-folder/blatt.pdf")));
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
