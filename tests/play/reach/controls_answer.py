#!/usr/bin/env python3
"""Runs the driver with the given arguments, then holds each "dump" that its script printed: every control that
shows answers a tap on its middle, rather than something in front of it taking the tap (a screen's shield over
the menu's buttons that show through it). Exits non-zero on the driver's failure or on such a control, naming
it."""
import json
import subprocess
import sys


def main():
    run = subprocess.run(sys.argv[1:], stdout=subprocess.PIPE, text=True)
    sys.stdout.write(run.stdout)
    if run.returncode != 0:
        return run.returncode
    faults = []
    dumps = 0
    for line in run.stdout.splitlines():
        if not line.startswith("{") or '"controls"' not in line:
            continue
        dumps += 1
        for control in json.loads(line)["controls"]:
            if not control["reached"]:
                faults.append(f'dump {dumps}: the control "{control["name"]}" ("{control["text"]}") shows, '
                              f'but a tap on its middle meets something in front of it')
    if dumps == 0:
        faults.append("the script printed no dump")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
