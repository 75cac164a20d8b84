#!/usr/bin/env python3
"""Fails on a silent install default: a library outside the composition root (src/app/) that fills
an empty seam slot with real wiring (`if (!t.slot) t.slot = ...`). The root fills such a slot; one
with no real filler is a named stand-in that logs once (StandIn, StandInIfEmpty, StandInEmptySlots, or a
logging Unfilled). Usage: check-install-defaults.py [SRC_DIR]"""
import pathlib
import re
import sys

src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "src")
sources = [p for p in src.rglob("*") if p.suffix in (".h", ".cpp")]
# Every slot name a seam table declares in its X-list.
slots = set()
for path in sources:
    slots.update(re.findall(r"\bX\((\w+),", path.read_text(errors="replace")))

guard = re.compile(r"if \(!\s*([\w.>\-\[\]]+?)(\.|->)(\w+)\)")
named = ("StandIn", "Unfilled", "LogStandInOnce")


def statement(text, start):
    """The text from start to the first ';' outside brackets."""
    depth = 0
    for i in range(start, len(text)):
        c = text[i]
        if c in "({[":
            depth += 1
        elif c in ")}]":
            depth -= 1
        elif c == ";" and depth <= 0:
            return text[start : i + 1]
    return text[start:]


silent = []
for path in sorted(sources):
    rel = path.relative_to(src).as_posix()
    if rel.startswith("app/"):
        continue
    text = path.read_text(errors="replace")
    for m in guard.finditer(text):
        owner, arrow, slot = m.groups()
        if slot not in slots:
            continue
        body = statement(text, m.end())
        target = re.escape(owner) + re.escape(arrow) + slot
        if not re.match(r"\s*" + target + r"\s*=[^=]", body):
            continue
        if any(word in body for word in named):
            continue
        line = text.count("\n", 0, m.start()) + 1
        silent.append(f"src/{rel}:{line}: {owner}{arrow}{slot} is filled silently; fill it in src/app/ "
                      "or make it a named stand-in")

for entry in silent:
    print(entry)
print(f"{len(silent)} silent install default(s)")
sys.exit(1 if silent else 0)
