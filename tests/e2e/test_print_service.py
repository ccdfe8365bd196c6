#!/usr/bin/python3
"""The print service as it is on a teacher's machine and as it fails, each
against a print scheduler of the test's own (never the shared one):

- no printer set up at all, and printers set up with none chosen as the
  default: each told for what it is, with the PDF offer;
- a job the scheduler will not take (its job table is full): told, not
  announced as printing;
- the scheduler stopped (SIGSTOP) when "Ja" is pressed: the window keeps
  answering while the program waits, a screen reader's presses ("Kopieren",
  the form's "Ende", the reward label) open nothing, and after the time limit
  the box says "Der Druckdienst antwortet nicht." and the offer saves the
  sheet; once the scheduler goes on, nothing is printed behind the teacher's
  back, and the program ends normally;
- the scheduler killed while the job is handed over, or a tenth of a second
  after "Ja": "… wird gedruckt ..." only ever comes with a job in the queue."""

import os
import signal
import time

from e2elib import (MENU_TITLE, REWARD_TEXT, ExercisePupil, check, main, menu_picture,
                    open_one_row, wait_for)
from schedulerlib import Scheduler
from sheetlib import Worksheet, check_printed, offer, save_as_pdf, task_sheet

NOTICE = "Das Rechenblatt wird gedruckt ..."
# The program's limit on the wait for the scheduler, and room beyond it.
ANSWER_LIMIT = 20
NO_ANSWER = "Der Druckdienst antwortet nicht."
NOT_HANDED_OVER = "Der Druckauftrag konnte nicht an den Drucker übergeben werden."
NOT_RUNNING = "Der Druckdienst läuft nicht."


def restart(session, scheduler, reward=False):
    """The program afresh, talking to this scheduler; its worksheet built
    (after 50 points, where asked: the reward label shows under the sheet)."""
    session.app.terminate()
    session.app.wait(10)
    for name, value in scheduler.env.items():
        if value is None:
            session.env.pop(name, None)
        else:
            session.env[name] = value
    session.env["HOME"] = session.tmp
    session.start_program()
    form = open_one_row(session)
    if reward:
        pupil = ExercisePupil(form)
        pupil.earn_on_one_cell(50)
        check(pupil.reward_shown(), "no reward label after 50 points")
    sheet = Worksheet(form)
    return sheet, sheet.build()


def press_as_screen_reader(session, names):
    """Presses every control with one of these names that offers a press, as
    a screen reader does (AT-SPI action "Press"), whether it is showing or not."""
    atspi = session.atspi
    pressed = []

    def walk(acc):
        acc.clearCache()
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is None:
                continue
            name = (child.name or "").replace("&", "")
            if name in names:
                try:
                    action = child.queryAction()
                except NotImplementedError:  # a caption of that name
                    action = None
                press = [k for k in range(action.nActions) if action.getName(k) == "Press"] if action else []
                if press:
                    action.doAction(press[0])
                    pressed.append(name)
            walk(child)

    walk(atspi.app)
    check(sorted(set(pressed)) == sorted(names), f"pressed {pressed}, wanted {names}")


def print_task_sheet(sheet, before_yes=None):
    sheet.press("Aufgaben drucken")
    sheet.unlock()
    sheet.confirm("Das Rechenblatt jetzt ausdrucken?", before_yes)


def told(session, sheet, reason):
    texts = sheet.box_text("Drucken")
    check(texts == offer(reason), f"expected '{reason}', the box reads {texts}")
    sheet.press_in_box("Drucken", "Nein")
    check(session.running(), "the program ended")


def printers_but_no_default(session):
    with Scheduler() as scheduler:
        scheduler.start()
        sheet, _ = restart(session, scheduler)
        print_task_sheet(sheet)
        told(session, sheet, "Es ist kein Drucker eingerichtet.")

        scheduler.add_pdf_queue("blatt")
        check("no system default destination" in scheduler.lp("lpstat", "-d"),
              "the test's scheduler has a default printer")
        sheet, _ = restart(session, scheduler)
        print_task_sheet(sheet)
        told(session, sheet, "Es sind Drucker eingerichtet, aber keiner ist als Standarddrucker gewählt.")


def job_not_taken(session):
    # One job held in the queue fills the scheduler's job table.
    with Scheduler("MaxJobs 1\nPreserveJobHistory No\n") as scheduler:
        scheduler.start()
        output = scheduler.add_pdf_queue("blatt")
        scheduler.lp("lpadmin", "-d", "blatt")
        scheduler.lp("lp", "-H", "hold", "-d", "blatt", "/etc/hostname")
        sheet, _ = restart(session, scheduler)
        print_task_sheet(sheet)
        told(session, sheet, NOT_HANDED_OVER)
        check(not os.path.exists(output), "a job was printed after all")


def stopped_scheduler(session):
    with Scheduler() as scheduler:
        scheduler.start()
        output = scheduler.add_pdf_queue("blatt")
        scheduler.lp("lpadmin", "-d", "blatt")
        sheet, lines = restart(session, scheduler, reward=True)
        print_task_sheet(sheet, before_yes=lambda: scheduler.signal(signal.SIGSTOP))
        asked = time.monotonic()
        # The program waits on the scheduler, yet answers a screen reader.
        time.sleep(1)
        check(sheet.lines() == lines, "the sheet list read differently while waiting")
        answered = time.monotonic() - asked
        check(not sheet.session.window_shown("Drucken") and answered < ANSWER_LIMIT / 2,
              f"the window answered only after {answered:.1f} s")
        # A screen reader's presses during the wait open nothing, now or later.
        press_as_screen_reader(session, ["Kopieren", "Ende", REWARD_TEXT])
        wait_for(lambda: sheet.session.window_shown("Drucken"), "the box after the time limit",
                 ANSWER_LIMIT * 3)
        waited = time.monotonic() - asked
        check(waited >= ANSWER_LIMIT - 1, f"the program gave up after {waited:.1f} s")
        shown = [(w.role, w.name) for w in session.atspi.windows()]
        check(sorted(shown) == [("alert", "Drucken"), ("frame", sheet.title)],
              f"the windows at the end of the wait: {shown}")
        check(sheet.box_text("Drucken") == offer(NO_ANSWER),
              f"the box reads {sheet.box_text('Drucken')}")
        path = save_as_pdf(session, sheet)
        check_printed(path, task_sheet(lines))

        # The scheduler goes on: the sheet the teacher was told about is not printed.
        scheduler.signal(signal.SIGCONT)
        time.sleep(5)
        check(not os.path.exists(output) or os.path.getsize(output) == 0,
              "the sheet was printed after the teacher was told it was not")

        # The program goes on as before and ends normally.
        session.key("Escape")
        menu = session.wait_window(MENU_TITLE)
        session.click(menu_picture(menu, "Ende"))
        sheet.press_in_box(MENU_TITLE, "Ja")
        check(session.wait_exit() == 0, "the program did not end normally")


def killed_scheduler(session, delay):
    """Kills the scheduler `delay` seconds after "Ja" (None: stopped before
    "Ja" and killed half a second later, while the program waits on it)."""
    with Scheduler() as scheduler:
        scheduler.start()
        output = scheduler.add_pdf_queue("blatt")
        scheduler.lp("lpadmin", "-d", "blatt")
        sheet, _ = restart(session, scheduler)
        if delay is None:
            print_task_sheet(sheet, before_yes=lambda: scheduler.signal(signal.SIGSTOP))
            time.sleep(0.5)
        else:
            print_task_sheet(sheet)
            time.sleep(delay)
        scheduler.kill()
        texts = sheet.box_text("Drucken")
        if texts == [NOTICE]:
            check(delay is not None, "a job was announced that the scheduler never took")
            scheduler.start()
            check(scheduler.jobs() or os.path.exists(output),
                  "'wird gedruckt' was shown, but no job is in the queue")
            sheet.press_in_box("Drucken", "OK")
        else:
            check(texts in (offer(NOT_HANDED_OVER), offer(NOT_RUNNING)),
                  f"the box reads {texts}")
            sheet.press_in_box("Drucken", "Nein")
        print(f"killed {'while waiting' if delay is None else f'{delay} s after Ja'}: {texts[0][:40]}")


def test(session):
    printers_but_no_default(session)
    job_not_taken(session)
    killed_scheduler(session, None)
    killed_scheduler(session, 0.1)
    stopped_scheduler(session)


if __name__ == "__main__":
    main(test)
