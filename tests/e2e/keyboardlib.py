"""A pupil who works the program with the keyboard alone and hears it the way
a screen reader reads it: keys through xdotool (never the mouse), everything
known about the windows from AT-SPI only (names, roles, texts, the focus),
nothing from positions on the screen."""

import re

from e2elib import TestFailure, check, wait_for

KEY_LIMIT = 60  # Tab presses before a control counts as unreachable


class KeyboardPupil:
    def __init__(self, session):
        self.session = session
        self.atspi = session.atspi
        self.log = []  # (keys pressed, what has the focus afterwards), for the record

    # --- what the screen reader sees ------------------------------------------

    def active_window(self):
        """The program's active window (or box), as its node."""
        states = self.atspi.pyatspi
        for window in self.atspi.windows():
            if window.acc.getState().contains(states.STATE_ACTIVE):
                return window
        return None

    def focused(self):
        """The control with the keyboard focus in the active window, or None.
        A list is named for itself: its current line keeps saying it has the
        focus after the list has lost it. A group that hands its focus on to
        a control inside (a box's row of buttons) says it has the focus as
        well: the innermost one is the control."""
        window = self.active_window()
        if window is None:
            return None

        def first_focused(within):
            for node in self.atspi.descendants(within):
                if node.role != "list item" and node.acc.getState().contains(self.atspi.pyatspi.STATE_FOCUSED):
                    return node
            return None

        found = first_focused(window)
        inner = found and first_focused(found)
        while inner:
            found, inner = inner, first_focused(inner)
        return found

    def focused_name(self):
        node = self.focused()
        return None if node is None else self.atspi.name(node)

    def nodes(self, title, role=None):
        """The shown nodes of a window, in the order a screen reader reads them."""
        window = self.atspi.window(title)
        return [n for n in self.atspi.descendants(window) if role in (None, n.role)]

    def named(self, title, pattern):
        """The one shown node of the window whose name matches the pattern."""
        found = [n for n in self.nodes(title) if re.fullmatch(pattern, self.atspi.name(n))]
        check(len(found) == 1, f"{len(found)} nodes named like {pattern!r} in '{title}'")
        return found[0]

    def wait_window(self, title, role="frame"):
        """Waits until the window (or box) with this title is the active one."""
        def active():
            window = self.active_window()
            return window if window and window.name == title and window.role == role else None
        return wait_for(active, f"'{title}' ({role}) to be the active window",
                        explain=lambda: [(w.role, w.name) for w in self.atspi.windows()])

    def box_texts(self, title):
        """The texts of the box with this title, once it has the keyboard."""
        box = self.wait_window(title, "alert")
        return [t.strip() for t in self.atspi.texts(box) if t.strip()]

    # --- the keys ---------------------------------------------------------------

    def press(self, *keys):
        self.session.keys(*keys)
        self.log.append((" ".join(keys), None))

    def note_focus(self):
        name = self.focused_name()
        if self.log:
            self.log[-1] = (self.log[-1][0], name)
        return name

    def tab_to(self, pattern, key="Tab"):
        """Presses Tab (or another key) until the focused control's name matches."""
        for _ in range(KEY_LIMIT):
            name = self.note_focus()
            if name is not None and re.fullmatch(pattern, name):
                return name
            self.press(key)
        raise TestFailure(f"{key} never reached a control named like {pattern!r}"
                          f" (last: {self.focused_name()!r})")

    def wait_focus(self, pattern):
        def matches():
            name = self.focused_name()
            return name if name is not None and re.fullmatch(pattern, name) else None
        name = wait_for(matches, f"the focus on a control named like {pattern!r}",
                        explain=self.focused_name)
        self.note_focus()
        return name

    def answer(self, title, key="Return"):
        """Answers the box with this title from the keyboard; returns its texts."""
        texts = self.box_texts(title)
        self.press(key)
        wait_for(lambda: not self.atspi.box_shown(title), f"'{title}' to close")
        return texts
