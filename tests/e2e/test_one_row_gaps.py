#!/usr/bin/python3
"""A gap task of the one-row form: the empty cells of the panel are found over
AT-SPI and filled with real drags, trying the keys 0 to 9 on each. The filled
task must be a true multiplication, and the next gap task must follow."""

from e2elib import check, main, open_one_row, wait_for


def read_panel(form, panel):
    """(multiplicand cells, multiplier cell, shown product cells) of the panel."""
    multiplicand, multiplier, product = form.gap_cells(panel)
    check(all(c.node is not None for c in multiplicand + [multiplier]),
          "a cell of the multiplicand or the multiplier is hidden")
    check(all(c.node is not None for c in product[1:]), "a product cell below 10000 is hidden")
    return multiplicand, multiplier, [c for c in product if c.node is not None]


def wait_gaps(form, panel):
    """The empty cells: one in the multiplicand, two in the product (one when the
    other lies in a hidden ten-thousands place)."""
    def gaps():
        multiplicand, _, product = read_panel(form, panel)
        given = [c for c in multiplicand if form.caption(c) == ""]
        result = [c for c in product if form.caption(c) == ""]
        return given + result if len(given) == 1 and 1 <= len(result) <= 2 else None

    def captions():
        multiplicand, multiplier, product = read_panel(form, panel)
        return [[form.caption(c) for c in row] for row in (multiplicand, [multiplier], product)]

    return wait_for(gaps, "a gap task", explain=captions)


def value(form, cells):
    return int("".join(form.caption(c) for c in cells))


def test(session):
    form = open_one_row(session)
    form.press("Lücke")
    panel = form.wait_gap_panel()
    to_fill = wait_gaps(form, panel)

    for cell in to_fill:
        form.solve(cell)

    wait_for(lambda: form.atspi.box_shown("Lückenaufgabe"), "'Lückenaufgabe'")
    multiplicand, multiplier, product = read_panel(form, panel)
    factor, times, result = value(form, multiplicand), value(form, [multiplier]), value(form, product)
    check(factor * times == result, f"the panel was accepted as {factor} * {times} = {result}")
    print(f"filled {len(to_fill)} gaps of {factor} * {times} = {result} "
          f"after {form.errors_seen} wrong tries")
    session.answer_box("Lückenaufgabe")

    form.wait_counters(len(to_fill), form.errors_seen)
    wait_gaps(form, panel)


if __name__ == "__main__":
    main(test)
