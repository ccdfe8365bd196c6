/*
 * Text helpers for captions: a trimmed numeric value, where anything unreadable gives 0, a
 * character by 1-based position, and right-alignment to seven places.
 */
#include "cell.h"

namespace celltext {

int value(const QString &text)
{
    return text.trimmed().toInt();
}

QString at(const QString &text, int position)
{
    if (position < 1 || position > text.size())
        return {};
    return text.mid(position - 1, 1);
}

QString r7(qint64 x)
{
    return QString::number(x).rightJustified(7, QLatin1Char(' '));
}

} // namespace celltext
