/*
 * Models the one-row multiplication exercise: a four-digit number times one digit. It has a plain
 * form and a gap panel whose cells are addressed by number. drawTask draws the digits, and
 * fillLists stores the multiplicand, multiplier and product strings in two lists that the
 * expected-digit callbacks and the plain solved check read. The multiplier kind decides how many
 * zero columns are shown. m_gapLetter moves those columns from the plain form to the panel. A gap
 * task writes all digits and carries first, builds the reference string, and only then lets one of
 * four patterns empty a multiplicand digit and two product digits.
 */
#include "onerowexercise.h"

#include "longmultiplication.h"
#include "random.h"

#include <algorithm>

using celltext::at;
using celltext::r7;
using celltext::value;

namespace {

const QString kZero = QStringLiteral("0");

// The cells the four gap patterns empty: a multiplicand digit and two product digits.
constexpr std::array<std::array<int, 3>, 4> kGapPatterns{{
    {1, 13, 15},
    {2, 14, 17},
    {3, 13, 16},
    {4, 14, 16},
}};

// Returns the tens digit of one column's product plus carry: 4 × 6 = 24 gives "2" and 3 × 3 = 9
// gives "0".
QString carryDigit(int product)
{
    return product < 10 ? kZero : QString::number(product / 10);
}

} // namespace

OneRowExercise::OneRowExercise(Services services, QObject *parent)
    : ExerciseModel(services, {kGapPanelShownTop}, parent)
    , m_caption(tr("Einreihige Multiplikation"))
{
    resetGapCells();
}

int OneRowExercise::Draw::multiplicand() const
{
    return int(LongMultiplication::number(digits));
}

OneRowExercise::Draw OneRowExercise::drawTask()
{
    Random &rnd = m_services.random;
    Draw draw{};
    draw.digits[0] = rnd.draw(9, 1);
    draw.digits[1] = rnd.draw(10);
    draw.digits[2] = rnd.draw(10);
    draw.digits[3] = rnd.draw(9, 1);
    draw.multiplier = rnd.draw(8, 2);
    return draw;
}

void OneRowExercise::fillLists(int multiplicand, int multiplier)
{
    const qint64 product = LongMultiplication(multiplicand, {multiplier}).product();
    m_list1 = {r7(multiplicand), r7(multiplier), r7(100 * product)};
    m_list2 = {r7(product), r7(10 * product), r7(100 * product)};
}

QString OneRowExercise::modeLabel() const
{
    return (m_gapLetter ? QStringLiteral("L") : QString()) + multiplierkind::letter(m_kind);
}

void OneRowExercise::resetPlainCells()
{
    for (Cell &cell : m_plain.multiplicand)
        cell.text.clear();
    m_plain.multiplier.text.clear();
    // The multiplier zero cells are preset to "0" on every reset, and plainSolvedCheck reads their
    // texts.
    m_plain.multiplierZeros[0].text = kZero;
    m_plain.multiplierZeros[1].text = kZero;
    for (Cell &cell : m_plain.carries)
        cell.text.clear();
    for (Cell &cell : m_plain.product)
        cell.text.clear();
    for (Cell &cell : m_plain.productZeros)
        cell.text.clear();
}

void OneRowExercise::newPlainTask()
{
    resetPlainCells();
    reseed();
    const Draw draw = drawTask();
    for (int i = 0; i < 4; ++i)
        m_plain.multiplicand[i].text = QString::number(draw.digits[i]);
    m_plain.multiplier.text = QString::number(draw.multiplier);
    // While the gap panel is shown the lists belong to its task, which the
    // pupil is still solving; the hidden plain task gets its lists when the
    // panel leaves, because every way out draws a new plain task.
    if (!inGapMode())
        fillLists(draw.multiplicand(), draw.multiplier);

    // The leading product cell appears only for a five-digit product: 2345 × 5 = 11725 shows it,
    // and 1234 × 3 = 3702 does not.
    m_plain.product[0].visible = draw.multiplicand() * draw.multiplier > 9999;
    // The mode label is read as it stands: only "Z" and "H" show zero
    // columns, "LZ" and "LH" do not.
    const int zeros = m_gapLetter ? 0 : multiplierkind::zeros(m_kind);
    const bool tens = zeros >= 1;
    const bool hundreds = zeros == 2;
    m_plain.multiplierZeros[0].visible = m_plain.productZeros[0].visible = tens;
    m_plain.multiplierZeros[1].visible = m_plain.productZeros[1].visible = hundreds;
    Q_EMIT changed();
}

void OneRowExercise::chooseKind(MultiplierKind kind)
{
    // The panel is hidden before newPlainTask consults inGapMode, and m_kind is set before it so
    // that the new task shows the zero columns of the new kind.
    m_caption = multiplierkind::windowCaption(kind);
    hideGapPanel();
    m_kind = kind;
    m_gapLetter = false;
    newPlainTask();
}

void OneRowExercise::leavingGapMode()
{
    // Back to the plain letter, so the form never shows a plain task that
    // has no expected result when it is opened again.
    m_gapLetter = false;
}

void OneRowExercise::enteringGapMode()
{
    m_gapLetter = true;
}

void OneRowExercise::resetGapCells()
{
    for (int number = kFirstGapCell; number <= kLastGapCell; ++number)
        gap(number).text.clear();
    // Cells 6 and 10 hold "0" from the start; showGapZeroColumns only decides whether they are
    // shown.
    gap(6).text = kZero;
    gap(10).text = kZero;
}

void OneRowExercise::newGapTask()
{
    resetGapCells();
    reseed();
    const Draw draw = drawTask();
    for (int i = 0; i < 4; ++i)
        gap(i + 1).text = QString::number(draw.digits[i]);
    gap(5).text = QString::number(draw.multiplier);
    // The reference starts with the four multiplicand digits, and fillGapProduct appends the
    // product digits, in the same order that gapSolvedCheck reads the cells.
    m_gapReference = gap(1).text + gap(2).text + gap(3).text + gap(4).text;
    fillLists(draw.multiplicand(), draw.multiplier);
    // Cell 17 is the leading product digit, shown only for a five-digit product, as in the plain
    // form.
    gap(17).visible = draw.multiplicand() * draw.multiplier > 9999;
    fillGapProduct();
    // Carries are computed from the given digits before emptyGapPattern runs, because a pattern
    // may empty multiplicand cell 2, 3 or 4, which the carries read.
    fillGapCarries();
    showGapZeroColumns();
    emptyGapPattern();
    Q_EMIT changed();
}

void OneRowExercise::fillGapProduct()
{
    QString key = m_list2.at(2); // R7(100 * p)
    gap(11).text = kZero;
    gap(12).text = kZero;
    gap(13).text = at(key, 5);
    gap(14).text = at(key, 4);
    gap(15).text = at(key, 3);
    gap(16).text = at(key, 2);
    gap(17).text = at(key, 1);
    // One leading space is removed and the last two characters are cut before appending, and
    // gapSolvedCheck compares the result with cells 17 (when shown) down to 13.
    if (key.startsWith(QLatin1Char(' ')))
        key.remove(0, 1);
    m_gapReference += key.left(key.size() - 2);
}

void OneRowExercise::fillGapCarries()
{
    const int multiplier = value(gap(5).text);
    // The carries cascade from the units column: for 1234 × 6, 4 × 6 = 24 puts "2" in cell 7, 3 ×
    // 6 + 2 = 20 puts "2" in cell 8, and 2 × 6 + 2 = 14 puts "1" in cell 9.
    gap(7).text = carryDigit(value(gap(4).text) * multiplier);
    gap(8).text = carryDigit(value(gap(3).text) * multiplier + value(gap(7).text));
    gap(9).text = carryDigit(value(gap(2).text) * multiplier + value(gap(8).text));
}

void OneRowExercise::showGapZeroColumns()
{
    // Only "LZ" and "LH" show the panel's zero columns.
    const int zeros = m_gapLetter ? multiplierkind::zeros(m_kind) : 0;
    const bool tens = zeros >= 1;
    const bool hundreds = zeros == 2;
    gap(6).visible = gap(12).visible = tens;
    gap(10).visible = gap(11).visible = hundreds;
}

void OneRowExercise::emptyGapPattern()
{
    reseed();
    m_gapPattern = m_services.random.draw(4, 1);
    // The pattern counts from 1, hence the - 1; 0 stands for no pattern, as isGapOfTask treats it.
    for (int number : kGapPatterns.at(m_gapPattern - 1))
        gap(number).text.clear();
}

bool OneRowExercise::isGapOfTask(int number) const
{
    if (m_gapPattern == 0)
        return false;
    const auto &gaps = kGapPatterns.at(m_gapPattern - 1);
    return std::find(gaps.begin(), gaps.end(), number) != gaps.end();
}

QString OneRowExercise::expectedProductDigit(int place) const
{
    return at(m_list1.value(2), place + 1);
}

QString OneRowExercise::expectedCarry(int index) const
{
    // Checked against the digits as displayed: the carry-in is whatever the
    // neighbouring carry cell shows now.
    const int multiplier = value(m_plain.multiplier.text);
    const int digit = value(m_plain.multiplicand.at(index + 1).text);
    // Carry 2 is the rightmost column and has no carry-in. Carries 0 and 1 add the carry shown to
    // their right. For 1234 × 6 with carry 2 showing "2", carry 1 expects 3 × 6 + 2 = 20, so "2".
    const int carryIn = index < 2 ? value(m_plain.carries.at(index + 1).text) : 0;
    return carryDigit(digit * multiplier + carryIn);
}

QString OneRowExercise::expectedGapDigit(int number) const
{
    if (number >= 1 && number <= 4)
        return at(m_list1.value(0), number + 3);
    // The index 20 - number maps cell 13 to 7 and cell 17 to 3.
    if (number >= 13 && number <= 17)
        return at(m_list2.value(0), 20 - number);
    if (number == 5)
        return m_list1.value(1).trimmed();
    return kZero; // the multiplier and product zeros
}

void OneRowExercise::dropOnProduct(int place, const QString &digit)
{
    dropDigit(m_plain.product.at(place), digit, [this, place] { return expectedProductDigit(place); },
              [this] { plainSolvedCheck(); });
}

void OneRowExercise::dropOnProductZero(int index, const QString &digit)
{
    // A product zero cell accepts only "0".
    dropDigit(m_plain.productZeros.at(index), digit, [] { return kZero; },
              [this] { plainSolvedCheck(); });
}

void OneRowExercise::dropOnCarry(int index, const QString &digit)
{
    dropDigit(m_plain.carries.at(index), digit, [this, index] { return expectedCarry(index); },
              [this] { plainSolvedCheck(); });
}

void OneRowExercise::dropOnGap(int number, const QString &digit)
{
    Q_ASSERT(number != 7 && number != 8 && number != 9); // the given carries take no drops
    dropDigit(gap(number), digit, [this, number] { return expectedGapDigit(number); },
              [this] { gapSolvedCheck(); });
}

void OneRowExercise::plainSolvedCheck()
{
    // The second list holds the product for the kinds E, Z and H in this order.
    const int zeros = multiplierkind::zeros(m_kind);
    // The list2 index is the kind's zero count: 0 reads the entry built from the product, 1 from
    // 10 × product and 2 from 100 × product; trimmed() drops surrounding whitespace before
    // parsing.
    const qint64 expected = m_list2.value(zeros).trimmed().toLongLong();

    QString answer = m_plain.product[0].visible ? m_plain.product[0].text : QString();
    for (int place = 1; place < 5; ++place)
        answer += m_plain.product.at(place).text;
    for (int zero = 0; zero < zeros; ++zero)
        answer += m_plain.multiplierZeros.at(zero).text;

    // The comparison is numeric, so a leading zero in the answer does not matter.
    if (answer.toLongLong() != expected)
        return;
    announceSolved(tr("Malaufgabe"));
    newPlainTask();
}

void OneRowExercise::gapSolvedCheck()
{
    QString answer = gap(1).text + gap(2).text + gap(3).text + gap(4).text;
    // Cell 17 counts only when shown, so a four-digit product compares the multiplicand digits
    // with cells 16 down to 13.
    if (gap(17).visible)
        answer += gap(17).text;
    answer += gap(16).text + gap(15).text + gap(14).text + gap(13).text;
    if (answer != m_gapReference)
        return;
    announceSolved(tr("Lückenaufgabe"));
    // Solving draws the next gap task at once.
    newGapTask();
}
