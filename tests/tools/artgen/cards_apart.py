#!/usr/bin/env python3
"""Fails when two sibling parts of a layout that sit side by side overlap: a card drawn over
its neighbour's border, a clock over its time. Rectangles are the siblings' centred rects (both
anchored at the same point of their parent).

  cards_apart.py <content>/Assets/GameMain/UI/UguiGen
"""

import sys

from layout_tree import centred_span, find, load

# (layout, parent node, the siblings that must stay apart)
CASES = [
    ("GameView", "_TopUI", ["_HeadView", "_Target", "_Moves"]),
    ("MasterChefBtn", "MasterChefBtn", ["_MasterChefClock", "_MasterChefTime"]),
]


def main():
    layouts = sys.argv[1]
    failed = 0
    for layout, parent, names in CASES:
        holder = find(load(layouts, layout), parent)
        parts = [(n, centred_span(find(holder, n))) for n in names]
        for i, (a, ra) in enumerate(parts):
            for b, rb in parts[i + 1:]:
                if ra[0] < rb[2] and rb[0] < ra[2] and ra[1] < rb[3] and rb[1] < ra[3]:
                    print("overlap: {0} {1} and {2}".format(layout, a, b))
                    failed += 1
    print("{0} layouts, {1} overlaps".format(len(CASES), failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
