#!/usr/bin/python3
"""A class set from the command line, with no display: one PDF file with
the task sheets and then the matching solution sheets, each on a page of its
own and numbered in its heading, laid out as the printed sheets are (pages
break between rows). The solutions are recomputed here from the tasks the
task sheets show. Bad arguments and unwritable files: exit code 1, one
German line, and no file left behind; a device, a pipe or a folder at the
file's place is refused and stays as it was."""

import os
import re
import stat
import subprocess
import tempfile

from e2elib import check, run
from sheetlib import check_breaks_between_rows, pdf_pages, pdf_title

TASK = re.compile(r"^(\d+)\*(\d+)$")


def program(executable, *args):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY") and not k.startswith("QT_")}
    result = subprocess.run([executable, *args], env=env, capture_output=True, text=True,
                            timeout=60, stdin=subprocess.DEVNULL)
    return result.returncode, result.stderr


def sheets_of(path):
    """The sheets of the file, in order: (heading, pages as lists of lines)."""
    sheets = []
    for page in pdf_pages(path):
        heading = next((line.strip() for line in page if "Multiplikation (" in line), None)
        if heading:
            sheets.append((heading, []))
        check(sheets, "the file does not begin with a heading")
        sheets[-1][1].append(page)
    return sheets


def tasks_of(lines):
    """Every row of tasks: the tasks as (multiplicand, multiplier), and the
    numbers of the lines below the task line up to the next one."""
    rows = []
    for line in lines:
        fields = line.split()
        if fields and all(TASK.match(f) for f in fields):
            rows.append(([tuple(map(int, TASK.match(f).groups())) for f in fields], []))
        elif rows and fields and all(f.isdigit() for f in fields):
            rows[-1][1].append([int(f) for f in fields])
    return rows


def check_solutions(task_rows, solution_rows, staircase):
    check([t for t, _ in task_rows] == [t for t, _ in solution_rows],
          "a solution sheet shows other tasks than its task sheet")
    for tasks, numbers in solution_rows:
        for k, (a, m) in enumerate(tasks):
            digits = [int(d) for d in str(m)]
            partials = [a * d * 10 ** (len(digits) - 1 - i) for i, d in enumerate(digits)]
            if staircase:
                partials = [p // 10 ** (len(digits) - 1 - i) for i, p in enumerate(partials)]
            got = [row[k] for row in numbers]
            check(got == partials + [a * m], f"{a}*{m}: the solution sheet shows {got}")


def three_row_set(executable, folder):
    path = os.path.join(folder, "klasse.pdf")
    code, err = program(executable, "--klassensatz", "3", "--blatt", "dreireihig", "--pdf", path)
    check(code == 0 and not err, f"the class set ended with {code}: {err!r}")
    check(pdf_title(path) == "Dreireihige Multiplikation (Klassensatz)", "the file has another title")
    sheets = sheets_of(path)
    check([h for h, _ in sheets] ==
          [f"Dreireihige Multiplikation (Rechenblatt {n})" for n in (1, 2, 3)] +
          [f"Dreireihige Multiplikation (Lösungsblatt {n})" for n in (1, 2, 3)],
          f"the sheets are {[h for h, _ in sheets]}")
    rows = [tasks_of([line for page in pages for line in page]) for _, pages in sheets]
    tasks = [[t for t, _ in r] for r in rows]
    check(len({str(t) for t in tasks[:3]}) == 3, "two task sheets of the set are the same")
    for n in range(3):
        check(all(not numbers for _, numbers in rows[n]), f"task sheet {n + 1} shows numbers")
        check_solutions(rows[n], rows[3 + n], staircase=False)
    for _, pages in sheets:
        check(len(pages) == 2, f"a sheet took {len(pages)} pages")
        check_breaks_between_rows(pages)


def two_row_sets(executable, folder):
    for staircase in (False, True):
        path = os.path.join(folder, f"zwei-{staircase}.pdf")
        code, err = program(executable, "--klassensatz", "1", "--blatt", "zweireihig",
                            *(["--treppe"] if staircase else []), "--pdf", path)
        check(code == 0, f"the two-row class set ended with {code}: {err!r}")
        sheets = sheets_of(path)
        lines = [line for page in sheets[1][1] for line in page]
        check_solutions(tasks_of([line for page in sheets[0][1] for line in page]),
                        tasks_of(lines), staircase)


def refusals(executable, folder):
    path = os.path.join(folder, "nicht.pdf")
    for args, words in (
            (["--klassensatz", "0", "--blatt", "einreihig", "--pdf", path], "1 bis 100"),
            (["--klassensatz", "101", "--blatt", "einreihig", "--pdf", path], "1 bis 100"),
            (["--klassensatz", "drei", "--blatt", "einreihig", "--pdf", path], "1 bis 100"),
            (["--klassensatz", "3", "--blatt", "vierreihig", "--pdf", path], "vierreihig"),
            (["--klassensatz", "3", "--pdf", path], "--blatt"),
            (["--klassensatz", "3", "--blatt", "einreihig"], "--pdf"),
            (["--klassensatz", "3", "--blatt", "einreihig", "--treppe", "--pdf", path], "--treppe"),
            (["--blatt", "einreihig", "--pdf", path], "--klassensatz"),
            (["--klassensatz", "3", "--blatt", "einreihig", "--pdf", path, "mehr"], "mehr"),
            (["--klassensatz", "3", "--blatt", "einreihig", "--pdf",
              os.path.join(folder, "fehlt", "k.pdf")], "Ordner"),
            (["--klassensatz", "3", "--blatt", "einreihig", "--pdf", folder], "Ordner"),
            (["--klassensatz", "3", "--blatt", "einreihig", "--pdf", "/proc/klasse.pdf"],
             "/proc/klasse.pdf"),
            (["--klassensatz", "3", "--klassensatz", "5", "--blatt", "einreihig", "--pdf", path],
             "--klassensatz ist mehr als einmal"),
            (["--klassensatz", "3", "--blatt", "einreihig", "--pdf", path, "--pdf", path + "2"],
             "--pdf ist mehr als einmal")):
        code, err = program(executable, *args)
        check(code == 1, f"{args} ended with {code}")
        check(len(err.splitlines()) == 1 and words in err
              and err.startswith("schriftliche-multiplikation: "), f"{args} told {err!r}")
    check(os.listdir(folder) == [], f"files were left behind: {os.listdir(folder)}")


def null_like_device(folder):
    """A device that takes what is written and keeps nothing, as /dev/null:
    made in the test's folder as root; otherwise /dev/null itself, which a
    user cannot replace even if the program tried to."""
    path = os.path.join(folder, "null")
    if os.geteuid() == 0:
        os.mknod(path, 0o666 | stat.S_IFCHR, os.stat("/dev/null").st_rdev)
        return path
    return "/dev/null"


def non_regular_targets(executable, folder):
    """Whatever is at --pdf's place and is not a regular file is left as it is."""
    pipe = os.path.join(folder, "pipe")
    os.mkfifo(pipe)
    inner = os.path.join(folder, "ordner")
    os.mkdir(inner)
    for path, words in ((null_like_device(folder), "keine gewöhnliche Datei"),
                        (pipe, "keine gewöhnliche Datei"), (inner, "ist ein Ordner")):
        before = os.lstat(path)
        code, err = program(executable, "--klassensatz", "1", "--blatt", "einreihig",
                            "--pdf", path)
        after = os.lstat(path)
        check(code == 1 and len(err.splitlines()) == 1 and words in err and path in err,
              f"--pdf {path} ended with {code}: {err!r}")
        check((stat.S_IFMT(after.st_mode), after.st_ino, after.st_rdev)
              == (stat.S_IFMT(before.st_mode), before.st_ino, before.st_rdev),
              f"{path} was replaced")
    check(os.listdir(inner) == [], f"files were left in the folder: {os.listdir(inner)}")
    leftovers = set(os.listdir(folder)) - {"pipe", "ordner", "null"}
    check(not leftovers, f"files were left behind: {sorted(leftovers)}")


def zoom_beside(executable, folder):
    """--zoom beside a class set has no window to enlarge: it is accepted."""
    path = os.path.join(folder, "zoom.pdf")
    code, err = program(executable, "--zoom", "2", "--klassensatz", "1", "--blatt", "einreihig",
                        "--pdf", path)
    check(code == 0 and not err and os.path.isfile(path),
          f"--zoom 2 beside a class set ended with {code}: {err!r}")


def test(executable):
    executable = os.path.abspath(executable)
    code, err = program(executable, "--help")
    check(code == 0, "--help failed")
    with tempfile.TemporaryDirectory(prefix="sm-class-set-") as folder:
        three_row_set(executable, folder)
        two_row_sets(executable, folder)
    with tempfile.TemporaryDirectory(prefix="sm-class-set-") as folder:
        refusals(executable, folder)
    with tempfile.TemporaryDirectory(prefix="sm-class-set-") as folder:
        non_regular_targets(executable, folder)
        zoom_beside(executable, folder)


if __name__ == "__main__":
    run(test)
