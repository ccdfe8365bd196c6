#!/usr/bin/python3
"""Every window of the gallery as a screen reader finds it, one table for all:
the window is a frame named by its title; every control that is showing and
focusable has a name and a role; nothing outside the window is showing or
focusable (the gap panel below the form, the worksheet beside it); and Tab
goes round the controls in the order the table gives."""

import re

import os

from e2elib import Session, TestFailure, check, failure_screenshot, run
from gallery import WINDOWS
from keyboardlib import KeyboardPupil

SIDES = [r"Richtig: 0", r"Fehler: 0", r"Fortschritt: 0 von 18"]
EMPTY = r": leer"


def cells(row, places):
    return [rf"{row}, {place}{EMPTY}" for place in places]


ONE_ROW_BUTTONS = ["Ende", "Hilfe", "mal E", "mal Z", "mal H", "Lücke", "Blatt"]
MULTI_ROW_BUTTONS = ["Ende", "Hilfe", "Normal", "Treppe|Bündig", "Lücke", "Blatt"]
PLACES = ["Millionen", "Hunderttausender", "Zehntausender", "Tausender", "Hunderter", "Zehner",
          "Einer"]
# Each entry is a pattern for one name; (pattern, "?") may be missing (the
# ten-thousands of a four-digit product), (pattern, "+") stands for one or more.
TAB_CHAINS = {
    "start-menu.png": ["einreihig", "zweireihig", "dreireihig", "Info", "Ende", "Hilfe"],
    "one-row.png": ONE_ROW_BUTTONS + cells("Übertrag", PLACES[3:6])
                   + [(r"Ergebnis, Zehntausender: leer", "?")] + cells("Ergebnis", PLACES[3:]) + SIDES,
    "gap-task.png": ONE_ROW_BUTTONS + [r"Lücke, \w+: leer", (r"Ergebnis, \w+: leer", "+")] + SIDES,
    "two-row.png": MULTI_ROW_BUTTONS + cells("1. Teilprodukt", PLACES[1:])
                   + cells("2. Teilprodukt", PLACES[2:]) + cells("Summe", PLACES[1:]) + SIDES,
    "two-row-gaps.png": MULTI_ROW_BUTTONS
                        + cells("1. Teilprodukt", ["Zehntausender", "Hunderter"])
                        + cells("2. Teilprodukt", ["Tausender", "Zehner"])
                        + cells("Summe", ["Zehntausender", "Hunderter", "Einer"]) + SIDES,
    "three-row-staircase.png": MULTI_ROW_BUTTONS + cells("1. Teilprodukt", PLACES[:5])
                               + cells("2. Teilprodukt", PLACES[1:6])
                               + cells("3. Teilprodukt", PLACES[2:]) + cells("Summe", PLACES) + SIDES,
    "three-row-gaps.png": MULTI_ROW_BUTTONS
                          + cells("1. Teilprodukt", ["Hunderttausender", "Tausender"])
                          + cells("2. Teilprodukt", ["Zehntausender", "Hunderter"])
                          + cells("3. Teilprodukt", ["Zehner", "Einer"])
                          + cells("Summe", ["Hunderttausender", "Tausender", "Zehner"]) + SIDES,
    "worksheet.png": ["Abbruch", "Aufgaben drucken", "Lösungen drucken", "Kopieren",
                      "Arbeitsblatt"] + SIDES,
    "number-catch.png": ["ENDE", "Tempo", r"Fange die \d[:.].*"],
    "memory.png": ["ENDE", "Hilfe"] + [rf"Karte {k}: verdeckt" for k in range(1, 19)],
    "info.png": ["Druckmodus deaktivieren", "Okay"],
    # "Treppe" is out of reach for the one-row sheet chosen at the start.
    "class-set.png": ["Anzahl der Blätter", "einreihig", "Speichern …", "Schließen"],
}
VAGUE_ROLES = {"", "unknown", "invalid", "filler", "redundant object"}


def chain_pattern(entries):
    parts = []
    for entry in entries:
        pattern, times = entry if isinstance(entry, tuple) else (entry, "")
        parts.append(f"(?:(?:{pattern})\n){times}")
    return "".join(parts)


def tab_round(pupil, first):
    """The names Tab visits once round, starting at the control named `first`."""
    pupil.tab_to(first)
    start = pupil.focused_name()
    names = [start]
    for _ in range(80):
        pupil.press("Tab")
        name = pupil.wait_focus(".+")
        if name == start:
            return names
        names.append(name)
    raise TestFailure(f"Tab does not come back to {start!r}: {names}")


def check_tree(pupil, window):
    """Names, roles and places of everything the screen reader can reach."""
    atspi = pupil.atspi
    states = atspi.pyatspi
    frame = atspi.window(window.title)
    check(frame.role == "frame", f"'{window.title}' is a {frame.role}")
    inside = window.rect

    def walk(acc):
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is None:
                continue
            node = atspi._node(child)
            state = child.getState()
            showing = state.contains(states.STATE_SHOWING)
            focusable = state.contains(states.STATE_FOCUSABLE)
            x, y, w, h = node.rect
            outside = (x + w <= inside.x or y + h <= inside.y
                       or x >= inside.x + inside.w or y >= inside.y + inside.h)
            what = f"{node.role} {node.name!r} at {node.rect} in '{window.title}'"
            # The lines of the worksheet are the list's content, blank ones
            # too, and scroll into view.
            if node.role == "list item":
                continue
            check(not (outside and (showing or focusable)), f"{what} lies outside, yet is reachable")
            if showing and focusable:
                check(node.name.strip() and node.role not in VAGUE_ROLES, f"{what} is not named")
            yield node
            yield from walk(child)

    return sum(1 for _ in walk(frame.acc))


def body(executable):
    problems = []
    with Session(os.path.abspath(executable)) as session:
        for shot in WINDOWS:
            try:
                session.restart_program()
                window = shot.reach(session)
                pupil = KeyboardPupil(session)
                pupil.wait_window(window.title)
                count = check_tree(pupil, window)
                expected = TAB_CHAINS[shot.file]
                first = expected[0]
                names = tab_round(pupil, first)
                if not re.fullmatch(chain_pattern(expected), "".join(f"{n}\n" for n in names)):
                    raise TestFailure(f"Tab goes round {names}")
                print(f"{shot.file}: {count} nodes, Tab: {names}")
            except TestFailure as failure:
                failure_screenshot(session)
                problems.append(f"{shot.file}: {failure}")
    if problems:
        raise TestFailure("\n".join(problems))


if __name__ == "__main__":
    run(body)
