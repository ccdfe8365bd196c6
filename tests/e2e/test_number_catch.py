#!/usr/bin/python3
"""The number-catch game, reached as a pupil reaches it: a right digit dragged
onto its cell again and again until 50 points show the reward label.

The speed is set with the scroll bar; the "0" is caught with the arrow keys
before the first tick and the "1" with the arrow pictures; a close request and
Esc ask before quitting, "Nein" goes on, "Ja" brings back the one-row form with
a new task."""

from e2elib import (NUMBER_CATCH_TITLE, ONE_ROW_TITLE, ExercisePupil, NumberCatchGame,
                    answer_quit_question, check, main, open_one_row, wait_for)


def play(session):
    game = NumberCatchGame(session)
    game.window.check_title()
    check(game.window.centred(), "'Zahlfange' is not centred")
    check(not game.window.offers_close_box(), "'Zahlfange' offers a close box")
    check(game.speed() == 7, f"the first game starts at {game.speed()} s")
    # Each click restarts the timer: the digits stay on the diagonal while
    # the catcher goes there.
    game.slower(3)
    wait_for(lambda: game.speed() == 10, "the speed to reach 10 s", explain=game.speed)

    # From 14, 9 to the "0" at 4, 4; the keys steer, they do not move the scroll bar.
    session.keys(*["Left"] * 10, *["Up"] * 5)
    game.wait_target("1")
    check(game.speed() == 10, "an arrow key moved the scroll bar")
    # The "1" lies at 5, 5.
    game.click_arrow("Right")
    game.click_arrow("Down")
    game.wait_target("2")

    game.window.request_close()
    answer_quit_question(session, game.window, "Escape")
    check(session.window_shown(NUMBER_CATCH_TITLE) and game.target() == "2",
          "'Nein' did not go on with the game")
    session.key("Escape")
    answer_quit_question(session, game.window, "Return")
    session.wait_window_gone(NUMBER_CATCH_TITLE)


def test(session):
    form = open_one_row(session)
    pupil = ExercisePupil(form)
    pupil.earn_on_one_cell(49)
    check(not pupil.reward_shown(), "a reward label shows at 49 points")
    pupil.earn_on_one_cell(50)
    check(pupil.reward_shown(), "no reward label at 50 points")

    check(pupil.take_reward() == NUMBER_CATCH_TITLE, "the reward label did not open 'Zahlfange'")
    play(session)

    form.window = session.wait_window(ONE_ROW_TITLE)
    cell, _ = pupil.repeated
    wait_for(lambda: form.caption(cell) == "", "a new task after the game")
    check(not pupil.reward_shown(), "the reward label is still shown")
    form.wait_counters(50, 0)


if __name__ == "__main__":
    main(test)
