#!/usr/bin/python3
"""Printing when the printer cannot take the sheet; nothing is lost.

The default printer of the test's own scheduler is stopped: after the
password and the question, the box "Drucken" says why nothing was printed
and offers a PDF file; "Ja" opens a save dialog, and the file holds the same
pages the printer would have received. Without a print scheduler, and with a
printer of that scheduler that refuses jobs, the box says so; "Nein" leaves
the program running with the sheet still in view. (The scheduler's
own faults, and a job it will not take, are told in test_print_service.)"""

import os

from e2elib import STEP_LIMIT, check, open_one_row
from schedulerlib import main
from sheetlib import Worksheet, check_printed, offer, pdf_title, save_as_pdf, task_sheet

STOPPED_QUEUE = "angehalten"
REJECTING_QUEUE = "abweisend"


def set_up(scheduler):
    """The default printer is stopped; another printer refuses new jobs."""
    scheduler.add_pdf_queue(STOPPED_QUEUE, default=True)
    scheduler.stop_queue(STOPPED_QUEUE)
    scheduler.add_pdf_queue(REJECTING_QUEUE)
    scheduler.refuse_jobs(REJECTING_QUEUE)


def print_task_sheet(sheet):
    sheet.press("Aufgaben drucken")
    sheet.unlock()
    sheet.confirm("Das Rechenblatt jetzt ausdrucken?")
    return sheet.box_text("Drucken")


def restart(session, env):
    """The program again, its environment changed (None removes a variable)."""
    session.app.terminate()
    session.app.wait(STEP_LIMIT)
    session.update_env(env)
    session.start_program()
    sheet = Worksheet(open_one_row(session))
    return sheet, sheet.build()


def test(session, scheduler, _):
    sheet, lines = restart(session, {"HOME": session.tmp})

    texts = print_task_sheet(sheet)
    check(texts == offer("Der Drucker ist angehalten und druckt im Moment nicht."),
          f"the stopped printer is told as {texts}")
    path = save_as_pdf(session, sheet)
    check(pdf_title(path) == "Einreihige Multiplikation (Rechenblatt)", "the PDF has another title")
    pages = check_printed(path, task_sheet(lines))
    check(pages == 2, f"the PDF has {pages} pages")
    check(sheet.lines() == lines, "the sheet changed")

    for env, reason in (
            ({"CUPS_SERVER": os.path.join(session.tmp, "nothing-listens.sock")},
             "Der Druckdienst läuft nicht."),
            ({"CUPS_SERVER": scheduler.socket, "PRINTER": REJECTING_QUEUE},
             "Der Drucker nimmt im Moment keine Druckaufträge an.")):
        sheet, lines = restart(session, env)
        texts = print_task_sheet(sheet)
        check(texts == offer(reason), f"expected '{reason}', the box reads {texts}")
        sheet.press_in_box("Drucken", "Nein")
        check(session.running() and sheet.lines() == lines, "the sheet is gone after 'Nein'")


if __name__ == "__main__":
    main(test, set_up)
