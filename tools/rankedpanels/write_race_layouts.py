#!/usr/bin/env python3
"""Writes the layouts of the sailing race and the one-hour match screens (town buttons, join,
race, rules, start, lives, ranking) from their child paths. Run from the tree root; the files
are committed, this only keeps them consistent."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "layoutkit"))
from layoutkit import box, build, full, merge, rect, text, write  # noqa: E402

UI = "Assets/GameMain/UI/UguiSprite/"
ITEM = "Assets/GameMain/Sprites/Item/"


def img(path):
    return {"sprite": path, "fixedSprite": True}


def ui(path):
    return img(UI + path)


def hidden():
    return {"active": False}


def clock(base, x, y):
    return [
        (base + "/CountTime", "image", merge(ui("CommonIcons/SysIcon37.png"), rect(x, y, 220, 44))),
        (base + "/CountTime/Clock", "node", rect(-86, 0, 40, 40)),
        (base + "/CountTime/Clock/clockbg", "image", merge(ui("CommonIcons/Common_Colck1.png"), full())),
        (base + "/CountTime/Clock/Point", "image", merge(ui("CommonIcons/Common_Colck2.png"), rect(0, 0, 8, 8))),
        (base + "/CountTime/Clock/_Pointer", "image", merge(ui("CommonIcons/Common_Colck3.png"), rect(0, 6, 4, 16))),
        (base + "/CountTime/_Time", "text", merge(text("00:00:00", 24), rect(16, 0, 160, 40))),
    ]


def sailing_btn():
    n = [
        ("_Btn", "button", full()),
        ("_Btn/Image", "image", merge(ui("Town/BoatBrand.png"), full())),
        ("_Btn/_SailingRaceSG", "node", rect(0, 6, 80, 60)),
        ("_Btn/_SailingRaceRank", "text", merge(text("", 22), rect(0, 8, 60, 30))),
        ("_Btn/_SailingMatchTime", "node", rect(0, -34, 100, 26)),
        ("_Btn/_SailingMatchTime/bg", "image", merge(ui("CommonIcons/SysIcon4.png"), full())),
        ("_Btn/_SailingMatchTime/_SailingMatchTimeTxt", "text", merge(text("", 18), full())),
        ("_Btn/_SailingRaceOpenBtn", "template",
         merge({"template": "GreenBtnNoFH_63"}, rect(0, -34, 90, 30), hidden())),
        ("_Btn/_SailingRaceRed", "image", merge(ui("Town/commonRed.png"), rect(40, 30, 24, 24))),
    ]
    layout = build("SailingRaceBtn", "template", "node", n)
    layout["root"]["rect"] = {"size": [100, 80]}
    return layout


def one_hour_btn():
    n = [
        ("_MatchBtn", "button", merge(box(0.95, 0.75, 0.3), full())),
        ("_MatchBtn/_OneHourMatchAnim", "node", rect(0, 6, 80, 60)),
        ("_MatchBtn/_OneHourMatchRank", "text", merge(text("", 22), rect(0, 8, 60, 30))),
        ("_MatchBtn/TimeBg", "image", merge(ui("CommonIcons/SysIcon4.png"), rect(0, -34, 100, 26))),
        ("_MatchBtn/TimeBg/_OneHourMatchTime", "text", merge(text("", 18), full())),
        ("_MatchBtn/_OneHourMatchRed", "image", merge(ui("Town/commonRed.png"), rect(40, 30, 24, 24))),
    ]
    layout = build("OneHourMatchBtn", "template", "node", n)
    layout["root"]["rect"] = {"size": [100, 80]}
    return layout


def prepare_panel():
    p = "_Panel"
    n = [
        (p, "node", rect(0, 0, 560, 700)),
        (p + "/ye", "image", merge(ui("CommonFrames/SysFrame21.png"), full())),
        (p + "/TopFrame", "image", merge(ui("CommonFrames/SysFrame3.png"), rect(0, 310, 560, 90))),
        (p + "/TopFrame/_Title", "text", merge(text("Sailing race", 34), rect(0, 0, 420, 60))),
        (p + "/TopFrame/_CloseBtn", "button", merge(ui("CommonIcons/commonRed.png"), rect(250, 10, 60, 60))),
        (p + "/TopFrame/_CloseBtn/Image", "image", merge(ui("CommonIcons/SysIcon13.png"), rect(0, 0, 36, 36))),
        (p + "/MainFrame", "image", merge(ui("CommonFrames/SysFrame6.png"), rect(0, -20, 520, 560))),
        (p + "/MainFrame/_PrepareImg", "image", merge(ui("CompetitiveStreak/Prepare.png"), rect(0, 110, 460, 260))),
        (p + "/MainFrame/_Tip", "text", merge(text("", 24, wrap=True), rect(0, -90, 460, 120))),
        (p + "/MainFrame/_PlayOnBtn", "button", merge(ui("CommonBtns/noframe100%green_btn.png"), rect(0, -210, 260, 80))),
        (p + "/MainFrame/_PlayOnBtn/_btnText", "text", merge(text("Start", 30), full())),
    ] + clock(p, 0, 250) + [
        (p + "/_LoadingMask", "image", merge(box(0, 0, 0, 0.4), full(), hidden())),
    ]
    return build("SailingRacePreparePanel", "panel", "canvas", n)


def race_item():
    n = [
        ("buoy", "image", merge(ui("CompetitiveStreak/buoy.png"), rect(-250, -30, 20, 20))),
        ("HeadItem", "node", rect(-275, 10, 60, 60)),
        ("HeadItem/_HeadIcon", "image", merge(img("Assets/GameMain/Sprites/SmallRole/storynpc_nan_002_icon.png"), full())),
        ("HeadItem/_nameBg", "image", merge(ui("CompetitiveStreak/nameBg.png"), rect(0, -38, 90, 22))),
        ("HeadItem/_Name", "text", merge(text("", 16), rect(0, -38, 90, 22))),
        ("HeadItem/_CommonHeadFrame", "template", merge({"template": "CommonHeadFrame"}, full())),
        ("HeadItem/_CommonNameStyle", "template", merge({"template": "CommonNameStyle"}, rect(0, -38, 90, 22))),
        ("_StartPosition", "node", rect(-200, 0, 4, 60)),
        # A finished boat parks 200 units past the finish; the claim groups wait there.
        ("_EndPosition", "node", rect(40, 0, 4, 60)),
        ("_IdleWater", "node", rect(0, -20, 440, 10)),
        ("_WaterFlow", "node", merge(rect(0, -20, 440, 10), hidden())),
        ("_Move", "node", rect(-200, 0, 70, 50)),
        ("_Move/_boat", "image", merge(ui("CompetitiveStreak/Level3.png"), full())),
        ("_Move/_Tip", "image", merge(ui("CompetitiveStreak/FishTip.png"), rect(0, 40, 36, 30), hidden())),
        ("_Move/_Tip/_TipNum", "text", merge(text("0", 18), full())),
        ("_First", "button", merge(ui("CompetitiveStreak/First.png"), rect(0, 0, 40, 40), hidden())),
        ("_GreenBtn", "node", merge(rect(240, 0, 90, 50), hidden())),
        ("_GreenBtn/_ClickBtn", "button", merge(ui("CommonBtns/noframe85%green_btn.png"), full())),
        ("_GreenBtn/_ClickBtn/Image", "image", merge(ui("CompetitiveStreak/FirstTip.png"), rect(0, 20, 40, 20))),
        ("_GreenBtn/_ClickBtn/_TextInfo", "text", merge(text("Claim", 20), full())),
        ("_GreenBtn/_ClickBtn/_GreenCalimBox", "image", merge(img(ITEM + "blueBox.png"), rect(-30, 0, 30, 30))),
        ("_YellowBtn", "node", merge(rect(240, 0, 90, 50), hidden())),
        ("_YellowBtn/ClickBtn", "image", merge(ui("CommonBtns/noframe85%blue_btn.png"), full())),
        ("_YellowBtn/Image", "image", merge(ui("CompetitiveStreak/FirstTip.png"), rect(0, 20, 40, 20))),
        ("_YellowBtn/_YellowCalimBox", "image", merge(img(ITEM + "blueBox.png"), rect(0, 0, 30, 30))),
    ]
    layout = build("SailingRaceItem", "template", "node", n)
    layout["root"]["rect"] = {"size": [600, 100]}
    return layout


def race_panel():
    p = "Panel"
    n = [
        (p, "node", full()),
        # The water has a drawing order of its own over the panel, which the engine stand-in
        # places from the panel's centre: it stays centred, and the beach lies below it.
        (p + "/_Water", "image", merge(ui("CommonIcons/Common_white.png"), box(0.25, 0.55, 0.8), rect(0, 0, 640, 720))),
        (p + "/Wave", "image", merge(ui("CompetitiveStreak/Wave.png"), rect(0, -380, 640, 40))),
        (p + "/Bottom", "image", merge(ui("CommonIcons/Common_white.png"), box(0.9, 0.8, 0.55), rect(0, -480, 640, 180))),
        (p + "/Sandbeach", "image", merge(ui("CompetitiveStreak/BottomBg.png"), rect(0, -420, 640, 60))),
        # The lanes sail on the water: its drawing order (above the backdrop, under the upper
        # layer) is theirs.
        (p + "/_Water/_Content", "node", merge(rect(0, -40, 600, 560),
                                        {"layout": {"type": "vertical", "spacing": 8, "childAlignment": "UpperCenter"}})),
        (p + "/Prefab", "node", hidden()),
        (p + "/Prefab/_RaceItem", "template", merge({"template": "SailingRaceItem"}, rect(0, 0, 600, 100))),
        (p + "/_UpObj", "node", full()),
        (p + "/_UpObj/destination", "image", merge(ui("CompetitiveStreak/Destination.png"), rect(40, -40, 30, 560))),
        (p + "/_UpObj/TopBg", "image", merge(ui("CompetitiveStreak/TopBg.png"), rect(0, 450, 640, 200))),
        (p + "/_UpObj/TitleBg", "image", merge(ui("CompetitiveStreak/TitleBG.png"), rect(0, 500, 420, 70))),
        (p + "/_UpObj/TitleBg/_Title", "text", merge(text("Sailing race", 34), full())),
        (p + "/_UpObj/_Exit", "button", merge(ui("CommonIcons/commonRed.png"), rect(280, 520, 60, 60))),
        (p + "/_UpObj/_DetailsBtn", "button", merge(ui("CommonIcons/Level_Crab_1.png"), rect(-280, 520, 60, 60))),
        (p + "/_UpObj/yellow", "image", merge(ui("CompetitiveStreak/Yellow.png"), rect(0, 400, 560, 70))),
        (p + "/_UpObj/yellow/_TextMatchTip", "text", merge(text("", 22, wrap=True), rect(30, 0, 440, 64))),
        (p + "/_UpObj/_Box", "image", merge(img(ITEM + "goldBox.png"), rect(-240, 400, 70, 70))),
    ] + clock(p + "/_UpObj", 0, 330) + [
        (p + "/_UpObj/_Loading", "template", merge({"template": "Loading"}, rect(0, 0, 120, 120), hidden())),
    ]
    return build("SailingRacePanel", "panel", "canvas", n)


def race_guide():
    p = "Panel"
    n = [
        (p, "image", merge(box(0.16, 0.2, 0.3, 0.95), rect(0, 0, 560, 760))),
        (p + "/_title", "text", merge(text("", 34), rect(0, 330, 460, 60))),
        (p + "/_titleSG", "text", merge(text("", 34), rect(0, 330, 460, 60))),
        (p + "/_CloseBtn", "button", merge(ui("CommonIcons/commonRed.png"), rect(250, 340, 60, 60))),
        (p + "/img1", "image", merge(ui("CompetitiveStreak/RewardBox0.png"), rect(-180, 170, 110, 110))),
        (p + "/jt1", "image", merge(ui("CompetitiveStreak/arrows.png"), rect(-90, 170, 50, 30))),
        (p + "/img2", "image", merge(ui("CompetitiveStreak/RewardBox1.png"), rect(0, 170, 110, 110))),
        (p + "/jt2", "image", merge(ui("CompetitiveStreak/arrows.png"), rect(90, 170, 50, 30))),
        (p + "/img3", "image", merge(ui("CompetitiveStreak/RewardBox2.png"), rect(180, 170, 110, 110))),
        (p + "/_Text1", "text", merge(text("", 22, wrap=True), rect(0, 40, 480, 70))),
        (p + "/_Text2", "text", merge(text("", 22, wrap=True), rect(0, -40, 480, 70))),
        (p + "/_Text3", "text", merge(text("", 22, wrap=True), rect(0, -120, 480, 70))),
        (p + "/_Text", "text", merge(text("", 22, wrap=True), rect(0, -220, 480, 70))),
        (p + "/_Desc", "text", merge(text("", 20, wrap=True), rect(0, -310, 480, 70))),
    ]
    return build("SailingRaceGuidePanel", "panel", "canvas", n)


def one_hour_start():
    p = "Panel"
    n = [
        (p, "image", merge(box(0.16, 0.2, 0.3, 0.95), rect(0, 0, 560, 720))),
        (p + "/TitleFrame", "image", merge(ui("CommonFrames/SysFrame3.png"), rect(0, 320, 560, 90))),
        (p + "/TitleFrame/_Title", "text", merge(text("", 34), rect(0, 0, 420, 60))),
        (p + "/TitleFrame/_CloseBtn", "button", merge(ui("CommonIcons/commonRed.png"), rect(250, 10, 60, 60))),
        (p + "/TitleFrame/_CloseBtn/Image", "image", merge(ui("CommonIcons/SysIcon13.png"), rect(0, 0, 36, 36))),
        (p + "/Frame", "image", merge(ui("CommonFrames/SysFrame6.png"), rect(0, -20, 520, 560))),
        (p + "/Frame/Picture", "image", merge(ui("OneHourMatch/publicity.png"), rect(0, 120, 460, 240))),
        (p + "/Frame/_Content", "text", merge(text("", 24, wrap=True), rect(0, -60, 460, 120))),
        (p + "/Frame/_StartBtn", "button", merge(ui("CommonBtns/noframe100%green_btn.png"), rect(0, -200, 280, 80))),
        (p + "/Frame/_StartBtn/_TextInfo", "text", merge(text("", 28), rect(-20, 0, 200, 60))),
        (p + "/Frame/_StartBtn/_Hert", "image", merge(img(ITEM + "icon5.png"), rect(100, 0, 44, 44))),
        (p + "/Frame/_Loading", "image", merge(box(0, 0, 0, 0.4), rect(0, -200, 280, 80), hidden())),
    ] + clock(p, 0, 260)
    return build("OneHourMatchStart", "panel", "canvas", n)


def one_hour_heart():
    n = [
        ("_Mask", "image", merge(box(0, 0, 0, 0.6), full())),
        ("Panel", "node", rect(0, 0, 560, 700)),
        ("Panel/_Title1", "text", merge(text("", 36), rect(0, 240, 500, 60))),
        ("Panel/_Title2", "text", merge(text("", 26, wrap=True), rect(0, 170, 500, 60))),
        ("Panel/_Hert", "image", merge(img(ITEM + "icon5.png"), rect(0, 10, 180, 180))),
        ("Panel/_HertPoint", "node", rect(0, 10, 10, 10)),
        ("Panel/_Time", "text", merge(text("", 30), rect(0, -120, 300, 50))),
        ("Panel/_TapTxt", "text", merge(text("", 24), rect(0, -260, 400, 40))),
    ]
    return build("OneHourMatchHeart", "panel", "canvas", n)


def one_hour_item():
    n = [
        ("_moveBg", "image", merge(ui("MasterChef/MasterChef9.png"), full())),
        ("_moveBg/_selected", "image", merge(ui("MasterChef/MasterChef15.png"), full(), hidden())),
        ("_moveBg/RankIcon", "image", merge(ui("MasterChef/MasterChef4.png"), rect(-240, 0, 56, 56))),
        ("_moveBg/RankIcon/_index", "text", merge(text("1", 26), full())),
        ("_moveBg/_Name", "text", merge(text("", 24, align="left"), rect(-80, 0, 200, 40))),
        ("_moveBg/_CommonNameStyle", "template", merge({"template": "CommonNameStyle"}, rect(-80, 0, 200, 40))),
        ("_moveBg/_baro", "image", merge(ui("MasterChef/MasterChef6_4.png"), rect(120, 0, 140, 40))),
        ("_moveBg/_baro/Target", "image", merge(img(ITEM + "icon8.png"), rect(-60, 0, 36, 36))),
        ("_moveBg/_baro/_collect", "text", merge(text("0", 24), rect(10, 0, 100, 40))),
        ("_moveBg/_BoxPos", "button", merge(img(ITEM + "goldBox.png"), rect(250, 0, 60, 60), hidden())),
    ]
    layout = build("OneHourMatchItem", "template", "node", n)
    layout["root"]["rect"] = {"size": [580, 80]}
    return layout


def one_hour_panel():
    p = "_Panel"
    n = [
        # Stretched over the screen's height (1000 of 1136 units), so that a notch can push
        # its top edge down.
        (p, "node", {"rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 1], "pos": [0, 0], "size": [620, -136]}}),
        (p + "/Bg", "image", merge(ui("OneHourMatch/DK.png"), box(0.2, 0.3, 0.5, 0.96), full())),
        (p + "/_Top", "node", rect(0, 420, 620, 160)),
        (p + "/_Top/Banner", "image", merge(ui("OneHourMatch/Banner.png"), rect(0, 10, 600, 120))),
        (p + "/_Top/Banner/_Title", "text", merge(text("", 36), rect(0, 10, 420, 60))),
        (p + "/_Top/_CloseBtn", "button", merge(ui("CommonIcons/commonRed.png"), rect(280, 50, 60, 60))),
        (p + "/_Top/_CloseBtn/Image", "image", merge(ui("CommonIcons/SysIcon13.png"), rect(0, 0, 36, 36))),
        (p + "/_Top/_InfoBtn", "button", merge(ui("CommonIcons/Level_Crab_1.png"), rect(-280, 50, 60, 60))),
    ] + clock(p + "/_Top", 0, -60) + [
        # The recycling list: a viewport stretched over the panel body (its bottom edge makes
        # room for the claim bar) and the content the rows are placed in from the top.
        (p + "/_LoopScroll", "node", {"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pos": [0, -70],
                                               "size": [-20, -260]}}),
        (p + "/_LoopScroll/Content", "node", {"rect": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                                       "pivot": [0, 1], "size": [0, 0]}}),
        (p + "/_Loading", "template", merge({"template": "Loading"}, rect(0, -60, 120, 120))),
        (p + "/_Bottom", "image", merge(ui("OneHourMatch/BottomDk.png"), rect(0, -440, 620, 120), hidden())),
        (p + "/_Bottom/_Continue", "template", merge({"template": "GreenBtnNoFH_128"}, rect(0, 0, 260, 80))),
        (p + "/_Bottom/_LoadingBottom", "template", merge({"template": "Loading"}, rect(0, 0, 80, 80), hidden())),
    ]
    return build("OneHourMatchPanel", "panel", "canvas", n)


def one_hour_rule():
    p = "Panel"
    n = [
        (p, "image", merge(box(0.16, 0.2, 0.3, 0.95), rect(0, 0, 560, 760))),
        (p + "/_Title1", "text", merge(text("", 34), rect(0, 330, 460, 60))),
        (p + "/Step1", "image", merge(ui("OneHourMatch/Description2.png"), rect(-180, 160, 130, 130))),
        (p + "/Arrow1", "image", merge(ui("OneHourMatch/Arrow.png"), rect(-90, 160, 40, 30))),
        (p + "/Step2", "image", merge(ui("OneHourMatch/Description.png"), rect(0, 160, 130, 130))),
        (p + "/Step2/_live", "image", merge(img(ITEM + "icon5.png"), rect(40, -40, 40, 40))),
        (p + "/Arrow2", "image", merge(ui("OneHourMatch/Arrow.png"), rect(90, 160, 40, 30))),
        (p + "/Step3", "image", merge(ui("OneHourMatch/Description3.png"), rect(180, 160, 130, 130))),
        (p + "/_OneInfo", "text", merge(text("", 20, wrap=True), rect(-180, 40, 160, 90))),
        (p + "/_TwoInfo", "text", merge(text("", 20, wrap=True), rect(0, 40, 160, 90))),
        (p + "/_ThreeInfo", "text", merge(text("", 20, wrap=True), rect(180, 40, 160, 90))),
        (p + "/_Info", "text", merge(text("", 22, wrap=True), rect(0, -140, 480, 120))),
        (p + "/_TapTxt", "text", merge(text("", 22), rect(0, -320, 400, 40))),
    ]
    return build("OneHourMatchRule", "panel", "canvas", n)


if __name__ == "__main__":
    write([
        ("Town", sailing_btn()),
        ("Town", one_hour_btn()),
        ("CompetitiveStreak", prepare_panel()),
        ("CompetitiveStreak", race_item()),
        ("CompetitiveStreak", race_panel()),
        ("CompetitiveStreak", race_guide()),
        ("OneHourMatch", one_hour_start()),
        ("OneHourMatch", one_hour_heart()),
        ("OneHourMatch", one_hour_item()),
        ("OneHourMatch", one_hour_panel()),
        ("OneHourMatch", one_hour_rule()),
    ])
