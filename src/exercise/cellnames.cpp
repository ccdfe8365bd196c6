/*
 * Builds what a screen reader says for the cells of a written multiplication, from German words
 * translated under the CellNames context, joining a row's name with a place value and, where
 * asked, the cell's content.
 */
#include "cellnames.h"

#include <QCoreApplication>

#include <array>

namespace cellnames {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("CellNames", text);
}

} // namespace

QString place(int k)
{
    // The array holds place names for k = 1 (units) to 7 (millions); index k - 1 picks the entry,
    // and a k outside that range trips the assert in debug builds and makes at() throw.
    static constexpr std::array<const char *, 7> kPlaces{
        QT_TRANSLATE_NOOP("CellNames", "Einer"),
        QT_TRANSLATE_NOOP("CellNames", "Zehner"),
        QT_TRANSLATE_NOOP("CellNames", "Hunderter"),
        QT_TRANSLATE_NOOP("CellNames", "Tausender"),
        QT_TRANSLATE_NOOP("CellNames", "Zehntausender"),
        QT_TRANSLATE_NOOP("CellNames", "Hunderttausender"),
        QT_TRANSLATE_NOOP("CellNames", "Millionen"),
    };
    Q_ASSERT(k >= 1 && k <= int(kPlaces.size()));
    return tr(kPlaces.at(std::size_t(k - 1)));
}

QString at(const QString &row, int k)
{
    return tr("%1, %2").arg(row, place(k));
}

QString withContent(const QString &where, const QString &digit)
{
    // An empty digit is spoken as the word for empty, so an unfilled cell still has something
    // after the colon.
    return tr("%1: %2").arg(where, digit.isEmpty() ? tr("leer") : digit);
}

QString partialProduct(int number)
{
    return tr("%1. Teilprodukt").arg(number);
}

QString sum()
{
    return tr("Summe");
}

QString result()
{
    return tr("Ergebnis");
}

QString carry()
{
    return tr("Übertrag");
}

QString gap()
{
    return tr("Lücke");
}

QString multiplier()
{
    return tr("Malzahl");
}

} // namespace cellnames
