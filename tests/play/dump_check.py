#!/usr/bin/env python3
"""Runs the driver with the given arguments, then holds each "dump" that its script printed to one rule:

    dump_check.py labels_clear DRIVER ARGS...     no visible label reaches into a control that does not hold it,
                                                  so that nothing written is covered by a button
    dump_check.py controls_answer DRIVER ARGS...  every control that shows answers a tap on its middle, rather
                                                  than something in front of it taking the tap (a screen's
                                                  shield over the menu's buttons that show through it)

Exits non-zero on the driver's failure or on a label or control that breaks the rule, naming it."""
import json
import subprocess
import sys


def inside(inner, outer, slack=0.5):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return x >= ox - slack and y >= oy - slack and x + w <= ox + ow + slack and y + h <= oy + oh + slack


def meet(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def labels_clear(screen):
    for label in screen["labels"]:
        for control in screen["controls"]:
            if meet(label["rect"], control["rect"]) and not inside(label["rect"], control["rect"]):
                yield f'label "{label["text"]}" runs under the control "{control["name"]}"'


def controls_answer(screen):
    for control in screen["controls"]:
        if not control["reached"]:
            yield (f'the control "{control["name"]}" ("{control["text"]}") shows, but a tap on its middle meets '
                   f'something in front of it')


RULES = {"labels_clear": labels_clear, "controls_answer": controls_answer}


def main():
    rule = RULES[sys.argv[1]]
    run = subprocess.run(sys.argv[2:], stdout=subprocess.PIPE, text=True)
    sys.stdout.write(run.stdout)
    if run.returncode != 0:
        return run.returncode
    faults = []
    dumps = 0
    for line in run.stdout.splitlines():
        if not line.startswith("{") or '"controls"' not in line:
            continue
        dumps += 1
        faults += [f"dump {dumps}: {fault}" for fault in rule(json.loads(line))]
    if dumps == 0:
        faults.append("the script printed no dump")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
