#pragma once

#include "cell.h"
#include "dialogs.h"
#include "services.h"

#include <QObject>

#include <functional>

// What the three exercise forms share: digit drops and their check, the
// error and points counters, the progress marker, the two reward offers,
// help, and gap mode. Gap mode is recorded by the gap panel's Top alone:
// the panel lies below the window in plain mode and over the task area in
// gap mode. Each form adds its task cells, its expected digits and its
// solved checks.
class ExerciseModel : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMarkerStartTop = 4680;
    static constexpr int kMarkerStep = 240;
    static constexpr int kMarkerOfferTop = 360;
    static constexpr int kPointsPerReward = 50;
    static constexpr int kGapPanelHiddenTop = 6000;

    struct Frame
    {
        int gapPanelShownTop;           // the panel's Top in gap mode
        bool announcesNumberCatch = false; // "Es folgt jetzt eine Belohnung." first
    };

    ExerciseModel(Services services, Frame frame, QObject *parent = nullptr);

    // The hidden counts hold decimal text and are empty until first counted.
    const QString &pointsCount() const { return m_points; }
    const QString &errorCount() const { return m_errors; }
    QString pointsShown() const;
    QString errorsShown() const;
    int markerTop() const { return m_markerTop; }
    bool numberCatchOffered() const { return m_numberCatchOffered; }
    bool memoryOffered() const { return m_memoryOffered; }
    int gapPanelTop() const { return m_gapPanelTop; }
    bool inGapMode() const { return m_gapPanelTop == m_frame.gapPanelShownTop; }

    // Every time the form becomes the pupil's window: a new task.
    void activate();
    // "Lücke": the panel over the task area and a new gap task.
    void startGapTasks();
    // "Ende" or the close box, before the start menu takes over: the panel
    // leaves, so the form always reopens in plain mode.
    void leave();

    void showHelp();
    void clickNumberCatchReward();
    void clickMemoryReward();

    virtual void newPlainTask() = 0;
    virtual void newGapTask() = 0;

Q_SIGNALS:
    // The state changed; the form shows it again.
    void changed();
    void numberCatchRequested();
    void memoryRequested();

protected:
    // The one way a model opens a box: the form shows the latest state first,
    // so that a wrong digit is seen in its cell while "Fehler" reports it.
    DialogAnswer showBox(const MessageRequest &request);

    // The drop check every answer cell runs: the digit goes into the cell, a
    // wrong one is reported (while it is still shown), counted and removed, a
    // right one earns a point; then the task's solved check runs.
    void dropDigit(Cell &cell, const QString &digit, const std::function<QString()> &expected,
                   const std::function<void()> &solvedCheck);
    // Announces a solved task under the given title and moves the marker.
    void announceSolved(const QString &title);

    void hideGapPanel() { m_gapPanelTop = kGapPanelHiddenTop; }
    // Mixes the time of day into the random source before a task is drawn.
    void reseed();

    // Hooks of the forms around gap mode; both do nothing by default.
    virtual void enteringGapMode() {}
    virtual void leavingGapMode() {}

    Services m_services;

private:
    void awardPoint();
    void wrongDigitMessage();
    void progressStep();

    Frame m_frame;
    QString m_points;
    QString m_errors;
    int m_markerTop = kMarkerStartTop;
    bool m_numberCatchOffered = false;
    bool m_memoryOffered = false;
    int m_gapPanelTop = kGapPanelHiddenTop;
};
