#!/usr/bin/env python3
"""Refuses a callback that captures a bare `this` where it can outlive its owner.

A reply, a price's spend or a job's completion can come after the component or job that asked for it was
deconstructed or freed. Such a callback passes its owner's Guard, or holds a weak pointer to its owner and
checks it; one that captures `this` (or everything, by `=` or `&`) and nothing else is refused.
"""
import re
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent / "src"
# Calls whose callback runs later, when a reply or a job's completion comes.
DEFERRED = {"StartAndDispose", "Purchase", "Spend", "Start", "SubscribeCompleted", "ErrorOrTrue", "SuccessAfter",
            "AddRequest", "Send"}
CAPTURE = re.compile(r"\[([^\[\]]*)\]\s*(?:\([^()]*\))?\s*(?:mutable\s*)?(?:->[^{]*)?\{")
CALL = re.compile(r"([A-Za-z_][A-Za-z_0-9]*)\s*$")
WEAK_OWNER = re.compile(r"weak_from_this|shared_from_this|\bself\b")


def bare_this(captures):
    names = [c.strip() for c in captures.split(",") if c.strip()]
    holds_this = any(n in ("this", "=", "&") for n in names)
    return holds_this and not any(WEAK_OWNER.search(n) for n in names)


def enclosing_call(text, position):
    """The name of the call whose argument list holds `position` directly, or None."""
    parens = braces = 0
    for index in range(position - 1, -1, -1):
        char = text[index]
        if char == ")":
            parens += 1
        elif char == "}":
            braces += 1
        elif char == "(" and parens:
            parens -= 1
        elif char == "{" and braces:
            braces -= 1
        elif char == "(" and not braces:
            call = CALL.search(text[:index])
            return call.group(1) if call else None
        elif char in "{;" and not parens and not braces:
            return None
    return None


def strip_comments(text):
    return re.sub(r"//[^\n]*|/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.S)


def faults_in(text):
    for capture in CAPTURE.finditer(text):
        if not bare_this(capture.group(1)):
            continue
        call = enclosing_call(text, capture.start())
        if call in DEFERRED:
            yield capture.start(), call


def main():
    faults = 0
    for file in sorted(SOURCE.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        text = strip_comments(file.read_text())
        for position, call in faults_in(text):
            line = text.count("\n", 0, position) + 1
            print(f"{file.relative_to(SOURCE.parent)}:{line}: a callback given to {call} captures a bare `this`;"
                  " pass it through its owner's Guard")
            faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
