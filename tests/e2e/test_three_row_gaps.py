#!/usr/bin/python3
"""A three-row gap task solved as a pupil would: the nine grey gaps are found
on the panel and each is tried with the keys 0 to 9 until the right digit
stays. The filled panel must be a true written multiplication."""

from e2elib import check, main, open_multi_row, wait_for


def test(session):
    form = open_multi_row(session, 3)
    form.window.check_title()
    form.press("Lücke")
    panel = form.wait_gap_panel()

    def gaps():
        _, _, rows = form.panel_cells(panel)
        empty = [cell for row in rows for cell in row if form.caption(cell) == ""]
        return empty if len(empty) == 9 else None

    for cell in wait_for(gaps, "nine gaps on the panel"):
        form.solve(cell)

    wait_for(lambda: form.atspi.box_shown("Lückenaufgabe"), "'Lückenaufgabe'")
    multiplicand, multiplier, rows = form.panel_cells(panel)
    factor = form.number(multiplicand)
    digits = [int(form.caption(c)) for c in multiplier]
    numbers = [form.number(row) for row in rows]
    expected = [factor * digit * 10 ** (2 - i) for i, digit in enumerate(digits)]
    check(numbers == expected + [sum(expected)],
          f"the panel was accepted as {factor} * {digits} = {numbers}")
    session.answer_box("Lückenaufgabe")
    form.wait_counters(9, form.errors_seen)
    wait_for(gaps, "the gaps of the next task")
    print(f"filled the nine gaps of {factor} * {''.join(map(str, digits))} "
          f"after {form.errors_seen} wrong tries")


if __name__ == "__main__":
    main(test)
