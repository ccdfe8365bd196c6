/*
 * Defines the three exercise forms as constant SheetKind values, each pointing at its own table of
 * blocks, and turns their UTF-8 texts into translated strings at call time. QT_TRANSLATE_NOOP only
 * marks the raw texts in the "Worksheet" context, so translated() looks them up under that same
 * context each time a text is asked for.
 */
#include "sheetkind.h"

#include <QCoreApplication>

namespace {

QString translated(const char *utf8)
{
    return QCoreApplication::translate("Worksheet", utf8);
}

// Each field width equals the length of the block's task text: "999*9" is 5 characters, "999*90" 6
// and "999*900" 7; the same holds in the two tables below.
constexpr SheetBlock kOneRowBlocks[] = {
    {.rows = 3, .tasksPerRow = 6, .multiplicandDigits = 3, .multiplierDigits = 1, .multiplierZeros = 0, .fieldWidth = 5, .gap = 3},
    {.rows = 2, .tasksPerRow = 6, .multiplicandDigits = 3, .multiplierDigits = 1, .multiplierZeros = 1, .fieldWidth = 6, .gap = 2},
    {.rows = 2, .tasksPerRow = 5, .multiplicandDigits = 3, .multiplierDigits = 1, .multiplierZeros = 2, .fieldWidth = 7, .gap = 3},
};

// multiplierZeros stays at its default of 0 here and in the three-row table, so these tasks never
// end in zeros.
constexpr SheetBlock kTwoRowBlocks[] = {
    {.rows = 3, .tasksPerRow = 6, .multiplicandDigits = 3, .multiplierDigits = 2, .fieldWidth = 6, .gap = 2},
    {.rows = 2, .tasksPerRow = 4, .multiplicandDigits = 4, .multiplierDigits = 2, .fieldWidth = 7, .gap = 6},
};

constexpr SheetBlock kThreeRowBlocks[] = {
    {.rows = 4, .tasksPerRow = 4, .multiplicandDigits = 3, .multiplierDigits = 3, .fieldWidth = 7, .gap = 5},
};

} // namespace

QString SheetKind::titleText() const
{
    return translated(title);
}

QString SheetKind::taskHeadingText() const
{
    return translated(taskHeading);
}

QString SheetKind::solutionHeadingText() const
{
    return translated(solutionHeading);
}

namespace sheetkinds {

// With one-digit multipliers a row has no partial lines: task, dash, product and two blanks make 5
// lines, so 7 rows plus 2 separators give 37 lines.
const SheetKind kOneRow{
    .title = QT_TRANSLATE_NOOP("Worksheet", "Einreihige Multiplikation"),
    .taskHeading = QT_TRANSLATE_NOOP("Worksheet", "Einreihige Multiplikation (Rechenblatt)"),
    .solutionHeading = QT_TRANSLATE_NOOP("Worksheet", "Einreihige Multiplikation (Lösungsblatt)"),
    .linesBeforeHeading = 1,
    .linesAfterHeading = 2,
    .blocks = kOneRowBlocks,
    .blanksBeforeRow = 0,
    .blanksAfterRow = 2,
    .separatorBetweenBlocks = true,
    .blankMark = '_',
};

// A row here is blank, task, dash, two partials, dash, product and blank: 8 lines, so its 5 rows
// give 40 lines.
const SheetKind kTwoRow{
    .title = QT_TRANSLATE_NOOP("Worksheet", "Zweireihige Multiplikation"),
    .taskHeading = QT_TRANSLATE_NOOP("Worksheet", "Zweireihige Multiplikation (Rechenblatt)"),
    .solutionHeading = QT_TRANSLATE_NOOP("Worksheet", "Zweireihige Multiplikation (Lösungsblatt)"),
    .linesBeforeHeading = 0,
    .linesAfterHeading = 1,
    .blocks = kTwoRowBlocks,
    .blanksBeforeRow = 1,
    .blanksAfterRow = 1,
    .separatorBetweenBlocks = false,
    .blankMark = '.',
};

// Three partial lines make 9 lines a row, 36 for its 4 rows.
const SheetKind kThreeRow{
    .title = QT_TRANSLATE_NOOP("Worksheet", "Dreireihige Multiplikation"),
    .taskHeading = QT_TRANSLATE_NOOP("Worksheet", "Dreireihige Multiplikation (Rechenblatt)"),
    .solutionHeading = QT_TRANSLATE_NOOP("Worksheet", "Dreireihige Multiplikation (Lösungsblatt)"),
    .linesBeforeHeading = 1,
    .linesAfterHeading = 2,
    .blocks = kThreeRowBlocks,
    .blanksBeforeRow = 1,
    .blanksAfterRow = 1,
    .separatorBetweenBlocks = false,
    .blankMark = '.',
};

} // namespace sheetkinds
