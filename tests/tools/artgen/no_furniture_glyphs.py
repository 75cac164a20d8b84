#!/usr/bin/env python3
"""Fails when the town's, the stories' (their photos too) or the start menu's backdrop recipes draw an
emoji glyph: their houses, trees, furniture and people are painted (pieces and figures), so a glyph
there is a piece or a person left unpainted (the guide's hand is painted too). The few pictures
that are neither (a cloud, a bird, a key...) are named below. In every other recipe too a person
is painted (the figures' busts), never a people emoji.

  no_furniture_glyphs.py <content>/art
"""

import json
import os
import sys

FILES = ("30-town.json", "40-story.json", "41-menu-backdrop.json", "89-story-photos.json")
# rule patterns whose glyph is no furniture and no person
NEITHER = {
    "Sprites/Task/task_301\\.png$",  # a speech bubble: the talk task
    "Sprites/Task/task_302\\.png$",  # a key: the unlock task
    "Sprites/CG/FivePop\\.png$",  # the comic's party popper
    "Sprites/Menu/logo\\.png$",  # the title's house
    "Prefabs/Menu/cloud\\.prefab$",
    "Prefabs/Menu/bird\\.prefab$",
}
# the comics' and photos' things that are neither: a letter, a web, the board's prizes, a ruin, a
# popper, a suitcase, the sun, a butterfly
NEITHER_GLYPHS = {"\u2709\ufe0f", "\U0001F578\ufe0f", "\U0001F48E", "\U0001FA99", "\U0001F680", "\U0001F4A3",
                  "\U0001F3DA\ufe0f", "\U0001F389", "\U0001F9F3", "\u2600\ufe0f", "\U0001F98B"}


# bust, busts, boy, girl, man, woman, person (and every sequence joined onto one: a cook, a farmer...)
PEOPLE = set(range(0x1F464, 0x1F46A)) | {0x1F9D1}


def people(text):
    return any(ord(ch) in PEOPLE for ch in text)


def emoji(text):
    return any(ord(ch) >= 0x1F000 or 0x2300 <= ord(ch) <= 0x27BF for ch in text)


def glyphs(value, path="", holds=emoji):
    """Every (key path, text) under value that holds an emoji (as `holds` tells one)."""
    if isinstance(value, dict):
        for k, v in value.items():
            yield from glyphs(v, path + "." + k, holds)
    elif isinstance(value, list):
        for i, v in enumerate(value):
            yield from glyphs(v, path + "[" + str(i) + "]", holds)
    elif isinstance(value, str) and holds(value):
        yield path, value


def people_glyphs(art):
    """Every people emoji in any recipe file of the art folder."""
    found = []
    for name in sorted(os.listdir(art)):
        if not name.endswith(".json"):
            continue
        with open(os.path.join(art, name), encoding="utf-8") as f:
            recipes = json.load(f)
        for where, text in glyphs(recipes):
            if people(text):
                found.append("{0}{1}: {2}".format(name, where, text))
    return found


def main():
    art = sys.argv[1]
    found = []
    for name in FILES:
        with open(os.path.join(art, name), encoding="utf-8") as f:
            recipes = json.load(f)
        for i, rule in enumerate(recipes.get("rules", [])):
            if rule.get("match") in NEITHER:
                continue
            for where, text in glyphs({k: v for k, v in rule.items() if k != "match"}):
                if ".actors" in where and text in NEITHER_GLYPHS:
                    continue
                found.append("{0} rule {1} ({2}){3}: {4}".format(name, i + 1, rule.get("match"), where, text))
        for piece, value in recipes.get("pieces", {}).items():
            for where, text in glyphs(value):
                found.append("{0} piece {1}{2}: {3}".format(name, piece, where, text))
    for line in found:
        print("glyph drawn for a piece or a person:", line)
    persons = people_glyphs(art)
    for line in persons:
        print("people emoji drawn for a person:", line)
    print("no_furniture_glyphs: {0} glyphs, {1} people emoji".format(len(found), len(persons)))
    return 1 if found or persons else 0


if __name__ == "__main__":
    sys.exit(main())
