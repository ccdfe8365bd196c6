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

private:
    void showGame();

    MemoryGame *m_game;
    bool m_placed = false;
};
