/*
 * Declares Form1, the window that shows a OneRowExercise and binds its plain task and gap panel
 * cells to widgets.
 */
#pragma once

#include "exerciseform.h"

class OneRowExercise;

// Form1: the one-row exercise window.
class OneRowForm : public ExerciseForm
{
    Q_OBJECT

public:
    explicit OneRowForm(OneRowExercise *model, QWidget *parent = nullptr);

    OneRowExercise *model() const { return m_model; }

private:
    void bindPlainTask();
    void bindGapPanel();
    void connectCommands();

    OneRowExercise *m_model;
};
