#!/usr/bin/env python3
"""Writes the layouts of the team window, its tab panels, the chat row and its nine parts from
their child paths. Run from the tree root; the files are committed, this only keeps them
consistent. Badges are placeholder shapes until the art comes."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "layoutkit"))
from layoutkit import box, build, full, merge, rect, text, write  # noqa: E402

UI = "Assets/GameMain/UI/UguiSprite/"
BADGE = "Assets/GameMain/Sprites/ClubBadge/ClubBadge_01.png"


def img(path):
    return {"sprite": path, "fixedSprite": True}


def ui(path):
    return img(UI + path)


def field(limit, placeholder=None):
    """A text input on an image: typing shows on its "Text" child."""
    spec = {"characterLimit": limit}
    if placeholder:
        spec["placeholder"] = placeholder
    spec["text"] = "Text"
    return {"input": spec}


def hidden():
    return {"active": False}


def left_fill():
    """A bar's fill: the whole bar, scaled sideways from its left edge."""
    return {"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5], "size": [0, 0]}}


def top_bg(base):
    """The header of every tab: back button, badge and team name."""
    return [
        (base + "/_TopBg", "image", merge(rect(0, -50, 640, 100, 0.5, 1), ui("Team/Club_26.png"))),
        (base + "/_TopBg/_ExitBtn", "button", merge(rect(50, 0, 70, 70, 0, 0.5), ui("CommonBtns/crc_blue_btn.png"))),
        (base + "/_TopBg/_ExitBtn/arrow", "image", merge(rect(0, 0, 40, 40), ui("CommonIcons/SysIcon14.png"))),
        (base + "/_TopBg/_TopBadge", "image", merge(rect(0, 10, 70, 70), img(BADGE))),
        (base + "/_TopBg/_TopBadge/_TopName", "text", merge(rect(0, -45, 300, 30), text("", 22))),
    ]


def tab_bar(name, tabs, locks):
    base = "Panel/_" + name
    n = [(base, "node", rect(0, 60, 640, 110, 0.5, 0))]
    for i, tab in enumerate(tabs):
        x = -240 + 160 * i
        t = base + "/" + tab
        n += [
            (t, "node", rect(x, 0, 150, 100)),
            (t + "/_%sNoSelect" % tab, "image", merge(full(), ui("Team/Club_29.png"))),
            (t + "/_%sBg" % tab, "image", merge(full(), ui("Team/Club_29.png"))),
            (t + "/_%sBtn" % tab, "button", merge(full(), ui("Team/Club_29.png"))),
            (t + "/_%sBtn/_%sMark" % (tab, tab), "image", merge(rect(0, 0, 150, 100), hidden())),
            (t + "/_%sBtn/_%sRed" % (tab, tab), "image",
             merge(rect(55, 35, 24, 24), ui("CommonIcons/Common_RedPoint.png"), hidden())),
            # The icon rests at the middle and rises when its tab is chosen.
            (t + "/_%sBtn/_%sIcon" % (tab, tab), "image", merge(rect(0, 0, 56, 56), box(0.9, 0.8, 0.4))),
            (t + "/_%sBtn/_%sTitle" % (tab, tab), "text", merge(rect(0, -30, 140, 30), text("", 20))),
        ]
    for i, lock in enumerate(locks):
        n.append((base + "/" + tabs[2 + i] + "/_" + lock, "image", merge(rect(0, 0, 48, 48), box(0.3, 0.3, 0.3, 0.8))))
        # The shine skeleton over the lock (its art is the window's).
        n.append((base + "/" + tabs[2 + i] + "/_" + lock + "/LockSpine", "node", rect(0, 0, 48, 48)))
    return n


def team_main_panel():
    n = [
        ("Panel", "node", full()),
        ("Panel/PanelContent", "node", merge(full(), {"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                                "pos": [0, 55], "size": [0, -110]}})),
        ("Panel/_BottomBg", "image", merge(rect(0, 55, 640, 110, 0.5, 0), box(0.35, 0.22, 0.12))),
    ]
    n += tab_bar("FuncBtnList", ["Join", "Role", "Drama", "Photo"], ["Lock1", "Lock2"])
    n += tab_bar("FuncBtnListO", ["Chat", "Info", "Drama1", "Photo1"], ["Lock3", "Lock4"])
    n += [
        ("Panel/_NoNetWorkPoint", "node", full()),
        ("Panel/_ClubInfoUIPoint", "node", full()),
        ("Panel/_ChooseBadgeUIPoint", "node", full()),
        ("Panel/_TeamEditUIPoint", "node", full()),
        ("Panel/_Loading", "node", full()),
        ("Panel/_Loading/_rayCast", "image", merge(full(), box(0, 0, 0, 0.4), hidden())),
        ("Panel/_Loading/_rayCast/_juhua", "image", merge(rect(0, 0, 80, 80), box(1, 1, 1, 0.8))),
    ]
    layout = build("TeamMainPanel", "panel", "canvas", n)
    layout["preload"] = ["TeamChat", "TeamChatItem", "TeamChatHead", "TeamChatOther", "TeamChatRequest",
                         "TeamChatSelf", "TeamChatHelpSelf", "TeamChatOtherHelp", "TeamChatSystem"]
    return layout


def no_net_work():
    n = [
        ("connect", "node", full()),
        ("connect/Panel", "image", merge(rect(0, 0, 560, 400), ui("CommonFrames/SysFrame6.png"))),
        ("connect/Panel/Panel", "node", full()),
        ("connect/Panel/Panel/_Lost", "text", merge(rect(0, 60, 500, 60), text("Connection lost", 30))),
        ("connect/Panel/Panel/_Tip", "text", merge(rect(0, -30, 500, 100), text("Check your network", 24, wrap=True))),
        ("connect/_TopBg", "image", merge(rect(0, -50, 640, 100, 0.5, 1), ui("Team/Club_26.png"))),
        ("connect/_TopBg/_ExitBtn", "button", merge(rect(50, 0, 70, 70, 0, 0.5), ui("CommonBtns/crc_blue_btn.png"))),
        ("connect/_TopBg/_TopBadge", "image", merge(rect(0, 10, 70, 70), img(BADGE))),
        ("connect/_TopBg/_TopBadge/_TopName", "text", merge(rect(0, -45, 300, 30), text("", 22))),
        ("connect/_TopBg/_TopTitle", "text", merge(rect(0, 0, 300, 40), text("", 28))),
    ]
    return build("NoNetWork", "template", "node", [(p, k, merge(v)) for p, k, v in n])


def team_chat():
    b = "_MoveBg"
    n = [
        (b, "node", full()),
        # The list ends above the typing box, so that its rectangle does not take the box's taps.
        (b + "/Dk", "image", merge({"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pos": [0, 35],
                                             "size": [-20, -290]}}, ui("Team/Club_22.png"))),
        (b + "/Dk/_LoopScrollView", "node", full()),
        (b + "/Dk/_LoopScrollView/Content", "node", {"rect": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                                              "pivot": [0, 1], "size": [0, 0]}}),
        (b + "/_RequestBtn", "node", rect(-150, 60, 220, 80, 0.5, 0)),
        (b + "/_RequestBtn/_RequestClickBtn", "button", merge(full(), ui("CommonBtns/noframe65%green_btn.png"))),
        (b + "/_RequestBtn/_RequestClickBtn/Image", "image", merge(rect(-70, 0, 50, 50), ui("Team/Club_07.png"))),
        (b + "/_RequestBtn/_RequestClickBtn/_RequestTextInfo", "text", merge(rect(20, 0, 140, 60), text("", 24))),
        (b + "/_NoRequest", "node", merge(rect(-150, 60, 220, 80, 0.5, 0), hidden())),
        (b + "/_NoRequest/_NoRequestBtn", "node", full()),
        (b + "/_NoRequest/_NoRequestBtn/_NoRequestClickBtn", "button",
         merge(full(), ui("CommonBtns/noframe65%grey_btn.png"))),
        (b + "/_NoRequest/_NoRequestBtn/_NoRequestClickBtn/Image", "image",
         merge(rect(-70, 0, 50, 50), ui("Team/Club_07.png"))),
        (b + "/_NoRequest/_NoRequestBtn/_NoRequestClickBtn/_NoRequestTextInfo", "text",
         merge(rect(20, 12, 140, 30), text("", 20))),
        (b + "/_NoRequest/_NoRequestBtn/_NoRequestClickBtn/_RequestTime", "text",
         merge(rect(20, -14, 140, 30), text("", 20))),
        (b + "/_MessageBtn", "button", merge(rect(150, 60, 220, 80, 0.5, 0), ui("Team/Club_08.png"))),
        (b + "/_MessageBtn/Image", "image", merge(rect(-70, 0, 50, 50), ui("Team/Club_21.png"))),
        (b + "/_MessageBtn/_MessageTextInfo", "text", merge(rect(20, 0, 140, 60), text("", 24))),
        (b + "/_Loading", "template", {"template": "Loading", "rect": {"size": [100, 100]}}),
    ]
    n += top_bg(b)
    n += [
        ("_SystemText", "text", merge(rect(0, 0, 460, 30), text("", 22, wrap=True), hidden())),
        ("_SelfChatText ", "text", merge(rect(0, 0, 380, 30), text("", 24, wrap=True, align="left"), hidden())),
        ("_InputIp", "image", merge(rect(0, 140, 600, 60, 0.5, 0), box(1, 1, 1, 0.9), hidden(), field(100))),
        ("_InputIp/Text", "text", merge(full(), text("", 24, align="left"))),
    ]
    return build("TeamChat", "template", "node", [(p, k, v) for p, k, v in n])


def team_chat_item():
    n = [
        ("Anim", "node", merge(full(), {"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}})),
        ("Anim/_Head", "node", row_top()),
        ("Anim/_Self", "node", row_top()),
        ("Anim/_Other", "node", row_top()),
        ("Anim/_Request", "node", row_top()),
        ("Anim/_System", "node", row_top()),
    ]
    layout = build("TeamChatItem", "template", "node", n)
    layout["root"]["rect"] = {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "size": [640, 125]}
    return layout


def row_top():
    """A row's part container: the row's width, hung from the row's top edge."""
    return {"rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 10]}}


def part(layout):
    """A chat part hangs from its container's top, so its children placed from the top edge sit
    inside the row (placed at (0, 0) by the part pool)."""
    layout["root"]["rect"] = {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "size": [640, 125]}
    return layout


def head():
    return build("TeamChatHead", "template", "node", [
        ("_SelfHead", "template", merge({"template": "CommonHeadFrame"}, rect(260, -45, 80, 80, 0.5, 1))),
        ("_OtherHead", "template", merge({"template": "CommonHeadFrame"}, rect(-260, -45, 80, 80, 0.5, 1))),
    ])


def chat_bubble(name, self_side):
    x = 40 if self_side else -40
    dk = "Team/Club_03.png" if self_side else "Team/Club_02.png"
    return build(name, "template", "node", [
        ("_ChatDk", "image", merge({"rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                             "pos": [x, -30], "size": [420, 60]}}, ui(dk))),
        ("_ChatText ", "text", merge(rect(x, -60, 380, 40, 0.5, 1), text("", 24, wrap=True, align="left"))),
        ("_ChatName", "template", merge({"template": "CommonNameStyle"}, rect(x - 100, -15, 200, 30, 0.5, 1))),
        ("_TimeText", "text", merge(rect(x + 150, -15, 120, 24, 0.5, 1), text("", 18))),
    ])


def help_self():
    return build("TeamChatHelpSelf", "template", "node", [
        ("SelfHelpDk", "image", merge(rect(40, -62, 440, 120, 0.5, 1), ui("Team/Club_10.png"))),
        ("_Life", "node", rect(40, -80, 400, 50, 0.5, 1)),
        ("_Life/Image", "image", merge(rect(-180, 0, 40, 40), ui("Team/Club_07.png"))),
        ("_Life/_HelpSlider", "image", merge(rect(20, 0, 300, 30), ui("Team/Club_04.png"))),
        ("_Life/_HelpSlider/GameObject", "node", left_fill()),
        ("_Life/_HelpSlider/GameObject/Image (2)", "image", merge(full(), ui("Team/Club_20.png"))),
        ("_Life/_HelpSlider/_HelpSliderText", "text", merge(full(), text("0/0", 20))),
        ("Name", "node", rect(40, -25, 400, 30, 0.5, 1)),
        ("Name/_Name", "template", merge({"template": "CommonNameStyle"}, rect(-100, 0, 200, 30))),
        ("Name/_HelpTipText", "text", merge(rect(100, 0, 200, 30), text("", 20))),
    ])


def other_help():
    return build("TeamChatOtherHelp", "template", "node", [
        ("OtherHelpDk", "image", merge(rect(-40, -62, 440, 120, 0.5, 1), ui("Team/Club_10.png"))),
        ("_NameContent", "node", merge(rect(-40, -25, 400, 30, 0.5, 1),
                                        {"layout": {"type": "horizontal", "spacing": 6}})),
        ("_NameContent/_Name", "template", merge({"template": "CommonNameStyle"}, rect(0, 0, 200, 30))),
        ("_NameContent/_HelpTipText", "text", merge(rect(0, 0, 180, 30), text("", 20))),
        ("_Life", "node", rect(-40, -80, 400, 50, 0.5, 1)),
        ("_Life/Image", "image", merge(rect(-180, 0, 40, 40), ui("Team/Club_07.png"))),
        ("_Life/_HelpSlider", "image", merge(rect(-10, 0, 220, 30), ui("Team/Club_04.png"))),
        ("_Life/_HelpSlider/GameObject", "node", left_fill()),
        ("_Life/_HelpSlider/GameObject/Image (2)", "image", merge(full(), ui("Team/Club_20.png"))),
        ("_Life/_HelpSlider/_SliderText", "text", merge(full(), text("0/0", 20))),
        ("_Life/_HelpBtn", "button", merge(rect(150, 0, 100, 50), ui("CommonBtns/noframe50%green_btn.png"))),
        ("_Life/_HelpBtn/_HelpText", "text", merge(full(), text("", 20))),
        ("_Life/_NoHelp", "template", merge({"template": "GreyBtnNoFH_63"}, rect(150, 0, 100, 50), hidden())),
    ])


def request():
    return build("TeamChatRequest", "template", "node", [
        ("RequestDk", "image", merge(rect(-40, -62, 440, 120, 0.5, 1), ui("Team/Club_10.png"))),
        ("Name", "node", rect(-40, -25, 400, 30, 0.5, 1)),
        ("Name/_RequestName", "template", merge({"template": "CommonNameStyle"}, rect(-100, 0, 200, 30))),
        ("Name/_RequestHelpTipText", "text", merge(rect(100, 0, 200, 30), text("", 20))),
        ("_CancelBtn", "button", merge(rect(-120, -85, 120, 50, 0.5, 1), ui("CommonBtns/noframe50%red_btn.png"))),
        ("_CancelBtn/_RquestCancelText", "text", merge(full(), text("", 20))),
        ("_ConfirmBtn", "button", merge(rect(40, -85, 120, 50, 0.5, 1), ui("CommonBtns/noframe50%green_btn.png"))),
        ("_ConfirmBtn/_RequestConfirmText", "text", merge(full(), text("", 20))),
    ])


def system():
    return build("TeamChatSystem", "template", "node", [
        ("_SystemDk", "image", merge({"rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                               "pos": [0, -2], "size": [500, 40]}}, ui("Team/Club_14.png"))),
        ("_SystemDk/_SystemText", "text", merge(full(), text("", 22, wrap=True))),
        ("_SystemDk/_SystemText/_NameText", "text", merge(full(), text("", 22, wrap=True))),
    ])


def team_join_ui():
    b = "_MoveBg"
    n = [
        (b, "image", merge(full(), ui("Team/Club_01.png"))),
        (b + "/_LoopScroll", "node", {"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pos": [0, -40],
                                               "size": [-20, -300]}}),
        (b + "/_LoopScroll/_content", "node", {"rect": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                                        "pivot": [0, 1], "size": [0, 0]}}),
        (b + "/_LoopScroll/_Loading", "template", merge({"template": "Loading"}, rect(0, 0, 100, 100), hidden())),
        (b + "/_NameSearchInput", "image",
         merge(rect(-80, -150, 400, 60, 0.5, 1), box(1, 1, 1, 0.9), field(16, "_NameSearchPlaceholder"))),
        (b + "/_NameSearchInput/_NameSearchPlaceholder", "text", merge(full(), text("", 22, align="left"))),
        (b + "/_NameSearchInput/Text", "text", merge(full(), text("", 22, align="left"))),
        (b + "/_NameSearchInput/_CancleBtn", "button", merge(rect(180, 0, 40, 40), ui("CommonIcons/SysIcon13.png"))),
        (b + "/_SearchBtn", "template", merge({"template": "GreenBtnNoFH_96"}, rect(210, -150, 160, 64, 0.5, 1))),
    ]
    n += top_bg(b)
    n.append((b + "/_TopBg/_Title", "text", merge(rect(0, 0, 300, 40), text("", 28))))
    return build("TeamJoinUI", "template", "node", n)


def team_item():
    b = "_moveBg"
    layout = build("TeamItem", "template", "node", [
        (b, "button", merge(full(), ui("Team/Club_32.png"))),
        (b + "/_Badge", "image", merge(rect(-240, 0, 80, 80), img("Assets/GameMain/Sprites/ClubBadge/ClubBadge_08.png"))),
        (b + "/_ClubName", "text", merge(rect(-60, 15, 260, 36), text("", 26, align="left"))),
        (b + "/_MembersTxt", "text", merge(rect(-110, -20, 160, 30), text("", 20, align="left"))),
        (b + "/_Count", "text", merge(rect(20, -20, 100, 30), text("", 20, align="left"))),
        (b + "/_JoinBtn", "button", merge(rect(220, 0, 140, 60), ui("CommonBtns/noframe65%green_btn.png"))),
        (b + "/_JoinBtn/_JoinTxt", "text", merge(full(), text("", 22))),
    ])
    layout["root"]["rect"] = {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "size": [620, 110]}
    return layout


def team_info_ui():
    b = "_MoveBg"
    t = b + "/Top"
    n = [
        ("_Mask", "image", merge(full(), box(0, 0, 0, 0.3), hidden())),
        (b, "image", merge(full(), ui("Team/Club_01.png"))),
        (b + "/_LoopScroll", "node", {"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pos": [0, -200],
                                               "size": [-20, -520]}}),
        (b + "/_LoopScroll/_content", "node", {"rect": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                                        "pivot": [0, 1], "size": [0, 0]}}),
        (b + "/_LoopScroll/_Loading", "template", merge({"template": "Loading"}, rect(0, 0, 100, 100), hidden())),
        (t, "node", rect(0, -260, 620, 320, 0.5, 1)),
        (t + "/_Description", "text", merge(rect(0, 120, 580, 60), text("", 22, wrap=True))),
    ]
    rows = ["Capacity", "TeamType", "TeamScore", "RequiredLevel", "WeeklyHelps"]
    for i, r in enumerate(rows):
        y = 70 - 34 * i
        n.append((t + "/_%sTxt" % r, "text", merge(rect(-150, y, 260, 30), text("", 20, align="left"))))
        n.append((t + "/_" + r, "text", merge(rect(120, y, 200, 30), text("", 20, align="left"))))
    n += [
        (t + "/_JoinBtn", "template", merge({"template": "GreenBtnNoFH_96"}, rect(-120, -130, 180, 64))),
        (t + "/_LeaveBtn", "template", merge({"template": "RedBtnNoFH_96"}, rect(120, -130, 180, 64))),
        (t + "/_TipPanel", "node", merge(full(), hidden())),
        (t + "/_TipPanel/_Center", "node", rect(0, 0, 10, 10)),
        (t + "/_TipPanel/_TipItem", "image", merge(rect(0, 0, 240, 200), ui("CommonIcons/tip_panel.png"))),
        (t + "/_TipPanel/_TipItem/_TipItemTopr", "image", merge(rect(0, 105, 30, 20), ui("CommonIcons/tip_triangle.png"))),
        (t + "/_TipPanel/_TipItem/_TipItemBottomr", "image",
         merge(rect(0, -105, 30, 20), ui("CommonIcons/tip_triangle.png"))),
        (t + "/_TipPanel/_TipItem/_TipList", "node", merge(full(), {"layout": {"type": "vertical", "spacing": 6,
                                                                               "childAlignment": "MiddleCenter"}})),
        (t + "/_TipPanel/_TipItem/_TipList/_UpBtn", "template", merge({"template": "GreenBtnNoFH_96"},
                                                                      rect(0, 0, 200, 56))),
        (t + "/_TipPanel/_TipItem/_TipList/_DownBtn", "template", merge({"template": "GreenBtnNoFH_96"},
                                                                        rect(0, 0, 200, 56))),
        (t + "/_TipPanel/_TipItem/_TipList/_KickBtn", "template", merge({"template": "RedBtnNoFH_96"},
                                                                        rect(0, 0, 200, 56))),
    ]
    n += top_bg(b)
    return build("TeamInfoUI", "template", "node", n)


def team_member_item():
    b = "_moveBg"
    layout = build("TeamMemberItem", "template", "node", [
        (b, "button", merge(full(), ui("Team/Club_32.png"))),
        (b + "/_TipPoint", "node", rect(0, -40, 10, 10)),
        (b + "/_Rank", "text", merge(rect(-270, 0, 50, 40), text("", 26))),
        (b + "/_Ranking", "image", merge(rect(-270, 0, 50, 50), ui("Team/Club_34.png"), hidden())),
        (b + "/_HeadIcon", "image", merge(rect(-200, 0, 70, 70), box(0.8, 0.7, 0.6))),
        (b + "/_CommonNameHead", "template", merge({"template": "CommonNameHead"}, rect(-90, 0, 200, 80))),
        (b + "/_MemberName", "text", merge(rect(-40, 15, 200, 30), text("", 22, align="left"), hidden())),
        (b + "/_HelpTxt", "text", merge(rect(90, 15, 100, 26), text("", 18))),
        (b + "/_Frame", "image", merge(rect(90, -15, 80, 30), ui("Team/Club_05.png"))),
        (b + "/_Frame/_HelpCount", "text", merge(full(), text("0", 20))),
        (b + "/_LevelTxt", "text", merge(rect(190, 15, 100, 26), text("", 18))),
        (b + "/_LevelNum", "text", merge(rect(190, -15, 100, 30), text("0", 20))),
        (b + "/_Leader", "image", merge(rect(-40, -25, 110, 26), ui("Team/Club_15.png"))),
        (b + "/_Leader/_LeaderNick", "text", merge(full(), text("", 16))),
    ])
    layout["root"]["rect"] = {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "size": [620, 100]}
    return layout


def edit_form(prefix):
    b = prefix + "Bg"
    rows = [("BadgeTxt", 150), ("NameTxt", 80), ("DescTxt", 10), ("TypeTxt", -90), ("LevelTxt", -150)]
    n = [(b, "image", merge(rect(0, 0, 600, 380), box(0.98, 0.92, 0.8)))]
    for name, y in rows:
        n.append((b + "/_" + name, "text", merge(rect(-200, y, 180, 30), text("", 20, align="left"))))
    n += [
        (b + "/_BadgeIcon", "image", merge(rect(0, 150, 70, 70), img(BADGE))),
        (b + "/_ChangeBadgeIconBtn", "template", merge({"template": "GreenBtnNoFH_83"}, rect(180, 150, 150, 56))),
        (b + "/_ClubName", "text", merge(rect(80, 80, 300, 40), text("", 22), hidden())),
        (b + "/_NameInput", "image", merge(rect(80, 80, 320, 50), box(1, 1, 1), field(16, "_PlaceholderName"))),
        (b + "/_NameInput/_PlaceholderName", "text", merge(full(), text("", 20, align="left"))),
        (b + "/_NameInput/Text", "text", merge(full(), text("", 20, align="left"))),
        (b + "/_DescInput", "image", merge(rect(80, 10, 320, 80), box(1, 1, 1), field(120, "_PlaceholderDesc"))),
        (b + "/_DescInput/_PlaceholderDesc", "text", merge(full(), text("", 20, align="left", wrap=True))),
        (b + "/_DescInput/Text", "text", merge(full(), text("", 20, align="left", wrap=True))),
        (b + "/_TypeLBtn", "button", merge(rect(0, -90, 40, 40), ui("CommonIcons/SysIcon14.png"))),
        (b + "/_TypeStateTxt", "text", merge(rect(90, -90, 140, 30), text("", 20))),
        (b + "/_TypeRBtn", "button", merge(rect(180, -90, 40, 40), ui("CommonIcons/SysIcon14.png"))),
        (b + "/_LevelLBtn", "button", merge(rect(0, -150, 40, 40), ui("CommonIcons/SysIcon14.png"))),
        (b + "/_LevelStateTxt", "text", merge(rect(90, -150, 140, 30), text("0", 20))),
        (b + "/_LevelRBtn", "button", merge(rect(180, -150, 40, 40), ui("CommonIcons/SysIcon14.png"))),
    ]
    return n


def team_edit_info():
    return build("TeamEditInfo", "template", "node", edit_form(""))


def team_create_ui():
    b = "_MoveBg"
    n = [(b, "image", merge(full(), ui("Team/Club_01.png"))), (b + "/Bg", "node", rect(0, 60, 620, 420))]
    n += [(b + "/Bg/_EditClubInfo", "node", rect(0, 0, 600, 380))]
    n += [(b + "/Bg/_EditClubInfo/" + p, k, v) for p, k, v in edit_form("")]
    n += [
        (b + "/_CreateTeamBtn", "button", merge(rect(0, -240, 260, 80), ui("CommonBtns/noframe75%green_btn.png"))),
        (b + "/_CreateTeamBtn/_PlayOnTxt", "text", merge(rect(-40, 0, 150, 50), text("", 26))),
        (b + "/_CreateTeamBtn/coin", "image", merge(rect(50, 0, 40, 40), img("Assets/GameMain/Sprites/Item/icon1.png"))),
        (b + "/_CreateTeamBtn/_CostTxt", "text", merge(rect(95, 0, 60, 40), text("", 24))),
    ]
    n += top_bg(b)
    n.append((b + "/_TopBg/_Title", "text", merge(rect(0, 0, 300, 40), text("", 28))))
    return build("TeamCreateUI", "template", "node", n)


def pop(nodes):
    """The dialogs pop in on their first child: the mask and the body sit under one node."""
    return [("Pop", "node", full())] + [("Pop/" + p, k, v) for p, k, v in nodes]


def team_choose_badge_ui():
    return build("TeamChooseBadgeUI", "template", "node", pop([
        ("_Mask", "button", merge(full(), box(0, 0, 0, 0.5))),
        ("Panel", "node", rect(0, 0, 560, 560)),
        ("Panel/_TopFrame", "image", merge(rect(0, 250, 560, 80), ui("CommonFrames/SysFrame3.png"))),
        ("Panel/_TopFrame/_CloseBtn", "button", merge(rect(240, 0, 60, 60), ui("CommonIcons/Advertising_2.png"))),
        ("Panel/_TopFrame/_Title", "text", merge(rect(0, 0, 400, 50), text("", 28))),
        ("Panel/_MainFrame", "image", merge(rect(0, -30, 560, 480), ui("CommonFrames/SysFrame6.png"))),
        ("Panel/_MainFrame/_Content", "node", merge(rect(0, 0, 520, 440),
                                                     {"layout": {"type": "grid", "spacing": [12, 12],
                                                                 "cellSize": [90, 90], "constraint": "columns",
                                                                 "constraintCount": 5}})),
        ("Panel/_MainFrame/_Content/_BadgeIcon", "button", merge(rect(0, 0, 90, 90), img(BADGE), hidden())),
    ]))


def team_edit_ui():
    n = [
        ("_Mask", "button", merge(full(), box(0, 0, 0, 0.5))),
        ("Panel", "node", rect(0, 0, 620, 620)),
        ("Panel/_TopFrame", "image", merge(rect(0, 280, 620, 80), ui("CommonFrames/SysFrame3.png"))),
        ("Panel/_TopFrame/_CloseBtn", "button", merge(rect(270, 0, 60, 60), ui("CommonIcons/Advertising_2.png"))),
        ("Panel/_TopFrame/_Title", "text", merge(rect(0, 0, 420, 50), text("", 28))),
        ("Panel/_MainFrame", "image", merge(rect(0, -20, 620, 520), ui("CommonFrames/SysFrame6.png"))),
        ("Panel/_MainFrame/_EditClubInfo", "node", rect(0, 40, 600, 380)),
    ]
    n += [("Panel/_MainFrame/_EditClubInfo/" + p, k, v) for p, k, v in edit_form("")]
    n.append(("Panel/_MainFrame/_SaveBtn", "template", merge({"template": "GreenBtnNoFH_128"}, rect(0, -210, 256, 80))))
    return build("TeamEditUI", "template", "node", pop(n))


def tab(layout):
    """Tab panels come at the window's width and the screen's height (less the bars)."""
    layout["root"]["rect"] = {"size": [640, 1000]}
    return layout


def main():
    layouts = [("Team", team_main_panel()), ("Team", tab(no_net_work())), ("Team", tab(team_chat())),
               ("Team", team_chat_item()), ("Team", part(head())), ("Team", part(chat_bubble("TeamChatSelf", True))),
               ("Team", part(chat_bubble("TeamChatOther", False))), ("Team", part(help_self())),
               ("Team", part(other_help())), ("Team", part(request())), ("Team", part(system())), ("Team", tab(team_join_ui())), ("Team", team_item()),
               ("Team", tab(team_info_ui())), ("Team", team_member_item()), ("Team", team_edit_info()),
               ("Team", tab(team_create_ui())), ("Team", team_choose_badge_ui()), ("Team", team_edit_ui())]
    write(layouts)


if __name__ == "__main__":
    main()
