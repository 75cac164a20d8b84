#!/usr/bin/env python3
"""Fails when a button of a named layout lays its own picture again over itself (a close
button with a second cross inside its first): the picture shows twice, off-centre and rimmed.

  no_twice_drawn.py <content>/Assets/GameMain/UI/UguiGen LAYOUT...
"""

import glob
import json
import os
import sys


def main():
    layouts, names = sys.argv[1], sys.argv[2:]
    found = 0
    for name in names:
        paths = glob.glob(os.path.join(layouts, "**", name + ".prefab"), recursive=True)
        if not paths:
            print("no layout", name)
            return 1
        with open(paths[0], encoding="utf-8") as f:
            root = json.load(f).get("root", {})

        def walk(node):
            nonlocal found
            for child in node.get("children", []):
                if node.get("kind") == "button" and node.get("sprite") and child.get("sprite") == node["sprite"]:
                    found += 1
                    print("{0}: {1} draws {2} again on {3}".format(name, child.get("name"), node["sprite"],
                                                                  node.get("name")))
                walk(child)

        walk(root)
    print("{0} layouts, {1} pictures drawn twice".format(len(names), found))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
