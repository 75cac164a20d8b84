#!/usr/bin/env python3
"""Fails when a caption of the named layouts does not read on the picture behind it: the middle of
the backdrops above the caption (each picture times the tint the layout gives it, or a plain
colour, the see-through ones laid over the backdrop under them) against the caption's colour, by
the contrast ratio of the web's accessibility rules: at least 3 for large captions (26 px and up),
4.5 for smaller ones. Hidden parts count too: the game shows them.

Checked are every white caption on a green backdrop, and the titles of BANNERS (and the texts on
a tip's card) whatever their colours.

  caption_contrast.py <build>/content <content>/Assets/GameMain/UI/UguiGen LAYOUT...
"""

import glob
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from row_contrast import contrast, middle, over  # noqa: E402

LARGE_SIZE = 26


def type_scale():
    """The steps of the type scale a layout may name ("fontSize": "title"), from their one source."""
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "src", "ui", "layout",
                          "TypeScale.cpp")
    with open(source, encoding="utf-8") as f:
        return {name: int(size) for name, size in re.findall(r'\{"(\w+)", (\d+), "\w+"\}', f.read())}


STEPS = type_scale()
# Titles laid on the glossy orange banners and headers, and other texts checked whatever their
# colours: (layout, the text's path).
BANNERS = [("SignPanel", "/_Panel/signTitle/_Title"), ("SignPanel", "/_Panel/signTitle/_TitleInfo"),
           ("OneHourMatchPanel", "/_Panel/_Top/Banner/_Title"), ("SailingRacePanel", "/Panel/_UpObj/TitleBg/_Title"),
           ("ResourceUpdatePanel", "/Panel/Bg/n4/_Title"), ("TaskFailUI", "/Panel/_TopFrame/_Title"),
           # texts on the blue card of a tip
           ("TipPanelUI", "/Panel/TipPanel/_Tip/_TipDesTxt")]


def is_green(rgb):
    return rgb[1] > rgb[0] + 25 and rgb[1] > rgb[2] + 25


def captions(content, layout):
    """(path, font size, text colour, backdrop colour, backdrop name) of each caption with a backdrop."""
    pictures = {}

    def picture(sprite):
        if sprite not in pictures:
            pictures[sprite] = middle(os.path.join(content, sprite))
        return pictures[sprite]

    found = []
    stack = [(layout.get("root", {}), "", None)]
    while stack:
        node, path, back = stack.pop()
        tint = node.get("color", [1, 1, 1, 1])
        if node.get("kind") in ("button", "image"):
            if node.get("sprite"):
                pixel = picture(node["sprite"])
                tinted = tuple(pixel[i] * tint[i] for i in range(3)) + (pixel[3] * (tint[3] if len(tint) > 3 else 1),)
                if tinted[3] > 200:
                    back = (tinted[:3], os.path.basename(node["sprite"]))
                elif back:
                    back = (over(tinted, back[0]), os.path.basename(node["sprite"]) + " over " + back[1])
            elif len(tint) > 3 and tint[3] > 0.8:
                back = (tuple(255 * v for v in tint[:3]), "plain colour")
        if node.get("kind") == "text" and back:
            colour = tuple(round(255 * v) for v in node.get("color", [1, 1, 1, 1])[:3])
            found.append((path, node.get("fontSize", 0), colour, back[0], back[1]))
        stack.extend((child, path + "/" + child.get("name", ""), back) for child in node.get("children", []))
    return found


def main():
    content, layouts, names = sys.argv[1], sys.argv[2], sys.argv[3:]
    failed = 0
    checked = 0
    for name in sorted(set(names) | {layout for layout, _ in BANNERS}):
        paths = glob.glob(os.path.join(layouts, "**", name + ".prefab"), recursive=True)
        if not paths:
            print("LOW  {0}: no such layout".format(name))
            failed += 1
            continue
        with open(paths[0], encoding="utf-8") as f:
            layout = json.load(f)
        banners = {path for layout_name, path in BANNERS if layout_name == name}
        found = captions(content, layout)
        for missing in banners - {path for path, *_ in found}:
            print("LOW  {0}{1}: no such title over a picture".format(name, missing))
            failed += 1
        for path, size, colour, shown, backdrop in found:
            white_on_green = name in names and min(colour) > 230 and is_green(shown)
            if not white_on_green and path not in banners:
                continue
            least = 3.0 if STEPS.get(size, size) >= LARGE_SIZE else 4.5
            ratio = contrast(shown, colour)
            ok = ratio >= least
            checked += 1
            failed += 0 if ok else 1
            print("{0} {1}{2} ({3} px, {4}) on {5} {6}: {7:.1f} (at least {8})".format(
                "ok  " if ok else "LOW ", name, path, size, colour, backdrop, tuple(round(v) for v in shown), ratio,
                least))
    print("{0} captions checked, {1} too faint to read".format(checked, failed))
    return 1 if failed or not checked else 0


if __name__ == "__main__":
    sys.exit(main())
