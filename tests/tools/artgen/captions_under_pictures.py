#!/usr/bin/env python3
"""Fails when a caption of a picture-and-caption block does not stand under its picture: the
pass's gifts, each read as one with its words. Both are centred rects of the same parent.

  captions_under_pictures.py <content>/Assets/GameMain/UI/UguiGen
"""

import sys

from layout_tree import centred_span, find, load

# (layout, parent node, [(picture, its caption)])
CASES = [
    ("MatchPassBuyUI", "box", [("_Heart", "_HeartTxt"), ("_Gift", "_BombTxt"), ("_CommonNameBadge", "_BadgeText")]),
]


def main():
    layouts = sys.argv[1]
    failed = 0
    for layout, parent, pairs in CASES:
        holder = find(load(layouts, layout), parent)
        for picture, caption in pairs:
            pl, pb, pr, pt = centred_span(find(holder, picture))
            cl, _, cr, ct = centred_span(find(holder, caption))
            # centred under its picture, its top below the picture's upper quarter
            if abs((pl + pr) - (cl + cr)) / 2 > 4 or ct > pt - (pt - pb) / 4:
                print("apart: {0} {1} and its caption {2}".format(layout, picture, caption))
                failed += 1
    print("{0} layouts, {1} captions apart".format(len(CASES), failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
