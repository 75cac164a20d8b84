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
        ("_Panel/_BottomUI/_settingbg/_Setting/_setingRotate", "image", rect(0, 0, 60, 60)),
        ("_Panel/_yanhua", "node", rect(0, 200, 100, 100)),
        ("_Panel/_Shape", "image", merge({"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}},
                                         box(0, 0, 0, 0.5), {"active": False})),
        ("_Panel/_TopUI", "image", merge(rect(0, -90, 540, 180, 0.5, 1), box(0.85, 0.6, 0.35))),
        ("_Panel/_TopUI/_HeadView", "node", rect(-200, 0, 120, 140)),
        ("_Panel/_TopUI/_Target", "image", merge(rect(40, -10, 280, 130), box(0.98, 0.9, 0.75))),
        ("_Panel/_TopUI/_Target/_targetTxt", "text", merge(rect(0, 48, 260, 30), text("", 22, textKey="Level.Target"))),
        ("_Panel/_TopUI/_Target/_targetContent", "node", rect(0, -10, 260, 80)),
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


def main():
    write([("GamePlay", game_view()), ("GamePlay", game_prop_item()), ("GamePlay", prop_mask_panel()),
           ("Level", buy_prop_panel()), ("Level", crab_bottom_ui()), ("Level", crab_panel())])


if __name__ == "__main__":
    main()
