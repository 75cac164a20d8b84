#!/usr/bin/env python3
"""Fails when a character who speaks in a story walks the town as someone else: for every role
whose portrait a story shows (Head_Role_N), the look the art recipes give its town figure
(Map/Model/Prefab/<ResName>.png, its Role row's ResName; a glyph where no look is given) is the look
of its portrait, and no other
role walks as the same figure. Names each mismatch.

  role_looks_match.py --art content/art --roles content/tables/Role.txt --drama content/drama
"""

import argparse
import glob
import json
import os
import re
import sys


def read_rules(art):
    rules = []
    for path in sorted(glob.glob(os.path.join(art, "*.json"))):
        with open(path, encoding="utf-8") as f:
            recipes = json.load(f)
        if isinstance(recipes, dict):
            rules.extend(r for r in recipes.get("rules", []) if isinstance(r, dict) and "match" in r)
    return rules


def glyph_of(rules, asset):
    """The look (or glyph) the first matching rule draws the asset with (after its "pick" by number)."""
    for rule in rules:
        if rule.get("fallback") or rule.get("broad") or rule.get("used"):
            continue
        m = re.search(rule["match"], asset)
        if not m:
            continue
        params = dict(rule)
        digits = re.search(r"[0-9]+", m.group(1) if m.groups() and m.group(1) else asset)
        pick = rule.get("pick")
        if isinstance(pick, list) and pick and digits:
            index = (int(digits.group(0)[:6]) - rule.get("first", 1)) % len(pick)
            if isinstance(pick[index], dict):
                params.update(pick[index])
        look = params.get("look")
        return json.dumps(look, sort_keys=True) if isinstance(look, dict) else params.get("glyph")
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--art", required=True)
    parser.add_argument("--roles", required=True)
    parser.add_argument("--drama", required=True)
    args = parser.parse_args()

    speaking = set()
    for path in glob.glob(os.path.join(args.drama, "*.json")):
        with open(path, encoding="utf-8") as f:
            speaking.update(int(n) for n in re.findall(r'"HeadSpriteName":\s*"Head_Role_(\d+)"', f.read()))
    resources = {}
    with open(args.roles, encoding="utf-8") as f:
        for line in f:
            cells = line.rstrip("\r\n").split("\t")
            if line.startswith("#") or len(cells) < 3 or not cells[1].isdigit():
                continue
            resources[int(cells[1])] = cells[2]
    rules = read_rules(args.art)
    failures, walkers = [], {}
    for role in sorted(speaking):
        if role not in resources:
            failures.append("role {0} speaks in a story but has no Role row".format(role))
            continue
        portrait = glyph_of(rules, "Assets/GameMain/Map/Icon/Head_Role_{0}.png".format(role))
        figure = glyph_of(rules, "Assets/GameMain/Map/Model/Prefab/{0}.png".format(resources[role]))
        if portrait is None or figure is None or portrait != figure:
            failures.append("role {0} speaks as {1} but walks the town as {2} ({3})".format(
                role, portrait, figure, resources[role]))
        if figure is not None and figure in walkers:
            failures.append("roles {0} and {1} both walk the town as {2}".format(walkers[figure], role, figure))
        walkers.setdefault(figure, role)
    # a townsperson who never speaks does not wear a speaker's look either
    for role, resource in sorted(resources.items()):
        figure = glyph_of(rules, "Assets/GameMain/Map/Model/Prefab/{0}.png".format(resource))
        if role not in speaking and figure in walkers:
            failures.append("role {0} walks the town as {1}, the look of speaking role {2}".format(
                role, figure, walkers[figure]))
    for failure in failures:
        print(failure)
    print("{0} speaking roles, {1} mismatches".format(len(speaking), len(failures)))
    return 1 if failures or not speaking else 0


if __name__ == "__main__":
    sys.exit(main())
