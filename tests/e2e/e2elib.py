"""Shared machinery of the end-to-end tests.

Each test runs the built program on its own Xvfb display inside its own D-Bus
session, drives it with real mouse and keyboard input (xdotool), finds windows
by their title and reads captions the way a screen reader does (AT-SPI: a
label's accessible name is its caption). Controls are located by their
position in twips, never by object name.

Run a test as:  /usr/bin/python3 test_xxx.py PATH/TO/schriftliche-multiplikation
"""

import contextlib
import ctypes
import fcntl
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback
from typing import NamedTuple

SCREEN_WIDTH, SCREEN_HEIGHT = 1280, 1024
TWIPS_PER_PIXEL = 15

# Every step waits for a state (a window, a caption, the focus, a box) with
# a limit of its own: STEP_LIMIT, at least twenty times what the slowest of
# them takes on a quiet machine, so that a busy two-core machine passes and a
# failing step says within minutes what it waited for and what it saw. A
# state that takes longer by design names its own limit. The test's alarm,
# a little before its limit from ctest (SM_TEST_LIMIT), is the last safety
# net of the whole test.
STEP_LIMIT = 120.0  # seconds
DEFAULT_TEST_LIMIT = 600  # seconds, for a test run by hand

_waiting = []  # (what, explain) of the steps in progress, innermost last


class TestFailure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise TestFailure(message)


def px(twips):
    """Twips to pixels, rounded as the program rounds."""
    return (twips + TWIPS_PER_PIXEL // 2) // TWIPS_PER_PIXEL


class Rect(NamedTuple):
    x: int
    y: int
    w: int
    h: int

    def centre(self):
        return self.x + self.w // 2, self.y + self.h // 2

    def offset(self, left, top, width, height, scale=1.0):
        """A rectangle given in twips relative to this one, on the screen, where
        the program draws `scale` device pixels to one of its pixels."""
        def device(twips):
            return round(px(twips) * scale)
        return Rect(self.x + device(left), self.y + device(top), device(width), device(height))


class Screen(NamedTuple):
    """How the screen is presented to the program: the X server's resolution
    (its physical size), the desktop's scale setting (the X resource Xft.dpi,
    which desktops set and Qt follows), Qt's own QT_SCALE_FACTOR and the
    program's larger view (--zoom, or SM_ZOOM)."""
    dpi: int = 96
    xft_dpi: int = 0  # 0: the resource is not set
    scale_factor: float = 0  # 0: QT_SCALE_FACTOR is not set
    zoom: float = 0  # 0: no --zoom
    sm_zoom: float = 0  # 0: SM_ZOOM is not set

    @property
    def scale(self):
        """Device pixels to one pixel of the program's layout."""
        return ((self.xft_dpi or 96) / 96 * (self.scale_factor or 1)
                * (self.zoom or self.sm_zoom or 1))


def _seen(explain):
    try:
        return f"; seen: {explain()}" if explain else ""
    except Exception as error:  # the program may be the one that hangs
        return f"; seen nothing ({error})"


def _failed_call():
    """The errors of a call over AT-SPI that did not get through (the
    program was too busy to answer in time): the probe is asked again."""
    try:
        from gi.repository import GLib
    except ImportError:
        return ()
    return (GLib.Error,)


def wait_for(probe, what, timeout=STEP_LIMIT, interval=0.05, explain=None):
    """Polls probe() until it returns something true, and returns that.

    Gives up after `timeout` seconds with what was awaited and, from
    explain() if given, what was seen instead."""
    deadline = time.monotonic() + timeout
    retried = _failed_call()
    _waiting.append((what, explain))
    try:
        while True:
            try:
                result = probe()
                failed = None
            except retried as error:
                result, failed = None, error
            if result:
                return result
            if time.monotonic() > deadline:
                seen = f"; the last read failed: {failed}" if failed else _seen(explain)
                raise TestFailure(f"timed out after {timeout:.0f} s waiting for {what}{seen}")
            time.sleep(interval)
    finally:
        _waiting.pop()


def _stop(proc, grace=5.0):
    """Ends a process we started (and its process group, when it leads one)."""
    if proc is None or proc.poll() is not None:
        return
    try:
        if os.getpgid(proc.pid) == proc.pid:
            os.killpg(proc.pid, signal.SIGTERM)
        else:
            proc.terminate()
    except ProcessLookupError:
        return
    try:
        proc.wait(grace)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


@contextlib.contextmanager
def _xvfb_lock():
    """Serialises starting and ending X servers across tests running in parallel:
    a server that probes a display while another one opens or closes it may
    unlink the other's socket file. The lock is the X servers' own socket
    folder, shared by every test run on the machine, so that no lock file is
    left behind; before any X server has made it, a file in the temporary
    folder."""
    sockets = "/tmp/.X11-unix"
    if os.path.isdir(sockets):
        lock = os.open(sockets, os.O_RDONLY | os.O_DIRECTORY)
    else:
        lock = os.open(os.path.join(tempfile.gettempdir(), "sm-e2e-xvfb.lock"),
                       os.O_WRONLY | os.O_CREAT, 0o600)
    try:
        fcntl.flock(lock, fcntl.LOCK_EX)
        yield
    finally:
        os.close(lock)


def _adopt_orphans():
    """Makes this process the reaper of everything it starts, so that helpers the
    accessibility bus spawns can be ended and collected here instead of lingering."""
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def _children():
    me = os.getpid()
    pids = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    ppid = int(stat.read().rsplit(")", 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                continue
            if ppid == me:
                pids.append(int(entry))
    return pids


def _end_orphans(grace=3.0):
    """Ends and collects whatever this test started that is still around."""
    deadline = time.monotonic() + grace
    while True:
        try:
            while os.waitpid(-1, os.WNOHANG)[0] > 0:
                pass
        except ChildProcessError:
            return
        left = _children()
        if not left:
            return
        for pid in left:
            with contextlib.suppress(ProcessLookupError):
                os.kill(pid, signal.SIGTERM if time.monotonic() < deadline else signal.SIGKILL)
        time.sleep(0.05)


def _private_bus():
    """Re-runs this test inside its own D-Bus session, once."""
    if os.environ.get("SM_E2E_PRIVATE_BUS") == "1":
        return
    os.environ["SM_E2E_PRIVATE_BUS"] = "1"
    # orig_argv keeps the interpreter's own options (such as -B).
    os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.orig_argv[1:]])


class Window:
    """A top-level window of the program, found by its title."""

    def __init__(self, session, wid, title):
        self.session = session
        self.wid = wid
        self.title = title
        self.rect = session.geometry(wid)

    def at(self, left, top, width, height):
        """A control's rectangle on the screen, from its twips in this window."""
        return self.rect.offset(left, top, width, height, self.session.screen.scale)

    def size_hints(self):
        """(minimum, maximum) size as the program asks the window manager."""
        out = self.session.run("xprop", "-id", str(self.wid), "WM_NORMAL_HINTS")
        sizes = {}
        for line in out.splitlines():
            for kind in ("minimum", "maximum"):
                if f"program specified {kind} size:" in line:
                    w, _, h = line.split(":", 1)[1].split()
                    sizes[kind] = (int(w), int(h))
        return sizes.get("minimum"), sizes.get("maximum")

    def wm_names(self):
        """(_NET_WM_NAME, WM_NAME): the titles a window manager shows."""
        def read(prop):
            out = self.session.run("xprop", "-id", str(self.wid), prop)
            _, _, value = out.partition(" = ")
            return value.strip().strip('"')
        return read("_NET_WM_NAME"), read("WM_NAME")

    def check_title(self):
        """The title a window manager shows is exactly the caption."""
        names = self.wm_names()
        check(names == (self.title, self.title),
              f"a window manager shows '{self.title}' as {names}")

    def request_close(self):
        """Sends WM_DELETE_WINDOW, as a window manager's close box does."""
        send_close_request(self.session.display, self.wid)

    def offers_close_box(self):
        """Whether the program lets a window manager offer a close box (Motif hints)."""
        out = self.session.run("xprop", "-id", str(self.wid), "_MOTIF_WM_HINTS")
        _, _, value = out.partition(" = ")
        if not value:
            return True  # no hints: a window manager decides alone
        flags, functions = (int(v, 0) for v in value.split(",")[:2])
        MWM_HINTS_FUNCTIONS, MWM_FUNC_ALL, MWM_FUNC_CLOSE = 1, 1, 32
        if not flags & MWM_HINTS_FUNCTIONS:
            return True
        # With MWM_FUNC_ALL set, the other bits name what is taken away.
        return bool(functions & MWM_FUNC_CLOSE) != bool(functions & MWM_FUNC_ALL)

    def centred(self):
        """Whether the window stands in the middle of the screen (give or take a pixel)."""
        x, y, w, h = self.session.geometry(self.wid)
        return (abs(x - (SCREEN_WIDTH - w) // 2) <= 1 and abs(y - (SCREEN_HEIGHT - h) // 2) <= 1)


class Session:
    """Xvfb, the accessibility bus and the program, all ended on exit."""

    def __init__(self, executable, env=None, wrapper=None, screen=Screen(), arguments=(),
                 keep_stderr=False):
        _private_bus()
        _adopt_orphans()
        self.executable = executable
        self.arguments = list(arguments)
        if screen.zoom:
            self.arguments += ["--zoom", f"{screen.zoom:g}"]
        self.wrapper = list(wrapper or [])  # a command the program runs under, such as strace
        self.screen = screen
        self.tmp = tempfile.mkdtemp(prefix="sm-e2e-")
        os.chmod(self.tmp, 0o700)
        self.xvfb = self.bus = self.app = None
        self.display = None
        # Nothing of the caller's scale or zoom reaches the program unless asked for.
        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith("QT_") and k != "SM_ZOOM"}
        self.env["XDG_RUNTIME_DIR"] = self.tmp
        # No print scheduler but a test's own: where a test gives none, the
        # program finds nothing listening (and no settings of the machine's).
        self.env["CUPS_SERVER"] = os.path.join(self.tmp, "no-print-scheduler.sock")
        self.env["CUPS_SERVERROOT"] = self.tmp
        for name in ("PRINTER", "LPDEST"):
            self.env.pop(name, None)
        self.update_env(env or {})
        self._atspi = None
        # The program's standard error, kept for program_stderr() if asked for.
        self.stderr_path = os.path.join(self.tmp, "program-stderr.txt") if keep_stderr else None

    def update_env(self, changes):
        """Changes the program's environment for its next start; a value of
        None removes the variable."""
        for name, value in changes.items():
            if value is None:
                self.env.pop(name, None)
            else:
                self.env[name] = value

    def __enter__(self):
        try:
            self._start_xvfb()
            self._start_accessibility_bus()
            self.start_program()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        _stop(self.app)
        _stop(self.bus)
        with _xvfb_lock():
            _stop(self.xvfb)
        _end_orphans()
        shutil.rmtree(self.tmp, ignore_errors=True)
        return False

    # --- processes -------------------------------------------------------

    def _start_xvfb(self):
        # -displayfd lets Xvfb pick a free display. -noreset keeps the server
        # from resetting (and briefly refusing connections) whenever its last
        # client leaves.
        with _xvfb_lock():
            read_end, write_end = os.pipe()
            with open(os.path.join(self.tmp, "xvfb.log"), "wb") as log:
                self.xvfb = subprocess.Popen(
                    ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                     f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24", "-dpi", str(self.screen.dpi),
                     "-nolisten", "tcp", "-noreset"],
                    pass_fds=(write_end,), stdout=log, stderr=log, start_new_session=True)
            os.close(write_end)
            try:
                number = self._read_display_number(read_end)
            finally:
                os.close(read_end)
        self.display = ":" + number
        self.env["DISPLAY"] = self.display
        os.environ["DISPLAY"] = self.display  # for AT-SPI in this process
        if self.screen.xft_dpi:
            # As a desktop sets its scale; -noreset keeps it for later clients.
            subprocess.run(["xrdb", "-nocpp", "-merge"], input=f"Xft.dpi: {self.screen.xft_dpi}\n",
                           env=self.env, text=True, check=True, timeout=STEP_LIMIT)

    @staticmethod
    def _read_display_number(fd):
        """The display Xvfb reports once it accepts connections."""
        number = b""
        deadline = time.monotonic() + STEP_LIMIT
        while not number.endswith(b"\n"):
            left = max(0.0, deadline - time.monotonic())
            ready, _, _ = select.select([fd], [], [], left)
            chunk = os.read(fd, 16) if ready else b""
            if not chunk:
                raise TestFailure("Xvfb did not report a display number")
            number += chunk
        return number.decode().strip()

    def _start_accessibility_bus(self):
        self.bus = subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=self.env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)

        def bus_owned():
            out = subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                env=self.env, capture_output=True, text=True).stdout
            return "boolean true" in out

        wait_for(bus_owned, "the accessibility bus")

    def program_env(self):
        env = dict(self.env, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        if self.screen.scale_factor:
            env["QT_SCALE_FACTOR"] = str(self.screen.scale_factor)
        if self.screen.sm_zoom:
            env["SM_ZOOM"] = f"{self.screen.sm_zoom:g}"
        return env

    def start_program(self):
        stderr = open(self.stderr_path, "ab") if self.stderr_path else None
        try:
            self.app = subprocess.Popen([*self.wrapper, self.executable, *self.arguments],
                                        env=self.program_env(), stdin=subprocess.DEVNULL,
                                        stderr=stderr)
        finally:
            if stderr:
                stderr.close()
        self._atspi = None

    def program_stderr(self):
        """What the program has written to standard error (keep_stderr)."""
        with open(self.stderr_path, encoding="utf-8") as text:
            return text.read()

    def restart_program(self):
        """Ends the program and starts it afresh on the same display."""
        _stop(self.app)
        self.start_program()

    def program_pid(self):
        """The program's own process: under a wrapper, the wrapper's child."""
        if not self.wrapper:
            return self.app.pid

        def child():
            for entry in os.listdir("/proc"):
                try:
                    with open(f"/proc/{entry}/stat") as stat:
                        if int(stat.read().rsplit(")", 1)[1].split()[1]) == self.app.pid:
                            return int(entry)
                except (OSError, IndexError, ValueError):
                    continue
            return None

        return wait_for(child, "the program under its wrapper")

    def wait_exit(self):
        """The program's exit code once it has ended by itself."""
        timeout = STEP_LIMIT
        _waiting.append(("the program to exit", None))
        try:
            return self.app.wait(timeout)
        except subprocess.TimeoutExpired:
            raise TestFailure(f"the program still runs {timeout:.0f} s later") from None
        finally:
            _waiting.pop()

    def running(self):
        return self.app.poll() is None

    # --- X -----------------------------------------------------------------

    def run(self, *cmd, check=True):
        result = subprocess.run(cmd, env=self.env, capture_output=True, text=True,
                                timeout=STEP_LIMIT)
        if check and result.returncode != 0:
            raise TestFailure(f"{' '.join(cmd)} failed: {result.stderr.strip()}")
        return result.stdout

    def xdo(self, *args):
        self.run("xdotool", *[str(a) for a in args])

    def visible_windows(self, title):
        out = self.run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$", check=False)
        return [int(w) for w in out.split()]

    def window_shown(self, title):
        return bool(self.visible_windows(title))

    def wait_window(self, title, besides=()):
        """The one visible window with this title, other than the windows `besides`."""
        def found():
            check(self.running(), f"the program ended while waiting for '{title}'")
            return [w for w in self.visible_windows(title) if w not in {b.wid for b in besides}]
        wids = wait_for(found, f"window '{title}'")
        check(len(wids) == 1, f"{len(wids)} visible windows titled '{title}'")
        return Window(self, wids[0], title)

    def wait_window_gone(self, title):
        wait_for(lambda: not self.window_shown(title), f"window '{title}' to close")

    def geometry(self, wid):
        out = self.run("xwininfo", "-id", str(wid))
        fields = {}
        for line in out.splitlines():
            key, _, value = line.strip().partition(":")
            fields[key] = value.strip()
        return Rect(int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
                    int(fields["Width"]), int(fields["Height"]))

    def click(self, rect):
        x, y = rect.centre()
        self.xdo("mousemove", x, y, "click", 1)

    def drag(self, source, target):
        """A real drag with the left button, from the centre of one rectangle to the other's."""
        (x1, y1), (x2, y2) = source.centre(), target.centre()
        self.xdo("mousemove", x1, y1, "mousedown", 1, "mousemove", x1 + 8, y1,
                 "mousemove", x2, y2, "mouseup", 1)

    def key(self, name):
        self.xdo("key", name)

    def keys(self, *names):
        self.xdo("key", "--delay", 20, *names)

    def pixel(self, x, y):
        """The colour of one screen pixel as "#RRGGBB"."""
        out = self.run("import", "-window", "root", "-crop", f"1x1+{x}+{y}", "-depth", "8", "txt:-")
        for word in out.split():
            if word.startswith("#") and len(word) >= 7:
                return word[:7].upper()
        raise TestFailure(f"no pixel colour in {out!r}")

    def screenshot(self, path):
        self.run("import", "-window", "root", path, check=False)

    def focused(self):
        out = self.run("xdotool", "getwindowfocus", check=False).strip()
        return int(out) if out.isdigit() else None

    def answer(self, box, key="Return"):
        """Answers a message box from the keyboard, once it has the focus, and
        waits until it is gone."""
        wait_for(lambda: self.focused() == box.wid, f"'{box.title}' to get the keyboard focus",
                 explain=self.focused)
        self.key(key)
        wait_for(lambda: box.wid not in self.visible_windows(box.title),
                 f"'{box.title}' to close")

    def answer_box(self, title, key="Return"):
        """Waits for the message box with this title and answers it."""
        self.answer(self.wait_window(title), key)

    # --- AT-SPI --------------------------------------------------------------

    @property
    def atspi(self):
        if self._atspi is None:
            self._atspi = Accessibility(self.program_pid(), self.screen.scale)
        return self._atspi


def _near(a, b):
    """Two screen boxes that are the same, give or take a pixel."""
    return all(abs(p - q) <= 1 for p, q in zip(a, b))


class Node(NamedTuple):
    role: str
    name: str
    rect: Rect
    acc: object


class Accessibility:
    """The program as a screen reader sees it.

    Qt reports boxes in its own pixels, not in the screen's: on a scaled screen
    they are brought to the screen's pixels here, so they compare with what X
    shows."""

    def __init__(self, pid, scale=1.0):
        import pyatspi  # Debian's python3-pyatspi; needs DISPLAY and the session bus
        self.pyatspi = pyatspi
        self.scale = scale

        def find():
            for app in pyatspi.Registry.getDesktop(0):
                try:
                    if app is not None and app.get_process_id() == pid:
                        return app
                except Exception:
                    continue
            return None

        self.app = wait_for(find, "the program on the accessibility bus", interval=0.2)

    def _node(self, acc):
        acc.clearCache()  # captions change all the time; never answer from the cache
        try:
            e = acc.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
            rect = Rect(*(round(v * self.scale) for v in (e.x, e.y, e.width, e.height)))
        except NotImplementedError:
            rect = Rect(0, 0, 0, 0)
        return Node(self._role(acc), acc.name or "", rect, acc)

    @staticmethod
    def _role(acc):
        """The role's name as at-spi2-core 2.46 (Debian 12) gives it: 2.56
        (Debian 13) calls the push button "button", and the tests use one
        name for both."""
        name = acc.getRoleName()
        return "push button" if name == "button" else name

    def _showing(self, acc):
        return acc.getState().contains(self.pyatspi.STATE_SHOWING)

    def windows(self):
        """The program's shown top-level windows and boxes (a message box is an 'alert')."""
        self.app.clearCache()
        tops = (self.app.getChildAtIndex(i) for i in range(self.app.childCount))
        return [self._node(t) for t in tops if t is not None and self._showing(t)]

    def window(self, title, role=None):
        nodes = [n for n in self.windows() if n.name == title and role in (None, n.role)]
        check(len(nodes) == 1, f"{len(nodes)} accessible windows named '{title}'")
        return nodes[0]

    def box_shown(self, title):
        return any(n.role == "alert" and n.name == title for n in self.windows())

    def name(self, node):
        """The node's accessible name as it is now."""
        node.acc.clearCache()
        return node.acc.name or ""

    def caption(self, node):
        """What the control shows as it is now: its text, where it offers one
        (a cell is named "Ergebnis, Zehner: 4" and shows "4"), else its name."""
        node.acc.clearCache()
        try:
            text = node.acc.queryText()
        except NotImplementedError:
            return node.acc.name or ""
        return text.getText(0, -1)

    def descendants(self, node):
        acc = node.acc
        acc.clearCache()
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is None or not self._showing(child):
                continue
            child_node = self._node(child)
            yield child_node
            yield from self.descendants(child_node)

    def nodes_at(self, rect, within, role=None):
        """Shown nodes inside `within` whose screen box is `rect` (give or take a pixel)."""
        return [n for n in self.descendants(within)
                if _near(n.rect, rect) and (role is None or n.role == role)]

    def labels_at(self, rects, within, known=None, role="label"):
        """For each rectangle the one shown label (or control of `role`) there,
        or None; one walk of the tree.

        `known`, a dict the caller keeps for one window (or panel) where it
        stands, remembers where the last walk found each label: a label keeps
        its accessible object while its window lives, so when every rectangle
        asked for still shows the label found there, they are read in place
        with a few calls each instead of a walk of the whole window, which
        costs hundreds of calls and is what a busy machine makes slow."""
        if known:
            again = [self._known_at(known, rect) for rect in rects]
            if all(node is not None for node in again):
                return again
        labels = [n for n in self.descendants(within) if n.role == role]
        if known is not None:
            known.clear()
            known.update((n.rect, n.acc) for n in labels)
        found = []
        for rect in rects:
            here = [n for n in labels if _near(n.rect, rect)]
            check(len(here) <= 1, f"{len(here)} labels at {rect}")
            found.append(here[0] if here else None)
        return found

    def _known_at(self, known, rect):
        """The label a walk found at `rect`, if it is still shown there."""
        acc = next((acc for place, acc in known.items() if _near(place, rect)), None)
        if acc is None:
            return None
        acc.clearCache()
        if not self._showing(acc):
            return None
        node = self._node(acc)
        return node if _near(node.rect, rect) else None

    def label_at(self, rect, within):
        """The one shown label at `rect`, or None when none is shown there."""
        labels = self.nodes_at(rect, within, "label")
        check(len(labels) <= 1, f"{len(labels)} labels at {rect}")
        return labels[0] if labels else None

    def texts(self, node):
        """The captions of the labels inside a node, such as a message box."""
        return [n.name for n in self.descendants(node) if n.role == "label"]

    def button(self, node, name):
        """The one push button called `name` inside a node, such as a message box."""
        buttons = [n for n in self.descendants(node)
                   if n.role == "push button" and n.name.replace("&", "") == name]
        check(len(buttons) == 1, f"{len(buttons)} buttons '{name}' in '{node.name}'")
        return buttons[0]


# --- the start menu and the exercise forms -------------------------------------

MENU_TITLE = "Schriftliche Multiplikation"
MENU_PICTURES = {"Ende": (720, 840), "einreihig": (1680, 840), "zweireihig": (2880, 840),
                 "dreireihig": (4080, 840), "Info": (5040, 840)}
ONE_ROW_TITLE = "Einreihige Multiplikation"
TWO_ROW_TITLE = "Zweireihige Multiplikation"
THREE_ROW_TITLE = "Dreireihige Multiplikation"
INFO_TITLE = "Programm-Info"
# The top row of buttons: (Left, Width) in twips.
ONE_ROW_BUTTONS = {name: (960 + 840 * i, 855) for i, name in
                   enumerate(["Ende", "Hilfe", "mal E", "mal Z", "mal H", "Lücke", "Blatt"])}
MULTI_ROW_BUTTONS = {"Ende": (960, 855), "Hilfe": (1920, 855), "Normal": (2880, 975),
                     "Treppe": (3960, 975), "Bündig": (3960, 975), "Lücke": (5040, 855),
                     "Blatt": (6000, 855)}
GAP_PANEL = (960, 840, 5895, 3255)
# Places of a product from the ten-thousands to the units.
PLAIN_PRODUCT_LEFTS = [2160, 2760, 3360, 3960, 4560]
GAP_MULTIPLICAND_LEFTS = [600, 1200, 1800, 2400]
GAP_PRODUCT_LEFTS = [1200, 1800, 2400, 3000, 3600]


def menu_picture(menu, name):
    left, top = MENU_PICTURES[name]
    return menu.at(left, top, 495, 495)


def one_row_button(form, name):
    """A button of the one-row form's top row, on the screen."""
    left, width = ONE_ROW_BUTTONS[name]
    return form.at(left, 120, width, 495)


class Cell(NamedTuple):
    rect: Rect
    node: Node  # None while the cell is hidden


class ExerciseForm:
    """What every exercise form shows the pupil: buttons, digit keys, counters,
    and cells that take dropped digits."""

    BUTTONS = ONE_ROW_BUTTONS

    def __init__(self, session, window, atspi=None):
        self.session = session
        self.window = window
        self.atspi = atspi or session.atspi  # another copy of the program has its own
        self.node = self.atspi.window(window.title)
        self._known = {}
        self.points_cell = self.cell(240 + 60, 1680 + 120, 375, 255)  # under "R"
        self.errors_cell = self.cell(240 + 60, 2400 + 120, 375, 255)  # above "F"
        self.points_seen = self.errors_seen = 0

    def known(self, where):
        """What labels_at remembers of the window or panel standing at `where`."""
        return self._known.setdefault(tuple(where), {})

    def button(self, name):
        left, width = self.BUTTONS[name]
        return self.window.at(left, 120, width, 495)

    def press(self, name):
        self.session.click(self.button(name))

    def key(self, digit):
        return self.window.at(960 + 600 * digit, 4680, 495, 615)

    def cell(self, left, top, width, height, panel=None):
        """The label at a twips rectangle of the window (or of a panel, given
        as its node), with its node when it is shown."""
        within = panel or self.node
        if panel:
            rect = within.rect.offset(left, top, width, height, self.session.screen.scale)
        else:
            rect = self.window.at(left, top, width, height)
        return Cell(rect, self.atspi.labels_at([rect], within, self.known(within.rect))[0])

    def caption(self, cell):
        return self.atspi.caption(cell.node)

    def shown(self, cell, panel=None):
        """Whether a label is shown at the cell's place now."""
        within = panel or self.node
        return self.atspi.labels_at([cell.rect], within, self.known(within.rect))[0] is not None

    def button_caption(self, name):
        """The caption of the top-row button at the place of `name`."""
        buttons = self.atspi.nodes_at(self.button(name), self.node, "push button")
        check(len(buttons) == 1, f"{len(buttons)} buttons at the place of '{name}'")
        return buttons[0].name.replace("&", "")

    def counters(self):
        """(points, errors) as the two counters show them."""
        return self.caption(self.points_cell), self.caption(self.errors_cell)

    def wait_counters(self, points, errors):
        expected = (str(points), str(errors))
        wait_for(lambda: self.counters() == expected, f"(points, errors) to show {expected}",
                 explain=self.counters)

    def wait_panel(self, left, top, width, height):
        """A panel (the gap panel) once it lies at this twips rectangle."""
        rect = self.window.at(left, top, width, height)

        def panel():
            panels = self.atspi.nodes_at(rect, self.node)
            check(len(panels) <= 1, f"{len(panels)} panels at {rect}")
            return panels[0] if panels else None

        return wait_for(panel, f"the panel at {rect}")

    # Dropping digits.

    def drop(self, digit, cell):
        """Drags a digit key onto a cell; True if it was right, False if "Fehler" is shown."""
        self.session.drag(self.key(digit), cell.rect)

        def landed():
            # A wrong digit opens "Fehler" before the program answers any
            # query, so once the digit is readable the box is open, if any.
            if self.caption(cell) != str(digit):
                return None
            return "wrong" if self.atspi.box_shown("Fehler") else "right"

        return wait_for(landed, f"digit {digit} to land on the cell at {cell.rect}") == "right"

    def drop_right(self, digit, cell):
        """Drops the digit the cell expects: it must stay and earn a point."""
        check(self.drop(digit, cell), f"{digit} was reported wrong on the cell at {cell.rect}")
        self.points_seen += 1
        self.wait_counters(self.points_seen, self.errors_seen)

    def drop_wrong(self, digit, cell):
        """Drops a wrong digit: "Fehler" must show it in the cell, and once
        answered the cell is empty again and one error is counted."""
        check(not self.drop(digit, cell), f"{digit} was taken as right on the cell at {cell.rect}")
        self._answer_wrong(cell)

    def _answer_wrong(self, cell):
        box = self.session.wait_window("Fehler")
        box.check_title()
        self.session.answer(box)
        wait_for(lambda: self.caption(cell) == "", "the wrong digit to leave the cell")
        self.errors_seen += 1
        self.wait_counters(self.points_seen, self.errors_seen)

    def solve(self, cell):
        """Tries the digits 0 to 9 on an empty cell, as a guessing pupil would.

        Every wrong try must show "Fehler" with the digit still in the cell,
        leave the cell empty once the box is answered and count one error; the
        right digit must stay and earn one point. Returns the right digit.
        """
        check(self.caption(cell) == "", f"the cell at {cell.rect} is not empty")
        for digit in range(10):
            if self.drop(digit, cell):
                self.points_seen += 1
                self.wait_counters(self.points_seen, self.errors_seen)
                return digit
            self._answer_wrong(cell)
        raise TestFailure(f"no digit is right for the cell at {cell.rect}")


class OneRowForm(ExerciseForm):
    """The one-row form: its plain task and its gap panel."""

    def multiplicand_cells(self):
        return [self.cell(1560 + 600 * i, 1560, 495, 495) for i in range(4)]

    def multiplier_cell(self):
        return self.cell(4560, 1560, 495, 495)

    def product_cells(self):
        """Ten-thousands to units; a hidden cell has no node."""
        return [self.cell(left, 2640, 495, 615) for left in PLAIN_PRODUCT_LEFTS]

    def carry_cells(self):
        return [self.cell(1560 + 600 * i, 2040, 495, 375) for i in range(3)]

    def wait_gap_panel(self):
        """The gap panel, once it lies in its place over the task."""
        return self.wait_panel(*GAP_PANEL)

    def gap_cells(self, panel):
        """(multiplicand cells, multiplier cell, product cells from the ten-thousands)."""
        return ([self.cell(left, 720, 495, 495, panel) for left in GAP_MULTIPLICAND_LEFTS],
                self.cell(3600, 720, 495, 495, panel),
                [self.cell(left, 1800, 495, 615, panel) for left in GAP_PRODUCT_LEFTS])


class MultiRowForm(ExerciseForm):
    """The two-row or three-row form: a written multiplication with one
    partial-product row per multiplier digit and a sum row, in the task area
    and on the gap panel alike, laid out in columns 600 twips apart."""

    BUTTONS = MULTI_ROW_BUTTONS

    # rows: 2 or 3. Per form: (units column Left, multiplicand Top, row Tops of
    # the partial products and the sum) in the task area, then on the panel,
    # and the panel's rectangle in gap mode.
    LAYOUTS = {
        2: dict(units=5400, task_top=1200, row_tops=[1920, 2520, 3240],
                panel=(960, 840, 5895, 3255), panel_units=4440, panel_task_top=360,
                panel_row_tops=[1080, 1680, 2400], panel_units_width=495),
        3: dict(units=5760, task_top=840, row_tops=[1560, 2160, 2760, 3480],
                panel=(960, 720, 5895, 3495), panel_units=4800, panel_task_top=120,
                panel_row_tops=[840, 1440, 2040, 2760], panel_units_width=465),
    }

    def __init__(self, session, window, rows):
        super().__init__(session, window)
        self.rows = rows
        self.layout = self.LAYOUTS[rows]

    def row_lengths(self):
        """Digits of each partial product (zero cells included) and of the sum."""
        n = self.rows
        return [5 + (n - 1 - entry) for entry in range(n)] + [4 + n]

    def _written(self, units, task_top, row_tops, panel=None, units_width=495):
        """(multiplicand cells, multiplier cells, rows of cells left to right)."""
        def column(place):  # place 1 is the units column
            return units - 600 * (place - 1)
        n = self.rows
        # The multiplier ends in the units column; the dot stands between it
        # and the multiplicand.
        multiplicand = [self.cell(column(n + 5 - i), task_top, 495, 495, panel) for i in range(4)]
        multiplier = [self.cell(column(n - i), task_top, units_width if i == n - 1 else 495,
                                495, panel) for i in range(n)]
        rows = [[self.cell(column(length - i), top, 495, 495, panel) for i in range(length)]
                for top, length in zip(row_tops, self.row_lengths())]
        return multiplicand, multiplier, rows

    def task(self):
        return self._written(self.layout["units"], self.layout["task_top"], self.layout["row_tops"])

    def wait_gap_panel(self):
        return self.wait_panel(*self.layout["panel"])

    def panel_cells(self, panel):
        """The cells of the gap panel (its node, from wait_gap_panel)."""
        return self._written(self.layout["panel_units"], self.layout["panel_task_top"],
                             self.layout["panel_row_tops"], panel, self.layout["panel_units_width"])

    def number(self, cells):
        return int("".join(self.caption(c) for c in cells))


# --- the reward games ---------------------------------------------------------

REWARD_LABEL = (960, 4080, 5895, 375)
REWARD_TEXT = "Du hast eine Belohnung, klicke hier . . ."
NUMBER_CATCH_TITLE = "Zahlfange"
MEMORY_TITLE = "Memory"
# As a screen reader is told it: without the spaces that indent it in the box.
QUIT_QUESTION = "Dieses Spiel jetzt beenden?"


class ExercisePupil:
    """Solves the one-row form's plain tasks with right digits, as a pupil who
    knows the answers would: real drags, from the units up."""

    def __init__(self, form):
        self.form = form
        self.session = form.session
        self.solved = 0
        self.repeated = None  # the cell and digit that earn_on_one_cell drops

    def open_cells(self):
        """The empty product cells of the task on the screen, with the digit each
        one expects, units first."""
        at = self.form.window.at
        task = [at(1560 + 600 * i, 1560, 495, 495) for i in range(4)] + [at(4560, 1560, 495, 495)]
        product = [at(left, 2640, 495, 615) for left in PLAIN_PRODUCT_LEFTS]
        known = self.form.known(self.form.window.rect)
        nodes = self.form.atspi.labels_at(task + product, self.form.node, known)
        check(all(n is not None for n in nodes[:5]), "the task is not shown")
        caption = self.form.atspi.caption
        factor, times = int("".join(caption(n) for n in nodes[:4])), int(caption(nodes[4]))
        answer = str(factor * times)
        cells = [Cell(rect, n) for rect, n in zip(product, nodes[5:]) if n is not None]
        check(len(cells) == len(answer), f"{factor} * {times}: {len(cells)} product cells shown")
        pairs = zip(reversed(cells), reversed(answer))
        return [(cell, int(digit)) for cell, digit in pairs if caption(cell.node) == ""]

    def drop_right(self, cell, digit):
        check(self.form.drop(digit, cell), f"the right digit {digit} was taken for wrong")
        self.form.points_seen += 1

    def answer_solved(self):
        self.form.wait_counters(self.form.points_seen, self.form.errors_seen)
        self.session.answer_box("Malaufgabe")
        self.solved += 1

    def earn_on_one_cell(self, points):
        """Drops the units digit of the task again and again: each right drop
        earns a point, even onto a cell that shows the digit already."""
        if self.repeated is None:
            self.repeated = self.open_cells()[0]
            self.drop_right(*self.repeated)
        cell, digit = self.repeated
        while self.form.points_seen < points:
            self.session.drag(self.form.key(digit), cell.rect)
            self.form.points_seen += 1
            self.form.wait_counters(self.form.points_seen, self.form.errors_seen)

    def solve_until(self, solved):
        """Finishes tasks until `solved` tasks are solved in all."""
        while self.solved < solved:
            for cell, digit in self.open_cells():
                self.drop_right(cell, digit)
            self.answer_solved()

    def reward_shown(self):
        """Whether a reward label is shown (both may be, one over the other)."""
        labels = self.form.atspi.nodes_at(self.form.window.at(*REWARD_LABEL), self.form.node)
        return any(self.form.atspi.caption(label) == REWARD_TEXT for label in labels)

    def take_reward(self):
        """Clicks the reward label and returns the title of the game that opens."""
        check(self.reward_shown(), "no reward label is shown")
        self.session.click(self.form.window.at(*REWARD_LABEL))

        def opened():
            for title in (NUMBER_CATCH_TITLE, MEMORY_TITLE):
                if self.session.window_shown(title):
                    return title
            return None

        title = wait_for(opened, "a reward game to open")
        self.session.wait_window_gone(ONE_ROW_TITLE)
        return title


def answer_quit_question(session, window, key):
    """Waits for a game's quit question over `window` and answers it from the
    keyboard: "Return" is "Ja", "Escape" is "Nein"."""
    box = session.wait_window(window.title, besides=[window])
    texts = session.atspi.texts(session.atspi.window(window.title, "alert"))
    check(QUIT_QUESTION in texts, f"the quit question reads {texts}")
    session.answer(box, key)


class NumberCatchGame:
    """Form4 as the pupil sees it; the digits on the field are drawn, not controls."""

    END = (120, 120, 735, 495)
    ARROWS = {"Left": 1200, "Up": 1680, "Down": 2160, "Right": 2640}
    TARGET = (3480, 120, 375, 495)
    SPEED = (5040, 240, 1095, 255)

    def __init__(self, session):
        self.session = session
        self.window = session.wait_window(NUMBER_CATCH_TITLE)
        self.node = session.atspi.window(NUMBER_CATCH_TITLE)

    def target(self):
        label = self.session.atspi.label_at(self.window.at(*self.TARGET), self.node)
        return None if label is None else self.session.atspi.caption(label)

    def wait_target(self, digit):
        wait_for(lambda: self.target() == digit, f"the target digit to read {digit!r}",
                 explain=self.target)

    def click_arrow(self, direction):
        self.session.click(self.window.at(self.ARROWS[direction], 120, 495, 495))

    def slower(self, steps):
        """Clicks the scroll bar's right arrow."""
        x, y, w, h = self.window.at(*self.SPEED)
        for _ in range(steps):
            self.session.xdo("mousemove", x + w - 4, y + h // 2, "click", 1)

    def speed(self):
        bars = [n for n in self.session.atspi.descendants(self.node) if n.role == "scroll bar"]
        check(len(bars) == 1, f"{len(bars)} scroll bars in '{NUMBER_CATCH_TITLE}'")
        return int(bars[0].acc.queryValue().currentValue)


class MemoryBoard:
    """The memory window: 18 cards in two columns."""

    END = (120, 120, 735, 495)

    def __init__(self, session):
        self.session = session
        self.window = session.wait_window(MEMORY_TITLE)
        self.node = session.atspi.window(MEMORY_TITLE)
        # Every card found in one walk; each is then read in place.
        self.known = {}
        session.atspi.labels_at([self.card(k) for k in range(1, 19)], self.node, self.known,
                                "push button")

    def card(self, k):
        left = 1080 if k <= 9 else 3720
        return self.window.at(left, 240 + 600 * ((k - 1) % 9), 2535, 495)

    def card_node(self, k):
        """The card's node: a button that shows its face as text."""
        card = self.session.atspi.labels_at([self.card(k)], self.node, self.known,
                                            "push button")[0]
        check(card is not None, f"card {k} is not shown")
        return card

    def face(self, k):
        return self.session.atspi.caption(self.card_node(k))

    def turn(self, k):
        """Clicks card k and returns its face once it is up."""
        self.session.click(self.card(k))
        return wait_for(lambda: self.face(k), f"card {k} to turn up")

    def colour(self, k):
        """The background colour of card k, from a pixel near its left edge."""
        x, y, _, h = self.card(k)
        return self.session.pixel(x + 3, y + h // 2)

    def find_pair(self):
        """Turns card 1 and then the others until its partner shows; returns both."""
        first = self.turn(1)
        for k in range(2, 19):
            if self.turn(k) == first:
                return 1, k
            self.turn(1)  # turns the unequal pair back, and card 1 up again
        raise TestFailure(f"card 1 ({first}) has no partner")


def open_one_row(session):
    """From the start menu to the one-row form, by clicking "einreihig"."""
    menu = session.wait_window(MENU_TITLE)
    session.click(menu_picture(menu, "einreihig"))
    return OneRowForm(session, session.wait_window(ONE_ROW_TITLE))


def open_multi_row(session, rows):
    """From the start menu to the two-row or three-row form."""
    menu = session.wait_window(MENU_TITLE)
    session.click(menu_picture(menu, "zweireihig" if rows == 2 else "dreireihig"))
    title = TWO_ROW_TITLE if rows == 2 else THREE_ROW_TITLE
    return MultiRowForm(session, session.wait_window(title), rows)


def send_close_request(display, wid):
    """WM_PROTOCOLS/WM_DELETE_WINDOW to a window, through Xlib (no extra tool needed)."""
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.c_void_p]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    dpy = xlib.XOpenDisplay(display.encode())
    check(dpy, f"cannot open display {display}")
    try:
        event = Event()
        msg = event.xclient
        msg.type = 33  # ClientMessage
        msg.window = wid
        msg.message_type = xlib.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
        msg.format = 32
        msg.data[0] = xlib.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
        msg.data[1] = 0  # CurrentTime
        check(xlib.XSendEvent(dpy, wid, 0, 0, ctypes.byref(event)), "XSendEvent failed")
        xlib.XFlush(dpy)
    finally:
        xlib.XCloseDisplay(dpy)


def test_limit():
    """Seconds this test may take in all, as ctest grants them."""
    return int(os.environ.get("SM_TEST_LIMIT", DEFAULT_TEST_LIMIT))


def _stopped(signum, frame, started):
    """Why the test stops: where it stood (printed) and what it waited for."""
    print("the test stood at:\n" + "".join(traceback.format_stack(frame, limit=12)),
          file=sys.stderr)
    message = f"stopped by signal {signal.Signals(signum).name}"
    if started is not None:
        message += f" after {time.monotonic() - started:.0f} s"
    if _waiting:
        what, explain = _waiting[-1]
        message += f", waiting for {what}{_seen(explain)}"
    return TestFailure(message)


def guarded_child():
    """In a process a test starts to do part of its work: the test's alarm
    ends it with SIGTERM, which ends its session cleanly and tells where it
    stood."""
    def stop(signum, frame):
        raise _stopped(signum, frame, None)

    signal.signal(signal.SIGTERM, stop)


def run(body, usage="PATH/TO/schriftliche-multiplikation"):
    """Runs body(*arguments of the command line) in a D-Bus session of its
    own, until the alarm a little before the test's limit; a TestFailure
    ends the process with 1."""
    required = len(usage.partition("[")[0].split())
    given = len(sys.argv) - 1
    if given < required or (given > required and "[" not in usage):
        sys.exit(f"usage: {sys.argv[0]} {usage}")
    _private_bus()
    started = time.monotonic()

    def give_up(signum, frame):
        raise _stopped(signum, frame, started)

    signal.signal(signal.SIGALRM, give_up)
    signal.signal(signal.SIGTERM, give_up)
    limit = test_limit()
    signal.alarm(limit - max(20, limit // 10))
    try:
        body(*sys.argv[1:])
    except TestFailure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    print(f"passed in {time.monotonic() - started:.1f} s")


def failure_screenshot(session):
    """The screen as it was, beside the test's other output in the build tree."""
    shot = os.path.abspath(os.path.splitext(os.path.basename(sys.argv[0]))[0] + "-failure.png")
    session.screenshot(shot)
    print(f"screen at the failure: {shot}", file=sys.stderr)


def main(test, env=None, wrapper=None, screen=Screen()):
    """Runs test(session) against the executable named on the command line,
    with env added to the program's environment, under a wrapper command if
    given, on the screen given."""
    def body(executable):
        with Session(os.path.abspath(executable), env, wrapper, screen) as session:
            try:
                test(session)
            except Exception:
                failure_screenshot(session)
                raise

    run(body)
