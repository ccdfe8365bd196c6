"""The worksheet of the one-row form as a teacher uses it: the panel's
buttons, the sheet list read over AT-SPI, the print lock, and printed pages
read back from PDF files.

The lines the program should print are built here from the list shown, with
the one-row form's answer lines and writing blanks written out as the sheet
is defined, not taken from the program."""

import os
import subprocess

from e2elib import ONE_ROW_TITLE, check, wait_for

PASSWORD = "Lehrer"

LIST = (960, 720, 5895, 4590)
PANEL_BUTTONS = {"Abbruch": (0, 1095), "Aufgaben drucken": (1080, 1815),
                 "Lösungen drucken": (2880, 1815), "Kopieren": (4680, 1215)}

# Answer lines of the one-row sheet and what the task sheet prints instead.
BLANKS_5 = "   ".join(["_" * 5] * 6)
BLANKS_6 = "  ".join(["_" * 6] * 6)
BLANKS_7 = "   ".join(["_" * 7] * 5)
ANSWER_LINES = {2: BLANKS_5, 7: BLANKS_5, 12: BLANKS_5, 18: BLANKS_6, 23: BLANKS_6,
                29: BLANKS_7, 34: BLANKS_7}
TASK_HEADER = ["", "Einreihige Multiplikation (Rechenblatt)", "", ""]
SOLUTION_HEADER = ["", "Einreihige Multiplikation (Lösungsblatt)", "", ""]

# Courier New 18 pt: 0.6 em a character.
CHARACTER_WIDTH = 10.8


def task_sheet(lines):
    return TASK_HEADER + [ANSWER_LINES.get(i, line) for i, line in enumerate(lines)]


def solution_sheet(lines):
    return SOLUTION_HEADER + list(lines)


def clipboard_text(lines):
    task_part = [" " if i in ANSWER_LINES else line for i, line in enumerate(lines)]
    return "".join(line + "\r\n" for line in task_part + ["", ""] + list(lines))


# --- the printed file -----------------------------------------------------------

def wait_printed(scheduler, path):
    """Waits until the scheduler has printed every job to the end, the last
    one into a whole PDF file at `path`."""
    def whole():
        if scheduler.pending_jobs() or not os.path.exists(path):
            return False
        return subprocess.run(["pdfinfo", path], capture_output=True).returncode == 0
    wait_for(whole, f"the printed file {path}", interval=0.2,
             explain=lambda: f"jobs not yet done: {scheduler.pending_jobs()}")


def pdf_pages(path):
    """The pages of a PDF as lists of lines, trailing spaces dropped.

    pdftotext places every character by its position on the page, so leading
    spaces and empty lines between text lines come back; the printable area's
    left margin shows as the same indent on every line, and it is removed."""
    text = subprocess.run(["pdftotext", "-fixed", str(CHARACTER_WIDTH), path, "-"],
                          capture_output=True, text=True, check=True).stdout
    pages = [page.split("\n") for page in text.split("\f") if page.strip()]
    indent = min(len(line) - len(line.lstrip(" ")) for page in pages for line in page
                 if line.strip())
    return [[line[indent:].rstrip() for line in page] for page in pages]


def pdf_page_size(path):
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
    return next((line.split(":", 1)[1].strip() for line in info.splitlines()
                 if line.startswith("Page size:")), "")


def pdf_title(path):
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
    for line in info.splitlines():
        if line.startswith("Title:"):
            return line.split(":", 1)[1].strip()
    return ""


def check_printed(path, expected):
    """Every line of the document is on the pages, whole, in order, and the
    pages hold nothing else. Blank lines at the top and at the end of a page
    leave no trace in the file, so the pages are compared without them."""
    pages = pdf_pages(path)
    printed = []
    for page in pages:
        while page and not page[0]:
            page = page[1:]
        while page and not page[-1]:
            page = page[:-1]
        printed.append(page)
    wanted = [line.rstrip() for line in expected]
    flat = [line for page in printed for line in page]
    check([l for l in flat if l] == [l for l in wanted if l],
          "the printed lines differ from the sheet:\n" + "\n".join(
              f"{a!r} | {b!r}" for a, b in zip([l for l in flat if l], [l for l in wanted if l])
              if a != b))
    # Inside a page, the empty lines between text lines are kept too.
    position = 0
    for page in printed:
        while not wanted[position]:
            position += 1
        check(wanted[position:position + len(page)] == page,
              f"a page from line {position} on differs from the sheet")
        position += len(page)
    return len(pages)


# --- the PDF offer ---------------------------------------------------------------

SAVE_TITLE = "Als PDF-Datei speichern"


def offer(reason, may_print=False):
    """The box "Drucken" after a task sheet that was not printed, or that the
    print service may still print, as read over AT-SPI."""
    fate = "wird möglicherweise später doch noch gedruckt." if may_print else "wurde nicht gedruckt."
    return [f"{reason}\nDas Rechenblatt {fate}\n\n"
            "Soll es stattdessen als PDF-Datei gespeichert werden?"]


def save_as_pdf(session, sheet, path=None):
    """Says "Ja" to the offer and saves the task sheet: under the name the
    dialog suggests, in the home folder (the test's own folder), or under
    the path typed into the dialog."""
    sheet.press_in_box("Drucken", "Ja")
    dialog = session.wait_window(SAVE_TITLE)
    wait_for(lambda: session.focused() == dialog.wid, "the save dialog to get the focus")
    if path:
        session.xdo("type", "--delay", "20", path)
    else:
        path = os.path.join(session.env["HOME"], "Einreihige Multiplikation (Rechenblatt).pdf")
    session.key("Return")
    session.wait_window_gone(SAVE_TITLE)
    check(sheet.box_text("Drucken") == [f"Das Rechenblatt wurde als PDF-Datei gespeichert:\n{path}"],
          f"the notice reads {sheet.box_text('Drucken')}")
    sheet.press_in_box("Drucken", "OK")
    return path


# --- the form -------------------------------------------------------------------

def check_breaks_between_rows(pages):
    """Every page begins with the heading or a row's task line, and every page
    but the last ends after a whole row: its last line is an answer line, not
    a task or dash line whose answers went on to the next page."""
    for number, page in enumerate(pages, 1):
        lines = [line.strip() for line in page if line.strip()]
        check(lines, f"page {number} is empty")
        check("*" in lines[0] or "Multiplikation (" in lines[0],
              f"page {number} begins inside a row: {lines[0]!r}")
        if number < len(pages):
            check("*" not in lines[-1] and not lines[-1].startswith("-"),
                  f"page {number} ends inside a row: {lines[-1]!r}")


class Worksheet:
    """The worksheet panel of an exercise form (the one-row form's unless
    told otherwise); all three forms place it alike."""

    def __init__(self, form, title=ONE_ROW_TITLE, size=37):
        self.form = form
        self.session = form.session
        self.window = form.window
        self.title = title
        self.size = size

    def press(self, name):
        left, width = PANEL_BUTTONS[name]
        self.session.click(self.window.at(960 + left, 120, width, 495))

    def list_node(self):
        rect = self.window.at(*LIST)
        lists = self.session.atspi.nodes_at(rect, self.form.node, "list")
        return lists[0] if lists else None

    def lines(self, node=None):
        """Every line of the list, also those scrolled out of view; read from
        the list's node if given, found before (a few calls instead of a walk
        of the window)."""
        node = node or self.list_node()
        check(node is not None, "the sheet list is not in view")
        acc = node.acc
        acc.clearCache()
        return [acc.getChildAtIndex(i).name for i in range(acc.childCount)]

    def build(self):
        self.form.press("Blatt")
        return wait_for(lambda: len(self.lines_if_shown()) == self.size and self.lines(),
                        f"a sheet of {self.size} lines")

    def lines_if_shown(self):
        return self.lines() if self.list_node() is not None else []

    def unlock(self):
        """Answers the password box of the print lock with the teacher's password."""
        box = self.session.wait_window(self.title, besides=[self.window])
        wait_for(lambda: self.session.focused() == box.wid, "the password box to get the focus")
        self.session.xdo("type", "--delay", "30", PASSWORD)
        self.session.key("Return")
        wait_for(lambda: box.wid not in self.session.visible_windows(self.title),
                 "the password box to close")

    def confirm(self, question, before_yes=None):
        """Says "Ja" to the print question, after checking its text (and
        calling before_yes, if given, just before the click)."""
        self.session.wait_window(self.title, besides=[self.window])
        alert = wait_for(lambda: self._alert(self.title), "the print question")
        texts = [t.strip() for t in self.session.atspi.texts(alert)]
        check(question in texts, f"the print question reads {texts}")
        yes = self.session.atspi.button(alert, "Ja").rect
        if before_yes:
            before_yes()
        self.session.click(yes)

    def box_text(self, title):
        alert = wait_for(lambda: self._alert(title), f"the box '{title}'")
        return [t.strip() for t in self.session.atspi.texts(alert) if t.strip()]

    def press_in_box(self, title, button):
        alert = wait_for(lambda: self._alert(title), f"the box '{title}'")
        self.session.click(self.session.atspi.button(alert, button).rect)
        wait_for(lambda: not self._alert(title), f"the box '{title}' to close")

    def _alert(self, title):
        found = [n for n in self.session.atspi.windows() if n.role == "alert" and n.name == title]
        return found[0] if found else None
