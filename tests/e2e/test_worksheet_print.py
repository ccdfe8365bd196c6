#!/usr/bin/python3
"""Printing worksheets through the lock into a real print queue.

"Blatt" builds the sheet; "Aufgaben drucken" asks for the teacher's password
(printing is locked at start), then asks the question, prints and tells so.
The default printer of the test's own scheduler is an A4 queue that writes
each job into a PDF file, which is read back and compared line by line with
the list on the screen: the one-row task sheet with its answer lines
blanked, its solution sheet, and the two-row solution sheet in the staircase
layout. Each runs over two A4 pages, and the pages break only between rows:
every page begins with the heading or a task line, and no task is parted
from its lines."""

import os

from e2elib import TWO_ROW_TITLE, check, open_multi_row, open_one_row, wait_for
from schedulerlib import main
from sheetlib import (Worksheet, check_breaks_between_rows, check_printed, pdf_pages,
                      pdf_page_size, pdf_title, solution_sheet, task_sheet, wait_printed)


def print_sheet(sheet, scheduler, output, button, question, notice):
    if os.path.exists(output):
        os.remove(output)
    sheet.press(button)
    sheet.unlock()
    sheet.confirm(question)
    check(sheet.box_text("Drucken") == [notice], f"the notice reads {sheet.box_text('Drucken')}")
    sheet.press_in_box("Drucken", "OK")
    wait_printed(scheduler, output)


def check_sheet(output, title, expected):
    got = pdf_title(output)
    check(got == title, f"the job is called '{got}'")
    pages = check_printed(output, expected)
    check(pages == 2, f"'{title}' took {pages} pages")
    check_breaks_between_rows(pdf_pages(output))
    check("(A4)" in pdf_page_size(output), f"the pages are {pdf_page_size(output)}")


def one_row_sheets(session, scheduler, output):
    form = open_one_row(session)
    sheet = Worksheet(form)
    lines = sheet.build()
    for button, word, expected in (("Aufgaben drucken", "Rechenblatt", task_sheet(lines)),
                                   ("Lösungen drucken", "Lösungsblatt", solution_sheet(lines))):
        print_sheet(sheet, scheduler, output, button, f"Das {word} jetzt ausdrucken?",
                    f"Das {word} wird gedruckt ...")
        check_sheet(output, f"Einreihige Multiplikation ({word})", expected)
    # The sheet is still shown, unchanged.
    check(sheet.lines() == lines, "printing changed the sheet")
    fonts = session.run("pdffonts", output)
    check("LiberationMono" in fonts, f"the sheet is not set in Courier New: {fonts}")
    # The panel covers the form's own buttons until it is closed.
    sheet.press("Abbruch")
    wait_for(lambda: sheet.list_node() is None, "the sheet to leave the view")
    form.press("Ende")


def two_row_staircase_solutions(session, scheduler, output):
    form = open_multi_row(session, 2)
    form.press("Treppe")
    sheet = Worksheet(form, TWO_ROW_TITLE, 40)
    lines = sheet.build()
    # The first partial product stands one column left: its field ends in a space.
    check(lines[3].endswith("   ") and not lines[3].endswith("0  "),
          f"the sheet is not in the staircase layout: {lines[3]!r}")
    print_sheet(sheet, scheduler, output, "Lösungen drucken", "Das Lösungsblatt jetzt ausdrucken?",
                "Das Lösungsblatt wird gedruckt ...")
    check_sheet(output, "Zweireihige Multiplikation (Lösungsblatt)",
                ["Zweireihige Multiplikation (Lösungsblatt)", ""] + lines)


def test(session, scheduler, output):
    one_row_sheets(session, scheduler, output)
    two_row_staircase_solutions(session, scheduler, output)


if __name__ == "__main__":
    main(test, lambda scheduler: scheduler.add_pdf_queue("blatt", default=True))
