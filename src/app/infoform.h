#pragma once

#include "formbase.h"
#include "programinfo.h"

// KVOLABEL: the program-info window with the print-mode check box.
class InfoForm : public FormBase
{
    Q_OBJECT

public:
    explicit InfoForm(Dialogs &dialogs, QWidget *parent = nullptr);

    bool printLocked() const { return m_info.printLocked(); }

protected:
    void onActivated() override;
    // Esc and Return do what "O k a y" does.
    void escapePressed() override;
    bool returnPressed() override;

private:
    // "O k a y", its picture, Esc and Return: the window hides, its print
    // mode kept.
    void leave();
    void printModeRequested(bool locked);

    ProgramInfo m_info;
};
