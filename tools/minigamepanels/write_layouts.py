#!/usr/bin/env python3
"""Writes the layouts of the mini-game screens (HUD, its goal cell, start panel, the task
panel's entry cell) from the child paths their views bind. Run from the tree root; the files
are committed, this only keeps them consistent."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "layoutkit"))
from layoutkit import box, build, full, merge, rect, sprite, text, write  # noqa: E402


def mini_game_view():
    n = [
        ("_Panel", "node", full()),
        ("_Panel/Top", "image", merge(rect(0, -110, 540, 200, 0.5, 1), sprite("MiniGame/MiniGame_03.png"))),
        ("_Panel/Top/_ItemContent", "node", rect(0, -20, 480, 120)),
        ("_Panel/_BottomUI", "node", merge(rect(0, 70, 540, 140, 0.5, 0))),
        ("_Panel/_BottomUI/_settingbg", "node", rect(220, 0, 90, 90)),
        ("_Panel/_BottomUI/_settingbg/Bg", "node", full()),
        ("_Panel/_BottomUI/_settingbg/Bg/_SettingMask", "button",
         merge(full(), {"color": [0, 0, 0, 0]})),
        ("_Panel/_BottomUI/_settingbg/_Setting", "button",
         merge(rect(0, 0, 80, 80), sprite("CommonIcons/GameViewSetting_6.png"))),
        ("_Panel/_BottomUI/_settingbg/_Setting/_setingRotate", "image",
         merge(rect(0, 0, 60, 60), sprite("CommonIcons/GameViewSetting_9.png"))),
        ("_Panel/Btn", "node", rect(220, 280, 90, 300, 0.5, 0)),
        ("_Panel/Btn/_QuitBtn", "button", merge(rect(0, -90, 80, 80), sprite("CommonIcons/GameViewSetting_4.png"))),
        ("_Panel/Btn/_QuitBtn/_QuiteIcon", "image", merge(rect(0, 0, 60, 60), sprite("CommonIcons/GameViewSetting_1.png"))),
        ("_Panel/Btn/_SoundBtn", "button", merge(rect(0, 0, 80, 80), sprite("CommonIcons/GameViewSetting_5.png"))),
        ("_Panel/Btn/_SoundBtn/_SoundIconOn", "image",
         merge(rect(0, 0, 60, 60), sprite("CommonIcons/GameViewSetting_3.png"))),
        ("_Panel/Btn/_SoundBtn/_SoundIconOff", "image",
         merge(rect(0, 0, 60, 60), sprite("CommonIcons/GameViewSetting_8.png"), {"active": False})),
        ("_Panel/Btn/_MusicBtn", "button", merge(rect(0, 90, 80, 80), sprite("CommonIcons/GameViewSetting_5.png"))),
        ("_Panel/Btn/_MusicBtn/_MusicIconOn", "image",
         merge(rect(0, 0, 60, 60), sprite("CommonIcons/GameViewSetting_2.png"))),
        ("_Panel/Btn/_MusicBtn/_MusicIconOff", "image",
         merge(rect(0, 0, 60, 60), sprite("CommonIcons/GameViewSetting_7.png"), {"active": False})),
    ]
    return build("MiniGameView", "panel", "canvas", n)


def mini_game_item():
    n = [
        ("SliderBg", "image", merge(rect(0, 0, 150, 40), sprite("MiniGame/MiniGame_08.png"))),
        ("SliderBg/_Slider", "image", merge(rect(0, 0, 140, 30), sprite("MiniGame/MiniGame_07.png"))),
        ("SliderBg/IconBg", "image", merge(rect(-70, 0, 70, 70), sprite("MiniGame/MiniGame_04.png"))),
        ("SliderBg/IconBg/_Icon", "image", merge(rect(0, 0, 60, 60), sprite("MiniGame/MiniGame_01.png"))),
        ("SliderBg/IconBg/_Num", "text", merge(rect(0, -40, 100, 30), text("0/0", 22))),
        ("SliderBg/IconBg/_Check", "image",
         merge(rect(20, -20, 36, 36), sprite("CommonIcons/SysIcon19.png"), {"active": False})),
    ]
    return build("MiniGameItem", "template", "node", n)


def mini_game_start():
    n = [
        ("Panel", "node", rect(0, 0, 560, 640)),
        ("Panel/_TopFrame", "image", merge(rect(0, 270, 560, 100), sprite("CommonFrames/SysFrame3.png"))),
        ("Panel/_TopFrame/_CloseBtn", "button", merge(rect(240, 0, 70, 70), sprite("CommonIcons/Advertising_2.png"))),
        ("Panel/_TopFrame/_Title", "text", merge(rect(0, 0, 400, 60), text("", 34, "MiniGame.Name"))),
        ("Panel/_MainFrame", "image", merge(rect(0, -50, 540, 540), sprite("CommonFrames/SysFrame6.png"))),
        ("Panel/_MainFrame/Show", "image", merge(rect(0, 110, 480, 240), sprite("MiniGame/MiniGame_12.png"))),
        ("Panel/_MainFrame/Reward", "image", merge(rect(0, -70, 420, 90), sprite("MiniGame/MiniGame_11.png"))),
        ("Panel/_MainFrame/Reward/_RewardInfo", "text",
         merge(rect(-100, 0, 200, 40), text("", 24, "MiniGame.Reward.Title"))),
        ("Panel/_MainFrame/Reward/_RewardIcon", "image",
         merge(rect(60, 0, 60, 60), {"sprite": "Assets/GameMain/Sprites/Item/icon1.png"})),
        ("Panel/_MainFrame/Reward/_RewardNum", "text", merge(rect(140, 0, 100, 40), text("+0", 28))),
        ("Panel/_MainFrame/_Play", "template",
         {"template": "GreenBtnNoFH_109", "rect": {"pos": [120, -200], "size": [220, 90]}}),
        ("Panel/_MainFrame/_Skip", "template",
         {"template": "BlueBtnNoFH_109", "rect": {"pos": [-120, -200], "size": [220, 90]}}),
    ]
    return build("MiniGameStart", "panel", "canvas", n)


def mini_game_task_item():
    n = [
        ("_MomeBg", "node", rect(0, 0, 500, 140)),
        ("_MomeBg/_Cook", "image", merge(rect(0, 0, 500, 140), sprite("Task/OrvTask_41.png"))),
        ("_MomeBg/_Cook/Image", "image", merge(rect(-180, 0, 110, 110), sprite("Task/OrvTask_42.png"))),
        ("_MomeBg/_Cook/_CookheadIcon", "image", merge(rect(-180, 0, 100, 100), sprite("Task/z2645.png"))),
        ("_MomeBg/_Cook/_CookIcon", "node", rect(-180, 0, 100, 100)),
        ("_MomeBg/_Cook/_CookDesInfo", "text", merge(rect(0, 0, 220, 60), text("", 24))),
        ("_MomeBg/_Cook/_CookPaly", "button", merge(rect(170, 0, 130, 70), sprite("Task/OrvTask_40.png"))),
        ("_MomeBg/_Cook/_CookPaly/_CookGo", "text", merge(rect(0, 0, 120, 50), text("", 26, "Level.Button.Play"))),
    ]
    return build("MiniGameTaskItem", "template", "node", n)


def main():
    write([("MiniGame", mini_game_view()), ("MiniGame", mini_game_item()),
           ("MiniGame", mini_game_start()), ("Task", mini_game_task_item())])


if __name__ == "__main__":
    main()
