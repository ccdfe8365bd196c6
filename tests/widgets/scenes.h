#pragma once

#include <QString>

class QWidget;
class Trainer;

// The exercise forms in each of their modes and layouts, with known tasks:
// 4567 x 3 on the one-row form (4567 x 30 in kind Z, 4567 x 300 in kind H,
// gaps of pattern 1 in gap mode: the thousands of the multiplicand, the units
// and hundreds of the product), 7538 x 46 and 7538 x 246 on the two- and
// three-row forms.
namespace scenes {

enum class Scene {
    OneRowPlain,
    OneRowTens,
    OneRowHundreds,
    OneRowGaps,
    OneRowTensGaps,
    OneRowHundredsGaps,
    TwoRowFlush,
    TwoRowStaircase,
    TwoRowGaps,
    ThreeRowFlush,
    ThreeRowStaircase,
    ThreeRowGaps,
};

// Opens the scene from the start menu of a fresh program; nullptr when a
// window did not come up as it should.
QWidget *open(Trainer &trainer, Scene scene);

// The digit the named answer or gap cell of the scene's form expects now.
QString expectedDigit(QWidget *form, const QString &cell);

// Every answer and gap cell of the form that the pupil fills in this scene.
QStringList cellsToFill(QWidget *form);

} // namespace scenes
