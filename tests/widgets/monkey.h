#pragma once

#include "dialogs.h"
#include "scriptedclipboard.h"
#include "scriptedprinter.h"
#include "scriptedrandom.h"
#include "systemrandom.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <random>

class Application;
class ExerciseModel;
class QWidget;

// A pupil who clicks, drags and presses anything: from a seed, a long random
// sequence of what can be done to the real windows (drops of random digits on
// random controls, foreign drag data, clicks on every clickable control, key
// presses, close requests, game ticks), with random answers to every box.
// After every event it checks what must always hold. The windows it knows are
// one table (kWindows in monkey.cpp): a new window is one entry there.
class Monkey
{
public:
    explicit Monkey(quint64 seed);
    ~Monkey();

    // Runs the events; empty when every check held, else the broken rule,
    // the seed and the last events, so the run can be replayed.
    QString run(int events);
    // How often each window had an event and each box came up.
    QString summary() const;

    // What the program did during one event, as the checks need it.
    struct Trace
    {
        QStringList boxTitles;
        bool quitRequested = false;
    };

private:
    class Boxes;
    struct Counts
    {
        int right = 0;
        int wrong = 0;
    };

    void startProgram();
    void stopProgram();
    QList<QWidget *> shownWindows() const;
    QString step(int number);
    QString act(QWidget *window);
    QString drop(QWidget *window);
    QString dropOn(QWidget *window, QWidget *target, const QString &digit, bool foreign);
    // Counts a digit that reached an answer cell, dropped or typed, and
    // checks what the cell shows after it.
    QString counted(QWidget *window, QWidget *target, const QString &digit, const QString &description);
    QString click(QWidget *window);
    QString pressKey(QWidget *window);
    QString tick(QWidget *window);
    QString check(QWidget *window);
    QString checkMarkers(QWidget *window) const;
    QString checkCounters() const;
    QString checkWindows() const;

    template<typename T>
    const T &pick(const QList<T> &items)
    {
        return items.at(std::uniform_int_distribution<qsizetype>(0, items.size() - 1)(m_rng));
    }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(m_rng); }

    quint64 m_seed;
    std::mt19937_64 m_rng;
    std::unique_ptr<Boxes> m_boxes;
    SystemRandom m_random;
    FixedClock m_clock;
    ScriptedPrinter m_printer;
    ScriptedClipboard m_clipboard;
    std::unique_ptr<Application> m_app;
    Trace m_trace;
    QHash<QString, Counts> m_drops;      // per exercise form
    QHash<QString, int> m_markerBefore; // per exercise form, before the event
    QString m_clicked;                  // the control clicked in this event
    std::deque<QString> m_lastEvents;
    QHash<QString, int> m_seen;
    bool m_ticking = false;
};
