"""Every window of the program as the README's gallery shows it: the file name
of its screenshot and the way a pupil or teacher reaches it from the start
menu of a freshly started program. The screenshot script and the scaling test
go through all of them, so a new window (or a new state of one) is one entry
in WINDOWS.

Windows are reached with clicks placed by twips and found by their titles
(the teachers' class-set window by the program's own option),
and taken once their picture stands still. A way that has to read the screen
first (points before a reward) may use the helpers of e2elib, which work on a
scaled screen as well."""

import subprocess
from typing import Callable, NamedTuple

from e2elib import (INFO_TITLE, MEMORY_TITLE, MENU_TITLE, MULTI_ROW_BUTTONS,
                    NUMBER_CATCH_TITLE, ONE_ROW_BUTTONS, ONE_ROW_TITLE, STEP_LIMIT,
                    THREE_ROW_TITLE, TWO_ROW_TITLE, ExercisePupil, answer_quit_question,
                    menu_picture, open_one_row, wait_for)


class Shot(NamedTuple):
    file: str  # under docs/screenshots/
    reach: Callable  # reach(session) -> the Window to take, once it has settled


def capture(session, window):
    """The window's pixels as a PNG, as `import -window` takes them."""
    return subprocess.run(["import", "-window", str(window.wid), "png:-"], env=session.env,
                          capture_output=True, check=True, timeout=STEP_LIMIT).stdout


def settled(session, window, before=None):
    """Waits until the window shows the same picture twice in a row (and one
    other than `before`, the picture before a click); returns that picture."""
    last = [None]

    def same_twice():
        shot = capture(session, window)
        steady = shot == last[0] and shot != before
        last[0] = shot
        return shot if steady else None

    return wait_for(same_twice, f"'{window.title}' to settle", interval=0.15)


def _menu(session):
    window = session.wait_window(MENU_TITLE)
    settled(session, window)
    return window


def _from_menu(picture, title, buttons=(), button_table=ONE_ROW_BUTTONS):
    """A window opened by a picture of the start menu, then the buttons of its
    top row clicked in turn."""
    def reach(session):
        menu = _menu(session)
        session.click(menu_picture(menu, picture))
        window = session.wait_window(title)
        shot = settled(session, window)
        for name in buttons:
            left, width = button_table[name]
            session.click(window.at(left, 120, width, 495))
            shot = settled(session, window, before=shot)
        return window
    return reach


def _multi_row(picture, title, buttons=()):
    return _from_menu(picture, title, buttons, MULTI_ROW_BUTTONS)


def _reward_game(title, earn, ticks=False):
    """A reward game, reached as a pupil reaches it: earn(pupil) on the one-row
    form, then the reward labels, until this game opens (a number-catch label
    may lie over the memory label; that game is left with Esc and "Ja").
    A game that ticks is taken once its first tick has changed the picture."""
    def reach(session):
        pupil = ExercisePupil(open_one_row(session))
        earn(pupil)
        while (opened := pupil.take_reward()) != title:
            game = session.wait_window(opened)
            session.key("Escape")
            answer_quit_question(session, game, "Return")
            session.wait_window_gone(opened)
            pupil.form.window = session.wait_window(ONE_ROW_TITLE)
        window = session.wait_window(title)
        shot = settled(session, window)
        if ticks:
            settled(session, window, before=shot)
        return window
    return reach


CLASS_SET_TITLE = "Klassensatz"


def _class_set(session):
    """The teachers' window, which the program shows instead of the start
    menu when started as the menu entry's action "Klassensatz erstellen …"
    starts it."""
    arguments = session.arguments
    session.arguments = [*arguments, "--klassensatz"]
    try:
        session.restart_program()
    finally:
        session.arguments = arguments
    window = session.wait_window(CLASS_SET_TITLE)
    settled(session, window)
    return window


WINDOWS = [
    Shot("start-menu.png", _menu),
    Shot("one-row.png", _from_menu("einreihig", ONE_ROW_TITLE)),
    Shot("gap-task.png", _from_menu("einreihig", ONE_ROW_TITLE, ["Lücke"])),
    Shot("two-row.png", _multi_row("zweireihig", TWO_ROW_TITLE)),
    Shot("two-row-gaps.png", _multi_row("zweireihig", TWO_ROW_TITLE, ["Lücke"])),
    Shot("three-row-staircase.png", _multi_row("dreireihig", THREE_ROW_TITLE, ["Treppe"])),
    Shot("three-row-gaps.png", _multi_row("dreireihig", THREE_ROW_TITLE, ["Lücke"])),
    Shot("worksheet.png", _from_menu("einreihig", ONE_ROW_TITLE, ["Blatt"])),
    Shot("number-catch.png", _reward_game(NUMBER_CATCH_TITLE,
                                          lambda pupil: pupil.earn_on_one_cell(50), ticks=True)),
    Shot("memory.png", _reward_game(MEMORY_TITLE, lambda pupil: pupil.solve_until(18))),
    Shot("info.png", _from_menu("Info", INFO_TITLE)),
    Shot("class-set.png", _class_set),
]
