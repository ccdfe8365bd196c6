#pragma once

#include <QtGlobal>

#include <span>
#include <vector>

// A long multiplication as it is written by hand: the multiplicand times each
// digit of the multiplier, one row per digit shifted by that digit's place,
// and the sum of the rows. The exercises and the worksheets all work their
// results out here.
class LongMultiplication
{
public:
    // The multiplier's digits from the highest place down, followed by zeros
    // 0 digits (a tens or hundreds number: 30 is {3} and one zero).
    LongMultiplication(qint64 multiplicand, std::vector<int> multiplierDigits, int zeros = 0);

    // The number the digits make, the highest place first: {7, 5, 3, 8} is 7538.
    static qint64 number(std::span<const int> digits);

    qint64 multiplicand() const { return m_multiplicand; }
    const std::vector<int> &multiplierDigits() const { return m_digits; }
    int zeros() const { return m_zeros; }
    int rows() const { return int(m_digits.size()); }

    // The row of the multiplier digit `row` (0 is the highest place): the
    // multiplicand times that digit times its place value.
    qint64 partialProduct(int row) const;
    // The sum of the rows.
    qint64 product() const;

private:
    qint64 m_multiplicand;
    std::vector<int> m_digits;
    int m_zeros;
};
