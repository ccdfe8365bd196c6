#pragma once

#include "services.h"

#include <QObject>
#include <QString>

#include <array>

// The memory game: 18 cards in 9 pairs; the pupil turns up two at a time.
// The board lasts between rewards: a game left midway goes on next time.
class MemoryGame : public QObject
{
    Q_OBJECT

public:
    static constexpr int kCards = 18;

    struct Card
    {
        QString caption; // empty while face down
        bool found = false;
    };

    explicit MemoryGame(Services services, QObject *parent = nullptr);

    // A click on card n (1 to 18).
    void clickCard(int n);
    // "ENDE" or a close request.
    void askToQuit();
    // "Hilfe".
    void showRules();

    // The face of a card whose pair digit is d: "3 *7" for 3.
    static QString face(QChar pairDigit);

    const Card &card(int n) const { return m_cards.at(n - 1); }
    // The set-up flag: false until the first click of a game deals the board.
    bool dealt() const { return m_dealt; }
    // Character k is the pair digit of card k.
    const QString &layout() const { return m_layout; }
    // Character k is "1" while card k is in play, "0" once its pair is found.
    const QString &inPlay() const { return m_inPlay; }
    // The face-up cards of the current turn; 0 for none.
    int firstCard() const { return m_first; }
    int secondCard() const { return m_second; }
    int clickedCard() const { return m_clicked; }

Q_SIGNALS:
    void changed();
    // The game leaves its window: the one-row exercise takes over.
    void finished();

private:
    void deal();
    void turnBack();
    void markFound();
    void win();
    void clearBoard();

    Services m_services;
    std::array<Card, kCards> m_cards;
    bool m_dealt = false;
    QString m_layout;
    QString m_inPlay;
    int m_first = 0;
    int m_second = 0;
    int m_clicked = 0;
};
