#!/usr/bin/env python3
"""Writes the layouts of the island league's start and ranking panels and the weekly
leaderboard's main and rules panels from their child paths. Run from the tree root; the files
are committed, this only keeps them consistent."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "layoutkit"))
from layoutkit import box, build, full, merge, rect, sprite, text, write  # noqa: E402


def frame(p, w, h):
    return [
        (p, "node", full()),
        (p + "/Mask", "image", merge(full(), box(0, 0, 0, 0.55))),
        (p + "/Frame", "image", merge(rect(0, 0, w, h), box(0.98, 0.9, 0.72))),
    ]


def green_button(path, x, y, label_key, w=260):
    return [
        (path, "node", rect(x, y, w, 80)),
        (path + "/Face", "image", merge(rect(0, 0, w, 80), box(0.35, 0.75, 0.3))),
    ]


def hidden():
    return {"active": False}


def loop_list(path, x, y, w, h):
    # A recycling list: the scroll view and its content, rows hung from the top.
    return [
        (path, "node", rect(x, y, w, h)),
        (path + "/_content", "node", {"rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1],
                                                "size": [0, 0]}}),
    ]


def row_root(layout):
    layout["root"]["rect"] = {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "size": [540, 114]}
    return layout


def full_level_item():
    # One league ranking row; the bar slides in on its own, and every part stays on it.
    b = "_moveBg"
    n = [
        (b, "image", merge(rect(0, 0, 530, 108), box(1, 1, 1, 0))),
        (b + "/_baro", "image", merge(full(), sprite("MasterChef/MasterChef6_4.png"))),
        (b + "/_selected", "image", merge(full(), box(0.4, 0.9, 0.4, 0.35), hidden())),
        (b + "/_icon", "image", merge(rect(-220, 0, 64, 64), sprite("FullLevel/First.png"), hidden())),
        (b + "/_index", "text", merge(rect(-220, 0, 70, 56), text("", 45, color=[0.54, 0.15, 0.02, 1]))),
        (b + "/_GreenIndex", "text", merge(rect(-220, 0, 70, 56), text("", 45, color=[0.09, 0.27, 0.15, 1]), hidden())),
        (b + "/_CommonNameStyle", "template", merge({"template": "CommonNameStyle"}, rect(-60, 0, 200, 60))),
        (b + "/_Name", "text", merge(rect(-60, 0, 200, 40), text("", 24, align="left"), hidden())),
        (b + "/_target", "image", merge(rect(90, 0, 44, 44), sprite("CommonIcons/smallCup.png"))),
        (b + "/_collect", "text", merge(rect(150, 0, 70, 40), text("0", 26))),
        (b + "/_OneReward", "node", merge(rect(225, 0, 78, 80), hidden())),
        (b + "/_OneReward/_OneRewardIcon", "image", merge(rect(0, 10, 50, 50), {"sprite": "Assets/GameMain/Sprites/Item/Gold.png"})),
        (b + "/_OneReward/_OneRewardNum", "text", merge(rect(0, -25, 78, 28), text("", 20))),
        (b + "/_TwoReward", "node", merge(rect(225, 0, 78, 80), hidden())),
        (b + "/_TwoReward/_TwoRewardIcon", "image", merge(rect(0, 10, 50, 50), box(0.9, 0.8, 0.5))),
        (b + "/_TwoReward/_TwoRewardNum", "text", merge(rect(0, -25, 78, 28), text("", 20))),
        (b + "/_Anim", "node", rect(0, 0, 530, 108)),
    ]
    return row_root(build("FullLevelItem", "template", "node", n))


def chef_item():
    # One weekly leaderboard row (ranks 4 to 50).
    b = "_moveBg"
    n = [
        (b, "button", merge(rect(0, 0, 530, 108), box(1, 1, 1, 0))),
        (b + "/_baro", "image", merge(full(), sprite("MasterChef/MasterChef6_4.png"))),
        (b + "/_bars", "image", merge(full(), sprite("MasterChef/MasterChef6_5.png"), hidden())),
        (b + "/_selected", "image", merge(full(), box(0.4, 0.9, 0.4, 0.35), hidden())),
        (b + "/_index", "text", merge(rect(-220, 0, 70, 56), text("", 40, color=[0.54, 0.15, 0.02, 1]))),
        (b + "/_CommonNameStyle", "template", merge({"template": "CommonNameStyle"}, rect(-70, 0, 160, 60))),
        (b + "/_Name", "text", merge(rect(-70, 0, 160, 40), text("", 24, align="left"), hidden())),
        (b + "/Target", "image", merge(rect(80, 0, 44, 44), {"sprite": "Assets/GameMain/Sprites/Item/icon24.png"})),
        (b + "/_collect", "text", merge(rect(140, 0, 70, 40), text("0", 26))),
        (b + "/_GiftBtn", "button", merge(rect(220, 0, 70, 70), {"sprite": "Assets/GameMain/Sprites/Item/woodBox.png"})),
    ]
    return row_root(build("ChefItem", "template", "node", n))


def full_level_start():
    p = "_Panel"
    n = frame(p, 520, 560) + [
        (p + "/_Title", "text", merge(rect(0, 230, 480, 60), text("", 36, key="Max.Level.Title_1"))),
        (p + "/_TopDesc", "text", merge(rect(0, 110, 460, 120), text("", 24, key="Max.Level.Tip_1"))),
        (p + "/_BottomDesc", "text", merge(rect(0, -40, 460, 120), text("", 24, key="Max.Level.Tip_2"))),
        (p + "/Continue", "node", rect(0, -200, 260, 80)),
        (p + "/Continue/_ContinueBtn", "button", merge(rect(0, 0, 260, 80), box(0.35, 0.75, 0.3))),
        (p + "/Continue/_ContinueText", "text", merge(rect(0, 0, 240, 60), text("", 28, key="General.Button.Continue"))),
    ]
    return build("FullLevelStart", "panel", "canvas", n)


def full_level_panel():
    p = "_Panel"
    n = frame(p, 560, 900) + [
        (p + "/_Top", "node", rect(0, 400, 560, 100)),
        (p + "/_Top/_Title", "text", merge(rect(0, 10, 420, 60), text("", 34, key="Max.Level.Title_1"))),
        (p + "/_Top/_CloseBtn", "button", merge(rect(240, 20, 60, 60), box(0.85, 0.3, 0.25))),
        (p + "/_Top/_Time", "text", merge(rect(0, -40, 300, 36), text("", 24))),
        (p + "/_Top/_Pointer", "image", merge(rect(-170, -40, 30, 30), box(0.4, 0.3, 0.2))),
    ] + loop_list(p + "/_LoopScroll", 0, 0, 540, 660) + [
        # The player's own row, pinned over the list's lower edge while it is out of view; its bar
        # reaches past the list's end, so no row under it shows below the bar.
        (p + "/_BottomItem", "template", merge({"template": "FullLevelItem"}, rect(0, -278, 540, 114), hidden())),
        (p + "/_Bottom", "node", rect(0, -400, 560, 100)),
    ]
    for colour, rgb in (("Green", (0.35, 0.75, 0.3)), ("Purple", (0.6, 0.4, 0.8)), ("Red", (0.85, 0.35, 0.3))):
        q = p + "/_Bottom/_%sContinue" % colour
        n += [
            (q, "node", rect(0, 0, 280, 80)),
            (q + "/_%sClickBtn" % colour, "button", merge(rect(0, 0, 280, 80), box(*rgb))),
            (q + "/_%sTextInfo" % colour, "text", merge(rect(0, 0, 260, 60), text("", 28))),
        ]
    return build("FullLevelPanel", "panel", "canvas", n)


def full_level_start_anim():
    # The intro: a picture of the league button that flies to the town's league button.
    p = "Panel"
    n = [
        (p, "node", full()),
        (p + "/Mask", "image", merge(full(), box(0, 0, 0, 0.55))),
        (p + "/_Btn", "image", merge(rect(0, 80, 200, 100), box(0.95, 0.75, 0.25))),
        (p + "/_Desc", "text", merge(rect(0, -60, 480, 120), text("", 28, key="Max.Level.Tip_3"))),
        (p + "/_Exit", "button", merge(full(), box(0, 0, 0, 0))),
        (p + "/_ExitDesc", "text", merge(rect(0, -220, 420, 50), text("", 24, key="General.Tip.Tap_to_Continue"))),
    ]
    return build("FullLevelStartAnim", "panel", "canvas", n)


def full_level_btn():
    # The town's league button, in place of the Play button's faces and as large: the time face
    # while a round runs, the claim face when it ends. The cup sits on the left, the texts on the
    # right, clear of the cups that gather left of the button before they fly in.
    n = [
        ("_FullLevelBtnBg", "image", merge(rect(0, 0, 220, 100), box(0.95, 0.75, 0.25))),
        ("_FullLevelIcon", "image", merge(rect(-70, 2, 64, 64), box(0.85, 0.6, 0.15))),
        ("_FullLevelBtnText", "text", merge(rect(36, 18, 132, 34), text("", 22, key="Max.Level.Title_1"))),
        ("_FullLevelTimeBg", "image", merge(rect(36, -20, 132, 32), box(0.2, 0.2, 0.25, 0.8))),
        ("_FullLevelTimeBg/_FullLevelTimeTxt", "text", merge(rect(0, 0, 124, 28), text("", 22))),
        ("_FullLevelRewardBtn", "button", merge(rect(36, -20, 132, 32), box(0.35, 0.75, 0.3), {"active": False})),
        ("_FullLevelRewardBtn/_FullLevelRewardText", "text", merge(rect(0, 0, 124, 28), text("", 18, key="General.Event.Finish"))),
        ("_FullLevelBtnEffect", "node", rect(0, 0, 220, 100)),
    ]
    layout = build("FullLevelBtn", "template", "node", n)
    layout["root"]["rect"] = {"size": [220, 100]}
    return layout


def master_chef_btn():
    # The leaderboard's town button: its title, the player's rank, the time left with a clock,
    # the red point, and where the collected pieces start and land.
    n = [
        ("_MasterChef", "button", merge(full(), box(0.55, 0.35, 0.75))),
        ("_RankTitle", "text", merge(rect(0, 26, 96, 22), text("", 14, key="Event_Notice_0004_3"))),
        ("_MasterChefNum", "text", merge(rect(0, 2, 96, 28), text("", 22))),
        ("_MasterChefClock", "template", merge({"template": "Clock"}, rect(-36, -26, 22, 22))),
        ("_MasterChefTime", "text", merge(rect(10, -26, 76, 20), text("", 13))),
        ("_MasterChefPoint", "image",
         merge(rect(42, 32, 20, 20), {"sprite": "Assets/GameMain/UI/UguiSprite/CommonIcons/commonRed.png"}, hidden())),
        ("_planeStart", "node", rect(-120, 0, 10, 10)),
        ("_planePos", "node", rect(0, 2, 10, 10)),
    ]
    layout = build("MasterChefBtn", "template", "node", n)
    layout["root"]["rect"] = {"size": [100, 80]}
    return layout


def grid(rows_fixed=False):
    return {"layout": {"type": "grid", "cellSize": [90, 90], "spacing": [6, 6], "constraint": "columns",
                       "constraintCount": 1}}


def master_chef_tips(p):
    # The podium tips (one per gift), the row tip with its two arrows, and the tip entry template.
    n = []
    for i, x in ((1, 0), (2, -180), (3, 180)):
        q = p + "/_TipItem%d" % i
        n += [
            (q, "image", merge(rect(x, 130, 200, 200), sprite("CommonIcons/tip_panel.png"), hidden())),
            (q + "/_TipList%d" % i, "node", merge(rect(0, 0, 190, 190), grid())),
        ]
    t = p + "/_TipPanel"
    n += [
        (t, "node", merge(full(), hidden())),
        (t + "/_Center", "node", rect(0, 0, 10, 10)),
        (t + "/_Tip", "image", merge(rect(150, 0, 300, 130), sprite("CommonIcons/tip_panel.png"))),
        (t + "/_Tip/_TipItemTop", "image", merge(rect(70, 70, 30, 20), sprite("CommonIcons/tip_triangle.png"))),
        (t + "/_Tip/_TipItemBottom", "image", merge(rect(70, -70, 30, 20), sprite("CommonIcons/tip_triangle.png"), hidden())),
        (t + "/_Tip/_TipList", "node", merge(rect(0, 0, 290, 110), {"layout": {"type": "horizontal", "spacing": 6}})),
        (p + "/_TipItem", "template", merge({"template": "TipItem"}, rect(0, 0, 90, 90), hidden())),
    ]
    return n


def master_chef_box(root):
    # Where the reward box lands and its slot groups of 2 to 8 rewards, the box template, the
    # speech line and the full-screen collect button.
    r = root + "/_rewardContent"
    n = [(r, "node", merge(full(), {}))]
    for count in range(2, 9):
        g = r + "/_type%d" % count
        n.append((g, "node", rect(0, -60, 560, 240)))
        per_row = 4 if count > 4 else count
        for k in range(1, count + 1):
            row, col = divmod(k - 1, per_row)
            in_row = min(per_row, count - row * per_row)
            x = (col - (in_row - 1) / 2.0) * 120
            n.append((g + "/_pos%d%d" % (count, k), "node", rect(x, 60 - row * 120, 100, 100)))
    n += [
        (root + "/_rewardBoxPos", "node", rect(0, 200, 10, 10)),
        (root + "/_Char", "text", merge(rect(0, 380, 500, 80), text("", 28, key="Event_Guide_0001_1"), hidden())),
        (root + "/_MaskBtn", "button", merge(full(), box(0, 0, 0, 0), hidden())),
        (root + "/_MasterChefBox", "node", merge(rect(0, 0, 300, 300), hidden())),
        (root + "/_MasterChefBox/Back", "node", rect(0, 0, 280, 280)),
        (root + "/_MasterChefBox/Front", "node", rect(0, 0, 280, 280)),
        (root + "/_MasterChefBox/GiftParent", "node", rect(0, 0, 10, 10)),
        (root + "/_MasterChefBox/EffectPos", "node", rect(0, 60, 10, 10)),
    ]
    return n


def master_chef_main():
    p = "_Panel"
    n = frame(p, 580, 1000) + [
        (p + "/_CloseTip", "button", merge(full(), box(0, 0, 0, 0))),
        (p + "/_Top", "node", rect(0, 450, 580, 100)),
        (p + "/_Top/_Title", "text", merge(rect(0, 10, 400, 60), text("", 34, key="Event_Notice_0004_1"))),
        (p + "/_Top/_CloseBtn", "button", merge(rect(250, 20, 60, 60), box(0.85, 0.3, 0.25))),
        (p + "/_Top/_InfoBtn", "button", merge(rect(-250, 20, 60, 60), box(0.3, 0.5, 0.85))),
        (p + "/_Top/_Time", "text", merge(rect(0, -40, 300, 36), text("", 24))),
        (p + "/Podium", "node", rect(0, 260, 560, 200)),
    ]
    for i, x in ((1, 0), (2, -180), (3, 180)):
        q = p + "/Podium/_%s" % ("One", "Two", "Three")[i - 1]
        n += [
            (q, "image", merge(rect(x, 20 if i == 1 else 0, 170, 170), box(0.95, 0.8 - 0.1 * i, 0.4))),
            (q + "/_xz%d" % i, "image", merge(rect(0, 0, 176, 176), box(1, 1, 0.4, 0.5), {"active": False})),
            (q + "/_name%d" % i, "text", merge(rect(0, -40, 160, 30), text("", 20))),
            (q + "/_collect%d" % i, "text", merge(rect(0, -70, 160, 30), text("0", 22))),
            (q + "/_icon%d" % i, "image",
             merge(rect(-62, -70, 30, 30), {"sprite": "Assets/GameMain/Sprites/Item/icon24.png"})),
            (q + "/_GiftBtn%d" % i, "button", merge(rect(0, 40, 60, 60), box(0.9, 0.7, 0.2))),
        ]
    n += [
    ] + loop_list(p + "/_ChefItemLoop", 0, -170, 540, 570) + [
        # The own row pinned over the list's lower edge, its bar reaching past the list's end.
        (p + "/_ChefItemBottom", "template", merge({"template": "ChefItem"}, rect(0, -403, 540, 114), hidden())),
        (p + "/_Bottom", "image", merge(rect(0, -460, 580, 90), box(0.85, 0.75, 0.55), {"active": False})),
        (p + "/_Bottom/_ClaimBtn", "button", merge(rect(0, 0, 260, 70), box(0.35, 0.75, 0.3))),
        (p + "/_Bottom/_ClaimBtn/_ClaimText", "text", merge(rect(0, 0, 240, 60), text("", 28, key="General.Botton.Claim"))),
        (p + "/_Bottom/_ContinueBtn", "button", merge(rect(0, 0, 260, 70), box(0.35, 0.75, 0.3))),
        (p + "/_Bottom/_ContinueBtn/_ContinueText", "text",
         merge(rect(0, 0, 240, 60), text("", 28, key="General.Button.Continue"))),
    ] + master_chef_tips(p) + master_chef_box("")
    return build("MasterChefMain", "panel", "canvas", n)


def master_chef_rule():
    p = "_Panel"
    n = frame(p, 520, 700) + [
        (p + "/_Title", "text", merge(rect(0, 300, 420, 60), text("", 34, key="Event_Notice_0004_1"))),
        (p + "/_CloseBtn", "button", merge(rect(230, 310, 60, 60), box(0.85, 0.3, 0.25))),
        (p + "/_Time", "text", merge(rect(0, 240, 300, 36), text("", 24))),
        (p + "/_Pointer", "image", merge(rect(-170, 240, 30, 30), box(0.4, 0.3, 0.2))),
        (p + "/_des", "text", merge(rect(0, 20, 460, 360), text("", 22, key="Event_Notice_0004_2"))),
        (p + "/_PlayBtn", "button", merge(rect(0, -260, 260, 80), box(0.35, 0.75, 0.3))),
        (p + "/_PlayBtn/_PlayText", "text", merge(rect(0, 0, 240, 60), text("", 28, key="Level.Button.Play"))),
        (p + "/_GrayBtn", "button", merge(rect(0, -260, 260, 80), box(0.6, 0.6, 0.6), {"active": False})),
    ]
    return build("MasterChefRule", "panel", "canvas", n)


def collect_anim(name):
    # The common collect animation widget carries the icons and the counts.
    n = [
        ("Panel", "node", full()),
        ("Panel/_CommonMainGetAnim", "template", {"template": "CommonMainGetAnim", "rect": {"size": [120, 120]}}),
    ]
    return build(name, "panel", "canvas", n)


def master_chef_ani():
    # The leaderboard's pieces fly on their own: the item (its burst holder, the icon with the
    # count and the doubled count) and the doubling badge.
    n = [
        ("Panel", "node", full()),
        ("Panel/_MastePlane", "node", rect(0, 0, 120, 120)),
        ("Panel/_MastePlane/_Effect", "node", rect(0, 0, 10, 10)),
        ("Panel/_MastePlane/_UI", "node", rect(0, 0, 120, 120)),
        ("Panel/_MastePlane/_UI/_Icon", "image", merge(rect(0, 0, 100, 100), {"sprite": "Assets/GameMain/Sprites/Item/icon24.png"})),
        ("Panel/_MastePlane/_UI/_Num", "text", merge(rect(0, -60, 120, 40), text("", 30))),
        ("Panel/_MastePlane/_UI/_DoubleNum", "text", merge(rect(0, -60, 120, 40), text("", 30))),
        ("Panel/_DoubleImage", "image",
         merge(rect(171, 223, 90, 60), sprite("CommonIcons/TownDouble.png"), {"active": False})),
    ]
    return build("MasterChefAni", "panel", "canvas", n)


def main():
    write([("FullLevel", full_level_item()), ("MasterChef", chef_item()), ("FullLevel", full_level_start()), ("FullLevel", full_level_panel()),
           ("FullLevel", full_level_start_anim()), ("Town", full_level_btn()), ("Town", master_chef_btn()),
           ("MasterChef", master_chef_main()), ("MasterChef", master_chef_rule()),
           ("CompetitiveStreak", collect_anim("SailingRaceAnimPanel")),
           ("OneHourMatch", collect_anim("OneHourMatchAnimPanel")),
           ("MasterChef", master_chef_ani()),
           ("FullLevel", collect_anim("FullLevelFlyCup"))])


if __name__ == "__main__":
    main()
