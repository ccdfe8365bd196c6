#!/usr/bin/python3
"""Copying the one-row worksheet: "Kopieren" needs no password, says so in the
box "Zwischenablage", and puts both sheets on the clipboard, read back with
xclip byte for byte (the task part with its answer lines as one space, two
empty lines, the solution part, every line ending in CR LF), and as HTML in a
fixed-pitch block. "Abbruch" then takes the sheet out of view."""

import html
import re
import subprocess

from e2elib import STEP_LIMIT, check, main, open_one_row, wait_for
from sheetlib import Worksheet, clipboard_text


def clipboard(session, target=None):
    command = ["xclip", "-o", "-selection", "clipboard"] + (["-t", target] if target else [])
    return subprocess.run(command, env=session.env, capture_output=True,
                          timeout=STEP_LIMIT).stdout


def test(session):
    form = open_one_row(session)
    sheet = Worksheet(form)
    lines = sheet.build()

    sheet.press("Kopieren")
    texts = sheet.box_text("Zwischenablage")
    check(texts == ["Die Rechenaufgaben und die Lösungen wurden in die Ablage kopiert.\n"
                    "(Beim Einfügen muss die Schriftart 'COURIER NEW' gesetzt werden!)"],
          f"the box reads {texts}")
    sheet.press_in_box("Zwischenablage", "OK")

    expected = clipboard_text(lines).encode("utf-8")
    copied = clipboard(session)
    check(copied == expected, f"the clipboard holds {copied!r}, expected {expected!r}")

    formatted = clipboard(session, "text/html").decode("utf-8")
    block = re.search(r"<pre style=\"([^\"]*)\">(.*)</pre>", formatted, re.S)
    check(block is not None and "Courier New" in block.group(1),
          f"no fixed-pitch block in the HTML flavour: {formatted[:200]!r}")
    check(html.unescape(block.group(2)) == clipboard_text(lines).replace("\r\n", "\n"),
          "the HTML flavour holds other lines")

    sheet.press("Abbruch")
    wait_for(lambda: sheet.list_node() is None, "the sheet to leave the view")


if __name__ == "__main__":
    main(test)
