#!/usr/bin/python3
"""Two copies of the trainer on one screen: a digit key of the first copy,
dragged onto an answer cell of the second, is refused there (no digit, no
point, no error, no box); the second copy's own keys still fill the cell."""

import subprocess

from e2elib import (MENU_TITLE, ONE_ROW_TITLE, PLAIN_PRODUCT_LEFTS, Accessibility, OneRowForm,
                    _stop, check, main, menu_picture, open_one_row, wait_for)


def slow_drag(session, source, target):
    """A drag with pauses, so that the other program can answer the drag
    protocol's messages before the button is released."""
    (x1, y1), (x2, y2) = source.centre(), target.centre()
    session.xdo("mousemove", x1, y1, "mousedown", 1, "mousemove", x1 + 8, y1, "sleep", 0.2,
                "mousemove", x2, y2, "sleep", 0.3, "mousemove", x2 + 1, y2, "sleep", 0.3,
                "mouseup", 1)


def test(session):
    first = open_one_row(session)
    second_app = subprocess.Popen([session.executable], env=session.program_env(),
                                  stdin=subprocess.DEVNULL)
    try:
        menu = session.wait_window(MENU_TITLE)
        session.click(menu_picture(menu, "einreihig"))
        window = session.wait_window(ONE_ROW_TITLE, besides=[first.window])
        # Side by side: the second copy's form to the top left corner.
        session.xdo("windowmove", window.wid, 0, 0)
        wait_for(lambda: session.geometry(window.wid)[:2] == (0, 0), "the second form to move")
        window.rect = session.geometry(window.wid)
        second = OneRowForm(session, window, Accessibility(second_app.pid))
        units = second.cell(PLAIN_PRODUCT_LEFTS[-1], 2640, 495, 615)

        for digit in (1, 7):
            slow_drag(session, first.key(digit), units.rect)
        check(second.caption(units) == "" and second.counters() == ("0", "0"),
              f"the second copy took a digit of the first: '{second.caption(units)}', "
              f"counters {second.counters()}")
        check(not session.window_shown("Fehler"), "the foreign digit was checked")

        # Its own keys still work, so the refusal above was not a dead cell.
        slow_drag(session, second.key(3), units.rect)
        wait_for(lambda: second.caption(units) == "3", "the second copy's own digit to land")
    finally:
        _stop(second_app)


if __name__ == "__main__":
    main(test)
