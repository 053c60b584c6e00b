#!/usr/bin/env python3
"""Checks that includes under src/ go down the layers only, and that wrapped libraries stay out of headers."""
import re
import sys
from pathlib import Path

LAYERS = ["engine", "foundation", "app", "server", "binding", "uikit", "forms",
          "vehicles", "race", "meta", "modes", "entry"]
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')
OPEN_LIBRARIES = re.compile(r"[a-z_]+$|glm/|fmt/")
SOURCE = Path(__file__).resolve().parent.parent / "src"


def visible_from(folder):
    if folder == "programs":
        return LAYERS + ["localserver", "programs"]
    return LAYERS[:LAYERS.index(folder) + 1] if folder in LAYERS else [folder]


def private_owner(path):
    """The folder whose inside a file is, for files under an internal/ folder."""
    return path.parts[:path.parts.index("internal")] if "internal" in path.parts else None


def fault_of(path, bracket, target):
    if bracket == "<":
        public_header = path.suffix == ".h" and private_owner(path) is None and path.parts[0] != "localserver"
        if public_header and not OPEN_LIBRARIES.match(target):
            return f"<{target}> belongs in a .cpp file or under internal/"
        return None
    target = Path(target)
    if target.parts[0] not in visible_from(path.parts[0]):
        return f"{path.parts[0]}/ must not include {target}"
    owner = private_owner(target)
    if owner and path.parts[0] != owner[0]:
        return f"{target} is private to {owner[0]}/"
    return None


def main():
    faults = 0
    for file in sorted(SOURCE.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        for number, line in enumerate(file.read_text().splitlines(), 1):
            include = INCLUDE.match(line)
            fault = include and fault_of(file.relative_to(SOURCE), *include.groups())
            if fault:
                print(f"{file.relative_to(SOURCE.parent)}:{number}: {fault}")
                faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
