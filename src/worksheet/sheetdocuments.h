#pragma once

#include "sheetkind.h"

#include <QStringList>

// What leaves the program of a worksheet: the printed task and solution
// sheets, and the text copied to the clipboard.
namespace sheetdocuments {

// Header and heading, then the worksheet with its answer lines replaced by
// writing blanks.
QStringList taskSheet(const SheetKind &kind, const QStringList &lines);
// Header and heading, then the worksheet unchanged.
QStringList solutionSheet(const SheetKind &kind, const QStringList &lines);

// The task part (answer lines as a single space), two empty lines, then the
// solution part; every line ends in CR LF.
QString clipboardText(const SheetKind &kind, const QStringList &lines);
// The same lines as HTML, in a fixed-pitch block, so that a word processor
// keeps the columns when pasting.
QString clipboardHtml(const SheetKind &kind, const QStringList &lines);

} // namespace sheetdocuments
