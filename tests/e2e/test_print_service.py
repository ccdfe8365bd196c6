#!/usr/bin/python3
"""The print service as it is on a teacher's machine and as it fails, each
case against a print scheduler of the test's own, started for it:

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
- the scheduler stopped as the document reaches it, and as the job is let go
  to print: the box says "nicht gedruckt" only where nothing comes out, and
  the program's cancel reaches the scheduler once it goes on; a program ended
  while its cancel waits on the stopped scheduler ends as always;
- the scheduler killed while the job is handed over, or a tenth of a second
  after "Ja": "… wird gedruckt ..." only ever comes with a job in the queue."""

import os
import signal
import time

from e2elib import (MENU_TITLE, REWARD_TEXT, STEP_LIMIT, ExercisePupil, check, main,
                    menu_picture, one_row_button, open_one_row, wait_for)
from schedulerlib import Scheduler, StopOnRequest
from sheetlib import Worksheet, check_printed, offer, save_as_pdf, task_sheet

NOTICE = "Das Rechenblatt wird gedruckt ..."
# The program's limit on the wait for the scheduler, and room beyond it.
ANSWER_LIMIT = 20
NO_ANSWER = "Der Druckdienst antwortet nicht."
NOT_HANDED_OVER = "Der Druckauftrag konnte nicht an den Drucker übergeben werden."
NOT_RUNNING = "Der Druckdienst läuft nicht."


def restart(session, scheduler, env=None, reward=False):
    """The program afresh, talking to this scheduler (or through env); its
    worksheet built (after 50 points, where asked: the reward label shows
    under the sheet)."""
    session.app.terminate()
    session.app.wait(STEP_LIMIT)
    session.update_env({**(env or scheduler.env), "HOME": session.tmp})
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
        output = scheduler.add_pdf_queue("blatt", default=True)
        scheduler.lp("lp", "-H", "hold", "-d", "blatt", "/etc/hostname")
        sheet, _ = restart(session, scheduler)
        print_task_sheet(sheet)
        told(session, sheet, NOT_HANDED_OVER)
        check(not os.path.exists(output), "a job was printed after all")


def stopped_scheduler(session):
    with Scheduler() as scheduler:
        scheduler.start()
        output = scheduler.add_pdf_queue("blatt", default=True)
        sheet, lines = restart(session, scheduler, reward=True)
        sheet_list = sheet.list_node()
        asked = []
        # The program's wait starts after "Ja": the test's count starts before it.
        print_task_sheet(sheet, before_yes=lambda: (scheduler.signal(signal.SIGSTOP),
                                                    asked.append(time.monotonic())))
        # The question closes just before the program turns to the scheduler.
        wait_for(lambda: not session.atspi.box_shown(sheet.title), "the print question to close")
        # While it waits, the window answers a screen reader: the read comes
        # back before the wait has ended, which the box "Drucken" marks (a
        # frozen window would answer only once the box is up).
        check(sheet.lines(sheet_list) == lines, "the sheet list read differently while waiting")
        check(not session.atspi.box_shown("Drucken"),
              "the window answered only after the wait had ended: the box 'Drucken' was up")
        # A screen reader's presses during the wait open nothing, now or later.
        press_as_screen_reader(session, ["Kopieren", "Ende", REWARD_TEXT])
        wait_for(lambda: session.window_shown("Drucken"), "the box after the time limit",
                 ANSWER_LIMIT + STEP_LIMIT)
        waited = time.monotonic() - asked[0]
        check(waited >= ANSWER_LIMIT - 1, f"the program gave up after {waited:.1f} s")
        shown = [(w.role, w.name) for w in session.atspi.windows()]
        check(sorted(shown) == [("alert", "Drucken"), ("frame", sheet.title)],
              f"the windows at the end of the wait: {shown}")
        check(sheet.box_text("Drucken") == offer(NO_ANSWER),
              f"the box reads {sheet.box_text('Drucken')}")
        path = save_as_pdf(session, sheet)
        check_printed(path, task_sheet(lines))

        # The scheduler goes on: the sheet the teacher was told about is not printed.
        # A program that went on behind the teacher's back would hand the
        # sheet over within these seconds; a busy machine can only hide that
        # fault, never fail the test.
        scheduler.signal(signal.SIGCONT)
        time.sleep(5)
        check(not scheduler.jobs() and (not os.path.exists(output) or os.path.getsize(output) == 0),
              "the sheet was handed over after the teacher was told it was not printed")

        # The program goes on as before and ends normally.
        session.key("Escape")
        menu = session.wait_window(MENU_TITLE)
        session.click(menu_picture(menu, "Ende"))
        sheet.press_in_box(MENU_TITLE, "Ja")
        check(session.wait_exit() == 0, "the program did not end normally")


def stopped_at(session, operation, may_print):
    """The scheduler stops as the program's request of this operation reaches
    it. Where the box says nothing was printed, the scheduler goes on after
    the box: nothing comes out, and the program's cancel reaches it. Where
    the box says the sheet may come out, the program is ended while its
    cancel still waits on the stopped scheduler: it ends as always."""
    with Scheduler() as scheduler:
        scheduler.start()
        output = scheduler.add_pdf_queue("blatt")
        scheduler.lp("lpadmin", "-d", "blatt")
        with StopOnRequest(scheduler, operation) as relay:
            sheet, _ = restart(session, scheduler, relay.env)
            print_task_sheet(sheet)
            wait_for(lambda: sheet.session.window_shown("Drucken"), "the box after the time limit",
                     ANSWER_LIMIT + STEP_LIMIT)
            check(relay.stopped.is_set(), f"the box came before the scheduler stopped at {operation}")
            texts = sheet.box_text("Drucken")
            check(texts == offer(NO_ANSWER, may_print), f"stopped at {operation}, the box reads {texts}")
            sheet.press_in_box("Drucken", "Nein")
            if may_print:
                quit_program(session, sheet)
                print(f"stopped at {operation}: {texts[0].splitlines()[1]} (ended while cancelling)")
                return
            scheduler.signal(signal.SIGCONT)
            # Retried in the background, the cancel is answered once the scheduler goes on.
            wait_for(lambda: scheduler.requests("Cancel-Job"), "the program's cancel of its job")
            answers = scheduler.requests("Cancel-Job")
            check(answers[0] == "successful-ok", f"the job was not cancelled: {answers}")
            check(not os.path.exists(output), "the sheet was printed after the box said it was not")
        print(f"stopped at {operation}: {texts[0].splitlines()[1]} (cancel: {answers[0]})")


def quit_program(session, sheet):
    """"Abbruch" on the sheet, "Ende" on the form, "Ende" in the menu, "Ja":
    the program ends with code 0."""
    sheet.press("Abbruch")
    wait_for(lambda: sheet.list_node() is None, "the sheet panel to leave")
    session.click(one_row_button(sheet.window, "Ende"))
    menu = session.wait_window(MENU_TITLE)
    session.click(menu_picture(menu, "Ende"))
    session.wait_window(MENU_TITLE, besides=[menu])
    alert = session.atspi.window(MENU_TITLE, role="alert")
    session.click(session.atspi.button(alert, "Ja").rect)
    check(session.wait_exit() == 0, "the program did not exit with code 0")


def killed_scheduler(session, delay):
    """Kills the scheduler `delay` seconds after "Ja" (None: stopped before
    "Ja" and killed half a second later, while the program waits on it)."""
    with Scheduler() as scheduler:
        scheduler.start()
        output = scheduler.add_pdf_queue("blatt", default=True)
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
            check(texts in (offer(NOT_HANDED_OVER), offer(NOT_HANDED_OVER, may_print=True),
                            offer(NOT_RUNNING)),
                  f"the box reads {texts}")
            sheet.press_in_box("Drucken", "Nein")
        print(f"killed {'while waiting' if delay is None else f'{delay} s after Ja'}: {texts[0][:40]}")


def test(session):
    printers_but_no_default(session)
    job_not_taken(session)
    killed_scheduler(session, None)
    killed_scheduler(session, 0.1)
    stopped_scheduler(session)
    stopped_at(session, "Send-Document", may_print=False)
    stopped_at(session, "Release-Job", may_print=True)


if __name__ == "__main__":
    main(test)
