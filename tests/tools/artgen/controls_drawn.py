#!/usr/bin/env python3
"""Fails when a picture that is the game's own art is drawn with an emoji glyph: a panel's own
control (its info, close or back button: a disc and its mark) or money (coin piles, a prize
card), not a font's picture. Names the rule of each.

  controls_drawn.py --artgen ARTGEN --art content/art --content content --out <build>/content ASSET...
"""

import argparse
import json
import os
import re
import subprocess
import sys


def emoji(text):
    return any(ord(ch) >= 0x1F000 or 0x2139 <= ord(ch) <= 0x27BF for ch in text)


def texts(value):
    if isinstance(value, dict):
        for v in value.values():
            yield from texts(v)
    elif isinstance(value, list):
        for v in value:
            yield from texts(v)
    elif isinstance(value, str):
        yield value


def main():
    parser = argparse.ArgumentParser()
    for option in ("--artgen", "--art", "--content", "--out"):
        parser.add_argument(option, required=True)
    parser.add_argument("assets", nargs="+")
    args = parser.parse_args()
    listed = subprocess.run([args.artgen, "--art", args.art, "--content", args.content, "--out", args.out, "--rules"],
                            capture_output=True, text=True, check=True).stdout
    rules = dict(line.split("\t", 1) for line in listed.splitlines() if "\t" in line)
    failures = []
    for asset in args.assets:
        where = re.match(r"(\S+\.json) rule (\d+)$", rules.get(asset, "").strip())
        if where is None:
            failures.append("{0}: drawn by no rule of its own ({1})".format(asset, rules.get(asset, "not listed")))
            continue
        with open(os.path.join(args.art, where.group(1)), encoding="utf-8") as f:
            rule = json.load(f)["rules"][int(where.group(2)) - 1]
        glyphs = [t for t in texts({k: v for k, v in rule.items() if k != "match"}) if emoji(t)]
        print("{0}: {1} rule {2}{3}".format(asset, where.group(1), where.group(2),
                                            " draws " + " ".join(glyphs) if glyphs else ""))
        if glyphs:
            failures.append("{0} is drawn as the emoji {1} ({2} rule {3})".format(
                asset, " ".join(glyphs), where.group(1), where.group(2)))
    for failure in failures:
        print("controls_drawn:", failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
