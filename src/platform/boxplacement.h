#pragma once

#include <QRect>

// Where a box may stand beside something it must not cover.
namespace boxplacement {

// The box's place as given when it keeps clear of `keepClear`; otherwise the
// nearest place below the cell, above it, or beside it (right, then left),
// each with a small gap, that lies inside `screen`. When none fits the screen,
// the box is put inside the screen below the cell as far as it goes.
QRect clearOf(const QRect &box, const QRect &keepClear, const QRect &screen);

} // namespace boxplacement
