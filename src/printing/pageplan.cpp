/*
 * Cuts the document into blocks at every block or sheet start, then fills pages block by block up
 * to linesPerPage lines. A block starts a fresh page when it begins a sheet, or when it fits on an
 * empty page but not on the rest of this one. A block taller than a page continues where the page
 * stands and breaks line by line when the page is full.
 */
#include "pageplan.h"

#include <algorithm>

namespace {

struct Block
{
    int first = 0;
    int end = 0;
    bool newSheet = false;

    int size() const { return end - first; }
};

QList<Block> blocksOf(const PrintDocument &document)
{
    const int count = int(document.lines.size());
    QList<int> starts = document.blockStarts + document.sheetStarts;
    starts.append(0);
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    starts.removeIf([count](int line) { return line < 0 || line >= count; });

    QList<Block> blocks;
    for (int i = 0; i < starts.size(); ++i) {
        const int end = i + 1 < starts.size() ? starts[i + 1] : count;
        blocks.append({starts[i], end, document.sheetStarts.contains(starts[i])});
    }
    return blocks;
}

} // namespace

namespace pageplan {

QList<int> pageStarts(const PrintDocument &document, int linesPerPage)
{
    linesPerPage = std::max(linesPerPage, 1);
    QList<int> pages;
    int used = 0; // lines on the current page
    for (const Block &block : blocksOf(document)) {
        const bool fits = used + block.size() <= linesPerPage;
        // A block taller than a page goes on where the page stands: starting
        // it on a fresh page would not keep it together either.
        const bool wholeOnNextPage = !fits && block.size() <= linesPerPage;
        if (pages.isEmpty() || block.newSheet || (used > 0 && wholeOnNextPage)) {
            pages.append(block.first);
            used = 0;
        }
        for (int line = block.first; line < block.end; ++line) {
            if (used == linesPerPage) {
                pages.append(line);
                used = 0;
            }
            ++used;
        }
    }
    // Reached only when there are no blocks, which happens for an empty document.
    if (pages.isEmpty())
        pages.append(0);
    return pages;
}

} // namespace pageplan
