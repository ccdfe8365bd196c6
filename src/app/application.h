#pragma once

#include "services.h"

#include <QObject>
#include <QPointer>

#include <functional>

class ExerciseModel;
class InfoForm;
class MemoryForm;
class NumberCatchForm;
class OneRowForm;
class StartMenuForm;
class QWidget;

// Owns the windows of the program, each created once on first use, and
// moves between them.
class Application : public QObject
{
    Q_OBJECT

public:
    explicit Application(Services services, QObject *parent = nullptr);
    ~Application() override;

    // Shows the start menu, centred.
    void start();

    StartMenuForm *startMenu();
    OneRowForm *oneRowForm();
    NumberCatchForm *numberCatchGame();
    MemoryForm *memoryGame();
    // Nullptr while the info window does not exist.
    InfoForm *infoWindow() const;
    // The print-mode setting; creates the info window hidden if need be.
    bool printLocked();

    // Ends the program; tests replace it.
    void setQuitHandler(std::function<void()> quit) { m_quit = std::move(quit); }

    // The reward labels of an exercise form open the games from here; every
    // exercise form is wired through this one place. A game, when it ends,
    // makes way for the one-row form, whichever form started it.
    void offerRewards(QWidget *exerciseForm, ExerciseModel *model);

private:
    void startNumberCatch(QWidget *exerciseForm);
    void showInfo();
    InfoForm *ensureInfo();
    void exitWithQuestion();
    void switchTo(QWidget *from, QWidget *to);

    Services m_services;
    std::function<void()> m_quit;
    StartMenuForm *m_menu = nullptr;
    OneRowForm *m_oneRow = nullptr;
    NumberCatchForm *m_numberCatch = nullptr;
    MemoryForm *m_memory = nullptr;
    QPointer<InfoForm> m_info;
};
