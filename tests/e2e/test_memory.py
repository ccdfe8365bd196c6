#!/usr/bin/python3
"""The memory game, reached as a pupil reaches it: 18 tasks solved with real
drags show the memory label (a number-catch label that lies over it on the way
is taken and its game quit). A pair is found by clicking, "ENDE" leaves the
game, and after 18 more tasks the board is back with the pair still found."""

from e2elib import (MEMORY_TITLE, NUMBER_CATCH_TITLE, ONE_ROW_TITLE, ExercisePupil, MemoryBoard,
                    NumberCatchGame, answer_quit_question, check, main, open_one_row)

FOUND = "#0000FF"
IN_PLAY = "#8080FF"


def open_memory(session, pupil):
    """Takes reward labels until the memory game opens."""
    while True:
        title = pupil.take_reward()
        if title == MEMORY_TITLE:
            return MemoryBoard(session)
        game = NumberCatchGame(session)
        session.key("Escape")
        answer_quit_question(session, game.window, "Return")
        session.wait_window_gone(NUMBER_CATCH_TITLE)
        pupil.form.window = session.wait_window(ONE_ROW_TITLE)


def test(session):
    form = open_one_row(session)
    pupil = ExercisePupil(form)

    pupil.solve_until(18)
    board = open_memory(session, pupil)
    board.window.check_title()
    check(board.window.centred(), "'Memory' is not centred")
    check(not board.window.offers_close_box(), "'Memory' offers a close box")
    pair = board.find_pair()
    face = board.face(pair[0])
    check(all(board.colour(k) == FOUND for k in pair), f"the pair {pair} is not marked found")
    print(f"found the pair {face} at cards {pair}")
    session.click(board.window.at(*board.END))
    answer_quit_question(session, board.window, "Return")
    session.wait_window_gone(MEMORY_TITLE)

    form.window = session.wait_window(ONE_ROW_TITLE)
    pupil.solve_until(36)
    board = open_memory(session, pupil)
    check(all(board.face(k) == face and board.colour(k) == FOUND for k in pair),
          f"the pair {pair} is no longer found")
    others = [board.colour(k) for k in range(1, 19) if k not in pair]
    check(all(c == IN_PLAY for c in others), f"the other cards look {others}")
    print(f"{pupil.solved} tasks solved, {form.points_seen} points")


if __name__ == "__main__":
    main(test)
