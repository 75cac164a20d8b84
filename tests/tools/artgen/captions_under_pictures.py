#!/usr/bin/env python3
"""Fails when a caption of a picture-and-caption block does not stand under its picture: the
pass's gifts, each read as one with its words. Both are centred rects of the same parent.

  captions_under_pictures.py <content>/Assets/GameMain/UI/UguiGen
"""

import sys

from layout_tree import find, load

# (layout, parent node, [(picture, its caption)])
CASES = [
    ("MatchPassBuyUI", "box", [("_Heart", "_HeartTxt"), ("_Gift", "_BombTxt"), ("_CommonNameBadge", "_BadgeText")]),
]


def centre(node):
    rect = node.get("rect", {})
    return rect.get("pos", [0, 0]), rect.get("size", [0, 0])


def main():
    layouts = sys.argv[1]
    failed = 0
    for layout, parent, pairs in CASES:
        holder = find(load(layouts, layout), parent)
        for picture, caption in pairs:
            (px, py), (_, ph) = centre(find(holder, picture))
            (cx, cy), (_, ch) = centre(find(holder, caption))
            if abs(px - cx) > 4 or cy + ch / 2 > py + ph / 2 - ph / 4:
                print("apart: {0} {1} and its caption {2}".format(layout, picture, caption))
                failed += 1
    print("{0} layouts, {1} captions apart".format(len(CASES), failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
