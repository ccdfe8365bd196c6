#pragma once

#include "exerciseform.h"
#include "multirowdescription.h"

// Form2 and Form3: the two-row and three-row exercise windows, one class
// built from either description.
class MultiRowForm : public ExerciseForm
{
    Q_OBJECT

public:
    MultiRowForm(const MultiRowDescription &description, MultiRowExercise *model,
                 QWidget *parent = nullptr);

    MultiRowExercise *model() const { return m_model; }

private:
    void bindWritten(const MultiRowDescription::WrittenCells &names,
                     const MultiRowExercise::Written &cells);
    void routeDrops(const MultiRowDescription &description);
    void describeCells(const MultiRowDescription &description);
    void connectCommands();

    MultiRowExercise *m_model;
};
