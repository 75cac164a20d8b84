#!/usr/bin/env python3
"""Fails when the "+N" a reward's flight shows (the counts of the CommonMainGetAnim template) would
not read over the town behind it: the count's dark copies (its child labels) must ring it on all
four sides, contrast with its colour, and each backdrop it flies over (the cream walls, the grass;
colours from the style) must contrast with the count or with its ring, by the web's accessibility
rules for large text (at least 3; the ring against the digits at least 4.5).

  count_outline.py <content>
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from row_contrast import contrast  # noqa: E402

TEMPLATE = "Assets/GameMain/UI/UguiGen/Common/CommonMainGetAnim.prefab"
COUNTS = ("count", "countDouble")
BACKDROPS = ("wall", "cream", "paper", "grass")
LARGE, TEXT = 3.0, 4.5
RING = 1.5  # the least offset, in layout pixels, that shows as an edge on that side


def rgb(color):
    return tuple(255.0 * c for c in color[:3])


def hex_rgb(text):
    return tuple(float(int(text[i:i + 2], 16)) for i in (1, 3, 5))


def main():
    content = sys.argv[1]
    with open(os.path.join(content, TEMPLATE), encoding="utf-8") as f:
        root = json.load(f)["root"]
    with open(os.path.join(content, "art", "style.json"), encoding="utf-8") as f:
        palette = json.load(f)["palette"]
    failures, found = [], 0
    for node in root.get("children", []):
        if node.get("name") not in COUNTS:
            continue
        found += 1
        name, colour = node["name"], rgb(node.get("color", [1, 1, 1, 1]))
        copies = [c for c in node.get("children", []) if c.get("kind") == "text"]
        sides = set()
        for c in copies:
            x, y = c.get("rect", {}).get("pos", [0, 0])
            if c.get("color", [1, 1, 1, 1])[3] < 0.8:
                continue
            sides |= {s for s, v in (("right", x), ("up", y), ("left", -x), ("down", -y)) if v >= RING}
            if contrast(rgb(c["color"]), colour) < TEXT:
                failures.append("{0}: its copy {1} contrasts {2:.2f} with the digits".format(
                    name, c.get("name"), contrast(rgb(c["color"]), colour)))
        missing = {"left", "right", "up", "down"} - sides
        if missing:
            failures.append("{0}: no opaque dark copy edges it on the {1}".format(name, ", ".join(sorted(missing))))
            continue
        ring = [rgb(c["color"]) for c in copies if c.get("color", [1, 1, 1, 1])[3] >= 0.8]
        for backdrop in BACKDROPS:
            under = hex_rgb(palette[backdrop])
            best = max([contrast(colour, under)] + [min(contrast(r, under) for r in ring)])
            if best < LARGE:
                failures.append("{0}: over the {1} it contrasts only {2:.2f}".format(name, backdrop, best))
    if found != len(COUNTS):
        failures.append("the template has {0} of the counts {1}".format(found, ", ".join(COUNTS)))
    for line in failures:
        print("count_outline:", line)
    print("count_outline: {0} counts, {1} faults".format(found, len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
