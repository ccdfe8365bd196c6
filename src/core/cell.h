#pragma once

#include <QString>

// A label of a task: its caption ("" is empty) and whether it is shown.
struct Cell
{
    QString text;
    bool visible = true;
};

// The helpers the algorithms use on captions and solution lists.
namespace celltext {

// Numeric value of a caption or count; an empty text counts as 0.
int value(const QString &text);

// The character at a 1-based position, as a one-character text ("" past the end).
QString at(const QString &text, int position);

// x right-aligned in a text of exactly seven characters, padded with spaces.
QString r7(qint64 x);

} // namespace celltext
