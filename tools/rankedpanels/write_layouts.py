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
        (p + "/_Rows", "text", merge(rect(-240, 20, 500, 640), text("", 20, align="left", wrap=True))),
        (p + "/_OwnRow", "text", merge(rect(0, -330, 500, 40), text("", 24, color=[0.09, 0.27, 0.15, 1]))),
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
    # The town's league button: the time face while a round runs, the claim face when it ends.
    n = [
        ("_FullLevelBtnBg", "image", merge(rect(0, 0, 120, 60), box(0.95, 0.75, 0.25))),
        ("_FullLevelIcon", "image", merge(rect(-40, 0, 40, 40), box(0.85, 0.6, 0.15))),
        ("_FullLevelBtnText", "text", merge(rect(12, 8, 80, 28), text("", 16, key="Max.Level.Title_1"))),
        ("_FullLevelTimeBg", "image", merge(rect(0, -24, 110, 22), box(0.2, 0.2, 0.25, 0.8))),
        ("_FullLevelTimeBg/_FullLevelTimeTxt", "text", merge(rect(0, 0, 106, 20), text("", 14))),
        ("_FullLevelRewardBtn", "button", merge(rect(0, -24, 110, 26), box(0.35, 0.75, 0.3), {"active": False})),
        ("_FullLevelRewardBtn/_FullLevelRewardText", "text", merge(rect(0, 0, 106, 22), text("", 14, key="General.Event.Finish"))),
        ("_FullLevelBtnEffect", "node", rect(0, 0, 120, 60)),
    ]
    layout = build("FullLevelBtn", "template", "node", n)
    layout["root"]["rect"] = {"size": [120, 60]}
    return layout


def master_chef_main():
    p = "_Panel"
    n = frame(p, 580, 1000) + [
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
            (q + "/_GiftBtn%d" % i, "button", merge(rect(0, 40, 60, 60), box(0.9, 0.7, 0.2))),
        ]
    n += [
        (p + "/_Rows", "text", merge(rect(-250, -130, 520, 520), text("", 18, align="left", wrap=True))),
        (p + "/_OwnRow", "text", merge(rect(0, -420, 520, 40), text("", 24, color=[0.09, 0.38, 0.27, 1]))),
        (p + "/_Bottom", "image", merge(rect(0, -460, 580, 90), box(0.85, 0.75, 0.55), {"active": False})),
        (p + "/_Bottom/_ClaimBtn", "button", merge(rect(0, 0, 260, 70), box(0.35, 0.75, 0.3))),
        (p + "/_Bottom/_ClaimBtn/_ClaimText", "text", merge(rect(0, 0, 240, 60), text("", 28, key="General.Botton.Claim"))),
        (p + "/_Bottom/_ContinueBtn", "button", merge(rect(0, 0, 260, 70), box(0.35, 0.75, 0.3))),
        (p + "/_Bottom/_ContinueBtn/_ContinueText", "text",
         merge(rect(0, 0, 240, 60), text("", 28, key="General.Button.Continue"))),
    ]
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


def collect_anim(name, badge=False):
    # The common collect animation widget carries the icons, the counts and the doubling badge.
    n = [
        ("Panel", "node", full()),
        ("Panel/_CommonMainGetAnim", "template", {"template": "CommonMainGetAnim", "rect": {"size": [120, 120]}}),
    ]
    if badge:
        # The leaderboard's own doubling badge, shown while a doubled gain flies in.
        n.append(("Panel/_DoubleImage", "image",
                  merge(rect(171, 223, 90, 60), sprite("CommonIcons/TownDouble.png"), {"active": False})))
    return build(name, "panel", "canvas", n)


def main():
    write([("FullLevel", full_level_start()), ("FullLevel", full_level_panel()),
           ("FullLevel", full_level_start_anim()), ("Town", full_level_btn()),
           ("MasterChef", master_chef_main()), ("MasterChef", master_chef_rule()),
           ("CompetitiveStreak", collect_anim("SailingRaceAnimPanel")),
           ("OneHourMatch", collect_anim("OneHourMatchAnimPanel")),
           ("MasterChef", collect_anim("MasterChefAni", badge=True)),
           ("FullLevel", collect_anim("FullLevelFlyCup"))])


if __name__ == "__main__":
    main()
