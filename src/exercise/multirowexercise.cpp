/*
 * Models the two-row and three-row written multiplication exercise. A task is drawn into one of
 * two digit grids, the plain area or the gap panel. Its partial products and sum are kept as
 * decimal strings in the solution list. Each drop goes through dropDigit with a callback giving
 * the expected digit, then a solved check that compares the whole grid with the solutions and, on
 * success, draws the next task. drawTask is the shared path (reset, reseed, clear the gap digit
 * list, draw, compute solutions), and a gap task then writes every digit into the panel and moves
 * the digits of the rule's gap cells into the gap digit list.
 */
#include "multirowexercise.h"

#include "longmultiplication.h"
#include "random.h"

#include <algorithm>

using celltext::value;

// Gap cells in the order of the gap digit list, as (entry, k).
const MultiRowExercise::Rules MultiRowExercise::kTwoRow{
    2, 840, {{0, 3}, {0, 5}, {1, 2}, {1, 4}, {2, 1}, {2, 3}, {2, 5}}};
// m_rules stores a reference, so the Rules given to the constructor must outlive the exercise,
// which these static objects do.
const MultiRowExercise::Rules MultiRowExercise::kThreeRow{
    3, 720, {{0, 4}, {0, 6}, {1, 3}, {1, 5}, {2, 1}, {2, 2}, {3, 2}, {3, 4}, {3, 6}}};

MultiRowExercise::MultiRowExercise(const Rules &rules, Services services, QObject *parent)
    : ExerciseModel(services, {rules.gapPanelShownTop, true}, parent)
    , m_rules(rules)
{
    // Both grids get the same shape, so a Place valid for one is valid for the other; with three
    // multiplier digits the rows have 7, 6, 5 and 7 cells.
    for (Written *written : {&m_plain, &m_panel}) {
        written->multiplier.resize(rules.multiplierDigits);
        written->rows.resize(entries());
        for (int entry = 0; entry < entries(); ++entry)
            written->rows[entry].resize(digitsOf(entry));
    }
    // m_staircase starts false, so the zero cells start visible in the flush layout.
    showLayout();
}

int MultiRowExercise::digitsOf(int entry) const
{
    // The four-digit multiplicand times a digit has five digits; the partial
    // product of the n-th digit from the right carries n - 1 zeros, and the
    // sum has as many digits as the first partial product.
    const int n = m_rules.multiplierDigits;
    // With two multiplier digits, entry 0 has 6 cells, entry 1 has 5 and the sum, entry 2, has 6.
    return entry < n ? 5 + (n - 1 - entry) : 4 + n;
}

bool MultiRowExercise::isZeroCell(Place place) const
{
    // Entry 0 has the most trailing zeros: with three multiplier digits, entry 0 has zero cells at
    // k = 1 and 2, entry 1 at k = 1, and entry 2 and the sum none.
    return place.entry < m_rules.multiplierDigits
           && place.k <= m_rules.multiplierDigits - 1 - place.entry;
}

bool MultiRowExercise::isGapCell(Place place) const
{
    return std::ranges::find(m_rules.gaps, place) != m_rules.gaps.end();
}

const Cell &MultiRowExercise::cell(const Written &written, Place place)
{
    // k counts from 1 at the right, hence k - 1; at() throws std::out_of_range for a place outside
    // the grid.
    return written.rows.at(place.entry).at(place.k - 1);
}

Cell &MultiRowExercise::cell(Written &written, Place place)
{
    return written.rows.at(place.entry).at(place.k - 1);
}

QString MultiRowExercise::layoutToggleCaption() const
{
    return m_staircase ? tr("Bündig") : tr("Treppe");
}

void MultiRowExercise::showLayout()
{
    // Only visibility changes, so a digit already dropped on a zero cell returns when the flush
    // layout comes back.
    for (Written *written : {&m_plain, &m_panel}) {
        for (int entry = 0; entry < entries(); ++entry)
            for (int k = 1; k <= digitsOf(entry); ++k)
                if (isZeroCell({entry, k}))
                    cell(*written, {entry, k}).visible = !m_staircase;
    }
}

void MultiRowExercise::toggleLayout()
{
    // Captions stay as they are: a digit on a zero cell is kept while hidden.
    m_staircase = !m_staircase;
    showLayout();
    Q_EMIT changed();
}

void MultiRowExercise::chooseNormal()
{
    // The panel is hidden before newPlainTask checks inGapMode, so that a plain task is drawn
    // rather than a gap task.
    hideGapPanel();
    reset(m_plain);
    newPlainTask();
}

void MultiRowExercise::reset(Written &written)
{
    // Only texts are cleared; the visibility flags set by showLayout survive a reset.
    for (Cell &digit : written.multiplicand)
        digit.text.clear();
    for (Cell &digit : written.multiplier)
        digit.text.clear();
    for (auto &row : written.rows)
        for (Cell &digit : row)
            digit.text.clear();
}

void MultiRowExercise::drawInto(Written &written)
{
    Random &rnd = m_services.random;
    written.multiplicand[0].text = QString::number(rnd.draw(5, 5));
    written.multiplicand[1].text = QString::number(rnd.draw(10));
    written.multiplicand[2].text = QString::number(rnd.draw(10));
    written.multiplicand[3].text = QString::number(rnd.draw(4, 1));
    for (Cell &digit : written.multiplier)
        digit.text = QString::number(rnd.draw(8, 2));
}

void MultiRowExercise::fillSolutions(const Written &written)
{
    const auto digitsOf = [](const auto &cells) {
        std::vector<int> digits;
        for (const Cell &digit : cells)
            digits.push_back(value(digit.text));
        return digits;
    };
    const LongMultiplication task(LongMultiplication::number(digitsOf(written.multiplicand)),
                                  digitsOf(written.multiplier));
    m_solutions.clear();
    for (int row = 0; row < task.rows(); ++row)
        m_solutions.append(QString::number(task.partialProduct(row)));
    m_solutions.append(QString::number(task.product()));
}

void MultiRowExercise::drawTask(Written &written)
{
    reset(written);
    reseed();
    // Clearing here keeps the gap list empty during a plain task and lets newGapTask append to it
    // from scratch.
    m_gapDigits.clear();
    drawInto(written);
    fillSolutions(written);
}

void MultiRowExercise::newPlainTask()
{
    if (inGapMode()) {
        newGapTask();
        return;
    }
    drawTask(m_plain);
    Q_EMIT changed();
}

void MultiRowExercise::writeNumbers(Written &written)
{
    for (int entry = 0; entry < entries(); ++entry)
        for (int k = 1; k <= digitsOf(entry); ++k)
            cell(written, {entry, k}).text = expectedAnswerDigit({entry, k});
}

void MultiRowExercise::newGapTask()
{
    drawTask(m_panel);
    // The whole panel must be written first: the loop below takes each gap's digit from its cell
    // before emptying it, so m_gapDigits follows the order of m_rules.gaps, which expectedGapDigit
    // and gapSolvedCheck index by.
    writeNumbers(m_panel);
    for (const Place &gap : m_rules.gaps) {
        Cell &digit = cell(m_panel, gap);
        m_gapDigits.append(digit.text);
        digit.text.clear();
    }
    Q_EMIT changed();
}

QString MultiRowExercise::expectedAnswerDigit(Place place) const
{
    // Every entry has its fixed length, so the k-th character from the right
    // is the digit of place value 10^(k - 1).
    const QString number = m_solutions.value(place.entry);
    // An entry that has no solution yet, or a k beyond the solution's length, yields an empty
    // string.
    return number.size() >= place.k ? number.mid(number.size() - place.k, 1) : QString();
}

QString MultiRowExercise::expectedGapDigit(Place place) const
{
    const auto found = std::ranges::find(m_rules.gaps, place);
    // A place that is not a gap gives the index gaps.size(), for which value() returns an empty
    // string.
    return m_gapDigits.value(int(found - m_rules.gaps.begin()));
}

void MultiRowExercise::dropOnAnswerCell(Place place, const QString &digit)
{
    dropDigit(cell(m_plain, place), digit, [this, place] { return expectedAnswerDigit(place); },
              [this] { plainSolvedCheck(); });
}

void MultiRowExercise::dropOnGapCell(Place place, const QString &digit)
{
    // Q_ASSERT is compiled out of release builds, where the drop still goes to dropDigit.
    Q_ASSERT(isGapCell(place)); // the given digits of the panel take no drops
    dropDigit(cell(m_panel, place), digit, [this, place] { return expectedGapDigit(place); },
              [this] { gapSolvedCheck(); });
}

void MultiRowExercise::plainSolvedCheck()
{
    // A hidden zero cell counts as "0", whatever it holds.
    if (m_solutions.isEmpty())
        return; // no task drawn yet: nothing can be solved
    QString answer;
    for (int entry = 0; entry < entries(); ++entry) {
        // Digits are read from the highest place down so the string lines up with the joined
        // solutions.
        for (int k = digitsOf(entry); k >= 1; --k) {
            const Cell &digit = cell(m_plain, {entry, k});
            answer += digit.visible ? digit.text : QStringLiteral("0");
        }
    }
    if (answer != m_solutions.join(QString()))
        return;
    announceSolved(tr("Malaufgabe"));
    newPlainTask();
}

void MultiRowExercise::gapSolvedCheck()
{
    if (m_gapDigits.isEmpty())
        return;
    QString answer;
    for (const Place &gap : m_rules.gaps)
        answer += cell(m_panel, gap).text;
    // Concatenated strings are compared, so an empty gap cell shortens the answer and the check
    // fails.
    if (answer != m_gapDigits.join(QString()))
        return;
    announceSolved(tr("Lückenaufgabe"));
    newGapTask();
}
