#!/usr/bin/python3
"""The built program on the command line: --help and --version answered as Qt
programs answer them, even without a display; unknown options and arguments,
and zoom factors that cannot be used, rejected with a message; and without a reachable display one clear line and
exit code 1 instead of Qt's abort."""

import os
import subprocess
import sys


def run(executable, *args, display=None, platform=None, zoom=None):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SM_ZOOM") and not k.startswith("QT_")}
    if zoom is not None:
        env["SM_ZOOM"] = zoom
    if display is not None:
        env["DISPLAY"] = display
    if platform is not None:
        env["QT_QPA_PLATFORM"] = platform
    env["XDG_RUNTIME_DIR"] = "/nonexistent-runtime-dir"  # no note about it in stderr
    # No limit of its own: ctest's is the one safety net against a hang.
    result = subprocess.run([executable, *args], env=env, capture_output=True, text=True,
                            stdin=subprocess.DEVNULL)
    return result.returncode, result.stdout, result.stderr


def lines(text):
    return [line for line in text.splitlines() if "XDG_RUNTIME_DIR" not in line]


def main():
    executable = os.path.abspath(sys.argv[1])
    failures = []

    def expect(condition, what):
        if not condition:
            failures.append(what)

    code, out, err = run(executable, "--help")
    expect(code == 0, f"--help exits with {code}")
    expect("--version" in out and "Multiplikation" in out and "--zoom <Faktor>" in out,
           f"--help prints {out!r}")

    code, out, _ = run(executable, "--version")
    expect(code == 0 and out.strip().startswith("schriftliche-multiplikation ")
           and out.strip().split()[-1][0].isdigit(), f"--version prints {out!r} ({code})")

    for option in ("--bogus", "-x", "aufgabe.txt"):
        code, out, err = run(executable, option, platform="offscreen")
        expect(code == 1, f"{option} exits with {code}")
        expect(option.lstrip("-") in err and "--help" in err, f"{option} is answered with {err!r}")

    # A zoom factor that cannot be used: one German line, before any display is needed.
    for args, zoom, shown in ((["--zoom", "5"], None, "„5“"), (["--zoom"], None, "--zoom 2"),
                              ([], "groß", "„groß“ (SM_ZOOM)")):
        code, out, err = run(executable, *args, zoom=zoom)
        expect(code == 1 and len(lines(err)) == 1 and shown in err,
               f"{args} with SM_ZOOM={zoom} is answered with {err!r} ({code})")

    for display, shown in ((None, "DISPLAY ist nicht gesetzt"), (":4711", "DISPLAY=:4711")):
        code, out, err = run(executable, display=display)
        expect(code == 1, f"without a display ({display}) the exit code is {code}")
        expect(len(lines(err)) == 1 and shown in err and "grafische Sitzung" in err,
               f"without a display ({display}) stderr reads {err!r}")

    if failures:
        print("FAIL: " + "; ".join(failures), file=sys.stderr)
        sys.exit(1)
    print("passed")


if __name__ == "__main__":
    main()
