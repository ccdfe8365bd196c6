#!/usr/bin/python3
"""The start menu: size and place, the way to the one-row form and back, and
the three ways out (exit question answered No and Yes, the window's close box)."""

from e2elib import (MENU_TITLE, ONE_ROW_TITLE, SCREEN_HEIGHT, SCREEN_WIDTH, Rect, check,
                    main, menu_picture, one_row_button)


def centred(width, height):
    return Rect((SCREEN_WIDTH - width) // 2, (SCREEN_HEIGHT - height) // 2, width, height)


def check_fixed_and_centred(window, width, height):
    check(window.rect == centred(width, height),
          f"'{window.title}' is at {window.rect}, expected {centred(width, height)}")
    minimum, maximum = window.size_hints()
    check(minimum == maximum == (width, height),
          f"'{window.title}' can be resized: minimum {minimum}, maximum {maximum}")


def open_exit_question(session, menu):
    """Clicks the "Ende" picture; the question box has the menu's title."""
    session.click(menu_picture(menu, "Ende"))
    box = session.wait_window(MENU_TITLE, besides=[menu])
    alert = session.atspi.window(MENU_TITLE, role="alert")
    texts = session.atspi.texts(alert)
    check(any(t.strip() == "Dieses Programm jetzt beenden?" for t in texts),
          f"the exit question reads {texts}")
    return box, alert


def test(session):
    menu = session.wait_window(MENU_TITLE)
    check_fixed_and_centred(menu, 420, 447)
    menu.check_title()

    # "einreihig" swaps the menu for the one-row form; its "Ende" swaps back.
    session.click(menu_picture(menu, "einreihig"))
    form = session.wait_window(ONE_ROW_TITLE)
    check_fixed_and_centred(form, 522, 362)
    form.check_title()
    session.wait_window_gone(MENU_TITLE)
    session.click(one_row_button(form, "Ende"))
    session.wait_window_gone(ONE_ROW_TITLE)
    check(session.wait_window(MENU_TITLE).wid == menu.wid, "another menu window came back")

    # Return answers the exit question with its default, "Nein": the menu stays
    # (and must still take a click below).
    box, _ = open_exit_question(session, menu)
    session.answer(box, "Return")
    check(session.visible_windows(MENU_TITLE) == [menu.wid] and session.running(),
          "the menu is gone after 'Nein'")

    # A click on "Ja" ends the program.
    _, alert = open_exit_question(session, menu)
    session.click(session.atspi.button(alert, "Ja").rect)
    check(session.wait_exit() == 0, "the program did not exit with code 0")

    # The close box of the menu ends the program without a question.
    session.start_program()
    menu = session.wait_window(MENU_TITLE)
    menu.request_close()
    check(session.wait_exit() == 0, "the program did not exit with code 0")


if __name__ == "__main__":
    main(test)
