/*
 * Builds the window of a multi-row exercise from a MultiRowDescription: the shared command row
 * plus the description's task controls. It then wires the named cells to the digits of a
 * MultiRowExercise. The constructor takes ownership of the model and binds both digit grids to
 * their named controls. It routes drops on plain cells to dropOnAnswerCell and drops on the
 * panel's gap cells to dropOnGapCell. Last it connects the Normal and layout buttons, whose
 * caption follows the model's layout.
 */
#include "multirowform.h"

#include "cellnames.h"
#include "exerciselooks.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

using exerciselook::kCommand;

// The same top row on both forms.
const ControlSpec kCommands[] = {
    {"Befehl1", ControlKind::Button, {960, 120, 855, 495}, "Ende", kCommand},
    {"Befehl15", ControlKind::Button, {1920, 120, 855, 495}, "Hilfe", kCommand},
    {"Befehl21", ControlKind::Button, {2880, 120, 975, 495}, "Normal", kCommand},
    {"Befehl12", ControlKind::Button, {3960, 120, 975, 495}, "Treppe", kCommand},
    {"Befehl13", ControlKind::Button, {5040, 120, 855, 495}, "Lücke", kCommand},
    {"Befehl14", ControlKind::Button, {6000, 120, 855, 495}, "Blatt", kCommand},
};

std::vector<ControlSpec> formControls(const MultiRowDescription &description)
{
    // The command row comes first in the table and the per-form controls follow, so both forms
    // share the same command buttons.
    std::vector<ControlSpec> table(std::begin(kCommands), std::end(kCommands));
    table.insert(table.end(), description.taskControls.begin(), description.taskControls.end());
    return table;
}

} // namespace

MultiRowForm::MultiRowForm(const MultiRowDescription &description, MultiRowExercise *model,
                           QWidget *parent)
    : ExerciseForm(QString::fromLatin1(description.formName),
                   QCoreApplication::translate("MultiRowForm", description.caption), 7830,
                   description.heightTwips, parent)
    , m_model(model)
{
    // Reparenting makes the form the QObject parent of the model, so the model is deleted with the
    // form.
    model->setParent(this);
    buildFrame(formControls(description),
               {.numberCatchLabel = "Bezeichnung29", .memoryLabel = "Bezeichnung7",
                .rewardLabelTop = description.rewardLabelTop, .gapButton = "Befehl13"});
    attachModel(model);
    bindWritten(description.plain, model->plain());
    bindWritten(description.panel, model->panel());
    routeDrops(description);
    nameDots({"Figur3", "Figur5"});
    describeCells(description);
    connectCommands();
    showModel();
}

void MultiRowForm::describeCells(const MultiRowDescription &description)
{
    const auto where = [this](MultiRowExercise::Place place) {
        const bool sum = place.entry == m_model->entries() - 1;
        // The row name is computed once when the callback is made; partialProduct is passed entry
        // + 1, so entry 0 is named as partial product 1, and the last entry is named as the sum.
        return [place, row = sum ? cellnames::sum() : cellnames::partialProduct(place.entry + 1)] {
            return cellnames::at(row, place.k);
        };
    };
    // Every answer cell is filled, the zero cells of the flush layout too:
    // the task is solved only with them.
    for (const auto &digit : description.plain.digits)
        describeCell(digit.name, where(digit.place), [] { return true; });
    // Only the panel's gap cells are described, matching routeDrops, since its other digits are
    // given.
    for (const auto &digit : description.panel.digits)
        if (m_model->isGapCell(digit.place))
            describeCell(digit.name, where(digit.place), [] { return true; });
}

void MultiRowForm::bindWritten(const MultiRowDescription::WrittenCells &names,
                               const MultiRowExercise::Written &cells)
{
    for (int i = 0; i < 4; ++i)
        bindCell(names.multiplicand[i], cells.multiplicand[i]);
    // The description's multiplier names set the count; at() throws if it lists more names than
    // the model has multiplier cells.
    for (std::size_t i = 0; i < names.multiplier.size(); ++i)
        bindCell(names.multiplier[i], cells.multiplier.at(i));
    for (const auto &digit : names.digits)
        bindCell(digit.name, cells.rows.at(digit.place.entry).at(digit.place.k - 1));
}

void MultiRowForm::routeDrops(const MultiRowDescription &description)
{
    for (const auto &digit : description.plain.digits)
        onDrop(digit.name, [this, place = digit.place](const QString &d) {
            m_model->dropOnAnswerCell(place, d);
        });
    // Only the gap cells of the panel take digits; its given digits are labels.
    for (const auto &digit : description.panel.digits) {
        if (m_model->isGapCell(digit.place))
            onDrop(digit.name, [this, place = digit.place](const QString &d) {
                m_model->dropOnGapCell(place, d);
            });
    }
}

void MultiRowForm::connectCommands()
{
    onClick("Befehl21", [this] { m_model->chooseNormal(); });
    onClick("Befehl12", [this] { m_model->toggleLayout(); });
    auto *toggle = controls().get<QPushButton>(QStringLiteral("Befehl12"));
    // The bound callback refreshes the toggle's text from the model, which names the layout the
    // next click produces.
    bind([this, toggle] { toggle->setText(m_model->layoutToggleCaption()); });
}
