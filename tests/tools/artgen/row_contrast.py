#!/usr/bin/env python3
"""Fails when a ranking row's (a team member row's, a counter's, a button's) text would not read on
the picture drawn behind it: the middle of each backdrop (laid over what shows through it: another picture or a
colour) against the text colour the row gives its names and scores, by the contrast ratio of
the web's accessibility rules (at least 4.5; 3 for the large captions of buttons).

  row_contrast.py <build>/content/Assets/GameMain/UI/UguiSprite [<content>/Assets/GameMain/UI/UguiGen]

With the layouts, the button templates' captions are checked too (as large text, at least 3), and
the caption of a button not sold here on each grey button picture all down the band a caption
covers, its gloss too.
"""

import glob
import json
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from png_lines import png_lines  # noqa: E402

# (backdrop, what shows through it or None, text colour, where)
OTHERS = (137, 39, 5)
OWN = (24, 98, 70)
LEAGUE_OWN = (24, 70, 38)
WHITE = (255, 255, 255)
SPRITES = "Assets/GameMain/UI/UguiSprite/"
LARGE = 3.0  # the accessibility rules' least contrast for large text
TASK_PAGE = (245, 235, 214, 255)
TEAM_OWN = (27, 71, 5)
TEAM_OWN_LABELS = (62, 106, 40)
GUIDE_TEXT = (255, 255, 255)
CASES = [
    ("MasterChef/MasterChef9.png", None, OTHERS, "one-hour row: names"),
    ("MasterChef/MasterChef15.png", None, OWN, "one-hour own row: name"),
    ("MasterChef/MasterChef6_4.png", None, OTHERS, "score bar and chef/league row: index, score"),
    ("MasterChef/MasterChef6_5.png", None, OWN, "own score bar and own chef row"),
    ("MasterChef/MasterChef6_5.png", None, LEAGUE_OWN, "own league row"),
    ("MasterChef/ChefNameBack.png", "MasterChef/MasterChef6_4.png", WHITE, "name on a chef/league row"),
    ("MasterChef/ChefNameBack.png", "MasterChef/MasterChef6_5.png", WHITE, "name on the own chef/league row"),
    ("CommonIcons/SysIcon16.png", TASK_PAGE, WHITE, "task panel's star counter"),
    ("Task/TaskBarBack.png", TASK_PAGE, WHITE, "task panel's progress"),
    ("CommonIcons/BigLimitBg.png", None, WHITE, "a timed reward's time band"),
    ("CommonIcons/limit_bg.png", None, WHITE, "a timed sign-in gift's time band"),
    ("Team/Club_32.png", None, OTHERS, "team member row and team row: texts"),
    ("Team/Club_05.png", "Team/Club_32.png", OTHERS, "team member row: help count"),
    ("Team/Club_15.png", "Team/Club_32.png", OTHERS, "team member row: role"),
    ("Team/Club_33.png", None, TEAM_OWN, "own team member row: texts"),
    ("Team/Club_33.png", None, TEAM_OWN_LABELS, "own team member row: help and level labels"),
    ("Team/Club_39.png", "Team/Club_33.png", TEAM_OWN, "own team member row: help count"),
    ("Team/Club_15.png", "Team/Club_33.png", TEAM_OWN, "own team member row: role"),
    ("CommonFrames/SysFrame21.png", None, GUIDE_TEXT, "task guide's heading and help texts"),
    ("CompetitiveStreak/FishTip.png", (64, 140, 204, 255), WHITE, "race lane's streak count on the water"),
    ("Team/Club_41.png", None, WHITE, "team window's chosen tab: title"),
]
# Button captions are white and large (26 px and up).
CASES += [("CommonBtns/{0}{1}_btn.png".format(kind, colour), None, WHITE, colour + " button's caption", LARGE)
          for colour in ("green", "yellow", "grey", "blue", "red") for kind in ("noframe100%", "frame75%")]


def middle(path):
    """The RGBA pixel in the middle of the picture."""
    width, height, channels, lines = png_lines(path)
    for y, line in enumerate(lines):
        if y == height // 2:
            x = (width // 2) * channels
            return tuple(line[x:x + channels]) + ((255,) if channels == 3 else ())
    raise ValueError(path + ": no pixel lines")


def over(top, under):
    alpha = top[3] / 255.0
    return tuple(top[i] * alpha + under[i] * (1 - alpha) for i in range(3))


def luminance(rgb):
    def channel(v):
        v /= 255.0
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4

    r, g, b = (channel(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def button_cases(layouts):
    """Each button template's caption on the button picture it names, in the colour its layout
    gives the caption (white when it gives none). Captions are large text: 3 is enough."""
    cases = []
    for path in sorted(glob.glob(os.path.join(layouts, "Common", "Button", "**", "*.prefab"), recursive=True)):
        with open(path, encoding="utf-8") as f:
            root = json.load(f).get("root", {})
        stack = [(root, None)]
        while stack:
            node, sprite = stack.pop()
            sprite = node.get("sprite", sprite)
            if node.get("kind") == "text" and sprite and sprite.startswith(SPRITES):
                colour = node.get("color", [1, 1, 1, 1])
                cases.append((sprite[len(SPRITES):], None, tuple(round(v * 255) for v in colour[:3]),
                              os.path.basename(path) + " caption", LARGE))
            stack.extend((child, sprite) for child in node.get("children", []))
    return cases


# Parts whose layout tints a shared picture: (layout, part, caption, where, least); the caption is
# the named text child (the first one when None), white when the layout gives it no colour.
TINTED_BUTTONS = [("TurnPlatePanel", "_SpinBtn", None, "lucky wheel's Spin button", LARGE),
                  ("CrabBottomUI", "_n4", "_GitInfo", "win streak strip's caption", 4.5)]


def tinted_cases(layouts):
    cases = []
    for layout, button, text, where, least in TINTED_BUTTONS:
        paths = glob.glob(os.path.join(layouts, "**", layout + ".prefab"), recursive=True)
        with open(paths[0], encoding="utf-8") as f:
            stack = [json.load(f).get("root", {})]
        while stack:
            node = stack.pop()
            if node.get("name") == button:
                caption = next(c for c in node.get("children", [])
                               if c.get("kind") == "text" and text in (None, c.get("name")))
                colour = caption.get("color", [1, 1, 1, 1])
                cases.append(((node["sprite"][len(SPRITES):], node.get("color", [1, 1, 1, 1])), None,
                              tuple(round(v * 255) for v in colour[:3]), where, least))
                break
            stack.extend(node.get("children", []))
        else:
            cases.append((None, None, None, where + ": no " + button + " in " + layout, least))
    return cases


# Cards whose texts lie on a sibling backdrop: (layout, backdrop, texts, where); white when the
# layout gives a text no colour.
CARD_TEXTS = [("LifeGift", "_bg", ("_Title", "_Des", "_GoldNum", "_ItemNum", "_TipDes2"), "lives pack's")]


def card_cases(layouts):
    cases = []
    for layout, backdrop, names, where in CARD_TEXTS:
        paths = glob.glob(os.path.join(layouts, "**", layout + ".prefab"), recursive=True)
        with open(paths[0], encoding="utf-8") as f:
            stack = [json.load(f).get("root", {})]
        nodes = {}
        while stack:
            node = stack.pop()
            nodes.setdefault(node.get("name"), node)
            stack.extend(node.get("children", []))
        card = nodes.get(backdrop)
        for name in names:
            text = nodes.get(name)
            if card is None or text is None:
                cases.append((None, None, None, "{0} {1}: no {2} in {3}".format(where, name, backdrop, layout)))
                continue
            colour = text.get("color", [1, 1, 1, 1])
            cases.append(((card["sprite"][len(SPRITES):], card.get("color", [1, 1, 1, 1])), None,
                          tuple(round(v * 255) for v in colour[:3]), "{0} {1}".format(where, name)))
    return cases


def not_sold_caption():
    """The caption colour of a button not sold here, from its one source."""
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "src", "player", "widgets",
                          "PriceButton.h")
    with open(source, encoding="utf-8") as f:
        match = re.search(r"NotSoldCaption\[3\] = \{([\d.]+)f,\s*([\d.]+)f,\s*([\d.]+)f", f.read())
    return tuple(round(float(v) * 255) for v in match.groups()) if match else None


def caption_band(path):
    """The opaque pixels of the picture's middle column over the middle two fifths of its height (where
    a caption lies: on the gloss and under it)."""
    width, height, channels, lines = png_lines(path)
    band = []
    for y, line in enumerate(lines):
        x = (width // 2) * channels
        if 0.3 * height <= y <= 0.7 * height and (channels == 3 or line[x + 3] > 200):
            band.append(tuple(line[x:x + 3]))
    return band


def not_sold_faults(sprites):
    """Prints each grey button's worst contrast with the not-sold caption; the count too faint."""
    caption = not_sold_caption()
    if caption is None:
        print("LOW  not-sold caption: no NotSoldCaption in PriceButton.h")
        return 1
    backdrops = sorted(glob.glob(os.path.join(sprites, "CommonBtns", "*grey_btn.png")))
    failed = 0
    for path in backdrops:
        band = caption_band(path)
        worst = min(band, key=lambda rgb: contrast(rgb, caption)) if band else None
        ratio = contrast(worst, caption) if worst else 0
        failed += 0 if ratio >= LARGE else 1
        print("{0} not-sold caption {1} on {2}: {3:.1f} at worst".format("ok  " if ratio >= LARGE else "LOW ", caption,
                                                                        os.path.relpath(path, sprites), ratio))
    return failed


def main():
    sprites = sys.argv[1]
    cases = CASES + (button_cases(sys.argv[2]) + tinted_cases(sys.argv[2]) + card_cases(sys.argv[2])
                     if len(sys.argv) > 2 else [])
    failed = 0
    for backdrop, under, text, where, *least in cases:
        if backdrop is None:
            print("LOW ", where)
            failed += 1
            continue
        tint = [1, 1, 1, 1]
        if isinstance(backdrop, tuple):
            backdrop, tint = backdrop
        pixel = tuple(round(v * t) for v, t in zip(middle(os.path.join(sprites, backdrop)), tint))
        base = (middle(os.path.join(sprites, under)) if isinstance(under, str) else under or (0, 0, 0, 255))
        shown = over(pixel, over(base, (0, 0, 0)))
        ratio = contrast(shown, text)
        ok = ratio >= (least[0] if least else 4.5)
        failed += 0 if ok else 1
        print("{0} {1}: text {2} on {3} ({4}): {5:.1f}".format("ok  " if ok else "LOW ", where, text,
                                                               tuple(round(v) for v in shown), backdrop, ratio))
    failed += not_sold_faults(sprites)
    print("{0} rows, {1} with text too faint to read".format(len(cases), failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
