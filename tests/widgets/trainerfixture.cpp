/*
 * Builds the whole program on scripted services and drives it as a pupil would, by clicks, key
 * presses and digit drops sent as synthetic drag events. Every opening step waits for the expected
 * window to become active and queues the random draws a click will make before the click. Most of
 * them also require the queue to be empty afterwards, which shows that exactly the queued draws
 * were taken. Teardown deletes the program, flushes deferred deletions and clears the activation
 * tracker's record of the old windows. The kit helpers find controls by object name and stop the
 * run with qFatal when one is missing.
 */
#include "trainerfixture.h"

#include "activationtracker.h"
#include "digitdata.h"
#include "memoryform.h"
#include "multirowexercise.h"
#include "multirowform.h"
#include "numbercatchform.h"
#include "onerowform.h"
#include "startmenuform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

namespace {

// The handler that was installed before quietPlatform; it also marks that the install has been
// done.
QtMessageHandler g_testHandler = nullptr;

// The offscreen platform says every time what it cannot do.
void quietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only messages with this prefix are dropped; everything else goes on to the earlier handler.
    if (message.startsWith(QLatin1String("This plugin does not support ")))
        return;
    g_testHandler(type, context, message);
}

} // namespace

Trainer::Trainer(Boxes boxes)
{
    kit::quietPlatformMessages();
    // Boxes::Real hands the program Qt's dialogs, otherwise the scripted ones whose answers a test
    // sets.
    Dialogs &shown = boxes == Boxes::Real ? static_cast<Dialogs &>(realDialogs)
                                          : static_cast<Dialogs &>(dialogs);
    // The program holds the fixture's services and devices. m_app is declared after them, so it is
    // destroyed before they are.
    m_app = std::make_unique<Application>(Services{shown, random, clock},
                                          Devices{printer, clipboard});
    // A quit request is only counted, so a test can see it while the program stays alive.
    m_app->setQuitHandler([this] { ++quitCalls; });
}

Trainer::~Trainer()
{
    shutDown();
}

QWidget *Trainer::menu()
{
    return m_app->startMenu();
}

OneRowForm *Trainer::oneRow()
{
    return m_app->oneRowForm();
}

OneRowExercise &Trainer::exercise()
{
    return *oneRow()->model();
}

NumberCatchForm *Trainer::numberCatch()
{
    return m_app->numberCatchGame();
}

MemoryForm *Trainer::memory()
{
    return m_app->memoryGame();
}

bool Trainer::openOneRow(int multiplicand, int multiplier)
{
    m_app->start();
    // The task is queued only once the menu is active, so nothing else can draw it first.
    if (!QTest::qWaitForWindowActive(menu()))
        return false;
    random.queueOneRowTask(multiplicand, multiplier);
    kit::click(menu(), "Bild1");
    // Exactly one task is drawn for the window that is shown.
    return QTest::qWaitForWindowActive(oneRow()) && random.values.isEmpty();
}

void Trainer::earnPoints(int points)
{
    // 4567 x 3 = 13701, so each drop of "1" on Bezeichnung17 is a right units digit.
    for (int i = 0; i < points; ++i)
        kit::dropDigit(oneRow(), "Bezeichnung17", QStringLiteral("1"));
}

void Trainer::solveTasks(int count)
{
    for (int i = 0; i < count; ++i) {
        // 1001 x 2 = 2002, filled from the units up: 2, 0, 0, then 2.
        kit::dropDigit(oneRow(), "Bezeichnung17", QStringLiteral("2"));
        kit::dropDigit(oneRow(), "Bezeichnung13", QStringLiteral("0"));
        kit::dropDigit(oneRow(), "Bezeichnung12", QStringLiteral("0"));
        // The next task is queued before the last digit, the one that completes 2002.
        random.queueOneRowTask(1001, 2);
        kit::dropDigit(oneRow(), "Bezeichnung11", QStringLiteral("2"));
    }
}

void Trainer::earnMultiRowPoints(int rows, int points)
{
    MultiRowExercise &model = *multiRow(rows)->model();
    // Entry entries() - 1, digit 1: the units cell of the last row.
    const MultiRowExercise::Place units{model.entries() - 1, 1};
    for (int i = 0; i < points; ++i)
        model.dropOnAnswerCell(units, model.expectedAnswerDigit(units));
}

void Trainer::solveMultiRowTasks(int rows, int count)
{
    MultiRowExercise &model = *multiRow(rows)->model();
    for (int solved = 0; solved < count; ++solved) {
        // Queued before the digits, since the task is complete only after its last right digit.
        random.queueMultiRowTask(5001, rows == 2 ? 22 : 222);
        for (int entry = 0; entry < model.entries(); ++entry)
            for (int k = 1; k <= model.digitsOf(entry); ++k)
                model.dropOnAnswerCell({entry, k}, model.expectedAnswerDigit({entry, k}));
    }
}

bool Trainer::openNumberCatch()
{
    if (!openOneRow(4567, 3))
        return false;
    // 50 right units digits are the points that bring up label Bezeichnung26.
    earnPoints(50);
    if (!kit::shown(oneRow(), "Bezeichnung26"))
        return false;
    kit::click(oneRow(), "Bezeichnung26");
    return QTest::qWaitForWindowActive(numberCatch());
}

bool Trainer::openMemory()
{
    if (!openOneRow(1001, 2))
        return false;
    // After 18 tasks the number-catch offer lies over the memory label, so it is passed first.
    solveTasks(18);
    if (!passNumberCatchOffer(1) || !kit::shown(oneRow(), "Bezeichnung14"))
        return false;
    kit::click(oneRow(), "Bezeichnung14");
    return QTest::qWaitForWindowActive(memory());
}

bool Trainer::backOnOneRow(int multiplicand, int multiplier)
{
    const QString task = QString::number(multiplicand);
    // Checks the first and last digit of the multiplicand and the multiplier; 1001 x 2 needs "1",
    // "1" and "2".
    return QTest::qWaitForWindowActive(oneRow()) && random.values.isEmpty()
           && kit::caption(oneRow(), "Bezeichnung1") == task.left(1)
           && kit::caption(oneRow(), "Bezeichnung4") == task.right(1)
           && kit::caption(oneRow(), "Bezeichnung5") == QString::number(multiplier);
}

bool Trainer::passNumberCatchOffer(int rows)
{
    QWidget *form = rows == 1 ? static_cast<QWidget *>(oneRow()) : multiRow(rows);
    const char *label = rows == 1 ? "Bezeichnung26" : "Bezeichnung29";
    if (!kit::shown(form, label))
        return false;
    kit::click(form, label);
    return leaveNumberCatch(rows);
}

bool Trainer::leaveNumberCatch(int rows)
{
    if (!QTest::qWaitForWindowActive(numberCatch()))
        return false;
    // The Esc below raises a box. It is answered Yes, and the task for the return to the one-row
    // form is queued.
    dialogs.answers = {DialogAnswer::Yes};
    random.queueOneRowTask(1001, 2);
    QTest::keyClick(numberCatch(), Qt::Key_Escape);
    if (!backOnOneRow(1001, 2))
        return false;
    if (rows == 1)
        return true;
    // For the two- or three-row forms the way back leads over the menu, which opens them with a
    // new task.
    QTest::keyClick(oneRow(), Qt::Key_Escape);
    if (!QTest::qWaitForWindowActive(menu()))
        return false;
    random.queueMultiRowTask(5001, rows == 2 ? 22 : 222);
    kit::click(menu(), rows == 2 ? "Bild2" : "Bild6");
    return QTest::qWaitForWindowActive(multiRow(rows)) && random.values.isEmpty();
}

MultiRowForm *Trainer::multiRow(int rows)
{
    // Two rows give the two-row form; any other count gives the three-row form.
    return rows == 2 ? m_app->twoRowForm() : m_app->threeRowForm();
}

bool Trainer::openMultiRow(int rows, int multiplicand, int multiplier)
{
    m_app->start();
    if (!QTest::qWaitForWindowActive(menu()))
        return false;
    random.queueMultiRowTask(multiplicand, multiplier);
    kit::click(menu(), rows == 2 ? "Bild2" : "Bild6");
    return QTest::qWaitForWindowActive(multiRow(rows)) && random.values.isEmpty();
}

void Trainer::shutDown()
{
    if (!m_app)
        return;
    // The addresses are taken before deletion because the widgets are gone afterwards.
    QList<const void *> windows;
    for (QWidget *top : QApplication::topLevelWidgets())
        windows.append(top);
    m_app.reset();
    // Deferred deletions are flushed so windows freed with deleteLater are gone before the check
    // in cleanup.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The activation tracker outlives the program's windows in a test run; it
    // must not take a new window at a freed address for the old one.
    for (const void *window : windows)
        ActivationTracker::instance().hidden(window);
}

namespace kit {

void quietPlatformMessages()
{
    if (!g_testHandler)
        g_testHandler = qInstallMessageHandler(quietPlatform);
}

QWidget *control(QWidget *window, const char *name)
{
    // Searches every descendant of the window, not only its direct children.
    auto *found = window->findChild<QWidget *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s in %s", name, qPrintable(window->objectName()));
    return found;
}

QString caption(QWidget *window, const char *name)
{
    QWidget *widget = control(window, name);
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    qFatal("%s has no caption", name);
    return {};
}

bool shown(QWidget *window, const char *name)
{
    return control(window, name)->isVisibleTo(window);
}

void click(QWidget *window, const char *name)
{
    QWidget *target = control(window, name);
    // At the centre of the control's own rect, in its coordinates.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}

bool offer(QWidget *target, QMimeData *data, bool dropAnyway)
{
    const QPointF centre = QRectF(target->rect()).center();
    // The enter event is sent with a copy action at the centre; whether it is accepted decides the
    // drop.
    QDragEnterEvent enter(centre.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    const bool accepted = enter.isAccepted();
    if (accepted || dropAnyway) {
        QDropEvent drop(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
    }
    // Delivers events the drop posted, so their effects can be seen on return.
    QCoreApplication::processEvents();
    return accepted;
}

bool dropDigit(QWidget *window, const char *cell, const QString &digit)
{
    // The events do not take ownership of the data; it is freed here when the drop is done.
    const std::unique_ptr<QMimeData> data(digitdata::make(digit));
    return offer(control(window, cell), data.get());
}

QString placement(QWidget *window, int divisor)
{
    const QRect screen = window->screen()->geometry();
    const QRect frame = window->frameGeometry();
    const QSize client = window->size();
    // Either width fits: a 1024 screen with a 400 frame and a 392 client accepts x = 312 or 316.
    const auto fits = [](int actual, int free, int divisor, int withFrame, int without) {
        return actual == (free - withFrame) / divisor || actual == (free - without) / divisor;
    };
    // Measured from the screen's corner, so a screen that does not sit at the origin still
    // compares.
    const QPoint at = frame.topLeft() - screen.topLeft();
    if (fits(at.x(), screen.width(), 2, frame.width(), client.width())
        && fits(at.y(), screen.height(), divisor, frame.height(), client.height()))
        return {};
    return QStringLiteral("%1 at %2,%3 (frame %4x%5) on a %6x%7 screen")
        .arg(window->objectName())
        .arg(at.x()).arg(at.y()).arg(frame.width()).arg(frame.height())
        .arg(screen.width()).arg(screen.height());
}

QStringList visibleWindows()
{
    QStringList names;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible())
            names.append(top->objectName() + QLatin1Char('/') + top->windowTitle());
    }
    return names;
}

} // namespace kit

void TrainerTestCase::init()
{
    m_trainer = std::make_unique<Trainer>();
}

void TrainerTestCase::cleanup()
{
    // The program is shut down before the check, and the fixture is freed only after it.
    m_trainer->shutDown();
    QCOMPARE(kit::visibleWindows(), QStringList());
    m_trainer.reset();
}
