/*
 * Keeps the state the exercise windows share and changes it on the form's calls: points and errors
 * as decimal text, the marker's top, the two reward offers and the gap panel's top. Every change
 * ends in changed so the form redraws. Every box goes through showBox, which signals first.
 */
#include "exercisemodel.h"

#include "clock.h"
#include "random.h"

ExerciseModel::ExerciseModel(Services services, Frame frame, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_frame(frame)
{
}

QString ExerciseModel::pointsShown() const
{
    return m_points.isEmpty() ? QStringLiteral("0") : m_points;
}

QString ExerciseModel::errorsShown() const
{
    return m_errors.isEmpty() ? QStringLiteral("0") : m_errors;
}

void ExerciseModel::activate()
{
    newPlainTask();
}

void ExerciseModel::startGapTasks()
{
    enteringGapMode();
    // The hook runs before the panel moves, so a form's enteringGapMode still sees the panel's
    // previous top.
    m_gapPanelTop = m_frame.gapPanelShownTop;
    newGapTask();
}

void ExerciseModel::leave()
{
    // The panel is hidden before leavingGapMode runs, so inside that hook the model already
    // reports plain mode.
    hideGapPanel();
    leavingGapMode();
    Q_EMIT changed();
}

void ExerciseModel::showHelp()
{
    showBox({tr("Hilfe"), tr("Schiebe die Ziffern vom unteren Fensterrand\r"
                             "mit der Maus in das gewünschte Lösungsfeld.\r"
                             "Für jede richtige Zahl gibt es einen Punkt und\r"
                             "alle 50 Punkte gibt es ein Belohnungsspiel.\r")});
}

void ExerciseModel::clickNumberCatchReward()
{
    m_numberCatchOffered = false;
    if (m_frame.announcesNumberCatch)
        showBox({tr("Zahlfange"), tr("Es folgt jetzt eine Belohnung.\r\r")});
    Q_EMIT changed();
    Q_EMIT numberCatchRequested();
}

void ExerciseModel::clickMemoryReward()
{
    m_memoryOffered = false;
    // Claiming the memory reward sends the marker back to its start, which restarts the count
    // toward the next offer.
    m_markerTop = kMarkerStartTop;
    Q_EMIT changed();
    Q_EMIT memoryRequested();
}

DialogAnswer ExerciseModel::showBox(const MessageRequest &request)
{
    Q_EMIT changed();
    return m_services.dialogs.message(request);
}

void ExerciseModel::reseed()
{
    m_services.random.reseed(m_services.clock.secondsSinceMidnight());
}

void ExerciseModel::dropDigit(Cell &cell, const QString &digit,
                              const std::function<QString()> &expected,
                              const std::function<void()> &solvedCheck)
{
    cell.text = digit;
    const QString wanted = expected();
    // The digit stays in the cell while the Fehler box is open; only the second test clears it,
    // and the third then finds the wrong digit gone and awards no point.
    if (cell.text != wanted)
        wrongDigitMessage();
    if (cell.text != wanted)
        cell.text.clear();
    if (cell.text == wanted)
        awardPoint();
    Q_EMIT changed();
    solvedCheck();
}

void ExerciseModel::wrongDigitMessage()
{
    showBox({tr("Fehler"), tr("Das ist leider falsch, rechne nochmal.\r\r")});
    m_errors = QString::number(celltext::value(m_errors) + 1);
}

void ExerciseModel::awardPoint()
{
    const int points = celltext::value(m_points) + 1;
    m_points = QString::number(points);
    // A number-catch offer comes at 50, 100, 150 points and so on.
    if (points % kPointsPerReward == 0)
        m_numberCatchOffered = true;
}

void ExerciseModel::progressStep()
{
    m_markerTop -= kMarkerStep;
    // From 4680 in steps of 240, the 18th solved task brings the marker to 360 and sets the memory
    // offer.
    if (m_markerTop <= kMarkerOfferTop)
        m_memoryOffered = true;
}

void ExerciseModel::announceSolved(const QString &title)
{
    showBox({title, tr("Die Aufgabe wurde richtig gelöst.\r\r")});
    progressStep();
}
