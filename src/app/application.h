#pragma once

#include "devices.h"
#include "printmode.h"
#include "services.h"

#include <QObject>
#include <QPointer>

#include <functional>

class ExerciseForm;
class ExerciseModel;
class InfoForm;
class MemoryForm;
class MultiRowForm;
class NumberCatchForm;
struct MultiRowDescription;
class OneRowForm;
class StartMenuForm;
class WorksheetModel;
struct SheetKind;

// Owns the windows of the program, each created once on first use, and
// moves between them.
class Application : public QObject
{
    Q_OBJECT

public:
    Application(Services services, Devices devices, QObject *parent = nullptr);
    ~Application() override;

    // Shows the start menu, centred.
    void start();

    StartMenuForm *startMenu();
    OneRowForm *oneRowForm();
    MultiRowForm *twoRowForm();
    MultiRowForm *threeRowForm();
    NumberCatchForm *numberCatchGame();
    MemoryForm *memoryGame();
    // Nullptr while the info window does not exist.
    InfoForm *infoWindow() const;
    // The info window, created hidden on first use.
    InfoForm *infoForm();
    // Whether printing needs the teacher's password; the info window shows it.
    bool printLocked() const { return m_printMode.locked(); }

    // Ends the program; tests replace it.
    void setQuitHandler(std::function<void()> quit) { m_quit = std::move(quit); }

    // The reward labels of an exercise form open the games from here; every
    // exercise form is wired through this one place. A game, when it ends,
    // makes way for the one-row form, whichever form started it.
    void offerRewards(ExerciseForm *form, ExerciseModel *model);

private:
    void startNumberCatch(ExerciseForm *form);
    void showInfo();
    void exitWithQuestion();
    void switchTo(QWidget *from, QWidget *to);
    // Every exercise form returns to the start menu with "Ende".
    void returnsToMenu(ExerciseForm *form);
    MultiRowForm *multiRowForm(MultiRowForm *&form, const MultiRowDescription &description,
                               const SheetKind &sheet);
    // A form's worksheet; staircase tells the form's layout of partial products.
    WorksheetModel *worksheet(const SheetKind &kind, std::function<bool()> staircase);

    Services m_services;
    Devices m_devices;
    PrintMode m_printMode;
    std::function<void()> m_quit;
    StartMenuForm *m_menu = nullptr;
    OneRowForm *m_oneRow = nullptr;
    MultiRowForm *m_twoRow = nullptr;
    MultiRowForm *m_threeRow = nullptr;
    NumberCatchForm *m_numberCatch = nullptr;
    MemoryForm *m_memory = nullptr;
    QPointer<InfoForm> m_info;
};
