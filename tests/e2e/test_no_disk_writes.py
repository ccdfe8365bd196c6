#!/usr/bin/python3
"""Nothing is written to disk. A whole session runs under strace: the start
menu, the info window, all three exercise forms with drops, a worksheet
printed through the lock into the PDF queue and copied to the clipboard, and
both reward games reached by solving tasks. The program may open no file for
writing and create, rename or remove none; the print spool, the X server and
the D-Bus sockets aside. The one file a teacher asks for, the task sheet saved
as PDF when the printer is stopped, is written (through a temporary file
beside it) and nothing else: the save dialog keeps no history on the disk."""

import os
import re
import signal
import tempfile
import time

from e2elib import (MEMORY_TITLE, MENU_TITLE, NUMBER_CATCH_TITLE, ONE_ROW_TITLE, ExercisePupil,
                    MultiRowForm, answer_quit_question, check, menu_picture, open_multi_row,
                    open_one_row, wait_for)
from schedulerlib import main
from sheetlib import Worksheet, save_as_pdf, wait_printed

QUEUE = "blatt"
TRACE = os.path.join(tempfile.gettempdir(), f"sm-e2e-no-disk-writes.{os.getpid()}.strace")
# Only the calls named stop the program (seccomp), so it runs at nearly full speed.
WRAPPER = ["strace", "-f", "-qq", "--seccomp-bpf", "-o", TRACE, "-e",
           "trace=open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,"
           "unlinkat,link,linkat,symlink,symlinkat,truncate,rmdir"]

WRITING = re.compile(r"O_WRONLY|O_RDWR|O_CREAT|O_TRUNC")
DEVICES = re.compile(r'"(/dev/|/proc/)')
# The print spool: the job and the printer's description, which the print
# system puts in the temporary folder for a moment and removes again.
TEMPORARY = re.compile(r'"(%s/[^"/]+)"' % re.escape(tempfile.gettempdir()))


def whole_calls(trace):
    """The lines of the trace with every call whole: where two threads made
    calls at once, strace splits one into "<unfinished ...>" and "<... resumed>"."""
    started = {}
    for line in trace.splitlines():
        # strace pads a short process id with spaces.
        pid, _, rest = line.partition(" ")
        rest = rest.lstrip(" ")
        if rest.endswith("<unfinished ...>"):
            started[pid] = rest[:-len("<unfinished ...>")].rstrip()
            continue
        resumed = re.match(r"<\.\.\. \w+ resumed>(.*)", rest)
        if resumed and pid in started:
            rest = started.pop(pid) + resumed.group(1)
        yield f"{pid} {rest}"


def writes(trace, saved):
    """The calls of the trace that write to the disk, but for the print
    spool's temporary files that the program removes again and the PDF file
    saved at `saved` with its temporary file."""
    found = []
    removed = set()
    for line in whole_calls(trace):
        call = line.split(None, 1)[-1]
        if call.startswith(("---", "+++")) or "= -1" in call:
            continue  # a signal, or a call that failed: nothing written
        name = call.split("(", 1)[0]
        if name in ("open", "openat", "openat2") and not WRITING.search(call):
            continue
        if DEVICES.search(call):
            continue
        if name in ("unlink", "unlinkat") and TEMPORARY.search(call):
            removed.add(TEMPORARY.search(call).group(1))
        found.append(call)
    def spooled(call):
        paths = TEMPORARY.findall(call)
        return bool(paths) and all(path in removed for path in paths)

    def asked_for(call):
        # The file itself, or an unnamed temporary file in its folder that
        # becomes the file once it is whole.
        paths = re.findall(r'"([^"]*)"', call)
        return bool(paths) and all(path.startswith(saved) or (
            path == os.path.dirname(saved) and "O_TMPFILE" in call) for path in paths)
    return [call for call in found if not spooled(call) and not asked_for(call)]


def drop_once(session, form, cell):
    """A digit dropped onto a cell: it counts as a point or as an error."""
    session.drag(form.key(7), cell)
    wait_for(lambda: form.counters() != ("0", "0") or session.window_shown("Fehler"),
             "the drop to be counted")
    if session.window_shown("Fehler"):
        session.answer_box("Fehler")
    form.wait_counters(*(1, 0) if form.counters()[0] == "1" else (0, 1))


def visit_exercises(session, menu):
    for rows in (2, 3):
        form = open_multi_row(session, rows)
        units = MultiRowForm.LAYOUTS[rows]
        drop_once(session, form, form.window.at(units["units"], units["row_tops"][-1], 495, 495))
        form.press("Ende")
        session.wait_window(MENU_TITLE)
    session.click(menu_picture(menu, "Info"))
    info = session.wait_window("Programm-Info")
    session.click(info.at(240, 2880, 2175, 495))  # "O k a y"
    session.wait_window_gone("Programm-Info")


def print_and_copy(session, scheduler, output, form):
    """Prints the task sheet, then saves it as PDF while the queue is stopped
    for a moment; returns the saved file's path."""
    sheet = Worksheet(form)
    sheet.build()
    sheet.press("Aufgaben drucken")
    sheet.unlock()
    sheet.confirm("Das Rechenblatt jetzt ausdrucken?")
    sheet.press_in_box("Drucken", "OK")
    wait_printed(scheduler, output)
    scheduler.stop_queue(QUEUE)
    try:
        sheet.press("Aufgaben drucken")
        sheet.unlock()
        sheet.confirm("Das Rechenblatt jetzt ausdrucken?")
        saved = save_as_pdf(session, sheet, os.path.join(session.tmp, "blatt.pdf"))
    finally:
        scheduler.start_queue(QUEUE)
    check(os.path.getsize(saved) > 0, "the saved PDF file is empty")
    sheet.press("Kopieren")
    sheet.press_in_box("Zwischenablage", "OK")
    sheet.press("Abbruch")
    wait_for(lambda: sheet.list_node() is None, "the sheet to leave the view")
    return saved


def play_games(session, form):
    """Solves tasks until both reward games have been opened and left."""
    pupil = ExercisePupil(form)
    seen = set()
    while seen != {NUMBER_CATCH_TITLE, MEMORY_TITLE}:
        pupil.solve_until(pupil.solved + 1)
        while pupil.reward_shown():
            title = pupil.take_reward()
            game = session.wait_window(title)
            if title == NUMBER_CATCH_TITLE:
                session.key("Escape")
            else:
                session.click(game.at(120, 120, 735, 495))  # "ENDE"
            answer_quit_question(session, game, "Return")
            session.wait_window_gone(title)
            form.window = session.wait_window(ONE_ROW_TITLE)
            seen.add(title)


def test(session, scheduler, output):
    menu = session.wait_window(MENU_TITLE)
    started = time.monotonic()
    visit_exercises(session, menu)
    form = open_one_row(session)
    saved = print_and_copy(session, scheduler, output, form)
    printed = time.monotonic()
    play_games(session, form)
    print(f"windows and printing {printed - started:.0f} s, games {time.monotonic() - printed:.0f} s")
    os.kill(session.program_pid(), signal.SIGTERM)
    session.wait_exit()  # strace ends with the program

    with open(TRACE) as trace:
        found = writes(trace.read(), saved)
    os.remove(TRACE)
    check(not found, "the program wrote to the disk:\n  " + "\n  ".join(found[:20]))


if __name__ == "__main__":
    main(test, lambda scheduler: scheduler.add_pdf_queue(QUEUE, default=True), wrapper=WRAPPER)
