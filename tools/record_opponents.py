#!/usr/bin/env python3
"""Records the stock opponents: autopilot rides of every level at several paces, slow to fast.

    tools/record_opponents.py [--drive build/bin/mv8k-drive] [--levels A,B] [--paces 6,7.5] [--jobs 3]

The levels are the race levels of the level packages (content/db/race/NAME.yaml with a `package`), unless
--levels names some. Each level's rides go to content/server/opponents/LEVEL.yaml, sorted by time; a ride that
does not reach the finish is left out. Run it from the project's root after a change to a level or to the bike's
physics, with the driver built (tools/build.sh release build mv8k-drive).
"""

import argparse
import concurrent.futures
import json
import pathlib
import re
import subprocess
import sys

RECORDS = pathlib.Path("content/db/race")
PACES = [5.5, 6.5, 7.5, 8.5, 10.0, 11.5]  # m/s that the autopilot holds
OUTPUT = pathlib.Path("content/server/opponents")

SCRIPT = """notices
wait 2
race {level}
pace {pace}
ride
"""


def packaged_levels():
    """The race levels of the level packages, by the names of their records."""
    levels = []
    for path in sorted(RECORDS.glob("*.yaml")):
        text = path.read_text()
        if re.search(r"^type: RaceSceneInfo$", text, re.M) and re.search(r"^package: \w+", text, re.M):
            levels.append(path.stem)
    return levels


def ride(drive, level, pace):
    """The finished ride's line of the driver, or None."""
    run = subprocess.run([drive, "-"], input=SCRIPT.format(level=level, pace=pace), capture_output=True, text=True)
    for line in run.stdout.splitlines():
        if line.startswith("{"):
            result = json.loads(line)
            if result.get("finished") and result.get("record"):
                return result
    sys.stderr.write(f"{level} at {pace} m/s did not finish:\n{run.stderr[-2000:]}\n")
    return None


def write(level, rides):
    rides.sort(key=lambda r: r["time"])
    lines = [f"# Autopilot rides of {level}, slow to fast: the quick race's stock opponents. Written by",
             "# tools/record_opponents.py; pace is the speed held in m/s, time the finish time in s, record the ghost.",
             f"level: {level}", "rides:"]
    for r in reversed(rides):
        lines.append(f"  - {{pace: {r['pace']}, time: {r['time']:.3f}, crashes: {r['crashes']}, "
                     f"record: \"{r['record']}\"}}")
    OUTPUT.mkdir(parents=True, exist_ok=True)
    (OUTPUT / f"{level}.yaml").write_text("\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", default="build/bin/mv8k-drive")
    parser.add_argument("--levels", help="comma-separated level names (all levels of the packages)")
    parser.add_argument("--paces", default=",".join(str(p) for p in PACES))
    parser.add_argument("--jobs", type=int, default=3)
    args = parser.parse_args()
    levels = args.levels.split(",") if args.levels else packaged_levels()
    if not pathlib.Path(args.drive).is_file():
        sys.stderr.write(f"no driver at {args.drive}: build it with tools/build.sh release build mv8k-drive\n")
        return 2
    paces = [float(p) for p in args.paces.split(",")]
    found = {level: [] for level in levels}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        runs = {pool.submit(ride, args.drive, level, pace): (level, pace) for level in levels for pace in paces}
        for run in concurrent.futures.as_completed(runs):
            level, pace = runs[run]
            result = run.result()
            if result:
                found[level].append({"pace": pace, **result})
                print(f"{level} at {pace} m/s: {result['time']:.2f} s, {result['crashes']} crashes")
    for level, rides in found.items():
        if rides:
            write(level, rides)
    return 0 if all(found.values()) else 1


if __name__ == "__main__":
    sys.exit(main())
