#!/usr/bin/python3
"""Every window of the gallery on a scaled screen, compared with the same
window at scale 1: its size grows by the scale, its picture (fonts, icons,
panels) is the scale-1 picture enlarged, so nothing moves, shrinks or is cut
off, and at scale 2 it is drawn at the finer resolution instead of being
enlarged pixel by pixel.

The screen is given as settings: factor=2 (QT_SCALE_FACTOR), xft=192 (the
desktop's scale, X resource Xft.dpi), dpi=192 (the X server's resolution),
zoom=2 (the program's --zoom), sm_zoom=1.5 (its environment's SM_ZOOM).
On a 192-dpi server without Xft.dpi the program keeps scale 1, as every
other program on such a desktop does."""

import multiprocessing
import os
import subprocess

from e2elib import STEP_LIMIT, Screen, Session, check, failure_screenshot, guarded_child, run
from gallery import WINDOWS, capture

# Share of pixels that may differ clearly between a window and its scaled
# twin brought back to scale 1: the digits of the random tasks differ between
# the two runs, and text is drawn a little differently at every scale.
MAX_CHANGED_SHARE = 0.05
CHANGED = 80  # of 255, in one colour channel
# At scale 2, a sharp picture has as many steps between the two pixels that
# stand for one pixel at scale 1 as between two such pairs; a picture drawn
# at scale 1 and enlarged has none.
MIN_INNER_STEP_SHARE = 0.08


def parse(setting):
    keys = {"factor": "scale_factor", "xft": "xft_dpi", "dpi": "dpi", "zoom": "zoom",
            "sm_zoom": "sm_zoom"}
    values = {}
    for item in setting.split(","):
        key, _, value = item.partition("=")
        values[keys[key]] = int(value) if key in ("xft", "dpi") else float(value)
    return Screen(**values)


def pixels(png, size=None):
    """Raw RGB bytes of a PNG, brought to `size` by averaging if given."""
    resize = ["-filter", "box", "-resize", f"{size[0]}x{size[1]}!"] if size else []
    return subprocess.run(["convert", "png:-", *resize, "-depth", "8", "rgb:-"], input=png,
                          capture_output=True, check=True, timeout=STEP_LIMIT).stdout


def changed_share(a, b):
    changed = sum(1 for i in range(0, len(a), 3)
                  if max(abs(a[i] - b[i]), abs(a[i + 1] - b[i + 1]), abs(a[i + 2] - b[i + 2]))
                  > CHANGED)
    return changed / (len(a) // 3)


def inner_step_share(png, width, height):
    """Of the clear steps between horizontal neighbours, the share that lies
    inside a pair of pixels (x even) rather than between two pairs."""
    steps = subprocess.run(
        ["convert", "png:-", "(", "-clone", "0", "-gravity", "West", "-chop", "1x0", ")",
         "(", "-clone", "0", "-gravity", "East", "-chop", "1x0", ")", "-delete", "0",
         "-compose", "difference", "-composite", "-separate", "-evaluate-sequence", "max",
         "-threshold", f"{100 * CHANGED / 255:.2f}%", "-depth", "8", "gray:-"],
        input=png, capture_output=True, check=True, timeout=STEP_LIMIT).stdout
    inner = outer = 0
    for y in range(height):
        row = steps[y * (width - 1):(y + 1) * (width - 1)]
        inner += row[0::2].count(255)
        outer += row[1::2].count(255)
    return inner / max(1, inner + outer)


def take_all(executable, windows, screen, prefix):
    """(size, png) of every gallery window, each from a freshly started program,
    in a process of its own: the accessibility library binds itself to the
    first accessibility bus it meets, and each screen has its own."""
    pool = multiprocessing.get_context("spawn").Pool(1)
    try:
        shots = pool.apply(_take_all, (executable, [shot.file for shot in windows], screen, prefix))
    except BaseException:
        pool.terminate()  # the worker's handler ends its session and says where it stood
        raise
    # Not terminate() once the shots are back: its SIGTERM could reach the
    # worker while it still hands back the result, the handler would raise
    # inside the pool's lock, and the join would wait for ever.
    pool.close()
    pool.join()
    return shots


def _take_all(executable, files, screen, prefix):
    guarded_child()
    windows = [shot for shot in WINDOWS if shot.file in files]
    shots = {}
    with Session(executable, screen=screen) as session:
        try:
            for number, shot in enumerate(windows):
                if number:
                    session.restart_program()
                window = shot.reach(session)
                png = capture(session, window)
                shots[shot.file] = ((window.rect.w, window.rect.h), png)
                with open(f"{prefix}{shot.file}", "wb") as out:
                    out.write(png)
        except Exception:
            failure_screenshot(session)
            raise
    return shots


def compare(file, reference, scaled, scale):
    (width, height), png = reference
    (scaled_width, scaled_height), scaled_png = scaled
    check(abs(scaled_width - round(width * scale)) <= 1
          and abs(scaled_height - round(height * scale)) <= 1,
          f"{file}: {width}x{height} became {scaled_width}x{scaled_height} at scale {scale}")
    share = changed_share(pixels(png), pixels(scaled_png, (width, height)))
    check(share <= MAX_CHANGED_SHARE,
          f"{file}: {share:.1%} of the pixels differ from scale 1 (at most "
          f"{MAX_CHANGED_SHARE:.0%})")
    summary = f"{file}: {width}x{height} -> {scaled_width}x{scaled_height}, {share:.1%} differ"
    if scale == 2:
        inner = inner_step_share(scaled_png, scaled_width, scaled_height)
        check(inner >= MIN_INNER_STEP_SHARE,
              f"{file}: looks enlarged, not drawn at scale 2 ({inner:.0%} inner steps)")
        summary += f", {inner:.0%} inner steps"
    print(summary)


def body(executable, setting, *files):
    """Compares the windows named by `files`, or all of the gallery."""
    executable = os.path.abspath(executable)
    screen = parse(setting)
    windows = [shot for shot in WINDOWS if not files or shot.file in files]
    check(len(windows) == len(files) or not files, f"not all of {files} are in the gallery")
    reference = take_all(executable, windows, Screen(), "scale-1-")
    scaled = take_all(executable, windows, screen, f"{setting.replace(',', '-')}-")
    for shot in windows:
        compare(shot.file, reference[shot.file], scaled[shot.file], screen.scale)


if __name__ == "__main__":
    run(body, "PATH/TO/schriftliche-multiplikation SCREEN [WINDOW.png ...]")
