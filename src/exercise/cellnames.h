#pragma once

#include <QString>

// What a screen reader says for the cells of a written multiplication: the
// row and the place value, as a pupil would name them ("Summe, Hunderter").
namespace cellnames {

// The place value k, counted from 1 for the units ("Einer", "Zehner", ...).
QString place(int k);

// "Ergebnis, Zehner".
QString at(const QString &row, int k);

// A cell with its content: "Ergebnis, Zehner: 4", "Übertrag, Hunderter: leer".
QString withContent(const QString &where, const QString &digit);

// The row of a partial product, counted from 1, or of the sum.
QString partialProduct(int number);
QString sum();
QString result();
QString carry();
QString gap();
QString multiplier();

} // namespace cellnames
