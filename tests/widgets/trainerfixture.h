#pragma once

#include "application.h"
#include "qtdialogs.h"
#include "scriptedclipboard.h"
#include "scripteddialogs.h"
#include "scriptedprinter.h"
#include "scriptedrandom.h"

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class MemoryForm;
class NumberCatchForm;
class QMimeData;
class MultiRowForm;
class OneRowExercise;
class OneRowForm;

// One whole program per test function: scripted boxes (or Qt's real ones),
// a scripted random source, a standing clock, and a printer and clipboard
// that only record what they get.
class Trainer
{
public:
    enum class Boxes { Scripted, Real };

    explicit Trainer(Boxes boxes = Boxes::Scripted);
    ~Trainer();

    Application &app() { return *m_app; }
    QWidget *menu();
    OneRowForm *oneRow();
    OneRowExercise &exercise();

    NumberCatchForm *numberCatch();
    MemoryForm *memory();

    // Start menu shown, then "einreihig": Form1 shows and draws the task
    // n x m. False when a window did not become active or the draw differed.
    [[nodiscard]] bool openOneRow(int multiplicand, int multiplier);

    // The reward games as a pupil opens them from the one-row form: right
    // digits until 50 points (or 18 solved tasks), then a click on the
    // label. False when the label or the game did not show.
    [[nodiscard]] bool openNumberCatch();
    [[nodiscard]] bool openMemory();
    // Right drops of the units digit of the task 4567 x 3 on the screen.
    void earnPoints(int points);
    // Solves tasks 1001 x 2, each followed by the same task.
    void solveTasks(int count);
    // The same on a two-row (rows = 2) or three-row form opened with
    // 5001 x 22 or 5001 x 222: right digits into the units of the last row,
    // and whole tasks, each followed by the same task.
    void earnMultiRowPoints(int rows, int points);
    void solveMultiRowTasks(int rows, int count);
    // Whether Form1 is back: active, with the task n x m newly drawn.
    [[nodiscard]] bool backOnOneRow(int multiplicand, int multiplier);
    // The number-catch label lies over the memory label: a pupil who has
    // earned both plays the number catch first. Here it is left at once
    // (Esc, "Ja"), and the pupil comes back to the one-row form (rows = 1)
    // or, by way of the menu, to the two- or three-row form, each with the
    // task the fixture draws for it. False when a window did not come.
    [[nodiscard]] bool passNumberCatchOffer(int rows);
    // The second half of it: the number catch, open, is left at once.
    [[nodiscard]] bool leaveNumberCatch(int rows);

    // The two-row (rows = 2) or three-row form (rows = 3).
    MultiRowForm *multiRow(int rows);
    // Start menu shown, then "zweireihig" or "dreireihig": the form shows and
    // draws the task; false as for openOneRow.
    [[nodiscard]] bool openMultiRow(int rows, int multiplicand, int multiplier);

    // Deletes the program; afterwards no window of it may stay on screen.
    void shutDown();

    ScriptedDialogs dialogs;
    QtDialogs realDialogs;
    ScriptedRandom random;
    FixedClock clock;
    ScriptedPrinter printer;
    ScriptedClipboard clipboard;
    int quitCalls = 0;

private:
    std::unique_ptr<Application> m_app;
};

// A test class whose every test function gets a fresh program, deleted after
// it; no window of it may stay on screen.
class TrainerTestCase : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<Trainer> m_trainer;

private Q_SLOTS:
    void init();
    void cleanup();
};

namespace kit {

// Keeps the offscreen platform from saying every time what it cannot do.
void quietPlatformMessages();

// 15 twips make one pixel, rounded half up.
constexpr int px(int twips) { return (twips + 7) / 15; }

QWidget *control(QWidget *window, const char *name);
template<typename T>
T *control(QWidget *window, const char *name)
{
    auto *typed = qobject_cast<T *>(control(window, name));
    if (!typed)
        qFatal("%s is not a %s", name, T::staticMetaObject.className());
    return typed;
}
QString caption(QWidget *window, const char *name);
// Whether the control would be seen while its window is shown.
bool shown(QWidget *window, const char *name);

// A left press and release in the middle of the control.
void click(QWidget *window, const char *name);

// Offers data to a widget as a real drag: enter, then drop. Returns whether
// the widget accepted the enter event; the drop is sent only when it did,
// or when dropAnyway is set. Queued reports are delivered before returning.
bool offer(QWidget *target, QMimeData *data, bool dropAnyway = false);
// Drops a digit key's digit onto a cell; returns whether the cell took it.
bool dropDigit(QWidget *window, const char *cell, const QString &digit);

// Empty when the window's outer frame stands at Left = (screen width - width) / 2,
// Top = (screen height - height) / divisor; else what is wrong. The width is
// taken with or without the frame, since a frame that is not there yet when the
// window is placed cannot be counted.
QString placement(QWidget *window, int divisor);

// Top-level widgets still visible on screen.
QStringList visibleWindows();

} // namespace kit
