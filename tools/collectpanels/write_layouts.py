#!/usr/bin/env python3
"""First drafts of the collection events' panels (the lucky wheel and its paid offer, the
level-target tier ladder, the treasure chain, the purchase-remark panel) from their child paths.

The committed layouts are the source now: they carry the hand fixes made since (their pictures,
sizes and the deeper button green), which these drafts never learnt, so regenerating them would
undo those fixes. The script therefore never writes into the tree: it writes its drafts under the
folder it is given, a starting point for a new panel of this kind.

  tools/collectpanels/write_layouts.py OUT_DIR
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "layoutkit"))
import layoutkit  # noqa: E402
from layoutkit import box, build, merge, rect, text, write  # noqa: E402

BACK = box(0.12, 0.16, 0.28, 0.95)
FRAME = box(0.93, 0.86, 0.7)
# Deep enough for white captions to read on the tinted button picture (4.7:1), as the layouts have it.
GREEN = box(0.22, 0.56, 0.22)
GREY = box(0.55, 0.55, 0.55)
RED = box(0.8, 0.25, 0.2)
GOLD = box(0.95, 0.78, 0.2)


DARK = box(0.2, 0.15, 0.1)


def hidden():
    return {"active": False}


def mask(name="_Mask"):
    return ("_Panel/" + name, "button", merge(rect(0, 0, 1400, 2600), box(0, 0, 0, 0.6)))


def turn_plate_panel():
    p = "_Panel"
    plate = p + "/_Plate"
    n = [(p, "node", rect(0, 0, 600, 1040)), mask(),
         (p + "/_Bg", "button", merge(rect(0, 0, 580, 1020), BACK)),
         (p + "/_Title", "text", merge(rect(0, 450, 500, 60), text("Lucky Spin", 40, "Lucky.Spin.Title_1"))),
         (p + "/_Exit", "button", merge(rect(250, 450, 60, 60), RED)),
         (p + "/_Time", "text", merge(rect(0, 395, 400, 36), text("", 24))),
         (plate, "node", rect(0, 90, 500, 500)),
         (plate + "/_Disc", "image", merge(rect(0, 0, 480, 480), FRAME))]
    for i in range(8):
        a = math.radians(45 * i)
        s = plate + "/_Slot%d" % i
        n += [(s, "image", merge(rect(round(175 * math.sin(a), 1), round(175 * math.cos(a), 1), 104, 104),
                                 box(0.98, 0.95, 0.88))),
              (s + "/_Slot%dIcon" % i, "image", merge(rect(0, 10, 64, 64), box(0.5, 0.6, 0.9))),
              (s + "/_Slot%dNum" % i, "text", merge(rect(0, -36, 100, 30), text("", 22), DARK))]
    n += [(plate + "/_Circle", "image", merge(rect(0, 0, 90, 90), GOLD)),
          (p + "/_Light", "node", rect(0, 90, 540, 540))]
    for i in range(16):
        a = math.radians(22.5 * i)
        n += [(p + "/_Light/_Lamp%d" % i, "image",
               merge(rect(round(258 * math.sin(a), 1), round(258 * math.cos(a), 1), 18, 18), box(1, 0.9, 0.4)))]
    # The bottom area rests at y -509 and slides up there from below when the panel opens.
    b = p + "/_Bottom"
    n += [
          (p + "/_Pointer", "image", merge(rect(0, 355, 36, 56), RED)),
          (b, "node", rect(0, -809, 560, 10)),
          (b + "/_Progress", "image", merge(rect(0, 294, 420, 28), box(0.2, 0.2, 0.2))),
          (b + "/_Progress/_ProgressFill", "image",
           {"rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "pos": [0, 0],
                     "size": [0, 24]}, "color": [0.35, 0.8, 0.35, 1]}),
          (b + "/_Progress/_Progress1", "image", merge(rect(-210, 0, 34, 34), GREY)),
          (b + "/_Progress/_Progress2", "image", merge(rect(0, 0, 34, 34), GREY)),
          (b + "/_Progress/_Progress3", "image", merge(rect(210, 0, 34, 34), GREY)),
          (b + "/_Desc", "text", merge(rect(0, 244, 520, 40), text("", 22))),
          (b + "/_SpinBtn", "button", merge(rect(0, 159, 280, 96), GREEN)),
          (b + "/_SpinBtn/_SpinBtnText", "text", merge(rect(0, 0, 260, 60), text("Spin", 34, "Lucky.Spin.Button_1"))),
          (b + "/_SpinBtn/_AvIcon", "image", merge(rect(-110, 0, 44, 44), RED, hidden())),
          (b + "/_SpinBtn/_SpinRed", "image", merge(rect(125, 35, 40, 40), RED)),
          (b + "/_SpinBtn/_SpinRed/_SpinNum", "text", merge(rect(0, 0, 40, 40), text("", 22))),
          (b + "/_GraySpinBtn", "button", merge(rect(0, 159, 280, 96), GREY, hidden())),
          (b + "/_GraySpinBtn/_SpinBtnTextGray", "text",
           merge(rect(0, 0, 260, 60), text("Spin", 34, "Lucky.Spin.Button_1"))),
          (b + "/_Result", "text", merge(rect(0, 64, 540, 40), text("", 24)))]
    return build("TurnPlatePanel", "panel", "canvas", n)


def turn_plate_shop_panel():
    p = "_Panel"
    n = [(p, "node", rect(0, 0, 560, 700)), mask(),
         (p + "/_Bg", "button", merge(rect(0, 0, 540, 680), BACK)),
         (p + "/_Title", "text", merge(rect(0, 290, 480, 56), text("Special offer", 36, "Lucky.Spin.Title_3"))),
         (p + "/_Discount", "text", merge(rect(190, 230, 120, 40), text("", 28))),
         (p + "/_wood", "text", merge(rect(0, 230, 300, 40), text("", 24, "Lucky.Spin.Tip2"))),
         (p + "/_GoldIcon", "image", merge(rect(0, 130, 120, 90), GOLD)),
         (p + "/_GoldNum", "text", merge(rect(0, 60, 300, 44), text("", 32))),
         (p + "/_UpParent", "node", rect(0, 0, 500, 90)),
         (p + "/_BottomParent", "node", rect(0, -95, 500, 90)),
         # The tiles wait outside the rows until they are placed.
         (p + "/_Tiles", "node", merge(rect(0, 0, 10, 10), hidden())),
         (p + "/_Tiles/_BalanceItem", "image", merge(rect(0, 0, 110, 86), FRAME)),
         (p + "/_Tiles/_BalanceItem/_BalanceIcon", "image", merge(rect(0, 10, 56, 56), RED)),
         (p + "/_Tiles/_BalanceItem/_BalanceText", "text", merge(rect(0, -30, 110, 26), text("", 20), DARK)),
         (p + "/_Tiles/_PropParent", "image", merge(rect(0, 0, 250, 86), FRAME)),
         (p + "/_Tiles/_PropParent/_PropContent", "node", rect(0, 0, 250, 86)),
         (p + "/_Tiles/_PropBuffParent", "image", merge(rect(0, 0, 250, 86), FRAME)),
         (p + "/_Tiles/_PropBuffParent/_Pointer", "image", merge(rect(-105, 25, 26, 26), box(0.4, 0.7, 0.95))),
         (p + "/_Tiles/_PropBuffParent/_PropBuffTime", "text", merge(rect(-60, 25, 80, 26), text("", 20), DARK)),
         (p + "/_Tiles/_PropBuffParent/_PropBuffContent", "node", rect(30, -8, 190, 70)),
         (p + "/_BuyBtn", "button", merge(rect(0, -185, 300, 80), GREEN)),
         (p + "/_BuyBtn/_BuyBtnText", "text", merge(rect(0, 0, 280, 60), text("", 32))),
         (p + "/_BlueBtn", "button", merge(rect(0, -280, 300, 76), box(0.3, 0.5, 0.85))),
         (p + "/_BlueBtn/_GiveUpBtnTextInfo", "text",
          merge(rect(-40, 0, 200, 50), text("No thanks", 26, "Lucky.Spin.Button_4"))),
         (p + "/_BlueBtn/_GiveUpGoldTxt", "text", merge(rect(95, 0, 100, 50), text("", 26))),
         (p + "/_LoadingPanel", "image", merge(rect(0, 0, 1400, 2600), box(0, 0, 0, 0.5), hidden()))]
    return build("TurnPlateShopPanel", "panel", "canvas", n)


def push_off_gift_panel():
    p = "_Panel"
    n = [(p, "node", rect(0, 0, 600, 1040)), mask("_MaskBtn"),
         (p + "/_Bg", "button", merge(rect(0, 0, 580, 1020), BACK)),
         (p + "/_Title", "text", merge(rect(0, 455, 460, 56), text("", 36))),
         (p + "/_CloseBtn", "button", merge(rect(250, 455, 60, 60), RED)),
         (p + "/_DetailsBtn", "button", merge(rect(-250, 455, 60, 60), box(0.3, 0.5, 0.85))),
         (p + "/_Time", "text", merge(rect(0, 400, 400, 36), text("", 24))),
         (p + "/_TargetItem", "image", merge(rect(-220, 330, 70, 70), box(0.9, 0.5, 0.5))),
         (p + "/_SliderBg", "image", merge(rect(0, 330, 341, 37), box(0.2, 0.2, 0.2))),
         (p + "/_SliderBg/_Slider", "image",
          {"rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "pos": [2, 0],
                    "size": [0, 33]}, "color": [0.35, 0.8, 0.35, 1]}),
         (p + "/_SliderBg/_SliderTitle", "text", merge(rect(0, 0, 300, 33), text("", 22))),
         (p + "/_Gift", "image", merge(rect(220, 330, 80, 80), GOLD)),
         (p + "/_Gift/_Num", "text", merge(rect(0, -36, 120, 30), text("", 22))),
         (p + "/_Gift/_GiftTime", "text", merge(rect(0, 0, 120, 30), text("", 20)))]
    for k in range(1, 9):
        r = p + "/_Row%d" % k
        n += [(r, "image", merge(rect(0, 250 - 86 * k, 520, 78), FRAME)),
              (r + "/_Row%dLevel" % k, "text", merge(rect(-210, 0, 70, 60), text("", 30), DARK)),
              (r + "/_Row%dReward" % k, "text", merge(rect(10, 0, 320, 60), text("", 24), DARK)),
              (r + "/_Row%dHave" % k, "image", merge(rect(210, 0, 50, 50), GREEN, hidden())),
              (r + "/_Row%dLock" % k, "image", merge(rect(210, 0, 50, 50), GREY, hidden())),
              (r + "/_Row%dCur" % k, "image", merge(rect(210, 0, 50, 50), GOLD, hidden())),
              (r + "/_Row%dBtn" % k, "button", merge(rect(0, 0, 520, 78), box(0, 0, 0, 0)))]
    n += [(p + "/_TipPanel", "image", merge(rect(0, 0, 440, 160), box(0.1, 0.1, 0.1, 0.92), hidden())),
          (p + "/_TipPanel/_TipDesTxt", "text", merge(rect(0, 0, 420, 140), text("", 22, wrap=True)))]
    return build("PushOffGiftPanel", "panel", "canvas", n)


def push_off_details_panel():
    p = "_Panel"
    n = [(p, "node", rect(0, 0, 600, 980)), mask("_MaskBtn"),
         (p + "/_TopFrame", "button", merge(rect(0, 0, 580, 960), BACK)),
         (p + "/_Title", "text", merge(rect(0, 425, 460, 56), text("", 36))),
         (p + "/_CloseBtn", "button", merge(rect(250, 425, 60, 60), RED)),
         (p + "/_Time", "text", merge(rect(20, 370, 360, 36), text("", 24))),
         (p + "/_Pointer", "image", merge(rect(-170, 370, 36, 36), GOLD)),
         (p + "/_Layout1", "image", merge(rect(0, 180, 520, 300), FRAME)),
         (p + "/_Layout1/_GrandPrize", "text", merge(rect(0, 100, 480, 44), text("", 28), DARK)),
         (p + "/_Layout1/_GoldNum", "text", merge(rect(0, 40, 300, 50), text("", 36), DARK)),
         (p + "/_Layout2", "image", merge(rect(0, 180, 520, 300), box(0.85, 0.9, 0.95), hidden())),
         (p + "/_Layout2/_GrandPrize2", "text", merge(rect(0, 100, 480, 44), text("", 28), DARK)),
         (p + "/_Layout2/_GoldNum2", "text", merge(rect(0, 40, 300, 50), text("", 36), DARK)),
         (p + "/_Des", "text", merge(rect(0, -120, 520, 200), text("", 24, wrap=True))),
         (p + "/_PlayOnBtn", "button", merge(rect(0, -360, 300, 96), GREEN)),
         (p + "/_PlayOnBtn/_PlayOnText", "text", merge(rect(0, 0, 280, 60), text("Play", 34, "Level.Button.Play"))),
         (p + "/_GrayBtn", "button", merge(rect(0, -360, 300, 96), GREY, hidden())),
         (p + "/_GrayBtn/_GrayText", "text", merge(rect(0, 0, 280, 60), text("Play", 34, "Level.Button.Play")))]
    return build("PushOffDetailsPanel", "panel", "canvas", n)


# Rows of slots of each gift-box layout, keyed by its reward count.
SLOT_ROWS = {2: [2], 3: [3], 4: [2, 2], 5: [3, 2], 6: [3, 3], 7: [4, 3], 8: [4, 4]}


def push_off_anim_panel():
    p = "_Panel"
    item = p + "/_PushOffItem"
    n = [(p, "node", rect(0, 0, 1400, 2600)),
         (p + "/_Mask", "image", merge(rect(0, 0, 1400, 2600), box(0, 0, 0, 0))),
         (p + "/_Parent", "node", rect(0, 0, 10, 10)),
         (p + "/_CenterPos", "node", rect(0, 60, 10, 10)),
         (p + "/_AnimPos", "node", rect(0, 0, 10, 10)),
         (p + "/_RewardParent", "node", rect(0, -40, 560, 300)),
         (p + "/_rewardContent", "node", rect(0, -40, 560, 300))]
    # A gift box's rewards land on the slots of the layout for their count (two to eight).
    for count, rows in SLOT_ROWS.items():
        t = p + "/_rewardContent/_type%d" % count
        n += [(t, "node", rect(0, 0, 560, 300))]
        slot = 0
        for r, across in enumerate(rows):
            for c in range(across):
                slot += 1
                x = (c - 0.5 * (across - 1)) * 140
                y = (0.5 * (len(rows) - 1) - r) * 140
                n += [(t + "/_pos%d%d" % (count, slot), "node", rect(x, y, 10, 10))]
    for k in range(1, 9):
        r = p + "/_RewardParent/_Reward%d" % k
        n += [(r, "image", merge(rect(0, 0, 120, 120), FRAME, hidden())),
              (r + "/_Reward%dIcon" % k, "image", merge(rect(0, 10, 80, 80), box(0.5, 0.6, 0.9))),
              (r + "/_Reward%dTime" % k, "image", merge(rect(-40, 40, 30, 30), box(0.4, 0.7, 0.95), hidden())),
              (r + "/_Reward%dNum" % k, "text", merge(rect(0, -42, 120, 30), text("", 24), DARK, hidden())),
              (r + "/_Reward%dGoldNum" % k, "text", merge(rect(0, -42, 120, 30), text("", 24), DARK, hidden()))]
    n += [
         (item, "node", merge(rect(0, 0, 80, 80), hidden())),
         (item + "/_Effect", "image", merge(rect(0, 0, 100, 100), box(1, 0.95, 0.6, 0.5), hidden())),
         (item + "/_Gift", "image", merge(rect(0, 0, 80, 80), GOLD)),
         (item + "/_GiftItem", "image", merge(rect(0, 0, 80, 80), box(0.5, 0.6, 0.9))),
         (item + "/_GiftItem/_Limit", "image", merge(rect(0, -30, 70, 20), RED, hidden())),
         (item + "/_GiftItem/_Num", "text", merge(rect(0, -30, 100, 26), text("", 20))),
         (item + "/_GiftItem/_GiftTime", "text", merge(rect(0, -30, 100, 26), text("", 18))),
         (p + "/_Parent/_TargetItem", "image", merge(rect(0, 0, 90, 90), box(0.9, 0.5, 0.5), hidden())),
         (p + "/_Parent/_TargetItem/_TargetEffect", "image",
          merge(rect(0, 0, 130, 130), box(1, 0.95, 0.6, 0.5), hidden())),
         (p + "/_Parent/_TargetItem/_TargetNum", "text", merge(rect(0, -60, 300, 50), text("", 36))),
         (p + "/_Parent/_TargetItem/_DoubleNum", "text", merge(rect(0, -60, 300, 44), text("", 32), hidden())),
         (p + "/_DoubleImage", "image", merge(rect(150, -10, 60, 40), GOLD, hidden())),
         (p + "/_Char", "text", merge(rect(0, 330, 600, 60), text("", 32, "Event_Guide_0001_1"), hidden())),
         (p + "/_Tip", "text", merge(rect(0, -420, 600, 44), text("", 26, "Event_Guide_0002_1"), hidden())),
         (p + "/_MaskBtn", "button", merge(rect(0, 0, 1400, 2600), box(0, 0, 0, 0), hidden()))]
    return build("PushOffAnimPanel", "panel", "canvas", n)


def continuous_boxes_panel():
    p = "_Panel"
    n = [(p, "node", rect(0, 0, 600, 1080)), mask(),
         (p + "/_Frame", "button", merge(rect(0, 0, 580, 1060), BACK)),
         (p + "/_Bg", "image", merge(rect(0, 384, 560, 200), box(1, 1, 1, 1), hidden())),
         (p + "/_Title", "image", merge(rect(-2, 457, 420, 90), box(1, 1, 1, 1), hidden())),
         (p + "/_TitleText1", "text", merge(rect(0, 470, 460, 56), text("", 36))),
         (p + "/_TitleText2", "text", merge(rect(0, 470, 460, 56), text("", 36), hidden())),
         (p + "/_CloseBtn", "button", merge(rect(250, 470, 60, 60), RED)),
         (p + "/_Time", "text", merge(rect(0, 415, 400, 36), text("", 24))),
         (p + "/_Des", "text", merge(rect(0, 370, 500, 40), text("", 22))),
         (p + "/_Parent", "node", rect(0, 330, 560, 10))]
    for i, y in enumerate([-164.5, -454.5, -744.5, -1020.5]):
        c = p + "/_Parent/_Chest%d" % i
        n += [(c, "image", merge(rect(0, y, 540, 250), FRAME)),
              (c + "/_Chest%dCur" % i, "image", merge(rect(-195, 15, 130, 130), box(0.75, 0.55, 0.3))),
              (c + "/_Chest%dFront" % i, "image", merge(rect(-195, 15, 130, 130), box(0.75, 0.55, 0.3), hidden())),
              (c + "/_Chest%dGiftList" % i, "node", rect(40, 30, 300, 150)),
              (c + "/_Chest%dHave" % i, "image", merge(rect(190, -70, 70, 70), GREEN, hidden())),
              (c + "/_Chest%dBuyBtn" % i, "button", merge(rect(150, -80, 200, 76), GREEN)),
              (c + "/_Chest%dBuyBtn/_Chest%dPrice" % (i, i), "text", merge(rect(0, 0, 190, 56), text("", 28))),
              (c + "/_Chest%dBuyBtn/_Chest%dLock" % (i, i), "image", merge(rect(-80, 20, 50, 50), GREY))]
    n += [(p + "/_LoadingPanel", "image", merge(rect(0, 0, 1400, 2600), box(0, 0, 0, 0.5), hidden()))]
    return build("ContinuousBoxesPanel", "panel", "canvas", n)


def turn_plate_prop_item():
    return button_template("TurnPlatePropItem", [60, 70], [
        ("_Icon", "image", merge(rect(0, 8, 50, 50), box(0.5, 0.6, 0.9))),
        ("_Num", "text", merge(rect(0, -26, 60, 22), text("", 18), DARK)),
        ("_infinite", "text", merge(rect(0, -26, 60, 22), text("∞", 18), DARK, hidden()))])


def end_less_treasure_gift_item():
    return button_template("EndLessTreasureGiftItem", [96, 96], [
        ("_Icon", "image", merge(rect(0, 8, 70, 70), box(0.5, 0.6, 0.9))),
        ("_Time", "image", merge(rect(-32, 32, 28, 28), box(0.4, 0.7, 0.95), hidden())),
        ("_Num", "text", merge(rect(0, -38, 96, 28), text("", 22), DARK)),
        ("_GoldNum", "text", merge(rect(0, -38, 96, 28), text("", 22), DARK)),
        ("_TimeNum", "text", merge(rect(0, -38, 96, 28), text("", 20), DARK))])


def get_remark_panel():
    p = "_Panel"
    n = [(p, "node", rect(0, 0, 560, 620)), mask(),
         (p + "/_TopFrame", "button", merge(rect(0, 0, 540, 600), BACK)),
         (p + "/_Title", "text", merge(rect(0, 250, 460, 56), text("", 36, "Event_Notice_0003_3"))),
         (p + "/_Des", "text", merge(rect(0, 190, 480, 44), text("", 24, "Event_Notice_0003_4"))),
         (p + "/_FirstRow", "node", rect(0, 80, 480, 130)),
         (p + "/_SecondRow", "node", merge(rect(0, -70, 480, 130), hidden()))]
    for k in range(1, 7):
        row = "_FirstRow" if k <= 3 else "_SecondRow"
        x = (-160, 0, 160)[(k - 1) % 3]
        c = p + "/%s/_Cell%d" % (row, k)
        n += [(c, "image", merge(rect(x, 0, 130, 130), FRAME, hidden())),
              (c + "/_Cell%dIcon" % k, "image", merge(rect(0, 10, 80, 80), box(0.5, 0.6, 0.9))),
              (c + "/_Cell%dNum" % k, "text", merge(rect(0, -45, 130, 34), text("", 24), DARK)),
              (c + "/_Cell%dTime" % k, "text", merge(rect(0, -45, 130, 34), text("", 22), DARK))]
    n += [(p + "/_ClickBtn", "button", merge(rect(0, -230, 260, 84), GREEN)),
          (p + "/_ClickBtn/_TextInfo", "text", merge(rect(0, 0, 240, 56), text("", 30, "Event_Notice_0003_5")))]
    return build("GetReMarkPanel", "panel", "canvas", n)


def button_template(name, size, nodes):
    layout = build(name, "template", "node", nodes)
    layout["root"]["rect"] = {"size": size}
    return layout


def push_off_btn():
    b = "_Btn"
    return button_template("PushOffBtn", [110, 110], [
        (b, "button", merge(rect(0, 0, 110, 110), box(0.1, 0.1, 0.1, 0.75))),
        (b + "/_PushOffTargetItem", "image", merge(rect(-28, 22, 44, 44), box(0.9, 0.5, 0.5))),
        (b + "/_PushOffCurReward", "node", rect(28, 22, 44, 44)),
        (b + "/_PushOffCurReward/_PushOffGift", "image", merge(rect(0, 0, 44, 44), GOLD)),
        (b + "/_PushOffCurReward/_PushOffGiftItem", "image", merge(rect(0, 0, 44, 44), FRAME, hidden())),
        (b + "/_PushOffCurReward/_PushOffGiftItem/_PushOffIcon", "image",
         merge(rect(0, 2, 36, 36), box(0.5, 0.6, 0.9))),
        (b + "/_PushOffCurReward/_PushOffGiftItem/_PushOffLimit", "image",
         merge(rect(0, -16, 40, 12), RED, hidden())),
        (b + "/_PushOffCurReward/_PushOffGiftItem/_PushOffNum", "text", merge(rect(0, -16, 44, 16), text("", 13))),
        (b + "/_PushOffCurReward/_PushOffGiftItem/_PushOffTime", "text",
         merge(rect(0, -16, 44, 16), text("", 12))),
        (b + "/_PushOffSlider", "image",
         {"rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0, 0.5], "pos": [-48, -14],
                   "size": [0, 14]}, "color": [0.35, 0.8, 0.35, 1]}),
        (b + "/_PushOffSliderTxt", "text", merge(rect(0, -14, 100, 20), text("", 16))),
        (b + "/_PushOffCountTime", "text", merge(rect(0, -40, 108, 22), text("", 15))),
        (b + "/_PushOffRedPoint", "image", merge(rect(46, 46, 18, 18), RED))])


def turn_plate_btn():
    b = "_TurnPlate"
    return button_template("TurnPlateBtn", [100, 80], [
        (b, "button", merge(rect(0, 0, 100, 80), box(0.1, 0.1, 0.1, 0.75))),
        (b + "/_SpinPassSlider", "image",
         {"rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0, 0.5], "pos": [-44, 2],
                   "size": [0, 12]}, "color": [0.35, 0.8, 0.35, 1]}),
        (b + "/_SpinTimes", "image", merge(rect(0, -26, 98, 22), box(0, 0, 0, 0.4))),
        (b + "/_SpinTimes/_SpinTime", "text", merge(rect(0, 0, 98, 22), text("", 15))),
        (b + "/_Spin", "node", rect(0, 22, 98, 26)),
        (b + "/_Spin/_SpinBtn", "button", merge(rect(0, 0, 98, 26), GREEN, hidden())),
        (b + "/_Spin/_SpinBtn/_SpinBtnText", "text",
         merge(rect(0, 0, 98, 26), text("", 18, "Lucky.Spin.Button_1"))),
        (b + "/_AvIcon", "image", merge(rect(-36, 22, 22, 22), RED, hidden())),
        (b + "/_SpinRed", "image", merge(rect(42, 32, 22, 22), RED, hidden())),
        (b + "/_SpinRed/_SpinNum", "text", merge(rect(0, 0, 22, 22), text("", 15)))])


def continuous_boxes_btn():
    b = "_Btn"
    return button_template("ContinuousBoxesBtn", [100, 80], [
        (b, "button", merge(rect(0, 0, 100, 80), box(0.1, 0.1, 0.1, 0.75))),
        (b + "/_bg1", "image", merge(rect(0, 10, 60, 44), GOLD, hidden())),
        (b + "/_bg2", "image", merge(rect(0, 10, 60, 44), GOLD)),
        (b + "/_ContinuousBoxsTimeTxt", "text", merge(rect(0, -26, 98, 22), text("", 15)))])


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: write_layouts.py OUT_DIR (the committed layouts are the source; see above)")
    out = os.path.realpath(sys.argv[1])
    tree = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", layoutkit.ROOT))
    if os.path.commonpath([out, tree]) == tree:
        sys.exit("write_layouts.py: " + out + " is inside the committed layouts; give a scratch folder")
    layoutkit.ROOT = out
    folders = ("Town", "TurnPlate", "PushOff", "ContinuousBoxes", "GetReMark")
    for folder in folders:
        os.makedirs(os.path.join(out, folder), exist_ok=True)
    write([("Town", push_off_btn()), ("Town", turn_plate_btn()), ("Town", continuous_boxes_btn())])
    write([("TurnPlate", turn_plate_panel()), ("TurnPlate", turn_plate_shop_panel()),
           ("PushOff", push_off_gift_panel()), ("PushOff", push_off_details_panel()),
           ("PushOff", push_off_anim_panel()), ("ContinuousBoxes", continuous_boxes_panel()),
           ("ContinuousBoxes", end_less_treasure_gift_item()), ("TurnPlate", turn_plate_prop_item()),
           ("GetReMark", get_remark_panel())])
