#!/usr/bin/env python3
"""Fails when a screen a player reaches draws one of its images with a family look (a fallback
chosen by what the node is for, or the catch-all sparkle) instead of art of its own. The images
are those the named layouts show, with the templates they place, and the names given with
--name (pictures code sets on those screens). Names each image found and the look it gets.

  own_art.py --artgen ARTGEN --art content/art --content content --out <build>/content
             --layouts <content>/Assets/GameMain/UI/UguiGen LAYOUT... [--name ASSET]...
"""

import argparse
import glob
import json
import os
import re
import subprocess
import sys


def layout_images(layouts, name, seen):
    """The sprites of layout `name` and of every template it places, once each."""
    if name in seen:
        return set()
    seen.add(name)
    found = glob.glob(os.path.join(layouts, "**", name + ".prefab"), recursive=True)
    if not found:
        raise SystemExit("own_art: no layout " + name)
    with open(found[0], encoding="utf-8") as f:
        root = json.load(f).get("root", {})
    images = set()

    def walk(node):
        if node.get("sprite"):
            images.add(node["sprite"])
        if node.get("kind") == "template" and node.get("template"):
            images.update(layout_images(layouts, node["template"], seen))
        for child in node.get("children", []):
            walk(child)

    walk(root)
    return images


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--artgen", required=True)
    parser.add_argument("--art", required=True)
    parser.add_argument("--content", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--layouts", required=True)
    parser.add_argument("--name", action="append", default=[])
    parser.add_argument("screens", nargs="+")
    args = parser.parse_args()

    wanted = set(args.name)
    seen = set()
    for screen in args.screens:
        wanted |= layout_images(args.layouts, screen, seen)
    check = subprocess.run([args.artgen, "--art", args.art, "--content", args.content, "--out", args.out, "--check"],
                           capture_output=True, text=True)
    shared = {}
    for line in check.stdout.splitlines():
        m = re.match(r"shared look only: (\S+) \((.*)\)$", line)
        if m:
            shared[m.group(1)] = m.group(2)
    missing = set(re.findall(r"^no art: (\S+)$", check.stdout, re.M))
    bad = sorted(n for n in wanted if n in shared or n in missing)
    for n in bad:
        print("drawn with a family look:", n, "(" + shared.get(n, "no art") + ")")
    print("{0} screens, {1} images, {2} with a family look".format(len(args.screens), len(wanted), len(bad)))
    return 1 if bad or check.returncode != 0 else 0


if __name__ == "__main__":
    sys.exit(main())
