#!/usr/bin/env python3
"""Writes the layouts of the town main screen, its reward fly-in panel and the start menu from
their child paths. Run from the tree root; the files are committed, this only keeps them
consistent."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "layoutkit"))
from layoutkit import box, build, full, merge, rect, sprite, text, write  # noqa: E402

ITEM = "Assets/GameMain/Sprites/Item/"


def img(path):
    return {"sprite": path, "fixedSprite": True}


def ui(path):
    return img("Assets/GameMain/UI/UguiSprite/" + path)


def hidden():
    return {"active": False}


def column(side, x):
    """A column of hosted buttons: one large button, then the container "140"."""
    base = "_Panel/_TopUi/_%sBtns" % side
    group = {"layout": {"type": "vertical", "spacing": 10, "childAlignment": "UpperCenter"}}
    n = [(base, "node", merge(rect(x, -260, 110, 560, 0.5, 1), group))]
    first, rest = (("PushOffBtn", ["TurnPlateBtn", "OneHourMatchBtn", "ResourceUpdateBtn", "AdvertisementBtn",
                                   "SailingRaceBtn"]) if side == "Left" else
                   ("MasterChefBtn", ["MatchPassBtn", "IceGiftBtn", "ContinuousBoxesBtn", "MailBtn"]))
    n.append((base + "/_" + first, "template",
              merge({"template": first}, {"rect": {"size": [110, 110]}, "element": {"preferredHeight": 110}})))
    n.append((base + "/140", "node", merge({"rect": {"size": [110, 440]}}, {"element": {"preferredHeight": 440}},
                                            {"layout": {"type": "vertical", "spacing": 8,
                                                             "childAlignment": "UpperCenter"}})))
    for name in rest:
        n.append((base + "/140/_" + name, "template",
                  {"template": name, "rect": {"size": [100, 80]}, "element": {"preferredHeight": 80}}))
    return n


def town_main_ui():
    top = "_Panel/_TopUi/_MoveTop"
    play = "_Panel/_BottomUI/_PlayBtn"
    n = [
        ("_Panel", "node", full()),
        # A margin over the counters; a tall screen's safe area moves the bar lower still.
        ("_Panel/_TopUi", "node", {"rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                            "pos": [0, -14], "size": [0, 0]}}),
        (top, "node", {"rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pos": [0, -35.5], "size": [0, 80]}}),
        (top + "/_GoldBtn", "template", {"template": "GoldBtn", "rect": {"pos": [-30, 0], "size": [160, 60]}}),
        (top + "/_BalanceBtn", "button", merge(rect(-215, 0, 150, 60), ui("CommonIcons/SysIcon16.png"))),
        (top + "/_BalanceBtn/_balanceIcon", "image", merge(rect(-62, 0, 56, 56), img(ITEM + "icon4.png"))),
        (top + "/_BalanceBtn/_balanceIcon/_add", "image",
         merge(rect(18, -18, 26, 26), ui("CommonIcons/add.png"))),
        (top + "/_BalanceBtn/_time", "text", merge(rect(18, -2, 104, 40), text("", 28))),
        (top + "/_BalanceBtn/_balanceNum", "text", merge(rect(-62, 0, 50, 50), text("", 30))),
        (top + "/_TaskGoldBtn", "button", merge(rect(130, 0, 130, 60), ui("CommonIcons/SysIcon16.png"))),
        (top + "/_TaskGoldBtn/Image", "image", merge(rect(-52, 0, 52, 52), ui("CommonIcons/star.png"))),
        (top + "/_TaskGoldBtn/_taskGoldNum", "text", merge(rect(14, 0, 100, 40), text("0", 26))),
        (top + "/_SettingBtn", "button", merge(rect(-40, 0, 64, 64, 1, 0.5), ui("CommonBtns/setting_green_btn.png"))),
        (top + "/_SettingBtn/Image", "image", merge(rect(0, 0, 48, 48), ui("CommonIcons/SysIcon12.png"))),
        (top + "/_SettingBtn/_SettingRedPoint", "image",
         merge(rect(24, 24, 22, 22), ui("CommonIcons/Common_RedPoint.png"), hidden())),
    ]
    n += column("Left", -205)
    n += column("Right", 205)
    n += [
        ("_Panel/_BottomUI", "node", {"rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                               "size": [0, 200]}}),
        ("_Panel/_BottomUI/_TaskBtn", "button", merge(rect(-190, 90, 110, 110), ui("CommonBtns/task_green_btn.png"))),
        ("_Panel/_BottomUI/_TaskBtn/_TaskBtnAni", "image", rect(0, 0, 110, 110)),
        ("_Panel/_BottomUI/_TaskBtn/_TaskBtnAni/Bg", "image",
         merge(rect(0, 0, 110, 110), ui("CommonBtns/task_green_btn.png"))),
        ("_Panel/_BottomUI/_TaskBtn/_TaskBtnAni/icon", "image", merge(rect(0, 6, 80, 80), ui("Town/taskICon.png"))),
        ("_Panel/_BottomUI/_TaskBtn/_TaskBtnAni/_imgGift", "image",
         merge(rect(40, 40, 40, 40), ui("CommonIcons/SysIcon1.png"), hidden())),
        ("_Panel/_BottomUI/_TaskBtn/_TaskBtnAni/_imgGift/_taskNum", "text", merge(rect(0, 0, 40, 40), text("", 22))),
        ("_Panel/_BottomUI/_ClubBtn", "button",
         merge(rect(190, 90, 110, 110), ui("CommonBtns/task_green_btn.png"), hidden())),
        ("_Panel/_BottomUI/_ClubBtn/_ClubRed", "image",
         merge(rect(40, 40, 40, 40), ui("CommonIcons/SysIcon1.png"), hidden())),
        ("_Panel/_BottomUI/_ClubBtn/_ClubRed/_ClubBalanceNum", "text", merge(rect(0, 0, 40, 40), text("", 22))),
        ("_Panel/_BottomUI/_ClubBtn/_ClubIcon", "image", merge(rect(0, 0, 80, 80), ui("Town/Club_25.png"))),
        (play, "button", merge(rect(0, 90, 220, 100), ui("CommonBtns/level_green_btn.png"))),
        (play + "/_Green", "image", merge(full(), ui("CommonBtns/level_green_btn.png"))),
        (play + "/_Green/_levelNumGreen", "text", merge(rect(0, 0, 200, 70), text("1", 40))),
        (play + "/_Green/_levelNumGray", "text", merge(rect(0, 0, 200, 70), text("1", 40), hidden())),
        (play + "/_Purple", "image", merge(full(), ui("CommonBtns/level_purple_btn.png"), hidden())),
        (play + "/_Purple/_levelNumPurple", "text", merge(rect(0, 0, 200, 70), text("1", 40))),
        (play + "/_Red", "image", merge(full(), ui("CommonBtns/level_red_btn.png"), hidden())),
        (play + "/_Red/_levelNumRed", "text", merge(rect(0, 0, 200, 70), text("1", 40))),
        (play + "/_FullLevelBtn", "template", {"template": "FullLevelBtn", "rect": {"size": [220, 100]},
                                               "active": False}),
        (play + "/_Double", "node", merge(rect(90, 50, 90, 50), hidden())),
        (play + "/_Double/Double", "image", merge(rect(0, 0, 90, 50), ui("CommonIcons/SysIcon37.png"))),
        (play + "/_Double/Double/Image", "image", merge(rect(-30, 0, 40, 40), ui("CommonIcons/TownDouble.png"))),
        (play + "/_Double/Double/_DoubleTime", "text", merge(rect(14, 0, 70, 40), text("", 18))),
        ("_Panel/_Price", "text", merge(rect(20, -120, 160, 40, 0.5, 1), text("", 30))),
        ("_Panel/_AnimRoot", "node", rect(0, 0, 10, 10)),
        ("_Panel/_AnimRoot/_flytask", "image", merge(rect(0, 0, 60, 60), img(ITEM + "icon2.png"), hidden())),
        ("_Panel/_FlyRoot", "node", rect(0, 0, 10, 10)),
        ("_Panel/_fullTips", "text", merge(rect(0, 200, 400, 40, 0.5, 0), text("", 24), hidden())),
        ("_Panel/_CoinRoot", "node", rect(0, 0, 10, 10)),
        ("_FlyItem", "template", {"template": "FlyItem", "rect": {"size": [100, 100]}, "active": False}),
    ]
    return build("TownMainUI", "panel", "canvas", n)


def town_main_anim():
    n = [
        ("_Panel", "node", full()),
        ("_Panel/_Price", "text", merge(rect(20, -120, 160, 40, 0.5, 1), text("", 30))),
        ("_Panel/_AnimRoot", "node", rect(0, 0, 10, 10)),
        ("_Panel/_AnimRoot/_flytask", "image", merge(rect(0, 0, 60, 60), img(ITEM + "icon2.png"), hidden())),
        ("_Panel/_FlyRoot", "node", rect(0, 300, 10, 10)),  # the rewards pop out above the task tip
        ("_Panel/_CoinRoot", "node", rect(0, 0, 10, 10)),
        ("_FlyItem", "template", {"template": "FlyItem", "rect": {"size": [100, 100]}, "active": False}),
        ("_TailingParent", "node", rect(0, 0, 10, 10)),
    ]
    return build("TownMainAnim", "panel", "canvas", n)


def menu():
    def debug(name, y):
        return [("Panel/Content/_%s" % name, "button", merge(rect(-200, y, 120, 50), box(0.3, 0.35, 0.5), hidden())),
                ("Panel/Content/_%s/_%sTextInfo" % (name, "Drama" if name == "DramaPreview" else name), "text",
                 merge(rect(0, 0, 120, 50), text(name, 20)))]
    n = [
        ("Panel", "node", full()),
        ("Panel/_Logo", "image", merge(rect(0, -220, 360, 200, 0.5, 1), ui("Menu/logo.png"))),
        ("Panel/Content", "node", rect(0, 0, 540, 400)),
    ]
    for i, name in enumerate(["Game", "Match", "All", "DramaPreview", "Replay"]):
        n += debug(name, 120 - 60 * i)
    n += [
        ("Panel/_AssetSlider", "node", merge(rect(0, 160, 400, 24, 0.5, 0), box(0.2, 0.2, 0.2, 0.8))),
        ("Panel/_LogoPos", "node", rect(0, -220, 10, 10, 0.5, 1)),
        ("Panel/_TextAnim", "text", merge(rect(0, 200, 400, 40, 0.5, 0), text("", 26), hidden())),
        ("Panel/_Tips", "text", merge(rect(0, 100, 480, 60, 0.5, 0), text("", 22, wrap=True))),
        ("Panel/_Play", "button", merge(rect(0, 220, 240, 90, 0.5, 0), ui("CommonBtns/level_green_btn.png"),
                                        hidden())),
        ("Panel/_Play/_PlayTextInfo", "text", merge(rect(0, 0, 220, 70), text("", 36))),
        ("Panel/_FaceBookBtn", "button", merge(rect(0, 120, 240, 70, 0.5, 0), box(0.25, 0.35, 0.7), hidden())),
        ("Panel/_FaceBookBtn/_FaceBookTextInfo", "text", merge(rect(0, 0, 220, 60), text("", 28))),
        ("Panel/_LoadingText", "text", merge(rect(0, 200, 400, 40, 0.5, 0), text("", 26))),
        ("Panel/_SliderValue", "text", merge(rect(0, 160, 100, 30, 0.5, 0), text("0%", 20))),
    ]
    return build("Menu", "panel", "canvas", n)


def update_ui():
    n = [
        ("Panel", "node", full()),
        ("Panel/_Logo", "image", merge(rect(0, -220, 360, 200, 0.5, 1), ui("Menu/logo.png"))),
        ("Panel/_AssetSlider", "node", merge(rect(0, 160, 400, 24, 0.5, 0), box(0.2, 0.2, 0.2, 0.8))),
        ("Panel/_Tips", "text", merge(rect(0, 100, 480, 60, 0.5, 0), text("", 22, wrap=True))),
        ("Panel/_LoadingText", "text", merge(rect(0, 200, 400, 40, 0.5, 0), text("", 26))),
        ("Panel/_SliderValue", "text", merge(rect(0, 130, 480, 30, 0.5, 0), text("", 20))),
    ]
    return build("UpdateUI", "panel", "canvas", n)


def skip_ui():
    n = [
        ("Panel", "node", full()),
        ("Panel/_Arrow", "image", merge(rect(-70, -70, 120, 60, 1, 1), ui("CommonIcons/skip.png"))),
        ("Panel/_Arrow/_SkipTxt", "text", merge(rect(0, 0, 120, 50), text("", 26))),
    ]
    return build("SkipUI", "panel", "canvas", n)


def update_level_panel():
    b = "Panel/CommonWindow/Panel/"
    n = [
        ("Panel", "node", full()),
        ("Panel/CommonWindow", "node", rect(0, 0, 520, 420)),
        ("Panel/CommonWindow/Panel", "node", rect(0, 0, 520, 420)),
        (b + "ye", "image", merge(full(), ui("CommonFrames/SysFrame21.png"))),
        (b + "_TopFrame", "image", merge(rect(0, 170, 520, 80), ui("CommonFrames/SysFrame3.png"))),
        (b + "_TopFrame/_Title", "text", merge(rect(0, 0, 400, 60), text("", 32))),
        (b + "_TopFrame/_Close", "button", merge(rect(230, 0, 60, 60), ui("CommonIcons/Advertising_2.png"))),
        (b + "_MainFrame", "image", merge(rect(0, -40, 480, 320), ui("CommonFrames/SysFrame6.png"))),
        (b + "_MainFrame/ContentBg", "image", merge(rect(0, 40, 440, 180), ui("CommonFrames/Advertising_4.png"))),
        (b + "_MainFrame/ContentBg/_Desc", "text", merge(rect(0, 0, 420, 160), text("", 24, wrap=True))),
        (b + "_MainFrame/_ContinueBtn", "node", rect(0, -100, 240, 80)),
        (b + "_MainFrame/_ContinueBtn/_ClickBtn", "button",
         merge(rect(0, 0, 240, 80), ui("CommonBtns/noframe100%green_btn.png"))),
        (b + "_MainFrame/_ContinueBtn/_ClickBtn/_TextInfo", "text", merge(rect(0, 0, 220, 60), text("", 28))),
    ]
    return build("UpdateLevelPanel", "panel", "canvas", n)


def resource_update_btn():
    f = "_ResourceBtn/_ResourceUpdateFade"
    n = [
        ("_ResourceBtn", "button", merge(rect(0, 0, 100, 80), box(0.95, 0.85, 0.5))),
        ("_ResourceBtn/_DownDog", "node", rect(0, 10, 60, 60)),
        (f, "node", rect(0, 0, 100, 80)),
        (f + "/arrow", "image", merge(rect(0, 12, 40, 40), ui("Town/ResourceUpdate9.png"))),
        (f + "/arrow/_arrowDown", "image", merge(rect(0, 0, 24, 24), ui("Town/ResourceUpdate6.png"))),
        (f + "/_DownSlider", "image", merge(rect(0, -28, 90, 18), ui("Town/ResourceUpdate7.png"))),
        (f + "/_DownSlider/Fill Area", "node", full()),
        (f + "/_DownSlider/Fill Area/Fill", "image", merge(full(), ui("Town/ResourceUpdate8.png"))),
        (f + "/_DownSlider/_Percent", "text", merge(rect(0, 0, 90, 18), text("0%", 16))),
    ]
    layout = build("ResourceUpdateBtn", "template", "node", n)
    layout["root"]["rect"] = {"size": [100, 80]}
    return layout


def resource_update_panel():
    n = [
        ("Panel", "node", full()),
        ("Panel/Bg", "image", merge(rect(0, 0, 500, 460), ui("Town/ResourceUpdate_2.png"))),
        ("Panel/Bg/_CloseBtn", "button", merge(rect(220, 200, 60, 60), ui("CommonBtns/crc_red_btn.png"))),
        ("Panel/Bg/_CloseBtn/close", "image", merge(rect(0, 0, 40, 40), ui("CommonIcons/SysIcon13.png"))),
        ("Panel/Bg/n4", "image", merge(rect(0, 190, 360, 70), ui("Town/ResourceUpdate_4.png"))),
        ("Panel/Bg/n4/_Title", "text", merge(rect(0, 0, 340, 60), text("", 30))),
        ("Panel/Bg/n5", "image", merge(rect(0, 70, 200, 120), ui("Town/ResourceUpdate_3.png"))),
        ("Panel/Bg/n2", "image", merge(rect(-150, 70, 80, 80), ui("Town/ResourceUpdate_5.png"))),
        ("Panel/Bg/n3", "image", merge(rect(150, 70, 80, 80), ui("Town/ResourceUpdate_1.png"))),
        ("Panel/Bg/_Des", "text", merge(rect(0, -40, 440, 80), text("", 22, wrap=True))),
        ("Panel/Bg/_DownSlider", "image", merge(rect(0, -110, 400, 30), ui("Town/PanelSliderBg.png"))),
        ("Panel/Bg/_DownSlider/Fill Area", "node", full()),
        ("Panel/Bg/_DownSlider/Fill Area/Fill", "image", merge(full(), ui("Town/PanelSlider.png"))),
        ("Panel/Bg/_DownSlider/_Percent", "text", merge(rect(0, 0, 400, 30), text("", 20))),
        ("Panel/Bg/_Btn", "template", {"template": "GreenBtnNoFH_109", "rect": {"pos": [0, -180], "size": [220, 80]}}),
    ]
    return build("ResourceUpdatePanel", "panel", "canvas", n)


if __name__ == "__main__":
    write([("Town", town_main_ui()), ("Town", town_main_anim()), ("Menu", menu()), ("Menu", update_ui()),
           ("CG", skip_ui()), ("FullLevel", update_level_panel()), ("Town", resource_update_btn()),
           ("Town", resource_update_panel())])
