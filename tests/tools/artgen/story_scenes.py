#!/usr/bin/env python3
"""Fails when the story's backdrop is no painted scene, or when a comic's small prop floats in
its sky: the backdrop behind the story's dialogue paints the village (pieces over the sky and the
hills), and a cobweb hangs on the thing it is spun on (its centre within the square of an actor
drawn before it, so it lies over that thing).

  story_scenes.py <content>/art
"""

import json
import os
import sys

BACKDROP = "UguiSprite/Drama/Drama_0004\\.png$"
# props that hang on something, never in the open
HANGING = {"\U0001F578\ufe0f"}


def rules(art):
    for name in sorted(os.listdir(art)):
        if name.endswith(".json") and name != "style.json":
            with open(os.path.join(art, name), encoding="utf-8") as f:
                for rule in json.load(f).get("rules", []):
                    yield name, rule


def square(actor, size):
    """The actor's square in picture pixels: left, top, right, bottom."""
    w, h = size
    x, y, side = actor[1] * w, actor[2] * h, actor[3] * w
    return x - side / 2, y - side / 2, x + side / 2, y + side / 2


def main():
    art = sys.argv[1]
    failed = []
    backdrop = [rule for _, rule in rules(art) if rule.get("match") == BACKDROP]
    if len(backdrop) != 1:
        failed.append("the story's backdrop has {0} rules".format(len(backdrop)))
    else:
        rule = backdrop[0]
        pieces = [a for a in rule.get("actors", []) if isinstance(a[0], dict) and "piece" in a[0]]
        if rule.get("draw") != "scene" or not rule.get("hills") or len(pieces) < 3:
            failed.append("the story's backdrop paints no scene (draw {0}, {1} pieces)".format(
                rule.get("draw"), len(pieces)))
    for name, rule in rules(art):
        if rule.get("draw") != "picture":
            continue
        actors = rule.get("actors", [])
        for i, actor in enumerate(actors):
            if not isinstance(actor[0], str) or actor[0] not in HANGING:
                continue
            x, y = actor[1] * rule["size"][0], actor[2] * rule["size"][1]
            on = [a for a in actors[:i] if (lambda s: s[0] <= x <= s[2] and s[1] <= y <= s[3])(square(a, rule["size"]))]
            if not on:
                failed.append("{0} {1}: {2} hangs on nothing at {3}, {4}".format(
                    name, rule.get("match"), actor[0], actor[1], actor[2]))
    for line in failed:
        print(line)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
