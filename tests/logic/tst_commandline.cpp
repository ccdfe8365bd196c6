// The command line before any window: the zoom factor from --zoom or SM_ZOOM,
// and what the program refuses.

#include "commandline.h"

#include <QtTest>

class CommandLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void zoom_data();
    void zoom();
    void rejection_data();
    void rejection();
};

void CommandLineTest::zoom_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<double>("factor"); // 0: refused with a message
    QTest::newRow("nothing given") << QStringList{} << "" << 1.0;
    QTest::newRow("--zoom 2") << QStringList{"--zoom", "2"} << "" << 2.0;
    QTest::newRow("--zoom=1.5") << QStringList{"--zoom=1.5"} << "" << 1.5;
    QTest::newRow("German comma") << QStringList{"--zoom", "1,5"} << "" << 1.5;
    QTest::newRow("largest") << QStringList{"--zoom", "3"} << "" << 3.0;
    QTest::newRow("SM_ZOOM") << QStringList{} << "2" << 2.0;
    QTest::newRow("--zoom before SM_ZOOM") << QStringList{"--zoom", "1.5"} << "2" << 1.5;
    QTest::newRow("after -- an argument") << QStringList{"--", "--zoom", "2"} << "" << 1.0;
    QTest::newRow("smaller than 1") << QStringList{"--zoom", "0.5"} << "" << 0.0;
    QTest::newRow("larger than 3") << QStringList{"--zoom", "3.5"} << "" << 0.0;
    QTest::newRow("a word") << QStringList{"--zoom", "gross"} << "" << 0.0;
    QTest::newRow("not a number") << QStringList{"--zoom=nan"} << "" << 0.0;
    QTest::newRow("no factor") << QStringList{"--zoom"} << "" << 0.0;
    QTest::newRow("SM_ZOOM a word") << QStringList{} << "zwei" << 0.0;
}

void CommandLineTest::zoom()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, environment);
    QFETCH(double, factor);
    arguments.prepend(QStringLiteral("schriftliche-multiplikation"));
    const commandline::Zoom zoom = commandline::zoomOf(arguments, environment);
    if (factor == 0.0) {
        QVERIFY(zoom.error.contains(QLatin1String("zoom")) || zoom.error.contains("SM_ZOOM"));
        QVERIFY2(!zoom.error.contains(QLatin1Char('\n')), qPrintable(zoom.error));
    } else {
        QVERIFY2(zoom.error.isEmpty(), qPrintable(zoom.error));
        QCOMPARE(zoom.factor, factor);
    }
}

void CommandLineTest::rejection_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("rejected"); // what the message names, empty when accepted
    QTest::newRow("nothing") << QStringList{} << "";
    QTest::newRow("--zoom 2") << QStringList{"--zoom", "2"} << "";
    QTest::newRow("a file name") << QStringList{"aufgabe.txt"} << "aufgabe.txt";
    QTest::newRow("an argument after --zoom 2") << QStringList{"--zoom", "2", "drei"} << "drei";
    QTest::newRow("an unknown option") << QStringList{"--bogus"} << "bogus";
}

void CommandLineTest::rejection()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, rejected);
    arguments.prepend(QStringLiteral("schriftliche-multiplikation"));
    const QString message = commandline::rejectionOf(arguments);
    QVERIFY2(message.isEmpty() == rejected.isEmpty(), qPrintable(message));
    QVERIFY2(message.contains(rejected), qPrintable(message));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
