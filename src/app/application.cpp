#include "application.h"

#include "exercisemodel.h"
#include "infoform.h"
#include "memoryform.h"
#include "memorygame.h"
#include "numbercatch.h"
#include "numbercatchform.h"
#include "onerowexercise.h"
#include "onerowform.h"
#include "startmenu.h"
#include "startmenuform.h"

#include <QCoreApplication>

Application::Application(Services services, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_quit([] { QCoreApplication::quit(); })
{
}

Application::~Application()
{
    delete m_info;
    delete m_memory;
    delete m_numberCatch;
    delete m_oneRow;
    delete m_menu;
}

void Application::start()
{
    StartMenuForm *menu = startMenu();
    menu->show();
    // Centred once it has its frame, and only at the start.
    menu->placeOnScreen();
}

StartMenuForm *Application::startMenu()
{
    if (m_menu)
        return m_menu;
    m_menu = new StartMenuForm;
    connect(m_menu, &StartMenuForm::exitChosen, this, &Application::exitWithQuestion);
    connect(m_menu, &StartMenuForm::closeChosen, this, [this] { m_quit(); });
    connect(m_menu, &StartMenuForm::oneRowChosen, this, [this] { switchTo(m_menu, oneRowForm()); });
    connect(m_menu, &StartMenuForm::infoChosen, this, &Application::showInfo);
    return m_menu;
}

OneRowForm *Application::oneRowForm()
{
    if (m_oneRow)
        return m_oneRow;
    m_oneRow = new OneRowForm(new OneRowExercise(m_services));
    connect(m_oneRow, &OneRowForm::finished, this, [this] { switchTo(m_oneRow, startMenu()); });
    offerRewards(m_oneRow, m_oneRow->model());
    return m_oneRow;
}

NumberCatchForm *Application::numberCatchGame()
{
    if (m_numberCatch)
        return m_numberCatch;
    m_numberCatch = new NumberCatchForm(new NumberCatch(m_services));
    connect(m_numberCatch->game(), &NumberCatch::finished, this,
            [this] { switchTo(m_numberCatch, oneRowForm()); });
    return m_numberCatch;
}

MemoryForm *Application::memoryGame()
{
    if (m_memory)
        return m_memory;
    m_memory = new MemoryForm(new MemoryGame(m_services));
    connect(m_memory->game(), &MemoryGame::finished, this,
            [this] { switchTo(m_memory, oneRowForm()); });
    return m_memory;
}

void Application::offerRewards(QWidget *exerciseForm, ExerciseModel *model)
{
    connect(model, &ExerciseModel::numberCatchRequested, this,
            [this, exerciseForm] { startNumberCatch(exerciseForm); });
    connect(model, &ExerciseModel::memoryRequested, this,
            [this, exerciseForm] { switchTo(exerciseForm, memoryGame()); });
}

void Application::startNumberCatch(QWidget *exerciseForm)
{
    NumberCatchForm *game = numberCatchGame();
    game->game()->setUp();
    switchTo(exerciseForm, game);
}

InfoForm *Application::infoWindow() const
{
    return m_info;
}

InfoForm *Application::ensureInfo()
{
    if (!m_info) {
        m_info = new InfoForm(m_services.dialogs);
        // The close box discards the window: the next one starts locked again.
        m_info->setAttribute(Qt::WA_DeleteOnClose);
    }
    return m_info;
}

bool Application::printLocked()
{
    return ensureInfo()->printLocked();
}

void Application::showInfo()
{
    InfoForm *info = ensureInfo();
    info->show();
    info->raise();
    info->activateWindow();
}

void Application::exitWithQuestion()
{
    if (startmenu::confirmExit(m_services.dialogs))
        m_quit();
}

void Application::switchTo(QWidget *from, QWidget *to)
{
    from->hide();
    to->show();
    to->raise();
    to->activateWindow();
}
