#!/usr/bin/python3
"""Printing the one-row worksheet through the lock into a real print queue.

"Blatt" builds the sheet; "Aufgaben drucken" asks for the teacher's password
(printing is locked at start), then asks the question, prints and tells so.
The queue writes the job into a PDF file, which is read back and compared
line by line with the list on the screen: the task sheet with its answer
lines blanked, then the solution sheet. Both run over two pages, and no line
is cut or lost at the page break."""

import os

from e2elib import check, main, open_one_row
from sheetlib import (PRINT_QUEUE, Worksheet, check_printed, pdf_title, require_queue,
                      solution_sheet, task_sheet, wait_printed)

OUTPUT = require_queue(PRINT_QUEUE)


def print_sheet(sheet, button, question, notice):
    if os.path.exists(OUTPUT):
        os.remove(OUTPUT)
    sheet.press(button)
    sheet.unlock()
    sheet.confirm(question)
    check(sheet.box_text("Drucken") == [notice], f"the notice reads {sheet.box_text('Drucken')}")
    sheet.press_in_box("Drucken", "OK")
    wait_printed(OUTPUT)


def test(session):
    form = open_one_row(session)
    sheet = Worksheet(form)
    lines = sheet.build()

    for button, word, expected in (("Aufgaben drucken", "Rechenblatt", task_sheet(lines)),
                                   ("Lösungen drucken", "Lösungsblatt", solution_sheet(lines))):
        print_sheet(sheet, button, f"Das {word} jetzt ausdrucken?", f"Das {word} wird gedruckt ...")
        title = pdf_title(OUTPUT)
        check(title == f"Einreihige Multiplikation ({word})", f"the job is called '{title}'")
        pages = check_printed(OUTPUT, expected)
        check(pages == 2, f"the {word} took {pages} pages")

    # The sheet is still shown, unchanged.
    check(sheet.lines() == lines, "printing changed the sheet")
    fonts = session.run("pdffonts", OUTPUT)
    check("LiberationMono" in fonts, f"the sheet is not set in Courier New: {fonts}")


if __name__ == "__main__":
    main(test, {"PRINTER": PRINT_QUEUE})
