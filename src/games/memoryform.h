#pragma once

#include "formbase.h"

class MemoryGame;

// memo: the memory game's window, 18 cards in two columns.
class MemoryForm : public FormBase
{
    Q_OBJECT

public:
    explicit MemoryForm(MemoryGame *game, QWidget *parent = nullptr);

    MemoryGame *game() const { return m_game; }

protected:
    void onActivated() override;
    bool closeRequested() override;
    void escapePressed() override;

private:
    void showGame();
    // "Karte 7: verdeckt", "Karte 7: 3 *7", "Karte 7: gefunden, 3 *7".
    QString cardName(int k) const;

    MemoryGame *m_game;
    bool m_placed = false;
};
