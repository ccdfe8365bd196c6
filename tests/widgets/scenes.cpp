/*
 * Opens each scene by driving a Trainer from the start menu and answers, for the form that comes
 * up, which cells the pupil fills and what digit each expects. Every button that makes a form draw
 * gets its task, and for gaps its pattern, queued on the scripted random source before the click,
 * so each scene ends on the task named in scenes.h. Cell names on the one-row form come from the
 * fixed label lists below. On the two- and three-row forms they come from the MultiRowDescription
 * table for the form's mode. Expected digits are read from the form's model at the time of asking.
 */
#include "scenes.h"

#include "multirowdescription.h"
#include "multirowform.h"
#include "onerowexercise.h"
#include "onerowform.h"
#include "trainerfixture.h"

#include <QStringList>

namespace scenes {

namespace {

// 4567 x 3 of the kind chosen with its button ("mal E", "mal Z", "mal H"),
// plain or with the gaps of pattern 1.
QWidget *openOneRow(Trainer &t, const char *kindButton, bool gaps)
{
    // The form first opens on 1001 x 2; the task the scene uses is drawn by the kind button below.
    if (!t.openOneRow(1001, 2))
        return nullptr;
    // Queued before the click, so the kind button's draw takes 4567 x 3.
    t.random.queueOneRowTask(4567, 3);
    kit::click(t.oneRow(), kindButton);
    if (gaps) {
        // The gap button draws a task and a pattern, so both are queued before it is clicked.
        t.random.queueOneRowTask(4567, 3);
        t.random.queue(1, 4, 1); // gap pattern 1
        kit::click(t.oneRow(), "Befehl12");
    }
    return t.oneRow();
}

QWidget *openMultiRow(Trainer &t, int rows, bool staircase, bool gaps)
{
    // Two rows take 46 and any other count takes 246, so 7538 x 46 or 7538 x 246.
    const int multiplier = rows == 2 ? 46 : 246;
    if (!t.openMultiRow(rows, 7538, multiplier))
        return nullptr;
    QWidget *form = t.multiRow(rows);
    if (staircase)
        kit::click(form, "Befehl12");
    // The gap button draws again, so the same task is queued to keep the scene's numbers.
    if (gaps) {
        t.random.queueMultiRowTask(7538, multiplier);
        kit::click(form, "Befehl13");
    }
    return form;
}

const MultiRowDescription &descriptionOf(const QWidget *form)
{
    // Only the object name tells the forms apart: "Form2" takes the two-row table and any other
    // name the three-row one.
    return form->objectName() == QLatin1String("Form2") ? MultiRowDescription::kTwoRow
                                                         : MultiRowDescription::kThreeRow;
}

const QStringList kProduct{"Bezeichnung10", "Bezeichnung11", "Bezeichnung12", "Bezeichnung13",
                           "Bezeichnung17"};
const QStringList kCarries{"Bezeichnung7", "Bezeichnung8", "Bezeichnung9"};

} // namespace

QWidget *open(Trainer &t, Scene scene)
{
    switch (scene) {
    // The plain scene needs no button: the task drawn on opening is the scene's task.
    case Scene::OneRowPlain: return t.openOneRow(4567, 3) ? t.oneRow() : nullptr;
    case Scene::OneRowTens: return openOneRow(t, "Befehl20", false);
    case Scene::OneRowHundreds: return openOneRow(t, "Befehl13", false);
    // Like the helper with gaps, but with no kind button, so only one task and the pattern are
    // queued.
    case Scene::OneRowGaps:
        if (!t.openOneRow(1001, 2))
            return nullptr;
        t.random.queueOneRowTask(4567, 3);
        t.random.queue(1, 4, 1); // gap pattern 1
        kit::click(t.oneRow(), "Befehl12");
        return t.oneRow();
    case Scene::OneRowTensGaps: return openOneRow(t, "Befehl20", true);
    case Scene::OneRowHundredsGaps: return openOneRow(t, "Befehl13", true);
    case Scene::TwoRowFlush: return openMultiRow(t, 2, false, false);
    case Scene::TwoRowStaircase: return openMultiRow(t, 2, true, false);
    case Scene::TwoRowGaps: return openMultiRow(t, 2, false, true);
    case Scene::ThreeRowFlush: return openMultiRow(t, 3, false, false);
    case Scene::ThreeRowStaircase: return openMultiRow(t, 3, true, false);
    case Scene::ThreeRowGaps: return openMultiRow(t, 3, false, true);
    }
    // Reached only for a value outside the enumerators.
    return nullptr;
}

QString expectedDigit(QWidget *form, const QString &cell)
{
    if (auto *oneRow = qobject_cast<OneRowForm *>(form)) {
        const OneRowExercise &model = *oneRow->model();
        // The number follows the six-letter prefix, so "luecke12" asks the model for gap 12.
        if (cell.startsWith(QLatin1String("luecke")))
            return model.expectedGapDigit(cell.mid(6).toInt());
        // The position in kProduct is the place, so "Bezeichnung12" asks for product place 2.
        if (const qsizetype place = kProduct.indexOf(cell); place >= 0)
            return model.expectedProductDigit(int(place));
        if (const qsizetype carry = kCarries.indexOf(cell); carry >= 0)
            return model.expectedCarry(int(carry));
        // Any other one-row name falls through to here and is taken as a zero cell.
        return QStringLiteral("0"); // the zero cells
    }
    const MultiRowExercise &model = *static_cast<MultiRowForm *>(form)->model();
    const MultiRowDescription &description = descriptionOf(form);
    // Gap mode looks a name up among the panel's cells and plain mode among the plain cells, so a
    // name from the other mode finds nothing.
    const auto &cells = model.inGapMode() ? description.panel.digits : description.plain.digits;
    for (const auto &digit : cells)
        if (cell == QLatin1String(digit.name))
            return model.inGapMode() ? model.expectedGapDigit(digit.place)
                                     : model.expectedAnswerDigit(digit.place);
    // Empty when the name is not a cell of the current mode.
    return {};
}

QStringList cellsToFill(QWidget *form)
{
    QStringList cells;
    if (auto *oneRow = qobject_cast<OneRowForm *>(form)) {
        const OneRowExercise &model = *oneRow->model();
        if (model.inGapMode()) {
            // Only the cells that belong to the current task's gaps and are visible, in number
            // order.
            for (int number = OneRowExercise::kFirstGapCell; number <= OneRowExercise::kLastGapCell; ++number)
                if (model.isGapOfTask(number) && model.gapCell(number).visible)
                    cells.append(QStringLiteral("luecke%1").arg(number));
            return cells;
        }
        // Only the product places the model shows, but every carry cell, visible or not.
        for (int place = 0; place < 5; ++place)
            if (model.plain().product[place].visible)
                cells.append(kProduct[place]);
        return cells + kCarries;
    }
    const MultiRowExercise &model = *static_cast<MultiRowForm *>(form)->model();
    const MultiRowDescription &description = descriptionOf(form);
    for (const auto &digit : model.inGapMode() ? description.panel.digits : description.plain.digits) {
        // In plain mode every cell counts except the zero cells of the staircase layout.
        const bool used = model.inGapMode() ? model.isGapCell(digit.place)
                                            : !(model.staircase() && model.isZeroCell(digit.place));
        if (used)
            cells.append(QString::fromLatin1(digit.name));
    }
    return cells;
}

} // namespace scenes
