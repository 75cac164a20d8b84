#!/usr/bin/env python3
"""Puts every committed layout's panel and button colours into the style sheet's family (see
layoutkit.snap_to_family); a layout that is already in it is left untouched. Run from the tree
root."""
import copy
import glob
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import ROOT, snap_to_family  # noqa: E402

changed = 0
for path in sorted(glob.glob(os.path.join(ROOT, "**", "*.prefab"), recursive=True)):
    with open(path, encoding="utf-8") as f:
        layout = json.load(f)
    before = copy.deepcopy(layout)
    snap_to_family(layout["root"])
    if layout != before:
        changed += 1
        with open(path, "w", encoding="utf-8") as f:
            json.dump(layout, f, indent=2, ensure_ascii=False)
            f.write("\n")
print("snap_family: %d layouts changed" % changed)
