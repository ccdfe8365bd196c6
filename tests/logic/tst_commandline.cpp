// The command line before any window: the zoom factor from --zoom or SM_ZOOM
// and how far it may go on a screen, the options of the class set, and what
// the program refuses.

#include "classsetoptions.h"
#include "commandline.h"

#include <QtTest>

// QFETCH of these types needs them registered with the meta-type system, since the data columns
// below hold them.
Q_DECLARE_METATYPE(classsetoptions::Request)
Q_DECLARE_METATYPE(classsetoptions::Mode)

class CommandLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void zoom_data();
    void zoom();
    void rejection_data();
    void rejection();
    void zoomFitsTheScreen_data();
    void zoomFitsTheScreen();
    void classSet_data();
    void classSet();
    void mode_data();
    void mode();
};

void CommandLineTest::zoom_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<double>("factor"); // 0: refused with a message
    QTest::newRow("nothing given") << QStringList{} << "" << 1.0;
    QTest::newRow("--zoom 2") << QStringList{"--zoom", "2"} << "" << 2.0;
    QTest::newRow("--zoom=1.5") << QStringList{"--zoom=1.5"} << "" << 1.5;
    // A decimal comma is read like a point.
    QTest::newRow("German comma") << QStringList{"--zoom", "1,5"} << "" << 1.5;
    QTest::newRow("--zoom 1") << QStringList{"--zoom", "1"} << "" << 1.0;
    QTest::newRow("largest") << QStringList{"--zoom", "3"} << "" << 3.0;
    QTest::newRow("SM_ZOOM") << QStringList{} << "2" << 2.0;
    // With both given, --zoom decides and SM_ZOOM is ignored.
    QTest::newRow("--zoom before SM_ZOOM") << QStringList{"--zoom", "1.5"} << "2" << 1.5;
    // After "--" the rest are plain arguments, not options, so the zoom stays at 1.
    QTest::newRow("after -- an argument") << QStringList{"--", "--zoom", "2"} << "" << 1.0;
    // The accepted range is 1 to 3 inclusive: 0.5 and 3.5 are refused, while 1 and 3 pass above.
    QTest::newRow("smaller than 1") << QStringList{"--zoom", "0.5"} << "" << 0.0;
    QTest::newRow("larger than 3") << QStringList{"--zoom", "3.5"} << "" << 0.0;
    QTest::newRow("a word") << QStringList{"--zoom", "gross"} << "" << 0.0;
    // nan is refused even though it parses as a floating-point value.
    QTest::newRow("not a number") << QStringList{"--zoom=nan"} << "" << 0.0;
    QTest::newRow("no factor") << QStringList{"--zoom"} << "" << 0.0;
    QTest::newRow("SM_ZOOM a word") << QStringList{} << "zwei" << 0.0;
    // A second --zoom is refused, even in the = form.
    QTest::newRow("--zoom twice") << QStringList{"--zoom", "2", "--zoom=1.5"} << "" << 0.0;
}

void CommandLineTest::zoom()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, environment);
    QFETCH(double, factor);
    // The parsers take arguments[0] as the program name, so each row's list gets one put in front.
    arguments.prepend(QStringLiteral("schriftliche-multiplikation"));
    const commandline::Zoom zoom = commandline::zoomOf(arguments, environment);
    if (factor == 0.0) {
        // A refusal must name the option or the variable it came from, and stay on one line.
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
    // Emptiness must match; contains("") is always true, so for accepted rows only the first check
    // has any effect.
    QVERIFY2(message.isEmpty() == rejected.isEmpty(), qPrintable(message));
    QVERIFY2(message.contains(rejected), qPrintable(message));
}

void CommandLineTest::zoomFitsTheScreen_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("scaleAlreadySet"); // QT_SCALE_FACTOR
    QTest::addColumn<QSizeF>("available");        // at the scale already set
    QTest::addColumn<double>("scaleFactor");
    QTest::addColumn<QString>("notice"); // empty: none
    // The available sizes are in pixels at the scale already set.
    const QSizeF large(2560, 1400);
    const QSizeF school(1280, 1024);
    QTest::newRow("2 on a large screen") << 2.0 << "" << large << 2.0 << "";
    QTest::newRow("3 on a large screen") << 3.0 << "" << large << 3.0 << "";
    // Factor 2 fits 1280x1024 unchanged and needs no notice.
    QTest::newRow("2 on 1280x1024") << 2.0 << "" << school << 2.0 << "";
    // The start menu at 2.2 is 983 pixels high; 2.3 would be 1028.
    QTest::newRow("3 on 1280x1024") << 3.0 << "" << school << 2.2 << "Zoomfaktor 3 passen";
    // 2.5 is capped at the same 2.2 as 3, and the notice names that factor with a decimal comma.
    QTest::newRow("2,5 on 1280x1024") << 2.5 << "" << school << 2.2 << "mit dem Faktor 2,2";
    // A 1024x768 screen allows only 1.6.
    QTest::newRow("1024x768") << 2.0 << "" << QSizeF(1024, 768) << 1.6 << "1,6";
    // The scale already set multiplies with the zoom: 1.5 × 2 gives 3.0 in the plan.
    QTest::newRow("QT_SCALE_FACTOR times the zoom") << 2.0 << "1.5" << QSizeF(1706, 1066)
                                                    << 3.0 << "";
    // 1280x1024 at factor 2 leaves 640x512: the zoom adds nothing, and
    // the desktop's own factor stays.
    QTest::newRow("QT_SCALE_FACTOR 2, zoom 3") << 3.0 << "2" << QSizeF(640, 512) << 2.0
                                               << "mit dem Faktor 1 gezeigt";
    // An unreadable QT_SCALE_FACTOR counts as 1, so zoom 2 gives 2.0 with no notice.
    QTest::newRow("QT_SCALE_FACTOR not a number") << 2.0 << "zwei" << large << 2.0 << "";
    // An empty size means the screen is unknown: the zoom passes unchecked and the fit checks
    // below are skipped.
    QTest::newRow("screen unknown") << 3.0 << "" << QSizeF() << 3.0 << "";
}

void CommandLineTest::zoomFitsTheScreen()
{
    QFETCH(double, zoom);
    QFETCH(QString, scaleAlreadySet);
    QFETCH(QSizeF, available);
    QFETCH(double, scaleFactor);
    QFETCH(QString, notice);
    const commandline::ZoomPlan plan = commandline::planZoom(zoom, scaleAlreadySet, available);
    QCOMPARE(plan.scaleFactor, scaleFactor);
    // The notice must be empty exactly when none is expected, and must contain the expected
    // fragment.
    QVERIFY2(plan.notice.isEmpty() == notice.isEmpty() && plan.notice.contains(notice),
             qPrintable(plan.notice));
    QVERIFY(!plan.notice.contains(QLatin1Char('\n')));
    if (!available.isEmpty()) {
        // The zoom's own part of the scale is scaleFactor over the scale already set, or over 1
        // when that is no positive number: 3.0 / 1.5 = 2.0 for the QT_SCALE_FACTOR row.
        const double zoomed = scaleFactor / (scaleAlreadySet.toDouble() > 0 ? scaleAlreadySet.toDouble() : 1.0);
        QVERIFY(commandline::kLargestWindow.width() * zoomed <= available.width());
        // The height may overflow only when the zoom adds nothing, as in the 640x512 row where 2.0
        // / 2 = 1.
        QVERIFY(commandline::kLargestWindow.height() * zoomed <= available.height() || zoomed == 1.0);
    }
}

namespace {

// The fields in order are form, staircase, sheet count and PDF file; most accepted rows expect
// this two-row set of 28.
const classsetoptions::Request kSet{&sheetkinds::kTwoRow, false, 28, "k.pdf"};

classsetoptions::Request with(const SheetKind &kind, bool staircase, int count)
{
    return {&kind, staircase, count, "k.pdf"};
}

} // namespace

void CommandLineTest::classSet_data()
{
    using R = classsetoptions::Request;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<R>("request");
    QTest::addColumn<QString>("refusal"); // what the one line names; empty when accepted
    const QStringList pdf{"--pdf", "k.pdf"};
    // The --blatt names einreihig, zweireihig and dreireihig pick the three SheetKind constants.
    QTest::newRow("einreihig") << QStringList{"--klassensatz", "28", "--blatt", "einreihig"} + pdf
                               << with(sheetkinds::kOneRow, false, 28) << "";
    QTest::newRow("zweireihig") << QStringList{"--klassensatz", "28", "--blatt", "zweireihig"} + pdf
                                << kSet << "";
    // --treppe sets the staircase field of the request.
    QTest::newRow("dreireihig, Treppe")
        << QStringList{"--klassensatz", "28", "--blatt", "dreireihig", "--treppe"} + pdf
        << with(sheetkinds::kThreeRow, true, 28) << "";
    // Counts 1 and 100 are the bounds of the accepted range; 0 and 101 are refused below.
    QTest::newRow("1 sheet") << QStringList{"--klassensatz", "1", "--blatt", "zweireihig"} + pdf
                             << with(sheetkinds::kTwoRow, false, 1) << "";
    QTest::newRow("100 sheets") << QStringList{"--klassensatz", "100", "--blatt", "zweireihig"} + pdf
                                << with(sheetkinds::kTwoRow, false, 100) << "";
    // Every option also takes its value joined with '='.
    QTest::newRow("--klassensatz=28") << QStringList{"--klassensatz=28", "--blatt=zweireihig", "--pdf=k.pdf"}
                                      << kSet << "";
    // --zoom may stand beside the class set options.
    QTest::newRow("--zoom beside it") << QStringList{"--zoom", "2", "--klassensatz", "28", "--blatt", "zweireihig"} + pdf
                                      << kSet << "";
    const QStringList two{"--blatt", "zweireihig", "--pdf", "k.pdf"};
    QTest::newRow("0 sheets") << QStringList{"--klassensatz", "0"} + two << R{} << "1 bis 100";
    QTest::newRow("101 sheets") << QStringList{"--klassensatz", "101"} + two << R{} << "1 bis 100";
    // An unreadable count is quoted back in German quotation marks.
    QTest::newRow("a word") << QStringList{"--klassensatz", "drei"} + two << R{} << "„drei“";
    // Without --klassensatz, --blatt and --pdf are refused as belonging to it.
    QTest::newRow("no --klassensatz") << two << R{} << "gehören zu --klassensatz";
    QTest::newRow("no --blatt") << QStringList{"--klassensatz", "3"} + pdf << R{} << "--blatt fehlt";
    QTest::newRow("vierreihig") << QStringList{"--klassensatz", "3", "--blatt", "vierreihig"} + pdf
                                << R{} << "„vierreihig“";
    // --treppe is refused for the one-row form.
    QTest::newRow("Treppe einreihig")
        << QStringList{"--klassensatz", "3", "--blatt", "einreihig", "--treppe"} + pdf << R{}
        << "--treppe gibt es nur";
    QTest::newRow("no --pdf") << QStringList{"--klassensatz", "3", "--blatt", "einreihig"} << R{}
                              << "--pdf fehlt";
    // A trailing plain argument is named in the refusal.
    QTest::newRow("an argument more") << QStringList{"--klassensatz", "3"} + two + QStringList{"mehr"}
                                      << R{} << "mehr";
    QTest::newRow("an unknown option") << QStringList{"--klassensatz", "3", "--bunt"} + two << R{}
                                       << "bunt";
    QTest::newRow("--klassensatz twice") << QStringList{"--klassensatz", "3", "--klassensatz", "5"} + two
                                         << R{} << "--klassensatz ist mehr als einmal";
    QTest::newRow("--pdf twice") << QStringList{"--klassensatz", "3", "--pdf", "a.pdf"} + two << R{}
                                 << "--pdf ist mehr als einmal";
    // --blatt=dreireihig and --blatt zweireihig count as the same option given twice.
    QTest::newRow("--blatt twice, once with =")
        << QStringList{"--klassensatz", "3", "--blatt=dreireihig"} + two << R{}
        << "--blatt ist mehr als einmal";
    QTest::newRow("--treppe twice")
        << QStringList{"--klassensatz", "3", "--treppe", "--treppe"} + two << R{}
        << "--treppe ist mehr als einmal";
    // --zoom given twice is refused here as well, not only by zoomOf.
    QTest::newRow("--zoom twice") << QStringList{"--zoom", "2", "--zoom", "3", "--klassensatz", "3"} + two
                                  << R{} << "--zoom ist mehr als einmal";
}

void CommandLineTest::classSet()
{
    QFETCH(QStringList, arguments);
    QFETCH(classsetoptions::Request, request);
    QFETCH(QString, refusal);
    arguments.prepend(QStringLiteral("schriftliche-multiplikation"));
    QString problem;
    // parse returns a Request on success and otherwise leaves the reason in problem.
    const std::optional<classsetoptions::Request> parsed = classsetoptions::parse(arguments, problem);
    if (refusal.isEmpty()) {
        QVERIFY2(parsed && problem.isEmpty(), qPrintable(problem));
        // The comparison relies on Request's operator==.
        QVERIFY(*parsed == request);
    } else {
        QVERIFY(!parsed);
        // The refusal must name the expected fragment and stay on one line.
        QVERIFY2(problem.contains(refusal) && !problem.contains(QLatin1Char('\n')),
                 qPrintable(problem));
    }
}

void CommandLineTest::mode_data()
{
    using M = classsetoptions::Mode;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<M>("mode");
    QTest::addColumn<QStringList>("forTheWindows"); // what the windows' parser sees
    QTest::newRow("nothing") << QStringList{} << M::None << QStringList{};
    QTest::newRow("--zoom 2") << QStringList{"--zoom", "2"} << M::None << QStringList{"--zoom", "2"};
    // A bare --klassensatz asks for the class set window and is taken out of what the windows'
    // parser sees.
    QTest::newRow("--klassensatz alone") << QStringList{"--klassensatz"} << M::Window << QStringList{};
    QTest::newRow("--zoom, then --klassensatz") << QStringList{"--zoom", "2", "--klassensatz"}
                                                << M::Window << QStringList{"--zoom", "2"};
    // Its position among the other options does not matter; --zoom passes through either way.
    QTest::newRow("--klassensatz, then --zoom") << QStringList{"--klassensatz", "--zoom", "2"}
                                                << M::Window << QStringList{"--zoom", "2"};
    // With a value or any other class set option the class set runs as a command, and the
    // arguments pass through unchanged.
    QTest::newRow("with a number") << QStringList{"--klassensatz", "3"} << M::Command
                                   << QStringList{"--klassensatz", "3"};
    // Even an empty = value means command mode.
    QTest::newRow("with =") << QStringList{"--klassensatz="} << M::Command
                            << QStringList{"--klassensatz="};
    QTest::newRow("with --blatt") << QStringList{"--klassensatz", "--blatt", "einreihig"}
                                  << M::Command << QStringList{"--klassensatz", "--blatt", "einreihig"};
    // A repeated --klassensatz also means command mode.
    QTest::newRow("twice") << QStringList{"--klassensatz", "--klassensatz"} << M::Command
                           << QStringList{"--klassensatz", "--klassensatz"};
    // --pdf alone, without --klassensatz, already means command mode.
    QTest::newRow("--pdf alone") << QStringList{"--pdf", "k.pdf"} << M::Command
                                 << QStringList{"--pdf", "k.pdf"};
    // After "--" nothing is an option, so no mode is chosen and the list is left as it is.
    QTest::newRow("after --") << QStringList{"--", "--klassensatz"} << M::None
                              << QStringList{"--", "--klassensatz"};
}

void CommandLineTest::mode()
{
    QFETCH(QStringList, arguments);
    QFETCH(classsetoptions::Mode, mode);
    QFETCH(QStringList, forTheWindows);
    arguments.prepend(QStringLiteral("schriftliche-multiplikation"));
    forTheWindows.prepend(QStringLiteral("schriftliche-multiplikation"));
    QCOMPARE(classsetoptions::mode(arguments), mode);
    QCOMPARE(classsetoptions::withoutWindowRequest(arguments), forTheWindows);
}

// Runs the tests without a GUI application, since none of the functions under test opens a window.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
