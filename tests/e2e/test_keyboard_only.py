#!/usr/bin/python3
"""A whole session with the keyboard alone, read only over AT-SPI.

From the start menu the pupil opens "einreihig" with Return, solves a plain
task with Tab, the arrow keys and digit keys (one wrong digit shows "Fehler"
and the counters' names change), solves a gap task, opens "zweireihig" and
solves a task in the staircase layout, solves one-row tasks until the memory
reward comes (the number-catch reward that comes first is left with Esc and
"Ja"), finds a memory pair, opens and closes the info window, and quits with
"Ende" and "Ja". No mouse command is ever sent."""

import re

from e2elib import (INFO_TITLE, MEMORY_TITLE, MENU_TITLE, NUMBER_CATCH_TITLE, ONE_ROW_TITLE,
                    QUIT_QUESTION, TWO_ROW_TITLE, check, main, wait_for)
from keyboardlib import KeyboardPupil

WRONG = "Das ist leider falsch, rechne nochmal."
SOLVED = "Die Aufgabe wurde richtig gelöst."
PLACES = ["Einer", "Zehner", "Hunderter", "Tausender", "Zehntausender", "Hunderttausender",
          "Millionen"]


def digits_of_task(pupil, title):
    """(multiplicand, multiplier) as the task reads: the digits before and after "mal"."""
    names = [pupil.atspi.name(n) for n in pupil.nodes(title, "label")]
    dot = names.index("mal")
    before = [n for n in names[:dot] if re.fullmatch(r"\d", n)][-4:]
    after = []
    for name in names[dot + 1:]:
        if not re.fullmatch(r"\d", name):
            break
        after.append(name)
    return int("".join(before)), int("".join(after))


def counters(pupil, title):
    names = [pupil.atspi.name(n) for n in pupil.nodes(title, "label")]
    return ([n for n in names if n.startswith("Richtig: ")] +
            [n for n in names if n.startswith("Fehler: ")])


def type_digit(pupil, where, digit):
    """Types a digit on the focused cell named `where` and waits until the
    cell is named with it."""
    pupil.press(str(digit))
    return pupil.wait_focus(f"{re.escape(where)}: {digit}")


def type_product(pupil, places, product):
    """Types the product on the result cells from its highest place, moving
    right with the arrow key; the last digit is only pressed, as it ends the
    task and the cell is gone with it."""
    for i, (place, digit) in enumerate(zip(places, product)):
        if i:
            pupil.press("Right")
        if i < len(product) - 1:
            type_digit(pupil, f"Ergebnis, {place}", digit)
        else:
            pupil.press(digit)


def solve_one_row_plain(pupil, first=False):
    """Fills the product of the one-row task from its highest place, moving
    right with the arrow key; the first time with a wrong digit before."""
    factor, times = digits_of_task(pupil, ONE_ROW_TITLE)
    product = str(factor * times)
    places = [PLACES[len(product) - 1 - i] for i in range(len(product))]
    if not (pupil.focused_name() or "").startswith("Ergebnis, "):
        pupil.tab_to(r"Ergebnis, .*")
    for _ in range(5):
        pupil.press("Left")
    pupil.wait_focus(f"Ergebnis, {places[0]}: leer")
    if first:
        wrong = (int(product[0]) + 4) % 10
        before = counters(pupil, ONE_ROW_TITLE)
        pupil.press(str(wrong))
        check(pupil.answer("Fehler") == [WRONG], "the wrong digit was not reported")
        pupil.wait_focus(f"Ergebnis, {places[0]}: leer")
        after = counters(pupil, ONE_ROW_TITLE)
        check(after != before and after[1] == "Fehler: 1", f"the counters read {after}")
    type_product(pupil, places, product)
    check(pupil.answer("Malaufgabe") == [SOLVED], "the solved task was not announced")
    return f"{factor} * {times} = {product}"


def solve_one_row_gaps(pupil):
    """"Lücke", then the missing digits worked out from what the panel shows."""
    pupil.tab_to("Lücke", "shift+Tab")
    pupil.press("space")
    pupil.tab_to(r"(Lücke|Ergebnis), .*: leer")
    panel = pupil.named(ONE_ROW_TITLE, "Lückenaufgabe")
    cells = {pupil.atspi.name(n).split(":")[0]: pupil.atspi.caption(n)
             for n in pupil.atspi.descendants(panel) if n.role == "label"}
    times = int(cells["Malzahl, Einer"])
    given = [cells[f"Lücke, {p}"] for p in reversed(PLACES[:4])]
    product_places = [p for p in reversed(PLACES[:5]) if f"Ergebnis, {p}" in cells]
    shown = [cells[f"Ergebnis, {p}"] for p in product_places]
    gaps = [name for name, text in cells.items() if text == "" and name.startswith(("Lücke", "Ergebnis"))]
    check(2 <= len(gaps) <= 3 and gaps[0].startswith("Lücke"), f"the gap task has the gaps {gaps}")
    # Each candidate for the multiplicand's gap whose product fits the shown
    # digits is tried in turn, as a pupil would; a wrong one is reported.
    pupil.tab_to(f"{re.escape(gaps[0])}: leer")
    for guess in range(10):
        factor = int("".join(d or str(guess) for d in given))
        product = str(factor * times).rjust(len(shown))
        if not all(s in ("", p) for s, p in zip(shown, product)):
            continue
        pupil.press(str(guess))
        if pupil.wait_focus(rf"{re.escape(gaps[0])}: .*|Fehler|OK") == f"{gaps[0]}: {guess}":
            break
        pupil.answer("Fehler")
    answers = dict(zip((f"Ergebnis, {p}" for p in product_places), product))
    for i, gap in enumerate(gaps[1:]):
        pupil.tab_to(f"{re.escape(gap)}: leer")
        if i < len(gaps) - 2:
            type_digit(pupil, gap, answers[gap])
        else:
            pupil.press(answers[gap])
    check(pupil.answer("Lückenaufgabe") == [SOLVED], "the solved gap task was not announced")
    return f"{factor} * {times} = {factor * times}, gaps {gaps}"


def solve_two_row_staircase(pupil):
    pupil.tab_to("Treppe")
    pupil.press("space")
    pupil.wait_focus("Bündig")
    factor, times = digits_of_task(pupil, TWO_ROW_TITLE)
    tens, units = divmod(times, 10)
    rows = [("1. Teilprodukt", str(factor * tens * 10)[:-1], 2),
            ("2. Teilprodukt", str(factor * units), 1),
            ("Summe", str(factor * times), 1)]
    cells = [(f"{row}, {PLACES[lowest - 1 + len(number) - 1 - i]}", digit)
             for row, number, lowest in rows for i, digit in enumerate(number)]
    check(len(cells) == 16, f"{len(cells)} cells in the staircase layout")
    pupil.tab_to(f"{re.escape(cells[0][0])}: leer")
    for i, (where, digit) in enumerate(cells):
        if i:
            pupil.press("Tab")
            pupil.wait_focus(f"{re.escape(where)}: leer")
        if i < len(cells) - 1:
            type_digit(pupil, where, digit)
        else:
            pupil.press(digit)
    check(pupil.answer("Malaufgabe") == [SOLVED], "the two-row task was not announced")
    return f"{factor} * {times} = {factor * times}"


def take_rewards_until_memory(pupil):
    """Solves tasks until a reward label can be taken; quits the number catch."""
    while True:
        labels = [n for n in pupil.nodes(ONE_ROW_TITLE, "push button")
                  if n.name.startswith("Du hast eine Belohnung")]
        if not labels:
            solve_one_row_plain(pupil)
            continue
        pupil.tab_to(r"Du hast eine Belohnung.*")
        pupil.press("Return")
        game = wait_for(lambda: next((t for t in (NUMBER_CATCH_TITLE, MEMORY_TITLE)
                                      if pupil.active_window() and pupil.active_window().name == t), None),
                        "a reward game")
        if game == MEMORY_TITLE:
            return
        pupil.wait_focus(r"Fange die \d.*")
        pupil.press("Escape")
        check(pupil.answer(NUMBER_CATCH_TITLE) == [QUIT_QUESTION], "the quit question")
        pupil.wait_window(ONE_ROW_TITLE)


def find_memory_pair(pupil):
    """Turns cards with Space, two at a time, moving with Tab, and remembers
    the faces, until it knows where a pair lies and turns it."""
    faces = {}
    at = [1]

    def go_to(card):
        pupil.tab_to(rf"Karte {card}: .*", "Tab" if card > at[0] else "shift+Tab")
        at[0] = card

    def turn(card):
        """Turns the card and returns its face; a card that completes a pair
        is named "Karte K: gefunden, FACE" at once."""
        go_to(card)
        pupil.press("space")
        name = pupil.wait_focus(rf"Karte {card}: (?!verdeckt).+")
        faces[card] = name.split(": ", 1)[1].removeprefix("gefunden, ")
        return faces[card]

    def known_partner(card):
        return next((k for k, f in faces.items() if f == faces[card] and k != card), None)

    pupil.wait_window(MEMORY_TITLE)
    pupil.wait_focus(r"Karte 1: .*")
    card = 1
    while True:
        turn(card)
        if partner := known_partner(card):
            turn(partner)
            break
        turn(card + 1)
        if faces[card + 1] == faces[card]:
            break
        if partner := known_partner(card + 1):
            turn(partner)  # turns the open pair back: the partner is the first card now
            turn(card + 1)
            break
        card += 2
    found = [pupil.atspi.name(n) for n in pupil.nodes(MEMORY_TITLE, "push button")
             if "gefunden" in pupil.atspi.name(n)]
    check(len(found) == 2, f"the found pair reads {found}")
    return found


def test(session):
    pupil = KeyboardPupil(session)
    menu = pupil.wait_window(MENU_TITLE)
    check(pupil.wait_focus("einreihig") == "einreihig", "the menu does not start on einreihig")
    pupil.press("Return")
    pupil.wait_window(ONE_ROW_TITLE)
    pupil.wait_focus("Ende")
    print("plain:", solve_one_row_plain(pupil, first=True))
    print("gaps:", solve_one_row_gaps(pupil))

    pupil.press("Escape")
    pupil.wait_window(MENU_TITLE)
    pupil.tab_to("zweireihig")
    pupil.press("Return")
    pupil.wait_window(TWO_ROW_TITLE)
    print("two rows:", solve_two_row_staircase(pupil))
    pupil.press("Escape")
    pupil.wait_window(MENU_TITLE)

    pupil.tab_to("einreihig")
    pupil.press("Return")
    pupil.wait_window(ONE_ROW_TITLE)
    take_rewards_until_memory(pupil)
    print("memory:", find_memory_pair(pupil))
    pupil.press("Escape")
    check(pupil.answer(MEMORY_TITLE) == [QUIT_QUESTION], "the memory quit question")
    pupil.wait_window(ONE_ROW_TITLE)

    pupil.press("Escape")
    pupil.wait_window(MENU_TITLE)
    pupil.tab_to("Info")
    pupil.press("Return")
    pupil.wait_window(INFO_TITLE)
    pupil.wait_focus("Druckmodus deaktivieren")
    pupil.press("Escape")
    pupil.wait_window(MENU_TITLE)

    pupil.tab_to("Ende")
    pupil.press("Return")
    check(pupil.box_texts(MENU_TITLE) == ["Dieses Programm jetzt beenden?"], "the exit question")
    pupil.press("j")
    check(session.wait_exit() == 0, "the program did not end with 0")
    del menu
    for keys, focus in pupil.log:
        print(f"{keys:>12}  ->  {focus}")


if __name__ == "__main__":
    main(test)
