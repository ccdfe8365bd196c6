// Long runs stay flat: many number-catch ticks, memory clicks and open, solve
// and close cycles of every exercise form, with the resident memory read
// before and after. The test runs a short version and checks only that the
// memory does not keep growing; bench/longrun.sh runs the long one
// (SM_LONGRUN_SCALE=10) and reports the figures.

#include "application.h"
#include "memoryform.h"
#include "multirowform.h"
#include "numbercatch.h"
#include "numbercatchform.h"
#include "onerowexercise.h"
#include "onerowform.h"
#include "scriptedclipboard.h"
#include "dialogs.h"
#include "scriptedprinter.h"
#include "scriptedrandom.h"
#include "seededrandom.h"
#include "startmenuform.h"
#include "trainerfixture.h"

#include <QFile>
#include <QHash>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Resident memory of this process, in KiB.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Answers every box with its default and counts them by title, keeping
// nothing else: a test that recorded every box would grow by itself.
class CountingDialogs final : public Dialogs
{
public:
    DialogAnswer message(const MessageRequest &request) override
    {
        ++shown[request.title];
        return request.buttons == DialogButtons::YesNo ? DialogAnswer::No : DialogAnswer::Ok;
    }
    QString input(const QString &, const QString &, const QString &, InputEcho) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }

    QHash<QString, int> shown;
};

int scale()
{
    const int asked = qEnvironmentVariableIntValue("SM_LONGRUN_SCALE");
    return asked > 0 ? asked : 1;
}

} // namespace

class LongRunTest : public QObject
{
    Q_OBJECT

    CountingDialogs m_dialogs;
    SeededRandom m_random{4711};
    FixedClock m_clock;
    ScriptedPrinter m_printer;
    ScriptedClipboard m_clipboard;
    std::unique_ptr<Application> m_app;

    void open(const char *picture, QWidget *form)
    {
        kit::click(m_app->startMenu(), picture);
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }

    void close(QWidget *form)
    {
        kit::click(form, "Befehl1"); // "Ende"
        QCoreApplication::processEvents();
    }

    void solveOneRow()
    {
        OneRowForm *form = m_app->oneRowForm();
        open("Bild1", form);
        static const char *const product[] = {"Bezeichnung17", "Bezeichnung13", "Bezeichnung12",
                                              "Bezeichnung11", "Bezeichnung10"};
        for (int place = 4; place >= 0; --place)
            if (kit::shown(form, product[4 - place]))
                kit::dropDigit(form, product[4 - place], form->model()->expectedProductDigit(place));
        close(form);
    }

    void solveMultiRow(const char *picture, MultiRowForm *form, const MultiRowDescription &description)
    {
        open(picture, form);
        const MultiRowExercise &model = *form->model();
        for (const auto &cell : description.plain.digits)
            if (kit::shown(form, cell.name))
                kit::dropDigit(form, cell.name, model.expectedAnswerDigit(cell.place));
        close(form);
    }

    // Number-catch ticks and moves through the window, a new game whenever
    // one ends.
    void playNumberCatch(int ticks)
    {
        NumberCatchForm *form = m_app->numberCatchGame();
        auto *timer = form->findChild<QTimer *>(QStringLiteral("Zeit1"));
        for (int i = 0; i < ticks; ++i) {
            if (!form->game()->running()) {
                form->game()->setUp();
                form->show();
            }
            QTimerEvent beat(timer->timerId());
            QCoreApplication::sendEvent(timer, &beat);
            QTest::keyClick(form, i % 2 ? Qt::Key_Left : Qt::Key_Down);
            QCoreApplication::processEvents();
        }
        form->hide();
    }

    void playMemory(int clicks)
    {
        MemoryForm *form = m_app->memoryGame();
        for (int i = 0; i < clicks; ++i) {
            if (!form->isVisible())
                form->show(); // after a win
            kit::click(form, qPrintable(QStringLiteral("Bezeichnung%1").arg(i * 7 % 18 + 1)));
        }
        form->hide();
    }

    // All of it once, as often as asked.
    void exercise(int rounds)
    {
        for (int round = 0; round < rounds; ++round) {
            solveOneRow();
            solveMultiRow("Bild2", m_app->twoRowForm(), MultiRowDescription::kTwoRow);
            solveMultiRow("Bild6", m_app->threeRowForm(), MultiRowDescription::kThreeRow);
        }
        playNumberCatch(rounds * 10);
        playMemory(rounds * 10);
    }

private Q_SLOTS:
    void initTestCase()
    {
        kit::quietPlatformMessages();
        m_app = std::make_unique<Application>(Services{m_dialogs, m_random, m_clock},
                                              Devices{m_printer, m_clipboard});
        m_app->start();
        QVERIFY(QTest::qWaitForWindowExposed(m_app->startMenu()));
    }

    void cleanupTestCase() { m_app.reset(); }

    void memoryStaysFlat()
    {
        const int rounds = 100 * scale();
        exercise(10); // every window built, every font and picture loaded
        const long before = residentKiB();
        exercise(rounds);
        const long after = residentKiB();
        qInfo("after warming up: %ld KiB; after %d open/solve/close cycles of each exercise "
              "form, %d number-catch ticks and %d memory clicks: %ld KiB (%+ld KiB)",
              before, rounds, rounds * 10, rounds * 10, after, after - before);
        QVERIFY(m_dialogs.shown.value(QStringLiteral("Malaufgabe")) >= 3 * rounds);
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer keeps freed memory in quarantine: no figure to compare");
#endif
        // Memory that grows with the run would show here; a few pages come and go.
        QVERIFY2(after - before < 1024, qPrintable(QStringLiteral("grew by %1 KiB").arg(after - before)));
    }
};

QTEST_MAIN(LongRunTest)
#include "tst_longrun.moc"
