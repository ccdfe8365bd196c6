#pragma once

#include "printer.h"
#include "sheetkind.h"

#include <QList>
#include <QStringList>

class Clock;
class Random;

// A class set: many different worksheets of one form, so that no pupil can
// copy from a neighbour, with their solutions, as one document.
namespace classset {

constexpr int kMinSheets = 1;
constexpr int kMaxSheets = 100;

// count worksheets built as "Blatt" builds them, no two alike.
QList<QStringList> buildSheets(const SheetKind &kind, Random &random, const Clock &clock,
                               bool staircase, int count);

// Every task sheet, then every solution sheet in the same order, each on a
// page of its own and numbered in its heading: "… (Rechenblatt 3)".
PrintDocument document(const SheetKind &kind, const QList<QStringList> &sheets);

} // namespace classset
