"""A print scheduler of the test's own: its own configuration, spool, state,
logs and socket in a temporary folder, run as the user who runs the tests,
so that every printing test sets up the queues it relies on (and may stop,
kill or leave without a default printer the scheduler it prints through)
and nothing of the machine's print set-up is used or changed.

The program and the lp tools are pointed at it with CUPS_SERVER and
CUPS_SERVERROOT (where libcups reads the system's lpoptions, so no default
chosen elsewhere leaks in)."""

import grp
import os
import pwd
import re
import shutil
import signal
import socket
import struct
import subprocess
import tempfile
import threading

from e2elib import STEP_LIMIT, Session, TestFailure, failure_screenshot, run, wait_for

CUPSD = "/usr/sbin/cupsd"
PDF_DRIVER = "lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd"


def _user_name():
    try:
        return pwd.getpwuid(os.getuid()).pw_name
    except KeyError:
        return str(os.getuid())


def _group_name():
    try:
        return grp.getgrgid(os.getgid()).gr_name
    except KeyError:
        return str(os.getgid())


class Scheduler:
    def __init__(self, extra_config=""):
        if not os.path.exists(CUPSD):
            raise TestFailure(f"no {CUPSD}: scripts/setup --test installs cups")
        self.root = tempfile.mkdtemp(prefix="sm-cupsd-")
        for folder in ("conf", "spool", "cache", "state", "log", "tmp", "out"):
            os.mkdir(os.path.join(self.root, folder))
        if os.geteuid() == 0:
            # Run by root, the scheduler runs its filters as the user lp,
            # who must reach the spool and write temporary files.
            os.chmod(self.root, 0o755)
            os.chmod(self.path("tmp"), 0o1777)
        self.socket = self.path("cups.sock")
        self.extra_config = extra_config
        self.proc = None

    def path(self, *parts):
        return os.path.join(self.root, *parts)

    @property
    def env(self):
        """What points libcups (the program's and the lp tools') at this
        scheduler; None removes a variable that would choose a printer."""
        return {"CUPS_SERVER": self.socket, "CUPS_SERVERROOT": self.path("conf"), "PRINTER": None,
                "LPDEST": None}

    def _write_config(self):
        with open(self.path("conf", "cupsd.conf"), "w") as conf:
            conf.write(f"Listen {self.socket}\nLogLevel warn\nBrowsing No\nWebInterface No\n"
                       "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n"
                       "</Location>\n<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                       f"  </Limit>\n</Policy>\n{self.extra_config}")
        # An ordinary user's scheduler runs everything as that user; root's
        # keeps its default, the user lp.
        user = "" if os.geteuid() == 0 else f"User {_user_name()}\nGroup {_group_name()}\n"
        with open(self.path("conf", "cups-files.conf"), "w") as files:
            files.write("FileDevice Yes\n" + user + "".join(
                f"{key} {self.path(folder)}\n" for key, folder in (
                    ("ServerRoot", "conf"), ("RequestRoot", "spool"), ("CacheDir", "cache"),
                    ("StateDir", "state"), ("TempDir", "tmp"))) + "".join(
                f"{key} {self.path('log', name)}\n" for key, name in (
                    ("AccessLog", "access_log"), ("ErrorLog", "error_log"), ("PageLog", "page_log"))))

    def start(self):
        if self.proc is None or self.proc.poll() is not None:
            self._write_config()
            self.proc = subprocess.Popen(
                [CUPSD, "-f", "-c", self.path("conf", "cupsd.conf"), "-s",
                 self.path("conf", "cups-files.conf")],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        wait_for(lambda: "is running" in self.lp("lpstat", "-r", check=False),
                 "the test's own print scheduler to answer", interval=0.1,
                 explain=self._log_tail)
        return self

    def _log_tail(self):
        try:
            with open(self.path("log", "error_log"), errors="replace") as log:
                return log.read()[-500:] or "an empty error log"
        except OSError:
            return "no error log"

    def lp(self, *cmd, check=True):
        env = {k: v for k, v in os.environ.items() if k not in ("PRINTER", "LPDEST")}
        env.update({k: v for k, v in self.env.items() if v is not None})
        result = subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=STEP_LIMIT)
        if check and result.returncode != 0:
            raise TestFailure(f"{' '.join(cmd)} failed: {result.stderr.strip()}")
        return result.stdout + result.stderr

    def add_pdf_queue(self, name, default=False):
        """A queue on A4 paper that writes each job's PDF into out/NAME.pdf;
        returns that path."""
        output = self.path("out", name + ".pdf")
        self.lp("lpadmin", "-p", name, "-E", "-v", "file://" + output, "-m", PDF_DRIVER,
                "-o", "PageSize=A4", "-o", "media-default=iso_a4_210x297mm")
        if default:
            self.lp("lpadmin", "-d", name)
        return output

    def stop_queue(self, name):
        self.lp("cupsdisable", name)

    def start_queue(self, name):
        self.lp("cupsenable", name)

    def refuse_jobs(self, name):
        self.lp("cupsreject", name)

    def jobs(self):
        """The ids of every job the scheduler knows, finished ones included."""
        return [line.split()[0] for line in self.lp("lpstat", "-W", "all", "-o").splitlines()
                if line.strip()]

    def pending_jobs(self):
        """The jobs not yet printed to the end."""
        return [line.split()[0] for line in self.lp("lpstat", "-o").splitlines() if line.strip()]

    def signal(self, number):
        os.kill(self.proc.pid, number)

    def stop(self):
        """SIGSTOP, and back once the scheduler no longer runs."""
        self.signal(signal.SIGSTOP)
        wait_for(lambda: self.process_state() == "T", "the test's scheduler to stop",
                 explain=lambda: f"its state is {self.process_state()}")

    def process_state(self):
        with open(f"/proc/{self.proc.pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0]

    def requests(self, operation):
        """The answers to every request of this IPP operation, as the access log has them."""
        with open(self.path("log", "access_log")) as log:
            return [line.rsplit(" ", 1)[1].strip() for line in log if f" {operation} " in line]

    def kill(self):
        self.signal(signal.SIGKILL)
        self.proc.wait(STEP_LIMIT)

    def close(self):
        if self.proc is not None and self.proc.poll() is None:
            self.signal(signal.SIGCONT)
            self.proc.terminate()
            try:
                self.proc.wait(STEP_LIMIT)
            except subprocess.TimeoutExpired:
                self.kill()
        shutil.rmtree(self.root, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False


class StopOnRequest:
    """A relay between the program and the test's scheduler that stops the
    scheduler (SIGSTOP) just before a request of one IPP operation reaches it,
    and then passes the request on: the scheduler finds it whole in its socket
    when it goes on, as after a stop that came while the program sent it.
    Point the program at it with its env."""

    OPERATIONS = {"Create-Job": 0x0005, "Send-Document": 0x0006, "Cancel-Job": 0x0008,
                  "Release-Job": 0x000D}

    def __init__(self, scheduler, operation):
        self.scheduler = scheduler
        # An IPP request's header: version, operation, request id, then the charset.
        self.header = re.compile(rb"[\x01\x02][\x00\x01]" + struct.pack(">H", self.OPERATIONS[operation])
                                 + rb".{4}\x01\x47\x00\x12attributes-charset", re.S)
        self.stopped = threading.Event()
        self.socket = scheduler.path("relay.sock")
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listener.bind(self.socket)
        self.listener.listen(16)
        threading.Thread(target=self._accept, daemon=True).start()

    @property
    def env(self):
        return dict(self.scheduler.env, CUPS_SERVER=self.socket)

    def _accept(self):
        while True:
            try:
                program, _ = self.listener.accept()
            except OSError:
                return  # closed
            upstream = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            upstream.connect(self.scheduler.socket)
            threading.Thread(target=self._pass, args=(program, upstream, True), daemon=True).start()
            threading.Thread(target=self._pass, args=(upstream, program, False), daemon=True).start()

    def _pass(self, source, target, to_scheduler):
        seen = b""
        try:
            while data := source.recv(65536):
                if to_scheduler and not self.stopped.is_set():
                    seen = seen[-64:] + data
                    if self.header.search(seen):
                        self.scheduler.stop()
                        self.stopped.set()
                target.sendall(data)
            # The other side sees the end of the connection as it was made.
            target.shutdown(socket.SHUT_WR)
        except OSError:
            pass

    def close(self):
        self.listener.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False


def main(test, set_up, env=None, wrapper=None):
    """Runs test(session, scheduler, queues) against the executable named on
    the command line, with a scheduler of the test's own that the program
    prints through; set_up(scheduler) adds the queues the test relies on
    and returns what the test needs to know of them."""
    def body(executable):
        with Scheduler() as scheduler:
            scheduler.start()
            queues = set_up(scheduler)
            with Session(os.path.abspath(executable), {**scheduler.env, **(env or {})},
                         wrapper) as session:
                try:
                    test(session, scheduler, queues)
                except Exception:
                    failure_screenshot(session)
                    raise

    run(body)
