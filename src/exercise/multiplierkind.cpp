/*
 * Maps each multiplier kind to its mode letter, the count of zeros after its digit, and its
 * translated window caption.
 */
#include "multiplierkind.h"

#include <QCoreApplication>

namespace multiplierkind {

QString letter(MultiplierKind kind)
{
    switch (kind) {
    case MultiplierKind::Units: return QStringLiteral("E");
    case MultiplierKind::Tens: return QStringLiteral("Z");
    case MultiplierKind::Hundreds: return QStringLiteral("H");
    }
    // Reached only by a value outside the three enumerators; the caller then gets an empty string.
    return {};
}

int zeros(MultiplierKind kind)
{
    switch (kind) {
    case MultiplierKind::Units: return 0;
    case MultiplierKind::Tens: return 1;
    case MultiplierKind::Hundreds: return 2;
    }
    return 0;
}

QString windowCaption(MultiplierKind kind)
{
    // The captions are translated under the OneRowExercise context.
    const auto tr = [](const char *text) { return QCoreApplication::translate("OneRowExercise", text); };
    switch (kind) {
    case MultiplierKind::Units: return tr("Einstellige Multiplikation mit Einerzahl");
    case MultiplierKind::Tens: return tr("Einstellige Multiplikation mit Zehnerzahl");
    case MultiplierKind::Hundreds: return tr("Einstellige Multiplikation mit Hunderterzahl");
    }
    return {};
}

} // namespace multiplierkind
