#pragma once

#include "controltable.h"

// The looks the exercise forms share: their command buttons, the task digits
// on the window colour, the task frame, the multiplication dot and the
// result lines.
namespace exerciselook {

using namespace colour;

constexpr Look kCommand{.points = 9.75, .bold = true};
constexpr Look kGiven{.points = 24, .bold = true, .foreground = kNavy, .background = kWindow, .centred = true};
constexpr Look kFrame{.foreground = kBlack};
constexpr Look kDot{.background = kNavy};
constexpr Look kRule{.foreground = kBlack, .borderWidth = 3};

} // namespace exerciselook
