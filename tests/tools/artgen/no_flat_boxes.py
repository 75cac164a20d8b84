#!/usr/bin/env python3
"""Fails when a layout draws a card, panel or button as a bare colour box: an image or button
node with no picture and an opaque colour, large enough to be a card or a button. Masks,
bars, fills, full-screen backings and nodes that code gives a picture (icons, heads) are left
out. Names each node found.

  no_flat_boxes.py <content>/Assets/GameMain/UI/UguiGen
"""

import glob
import json
import os
import re
import sys

# Nodes whose picture code sets, or that are meant as a plain colour.
PLAIN = re.compile(r"icon|head|disc|circle|plate|avatar|pic|fill|progress|slider|bar\d*$|mask|line|loading|blank|"
                   r"point|effect|shadow", re.I)


def flat(node):
    if node.get("kind") not in ("image", "button") or node.get("sprite"):
        return False
    colour = node.get("color", [1, 1, 1, 1])
    rect = node.get("rect", {})
    w, h = rect.get("size", [100, 100])
    stretched = rect.get("anchorMin", [0.5, 0.5]) != rect.get("anchorMax", [0.5, 0.5])
    if PLAIN.search(node["name"]) or colour[3] < 0.85 or colour[:3] == [1, 1, 1] or stretched:
        return False
    if (w >= 1000 and h >= 1000) or (w >= 640 and h >= 1100):
        return False
    if node["kind"] == "button":
        return min(w, h) >= 30
    return (w >= 300 and h >= 250) or (min(w, h) >= 56 and max(w, h) >= 90)


def main():
    found = []
    layouts = sorted(glob.glob(os.path.join(sys.argv[1], "**", "*.prefab"), recursive=True))
    for path in layouts:
        with open(path, encoding="utf-8") as f:
            layout = json.load(f)

        def walk(node, at):
            for child in node.get("children", []):
                where = at + "/" + child["name"]
                if flat(child):
                    found.append(os.path.relpath(path, sys.argv[1]) + ": " + where)
                walk(child, where)

        walk(layout.get("root", {}), "")
    for f in found:
        print("a bare colour box where a card or button belongs:", f)
    print("{0} layouts, {1} bare colour boxes".format(len(layouts), len(found)))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
