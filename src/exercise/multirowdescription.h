#pragma once

#include "controltable.h"
#include "multirowexercise.h"

#include <array>
#include <span>

// Everything that makes the two-row form differ from the three-row form:
// data only. The form class reads it; the model follows the rules.
struct MultiRowDescription
{
    // A control showing one digit of the written multiplication.
    struct DigitCell
    {
        const char *name;
        MultiRowExercise::Place place;
    };

    // The controls of one written multiplication, by role.
    struct WrittenCells
    {
        std::array<const char *, 4> multiplicand;
        std::span<const char *const> multiplier;
        std::span<const DigitCell> digits; // every digit of the rows, zero cells included
    };

    const char *formName;
    const char *caption;
    int heightTwips;
    const MultiRowExercise::Rules &rules;
    int rewardLabelTop;
    // The task area with its frame, dot, lines and cells, and the gap panel
    // `Bild6` with its own; the top row of buttons is the same on both forms.
    std::span<const ControlSpec> taskControls;
    WrittenCells plain;
    WrittenCells panel;

    static const MultiRowDescription kTwoRow;
    static const MultiRowDescription kThreeRow;
};
