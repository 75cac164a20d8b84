"""Writes the layouts of the developer panels (the replay list and the level picker).
Run from the tree's root: python3 tools/devpanels/write_layouts.py"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "layoutkit"))
from layoutkit import build, full, merge, rect, sprite, write  # noqa: E402

frame = merge(full(), sprite("CommonFrames/SysFrame16.png"))
replay = build("ReplayPanel", "panel", "canvas", [
    ("Panel", "node", rect(0, 0, 600, 900)),
    ("Panel/Image", "image", frame),
    ("Panel/_LoopScrollView", "node", rect(0, -30, 560, 760)),
    ("Panel/_CloseBtn", "template", merge({"template": "RedBtnSquare_125"}, rect(250, 400, 80, 80))),
])
select = build("SelectMatchPanel", "panel", "canvas", [
    ("Panel", "node", rect(0, 0, 600, 900)),
    ("Panel/Image", "image", frame),
    ("Panel/_LevelA", "template", merge({"template": "BlueBtnCrc_L"}, rect(-180, 370, 120, 120))),
    ("Panel/_LevelB", "template", merge({"template": "BlueBtnCrc_L"}, rect(0, 370, 120, 120))),
    ("Panel/_LevelC", "template", merge({"template": "BlueBtnCrc_L"}, rect(180, 370, 120, 120))),
    ("Panel/_LoopScrollView", "node", rect(0, -70, 560, 700)),
])
write([("Select", replay), ("Select", select)])
