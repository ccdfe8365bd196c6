/*
 * Creates each window on first request, keeps it in a member pointer and wires its signals once,
 * so that the start menu, the three exercise forms, the two games and the info window hand over to
 * one another through switchTo, which hides the window being left and shows, raises and activates
 * the next. Exercise forms go back to the menu when they finish, and a game that ends gives way to
 * the one-row form. The info window deletes itself when closed; its QPointer then reads null, so
 * infoForm builds a new one. The same services and devices are handed to every model and
 * worksheet.
 */
#include "application.h"

#include "exercisemodel.h"
#include "infoform.h"
#include "memoryform.h"
#include "memorygame.h"
#include "multirowform.h"
#include "numbercatch.h"
#include "numbercatchform.h"
#include "onerowexercise.h"
#include "onerowform.h"
#include "startmenu.h"
#include "startmenuform.h"
#include "worksheetmodel.h"

#include <QCoreApplication>

// m_printMode is built from the dialogs, and m_quit ends the Qt event loop until setQuitHandler
// replaces it.
Application::Application(Services services, Devices devices, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_devices(devices)
    , m_printMode(services.dialogs)
    , m_quit([] { QCoreApplication::quit(); })
{
}

// The windows are created without a parent, so they are deleted here. A window never asked for is
// still null, and deleting null does nothing. If the info window has already deleted itself on
// close, the QPointer reads null too.
Application::~Application()
{
    delete m_info;
    delete m_memory;
    delete m_numberCatch;
    delete m_threeRow;
    delete m_twoRow;
    delete m_oneRow;
    delete m_menu;
}

void Application::start()
{
    // Builds and wires the menu if no earlier call did.
    StartMenuForm *menu = startMenu();
    menu->show();
    // Centred once it has its frame, and only at the start.
    menu->placeOnScreen();
    // The keyboard starts in the menu, as it follows every window the program opens.
    menu->activateWindow();
}

// The early return means the menu's signals are connected only once, however often startMenu is
// called. Connecting again would open a form twice for each click.
StartMenuForm *Application::startMenu()
{
    if (m_menu)
        return m_menu;
    m_menu = new StartMenuForm;
    connect(m_menu, &StartMenuForm::exitChosen, this, &Application::exitWithQuestion);
    connect(m_menu, &StartMenuForm::closeChosen, this, [this] { m_quit(); });
    // The target form is fetched inside the lambda, so a form is built only when the pupil first
    // chooses it, not when the menu is built.
    connect(m_menu, &StartMenuForm::oneRowChosen, this, [this] { switchTo(m_menu, oneRowForm()); });
    connect(m_menu, &StartMenuForm::twoRowChosen, this, [this] { switchTo(m_menu, twoRowForm()); });
    connect(m_menu, &StartMenuForm::threeRowChosen, this,
            [this] { switchTo(m_menu, threeRowForm()); });
    connect(m_menu, &StartMenuForm::infoChosen, this, &Application::showInfo);
    return m_menu;
}

OneRowForm *Application::oneRowForm()
{
    if (m_oneRow)
        return m_oneRow;
    m_oneRow = new OneRowForm(new OneRowExercise(m_services));
    // A one-row sheet has no staircase, so its worksheet is always told false.
    m_oneRow->attachWorksheet(worksheet(sheetkinds::kOneRow, [] { return false; }));
    returnsToMenu(m_oneRow);
    offerRewards(m_oneRow, m_oneRow->model());
    return m_oneRow;
}

MultiRowForm *Application::twoRowForm()
{
    return multiRowForm(m_twoRow, MultiRowDescription::kTwoRow, sheetkinds::kTwoRow);
}

MultiRowForm *Application::threeRowForm()
{
    return multiRowForm(m_threeRow, MultiRowDescription::kThreeRow, sheetkinds::kThreeRow);
}

// form refers to m_twoRow or m_threeRow, so the assignment below stores the new window in that
// member. The staircase lambda captures the exercise and asks it each time the worksheet needs the
// layout.
MultiRowForm *Application::multiRowForm(MultiRowForm *&form,
                                        const MultiRowDescription &description,
                                        const SheetKind &sheet)
{
    if (!form) {
        auto *exercise = new MultiRowExercise(description.rules, m_services);
        form = new MultiRowForm(description, exercise);
        form->attachWorksheet(worksheet(sheet, [exercise] { return exercise->staircase(); }));
        returnsToMenu(form);
        offerRewards(form, exercise);
    }
    return form;
}

void Application::returnsToMenu(ExerciseForm *form)
{
    // The form is captured, so "Ende" on any exercise form hides that form and shows the menu,
    // built if need be.
    connect(form, &ExerciseForm::finished, this, [this, form] { switchTo(form, startMenu()); });
}

NumberCatchForm *Application::numberCatchGame()
{
    if (m_numberCatch)
        return m_numberCatch;
    m_numberCatch = new NumberCatchForm(new NumberCatch(m_services));
    // When the game finishes it hands over to the one-row form, not to the form that started it.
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

void Application::offerRewards(ExerciseForm *form, ExerciseModel *model)
{
    // The captured form is the window hidden when the game opens.
    connect(model, &ExerciseModel::numberCatchRequested, this,
            [this, form] { startNumberCatch(form); });
    connect(model, &ExerciseModel::memoryRequested, this,
            [this, form] { switchTo(form, memoryGame()); });
}

void Application::startNumberCatch(ExerciseForm *form)
{
    // The game is set up on every reward, not only when it is first built, and before its window
    // is shown.
    NumberCatchForm *game = numberCatchGame();
    game->game()->setUp();
    switchTo(form, game);
}

// Unlike infoForm, this never creates the window.
InfoForm *Application::infoWindow() const
{
    return m_info;
}

InfoForm *Application::infoForm()
{
    if (!m_info) {
        // The new window gets the current print mode.
        m_info = new InfoForm(m_printMode);
        // The close box discards the window: the next one starts locked again.
        m_info->setAttribute(Qt::WA_DeleteOnClose);
    }
    return m_info;
}

void Application::showInfo()
{
    InfoForm *info = infoForm();
    info->show();
    info->raise();
    info->activateWindow();
}

void Application::exitWithQuestion()
{
    // Quits only when the pupil confirms; otherwise the menu stays.
    if (startmenu::confirmExit(m_services.dialogs))
        m_quit();
}

WorksheetModel *Application::worksheet(const SheetKind &kind, std::function<bool()> staircase)
{
    // The lambda reads m_printMode each time it is called, so a worksheet sees a lock change made
    // after it was built.
    return new WorksheetModel(kind, m_services, m_devices, [this] { return printLocked(); },
                              std::move(staircase));
}

void Application::switchTo(QWidget *from, QWidget *to)
{
    // One window at a time: a command that comes for a window the pupil has
    // already left (the second click of a burst, queued while the first
    // opened its form) leads nowhere.
    if (!from->isVisible())
        return;
    // The keyboard goes to the window shown last, through activateWindow.
    from->hide();
    to->show();
    to->raise();
    to->activateWindow();
}
