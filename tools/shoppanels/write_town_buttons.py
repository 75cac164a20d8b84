#!/usr/bin/env python3
"""Writes the layouts of the two town buttons the shop hosts (the advert offer and the ice-gift
countdown) from their child paths. Run from the tree root; the files are committed, this only
keeps them consistent."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "layoutkit"))
from layoutkit import box, build, merge, rect, text, write  # noqa: E402


def img(path):
    return {"sprite": path, "fixedSprite": True}


def advertisement_btn():
    n = [
        ("_AdtBtn", "button", merge(rect(0, 0, 100, 80), box(0.55, 0.85, 0.45))),
        ("_AdtBtn/goldIcon", "image", merge(rect(-26, 8, 40, 40), img("Assets/GameMain/Sprites/Item/icon1.png"))),
        ("_AdtBtn/_adGoldNum", "text", merge(rect(22, 8, 56, 30), text("", 20))),
        ("_AdtBtn/_advertisementTitle", "text", merge(rect(0, -24, 96, 26), text("", 18))),
    ]
    layout = build("AdvertisementBtn", "template", "node", n)
    layout["root"]["rect"] = {"size": [100, 80]}
    return layout


def ice_gift_btn():
    n = [
        ("_Btn", "button", merge(rect(0, 0, 100, 80), {"sprite": "Assets/GameMain/UI/UguiSprite/Town/IceGiftBtn.png"})),
        ("_Btn/timebg", "image",
         merge(rect(0, -26, 96, 26), img("Assets/GameMain/UI/UguiSprite/CommonIcons/SysIcon4.png"))),
        ("_Btn/timebg/_IceGiftTimeTxt", "text", merge(rect(0, 0, 92, 24), text("", 18))),
    ]
    layout = build("IceGiftBtn", "template", "node", n)
    layout["root"]["rect"] = {"size": [100, 80]}
    return layout


if __name__ == "__main__":
    write([("Town", advertisement_btn()), ("Town", ice_gift_btn())])
