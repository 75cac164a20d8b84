#!/usr/bin/env python3
"""Fails when a window's close button looks unlike the others: every close button of every
layout is one button drawn with the red cross picture itself (no plate with a cross laid on it,
no square button) and is 64 by 64 units.

  close_buttons_alike.py <content>/Assets/GameMain/UI/UguiGen
"""

import glob
import json
import os
import sys

SPRITES = "Assets/GameMain/UI/UguiSprite/"
# the pictures the art paints as the red cross badge
CROSSES = {SPRITES + "CommonIcons/Advertising_2.png", SPRITES + "CommonIcons/SysIcon13.png",
           SPRITES + "FurnitureChange/Close.png"}
SIZE = [64, 64]


def draws_cross(node):
    return node.get("sprite") in CROSSES or any(draws_cross(c) for c in node.get("children", []))


def is_close(node):
    name = node.get("name", "").lower()
    return node.get("kind") in ("button", "template") and "close" in name and "tip" not in name and \
        "mask" not in name


def main():
    layouts = sys.argv[1]
    found, faults = 0, []
    for path in sorted(glob.glob(os.path.join(layouts, "**", "*.prefab"), recursive=True)):
        with open(path, encoding="utf-8") as f:
            root = json.load(f).get("root", {})
        layout = os.path.relpath(path, layouts)

        def walk(node, siblings):
            nonlocal found
            if is_close(node) and (draws_cross(node) or any(draws_cross(s) for s in siblings if s is not node and
                                                             s.get("rect", {}).get("pos") ==
                                                             node.get("rect", {}).get("pos"))):
                found += 1
                here = "{0}: {1}".format(layout, node.get("name"))
                if node.get("kind") != "button" or node.get("sprite") not in CROSSES:
                    faults.append("{0} is not a button drawn with the cross picture".format(here))
                elif any(draws_cross(c) for c in node.get("children", [])):
                    faults.append("{0} lays a second cross over itself".format(here))
                size = node.get("rect", {}).get("size")
                if size != SIZE:
                    faults.append("{0} is {1} units, not {2}".format(here, size, SIZE))
            for child in node.get("children", []):
                walk(child, node.get("children", []))

        walk(root, [])
    for fault in faults:
        print(fault)
    print("{0} close buttons, {1} unlike the others".format(found, len(faults)))
    return 1 if faults or found < 40 else 0


if __name__ == "__main__":
    sys.exit(main())
