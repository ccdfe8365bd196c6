/*
 * Builds the Form1 window of the one-row exercise from a static control table and ties each label
 * and answer cell to the matching cell of the OneRowExercise model. The plain task and the gap
 * panel are bound separately. Each answer cell sends dropped digits to a drop method of the model.
 * Each cell also gets a place description from cellnames, worked out when it is asked for, so it
 * follows the zero columns of the current multiplier kind. The rule segments under the zero
 * columns appear and disappear with those columns, and the three kind buttons call chooseKind.
 */
#include "onerowform.h"

#include "cellnames.h"
#include "exerciselooks.h"
#include "onerowexercise.h"

#include <algorithm>
#include <array>

namespace {

using namespace exerciselook;

// Plain product digits are cyan on the panel colour, while the gap panel's product cells are navy
// on the window colour, so that answer row stands apart from the given digits above it.
constexpr Look kProduct{.points = 24, .bold = true, .foreground = kCyan, .background = kPanel, .centred = true};
constexpr Look kCarry{.points = 13.5, .bold = true, .foreground = kRed, .background = kPanel, .centred = true};
constexpr Look kGapGiven{.points = 24, .bold = true, .foreground = kNavy, .background = kPanel, .centred = true};
constexpr Look kGapProduct{.points = 24, .bold = true, .foreground = kNavy, .background = kWindow, .centred = true};
constexpr Look kGapCarry{.points = 13.5, .bold = true, .foreground = kRed, .background = kWindow, .centred = true};

constexpr auto L = ControlKind::Label;
constexpr auto A = ControlKind::AnswerCell;
constexpr auto B = ControlKind::Button;

// Each row gives an object name, a control kind, four place numbers, a starting text and a look.
// For Line rows the four numbers are two end points at one height, and gap panel rows name Bild6
// as their parent. The plain carries are answer cells, but the gap carries luecke7 to luecke9 are
// plain labels.
const ControlSpec kTaskControls[] = {
    {"Befehl1", B, {960, 120, 855, 495}, "Ende", kCommand},
    {"Befehl15", B, {1800, 120, 855, 495}, "Hilfe", kCommand},
    {"Befehl21", B, {2640, 120, 855, 495}, "mal E", kCommand},
    {"Befehl20", B, {3480, 120, 855, 495}, "mal Z", kCommand},
    {"Befehl13", B, {4320, 120, 855, 495}, "mal H", kCommand},
    {"Befehl12", B, {5160, 120, 855, 495}, "Lücke", kCommand},
    {"Befehl14", B, {6000, 120, 855, 495}, "Blatt", kCommand},

    {"Figur6", ControlKind::Rectangle, {960, 840, 5895, 3615}, "", kFrame},
    {"Figur5", ControlKind::Rectangle, {960, 4080, 5895, 375}, "", kFrame},
    {"Bezeichnung1", L, {1560, 1560, 495, 495}, "", kGiven},
    {"Bezeichnung2", L, {2160, 1560, 495, 495}, "", kGiven},
    {"Bezeichnung3", L, {2760, 1560, 495, 495}, "", kGiven},
    {"Bezeichnung4", L, {3360, 1560, 495, 495}, "", kGiven},
    {"Figur3", ControlKind::Circle, {4120, 1750, 200, 200}, "", kDot},
    {"Bezeichnung5", L, {4560, 1560, 495, 495}, "", kGiven},
    {"Bezeichnung6", L, {5160, 1560, 495, 495}, "0", kGiven},
    {"Bezeichnung20", L, {5760, 1560, 495, 495}, "0", kGiven},
    {"Bezeichnung7", A, {1560, 2040, 495, 375}, "", kCarry},
    {"Bezeichnung8", A, {2160, 2040, 495, 375}, "", kCarry},
    {"Bezeichnung9", A, {2760, 2040, 495, 375}, "", kCarry},
    {"Linie1", ControlKind::Line, {1560, 2520, 5040, 2520}, "", kRule},
    {"Linie6", ControlKind::Line, {5040, 2520, 5640, 2520}, "", kRule},
    {"Linie7", ControlKind::Line, {5640, 2520, 6240, 2520}, "", kRule},
    {"Bezeichnung10", A, {2160, 2640, 495, 615}, "", kProduct},
    {"Bezeichnung11", A, {2760, 2640, 495, 615}, "", kProduct},
    {"Bezeichnung12", A, {3360, 2640, 495, 615}, "", kProduct},
    {"Bezeichnung13", A, {3960, 2640, 495, 615}, "", kProduct},
    {"Bezeichnung17", A, {4560, 2640, 495, 615}, "", kProduct},
    {"Bezeichnung18", A, {5160, 2640, 495, 615}, "", kProduct},
    {"Bezeichnung19", A, {5760, 2640, 495, 615}, "", kProduct},

    // The gap panel lies below the window until gap tasks are chosen.
    {"Bild6", ControlKind::Picture, {960, ExerciseModel::kGapPanelHiddenTop, 5895, 3255}, "",
     {.background = kPanel}},
    {"luecke1", A, {600, 720, 495, 495}, "", kGapGiven, "Bild6"},
    {"luecke2", A, {1200, 720, 495, 495}, "", kGapGiven, "Bild6"},
    {"luecke3", A, {1800, 720, 495, 495}, "", kGapGiven, "Bild6"},
    {"luecke4", A, {2400, 720, 495, 495}, "", kGapGiven, "Bild6"},
    {"Figur4", ControlKind::Circle, {3150, 900, 195, 195}, "", kDot, "Bild6"},
    {"luecke5", A, {3600, 720, 495, 495}, "", kGapGiven, "Bild6"},
    {"luecke6", A, {4200, 720, 495, 495}, "0", kGapGiven, "Bild6"},
    {"luecke10", A, {4800, 720, 495, 495}, "0", kGapGiven, "Bild6"},
    {"luecke9", L, {600, 1200, 495, 375}, "", kGapCarry, "Bild6"},
    {"luecke8", L, {1200, 1200, 495, 375}, "", kGapCarry, "Bild6"},
    {"luecke7", L, {1800, 1200, 495, 375}, "", kGapCarry, "Bild6"},
    {"Linie5", ControlKind::Line, {600, 1680, 4080, 1680}, "", kRule, "Bild6"},
    {"Linie8", ControlKind::Line, {4080, 1680, 4680, 1680}, "", kRule, "Bild6"},
    {"Linie9", ControlKind::Line, {4680, 1680, 5280, 1680}, "", kRule, "Bild6"},
    {"luecke17", A, {1200, 1800, 495, 615}, "", kGapProduct, "Bild6"},
    {"luecke16", A, {1800, 1800, 495, 615}, "", kGapProduct, "Bild6"},
    {"luecke15", A, {2400, 1800, 495, 615}, "", kGapProduct, "Bild6"},
    {"luecke14", A, {3000, 1800, 495, 615}, "", kGapProduct, "Bild6"},
    {"luecke13", A, {3600, 1800, 495, 615}, "", kGapProduct, "Bild6"},
    {"luecke12", A, {4200, 1800, 495, 615}, "", kGapProduct, "Bild6"},
    {"luecke11", A, {4800, 1800, 495, 615}, "", kGapProduct, "Bild6"},
};

// Product cells in the order dropOnProduct counts them, ten-thousands first; the two cells to
// their right are the product zeros and are listed apart.
const char *const kProductCells[] = {"Bezeichnung10", "Bezeichnung11", "Bezeichnung12",
                                     "Bezeichnung13", "Bezeichnung17"};
const char *const kProductZeroCells[] = {"Bezeichnung18", "Bezeichnung19"};
const char *const kCarryCells[] = {"Bezeichnung7", "Bezeichnung8", "Bezeichnung9"};
const char *const kMultiplicandCells[] = {"Bezeichnung1", "Bezeichnung2", "Bezeichnung3",
                                          "Bezeichnung4"};
const char *const kMultiplierZeroCells[] = {"Bezeichnung6", "Bezeichnung20"};
// Indexed by panel number, so entry 0 is null and entries 1 to 17 line up with gapCell(number).
const char *const kGapCells[] = {nullptr,    "luecke1",  "luecke2",  "luecke3",  "luecke4",
                                 "luecke5",  "luecke6",  "luecke7",  "luecke8",  "luecke9",
                                 "luecke10", "luecke11", "luecke12", "luecke13", "luecke14",
                                 "luecke15", "luecke16", "luecke17"};

// Panel cells 7 to 9 hold the carries; bindGapPanel gives them neither a drop handler nor a
// description.
bool isGivenCarry(int number)
{
    return number >= 7 && number <= 9;
}

// Counts the visible cells; the binders use it to tell how many zero columns are showing.
int shownCount(std::initializer_list<const Cell *> cells)
{
    return int(std::count_if(cells.begin(), cells.end(), [](const Cell *c) { return c->visible; }));
}

// Where a cell of the gap panel stands: the multiplicand's digits are the
// gaps of the task line, the multiplier follows, then the result; zeros is
// how many zero columns the multiplier kind adds.
QString gapPanelPlace(int number, int zeros)
{
    using namespace cellnames;
    // Cells 1 to 4 run from the thousands down, so cell 1 is place 4 and cell 4 is place 1.
    if (number <= 4)
        return at(gap(), 5 - number);
    // The multiplier digit stands left of the shown zeros: with two zeros it is place 3.
    if (number == 5)
        return at(multiplier(), 1 + zeros);
    // Cells 6 and 12 share the left zero column, which is place 2 with two zeros and place 1 with
    // one; qMax keeps it at 1 rather than 0 when no zero shows.
    if (number == 6 || number == 12)
        return at(number == 6 ? multiplier() : result(), qMax(1, zeros));
    if (number == 10 || number == 11)
        return at(number == 10 ? multiplier() : result(), 1);
    // The remaining product cells move left by the zero count: with two zeros, cell 13 is place 3
    // and cell 17 is place 7.
    return at(result(), number - 12 + zeros); // 13 (units of the product) to 17
}

} // namespace

// The form becomes the model's Qt parent. The controls are built before any binding because the
// bindings look widgets up by name, and showModel runs last so the first display already reflects
// them.
OneRowForm::OneRowForm(OneRowExercise *model, QWidget *parent)
    : ExerciseForm(QStringLiteral("Form1"), model->windowCaption(), 7830, 5430, parent)
    , m_model(model)
{
    model->setParent(this);
    buildFrame(kTaskControls, {.numberCatchLabel = "Bezeichnung26", .memoryLabel = "Bezeichnung14",
                               .rewardLabelTop = 4080, .gapButton = "Befehl12"});
    attachModel(model);
    nameDots({"Figur3", "Figur4"});
    bindPlainTask();
    bindGapPanel();
    connectCommands();
    showModel();
}

void OneRowForm::bindPlainTask()
{
    const OneRowExercise::PlainTask &plain = m_model->plain();
    for (int i = 0; i < 4; ++i)
        bindCell(kMultiplicandCells[i], plain.multiplicand[i]);
    bindCell("Bezeichnung5", plain.multiplier);
    // The zero columns of kinds Z and H shift the product's places.
    const auto zeros = [&plain] { return shownCount({&plain.multiplierZeros[0], &plain.multiplierZeros[1]}); };
    // The second function given to describeCell is never true for the product zeros and always
    // true for the carries and product digits.
    const auto never = [] { return false; };
    const auto always = [] { return true; };
    for (int i = 0; i < 2; ++i) {
        bindCell(kMultiplierZeroCells[i], plain.multiplierZeros[i]);
        bindCell(kProductZeroCells[i], plain.productZeros[i]);
        onDrop(kProductZeroCells[i], [this, i](const QString &d) { m_model->dropOnProductZero(i, d); });
        describeCell(kProductZeroCells[i], [zeros, i] {
            // The left zero cell is place 2 when two zero columns show and place 1 otherwise; the
            // right one is always place 1.
            return cellnames::at(cellnames::result(), i == 0 ? qMax(1, zeros()) : 1);
        }, never);
    }
    for (int i = 0; i < 3; ++i) {
        bindCell(kCarryCells[i], plain.carries[i]);
        onDrop(kCarryCells[i], [this, i](const QString &d) { m_model->dropOnCarry(i, d); });
        // Carry index i names carry place 4 - i: index 0, into the thousands, is 4, and index 2,
        // into the tens, is 2.
        describeCell(kCarryCells[i], [i] { return cellnames::at(cellnames::carry(), 4 - i); }, always);
    }
    for (int place = 0; place < 5; ++place) {
        bindCell(kProductCells[place], plain.product[place]);
        onDrop(kProductCells[place],
               [this, place](const QString &d) { m_model->dropOnProduct(place, d); });
        describeCell(kProductCells[place], [zeros, place] {
            // Place 0 becomes result place 5 and place 4 becomes place 1, each raised by the zero
            // count; with two zeros the units cell is result place 3.
            return cellnames::at(cellnames::result(), 5 - place + zeros());
        }, always);
    }
    // The two rule lines are looked up once and captured; the bound function shows each with the
    // zero cell above it and keeps the title equal to windowCaption().
    QWidget *tensRule = controls().widget(QStringLiteral("Linie6"));
    QWidget *hundredsRule = controls().widget(QStringLiteral("Linie7"));
    bind([this, tensRule, hundredsRule] {
        tensRule->setVisible(m_model->plain().multiplierZeros[0].visible);
        hundredsRule->setVisible(m_model->plain().multiplierZeros[1].visible);
        setWindowTitle(m_model->windowCaption());
    });
}

void OneRowForm::bindGapPanel()
{
    // Reads the visibility of gap cells 6 and 10 each time a description is asked for, not once at
    // binding time.
    const auto zeros = [this] { return shownCount({&m_model->gapCell(6), &m_model->gapCell(10)}); };
    for (int number = OneRowExercise::kFirstGapCell; number <= OneRowExercise::kLastGapCell; ++number) {
        bindCell(kGapCells[number], m_model->gapCell(number));
        if (isGivenCarry(number))
            continue;
        onDrop(kGapCells[number], [this, number](const QString &d) { m_model->dropOnGap(number, d); });
        // The task's gaps, and a given digit that a wrong drop has taken away.
        describeCell(kGapCells[number], [zeros, number] { return gapPanelPlace(number, zeros()); },
                     [this, number] {
                         return m_model->isGapOfTask(number) || m_model->gapCell(number).text.isEmpty();
                     });
    }
    // As in the plain area, Linie8 follows zero cell 6 and Linie9 follows zero cell 10.
    QWidget *tensRule = controls().widget(QStringLiteral("Linie8"));
    QWidget *hundredsRule = controls().widget(QStringLiteral("Linie9"));
    bind([this, tensRule, hundredsRule] {
        tensRule->setVisible(m_model->gapCell(6).visible);
        hundredsRule->setVisible(m_model->gapCell(10).visible);
    });
}

void OneRowForm::connectCommands()
{
    // Only the three kind buttons are connected in this method; each passes its MultiplierKind to
    // the model.
    onClick("Befehl21", [this] { m_model->chooseKind(MultiplierKind::Units); });
    onClick("Befehl20", [this] { m_model->chooseKind(MultiplierKind::Tens); });
    onClick("Befehl13", [this] { m_model->chooseKind(MultiplierKind::Hundreds); });
}
