#pragma once

#include "printer.h"

#include <QList>

// Where the pages of a printed document begin. A page breaks only between
// blocks: a block that does not fit on the rest of the page starts the next
// one. Only a block taller than a whole page is split, line by line.
namespace pageplan {

// The first line of every page, in order; one page for an empty document.
QList<int> pageStarts(const PrintDocument &document, int linesPerPage);

} // namespace pageplan
