#pragma once

#include "formbase.h"

class CharacterSurface;
class NumberCatch;
class QTimer;

// Form4: the number-catch game. The field is painted from the game's state
// after every step; the window's timer follows the game's timer state.
class NumberCatchForm : public FormBase
{
    Q_OBJECT

public:
    explicit NumberCatchForm(NumberCatch *game, QWidget *parent = nullptr);

    NumberCatch *game() const { return m_game; }

protected:
    void onActivated() override;
    bool closeRequested() override;
    bool previewKey(QKeyEvent *event) override;

private:
    void connectControls();
    void describeForKeyboard();
    void showGame();
    // What the field says to a screen reader: the digit to catch, which way
    // it lies from the catcher, and where the catcher stands.
    QString fieldDescription() const;

    NumberCatch *m_game;
    CharacterSurface *m_surface = nullptr;
    QTimer *m_timer = nullptr;
};
