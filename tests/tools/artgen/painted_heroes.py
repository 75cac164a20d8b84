#!/usr/bin/env python3
"""Fails when a window's large picture (its hero: a trophy, a boat, a warning...) is drawn as an
emoji glyph instead of painted in the kit's look. The pictures are named below by their rule's
pattern; a pattern that names no rule fails too, so the list cannot go stale.

  painted_heroes.py <content>/art
"""

import json
import os
import sys

# rule pattern -> the window that shows it large
HEROES = {
    r"CommonIcons/ReplayNone\.png$": "ReplayPanel",
}


def emoji(text):
    return any(ord(ch) >= 0x1F000 or 0x2300 <= ord(ch) <= 0x27BF or 0x2B00 <= ord(ch) <= 0x2BFF for ch in text)


def glyphs(value, path=""):
    if isinstance(value, dict):
        for k, v in value.items():
            yield from glyphs(v, path + "." + k)
    elif isinstance(value, list):
        for i, v in enumerate(value):
            yield from glyphs(v, path + "[" + str(i) + "]")
    elif isinstance(value, str) and emoji(value):
        yield path, value


def main():
    art = sys.argv[1]
    seen, found = set(), []
    for name in sorted(os.listdir(art)):
        if not name.endswith(".json"):
            continue
        with open(os.path.join(art, name), encoding="utf-8") as f:
            recipes = json.load(f)
        for rule in recipes.get("rules", []):
            pattern = rule.get("match")
            if pattern not in HEROES:
                continue
            seen.add(pattern)
            for where, text in glyphs({k: v for k, v in rule.items() if k != "match"}):
                found.append("{0} ({1}, {2}){3}: {4}".format(name, pattern, HEROES[pattern], where, text))
    for line in found:
        print("a window's picture drawn as a glyph:", line)
    for pattern in sorted(set(HEROES) - seen):
        print("no rule has the pattern", pattern)
    print("painted_heroes: {0} glyphs, {1} patterns missing".format(len(found), len(set(HEROES) - seen)))
    return 1 if found or set(HEROES) - seen else 0


if __name__ == "__main__":
    sys.exit(main())
