#!/usr/bin/env python3
"""Fails when a panel's part pokes out of the frame it sits on (a button over the frame's edge),
when parts placed anywhere in one layout overlap or leave its rectangle (a typing box over the tab
bar under the layout, or over a list that would take its taps), or when a holder that the game fills with copies of a cell lays them out with nothing (the copies
all land on one spot, drawn over each other).

  parts_fit.py <content>/Assets/GameMain/UI/UguiGen
"""

import sys

from layout_tree import find, load

# (layout, frame, part): the part's centred rect lies within the frame's own rect.
INSIDE = [
    ("ContinuePanel", "_MainFrame", "_PlayOnBtn"),
    ("ContinuePanel", "_MainFrame", "_ItemContent"),
    ("QuitLevelPanel", "_MainFrame", "_QuiteBtn"),
    ("QuitLevelPanel", "_MainFrame", "_ContentIma"),
    ("QuitLevelPanel", "_MainFrame", "ItemContent"),
    ("AddStepPanel", "_MainFrame", "_PlayOnBtn"),
    ("TryAgainPanel", "_MainFrame", "_PlayOnBtn"),
    ("TryAgainPanel", "_MainFrame", "_BostersContent"),
]
# (layout, part paths): the parts' rectangles, resolved through anchors, stay apart and inside the
# layout's own rectangle.
APART = [
    ("TeamChat", ["_MoveBg/Dk", "_InputIp", "_MoveBg/_RequestBtn", "_MoveBg/_MessageBtn"]),
    ("AddStepPanel", ["Panel/_BattlePass/staticPanel/title", "Panel/_BattlePass/staticPanel/_CommonHeadFrame"]),
]
# (layout, part paths): the parts stay on the narrowest screen, the 640 by 1136 canvas around its
# centre (a frame wider than the screen pushes its close button off it).
ON_SCREEN = [
    ("MailMainUI", ["Panel/BottomPanel", "Panel/contentPanel/_CloseBtn"]),
]
# (layout, holder): the game puts copies of a cell in it, so it has a layout group.
LAID_OUT = [
    ("TryAgainPanel", "_TargetContent"),
    ("TryAgainPanel", "_BostersContent"),
    ("AddStepPanel", "_TargetContent"),
    ("GameStartPanel", "_BostersContent"),
]


def size(layouts, node):
    """The node's size; a template placed without one takes its template's."""
    rect = node.get("rect", {})
    if "size" in rect or node.get("kind") != "template":
        return rect.get("size", [0, 0])
    template = load(layouts, node.get("template", ""))
    return template.get("rect", {}).get("size", [0, 0]) if template else [0, 0]


def resolve(node, parent, layouts=None):
    """The node's rectangle (left, bottom, right, top) in its parent's (left, bottom, right, top);
    with layouts, a template placed without a size takes its template's."""
    rect = node.get("rect", {})
    amin, amax = rect.get("anchorMin", [0.5, 0.5]), rect.get("anchorMax", [0.5, 0.5])
    (x, y), (w, h) = rect.get("pos", [0, 0]), size(layouts, node) if layouts else rect.get("size", [0, 0])
    px, py = rect.get("pivot", [0.5, 0.5])
    pw, ph = parent[2] - parent[0], parent[3] - parent[1]
    left, right = parent[0] + amin[0] * pw, parent[0] + amax[0] * pw
    bottom, top = parent[1] + amin[1] * ph, parent[1] + amax[1] * ph
    width, height = right - left + w, top - bottom + h
    ox, oy = left + (right - left) * px + x, bottom + (top - bottom) * py + y
    return ox - width * px, oy - height * py, ox + width * (1 - px), oy + height * (1 - py)


def placed(root, path, layouts=None):
    w, h = root.get("rect", {}).get("size", [0, 0])
    box, node = (-w / 2, -h / 2, w / 2, h / 2), root
    for name in path.split("/"):
        node = next((c for c in node.get("children", []) if c.get("name") == name), None)
        if node is None:
            return None
        box = resolve(node, box, layouts)
    return box


def main():
    layouts = sys.argv[1]
    failed = 0
    for layout, paths in APART:
        root = load(layouts, layout)
        w, h = root.get("rect", {}).get("size", [0, 0])
        boxes = [(p, placed(root, p, layouts)) for p in paths]
        for i, (a, ra) in enumerate(boxes):
            if ra is None:
                print("missing: {0} {1}".format(layout, a))
                failed += 1
                continue
            # a canvas root has no size of its own: its parts only stay apart
            if w and h and (ra[0] < -w / 2 or ra[1] < -h / 2 or ra[2] > w / 2 or ra[3] > h / 2):
                print("outside: {0} {1} leaves the layout".format(layout, a))
                failed += 1
            for b, rb in boxes[i + 1:]:
                if rb and ra[0] < rb[2] and rb[0] < ra[2] and ra[1] < rb[3] and rb[1] < ra[3]:
                    print("overlap: {0} {1} and {2}".format(layout, a, b))
                    failed += 1
    for layout, frame_name, part_name in INSIDE:
        root = load(layouts, layout)
        frame = find(root, frame_name) if root else None
        part = find(frame, part_name) if frame else None
        if part is None:
            print("missing: {0} {1}/{2}".format(layout, frame_name, part_name))
            failed += 1
            continue
        fw, fh = size(layouts, frame)
        pw, ph = size(layouts, part)
        x, y = part.get("rect", {}).get("pos", [0, 0])
        if x - pw / 2 < -fw / 2 or x + pw / 2 > fw / 2 or y - ph / 2 < -fh / 2 or y + ph / 2 > fh / 2:
            print("outside: {0} {1} pokes out of {2}".format(layout, part_name, frame_name))
            failed += 1
    for layout, paths in ON_SCREEN:
        root = load(layouts, layout)
        for path in paths:
            box = placed(root, path) if root else None
            if box is None or box[0] < -320 or box[1] < -568 or box[2] > 320 or box[3] > 568:
                print("off screen: {0} {1}".format(layout, path))
                failed += 1
    for layout, holder_name in LAID_OUT:
        root = load(layouts, layout)
        holder = find(root, holder_name) if root else None
        if holder is None or "layout" not in holder:
            print("unlaid: {0} {1} has no layout group".format(layout, holder_name))
            failed += 1
    print("{0} layouts apart, {1} parts, {2} holders, {3} faults".format(len(APART), len(INSIDE), len(LAID_OUT), failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
