#pragma once

#include "exercisemodel.h"

#include <QStringList>

#include <array>
#include <vector>

// The two-row and three-row exercises: a four-digit number times a number of
// two or three digits, written out in one partial-product row per multiplier
// digit and a sum row. Both forms are this one algorithm; they differ only
// in their rules (number of multiplier digits, gap cells, gap panel Top).
//
// A digit of the worked multiplication is addressed by its Place: the entry
// of the solution list (0 = first partial product, ..., last = the sum) and
// k, counting from the right (k = 1 is the units digit).
class MultiRowExercise : public ExerciseModel
{
    Q_OBJECT

public:
    struct Place
    {
        int entry;
        int k;
        friend bool operator==(const Place &, const Place &) = default;
    };

    struct Rules
    {
        int multiplierDigits;
        int gapPanelShownTop;
        std::vector<Place> gaps; // the gap cells, in the order of the gap digit list
    };
    static const Rules kTwoRow;
    static const Rules kThreeRow;

    // The digits of one written multiplication: the plain task area and the
    // gap panel each hold one.
    struct Written
    {
        std::array<Cell, 4> multiplicand;   // thousands to units
        std::vector<Cell> multiplier;       // highest place first
        std::vector<std::vector<Cell>> rows; // rows[entry][k - 1]
    };

    MultiRowExercise(const Rules &rules, Services services, QObject *parent = nullptr);

    const Rules &rules() const { return m_rules; }
    const Written &plain() const { return m_plain; }
    const Written &panel() const { return m_panel; }
    const Cell &plainCell(Place place) const { return cell(m_plain, place); }
    const Cell &panelCell(Place place) const { return cell(m_panel, place); }
    // Liste1: the partial products and the sum as decimal text.
    const QStringList &solutionList() const { return m_solutions; }
    // Liste2: empty during a plain task, one digit per gap cell during a gap task.
    const QStringList &gapDigitList() const { return m_gapDigits; }

    int entries() const { return m_rules.multiplierDigits + 1; }
    int digitsOf(int entry) const;
    // The trailing zeros of the partial products written out in the flush layout.
    bool isZeroCell(Place place) const;
    bool isGapCell(Place place) const;

    // The staircase layout hides the zero cells; the flush layout shows them.
    bool staircase() const { return m_staircase; }
    // The toggle names the layout its next click produces.
    QString layoutToggleCaption() const;

    // Events of the form.
    void chooseNormal();
    void toggleLayout();
    void dropOnAnswerCell(Place place, const QString &digit);
    void dropOnGapCell(Place place, const QString &digit);

    QString expectedAnswerDigit(Place place) const;
    QString expectedGapDigit(Place place) const;

    // In gap mode a new plain task is a new gap task.
    void newPlainTask() override;
    void newGapTask() override;

private:
    static const Cell &cell(const Written &written, Place place);
    static Cell &cell(Written &written, Place place);

    void reset(Written &written);
    // Empties the digits, reseeds and draws a task into them, with its solutions.
    void drawTask(Written &written);
    void drawInto(Written &written);
    void fillSolutions(const Written &written);
    void writeNumbers(Written &written);
    void showLayout();
    void plainSolvedCheck();
    void gapSolvedCheck();

    const Rules &m_rules;
    Written m_plain;
    Written m_panel;
    QStringList m_solutions;
    QStringList m_gapDigits;
    bool m_staircase = false;
};
