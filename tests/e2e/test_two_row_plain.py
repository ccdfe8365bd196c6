#!/usr/bin/python3
"""A plain two-row task in the staircase layout, solved with real drags.

The task is read off the screen, the pupil switches to "Bündig" (the zero
cell of the first row disappears) and drops the digits of both partial
products and the sum; one wrong digit on the way must show "Fehler" while it
is still in its cell. The last digit announces the solution."""

from e2elib import check, main, open_multi_row, wait_for


def test(session):
    form = open_multi_row(session, 2)
    form.window.check_title()
    multiplicand, multiplier, rows = form.task()
    factor = form.number(multiplicand)
    tens, units = (int(form.caption(c)) for c in multiplier)
    check(5001 <= factor <= 9994 and 2 <= tens <= 9 and 2 <= units <= 9,
          f"the task {factor} * {tens}{units} is out of range")
    numbers = [str(factor * tens * 10), str(factor * units), str(factor * (10 * tens + units))]

    check(form.button_caption("Treppe") == "Treppe", "the layout toggle does not read 'Treppe'")
    form.press("Treppe")
    zero = rows[0][-1]
    wait_for(lambda: not form.shown(zero), "the zero cell of the first row to disappear")
    check(form.button_caption("Bündig") == "Bündig", "the layout toggle does not read 'Bündig'")

    # One wrong digit first, on the units of the second row.
    form.drop_wrong((int(numbers[1][-1]) + 5) % 10, rows[1][-1])

    shown = [(cell, digit) for row, number in zip(rows, numbers)
             for cell, digit in zip(row, number) if cell is not zero]
    check(len(shown) == 16, f"{len(shown)} answer cells in the staircase layout")
    for cell, digit in shown[:-1]:
        form.drop_right(int(digit), cell)
    last_cell, last_digit = shown[-1]
    session.drag(form.key(int(last_digit)), last_cell.rect)
    wait_for(lambda: form.atspi.box_shown("Malaufgabe"), "'Malaufgabe'")
    check(all(form.caption(c) == d for c, d in shown),
          "the cells do not show the solved task while it is announced")
    session.answer_box("Malaufgabe")
    form.wait_counters(16, 1)
    wait_for(lambda: all(form.caption(c) == "" for c, _ in shown), "the cells of a new task")
    print(f"solved {factor} * {tens}{units} = {numbers[2]} in the staircase layout")


if __name__ == "__main__":
    main(test)
