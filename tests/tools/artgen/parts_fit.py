#!/usr/bin/env python3
"""Fails when a panel's part pokes out of the frame it sits on (a button over the frame's edge), when
a window's frame lies inside another so near its edge that two rims run side by side,
when parts placed anywhere in one layout overlap or leave its rectangle (a typing box over the tab
bar under the layout, or over a list that would take its taps), or when a holder that the game fills with copies of a cell lays them out with nothing (the copies
all land on one spot, drawn over each other).

  parts_fit.py <content>/Assets/GameMain/UI/UguiGen
"""

import re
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
# (layout, part paths[, gap]): the parts' rectangles, resolved through anchors, stay apart (at least
# gap units between them) and inside the layout's own rectangle.
APART = [
    ("TeamChat", ["_MoveBg/Dk", "_InputIp", "_MoveBg/_RequestBtn", "_MoveBg/_MessageBtn"]),
    ("AddStepPanel", ["Panel/_BattlePass/staticPanel/title", "Panel/_BattlePass/staticPanel/_CommonHeadFrame"]),
    ("UpdateLevelPanel", ["Panel/CommonWindow/Panel/_MainFrame/Hero", "Panel/CommonWindow/Panel/_MainFrame/ContentBg",
                          "Panel/CommonWindow/Panel/_MainFrame/_ContinueBtn"], 20),
]
# Layouts whose frame pictures (the panel frames, each with its own dark rim) lie inside one another
# only with room between their rims: one within ONE_EDGE_GAP units of the other's edge draws a
# second rim beside the first.
ONE_EDGE = [
    "CommonPopWindow", "NoMatchFailLevelPanel", "SelectMatchPanel", "ReplayPanel", "UpdateLevelPanel", "MailMainUI",
]
ONE_EDGE_GAP = 20
FRAME_SPRITE = re.compile(r"(CommonFrames/SysFrame\d+|Mail/MailBG\d*)\.png$")
# (layout, frame, part): a window's picture (its hero) lies within the frame it is drawn on.
HEROES_IN_FRAME = [
    ("UpdateLevelPanel", "_MainFrame", "Hero"),
    ("MatchPassFinishUI", "contentPanel", "Hero"),
]
# (layout, part paths): the parts stay on the narrowest screen, the 640 by 1136 canvas around its
# centre (a frame wider than the screen pushes its close button off it).
ON_SCREEN = [
    ("MailMainUI", ["Panel/contentPanel", "Panel/contentPanel/_CloseBtn"]),
]
# (row template, bar): every part of a list's row, shown or hidden, stays on the row's bar (a part
# below it would show over the next row).
IN_ROW = [
    ("FullLevelItem", "_moveBg"),
    ("ChefItem", "_moveBg"),
    ("OneHourMatchItem", "_moveBg"),
]
# (layout, list, pinned row, the row template's bar): a row pinned over a list's lower edge has its
# bar reach down to the list's end, so the row scrolled under it does not show below the bar.
PINNED = [
    ("FullLevelPanel", "_Panel/_LoopScroll", "_Panel/_BottomItem", "_moveBg"),
    ("MasterChefMain", "_Panel/_ChefItemLoop", "_Panel/_ChefItemBottom", "_moveBg"),
]
# (layout, holder): the game puts copies of a cell in it, so it has a layout group.
LAID_OUT = [
    ("TryAgainPanel", "_TargetContent"),
    ("TryAgainPanel", "_BostersContent"),
    ("AddStepPanel", "_TargetContent"),
    ("GameStartPanel", "_BostersContent"),
]

# (layout, badge, picture): a mark on a picture (the chosen skin's check) is a small badge in a
# corner of the layout, its centre beyond the picture's edges, covering little of the picture.
CORNER_BADGES = [
    ("FurnitureChangeItem", "_Toggle/Background/CheckMark", "_Toggle/_Img"),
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


def badge_faults(layout, root, badge, picture):
    """How the badge (left, bottom, right, top) fails to be a corner mark on the picture."""
    w, h = root.get("rect", {}).get("size", [0, 0])
    cx, cy = (badge[0] + badge[2]) / 2, (badge[1] + badge[3]) / 2
    area = (badge[2] - badge[0]) * (badge[3] - badge[1])
    ox = max(0, min(badge[2], picture[2]) - max(badge[0], picture[0]))
    oy = max(0, min(badge[3], picture[3]) - max(badge[1], picture[1]))
    faults = []
    if picture[0] < cx < picture[2] or picture[1] < cy < picture[3]:
        faults.append("its centre is not beyond the picture's corner")
    if area > w * h / 8:
        faults.append("it is larger than an eighth of the layout")
    if ox * oy > area / 4:
        faults.append("it covers more than a quarter of itself of the picture")
    if abs(cx) > w / 2 or abs(cy) > h / 2:
        faults.append("its centre leaves the layout")
    for fault in faults:
        print("badge: {0} {1}".format(layout, fault))
    return len(faults)


def sized(layouts, node):
    """The node with its template's size when it is placed without one."""
    if node.get("kind") != "template" or "size" in node.get("rect", {}):
        return node
    return dict(node, rect=dict(node.get("rect", {}), size=size(layouts, node)))


def outside_parts(layouts, node, box, bounds, path=""):
    """The paths of the node's parts, at any depth, whose rectangles leave the bounds."""
    found = []
    for child in node.get("children", []):
        at = resolve(sized(layouts, child), box)
        name = path + "/" + child.get("name", "")
        if at[0] < bounds[0] - 0.01 or at[1] < bounds[1] - 0.01 or at[2] > bounds[2] + 0.01 or \
                at[3] > bounds[3] + 0.01:
            found.append(name)
        found += outside_parts(layouts, child, at, bounds, name)
    return found


def frame_boxes(node, box, path=""):
    """(path, rectangle) of each panel frame picture at or under the node (box: its rectangle)."""
    found = [(path, box, node.get("sprite"))] if FRAME_SPRITE.search(node.get("sprite", "")) else []
    for child in node.get("children", []):
        found += frame_boxes(child, resolve(child, box), path + "/" + child.get("name", ""))
    return found


def rims_side_by_side(layouts, layout):
    """The pairs of frames of the layout that lie one inside the other with rims too near."""
    root = load(layouts, layout)
    if root is None:
        return ["no layout " + layout]
    w, h = root.get("rect", {}).get("size", [0, 0])
    frames = frame_boxes(root, (-w / 2, -h / 2, w / 2, h / 2))
    faults = []
    for outer_path, o, outer_sprite in frames:
        for inner_path, i, inner_sprite in frames:
            # sibling frames of one picture are one frame's looks, shown one at a time
            alternatives = outer_sprite == inner_sprite and outer_path.rsplit("/", 1)[0] == inner_path.rsplit("/", 1)[0]
            inside = inner_path != outer_path and o[0] <= i[0] and o[1] <= i[1] and i[2] <= o[2] and i[3] <= o[3]
            inside = inside and not alternatives
            gap = min(i[0] - o[0], i[1] - o[1], o[2] - i[2], o[3] - i[3])
            if inside and gap < ONE_EDGE_GAP:
                faults.append("{0} lies {1:g} units inside {2}'s edge".format(inner_path, gap, outer_path))
    return faults


def main():
    layouts = sys.argv[1]
    failed = 0
    for layout in ONE_EDGE:
        for fault in rims_side_by_side(layouts, layout):
            print("two rims: {0} {1}".format(layout, fault))
            failed += 1
    for template, bar_path in IN_ROW:
        root = load(layouts, template)
        bar = next((c for c in root.get("children", []) if c.get("name") == bar_path), None) if root else None
        if bar is None:
            print("missing: {0} {1}".format(template, bar_path))
            failed += 1
            continue
        w, h = root.get("rect", {}).get("size", [0, 0])
        row = (-w / 2, -h / 2, w / 2, h / 2)
        box = resolve(bar, row)
        for name in ([bar_path] if box[0] < row[0] or box[1] < row[1] or box[2] > row[2] or box[3] > row[3]
                     else []) + [bar_path + p for p in outside_parts(layouts, bar, box, box)]:
            print("outside: {0} {1} leaves its row".format(template, name))
            failed += 1
    for layout, list_path, pinned_path, bar_path in PINNED:
        root = load(layouts, layout)
        shown, pinned = (placed(root, list_path), placed(root, pinned_path)) if root else (None, None)
        node = find(root, pinned_path.split("/")[-1]) if pinned else None
        template = load(layouts, node.get("template", "")) if node else None
        bar = find(template, bar_path) if template else None
        if shown is None or bar is None:
            print("missing: {0} {1} or {2}".format(layout, list_path, pinned_path))
            failed += 1
            continue
        box = resolve(bar, pinned)
        if box[1] > shown[1] + 0.01 or box[3] <= shown[1]:
            print("uncovered: {0} {1} shows {2:g} units of the rows under it below its bar".format(
                layout, pinned_path, box[1] - shown[1]))
            failed += 1
    for layout, paths, *gap in APART:
        gap = gap[0] if gap else 0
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
                if rb and ra[0] < rb[2] + gap and rb[0] < ra[2] + gap and ra[1] < rb[3] + gap and rb[1] < ra[3] + gap:
                    print("overlap: {0} {1} and {2} (less than {3:g} apart)".format(layout, a, b, gap))
                    failed += 1
    for layout, frame_name, part_name in INSIDE + HEROES_IN_FRAME:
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
    for layout, badge_path, picture_path in CORNER_BADGES:
        root = load(layouts, layout)
        badge = placed(root, badge_path) if root else None
        picture = placed(root, picture_path) if root else None
        if badge is None or picture is None:
            print("missing: {0} {1} or {2}".format(layout, badge_path, picture_path))
            failed += 1
            continue
        failed += badge_faults(layout, root, badge, picture)
    print("{0} layouts apart, {1} parts, {2} rows, {3} pinned rows, {4} holders, {5} badges, {6} faults".format(
        len(APART), len(INSIDE), len(IN_ROW), len(PINNED), len(LAID_OUT), len(CORNER_BADGES), failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
