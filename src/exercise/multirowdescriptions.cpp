// The two-row form (Form2) and the three-row form (Form3), side by side:
// their task areas, gap panels and which control shows which digit.

#include "exerciselooks.h"
#include "multirowdescription.h"

namespace {

using namespace exerciselook;
using Place = MultiRowExercise::Place;
using DigitCell = MultiRowDescription::DigitCell;

// Answer cells match the task digits in size and font but sit on the panel colour, while given
// digits sit on the window colour, so the cells to fill stand out.
constexpr Look kAnswer{.points = 24, .bold = true, .foreground = kNavy, .background = kPanel, .centred = true};
// Gaps in the panel are red on light grey, apart from the panel's given digits, which keep kGiven.
constexpr Look kGap{.points = 24, .bold = true, .foreground = kRed, .background = kLightGrey, .centred = true};

// Every digit control is 495 twips square; columns stand 600 twips apart in both forms, which
// leaves 105 twips between neighbours.
constexpr int kCell = 495;
// Bild6 is built at the same hidden top the model starts with, so window and model agree on plain
// mode before the first change.
constexpr int kPanelHidden = ExerciseModel::kGapPanelHiddenTop;

// A task digit, an answer cell, and the panel's given digits and gaps.
constexpr ControlSpec given(const char *name, int left, int top)
{
    return {name, ControlKind::Label, {left, top, kCell, kCell}, "", kGiven};
}
constexpr ControlSpec answer(const char *name, int left, int top)
{
    // AnswerCell is the kind that reports dropped digits through digitDropped, which onDrop hands
    // on to the model.
    return {name, ControlKind::AnswerCell, {left, top, kCell, kCell}, "", kAnswer};
}
constexpr ControlSpec onPanel(const char *name, int left, int top, int width = kCell)
{
    // Naming Bild6 in the last field makes the panel the parent, so left and top count from the
    // panel's corner and the control goes where the panel goes. A narrower width is passed only
    // for luecke24.
    return {name, ControlKind::Label, {left, top, width, kCell}, "", kGiven, "Bild6"};
}
constexpr ControlSpec gapOnPanel(const char *name, int left, int top)
{
    // A gap is an AnswerCell on the panel, so the pupil fills it by dropping a digit, just like a
    // cell of the plain task.
    return {name, ControlKind::AnswerCell, {left, top, kCell, kCell}, "", kGap, "Bild6"};
}
constexpr ControlSpec rule(const char *name, int x1, int x2, int y, const char *parent = nullptr)
{
    // For a line the rectangle's four numbers hold x1, y, x2, y rather than a width and height, so
    // every rule built here is horizontal.
    return {name, ControlKind::Line, {x1, y, x2, y}, "", kRule, parent};
}

// ---------------------------------------------------------------------------
// Two-row form: 7830 x 5475, units column at Left 5400.

const ControlSpec kTwoRowControls[] = {
    {"Figur4", ControlKind::Rectangle, {960, 840, 5895, 3615}, "", kFrame},
    given("Bezeichnung1", 1800, 1200), given("Bezeichnung2", 2400, 1200),
    given("Bezeichnung3", 3000, 1200), given("Bezeichnung4", 3600, 1200),
    {"Figur3", ControlKind::Circle, {4350, 1400, 195, 195}, "", kDot},
    given("Bezeichnung5", 4800, 1200), given("Bezeichnung6", 5400, 1200),
    rule("Linie1", 1800, 5880, 1800),
    answer("Bezeichnung17", 2400, 1920), answer("Bezeichnung18", 3000, 1920),
    answer("Bezeichnung19", 3600, 1920), answer("Bezeichnung20", 4200, 1920),
    answer("Bezeichnung21", 4800, 1920), answer("Bezeichnung9", 5400, 1920),
    answer("Bezeichnung11", 3000, 2520), answer("Bezeichnung12", 3600, 2520),
    answer("Bezeichnung13", 4200, 2520), answer("Bezeichnung14", 4800, 2520),
    answer("Bezeichnung26", 5400, 2520),
    rule("Linie6", 1800, 5880, 3120),
    answer("Bezeichnung28", 2400, 3240), answer("Bezeichnung30", 3000, 3240),
    answer("Bezeichnung31", 3600, 3240), answer("Bezeichnung32", 4200, 3240),
    answer("Bezeichnung33", 4800, 3240), answer("Bezeichnung34", 5400, 3240),

    {"Bild6", ControlKind::Picture, {960, kPanelHidden, 5895, 3255}, "", {.background = kPanel}},
    onPanel("luecke1", 840, 360), onPanel("luecke2", 1440, 360),
    onPanel("luecke3", 2040, 360), onPanel("luecke4", 2640, 360),
    {"Figur5", ControlKind::Circle, {3405, 540, 195, 195}, "", kDot, "Bild6"},
    onPanel("luecke5", 3840, 360), onPanel("luecke6", 4440, 360),
    rule("Linie5", 840, 4920, 960, "Bild6"),
    onPanel("luecke12", 1440, 1080), gapOnPanel("luecke11", 2040, 1080),
    onPanel("luecke10", 2640, 1080), gapOnPanel("luecke9", 3240, 1080),
    onPanel("luecke8", 3840, 1080), onPanel("luecke7", 4440, 1080),
    onPanel("luecke17", 2040, 1680), gapOnPanel("luecke16", 2640, 1680),
    onPanel("luecke15", 3240, 1680), gapOnPanel("luecke14", 3840, 1680),
    onPanel("luecke13", 4440, 1680),
    rule("Linie7", 840, 4920, 2280, "Bild6"),
    onPanel("luecke23", 1440, 2400), gapOnPanel("luecke22", 2040, 2400),
    onPanel("luecke21", 2640, 2400), gapOnPanel("luecke20", 3240, 2400),
    onPanel("luecke19", 3840, 2400), gapOnPanel("luecke18", 4440, 2400),
};

// In the table above, the units column is Left 5400 for the task digits and for every row, and the
// multiplier runs from the highest place, so Bezeichnung6 is its units digit. For 9999 x 99 the
// first row is 9999 * 9 * 10 = 899910, six cells ending in a zero cell at the units. The second
// row is 89991, five cells, and the sum 989901 needs six. That is why the rows hold 6, 5 and 6
// cells.
const char *const kTwoRowMultiplier[] = {"Bezeichnung5", "Bezeichnung6"};
// On the panel the units column is Left 4440: luecke6 is the multiplier's units digit, and
// luecke7, luecke13 and luecke18 end the rows.
const char *const kTwoRowPanelMultiplier[] = {"luecke5", "luecke6"};

// Entry 0 = first partial product, 1 = second, 2 = sum; k = 1 is the units digit.
const DigitCell kTwoRowAnswerCells[] = {
    {"Bezeichnung17", {0, 6}}, {"Bezeichnung18", {0, 5}}, {"Bezeichnung19", {0, 4}},
    {"Bezeichnung20", {0, 3}}, {"Bezeichnung21", {0, 2}}, {"Bezeichnung9", {0, 1}},
    {"Bezeichnung11", {1, 5}}, {"Bezeichnung12", {1, 4}}, {"Bezeichnung13", {1, 3}},
    {"Bezeichnung14", {1, 2}}, {"Bezeichnung26", {1, 1}},
    {"Bezeichnung28", {2, 6}}, {"Bezeichnung30", {2, 5}}, {"Bezeichnung31", {2, 4}},
    {"Bezeichnung32", {2, 3}}, {"Bezeichnung33", {2, 2}}, {"Bezeichnung34", {2, 1}},
};

// The same places as the plain cells under the panel's own names; gapOnPanel makes these cells the
// gaps to fill: k = 5 and 3 of the first row, 4 and 2 of the second, and 5, 3 and 1 of the sum.
const DigitCell kTwoRowPanelCells[] = {
    {"luecke12", {0, 6}}, {"luecke11", {0, 5}}, {"luecke10", {0, 4}},
    {"luecke9", {0, 3}}, {"luecke8", {0, 2}}, {"luecke7", {0, 1}},
    {"luecke17", {1, 5}}, {"luecke16", {1, 4}}, {"luecke15", {1, 3}},
    {"luecke14", {1, 2}}, {"luecke13", {1, 1}},
    {"luecke23", {2, 6}}, {"luecke22", {2, 5}}, {"luecke21", {2, 4}},
    {"luecke20", {2, 3}}, {"luecke19", {2, 2}}, {"luecke18", {2, 1}},
};

// ---------------------------------------------------------------------------
// Three-row form: 7830 x 5430, units column at Left 5760.

const ControlSpec kThreeRowControls[] = {
    {"Figur4", ControlKind::Rectangle, {960, 720, 5895, 3855}, "", kFrame},
    given("Bezeichnung1", 1560, 840), given("Bezeichnung2", 2160, 840),
    given("Bezeichnung3", 2760, 840), given("Bezeichnung4", 3360, 840),
    {"Figur3", ControlKind::Circle, {4110, 1050, 195, 195}, "", kDot},
    given("Bezeichnung5", 4560, 840), given("Bezeichnung6", 5160, 840),
    given("Bezeichnung10", 5760, 840),
    rule("Linie1", 1560, 6240, 1440),
    answer("Bezeichnung17", 2160, 1560), answer("Bezeichnung18", 2760, 1560),
    answer("Bezeichnung19", 3360, 1560), answer("Bezeichnung20", 3960, 1560),
    answer("Bezeichnung21", 4560, 1560), answer("Bezeichnung9", 5160, 1560),
    answer("Bezeichnung27", 5760, 1560),
    answer("Bezeichnung11", 2760, 2160), answer("Bezeichnung12", 3360, 2160),
    answer("Bezeichnung13", 3960, 2160), answer("Bezeichnung14", 4560, 2160),
    answer("Bezeichnung26", 5160, 2160), answer("Bezeichnung35", 5760, 2160),
    answer("Bezeichnung41", 3360, 2760), answer("Bezeichnung40", 3960, 2760),
    answer("Bezeichnung39", 4560, 2760), answer("Bezeichnung38", 5160, 2760),
    answer("Bezeichnung37", 5760, 2760),
    rule("Linie6", 1560, 6240, 3360),
    answer("Bezeichnung28", 2160, 3480), answer("Bezeichnung30", 2760, 3480),
    answer("Bezeichnung31", 3360, 3480), answer("Bezeichnung32", 3960, 3480),
    answer("Bezeichnung33", 4560, 3480), answer("Bezeichnung34", 5160, 3480),
    answer("Bezeichnung36", 5760, 3480),

    {"Bild6", ControlKind::Picture, {960, kPanelHidden, 5895, 3495}, "", {.background = kPanel}},
    onPanel("luecke1", 600, 120), onPanel("luecke2", 1200, 120),
    onPanel("luecke3", 1800, 120), onPanel("luecke4", 2400, 120),
    {"Figur5", ControlKind::Circle, {3120, 350, 195, 195}, "", kDot, "Bild6"},
    onPanel("luecke5", 3600, 120), onPanel("luecke6", 4200, 120),
    onPanel("luecke24", 4800, 120, 465),
    rule("Linie5", 600, 5280, 720, "Bild6"),
    onPanel("luecke12", 1200, 840), gapOnPanel("luecke11", 1800, 840),
    onPanel("luecke10", 2400, 840), gapOnPanel("luecke9", 3000, 840),
    onPanel("luecke8", 3600, 840), onPanel("luecke7", 4200, 840),
    onPanel("luecke25", 4800, 840),
    onPanel("luecke17", 1800, 1440), gapOnPanel("luecke16", 2400, 1440),
    onPanel("luecke15", 3000, 1440), gapOnPanel("luecke14", 3600, 1440),
    onPanel("luecke13", 4200, 1440), onPanel("luecke26", 4800, 1440),
    onPanel("luecke32", 2400, 2040), onPanel("luecke31", 3000, 2040),
    onPanel("luecke30", 3600, 2040), gapOnPanel("luecke29", 4200, 2040),
    gapOnPanel("luecke28", 4800, 2040),
    rule("Linie7", 840, 5280, 2640, "Bild6"),
    onPanel("luecke23", 1200, 2760), gapOnPanel("luecke22", 1800, 2760),
    onPanel("luecke21", 2400, 2760), gapOnPanel("luecke20", 3000, 2760),
    onPanel("luecke19", 3600, 2760), gapOnPanel("luecke18", 4200, 2760),
    onPanel("luecke27", 4800, 2760),
};

// The three-row units column is Left 5760, with Bezeichnung10 as the multiplier's units digit. For
// 9999 x 999 the rows are 8999100, 899910 and 89991, and the sum is 9989001, so the rows hold 7,
// 6, 5 and 7 cells.
const char *const kThreeRowMultiplier[] = {"Bezeichnung5", "Bezeichnung6", "Bezeichnung10"};
// luecke24, the panel's units digit of the multiplier, is the one panel control narrowed to 465
// twips.
const char *const kThreeRowPanelMultiplier[] = {"luecke5", "luecke6", "luecke24"};

// Entry 0, 1, 2 = first, second, third partial product, 3 = sum.
const DigitCell kThreeRowAnswerCells[] = {
    {"Bezeichnung17", {0, 7}}, {"Bezeichnung18", {0, 6}}, {"Bezeichnung19", {0, 5}},
    {"Bezeichnung20", {0, 4}}, {"Bezeichnung21", {0, 3}}, {"Bezeichnung9", {0, 2}},
    {"Bezeichnung27", {0, 1}},
    {"Bezeichnung11", {1, 6}}, {"Bezeichnung12", {1, 5}}, {"Bezeichnung13", {1, 4}},
    {"Bezeichnung14", {1, 3}}, {"Bezeichnung26", {1, 2}}, {"Bezeichnung35", {1, 1}},
    {"Bezeichnung41", {2, 5}}, {"Bezeichnung40", {2, 4}}, {"Bezeichnung39", {2, 3}},
    {"Bezeichnung38", {2, 2}}, {"Bezeichnung37", {2, 1}},
    {"Bezeichnung28", {3, 7}}, {"Bezeichnung30", {3, 6}}, {"Bezeichnung31", {3, 5}},
    {"Bezeichnung32", {3, 4}}, {"Bezeichnung33", {3, 3}}, {"Bezeichnung34", {3, 2}},
    {"Bezeichnung36", {3, 1}},
};

// The gaps to fill here are k = 6 and 4 of the first row, 5 and 3 of the second, 2 and 1 of the
// third, and 6, 4 and 2 of the sum.
const DigitCell kThreeRowPanelCells[] = {
    {"luecke12", {0, 7}}, {"luecke11", {0, 6}}, {"luecke10", {0, 5}}, {"luecke9", {0, 4}},
    {"luecke8", {0, 3}}, {"luecke7", {0, 2}}, {"luecke25", {0, 1}},
    {"luecke17", {1, 6}}, {"luecke16", {1, 5}}, {"luecke15", {1, 4}}, {"luecke14", {1, 3}},
    {"luecke13", {1, 2}}, {"luecke26", {1, 1}},
    {"luecke32", {2, 5}}, {"luecke31", {2, 4}}, {"luecke30", {2, 3}}, {"luecke29", {2, 2}},
    {"luecke28", {2, 1}},
    {"luecke23", {3, 7}}, {"luecke22", {3, 6}}, {"luecke21", {3, 5}}, {"luecke20", {3, 4}},
    {"luecke19", {3, 3}}, {"luecke18", {3, 2}}, {"luecke27", {3, 1}},
};

} // namespace

// Both descriptions reach their tables through spans over namespace-scope arrays, which live for
// the whole run. rewardLabelTop plus the labels' 375 twips, 4080 + 375 = 4455, meets the bottom of
// the task frame Figur4 at 840 + 3615.
const MultiRowDescription MultiRowDescription::kTwoRow{
    .formName = "Form2",
    .caption = QT_TRANSLATE_NOOP("MultiRowForm", "Zweireihige Multiplikation"),
    .heightTwips = 5475,
    .rules = MultiRowExercise::kTwoRow,
    .rewardLabelTop = 4080,
    .taskControls = kTwoRowControls,
    .plain = {{"Bezeichnung1", "Bezeichnung2", "Bezeichnung3", "Bezeichnung4"},
              kTwoRowMultiplier, kTwoRowAnswerCells},
    .panel = {{"luecke1", "luecke2", "luecke3", "luecke4"}, kTwoRowPanelMultiplier,
              kTwoRowPanelCells},
};

// Here too the reward label ends where the frame does: 4200 + 375 = 4575 = 720 + 3855. The
// multiplicand's four controls bear the same names as on the two-row form.
const MultiRowDescription MultiRowDescription::kThreeRow{
    .formName = "Form3",
    .caption = QT_TRANSLATE_NOOP("MultiRowForm", "Dreireihige Multiplikation"),
    .heightTwips = 5430,
    .rules = MultiRowExercise::kThreeRow,
    .rewardLabelTop = 4200,
    .taskControls = kThreeRowControls,
    .plain = {{"Bezeichnung1", "Bezeichnung2", "Bezeichnung3", "Bezeichnung4"},
              kThreeRowMultiplier, kThreeRowAnswerCells},
    .panel = {{"luecke1", "luecke2", "luecke3", "luecke4"}, kThreeRowPanelMultiplier,
              kThreeRowPanelCells},
};
