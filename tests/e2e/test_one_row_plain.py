#!/usr/bin/python3
"""A plain one-row task of kind E, solved with real drags of the digit keys.

The product cells are filled from the units up by trying the keys 0 to 9, as
a guessing pupil would; every wrong try must show "Fehler" with the digit in
the cell, then empty the cell and count an error (checked by OneRowForm.solve).
The digits found must make the true product of the task on the screen."""

from e2elib import check, main, open_one_row, wait_for


def number(form, cells):
    return int("".join(form.caption(c) for c in cells))


def test(session):
    form = open_one_row(session)
    form.press("mal E")
    wait_for(lambda: session.window_shown("Einstellige Multiplikation mit Einerzahl"),
             "the title of kind E")
    form.wait_counters(0, 0)

    factor = number(form, form.multiplicand_cells())
    multiplier = number(form, [form.multiplier_cell()])
    product = str(factor * multiplier)
    cells = form.product_cells()
    shown = [c for c in cells if c.node is not None]
    check(len(shown) == len(product),
          f"{factor} * {multiplier} = {product}, but {len(shown)} product cells are shown")
    check(all(c.node is None for c in cells[:5 - len(product)]),
          "a product cell above the highest place is shown")

    for cell in reversed(shown):
        form.solve(cell)

    # The last right digit announces the solution; the cells still show it.
    wait_for(lambda: form.atspi.box_shown("Malaufgabe"), "'Malaufgabe'")
    solved = "".join(form.caption(c) for c in shown)
    check(solved == product, f"{factor} * {multiplier} was accepted as {solved}")
    check(form.errors_seen > 0, "no wrong try happened on the way")
    print(f"solved {factor} * {multiplier} = {product} after {form.errors_seen} wrong tries")
    session.answer_box("Malaufgabe")

    # A fresh task; the counters keep what was earned.
    form.wait_counters(len(product), form.errors_seen)
    wait_for(lambda: all(form.caption(c) == "" for c in shown + form.carry_cells()),
             "the answer cells of a new task to be empty")
    check(all(form.caption(c).isdigit() for c in form.multiplicand_cells() + [form.multiplier_cell()]),
          "the new task shows no numbers")


if __name__ == "__main__":
    main(test)
