/*
 * Runs the memory game's rules. The first click of a game deals the 18 cards, and each click turns
 * one card face up. A second card with the same pair digit marks both cards found, while a pair
 * that does not match stays up until the next click turns it back. Once every card is out of play,
 * the win message appears and the board is cleared for a new deal.
 */
#include "memorygame.h"

#include "dialogs.h"
#include "random.h"

namespace {

// Each pair digit 1 to 9 appears twice; none is 0, which deal uses to mark an empty slot.
const QLatin1String kPairs("112233445566778899");

} // namespace

MemoryGame::MemoryGame(Services services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{
}

QString MemoryGame::face(QChar pairDigit)
{
    const int d = pairDigit.digitValue();
    // The two factors add up to 10: digit 4 gives "4 *6".
    return QStringLiteral("%1 *%2").arg(d).arg(10 - d);
}

void MemoryGame::clickCard(int n)
{
    if (n < 1 || n > kCards)
        return;
    m_clicked = n;
    if (!m_dealt) {
        deal();
        m_dealt = true;
        m_first = 0;
        m_second = 0;
    }
    // A card whose pair is already found only causes a repaint.
    if (m_inPlay.at(n - 1) == QLatin1Char('0')) {
        Q_EMIT changed();
        return;
    }
    // Two cards still up here never match, since a match resets both to 0 in markFound; they are
    // hidden before the new card shows.
    if (m_first > 0 && m_second > 0)
        turnBack();
    m_cards[n - 1].caption = face(m_layout.at(n - 1));
    if (m_first == 0) {
        m_first = n;
    } else if (n == m_first) {
        // The same card again: it stays up as the first card of the turn.
        m_second = 0;
    } else {
        m_second = n;
        if (m_layout.at(m_first - 1) == m_layout.at(m_second - 1)) {
            m_inPlay[m_first - 1] = QLatin1Char('0');
            m_inPlay[m_second - 1] = QLatin1Char('0');
            markFound();
        }
    }
    Q_EMIT changed();
    // The win check follows changed, so the last pair is painted as found before the message box
    // opens.
    if (m_inPlay == QString(kCards, QLatin1Char('0')))
        win();
}

void MemoryGame::deal()
{
    QString cards(kCards, QLatin1Char('0'));
    for (int i = 0; i < kCards; ++i) {
        int p = 0;
        // Draws slots from 1 to 18 until an empty one turns up, so each pair digit lands on a card
        // of its own.
        do
            p = m_services.random.draw(kCards, 1);
        while (cards.at(p - 1) != QLatin1Char('0'));
        cards[p - 1] = kPairs.at(i);
    }
    m_layout = cards;
    m_inPlay = QString(kCards, QLatin1Char('1'));
}

void MemoryGame::turnBack()
{
    m_cards[m_first - 1].caption.clear();
    m_cards[m_second - 1].caption.clear();
    m_first = 0;
    m_second = 0;
}

void MemoryGame::markFound()
{
    m_cards[m_first - 1].found = true;
    m_cards[m_second - 1].found = true;
    m_first = 0;
    m_second = 0;
}

void MemoryGame::win()
{
    m_services.dialogs.message({tr("Memory"), tr("Prima, du hast es geschafft!\r")});
    clearBoard();
    Q_EMIT changed();
    Q_EMIT finished();
}

void MemoryGame::clearBoard()
{
    for (Card &card : m_cards)
        card = Card{};
    m_dealt = false;
}

void MemoryGame::askToQuit()
{
    const MessageRequest question{tr("Memory"), tr("  Dieses Spiel jetzt beenden?"),
                                  DialogButtons::YesNo, DialogIcon::Critical, DialogAnswer::Yes};
    // The board stays as it is; the next memory reward goes on with it.
    if (m_services.dialogs.message(question) != DialogAnswer::No)
        Q_EMIT finished();
}

void MemoryGame::showRules()
{
    m_services.dialogs.message({tr("Memory"), tr("Immer zwei Felder bilden ein Zahlenpaar, klicke\r"
                                                "die Einzelfelder an und suche so Zahlenpaare!")});
}
