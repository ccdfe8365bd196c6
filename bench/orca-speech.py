#!/usr/bin/python3
"""What Orca says while a pupil works the trainer with the keyboard: the
program on its own Xvfb display and accessibility bus, a real Orca writing
every utterance to its debug file, with or without a window manager
(openbox). Prints the speech in order, one line each.

Usage: bench/orca-speech.py PATH/TO/schriftliche-multiplikation [--wm] [--log=FILE]

The pupil opens "einreihig" with Return, opens "Hilfe" (its box), types a
wrong digit on the highest product cell (box "Fehler"), answers it, solves
the task (box "Malaufgabe"), goes back to the menu, tabs onto the help text
and asks "Ende" (the quit question). Needs orca and openbox (apt-get install
orca openbox). Orca writes its file with a delay: each step waits until the
file has stood still for a few seconds."""

import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from e2elib import MENU_TITLE, ONE_ROW_TITLE, Session, check, run, wait_for  # noqa: E402
from keyboardlib import KeyboardPupil  # noqa: E402
from test_keyboard_only import PLACES, digits_of_task, type_product  # noqa: E402

# An utterance may run over several lines of the file (a text with line
# breaks); the file indents every line after the first.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{'established", re.DOTALL)
INDENT = re.compile(r"\n {18}")


class Orca:
    def __init__(self, session):
        self.session = session
        self.debug = os.path.join(session.tmp, "orca.out")
        prefs = os.path.join(session.tmp, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        # Without a sound card the speech server stalls Orca at its first
        # word; Orca without a server still logs every utterance.
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as custom:
            custom.write("import orca.speech\norca.speech.init = lambda: None\n")
        env = dict(session.env, HOME=session.tmp)
        self.proc = subprocess.Popen(["orca", "--replace", "-u", prefs, "--debug-file", self.debug],
                                     env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                     start_new_session=True)
        wait_for(lambda: self.spoken(), "Orca's first words in its debug file", timeout=120,
                 interval=0.5)

    def spoken(self):
        try:
            with open(self.debug, errors="replace") as out:
                return [INDENT.sub("\n", m.group(1)) for m in SPEECH.finditer(out.read())]
        except FileNotFoundError:
            return []

    def settle(self, what, quiet=3.0, limit=60):
        """Waits until Orca has written nothing new for `quiet` seconds."""
        seen, since = len(self.spoken()), time.monotonic()
        deadline = time.monotonic() + limit
        while time.monotonic() - since < quiet:
            check(time.monotonic() < deadline, f"Orca still speaking after {limit} s: {what}")
            time.sleep(0.5)
            now = len(self.spoken())
            if now != seen:
                seen, since = now, time.monotonic()

    def close(self):
        self.proc.terminate()
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


def scenario(session, orca, mark):
    pupil = KeyboardPupil(session)
    pupil.wait_window(MENU_TITLE)
    orca.settle("the menu")
    mark("menu")
    pupil.press("Return")
    pupil.wait_window(ONE_ROW_TITLE)
    orca.settle("the one-row form")
    mark("help box")
    pupil.press("Tab")  # from "Ende" to "Hilfe"
    pupil.wait_focus("Hilfe")
    pupil.press("Return")
    pupil.box_texts("Hilfe")
    orca.settle("the box Hilfe", quiet=5)
    pupil.answer("Hilfe")
    orca.settle("after Hilfe")
    mark("to the first cell")
    factor, times = digits_of_task(pupil, ONE_ROW_TITLE)
    product = str(factor * times)
    places = [PLACES[len(product) - 1 - i] for i in range(len(product))]
    pupil.tab_to(r"Ergebnis, .*")
    for _ in range(5):
        pupil.press("Left")
    pupil.wait_focus(f"Ergebnis, {places[0]}: leer")
    orca.settle("the first cell")
    mark("wrong digit")
    pupil.press(str((int(product[0]) + 4) % 10))
    pupil.box_texts("Fehler")
    orca.settle("the box Fehler", quiet=5)
    mark("answer Fehler")
    pupil.answer("Fehler")
    orca.settle("after Fehler")
    mark("solve")
    type_product(pupil, places, product)
    pupil.box_texts("Malaufgabe")
    orca.settle("the box Malaufgabe", quiet=5)
    mark("answer Malaufgabe")
    pupil.answer("Malaufgabe")
    pupil.press("Escape")
    pupil.wait_window(MENU_TITLE)
    orca.settle("back on the menu")
    mark("help text")
    for _ in range(5):  # einreihig, zweireihig, dreireihig, Info, Ende, Hilfe
        pupil.press("Tab")
    pupil.wait_focus("Hilfe")
    orca.settle("the help text")
    mark("quit question")
    pupil.press("Escape")
    pupil.box_texts(MENU_TITLE)
    orca.settle("the quit question", quiet=5)
    mark("end")
    pupil.press("Escape")


def main():
    executable = os.path.abspath(sys.argv[1])
    with_wm = "--wm" in sys.argv[2:]
    log = next((a.split("=", 1)[1] for a in sys.argv[2:] if a.startswith("--log=")), None)

    def body(*_):
        with Session(executable) as session:
            wm = None
            if with_wm:
                wm = subprocess.Popen(["openbox"], env=session.env, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL, start_new_session=True)
                wait_for(lambda: "window id" in session.run(
                    "xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False),
                    "openbox to manage the screen")
                session.restart_program()
            orca = Orca(session)
            marks = []
            try:
                scenario(session, orca, lambda name: marks.append((len(orca.spoken()), name)))
                orca.settle("the end")
            finally:
                orca.close()
                if wm:
                    wm.terminate()
            spoken = orca.spoken()
            if log:
                shutil.copy(orca.debug, log)
            print(f"--- Orca 43, {'openbox' if with_wm else 'no window manager'}")
            bounds = marks + [(len(spoken), None)]
            for (start, name), (end, _) in zip(bounds, bounds[1:]):
                print(f"[{name}]")
                for line in spoken[start:end]:
                    print(f"  {line!r}")

    run(body, "PATH/TO/schriftliche-multiplikation [--wm] [--log=FILE]")


if __name__ == "__main__":
    main()
