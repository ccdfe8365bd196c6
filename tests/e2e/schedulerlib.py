"""A print scheduler of the test's own: its own configuration, spool and
state in a temporary folder, reached through its own socket, so that a test
may stop it, kill it or leave it without a default printer while the shared
scheduler of scripts/test goes on serving the other tests.

The program is pointed at it with CUPS_SERVER and CUPS_SERVERROOT (where
libcups reads the system's lpoptions, so no default chosen elsewhere leaks
in). cupsd must run as root; elsewhere the test fails and says why."""

import os
import shutil
import signal
import subprocess
import tempfile
import time

from e2elib import TestFailure, check, wait_for

CUPSD = "/usr/sbin/cupsd"
PDF_DRIVER = "lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd"


class Scheduler:
    def __init__(self, extra_config=""):
        if os.geteuid() != 0:
            raise TestFailure("a print scheduler of the test's own needs root: run scripts/test as root")
        if not os.path.exists(CUPSD):
            raise TestFailure(f"no {CUPSD}: scripts/setup --test installs cups")
        self.root = tempfile.mkdtemp(prefix="sm-cupsd-")
        os.chmod(self.root, 0o755)
        for folder in ("conf", "spool", "cache", "state", "log", "tmp", "out"):
            os.mkdir(os.path.join(self.root, folder))
        # Filters run as the scheduler's user lp and write their temporary files here.
        os.chmod(self.path("tmp"), 0o1777)
        self.socket = self.path("cups.sock")
        self.extra_config = extra_config
        self.proc = None

    def path(self, *parts):
        return os.path.join(self.root, *parts)

    @property
    def env(self):
        """What points libcups (the program's and the lp tools') at this scheduler."""
        return {"CUPS_SERVER": self.socket, "CUPS_SERVERROOT": self.path("conf"), "PRINTER": None,
                "LPDEST": None}

    def _write_config(self):
        with open(self.path("conf", "cupsd.conf"), "w") as conf:
            conf.write(f"Listen {self.socket}\nLogLevel warn\nBrowsing No\nWebInterface No\n"
                       "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n"
                       "</Location>\n<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                       f"  </Limit>\n</Policy>\n{self.extra_config}")
        with open(self.path("conf", "cups-files.conf"), "w") as files:
            files.write("FileDevice Yes\n" + "".join(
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
                 "the test's own print scheduler to answer", interval=0.1)
        return self

    def lp(self, *cmd, check=True):
        env = {k: v for k, v in os.environ.items() if k not in ("PRINTER", "LPDEST")}
        env.update({k: v for k, v in self.env.items() if v is not None})
        result = subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=30)
        if check and result.returncode != 0:
            raise TestFailure(f"{' '.join(cmd)} failed: {result.stderr.strip()}")
        return result.stdout + result.stderr

    def add_pdf_queue(self, name):
        """A queue that writes each job's PDF into out/NAME.pdf; returns that path."""
        output = self.path("out", name + ".pdf")
        self.lp("lpadmin", "-p", name, "-E", "-v", "file://" + output, "-m", PDF_DRIVER,
                "-o", "PageSize=A4", "-o", "media-default=iso_a4_210x297mm")
        return output

    def jobs(self):
        """The ids of every job the scheduler knows, finished ones included."""
        return [line.split()[0] for line in self.lp("lpstat", "-W", "all", "-o").splitlines()
                if line.strip()]

    def signal(self, number):
        os.kill(self.proc.pid, number)

    def kill(self):
        self.signal(signal.SIGKILL)
        self.proc.wait(10)

    def close(self):
        if self.proc is not None and self.proc.poll() is None:
            self.signal(signal.SIGCONT)
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.kill()
        shutil.rmtree(self.root, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False
