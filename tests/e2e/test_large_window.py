#!/usr/bin/python3
"""Windows larger than the screen: at --zoom 3 on a 1280 x 1024 screen the
start menu is taller than the screen and the one-row form is taller and
wider. Each starts at the screen's edge instead of above or left of it, so
its top row and its counters can be reached: "einreihig" opens the form, the
counters are on the screen, "Ende" leads back."""

from e2elib import (MENU_TITLE, SCREEN_HEIGHT, SCREEN_WIDTH, Screen, check, main,
                    menu_picture, open_one_row, wait_for)

ZOOM = 3


def on_screen(rect):
    return (rect.x >= 0 and rect.y >= 0 and rect.x + rect.w <= SCREEN_WIDTH
            and rect.y + rect.h <= SCREEN_HEIGHT)


def test(session):
    menu = session.wait_window(MENU_TITLE)
    width, height = 420 * ZOOM, 447 * ZOOM
    check((menu.rect.w, menu.rect.h) == (width, height), f"the start menu is {menu.rect}")
    # Only the height is too large: the menu stays centred across.
    check(menu.rect.y == 0 and abs(menu.rect.x - (SCREEN_WIDTH - width) // 2) <= ZOOM,
          f"the start menu is at {menu.rect}")
    check(on_screen(menu_picture(menu, "einreihig")), "'einreihig' is off the screen")

    form = open_one_row(session)
    check(form.window.rect[:2] == (0, 0), f"the one-row form is at {form.window.rect}")
    for counter in (form.points_cell, form.errors_cell):
        check(counter.node is not None and on_screen(counter.rect),
              f"a counter is off the screen at {counter.rect}")
    check(form.counters() == ("0", "0"), f"the counters read {form.counters()}")
    form.press("Ende")
    wait_for(lambda: session.window_shown(MENU_TITLE), "the start menu to come back")


if __name__ == "__main__":
    main(test, screen=Screen(zoom=ZOOM))
