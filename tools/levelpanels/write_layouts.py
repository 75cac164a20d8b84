#!/usr/bin/env python3
"""Writes the layouts of the level screens (HUD, booster button, aiming overlay, buy-booster
panel, win-streak strip and its explanation panel) from their child paths. Run from the tree
root; the files are committed, this only keeps them consistent."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "layoutkit"))
from layoutkit import box, build, full, merge, rect, sprite, text, write  # noqa: E402


def game_view():
    n = [
        ("_Panel", "node", {"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}}),
        ("_Panel/_BottomUI", "image", merge(rect(0, 70, 540, 140, 0.5, 0), box(0.85, 0.6, 0.35))),
        ("_Panel/_BottomUI/_ItemContent", "node", rect(-40, 0, 420, 110)),
    ]
    # Each booster button is an instance of the button template, so its bound children keep
    # their own names under "_Prop1" to "_Prop4".
    for i in range(1, 5):
        n.append(("_Panel/_BottomUI/_ItemContent/_Prop%d" % i, "template",
                  {"template": "GamePropItem", "rect": {"pos": [-165 + (i - 1) * 105, 0], "size": [100, 100]}}))
    n += [
        ("_Panel/_BottomUI/_settingbg", "image", merge(rect(220, 0, 90, 90), box(0.9, 0.7, 0.4))),
        ("_Panel/_BottomUI/_settingbg/_Setting", "button", merge(rect(0, 0, 80, 80), box(0.6, 0.6, 0.7))),
        ("_Panel/_BottomUI/_settingbg/_Setting/_setingRotate", "image",
         merge(rect(0, 0, 60, 60), sprite("CommonIcons/SysIcon12.png"))),
        ("_Panel/_yanhua", "node", rect(0, 200, 100, 100)),
        ("_Panel/_Shape", "image", merge({"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}},
                                         box(0, 0, 0, 0.5), {"active": False})),
        ("_Panel/_TopUI", "image", merge(rect(0, -90, 540, 180, 0.5, 1), box(0.85, 0.6, 0.35))),
        ("_Panel/_TopUI/_HeadView", "node", rect(-200, 0, 120, 140)),
        ("_Panel/_TopUI/_Target", "image", merge(rect(40, -10, 280, 130), box(0.98, 0.9, 0.75))),
        ("_Panel/_TopUI/_Target/_targetTxt", "text", merge(rect(0, 48, 260, 30), text("", 22, textKey="Level.Target"))),
        ("_Panel/_TopUI/_Target/_targetContent", "node",
         merge(rect(0, -10, 260, 80), {"layout": {"type": "grid", "cellSize": [70, 70], "spacing": [6, 0],
                                                  "childAlignment": "MiddleCenter", "constraint": "rows",
                                                  "constraintCount": 1}})),
        ("_Panel/_TopUI/_Target/_CoinAnim", "image", merge(rect(0, -10, 70, 70), {"active": False})),
        ("_Panel/_TopUI/_Target/_CoinAnim/_tarCoinNum", "text", merge(rect(70, 0, 120, 40), text("0", 28))),
        ("_Panel/_TopUI/_Moves", "image", merge(rect(210, -10, 110, 130), box(0.98, 0.9, 0.75))),
        ("_Panel/_TopUI/_Moves/_moveTxt", "text", merge(rect(0, 48, 100, 30), text("", 22, textKey="Level.Move"))),
        ("_Panel/_TopUI/_Moves/_MovesNum", "text", merge(rect(0, -10, 100, 60), text("0", 44))),
        ("_Panel/_TopUI/_copySeedBtn", "button", merge(rect(0, -110, 200, 30), box(0.3, 0.3, 0.3, 0.6),
                                                        {"active": False})),
        ("_Panel/_TopUI/_copySeedBtn/_seedLabel", "text", merge(rect(0, 0, 200, 30), text("Seed:", 18))),
        ("_Panel/_TopUI/_yeziup", "node", rect(0, -160, 100, 100)),
        ("_Panel/_TopUI/_awesome", "node", rect(0, -300, 100, 100)),
        ("_Panel/_yezidown", "node", rect(0, -200, 100, 100)),
        ("_Panel/_SettingMask", "button", merge({"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}},
                                                box(0, 0, 0, 0), {"active": False})),
        ("_Panel/_QuitBtn", "button", merge(rect(220, 190, 80, 80, 0.5, 0), box(0.9, 0.4, 0.3), {"active": False})),
        ("_Panel/_QuitBtn/_QuiteIcon", "image", rect(0, 0, 60, 60)),
        ("_Panel/_SoundBtn", "button", merge(rect(220, 280, 80, 80, 0.5, 0), box(0.5, 0.7, 0.9), {"active": False})),
        ("_Panel/_SoundBtn/_SoundIconOn", "image", rect(0, 0, 60, 60)),
        ("_Panel/_SoundBtn/_SoundIconOff", "image", merge(rect(0, 0, 60, 60), {"active": False})),
        ("_Panel/_MusicBtn", "button", merge(rect(220, 370, 80, 80, 0.5, 0), box(0.5, 0.9, 0.6), {"active": False})),
        ("_Panel/_MusicBtn/_MusicIconOn", "image", rect(0, 0, 60, 60)),
        ("_Panel/_MusicBtn/_MusicIconOff", "image", merge(rect(0, 0, 60, 60), {"active": False})),
    ]
    return build("GameView", "panel", "canvas", n)


def game_prop_item():
    n = [
        ("_bgby", "image", merge(rect(0, 0, 96, 96), box(0.95, 0.8, 0.5))),
        ("_bgby/_bgBtn", "button", merge(rect(0, 0, 90, 90), box(1, 0.9, 0.7))),
        ("_bgby/_bgBtn/_framew", "image", merge(rect(0, 0, 90, 90), box(1, 1, 1, 0.3))),
        ("_bgby/_bgBtn/_icon", "image", rect(0, 0, 70, 70)),
        ("_bgby/_bgBtn/_PropNumBg", "image", merge(rect(32, -32, 36, 36), box(0.2, 0.5, 0.9))),
        ("_bgby/_bgBtn/_PropNumBg/_PropNum", "text", merge(rect(0, 0, 36, 36), text("0", 20))),
        ("_bgby/_bgBtn/_Add", "image", merge(rect(32, -32, 36, 36), box(0.2, 0.8, 0.3))),
        ("_bgby/_bgBtn/_Add/pluse", "image", rect(0, 0, 24, 24)),
    ]
    return build("GamePropItem", "template", "node", n)


def prop_mask_panel():
    n = [
        ("Panel", "node", {"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}}),
        ("Panel/_mask", "button", merge({"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}},
                                        box(0, 0, 0, 0))),
        ("Panel/_refreshBtn", "button", merge(rect(0, -260, 240, 80), box(0.3, 0.75, 0.3))),
        ("Panel/_refreshBtn/_refreshTxt", "text", merge(rect(0, 0, 220, 60), text("", 28, textKey="Level.Button.Shuffle"))),
        ("Panel/_PropTitle", "text", merge(rect(0, 330, 480, 50), text("", 34))),
        ("Panel/_PropDes", "text", merge(rect(0, 280, 480, 50), text("", 22))),
        ("Panel/_UseItem", "node", rect(0, 180, 160, 160)),
        ("Panel/_UseItemEff", "node", rect(0, 180, 160, 160)),
        ("BottomUI", "node", rect(0, 70, 540, 140, 0.5, 0)),
        ("BottomUI/ItemContent", "node", rect(-40, 0, 420, 110)),
        ("BottomUI/ItemContent/_SelectItem", "node", rect(0, 0, 100, 100)),
        ("BottomUI/ItemContent/_SelectItem/_effPoint", "node", rect(0, 0, 100, 100)),
        ("BottomUI/ItemContent/_SelectItem/_bg", "image", merge(rect(0, 0, 90, 90), box(1, 0.9, 0.7))),
        ("BottomUI/ItemContent/_SelectItem/_bg/_ItemIcon", "image", rect(0, 0, 70, 70)),
        ("BottomUI/ItemContent/a", "image", merge(rect(0, 0, 90, 90), box(1, 1, 1, 0.2))),
        ("BottomUI/ItemContent/b", "image", merge(rect(0, 0, 90, 90), box(1, 1, 1, 0.2))),
        ("BottomUI/ItemContent/c", "image", merge(rect(0, 0, 90, 90), box(1, 1, 1, 0.2))),
    ]
    return build("PropMaskPanel", "panel", "canvas", n)


def buy_prop_panel():
    n = [
        ("Panel", "node", rect(0, 0, 560, 620)),
        ("Panel/ye", "image", merge(rect(0, 0, 560, 620), box(0.3, 0.5, 0.3, 0.0))),
        ("Panel/_TopFrame", "image", merge(rect(0, 250, 540, 100), box(0.9, 0.6, 0.3))),
        ("Panel/_TopFrame/_CloseBtn", "button", merge(rect(240, 20, 60, 60), box(0.85, 0.3, 0.3))),
        ("Panel/_TopFrame/_Title", "text", merge(rect(0, 0, 400, 60), text("", 36))),
        ("Panel/_MainFrame", "image", merge(rect(0, -20, 540, 440), box(0.98, 0.92, 0.8))),
        ("Panel/_MainFrame/_ContentIma", "image", merge(rect(0, 80, 260, 200), box(0.95, 0.85, 0.7))),
        ("Panel/_MainFrame/_ContentIma/_Icon", "image", rect(0, 0, 120, 120)),
        ("Panel/_MainFrame/_ContentIma/_Icon/_Num", "text", merge(rect(60, -60, 80, 40), text("x1", 28))),
        ("Panel/_MainFrame/_TipTxt0", "text", merge(rect(0, -80, 480, 80), text("", 22))),
        ("Panel/_MainFrame/_TipTxt1", "text", merge(rect(0, -80, 480, 80), text("", 22), {"active": False})),
        ("Panel/_MainFrame/_TipTxt2", "text", merge(rect(0, -80, 480, 80), text("", 22), {"active": False})),
        ("Panel/_PlayOnBtn", "button", merge(rect(0, -240, 260, 90), box(0.3, 0.75, 0.3))),
        ("Panel/_PlayOnBtn/_PlayOnTxt", "text", merge(rect(-40, 0, 160, 60), text("", 28, textKey="Level.Board_3"))),
        ("Panel/_PlayOnBtn/_CostTxt", "text", merge(rect(70, 0, 100, 60), text("0", 28))),
        ("Panel/_PlayOnBtn/GoldIcon", "image", rect(20, 0, 40, 40)),
        ("Panel/_GoldBtn1", "template", {"template": "GoldBtn1", "rect": {"pos": [-160, 360], "size": [200, 60]}}),
    ]
    return build("BuyPropPanel", "panel", "canvas", n)


def crab_bottom_ui():
    n = [
        ("_n4", "image", merge(rect(0, 0, 520, 160), box(0.95, 0.85, 0.6))),
        ("_n4/_athBtn", "button", merge(rect(230, 50, 50, 50), box(0.4, 0.6, 0.9))),
        ("_n4/CrabSlider", "image", merge(rect(60, 0, 300, 30), box(0.5, 0.35, 0.2))),
        ("_n4/CrabSlider/_CrabSlider1", "node", rect(0, 0, 300, 30)),
        ("_n4/CrabSlider/_CrabSlider1/Fill Area", "node", rect(0, 0, 300, 30)),
        ("_n4/CrabSlider/_CrabSlider1/Fill Area/Fill", "image", merge(rect(0, 0, 300, 30), box(0.95, 0.4, 0.2))),
        ("_n4/CrabSlider/_CrabSlider2", "node", rect(0, 0, 200, 30)),
        ("_n4/CrabSlider/_CrabSlider2/Fill Area", "node", rect(0, 0, 200, 30)),
        ("_n4/CrabSlider/_CrabSlider2/Fill Area/Fill", "image", merge(rect(0, 0, 200, 30), box(0.95, 0.7, 0.2))),
        ("_n4/CrabSlider/n3", "image", rect(0, 0, 20, 30)),
        ("_n4/CrabSlider/n4", "image", rect(100, 0, 20, 30)),
        ("_n4/CrabSlider/_Percent", "text", merge(rect(0, 0, 100, 30), text("0/3", 20))),
        ("_n4/_GitInfo", "text", merge(rect(60, 50, 300, 30), text("", 20, textKey="WinBuff_Logo"))),
        ("_n4/_CrabEffect", "node", rect(-200, 0, 100, 100)),
        ("_n4/_Crab", "node", rect(-200, 0, 100, 100)),
        ("_n4/n10", "image", rect(-200, -40, 60, 30)),
        ("_n4/_prop2", "image", rect(-112.1, -31, 50, 50)),
        ("_n4/_prop3", "image", rect(-180.3, -47.6, 50, 50)),
        ("_n4/_prop4", "image", rect(-251.4, -35.2, 50, 50)),
        ("_n4/_CrabBtn", "button", merge(rect(-200, 0, 100, 100), box(0, 0, 0, 0))),
        ("_GuideMask", "button", merge(rect(0, 0, 520, 160), box(0, 0, 0, 0.3), {"active": False})),
        ("_GuideMask/n41", "image", merge(rect(0, 120, 360, 80), box(1, 1, 0.9))),
        ("_GuideMask/n41/_GuideTip", "text", merge(rect(0, 0, 340, 70), text("", 20, textKey="WinBuff_Tip2"))),
        ("_GuideMask/n41/n15", "image", rect(0, -45, 20, 20)),
    ]
    return build("CrabBottomUI", "template", "node", n)


def crab_panel():
    n = [
        ("Panel", "node", {"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}}),
        ("Panel/_CloseMask", "button", merge({"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}},
                                             box(0, 0, 0, 0.6))),
        ("Panel/crabBg", "image", merge(rect(0, 0, 520, 700), box(0.98, 0.9, 0.75))),
        ("Panel/crabBg/_Title", "text", merge(rect(0, 300, 400, 60), text("", 36, textKey="WinBuff_Logo"))),
        ("Panel/crabBg/_Slogan", "image", rect(0, 200, 440, 90)),
        ("Panel/crabBg/_Slogan/_Des", "text", merge(rect(0, 0, 420, 80), text("", 22, textKey="WinBuff_Rule"))),
        ("Panel/crabBg/_PlayBtn", "template", {"template": "GreenBtnNoFH_128", "rect": {"pos": [0, -290], "size": [260, 90]}}),
        ("Panel/crabBg/_CloseBtn", "button", merge(rect(230, 320, 60, 60), box(0.85, 0.3, 0.3))),
        ("Panel/crabBg/_CloseBtn/icon", "image", rect(0, 0, 40, 40)),
        ("Panel/crabBg/_Effect", "node", rect(0, 0, 100, 100)),
        ("Panel/crabBg/_PurpleBox", "node", rect(0, -40, 120, 120)),
        ("Panel/crabBg/_GreenBox", "node", rect(-160, -40, 120, 120)),
        ("Panel/crabBg/_RedBox", "node", rect(160, -40, 120, 120)),
        ("Panel/crabBg/_Check1", "image", rect(-160, -120, 40, 40)),
        ("Panel/crabBg/_Check2", "image", rect(0, -120, 40, 40)),
        ("Panel/crabBg/_Check3", "image", rect(160, -120, 40, 40)),
        ("Panel/crabBg/_Crab", "node", rect(0, 100, 160, 120)),
    ]
    return build("CrabPanel", "panel", "canvas", n)


def game_start_panel():
    m = "Panel/_MovePanel"
    d = m + "/_TopFrame/_DoubleSpine"
    f = m + "/_MainFrame"
    n = [
        ("Panel", "node", rect(0, 0, 560, 760)),
        (m, "node", rect(0, 0, 560, 760)),
        (m + "/ye", "image", merge(rect(0, 0, 560, 760), box(0.3, 0.5, 0.3, 0.0))),
        (m + "/_TopFrame", "image", merge(rect(0, 300, 540, 100), box(0.9, 0.6, 0.3))),
        (m + "/_TopFrame/_CloseBtn", "button", merge(rect(240, 20, 60, 60), box(0.85, 0.3, 0.3))),
        (m + "/_TopFrame/_Title", "text", merge(rect(0, 0, 400, 60), text("", 36))),
        (d, "node", merge(rect(-222.73, 120, 200, 120), {"active": False})),
        (d + "/_Gold", "node", rect(0, -30, 120, 40)),
        (d + "/_Gold/_GoldNum", "text", merge(rect(30, 0, 70, 40), text("", 22))),
        (d + "/_Gold/_GoldIcon", "image", rect(-30, 0, 36, 36)),
        (d + "/_Reward", "node", rect(0, 20, 180, 50)),
        (d + "/_Reward/Tip", "image", rect(-70, 0, 40, 40)),
        (d + "/_Reward/_RewardTxt ", "text", merge(rect(0, 0, 100, 40), text("", 20))),
        (d + "/_Reward/_magTxt", "text", merge(rect(60, 0, 60, 40), text("X1", 24))),
        (d + "/_Reward/_DoubleTipBtn", "button", merge(rect(0, 0, 180, 50), box(0, 0, 0, 0))),
        (d + "/_TimeClock", "image", merge(rect(0, 60, 120, 36), {"active": False})),
        (d + "/_TimeClock/_DoubleCountTime", "text", merge(rect(20, 0, 90, 30), text("", 18))),
        (d + "/_TimeClock/Clock", "node", rect(-45, 0, 30, 30)),
        (d + "/_TimeClock/Clock/clockbg", "image", rect(0, 0, 30, 30)),
        (d + "/_TimeClock/Clock/Point", "image", rect(0, 0, 6, 6)),
        (d + "/_TimeClock/Clock/_Pointer", "image", rect(0, 0, 4, 14)),
        (f, "image", merge(rect(0, -20, 540, 540), box(0.98, 0.92, 0.8))),
        (f + "/_ContentIma", "image", merge(rect(0, 100, 500, 170), box(0.95, 0.85, 0.7))),
        (f + "/_TipTxt", "text", merge(rect(0, 235, 480, 36), text("", 24, textKey="Level.Board_1"))),
        (f + "/_TargetContent", "node", merge(rect(0, 100, 480, 150),
                                               {"layout": {"type": "horizontal", "spacing": [10, 0],
                                                           "childAlignment": "MiddleCenter"}})),
        (f + "/_PlayOnBtn", "template", {"template": "GreenBtnNoFH_128", "rect": {"pos": [0, -220], "size": [260, 90]}}),
        (f + "/_AddContent", "node", rect(0, -120, 480, 60)),
        (f + "/_TipTxt0", "text", merge(rect(0, -20, 480, 60), text("", 22, textKey="Level.Board_2"))),
        (f + "/_TipTxt1", "text", merge(rect(0, -20, 480, 60), text("", 22), {"active": False})),
        (f + "/_TipTxt2", "text", merge(rect(0, -20, 480, 60), text("", 22), {"active": False})),
        (f + "/_BostersContent", "node", merge(rect(0, -110, 500, 110),
                                                {"layout": {"type": "horizontal", "spacing": [8, 0],
                                                            "childAlignment": "MiddleCenter"}})),
        (f + "/_DiffBg", "image", merge(rect(0, 290, 200, 40), {"active": False})),
        (f + "/_DiffBg/_DiffTxt", "text", merge(rect(0, 0, 190, 36), text("", 20))),
        ("Panel/_Booster", "template", {"template": "Booster", "active": False,
                                        "rect": {"pos": [0, -500], "size": [110, 110]}}),
        ("Panel/_CommonItem", "template", {"template": "CommonItem", "active": False,
                                           "rect": {"pos": [0, -620], "size": [90, 90]}}),
    ]
    return build("GameStartPanel", "panel", "canvas", n)


def booster():
    n = [
        ("_ContentBg", "button", merge(rect(0, 0, 110, 110), box(0.95, 0.85, 0.6))),
        ("_SelectBg ", "button", merge(rect(0, 0, 110, 110), box(0.55, 0.85, 0.45), {"active": False})),
        ("_icon", "image", rect(0, 0, 80, 80)),
        ("_selecticon", "image", merge(rect(36, 36, 36, 36), box(0.2, 0.7, 0.2), {"active": False})),
        ("_selecticon/check", "image", rect(0, 0, 24, 24)),
        ("_frame", "image", merge(rect(0, -44, 100, 26), box(0.3, 0.3, 0.8), {"active": False})),
        ("_frame/_TimeTxt", "text", merge(rect(0, 0, 100, 24), text("", 16))),
        ("_numbg", "image", merge(rect(36, -36, 48, 30), box(0.2, 0.5, 0.9), {"active": False})),
        ("_numbg/_numTxt", "text", merge(rect(0, 0, 48, 30), text("", 18))),
        ("_numbg1", "image", merge(rect(36, -36, 30, 30), box(0.2, 0.5, 0.9), {"active": False})),
        ("_numbg1/_numTxt1", "text", merge(rect(0, 0, 30, 30), text("", 18))),
        ("_Add", "button", merge(rect(36, -36, 34, 34), box(0.2, 0.8, 0.3), {"active": False})),
        ("_Add/pluse", "image", rect(0, 0, 22, 22)),
        ("_Advertising", "image", merge(rect(36, -36, 40, 34), box(0.9, 0.5, 0.2), {"active": False})),
        ("_Advertising/icon", "image", rect(0, 0, 26, 22)),
        ("_LockBg", "image", merge(rect(0, 0, 110, 110), box(0.4, 0.4, 0.4, 0.9), {"active": False})),
        ("_LockBg/lockicon", "image", rect(0, 0, 50, 60)),
    ]
    layout = build("Booster", "template", "node", n)
    layout["root"]["rect"] = {"size": [110, 110]}
    return layout


def pass_level_panel():
    p = "_Panel"
    b = p + "/_Bottom"
    n = [
        (p, "node", full()),
        (p + "/_ExitBtn", "button", merge(full(), box(0, 0, 0, 0.55))),
        (p + "/Top", "node", rect(0, -60, 540, 80, 0.5, 1)),
        (p + "/Top/_taskCoin", "button", merge(rect(-140, 0, 200, 56), box(0.95, 0.85, 0.6))),
        (p + "/Top/_taskCoin/_TaskIcon", "image", rect(-80, 0, 48, 48)),
        (p + "/Top/_taskCoin/_TaskNum", "text", merge(rect(20, 0, 140, 44), text("0", 26))),
        (p + "/Top/_Coin", "node", rect(120, 0, 200, 56)),
        (p + "/Top/_Coin/Bg", "image", merge(rect(0, 0, 200, 56), box(0.95, 0.85, 0.6))),
        (p + "/Top/_Coin/_GoldIcon", "image", rect(-80, 0, 48, 48)),
        (p + "/Top/_Coin/_GoldNum", "text", merge(rect(20, 0, 140, 44), text("0", 26))),
        (p + "/_Star", "node", rect(0, 120, 300, 300)),
        (b, "node", rect(0, -200, 540, 300)),
        (b + "/_TapTxt", "text", merge(rect(0, -120, 480, 40), text("", 26, textKey="Level.Finish_2"))),
        (b + "/_CoinPng", "image", merge(rect(-90, 40, 70, 70), box(0.95, 0.8, 0.2))),
        (b + "/_CoinPng/_Num", "text", merge(rect(0, -50, 120, 36), text("0", 26))),
        (b + "/_FishPng", "image", merge(rect(90, 40, 70, 70), box(0.95, 0.6, 0.3))),
        (b + "/_FishPng/_task", "text", merge(rect(0, -50, 120, 36), text("0", 26))),
        (b + "/_FishPng/_Fish ", "node", rect(0, 0, 70, 70)),
        (b + "/_VideoBtn", "button", merge(rect(0, -40, 240, 80), box(0.3, 0.75, 0.3), {"active": False})),
        (b + "/_VideoBtn/_VideoText", "text", merge(rect(20, 0, 160, 60), text("", 24))),
        (b + "/_VideoBtn/_VideoIcon", "image", rect(-90, 0, 50, 40)),
        (b + "/_VideoGoldCoin", "image", merge(rect(0, -100, 140, 40), box(0.95, 0.8, 0.2, 0.0))),
        (b + "/_VideoGoldCoin/_VideoCoinNum", "text", merge(rect(0, 0, 140, 36), text("", 22))),
    ]
    return build("PassLevelPanel", "panel", "canvas", n)


def balance_fail_panel():
    f = "Panel/_MainFrame"
    bag = f + "/_LifeBag"
    n = [
        ("Panel", "node", rect(0, 0, 560, 640)),
        ("Panel/ye", "image", merge(rect(0, 0, 560, 640), box(0.3, 0.5, 0.3, 0.0))),
        ("Panel/_GoldBtn1", "template", {"template": "GoldBtn1", "rect": {"pos": [-160, 380], "size": [200, 60]}}),
        ("Panel/_TopFrame", "image", merge(rect(0, 260, 540, 100), box(0.9, 0.6, 0.3))),
        ("Panel/_TopFrame/_CloseBtn", "button", merge(rect(240, 20, 60, 60), box(0.85, 0.3, 0.3))),
        ("Panel/_TopFrame/_Title", "text", merge(rect(0, 0, 400, 60), text("", 34))),
        (f, "image", merge(rect(0, -40, 540, 460), box(0.98, 0.92, 0.8))),
        (f + "/ContentIma", "image", merge(rect(0, 100, 500, 200), box(0.95, 0.85, 0.7))),
        (f + "/_TargetContent", "node", rect(0, 110, 200, 160)),
        (f + "/_TargetContent/_Icon", "image", merge(rect(0, 0, 120, 110), box(0.9, 0.3, 0.35))),
        (f + "/_TargetContent/_Icon/_Num", "text", merge(rect(0, 0, 80, 60), text("0", 44))),
        (f + "/_RefillBtn", "button", merge(rect(0, -150, 280, 90), box(0.3, 0.75, 0.3))),
        (f + "/_RefillBtn/_RefillTxt", "text", merge(rect(-40, 0, 160, 60), text("", 26))),
        (f + "/_RefillBtn/_CostTxt", "text", merge(rect(90, 0, 80, 60), text("", 26))),
        (f + "/_RefillBtn/GoldIcon", "image", rect(40, 0, 36, 36)),
        (f + "/_Info", "text", merge(rect(0, -30, 480, 60), text("", 22))),
        (bag, "node", merge(rect(0, -150, 520, 100), {"active": False})),
        (bag + "/_NoFreeLifes", "node", rect(-130, 0, 240, 90)),
        (bag + "/_NoFreeLifes/Image", "image", rect(-90, 0, 50, 46)),
        (bag + "/_NoFreeLifes/_NoLifes", "template", {"template": "GreyBtnNoFH_83", "rect": {"pos": [20, 0], "size": [180, 80]}}),
        (bag + "/_HasFreeLifes", "node", merge(rect(-130, 0, 240, 90), {"active": False})),
        (bag + "/_HasFreeLifes/_FreeLifes", "template", {"template": "YellowBtnNoFH_96", "rect": {"pos": [0, 0], "size": [200, 80]}}),
        (bag + "/_HasFreeLifes/_FreeCount", "image", merge(rect(90, 30, 36, 36), box(0.9, 0.2, 0.2))),
        (bag + "/_HasFreeLifes/_FreeCount/_LifesCount", "text", merge(rect(0, 0, 36, 36), text("0", 18))),
        (bag + "/_RefillBtn1", "button", merge(rect(130, 0, 240, 90), box(0.3, 0.75, 0.3))),
        (bag + "/_RefillBtn1/_RefillTxt1", "text", merge(rect(-30, 0, 140, 60), text("", 24))),
        (bag + "/_RefillBtn1/_CostTxt1", "text", merge(rect(80, 0, 70, 60), text("", 24))),
        (bag + "/_RefillBtn1/GoldIcon", "image", rect(40, 0, 32, 32)),
        (f + "/GameObject", "image", merge(rect(0, 30, 220, 44), box(0.45, 0.3, 0.2))),
        (f + "/GameObject/_Time", "text", merge(rect(20, 0, 160, 40), text("", 24))),
        (f + "/GameObject/Clock", "node", rect(-85, 0, 36, 36)),
        (f + "/GameObject/Clock/clockbg", "image", rect(0, 0, 36, 36)),
        (f + "/GameObject/Clock/Point", "image", rect(0, 0, 6, 6)),
        (f + "/GameObject/Clock/_Pointer", "image", rect(0, 0, 4, 16)),
        (f + "/_Tips", "text", merge(rect(0, -220, 480, 40), text("", 22))),
        ("Panel/_LifeGift", "template", {"template": "LifeGift", "active": False,
                                         "rect": {"pos": [0, -420], "size": [520, 200]}}),
        ("Panel/_FlyParent", "node", full()),
    ]
    return build("BalanceFailPanel", "panel", "canvas", n)


def life_gift():
    n = [
        ("_bg", "image", merge(rect(0, 0, 520, 200), box(0.98, 0.85, 0.6))),
        ("_Title", "text", merge(rect(0, 75, 480, 36), text("", 24))),
        ("_GoldItem", "image", merge(rect(-180, 0, 60, 60), box(0.95, 0.8, 0.2))),
        ("_GoldItem/_GoldNum", "text", merge(rect(0, -42, 100, 30), text("", 20))),
        ("_ItemIcon", "image", rect(-90, 0, 60, 60)),
        ("_ItemIcon/_ItemNum", "text", merge(rect(0, -42, 100, 30), text("", 20))),
        ("_BalanceIcon", "image", merge(rect(0, 0, 60, 56), box(0.9, 0.3, 0.35))),
        ("_BalanceIcon/_BalanceNum", "text", merge(rect(0, 0, 50, 40), text("", 24))),
        ("_Des", "text", merge(rect(0, -75, 480, 30), text("", 18))),
        ("_TipDes2", "text", merge(rect(200, 75, 100, 30), text("", 18))),
        ("_BuyBtn", "template", {"template": "GreenBtnNoFH_128", "rect": {"pos": [170, 0], "size": [160, 70]}}),
    ]
    layout = build("LifeGift", "template", "node", n)
    layout["root"]["rect"] = {"size": [520, 200]}
    return layout


def pass_mini_game():
    p = "_Panel"
    n = [
        (p, "node", full()),
        (p + "/_ExitBtn", "button", merge(full(), box(0, 0, 0, 0.55))),
        (p + "/Top", "node", rect(0, -60, 540, 80, 0.5, 1)),
        (p + "/Top/_Coin", "node", rect(0, 0, 200, 56)),
        (p + "/Top/_Coin/Bg", "image", merge(rect(0, 0, 200, 56), box(0.95, 0.85, 0.6))),
        (p + "/Top/_Coin/_GoldIcon", "image", rect(-80, 0, 48, 48)),
        (p + "/Top/_Coin/_GoldNum", "text", merge(rect(20, 0, 140, 44), text("0", 26))),
        (p + "/_Star", "node", rect(0, 120, 300, 300)),
        (p + "/Bottom", "node", rect(0, -200, 540, 300)),
        (p + "/Bottom/_TapTxt", "text", merge(rect(0, -120, 480, 40), text("", 26, textKey="Level.Finish_2"))),
        (p + "/Bottom/_CoinPng", "image", merge(rect(0, 40, 70, 70), box(0.95, 0.8, 0.2))),
        (p + "/Bottom/_CoinPng/_Num", "text", merge(rect(0, -50, 120, 36), text("0", 26))),
    ]
    return build("PassMiniGame", "panel", "canvas", n)


def max_pass_level_panel():
    p = "_Panel"
    n = [
        (p, "node", full()),
        (p + "/_ExitBtn", "button", merge(full(), box(0, 0, 0, 0.55))),
        (p + "/Top", "node", rect(0, -60, 540, 80, 0.5, 1)),
        (p + "/Top/_Coin", "node", rect(0, 0, 200, 56)),
        (p + "/Top/_Coin/Bg", "image", merge(rect(0, 0, 200, 56), box(0.95, 0.85, 0.6))),
        (p + "/Top/_Coin/_GoldIcon", "image", rect(-80, 0, 48, 48)),
        (p + "/Top/_Coin/_GoldNum", "text", merge(rect(20, 0, 140, 44), text("0", 26))),
        (p + "/_Star", "node", rect(0, 120, 300, 300)),
        (p + "/Bottom", "node", rect(0, -200, 540, 300)),
        (p + "/Bottom/_TapTxt", "text", merge(rect(0, -120, 480, 40), text("", 26, textKey="Level.Finish_2"))),
        (p + "/Bottom/_CoinPng", "image", merge(rect(-90, 40, 70, 70), box(0.95, 0.8, 0.2))),
        (p + "/Bottom/_CoinPng/_Num", "text", merge(rect(0, -50, 120, 36), text("0", 26))),
        (p + "/Bottom/_FishPng", "image", merge(rect(90, 40, 70, 70), box(0.95, 0.6, 0.3))),
        (p + "/Bottom/_FishPng/_CupNum", "text", merge(rect(0, -50, 120, 36), text("", 26))),
        (p + "/Bottom/_FishPng/_Fish", "node", rect(0, 0, 70, 70)),
    ]
    return build("MaxPassLevelPanel", "panel", "canvas", n)


def main():
    write([("GamePlay", game_view()), ("GamePlay", game_prop_item()), ("GamePlay", prop_mask_panel()),
           ("Level", buy_prop_panel()), ("Level", crab_bottom_ui()), ("Level", crab_panel()),
           ("Level", game_start_panel()), ("Level", booster()), ("Level", pass_level_panel()),
           ("Level", max_pass_level_panel()),
           ("Town", balance_fail_panel()), ("Town", life_gift()),
           ("MiniGame", pass_mini_game())])


if __name__ == "__main__":
    main()
