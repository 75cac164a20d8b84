#!/usr/bin/env python3
"""Fails when a curtain's cloth lets the board show through: every pixel of each of its nine
pieces is opaque, but for the bottom pieces' scalloped hem. Names each piece and the share of
its body that shows through.

  curtain_hides.py <generated content>
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from png_lines import png_lines  # noqa: E402

PIECES = "Assets/GameMain/MatchRuntime/Sprites/Curtain/{0}.png"
HEM = 0.8  # the bottom pieces' share of height above their scallops


def main():
    faults = []
    for number in range(1, 10):
        path = os.path.join(sys.argv[1], PIECES.format(number))
        width, height, channels, lines = png_lines(path)
        if channels != 4:
            continue  # no alpha: opaque throughout
        body = height if number <= 6 else int(height * HEM)
        clear = 0
        for y, line in enumerate(lines):
            if y >= body:
                break
            clear += sum(1 for x in range(width) if line[x * 4 + 3] < 250)
        if clear:
            faults.append("curtain piece {0}: {1:.1%} of its body shows through".format(number, clear / (width * body)))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
