/*
 * Computes the rows and the total of a written multiplication: each multiplier digit's row is the
 * multiplicand times that digit times ten to the power of its place plus the trailing zeros, and
 * the product adds the rows.
 */
#include "longmultiplication.h"

namespace {

qint64 powerOfTen(int exponent)
{
    qint64 value = 1;
    while (exponent-- > 0)
        value *= 10;
    return value;
}

} // namespace

LongMultiplication::LongMultiplication(qint64 multiplicand, std::vector<int> multiplierDigits,
                                       int zeros)
    : m_multiplicand(multiplicand)
    , m_digits(std::move(multiplierDigits))
    , m_zeros(zeros)
{
}

qint64 LongMultiplication::number(std::span<const int> digits)
{
    qint64 value = 0;
    for (int digit : digits)
        value = 10 * value + digit;
    return value;
}

qint64 LongMultiplication::partialProduct(int row) const
{
    // Multiplicand 7538, digits {3, 5}, no zeros: row 0 is 7538 * 3 * 10 = 226140 and row 1 is
    // 7538 * 5 * 1 = 37690; at() throws for a row outside the digits.
    return m_multiplicand * m_digits.at(std::size_t(row)) * powerOfTen(rows() - 1 - row + m_zeros);
}

qint64 LongMultiplication::product() const
{
    qint64 sum = 0;
    for (int row = 0; row < rows(); ++row)
        sum += partialProduct(row);
    return sum;
}
