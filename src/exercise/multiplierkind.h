#pragma once

#include <QString>

// The multiplier kinds of the one-row exercise: a digit 2 to 9 ("mal E"), the
// digit followed by one 0 ("mal Z") or by two ("mal H").
enum class MultiplierKind { Units, Tens, Hundreds };

namespace multiplierkind {

// The letter of the form's mode label: "E", "Z" or "H".
QString letter(MultiplierKind kind);

// How many 0 digits follow the multiplier's digit: 0, 1 or 2.
int zeros(MultiplierKind kind);

// The window caption the kind's button sets.
QString windowCaption(MultiplierKind kind);

} // namespace multiplierkind
