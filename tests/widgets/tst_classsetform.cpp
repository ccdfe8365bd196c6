// The window "Klassensatz": its choices ask for exactly what the equivalent
// command line asks for, "Treppe" only where it applies, and a file that
// cannot be written is told in the command line's words while the window
// keeps its choices.

#include "classsetfile.h"
#include "classsetform.h"
#include "requestcheckbox.h"
#include "scriptedrandom.h"
#include "scripteddialogs.h"
#include "seededrandom.h"
#include "trainerfixture.h"

#include <QFileInfo>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

// Drives the class-set window through its real controls. A Window helper builds ClassSetForm with
// scripted dialogs and a writer that only records each Request. The tests type a count, click a
// sheet option and, if wanted, the staircase box, then press Befehl1. The recorded request must
// equal what classsetoptions::parse builds from the matching command line. Further tests cover the
// staircase box per sheet, a real write to a folder that fails and keeps the choices, and closing
// by Befehl2 or Escape.
Q_DECLARE_METATYPE(classsetoptions::Request)

namespace {

// The window with a writer that only records what it is asked for.
struct Window
{
    // The writer lambda appends the request and returns an empty QString. The tests then expect
    // the success message with Open/Close buttons, so an empty return counts as a written file.
    Window()
        : form(dialogs, [this](const classsetoptions::Request &request) {
            requests.append(request);
            return QString();
        })
    {
        // Every test must close this form before it ends, because cleanup fails while any window
        // is still visible.
        form.start();
    }

    // A choice as the teacher makes it: the number typed, the rest clicked.
    void choose(int count, const char *sheet, bool staircase)
    {
        auto *number = kit::control<QSpinBox>(&form, "Drehfeld1");
        number->setFocus();
        number->selectAll();
        // The spin box is focused and its text selected, so the typed digits replace the old
        // value. In the "345 typed" row the spin box takes "3" and "4" but refuses the final "5",
        // because 345 is above 100, so the request carries 34.
        QTest::keyClicks(number, QString::number(count));
        kit::click(&form, sheet);
        if (staircase)
            kit::click(&form, "Kontroll1");
    }

    // Members are built in declaration order, so dialogs and requests exist before form's
    // constructor receives them.
    ScriptedDialogs dialogs;
    QList<classsetoptions::Request> requests;
    ClassSetForm form;
};

} // namespace

class ClassSetFormTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { kit::quietPlatformMessages(); }
    // A window left visible by a test fails that test here.
    void cleanup() { QCOMPARE(kit::visibleWindows(), QStringList()); }

    void sameAsTheCommandLine_data();
    void sameAsTheCommandLine();
    void staircaseOnlyWhereItApplies_data();
    void staircaseOnlyWhereItApplies();
    void writeFailureKeepsTheChoices();
    void closes_data();
    void closes();
};

void ClassSetFormTest::sameAsTheCommandLine_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("staircase");
    QTest::addColumn<QStringList>("commandLine");
    QTest::addColumn<QString>("suggested");
    QTest::newRow("25 einreihig") << 25 << "Option1" << false
                                  << QStringList{"--klassensatz", "25", "--blatt", "einreihig"}
                                  << "Klassensatz einreihig 25 Blätter.pdf";
    // With a count of 1 the suggested name uses "Blatt" instead of "Blätter".
    QTest::newRow("1 zweireihig") << 1 << "Option2" << false
                                  << QStringList{"--klassensatz", "1", "--blatt", "zweireihig"}
                                  << "Klassensatz zweireihig 1 Blatt.pdf";
    // "Treppe" goes into the suggested name between the sheet and the count.
    QTest::newRow("28 zweireihig, Treppe")
        << 28 << "Option2" << true
        << QStringList{"--klassensatz", "28", "--blatt", "zweireihig", "--treppe"}
        << "Klassensatz zweireihig Treppe 28 Blätter.pdf";
    QTest::newRow("100 dreireihig, Treppe")
        << 100 << "Option3" << true
        << QStringList{"--klassensatz", "100", "--blatt", "dreireihig", "--treppe"}
        << "Klassensatz dreireihig Treppe 100 Blätter.pdf";
    // More than 100 cannot be typed.
    QTest::newRow("345 typed") << 345 << "Option3" << false
                               << QStringList{"--klassensatz", "34", "--blatt", "dreireihig"}
                               << "Klassensatz dreireihig 34 Blätter.pdf";
}

void ClassSetFormTest::sameAsTheCommandLine()
{
    QFETCH(int, count);
    QFETCH(QString, sheet);
    QFETCH(bool, staircase);
    QFETCH(QStringList, commandLine);
    QFETCH(QString, suggested);
    Window window;
    window.choose(count, qPrintable(sheet), staircase);
    const QString path = QStringLiteral("/tmp/klasse.pdf");
    // This is the scripted answer of the save dialog, used by the Befehl1 click below.
    window.dialogs.savePaths = {path};
    kit::click(&window.form, "Befehl1");

    QString problem;
    // The program name comes first, as in a real argument list, and "--pdf" with the chosen path
    // is added at the end. If parsing fails, problem is filled in and QVERIFY2 prints it.
    const auto expected = classsetoptions::parse(
        QStringList{"schriftliche-multiplikation"} + commandLine + QStringList{"--pdf", path}, problem);
    QVERIFY2(expected, qPrintable(problem));
    QCOMPARE(window.requests, QList<classsetoptions::Request>{*expected});
    // saveRequests holds the file name each save dialog suggested, one per dialog.
    QCOMPARE(window.dialogs.saveRequests, QStringList{suggested});
    // The result names the file and offers to open it.
    QCOMPARE(window.dialogs.messages.size(), 1);
    const MessageRequest &told = window.dialogs.messages.first();
    QCOMPARE(told.title, QStringLiteral("Klassensatz"));
    QVERIFY2(told.text.contains(path), qPrintable(told.text));
    QCOMPARE(told.buttons, DialogButtons::OpenClose);
    window.form.close();
}

void ClassSetFormTest::staircaseOnlyWhereItApplies_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("applies");
    QTest::newRow("einreihig") << "Option1" << false;
    QTest::newRow("zweireihig") << "Option2" << true;
    QTest::newRow("dreireihig") << "Option3" << true;
}

void ClassSetFormTest::staircaseOnlyWhereItApplies()
{
    QFETCH(QString, sheet);
    QFETCH(bool, applies);
    Window window;
    // From a sheet where it applies and is ticked, or from one where it does not.
    window.choose(5, applies ? "Option1" : "Option2", !applies);
    kit::click(&window.form, qPrintable(sheet));
    auto *staircase = kit::control<RequestCheckBox>(&window.form, "Kontroll1");
    QCOMPARE(staircase->isEnabled(), applies);
    // Before any click here, the request carries no staircase, even for einreihig where the box
    // may still be ticked from zweireihig.
    QCOMPARE(window.form.choice().request({}).staircase, false);
    const bool ticked = staircase->isChecked();
    kit::click(&window.form, "Kontroll1");
    // A click on the disabled box leaves its state alone. On an enabled box it toggles.
    QCOMPARE(staircase->isChecked(), applies ? !ticked : ticked);
    QCOMPARE(window.form.choice().request({}).staircase, applies);
    window.form.close();
}

void ClassSetFormTest::writeFailureKeepsTheChoices()
{
    ScriptedDialogs dialogs;
    // A fixed seed and a fixed clock keep the written file the same on every run.
    SeededRandom random(21);
    FixedClock clock;
    ClassSetForm form(dialogs, [&](const classsetoptions::Request &request) {
        return classsetfile::write(request, random, clock);
    });
    form.start();
    auto *number = kit::control<QSpinBox>(&form, "Drehfeld1");
    number->setValue(3);
    kit::click(&form, "Option3");
    kit::click(&form, "Kontroll1");
    const QTemporaryDir folder;
    // One path is used per Befehl1 click. The first is the folder itself, so the write fails. The
    // second is a file inside the folder, so the second save succeeds.
    dialogs.savePaths = {folder.path(), folder.filePath(QStringLiteral("k.pdf"))};

    kit::click(&form, "Befehl1");
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.first().title, QStringLiteral("Klassensatz"));
    QCOMPARE(dialogs.messages.first().text,
             QStringLiteral("Der Klassensatz wurde nicht geschrieben: „%1“ ist ein Ordner.")
                 .arg(folder.path()));
    QCOMPARE(dialogs.messages.first().icon, DialogIcon::Critical);
    QVERIFY(form.isVisible());
    QCOMPARE(number->value(), 3);
    QVERIFY(kit::control<QRadioButton>(&form, "Option3")->isChecked());
    QVERIFY(kit::control<RequestCheckBox>(&form, "Kontroll1")->isChecked());

    // Saved again with the same choices, elsewhere.
    kit::click(&form, "Befehl1");
    QCOMPARE(dialogs.messages.size(), 2);
    QCOMPARE(dialogs.messages.last().buttons, DialogButtons::OpenClose);
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("k.pdf"))).size() > 0);
    QVERIFY(form.isVisible());
    form.close();
}

void ClassSetFormTest::closes_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Schließen") << false;
    QTest::newRow("Esc") << true;
}

void ClassSetFormTest::closes()
{
    QFETCH(bool, byKey);
    Window window;
    QSignalSpy finished(&window.form, &ClassSetForm::finished);
    if (byKey)
        QTest::keyClick(kit::control(&window.form, "Drehfeld1"), Qt::Key_Escape);
    else
        kit::click(&window.form, "Befehl2");
    QVERIFY(!window.form.isVisible());
    QCOMPARE(finished.size(), 1);
    // Closing never reaches the save dialog.
    QVERIFY(window.dialogs.saveRequests.isEmpty());
}

QTEST_MAIN(ClassSetFormTest)
#include "tst_classsetform.moc"
