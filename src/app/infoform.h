#pragma once

#include "formbase.h"

class PrintMode;

// KVOLABEL: the program-info window with the print-mode check box, which
// shows the program's print mode and asks to change it.
class InfoForm : public FormBase
{
    Q_OBJECT

public:
    explicit InfoForm(PrintMode &printMode, QWidget *parent = nullptr);

protected:
    void onActivated() override;
    // The close box discards the window, and printing is locked again.
    bool closeRequested() override;
    // Esc and Return do what "O k a y" does.
    void escapePressed() override;
    bool returnPressed() override;

private:
    // "O k a y", its picture, Esc and Return: the window hides, its print
    // mode kept.
    void leave();
    void printModeRequested(bool locked);

    PrintMode &m_printMode;
};
