// How long the pupil waits: a window opened from the start menu, a digit
// dropped and the form repainted, a new task drawn and shown. Qt Test
// benchmarks over the real windows (offscreen); bench/interaction.sh runs
// them by the clock and under callgrind (instructions per iteration).

#include "application.h"
#include "memoryform.h"
#include "multirowform.h"
#include "numbercatch.h"
#include "numbercatchform.h"
#include "onerowexercise.h"
#include "onerowform.h"
#include "scriptedclipboard.h"
#include "scripteddialogs.h"
#include "scriptedprinter.h"
#include "scriptedrandom.h"
#include "startmenuform.h"
#include "systemrandom.h"
#include "trainerfixture.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <memory>

// Context switches of the whole process (every thread, ended ones too) so far.
long contextSwitches()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

// Runs the event loop, as the program does at rest, for a while; unlike
// QTest::qWait, which polls every few milliseconds.
void rest(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

class InteractionBench : public QObject
{
    Q_OBJECT

    ScriptedDialogs m_dialogs;
    SystemRandom m_random{20261212};
    FixedClock m_clock;
    ScriptedPrinter m_printer;
    ScriptedClipboard m_clipboard;
    std::unique_ptr<Application> m_app;

    // Opens a form from the start menu and returns once it is painted.
    void open(const char *picture, QWidget *form)
    {
        kit::click(m_app->startMenu(), picture);
        QCoreApplication::processEvents();
        form->repaint();
    }

    // Opens and closes a form from the start menu as often as asked; the
    // first time, the form is built and its fonts are loaded.
    void openAndClose(const char *picture, QWidget *form)
    {
        open(picture, form);
        kit::click(form, "Befehl1"); // "Ende"
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void init()
    {
        m_app = std::make_unique<Application>(Services{m_dialogs, m_random, m_clock},
                                              Devices{m_printer, m_clipboard});
        m_app->start();
        QVERIFY(QTest::qWaitForWindowExposed(m_app->startMenu()));
    }

    void cleanup() { m_app.reset(); }

    // Opened from the start menu and closed with "Ende".
    void openOneRowForm()
    {
        OneRowForm *form = m_app->oneRowForm();
        openAndClose("Bild1", form);
        QBENCHMARK {
            openAndClose("Bild1", form);
        }
    }

    void openThreeRowForm()
    {
        MultiRowForm *form = m_app->threeRowForm();
        openAndClose("Bild6", form);
        QBENCHMARK {
            openAndClose("Bild6", form);
        }
    }

    // A right digit dropped onto the units cell, counted and shown.
    void dropAndRepaint()
    {
        OneRowForm *form = m_app->oneRowForm();
        open("Bild1", form);
        const QString units = form->model()->expectedProductDigit(4);
        QBENCHMARK {
            kit::dropDigit(form, "Bezeichnung17", units);
            form->repaint();
        }
    }

    // Wakeups of every window at rest (the start menu, the info window and the
    // forms are also measured from outside by bench/idle.sh; the games are
    // reached here without solving tasks first).
    void windowsAtRest()
    {
        const QList<QPair<const char *, QWidget *>> windows{
            {"start menu", m_app->startMenu()},
            {"one-row form", m_app->oneRowForm()},
            {"two-row form", m_app->twoRowForm()},
            {"three-row form", m_app->threeRowForm()},
            {"number catch (ticking)", m_app->numberCatchGame()},
            {"memory", m_app->memoryGame()},
        };
        for (const auto &[name, window] : windows) {
            for (QWidget *other : QApplication::topLevelWidgets())
                other->hide();
            if (auto *game = qobject_cast<NumberCatchForm *>(window))
                game->game()->setUp();
            window->show();
            rest(1000);
            const long before = contextSwitches();
            rest(5000);
            // One wakeup is the end of the rest itself.
            qInfo("%-24s %5.1f wakeups/s", name, (contextSwitches() - before - 1) / 5.0);
        }
    }

    void newTaskAndRepaint()
    {
        OneRowForm *form = m_app->oneRowForm();
        open("Bild1", form);
        QBENCHMARK {
            kit::click(form, "Befehl21"); // "mal E"
            form->repaint();
        }
    }
};

QTEST_MAIN(InteractionBench)
#include "main.moc"
