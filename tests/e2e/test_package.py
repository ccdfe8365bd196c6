#!/usr/bin/python3
"""The Debian package as a school's technician gets it: built from a copy of
the source tree with dpkg-buildpackage, as a package repository builds it for
each release, clean for lintian, holding exactly the program, its menu entry,
metainfo, icons and documents, depending on what it loads, and, unpacked into
a private root, started the way the menu entry starts it: the start menu
comes up with the package's window icon; the entry's action for the
projector starts it twice as large; its action for teachers opens the
window "Klassensatz", where a class set is chosen and saved by keys alone
and read over AT-SPI."""

import configparser
import os
import shutil
import subprocess
import tempfile

from e2elib import MENU_TITLE, STEP_LIMIT, Session, check, failure_screenshot, run
from keyboardlib import KeyboardPupil
from sheetlib import pdf_pages

APP_ID = "io.github.team_schriftliche_multiplikation.trainer"
# The package build compiles the program again: minutes on a quiet machine,
# a quarter of an hour on a busy one; the limit says the build hung.
BUILD_LIMIT = 2000  # seconds
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
EXPECTED_FILES = {
    "usr/bin/schriftliche-multiplikation",
    f"usr/share/applications/{APP_ID}.desktop",
    f"usr/share/metainfo/{APP_ID}.metainfo.xml",
    f"usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg",
    *(f"usr/share/icons/hicolor/{s}x{s}/apps/{APP_ID}.png" for s in ICON_SIZES),
    "usr/share/man/man1/schriftliche-multiplikation.1.gz",
    "usr/share/man/de/man1/schriftliche-multiplikation.1.gz",
    "usr/share/doc/schriftliche-multiplikation/copyright",
    "usr/share/doc/schriftliche-multiplikation/changelog.gz",
}
# Loaded at run time, so no library dependency names them: the fonts, Qt's
# German texts, CUPS and Qt's SVG image plugin, by the names of each release.
LOADED_PACKAGES = {
    "12": ("fonts-liberation", "qt6-translations-l10n", "libcups2", "libqt6svg6"),
    "13": ("fonts-liberation", "qt6-translations-l10n", "libcups2t64", "qt6-svg-plugins"),
}
LIBRARY_PACKAGES = {"12": ("libqt6widgets6", "libqt6core6"),
                    "13": ("libqt6widgets6", "libqt6core6t64")}


def command(*cmd):
    result = subprocess.run(cmd, capture_output=True, text=True, timeout=STEP_LIMIT)
    check(result.returncode == 0,
          f"{' '.join(cmd)} failed ({result.returncode}):\n{result.stdout}{result.stderr}")
    return result.stdout


def debian_release():
    """The major version of the Debian release the test runs on."""
    with open("/etc/os-release", encoding="utf-8") as f:
        fields = dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line)
    check(fields.get("ID") == "debian" and fields.get("VERSION_ID", "").strip('"') in LOADED_PACKAGES,
          f"no expectations for {fields.get('PRETTY_NAME')}")
    return fields["VERSION_ID"].strip('"')


def copy_sources(source_dir, to):
    """The source tree without its build folders and hidden folders, so that
    the package build changes nothing in the checkout."""
    def left_out(folder, names):
        if os.path.samefile(folder, source_dir):
            return [n for n in names if n.startswith(("build", ".", "obj-"))]
        return []
    shutil.copytree(source_dir, to, ignore=left_out, symlinks=True)


def build_package(source_dir, tmp):
    """What `dpkg-buildpackage -b` makes, without the tests (scripts/test runs
    them): the program's package beside its debugging symbols."""
    tree = os.path.join(tmp, "schriftliche-multiplikation")
    copy_sources(source_dir, tree)
    env = dict(os.environ, DEB_BUILD_OPTIONS="nocheck")
    result = subprocess.run(["dpkg-buildpackage", "-b", "-us", "-uc", "-J2"], cwd=tree, env=env,
                            capture_output=True, text=True, timeout=BUILD_LIMIT)
    check(result.returncode == 0,
          f"dpkg-buildpackage failed ({result.returncode}):\n{result.stdout[-4000:]}"
          f"{result.stderr[-4000:]}")
    debs = [f for f in os.listdir(tmp) if f.endswith(".deb") and "-dbgsym_" not in f]
    check(len(debs) == 1, f"dpkg-buildpackage made {debs}")
    return os.path.join(tmp, debs[0])


def check_contents(deb):
    files = set()
    for line in command("dpkg", "-c", deb).splitlines():
        mode, owner, _size, _date, _time, path = line.split(None, 5)
        check(owner == "root/root", f"{path} belongs to {owner}")
        if not mode.startswith("d"):
            files.add(path.removeprefix("./"))
    check(files == EXPECTED_FILES,
          f"the package holds more: {sorted(files - EXPECTED_FILES)}, "
          f"misses: {sorted(EXPECTED_FILES - files)}")


def check_dependencies(deb, release):
    """The package names what it needs by this release's names, and all of it
    is here, so the unpacked program runs against the system's own packages."""
    depends = command("dpkg-deb", "-f", deb, "Depends")
    names = [group.split()[0] for group in depends.replace("|", ",").split(",") if group.strip()]
    for name in LOADED_PACKAGES[release] + LIBRARY_PACKAGES[release]:
        check(name in names, f"Depends lacks {name}: {depends}")
    for name in names:
        status = subprocess.run(["dpkg-query", "-W", "-f=${Status}", name],
                                capture_output=True, text=True).stdout
        check(status == "install ok installed", f"the dependency {name} is not installed")


def menu_entry_commands(root):
    """The commands of the menu entry, of its projector action and of its
    class-set action, with the program as a desktop would find it on PATH."""
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(os.path.join(root, f"usr/share/applications/{APP_ID}.desktop"), encoding="utf-8")
    desktop = entry["Desktop Entry"]
    check(desktop["Icon"] == APP_ID, f"the menu entry's icon is {desktop['Icon']}")
    check(desktop["Actions"] == "beamer;klassensatz;",
          f"the menu entry's actions are {desktop['Actions']}")
    actions = [entry["Desktop Action beamer"], entry["Desktop Action klassensatz"]]
    names = [action["Name"] for action in actions]
    check(names == ["Große Ansicht (Beamer)", "Klassensatz erstellen …"],
          f"the actions are named {names}")
    commands = []
    for section in (desktop, *actions):
        program, *arguments = section["Exec"].split()
        found = shutil.which(program, path=os.path.join(root, "usr/bin"))
        check(found is not None, f"the menu entry starts '{section['Exec']}', not in usr/bin")
        commands.append([found, *arguments])
    return commands


def start_from_menu_entry(command, size):
    program, *arguments = command
    with Session(program, arguments=arguments) as session:
        try:
            menu = session.wait_window(MENU_TITLE)
            check((menu.rect.w, menu.rect.h) == size, f"the start menu is {menu.rect}")
            icon = session.run("xprop", "-id", str(menu.wid), "_NET_WM_ICON")
            check("Icon (" in icon, "the start menu has no window icon")
            menu.request_close()
            check(session.wait_exit() == 0, "the program did not exit with code 0")
        except Exception:
            failure_screenshot(session)
            raise


def choose_by_keys(session, pupil, path):
    """3 sheets, dreireihig, saved under the name typed into the save dialog;
    the box that follows is heard whole."""
    pupil.wait_window("Klassensatz")
    pupil.wait_focus("Anzahl der Blätter")
    pupil.press("ctrl+a", "3", "Tab")
    pupil.wait_focus("einreihig")
    pupil.press("Down", "Down")
    pupil.wait_focus("dreireihig")
    pupil.tab_to("Speichern …")
    pupil.press("space")
    pupil.wait_window("Klassensatz speichern", role="dialog")
    pupil.press("ctrl+a")
    session.xdo("type", "--delay", 20, path)
    pupil.press("Return")
    texts = pupil.answer("Klassensatz", key="Escape")
    heard = " ".join(texts)
    check("Der Klassensatz ist gespeichert in" in heard and path in heard
          and "3 Rechenblätter, danach ihre Lösungsblätter." in heard,
          f"the box after saving reads {texts}")
    pupil.wait_window("Klassensatz")
    pupil.press("Escape")


def class_set_from_menu_entry(command, tmp):
    """The teachers' action: the window, a class set chosen and saved by keys,
    the program ended with Esc; a PDF of 12 pages whose headings number the
    sheets 1 to 3, and nothing stored in the user's home."""
    program, *arguments = command
    home = os.path.join(tmp, "home")
    os.mkdir(home)
    path = os.path.join(tmp, "klasse 3b.pdf")
    with Session(program, arguments=arguments, env={"HOME": home}) as session:
        try:
            choose_by_keys(session, KeyboardPupil(session), path)
            check(session.wait_exit() == 0, "the program did not exit with code 0")
        except Exception:
            failure_screenshot(session)
            raise
    pages = pdf_pages(path)
    check(len(pages) == 12, f"the class set has {len(pages)} pages")
    headings = [line.strip() for page in pages for line in page if "Multiplikation (" in line]
    check(headings == [f"Dreireihige Multiplikation ({kind} {n})"
                       for kind in ("Rechenblatt", "Lösungsblatt") for n in (1, 2, 3)],
          f"the headings are {headings}")
    stored = [os.path.join(d, f) for d, _, files in os.walk(home) for f in files]
    check(not any(f.endswith("QtProject.conf") for f in stored), f"the home holds {stored}")


def body(source_dir, version):
    release = debian_release()
    tmp = tempfile.mkdtemp(prefix="sm-package-")
    try:
        # SM_PACKAGE names a package built already from the same sources
        # (scripts/test-debian13 builds it once, with its tests).
        deb = os.environ.get("SM_PACKAGE") or build_package(os.path.abspath(source_dir), tmp)
        check(os.path.basename(deb) == f"schriftliche-multiplikation_{version}_amd64.deb",
              f"the package is {os.path.basename(deb)}, the program's version {version}")
        # No errors and no warnings; notes for information are allowed.
        command("lintian", "--fail-on", "error,warning", deb)
        check_contents(deb)
        check_dependencies(deb, release)
        root = os.path.join(tmp, "root")
        command("dpkg-deb", "-x", deb, root)
        entry, projector, class_set = menu_entry_commands(root)
        start_from_menu_entry(entry, (420, 447))
        start_from_menu_entry(projector, (840, 894))
        class_set_from_menu_entry(class_set, tmp)
        print(f"{os.path.basename(deb)} on Debian {release}: lintian clean, "
              f"{len(EXPECTED_FILES)} files, started from its menu entry and its two actions")
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    run(body, "SOURCE_DIR VERSION")
