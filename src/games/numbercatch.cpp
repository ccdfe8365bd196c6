/*
 * Holds the number-catch game's state and rules. setUp places the catcher and the ten digits, each
 * tick scatters the remaining digits, and every tick or move checks whether the catcher stands on
 * the first remaining digit. The timer exists here only as an enabled flag and a millisecond
 * interval. Dialogs go through ask, which marks a box as open so moves and ticks wait, and endGame
 * stops the timer and emits finished.
 */
#include "numbercatch.h"

#include "random.h"

NumberCatch::NumberCatch(Services services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{
}

void NumberCatch::setUp()
{
    m_digitsShown = false;
    m_catcherShown = false;
    m_catcherColumn = 14;
    m_catcherRow = 9;
    m_remaining = QStringLiteral("0123456789");
    for (int i = 1; i <= m_remaining.size(); ++i) {
        // Digit i starts at column and row i + 3; index 0 of both arrays stays unused.
        m_digitColumns[i] = i + 3;
        m_digitRows[i] = i + 3;
    }
    m_timerEnabled = true;
    // The speed is in seconds and the interval in milliseconds, so speed 7 gives 7000.
    m_timerInterval = m_speed * 1000;
    m_running = true;
    Q_EMIT changed();
}

void NumberCatch::move(Direction direction)
{
    if (!acceptsSteps())
        return;
    switch (direction) {
    case Direction::Left: m_catcherColumn = qMax(m_catcherColumn - 1, kFirstColumn); break;
    case Direction::Up: m_catcherRow = qMax(m_catcherRow - 1, kFirstRow); break;
    case Direction::Down: m_catcherRow = qMin(m_catcherRow + 1, kLastRow); break;
    case Direction::Right: m_catcherColumn = qMin(m_catcherColumn + 1, kLastColumn); break;
    }
    catchCheck();
}

void NumberCatch::tick()
{
    // A tick that comes while a box is open is skipped, not saved up: the
    // field stands still while the pupil answers, and after "Nein" the game
    // goes on at its own rhythm without a jump.
    if (!acceptsSteps())
        return;
    scatter();
    catchCheck();
}

void NumberCatch::askToQuit()
{
    if (!acceptsSteps())
        return;
    const MessageRequest question{tr("Zahlfange"), tr("  Dieses Spiel jetzt beenden?"),
                                  DialogButtons::YesNo, DialogIcon::Critical, DialogAnswer::Yes};
    if (ask(question) == DialogAnswer::Yes)
        endGame();
}

void NumberCatch::setSpeed(int seconds)
{
    m_speed = qBound(kFastest, seconds, kSlowest);
    m_timerInterval = m_speed * 1000;
    Q_EMIT changed();
}

QList<NumberCatch::Piece> NumberCatch::shownPieces() const
{
    QList<Piece> pieces;
    if (m_digitsShown) {
        for (int i = 1; i <= m_remaining.size(); ++i)
            pieces.append({m_remaining.at(i - 1), m_digitColumns[i], m_digitRows[i]});
    }
    if (m_catcherShown)
        pieces.append({QLatin1Char('+'), m_catcherColumn, m_catcherRow});
    return pieces;
}

DialogAnswer NumberCatch::ask(const MessageRequest &request)
{
    m_boxOpen = true;
    const DialogAnswer answer = m_services.dialogs.message(request);
    m_boxOpen = false;
    return answer;
}

void NumberCatch::scatter()
{
    Random &random = m_services.random;
    for (int i = 1; i <= m_remaining.size(); ++i) {
        int column = 0;
        int row = 0;
        do {
            column = random.draw(kLastColumn, kFirstColumn);
            // Rows come from 14 values starting at kFirstRow, that is 3 to 16.
            row = random.draw(kLastRow - kFirstRow + 1, kFirstRow);
        } while (clashes(i, column, row));
        m_digitColumns[i] = column;
        m_digitRows[i] = row;
    }
    m_digitsShown = true;
}

bool NumberCatch::clashes(int i, int column, int row) const
{
    for (int j = 1; j < i; ++j) {
        if (m_digitColumns[j] == column || m_digitRows[j] == row)
            return true;
    }
    return false;
}

void NumberCatch::catchCheck()
{
    const int count = int(m_remaining.size());
    // Only the first remaining digit can be caught; the positions behind it move down one index so
    // index i keeps matching character i of m_remaining.
    if (count > 0 && m_digitColumns[1] == m_catcherColumn && m_digitRows[1] == m_catcherRow) {
        for (int i = 1; i < count; ++i) {
            m_digitColumns[i] = m_digitColumns[i + 1];
            m_digitRows[i] = m_digitRows[i + 1];
        }
        m_remaining.remove(0, 1);
        m_digitsShown = true;
    }
    m_catcherShown = true;
    // Empty once the last digit is caught.
    m_target = m_remaining.left(1);
    Q_EMIT changed();
    if (!m_remaining.isEmpty())
        return;
    // The timer stops before the message, and the game counts as over while
    // it is shown, so nothing can announce the end a second time.
    m_running = false;
    m_timerEnabled = false;
    Q_EMIT changed();
    ask({tr("Zahlfange"), tr("  Das Spiel ist beendet!")});
    endGame();
}

void NumberCatch::endGame()
{
    m_running = false;
    m_timerEnabled = false;
    // After a game the interval returns to the idle value, not to the chosen speed.
    m_timerInterval = kIdleInterval;
    Q_EMIT changed();
    Q_EMIT finished();
}
