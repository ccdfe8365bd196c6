#!/usr/bin/python3
"""Printing when the printer cannot take the sheet; nothing is lost.

A stopped queue: after the password and the question, the box "Drucken" says
why nothing was printed and offers a PDF file; "Ja" opens a save dialog, and
the file holds the same pages the printer would have received. Without a
print scheduler and when the queue refuses jobs, the box says so; "Nein"
leaves the program running with the sheet still in view. (The scheduler's
own faults, and a job it will not take, are told in test_print_service.)"""

from e2elib import check, main, open_one_row
from sheetlib import (REJECTING_QUEUE, STOPPED_QUEUE, Worksheet, check_printed, offer, pdf_title,
                      require_queue, save_as_pdf, task_sheet)

require_queue(STOPPED_QUEUE)
require_queue(REJECTING_QUEUE)

def print_task_sheet(sheet):
    sheet.press("Aufgaben drucken")
    sheet.unlock()
    sheet.confirm("Das Rechenblatt jetzt ausdrucken?")
    return sheet.box_text("Drucken")


def restart(session, env):
    """The program again, its environment changed (None removes a variable)."""
    session.app.terminate()
    session.app.wait(10)
    for name, value in env.items():
        if value is None:
            session.env.pop(name, None)
        else:
            session.env[name] = value
    session.start_program()
    sheet = Worksheet(open_one_row(session))
    return sheet, sheet.build()


def test(session):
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
            ({"CUPS_SERVER": "/nonexistent/cups.sock"}, "Der Druckdienst läuft nicht."),
            ({"CUPS_SERVER": None, "PRINTER": REJECTING_QUEUE},
             "Der Drucker nimmt im Moment keine Druckaufträge an.")):
        sheet, lines = restart(session, env)
        texts = print_task_sheet(sheet)
        check(texts == offer(reason), f"expected '{reason}', the box reads {texts}")
        sheet.press_in_box("Drucken", "Nein")
        check(session.running() and sheet.lines() == lines, "the sheet is gone after 'Nein'")


if __name__ == "__main__":
    main(test, {"PRINTER": STOPPED_QUEUE})
