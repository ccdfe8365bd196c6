#pragma once

#include "dialogs.h"
#include "services.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>

// The number-catch game: ten digits jump to new random cells at every tick;
// the pupil steers the catcher "+" and must land on them in the order 0 to 9.
// The timer is state here (enabled, interval); the window runs a real one
// that follows it and calls tick().
class NumberCatch : public QObject
{
    Q_OBJECT

public:
    enum class Direction { Left, Up, Down, Right };

    // The field: columns 1 to 24, rows 3 to 16, cells of 14 points.
    static constexpr int kFirstColumn = 1;
    static constexpr int kLastColumn = 24;
    static constexpr int kFirstRow = 3;
    static constexpr int kLastRow = 16;
    static constexpr int kCellPoints = 14;
    // The speed control: the tick interval in seconds.
    static constexpr int kFastest = 1;
    static constexpr int kSlowest = 10;
    static constexpr int kStartSpeed = 7;
    static constexpr int kIdleInterval = 1000;

    // A character on the field, at a cell.
    struct Piece
    {
        QChar character;
        int column;
        int row;
    };

    explicit NumberCatch(Services services, QObject *parent = nullptr);

    // A new game: catcher at 14, 9, the digits undrawn on the diagonal 4,4 to
    // 13,13, the timer running at the chosen speed. Nothing is shown yet.
    void setUp();
    // The arrow pictures and keys.
    void move(Direction direction);
    // One beat of the timer: the remaining digits jump to new cells.
    void tick();
    // "ENDE", Esc or a close request.
    void askToQuit();
    // The speed control, in seconds per tick; the interval changes at once.
    void setSpeed(int seconds);

    int catcherColumn() const { return m_catcherColumn; }
    int catcherRow() const { return m_catcherRow; }
    // The digits still to be caught, in catching order; the first is the target.
    const QString &remaining() const { return m_remaining; }
    // The cell of the i-th remaining digit (1-based, as in remaining()).
    int digitColumn(int i) const { return m_digitColumns.at(i); }
    int digitRow(int i) const { return m_digitRows.at(i); }
    // The target label; it keeps its text from the last game until the first step.
    const QString &targetShown() const { return m_target; }
    bool timerEnabled() const { return m_timerEnabled; }
    int timerInterval() const { return m_timerInterval; }
    int speed() const { return m_speed; }
    // Between the setup and the end of a game.
    bool running() const { return m_running; }
    // What the field shows now: the remaining digits, then the catcher on top.
    QList<Piece> shownPieces() const;

Q_SIGNALS:
    void changed();
    // The game is over: its window makes way for the one-row exercise.
    void finished();

private:
    // Ticks and moves wait while a box is open, and nothing happens after the end.
    bool acceptsSteps() const { return m_running && !m_boxOpen; }
    DialogAnswer ask(const MessageRequest &request);
    void scatter();
    bool clashes(int i, int column, int row) const;
    void catchCheck();
    void endGame();

    Services m_services;
    std::array<int, 21> m_digitColumns{};
    std::array<int, 21> m_digitRows{};
    int m_catcherColumn = 14;
    int m_catcherRow = 9;
    QString m_remaining;
    QString m_target = QStringLiteral("0");
    int m_speed = kStartSpeed;
    bool m_timerEnabled = false;
    int m_timerInterval = kIdleInterval;
    bool m_running = false;
    bool m_boxOpen = false;
    bool m_digitsShown = false;
    bool m_catcherShown = false;
};
