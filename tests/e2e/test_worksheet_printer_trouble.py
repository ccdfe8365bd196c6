#!/usr/bin/python3
"""Printing when the printer cannot take the sheet; nothing is lost.

A stopped queue: after the password and the question, the box "Drucken" says
why nothing was printed and offers a PDF file; "Ja" opens a save dialog, and
the file holds the same pages the printer would have received. Without a
print scheduler, and when the job cannot be handed over (no folder for its
spool file), and when the queue refuses jobs, the box says so; "Nein" leaves the program running with the
sheet still in view."""

import os

from e2elib import check, main, open_one_row, wait_for
from sheetlib import (REJECTING_QUEUE, STOPPED_QUEUE, Worksheet, check_printed, pdf_title,
                      require_queue, task_sheet)

require_queue(STOPPED_QUEUE)
require_queue(REJECTING_QUEUE)

SAVE_TITLE = "Als PDF-Datei speichern"


def print_task_sheet(sheet):
    sheet.press("Aufgaben drucken")
    sheet.unlock()
    sheet.confirm("Das Rechenblatt jetzt ausdrucken?")
    return sheet.box_text("Drucken")


def offer(reason):
    return [f"{reason}\nDas Rechenblatt wurde nicht gedruckt.\n\n"
            "Soll es stattdessen als PDF-Datei gespeichert werden?"]


def save_as_pdf(session, sheet):
    """Says "Ja" to the offer and takes the file name the dialog suggests, in
    the home folder (the test's own folder)."""
    sheet.press_in_box("Drucken", "Ja")
    dialog = session.wait_window(SAVE_TITLE)
    wait_for(lambda: session.focused() == dialog.wid, "the save dialog to get the focus")
    session.key("Return")
    session.wait_window_gone(SAVE_TITLE)
    path = os.path.join(session.env["HOME"], "Einreihige Multiplikation (Rechenblatt).pdf")
    check(sheet.box_text("Drucken") == [f"Das Rechenblatt wurde als PDF-Datei gespeichert:\n{path}"],
          f"the notice reads {sheet.box_text('Drucken')}")
    sheet.press_in_box("Drucken", "OK")
    return path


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
            ({"CUPS_SERVER": "/nonexistent/cups.sock"},
             "Es ist kein Drucker eingerichtet, oder der Druckdienst läuft nicht."),
            ({"CUPS_SERVER": None, "PRINTER": REJECTING_QUEUE},
             "Der Drucker nimmt im Moment keine Druckaufträge an."),
            ({"CUPS_SERVER": None, "PRINTER": "sm-test-pdf", "TMPDIR": "/nonexistent"},
             "Der Druckauftrag konnte nicht an den Drucker übergeben werden.")):
        sheet, lines = restart(session, env)
        texts = print_task_sheet(sheet)
        check(texts == offer(reason), f"expected '{reason}', the box reads {texts}")
        sheet.press_in_box("Drucken", "Nein")
        check(session.running() and sheet.lines() == lines, "the sheet is gone after 'Nein'")


if __name__ == "__main__":
    main(test, {"PRINTER": STOPPED_QUEUE})
