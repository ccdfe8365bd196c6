#pragma once

#include "exercisemodel.h"
#include "multiplierkind.h"

#include <QStringList>

#include <array>

// The one-row exercise: a four-digit number times a digit 2 to 9, in the
// kinds E (units), Z (tens) and H (hundreds), as plain or gap tasks.
class OneRowExercise : public ExerciseModel
{
    Q_OBJECT

public:
    static constexpr int kGapPanelShownTop = 840;
    static constexpr int kFirstGapCell = 1;
    static constexpr int kLastGapCell = 17;

    // The labels of the plain task area, each array from the highest place down.
    struct PlainTask
    {
        std::array<Cell, 4> multiplicand;
        Cell multiplier;
        std::array<Cell, 2> multiplierZeros{Cell{QStringLiteral("0")}, Cell{QStringLiteral("0")}};
        std::array<Cell, 3> carries;      // into the thousands, hundreds and tens step
        std::array<Cell, 5> product;      // ten-thousands to units
        std::array<Cell, 2> productZeros; // under the multiplier zeros
    };

    explicit OneRowExercise(Services services, QObject *parent = nullptr);

    const PlainTask &plain() const { return m_plain; }
    // The gap panel's cells, numbered 1 to 17 as on the panel.
    const Cell &gapCell(int number) const { return m_gap.at(number); }
    // Whether the gap task left this cell empty for the pupil to fill.
    bool isGapOfTask(int number) const;
    const QStringList &firstList() const { return m_list1; }
    const QStringList &secondList() const { return m_list2; }
    // "E", "Z" or "H", with an "L" before it in gap mode.
    QString modeLabel() const;
    const QString &gapReference() const { return m_gapReference; }
    const QString &windowCaption() const { return m_caption; }

    // Events of the form.
    void chooseKind(MultiplierKind kind);

    // Drops of a digit key onto the answer cells.
    void dropOnProduct(int place, const QString &digit);     // 0 = ten-thousands .. 4 = units
    void dropOnProductZero(int index, const QString &digit); // 0 = tens zero, 1 = hundreds zero
    void dropOnCarry(int index, const QString &digit);       // 0 = into thousands .. 2 = into tens
    void dropOnGap(int number, const QString &digit);

    // The digit each cell expects, as a one-character text.
    QString expectedProductDigit(int place) const;
    QString expectedCarry(int index) const;
    QString expectedGapDigit(int number) const;

    // While the gap panel is shown, a new plain task is drawn hidden under it.
    void newPlainTask() override;
    void newGapTask() override;

protected:
    void enteringGapMode() override;
    void leavingGapMode() override;

private:
    struct Draw
    {
        std::array<int, 4> digits;
        int multiplier;
        int multiplicand() const;
    };

    Draw drawTask();
    void fillLists(int multiplicand, int multiplier);
    void resetPlainCells();
    void resetGapCells();
    void fillGapProduct();
    void fillGapCarries();
    void showGapZeroColumns();
    void emptyGapPattern();
    void plainSolvedCheck();
    void gapSolvedCheck();
    Cell &gap(int number) { return m_gap.at(number); }

    PlainTask m_plain;
    std::array<Cell, kLastGapCell + 1> m_gap; // index 0 unused
    QStringList m_list1;
    QStringList m_list2;
    MultiplierKind m_kind = MultiplierKind::Units;
    bool m_gapLetter = false; // the mode label's "L"
    QString m_gapReference;
    int m_gapPattern = 0; // 1 to 4 once a gap task is drawn
    QString m_caption;
};
