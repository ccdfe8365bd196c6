#!/usr/bin/python3
"""The built program keeps no plain-text password: the teacher's password is
compared by its digest, so `strings` finds it nowhere in the binary."""

import subprocess
import sys

PASSWORD = "Lehrer"


def main():
    found = subprocess.run(["strings", "-a", "-n", "4", sys.argv[1]], capture_output=True,
                           text=True, check=True).stdout
    hits = [line for line in found.splitlines() if PASSWORD.lower() in line.lower()]
    if hits:
        print(f"FAIL: the binary holds {hits[:5]}", file=sys.stderr)
        sys.exit(1)
    print("passed")


if __name__ == "__main__":
    main()
