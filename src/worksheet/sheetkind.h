#pragma once

#include <QString>

#include <span>

// A block of a worksheet: rows of tasks side by side, each task in a field of
// fixed width followed by a fixed gap of spaces.
struct SheetBlock
{
    int rows = 0;
    int tasksPerRow = 0;
    int multiplicandDigits = 3; // 3: 100..999, 4: 1000..9999
    int multiplierDigits = 1;   // each digit 2..9, from the highest place down
    int multiplierZeros = 0;    // zeros after a one-digit multiplier (tens, hundreds)
    int fieldWidth = 0;
    int gap = 0;
};

// Everything that makes the worksheet of one exercise form: its blocks, how a
// row is framed by blank lines, and the texts of its printed sheets.
struct SheetKind
{
    const char *title;           // of the question and password boxes (UTF-8)
    const char *taskHeading;     // UTF-8
    const char *solutionHeading; // UTF-8
    int linesBeforeHeading = 0;
    int linesAfterHeading = 0;
    std::span<const SheetBlock> blocks;
    int blanksBeforeRow = 0;
    int blanksAfterRow = 0;
    bool separatorBetweenBlocks = false;
    // Writing blanks of the task sheet: '_' or '.'.
    char blankMark = '_';

    QString titleText() const;
    QString taskHeadingText() const;
    QString solutionHeadingText() const;
};

namespace sheetkinds {

extern const SheetKind kOneRow;
extern const SheetKind kTwoRow;
extern const SheetKind kThreeRow;

} // namespace sheetkinds
