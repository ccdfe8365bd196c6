#pragma once

#include "printer.h"
#include "sheetkind.h"

#include <QStringList>

// What leaves the program of a worksheet: the printed task and solution
// sheets, and the text copied to the clipboard.
namespace sheetdocuments {

// A sheet of a class set carries its number in the heading; a single sheet
// (number 0) has the plain heading.
// Header and heading, then the worksheet with its answer lines replaced by
// writing blanks. Each row of tasks is a block of its own, the first one
// together with the heading.
PrintDocument taskSheet(const SheetKind &kind, const QStringList &lines, int number = 0);
// Header and heading, then the worksheet unchanged, in the same blocks.
PrintDocument solutionSheet(const SheetKind &kind, const QStringList &lines, int number = 0);

// The task part (answer lines as a single space), two empty lines, then the
// solution part; every line ends in CR LF.
QString clipboardText(const SheetKind &kind, const QStringList &lines);
// The same lines as HTML, in a fixed-pitch block, so that a word processor
// keeps the columns when pasting.
QString clipboardHtml(const SheetKind &kind, const QStringList &lines);

} // namespace sheetdocuments
