#!/usr/bin/python3
"""Windows and the screen, 1280 x 1024 here. The larger view goes only as far
as the largest window fits: --zoom 3 becomes 2.2, told in one German line,
and the start menu and the one-row form lie on the screen whole; with
QT_SCALE_FACTOR=2 the zoom multiplies it within the same bound (SM_ZOOM=3
adds nothing). The desktop's own scale is never reduced: at QT_SCALE_FACTOR=3
the start menu is taller than the screen and the one-row form taller and
wider; each starts at the screen's edge instead of above or left of it, so
its top row and its counters can be reached: "einreihig" opens the form, the
counters are on the screen, "Ende" leads back."""

import os

from e2elib import (MENU_TITLE, SCREEN_HEIGHT, SCREEN_WIDTH, Screen, Session, check,
                    failure_screenshot, menu_picture, open_one_row, run, wait_for)

MENU = (420, 447)
ONE_ROW = (522, 362)


def on_screen(rect):
    return (rect.x >= 0 and rect.y >= 0 and rect.x + rect.w <= SCREEN_WIDTH
            and rect.y + rect.h <= SCREEN_HEIGHT)


def sized(rect, size, scale):
    return all(abs(got - round(base * scale)) <= 1 for got, base in zip(rect[2:], size))


def told(session, *words, after=0):
    """The one line on standard error (after the lines of earlier runs), once
    the program has written it."""
    def line():
        lines = session.program_stderr().splitlines()[after:]
        return lines if len(lines) == 1 and all(w in lines[0] for w in words) else None

    wait_for(line, f"one line on stderr with {words}", explain=session.program_stderr)


def through_the_one_row_form(session, whole):
    """The one-row form opens, its counters read 0, "Ende" leads back; with
    whole, the form lies on the screen entirely."""
    form = open_one_row(session)
    if whole:
        check(on_screen(form.window.rect), f"the one-row form is at {form.window.rect}")
    else:
        check(form.window.rect[:2] == (0, 0), f"the one-row form is at {form.window.rect}")
    for counter in (form.points_cell, form.errors_cell):
        check(counter.node is not None and on_screen(counter.rect),
              f"a counter is off the screen at {counter.rect}")
    check(form.counters() == ("0", "0"), f"the counters read {form.counters()}")
    form.press("Ende")
    wait_for(lambda: session.window_shown(MENU_TITLE), "the start menu to come back")


def restart(session, screen):
    """The program afresh on the same display and accessibility bus (AT-SPI
    stays with the first bus it meets), with other settings of scale and zoom."""
    session.screen = screen
    session.arguments = [a for a in ("--zoom", f"{screen.zoom:g}") if screen.zoom]
    earlier = len(session.program_stderr().splitlines())
    session.restart_program()
    return earlier


def zoom_reduced(session):
    menu = session.wait_window(MENU_TITLE)
    check(sized(menu.rect, MENU, 2.2), f"at --zoom 3 the start menu is {menu.rect}")
    told(session, "Zoomfaktor 3", "Faktor 2,2")
    check(on_screen(menu.rect), f"the start menu is at {menu.rect}")
    # Clicks and AT-SPI's boxes go by the factor the program took.
    session.screen = Screen(zoom=2.2)
    through_the_one_row_form(session, whole=True)


def scale_times_zoom(session):
    earlier = restart(session, Screen(scale_factor=2, sm_zoom=3))
    menu = session.wait_window(MENU_TITLE)
    check(sized(menu.rect, MENU, 2), f"at factor 2 and SM_ZOOM=3 the menu is {menu.rect}")
    told(session, "Zoomfaktor 3", "Faktor 1 ", after=earlier)


def larger_than_screen(session):
    restart(session, Screen(scale_factor=3))
    menu = session.wait_window(MENU_TITLE)
    width, height = MENU[0] * 3, MENU[1] * 3
    check((menu.rect.w, menu.rect.h) == (width, height), f"the start menu is {menu.rect}")
    # Only the height is too large: the menu stays centred across.
    check(menu.rect.y == 0 and abs(menu.rect.x - (SCREEN_WIDTH - width) // 2) <= 3,
          f"the start menu is at {menu.rect}")
    check(on_screen(menu_picture(menu, "einreihig")), "'einreihig' is off the screen")
    through_the_one_row_form(session, whole=False)


def body(executable):
    with Session(os.path.abspath(executable), screen=Screen(zoom=3), keep_stderr=True) as session:
        try:
            zoom_reduced(session)
            scale_times_zoom(session)
            larger_than_screen(session)
        except Exception:
            failure_screenshot(session)
            raise


if __name__ == "__main__":
    run(body)
