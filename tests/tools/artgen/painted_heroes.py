#!/usr/bin/env python3
"""Fails when a window's large picture (its hero: a trophy, a boat, a warning...) is drawn as an
emoji glyph instead of painted in the kit's look. The pictures are named below by their rule's
pattern; a pattern that names no rule fails too, so the list cannot go stale.

  painted_heroes.py <content>/art
"""

import json
import os
import sys

from no_furniture_glyphs import glyphs

# rule pattern -> the window that shows it large
HEROES = {
    "CommonIcons/(error|error_01)\\.png$": "ErrorCodePanel, PayFailedPanel, PurchaseFailedPanel",
    "Town/ResourceUpdate_3\\.png$": "ResourceUpdatePanel",
    "Town/ResourceUpdate_1\\.png$": "ResourceUpdatePanel",
    "Team/Club_16\\.png$": "EnergyBagPanel",
    "MiniGame/MiniGame_12\\.png$": "MiniGameStart",
    "CommonFrames/Advertising_Treat\\.png$": "AdvertisingPanel",
    "TurnPlate/random\\.png$": "TurnPlatePanel",
    "TurnPlate/gift\\.png$": "TurnPlatePanel",
    "Town/LuckyWheelIcon\\.png$": "the town's lucky wheel badge",
    "Sign/signConner\\.png$": "the daily sign-in's days",
    "CompetitiveStreak/RewardBox2\\.png$": "SailingRaceGuidePanel",
    "MatchPass/MatchPass35\\.png$": "MatchPassGuideUI",
    "Sprites/Item/universal_\\d+\\.png$": "the reward windows' gift",
    "CompetitiveStreak/sailing_pic_\\d\\.png$": "SailingRacePreparePanel",
    "Prefabs/SailingRace/SailingRaceBtn\\.prefab$": "TownMainUI",
    "CompetitiveStreak/Prepare\\.png$": "SailingRacePreparePanel",
    "CompetitiveStreak/RewardBox0\\.png$": "SailingRaceGuidePanel",
    "CompetitiveStreak/RewardBox1\\.png$": "SailingRaceGuidePanel",
    "CompetitiveStreak/Level1\\.png$": "SailingRacePanel",
    "CompetitiveStreak/Level2\\.png$": "SailingRacePanel",
    "CompetitiveStreak/Level3\\.png$": "SailingRacePanel",
    "CompetitiveStreak/Level1Red\\.png$": "SailingRacePanel",
    "CompetitiveStreak/Level2Red\\.png$": "SailingRacePanel",
    "CompetitiveStreak/Level3Red\\.png$": "SailingRacePanel",
    "CompetitiveStreak/buoy\\.png$": "SailingRacePanel",
    "Town/BoatBrand\\.png$": "TownMainUI",
    "Team/Club_34\\.png$": "the team's member ranking",
    "Team/Club_35\\.png$": "the team's member ranking",
    "Team/Club_36\\.png$": "the team's member ranking",
    "FullLevel/First\\.png$": "the league ranking",
    "FullLevel/Second\\.png$": "the league ranking",
    "FullLevel/Third\\.png$": "the league ranking",
    "CommonIcons/middle\\.png$": "the reward window",
    "Level/PassCup\\.png$": "the level won window",
    "CompetitiveStreak/First\\.png$": "the sailing race ranking",
    "CompetitiveStreak/FirstTip\\.png$": "the sailing race ranking",
    "MatchPass/MatchPass2\\.png$": "MatchPassGuideUI",
    "MatchPass/MatchPass4\\.png$": "MatchPassStartUI",
    "OneHourMatch/publicity\\.png$": "OneHourMatchStart",
    "MatchPass/MatchPass37\\.png$": "MatchPassGuideUI",
    "OneHourMatch/Description3\\.png$": "OneHourMatchRule",
    "Team/TeamTabDrama\\.png$": "TeamMainPanel",
    "Team/TeamTabDrama1\\.png$": "TeamMainPanel",
    "Task/TaskGuide_(5|6|7)\\.png$": "TaskGuideUI",
    "Sprites/(?:Item|EndlessTreasureItem)/icon24\\.png$": "the reward tiles",
    "Sprites/(?:Item|EndlessTreasureItem)/icon_7001\\.png$": "the reward tiles",
    "CommonIcons/(smallCup)\\.png$": "the town's league button",
    "Town/MatchPassBtn\\.png$": "the town's pass button",
    "FullLevel/FullLevelStartBadge\\.png$": "FullLevelStart",
    "MatchPass/MatchPass8\\.png$": "MatchPassGuideUI",
    r"CommonIcons/ReplayNone\.png$": "ReplayPanel",
    "MatchRuntime/Sprites/oven_(\\d)\\.png$": "the board's oven",
    "MatchRuntime/Prefabs/Oven\\.prefab$": "the board's oven",
    "(?:chicken|Chicken)[^/]*\\.png$": "the level's goals",
    "MatchRuntime/Sprites/sandTown_(\\d)\\.png$": "the board's sand castle",
    "MatchRuntime/Prefabs/SandTown\\.prefab$": "the board's sand castle",
    "TargetItem/sandTown_Target\\.png$": "the level's goals",
    "(?:SurfBoard|surf)[^/]*\\.png$": "the board's surfboards",
    "Sprites/SurfBoard_blue\\.png$": "the board's surfboards",
    "MatchRuntime/Prefabs/SurfBoard\\.prefab$": "the board's surfboards",
    "TargetItem/SurfBoardTarget\\.png$": "the level's goals",
    "(?:BoomBox|boombox)[^/]*\\.png$": "the board's boom box",
    "MatchRuntime/Prefabs/BlockerBoomBox\\.prefab$": "the board's boom box",
    "(?:Sprites|TargetItem)/[^/]*(?:plate|Plate)[^/]*\\.png$": "the board's plate",
    "MatchRuntime/Prefabs/Plate\\.prefab$": "the board's plate",
    "MatchRuntime/Prefabs/PlateMaker\\.prefab$": "the board's plate maker",
    "MatchRuntime/Sprites/PlateMaker/platemaker_(\\d)\\.png$": "the board's plate maker",
    "TargetItem/icon_platemaker\\.png$": "the level's goals",
    "(?:jam|Jam)[^/]*\\.png$": "the board's jam",
    "MatchRuntime/Prefabs/Jam\\.prefab$": "the board's jam",
    "MatchRuntime/Prefabs/Jam\\.skin-Brown\\.png$": "the board's jam",
    "MatchRuntime/Prefabs/Jam\\.skin-([A-Za-z]+)\\.png$": "the board's jam",
    "Donut/donut_(\\d+)\\.png$|TargetItem/donut\\.png$": "the board's donut",
    "MatchRuntime/Sprites/donut\\.png$": "the board's donut",
    "Cooking/cooking_[0-9]+\\.png$": "the task list's cooking game",
    "(?:Candle|candle)[^/]*\\.png$": "the level's goals",
    "MatchRuntime/Prefabs/CandleHolder\\.prefab$": "the board's candle holder",
}


def emoji(text):
    # the arrows' and stars' block too: a window's hero is never a glyph of any kind
    return any(ord(ch) >= 0x1F000 or 0x2300 <= ord(ch) <= 0x27BF or 0x2B00 <= ord(ch) <= 0x2BFF for ch in text)


def main():
    art = sys.argv[1]
    seen, found = set(), []
    for name in sorted(os.listdir(art)):
        if not name.endswith(".json"):
            continue
        with open(os.path.join(art, name), encoding="utf-8") as f:
            recipes = json.load(f)
        for rule in recipes.get("rules", []):
            pattern = rule.get("match")
            if pattern not in HEROES:
                continue
            seen.add(pattern)
            for where, text in glyphs({k: v for k, v in rule.items() if k != "match"}, holds=emoji):
                found.append("{0} ({1}, {2}){3}: {4}".format(name, pattern, HEROES[pattern], where, text))
    for line in found:
        print("a window's picture drawn as a glyph:", line)
    for pattern in sorted(set(HEROES) - seen):
        print("no rule has the pattern", pattern)
    print("painted_heroes: {0} glyphs, {1} patterns missing".format(len(found), len(set(HEROES) - seen)))
    return 1 if found or set(HEROES) - seen else 0


if __name__ == "__main__":
    sys.exit(main())
