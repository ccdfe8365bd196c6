#pragma once

#include "sheetkind.h"

#include <QMap>
#include <QStringList>

class Clock;
class Random;

// The lines of a worksheet: rows of random tasks with all their results, in
// fixed-pitch text. One generator serves every form, driven by its SheetKind.
namespace worksheet {

// A fresh worksheet. Every row reseeds the random source from the time of day
// before its first draw. Under the staircase layout a partial product drops
// its trailing zeros (one per place it is shifted) for spaces.
QStringList build(const SheetKind &kind, Random &random, const Clock &clock, bool staircase);

// The answer lines of the form's worksheet, by index, each with the writing
// blanks that replace it on the printed task sheet.
QMap<int, QString> answerLines(const SheetKind &kind);

// The first line of every row of tasks after the first: a row, its lines and
// the blank lines after it belong together on a printed page.
QList<int> rowStarts(const SheetKind &kind);

} // namespace worksheet
