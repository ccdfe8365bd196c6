#!/usr/bin/python3
"""The Debian package as a school's technician gets it: built from the build
tree, clean for lintian, holding exactly the program, its menu entry,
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
# Loaded at run time, so no library dependency names them.
RUNTIME_PACKAGES = ("fonts-liberation", "qt6-translations-l10n", "libcups2", "libqt6svg6")
LIBRARY_PACKAGES = ("libqt6widgets6",)


def command(*cmd):
    result = subprocess.run(cmd, capture_output=True, text=True, timeout=STEP_LIMIT)
    check(result.returncode == 0,
          f"{' '.join(cmd)} failed ({result.returncode}):\n{result.stdout}{result.stderr}")
    return result.stdout


def build_package(build_dir, out_dir):
    """What `cmake --build build --target package` makes, written to out_dir so
    that nothing in the build tree changes while other tests run."""
    command("cpack", "--config", os.path.join(build_dir, "CPackConfig.cmake"), "-B", out_dir)
    debs = [f for f in os.listdir(out_dir) if f.endswith(".deb")]
    check(len(debs) == 1, f"cpack made {debs}")
    return os.path.join(out_dir, debs[0])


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


def check_dependencies(deb):
    """The package names what it needs, and all of it is here, so the
    unpacked program runs against the system's own packages."""
    depends = command("dpkg-deb", "-f", deb, "Depends")
    names = [group.split()[0] for group in depends.replace("|", ",").split(",") if group.strip()]
    for name in RUNTIME_PACKAGES + LIBRARY_PACKAGES:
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


def body(build_dir):
    tmp = tempfile.mkdtemp(prefix="sm-package-")
    try:
        deb = build_package(os.path.abspath(build_dir), os.path.join(tmp, "out"))
        # No errors and no warnings; notes for information are allowed.
        command("lintian", "--fail-on", "error,warning", deb)
        check_contents(deb)
        check_dependencies(deb)
        root = os.path.join(tmp, "root")
        command("dpkg-deb", "-x", deb, root)
        entry, projector, class_set = menu_entry_commands(root)
        start_from_menu_entry(entry, (420, 447))
        start_from_menu_entry(projector, (840, 894))
        class_set_from_menu_entry(class_set, tmp)
        print(f"{os.path.basename(deb)}: lintian clean, {len(EXPECTED_FILES)} files, "
              "started from its menu entry and its two actions")
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    run(body, "BUILD_DIR")
