#pragma once

#include "formbase.h"

// Form0: the start menu, a blackboard on an easel with the five pictures.
class StartMenuForm : public FormBase
{
    Q_OBJECT

public:
    explicit StartMenuForm(QWidget *parent = nullptr);

Q_SIGNALS:
    void exitChosen();
    void closeChosen();
    void oneRowChosen();
    void twoRowChosen();
    void threeRowChosen();
    void infoChosen();

protected:
    void onActivated() override;
    bool closeRequested() override;
    void escapePressed() override;

private:
    void describeForKeyboard();
};
