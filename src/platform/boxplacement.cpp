/*
 * Finds a place for a box that leaves a given rectangle uncovered. Four candidate places around
 * that rectangle are each pulled inside the screen and tried in turn, and the first that no longer
 * overlaps is taken.
 */
#include "boxplacement.h"

#include <array>

namespace boxplacement {

namespace {

constexpr int kGap = 6;

// The box moved by the least amount that puts it inside the screen.
QRect inside(QRect box, const QRect &screen)
{
    // Example: the screen spans 0 to 1919 and a box 400 wide stands at left 1700. The upper bound
    // 1919 - 400 + 1 = 1520 moves it to 1520, so its right edge lands on 1919.
    box.moveLeft(qBound(screen.left(), box.left(), screen.right() - box.width() + 1));
    box.moveTop(qBound(screen.top(), box.top(), screen.bottom() - box.height() + 1));
    return box;
}

} // namespace

QRect clearOf(const QRect &box, const QRect &keepClear, const QRect &screen)
{
    if (!box.intersects(keepClear))
        return box;
    QRect below = box;
    below.moveTop(keepClear.bottom() + 1 + kGap);
    QRect above = box;
    above.moveBottom(keepClear.top() - 1 - kGap);
    QRect right = box;
    right.moveLeft(keepClear.right() + 1 + kGap);
    right.moveTop(keepClear.center().y() - box.height() / 2);
    QRect left = right;
    left.moveRight(keepClear.left() - 1 - kGap);
    for (const QRect &candidate : std::array{below, above, right, left}) {
        const QRect shifted = inside(candidate, screen);
        if (!shifted.intersects(keepClear))
            return shifted;
    }
    return inside(below, screen);
}

} // namespace boxplacement
