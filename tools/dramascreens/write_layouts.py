#!/usr/bin/env python3
"""Writes the layouts of the cutscene screens from their child paths: the background, main and
skip panels, the drama list templates of the task panel, and the screen templates the cutscene
helper instantiates by name (dialogue, loading curtain, reward picture, chat bubble). Run from
the tree root; the files are committed, this only keeps them consistent."""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "layoutkit"))
from layoutkit import box, build, full, merge, rect, sprite, text, write  # noqa: E402

DRAMA_TEMPLATES = "content/Assets/GameMain/UI/Drama"


def bg_ui():
    return build("DramaBgUI", "panel", "canvas", [
        ("Panel", "node", full()),
        ("Panel/Center", "node", full()),
        ("Panel/Center/_ImgBg", "image", merge(full(), {"fixedSprite": True}, sprite("Drama/Drama_0004.png"))),
    ])


def main_ui():
    # Open for the whole cutscene; it covers nothing and holds no controls.
    return build("DramaMainUI", "panel", "canvas", [
        ("Panel", "node", full()),
    ])


def skip_ui():
    return build("DramaSkipUI", "panel", "canvas", [
        ("Panel", "node", full()),
        ("Panel/Top", "node", rect(0, -60, 540, 120, 0.5, 1)),
        ("Panel/Top/_SkipBtn", "button", merge(rect(200, 0, 140, 64), box(0.1, 0.1, 0.1, 0.55), {"active": False})),
        ("Panel/Top/_Skip", "text", merge(rect(190, 0, 100, 50), text("Skip", 28, key="Level.Button.Skip"),
                                          {"active": False})),
        ("Panel/Top/_Skip/Arrow", "image", merge(rect(60, 0, 32, 32), {"fixedSprite": True},
                                                 sprite("CommonIcons/skip.png"))),
    ])


def preview_ui():
    # The developer preview: the cutscene list of the developer folder and its controls.
    return build("DramaPreviewUI", "panel", "canvas", [
        ("_Panel", "node", full()),
        ("_Panel/_ShowListBtn", "button", merge(rect(-200, 500, 160, 60), box(0.3, 0.5, 0.8))),
        ("_Panel/_ShowListBtn/Text", "text", merge(rect(0, 0, 150, 50), text("Dramas", 24))),
        ("_Panel/_PreviewDk", "image", merge(rect(0, 0, 500, 800), box(0.1, 0.1, 0.15, 0.9), {"active": False})),
        ("_Panel/_PreviewDk/_PreviewScroll", "node", rect(0, 40, 460, 680)),
        ("_Panel/_PreviewDk/_Check", "button", merge(rect(-110, -360, 180, 60), box(0.3, 0.7, 0.3))),
        ("_Panel/_PreviewDk/_Check/Text", "text", merge(rect(0, 0, 170, 50), text("Play", 24))),
        ("_Panel/_PreviewDk/_Close", "button", merge(rect(110, -360, 180, 60), box(0.7, 0.3, 0.3))),
        ("_Panel/_PreviewDk/_Close/Text", "text", merge(rect(0, 0, 170, 50), text("Close", 24))),
        ("_Panel/_ShowFurnitureBtn", "button", merge(rect(0, 500, 160, 60), box(0.5, 0.4, 0.8))),
        ("_Panel/_ShowFurnitureBtn/Text", "text", merge(rect(0, 0, 150, 50), text("Furniture", 24))),
    ] + furniture_area() + [
        ("_HideButton", "button", merge(rect(240, 520, 60, 60), box(0.5, 0.5, 0.5, 0.6))),
    ])


def furniture_area():
    # The furniture preview: room buttons, the group list, the choice and skin controls.
    dk = "_Panel/_FurnitureDk"
    nodes = [
        (dk, "image", merge(rect(0, 0, 520, 860), box(0.1, 0.12, 0.1, 0.9), {"active": False})),
        (dk + "/_GroupScroll", "node", rect(0, 380, 500, 70)),
        (dk + "/_GroupScroll/Content", "node", full()),
        (dk + "/_GroupScrollItem", "button", merge(rect(-220, 380, 56, 56), box(0.4, 0.4, 0.5), {"active": False})),
        (dk + "/_GroupScrollItem/Text", "text", merge(rect(0, 0, 52, 40), text("", 22))),
        (dk + "/_FurnitureScroll", "node", rect(0, 60, 480, 560)),
        (dk + "/_Skin", "node", merge(rect(0, -270, 480, 64), {"active": False})),
    ]
    for n, x in enumerate((-150, 0, 150), start=1):
        name = dk + "/_Skin/_BtnSkin%d" % n
        nodes.append((name, "button", merge(rect(x, 0, 130, 56), box(0.6, 0.5, 0.2))))
        nodes.append((name + "/Text", "text", merge(rect(0, 0, 120, 44), text("Skin %d" % n, 22))))
    buttons = [("_BtnChooseAll", "All", -180, -340), ("_BtnCancel", "Cancel", -60, -340),
               ("_Unlock", "Unlock", 60, -340), ("_OneChange", "Skins", 180, -340),
               ("_BtnUnlock", "Apply", -110, -400), ("_FurnitureClose", "Close", 110, -400)]
    for name, label, x, y in buttons:
        nodes.append((dk + "/" + name, "button", merge(rect(x, y, 110, 50), box(0.3, 0.5, 0.4))))
        nodes.append((dk + "/" + name + "/Text", "text", merge(rect(0, 0, 104, 40), text(label, 20))))
    return nodes


def preview_item():
    return build("DramaPreviewItem", "template", "node", [
        ("_Btn", "button", merge(full(), box(0.2, 0.2, 0.3, 0.8))),
        ("_Name", "text", merge(rect(0, 0, 400, 50), text("", 22))),
        ("_Check", "image", merge(rect(200, 0, 40, 40), box(0.3, 0.9, 0.3), {"active": False})),
    ])


def preview_fur_item():
    return build("DramaPreviewFurItem", "template", "node", [
        ("_Btn", "button", merge(full(), box(0.2, 0.25, 0.2, 0.8))),
        ("_Icon", "image", rect(-180, 0, 56, 56)),
        ("_Name", "text", merge(rect(20, 0, 300, 50), text("", 22))),
        ("_Check", "image", merge(rect(200, 0, 40, 40), box(0.3, 0.9, 0.3), {"active": False})),
    ])


def drama_item():
    return build("DramaItem", "template", "node", [
        ("Bg", "image", merge(full(), {"fixedSprite": True}, sprite("Task/OrvTask_19.png"))),
        ("_DramaIcon", "image", rect(0, 0, 200, 120)),
        ("_DramaMask", "image", merge(rect(0, 0, 200, 120), box(0, 0, 0, 0.5))),
        ("_Play", "image", merge(rect(0, 0, 64, 64), {"fixedSprite": True}, sprite("Task/OrvTask_22.png"))),
        ("_Lock", "image", merge(rect(0, 0, 64, 64), {"fixedSprite": True}, sprite("Task/OrvTask_21.png"))),
    ])


def drama_list():
    return build("DramaList", "template", "node", [
        ("DramaList", "image", merge(full(), {"fixedSprite": True}, sprite("Task/DramaItemBg.png"))),
        ("DramaList/Viewport", "node", full()),
        ("DramaList/Viewport/_DramaItemC", "node", full()),
    ])


def filling(layout):
    # A full-screen template fills the canvas it is built under, so its children anchor to the
    # screen's edges (the dialogue box at the bottom, the tap area over the whole screen).
    layout["root"].update(full())
    return layout


def dialog_ui():
    nodes = [
        ("BkImage", "button", merge(full(), box(0, 0, 0, 0.01))),
        ("Bottom", "image", merge(rect(0, 170, 540, 340, 0.5, 0), box(0.98, 0.95, 0.88))),
        ("Bottom/head", "node", full()),
    ]
    homes = [(-170, 260), (-60, 260), (60, 260), (170, 260)]
    for n, (x, y) in enumerate(homes, start=1):
        nodes.append(("Bottom/head/HeadSprite%d" % n, "image", merge(rect(x, y, 220, 300), {"active": False})))
    for n, (x, _) in enumerate(homes, start=1):
        nodes.append(("Bottom/%d" % n, "image", merge(rect(x, 130, 180, 44), box(0.45, 0.3, 0.2), {"active": False})))
        nodes.append(("Bottom/%d/TextName%d" % (n, n), "text", merge(rect(0, 0, 170, 40), text("", 24))))
    nodes += [
        ("Bottom/Mask", "node", rect(0, 10, 480, 200)),
        # Dark ink on the light box: the default white would not read.
        ("Bottom/Mask/TextDialog", "text", merge(rect(0, 0, 480, 200), text("", 26, wrap=True), box(0.2, 0.14, 0.1))),
        ("Sprite", "image", merge(rect(0, 500, 240, 240), {"active": False})),
    ]
    return filling(build("DramaDialogUI", "template", "node", nodes))


def loading_ui():
    return filling(build("DramaLoadingUI", "template", "node", [
        ("DK", "image", merge(full(), box(0, 0, 0, 0))),
        ("BkImage", "image", merge(rect(0, 0, 5000, 5000), box(0, 0, 0, 1), {"active": False})),
        ("TipText", "text", merge(rect(0, 0, 480, 80), text("", 28, wrap=True))),
    ]))


def picture_ui():
    return filling(build("DramaPictureUI", "template", "node", [
        ("Mask", "image", merge(full(), box(0, 0, 0, 0.7))),
        ("Photo", "image", rect(0, 80, 400, 400)),
        ("BtnGet", "button", merge(rect(0, -240, 220, 80), box(0.3, 0.7, 0.3))),
        ("BtnGet/Text", "text", merge(rect(0, 0, 200, 60), text("Claim", 30, key="General.Botton.Claim"))),
    ]))


def chat_dlg():
    return build("ChatDlg", "template", "node", [
        ("Node", "node", rect(0, 0, 300, 100)),
        ("Node/DK", "image", merge(rect(0, 0, 300, 100), box(1, 1, 1, 0.95))),
        ("Node/horm", "image", merge(rect(0, -56, 24, 16), box(1, 1, 1, 0.95))),
        ("Node/Text", "text", merge(rect(0, 0, 260, 80), text("", 22, wrap=True), box(0.2, 0.14, 0.1))),
        ("Node/TextSingle", "text", merge(rect(0, 0, 260, 40), text("", 22), box(0.2, 0.14, 0.1))),
    ])


def write_templates(layouts):
    os.makedirs(DRAMA_TEMPLATES, exist_ok=True)
    for layout in layouts:
        path = os.path.join(DRAMA_TEMPLATES, layout["name"] + ".prefab")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(layout, f, indent=2, ensure_ascii=False)
            f.write("\n")


if __name__ == "__main__":
    write([("Drama", bg_ui()), ("Drama", main_ui()), ("Drama", skip_ui()),
           ("Task", drama_item()), ("Task", drama_list()),
           ("DramaPreview", preview_ui()), ("DramaPreview", preview_item()),
           ("DramaPreview", preview_fur_item())])
    write_templates([dialog_ui(), loading_ui(), picture_ui(), chat_dlg()])
