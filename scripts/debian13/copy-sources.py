#!/usr/bin/python3
"""Copies the source tree into the Debian 13 root for scripts/test-debian13.

    copy-sources.py SOURCE TARGET  < NUL-separated relative paths

The paths to copy come on standard input (what git knows); without any, every
file but those in build folders and hidden folders at the top. Only files
whose content differs are written, so that the build in the root, which goes
by the files' times, builds only what changed, even from a fresh clone. Files
in TARGET that SOURCE no longer has are removed; TARGET's build folder stays.
"""

import os
import shutil
import sys


def listed_files(source):
    listed = [p for p in sys.stdin.buffer.read().decode().split("\0") if p]
    if not listed:
        for folder, dirs, files in os.walk(source):
            if folder == source:
                dirs[:] = [d for d in dirs if not d.startswith(("build", ".", "obj-"))]
            listed += [os.path.relpath(os.path.join(folder, f), source) for f in files]
    return {p for p in listed if os.path.lexists(os.path.join(source, p))}


def same(a, b):
    if os.path.islink(a) or os.path.islink(b):
        return os.path.islink(a) and os.path.islink(b) and os.readlink(a) == os.readlink(b)
    if not os.path.isfile(b) or os.path.getsize(a) != os.path.getsize(b):
        return False
    with open(a, "rb") as x, open(b, "rb") as y:
        return x.read() == y.read()


def copy(a, b):
    os.makedirs(os.path.dirname(b), exist_ok=True)
    if os.path.lexists(b):
        os.remove(b)
    if os.path.islink(a):
        os.symlink(os.readlink(a), b)
    else:
        shutil.copyfile(a, b)
        shutil.copymode(a, b)


def main(source, target):
    wanted = listed_files(source)
    for relative in wanted:
        a, b = os.path.join(source, relative), os.path.join(target, relative)
        if not same(a, b):
            copy(a, b)
    for folder, dirs, files in os.walk(target):
        if folder == target:
            dirs[:] = [d for d in dirs if d != "build"]
        for name in files:
            path = os.path.join(folder, name)
            if os.path.relpath(path, target) not in wanted:
                os.remove(path)


if __name__ == "__main__":
    main(*sys.argv[1:])
