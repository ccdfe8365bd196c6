#pragma once

#include "cell.h"
#include "services.h"

#include <QObject>

#include <functional>

// What the three exercise forms share: digit drops and their check, the
// error and points counters, the progress marker and the two reward offers.
class ExerciseModel : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMarkerStartTop = 4680;
    static constexpr int kMarkerStep = 240;
    static constexpr int kMarkerOfferTop = 360;
    static constexpr int kPointsPerReward = 50;

    explicit ExerciseModel(Services services, QObject *parent = nullptr);

    // The hidden counts hold decimal text and are empty until first counted.
    const QString &pointsCount() const { return m_points; }
    const QString &errorCount() const { return m_errors; }
    QString pointsShown() const;
    QString errorsShown() const;
    int markerTop() const { return m_markerTop; }
    bool numberCatchOffered() const { return m_numberCatchOffered; }
    bool memoryOffered() const { return m_memoryOffered; }

    // Every time the form becomes the pupil's window: a new task.
    virtual void activate() = 0;
    // "Ende" or the close box, before the start menu takes over.
    virtual void leave() = 0;

    void showHelp();
    void clickNumberCatchReward();
    void clickMemoryReward();

Q_SIGNALS:
    // The state changed; the form shows it again.
    void changed();
    void numberCatchRequested();
    void memoryRequested();

protected:
    // The drop check every answer cell runs: the digit goes into the cell, a
    // wrong one is reported (while it is still shown), counted and removed, a
    // right one earns a point; then the task's solved check runs.
    void dropDigit(Cell &cell, const QString &digit, const std::function<QString()> &expected,
                   const std::function<void()> &solvedCheck);
    // Announces a solved task under the given title and moves the marker.
    void announceSolved(const QString &title);

    void awardPoint();
    void wrongDigitMessage();
    void progressStep();

    Services m_services;

private:
    QString m_points;
    QString m_errors;
    int m_markerTop = kMarkerStartTop;
    bool m_numberCatchOffered = false;
    bool m_memoryOffered = false;
};
