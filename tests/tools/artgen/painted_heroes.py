#!/usr/bin/env python3
"""Fails when a window's large picture (its hero: a trophy, a boat, a warning...) is drawn as an
emoji glyph instead of painted in the kit's look. The pictures are named below by their rule's
pattern; a pattern that names no rule fails too, so the list cannot go stale.

  painted_heroes.py <content>/art [<tools>/artgen]

Every other rule, fallbacks and shared pieces too, holds no glyph either: a player meets no emoji
in the art (a rule's caption text aside).

With the painters' sources, a glyph a painter draws of its own (a literal text handed to Glyph,
as a board piece's spark once was) fails too.
"""

import json
import os
import re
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
    "Sprites/CG/0(_zh)?\\.png$": "the opening comic",
    "Sprites/CG/1(_zh)?\\.png$": "the opening comic",
    "Sprites/CG/2(_zh)?\\.png$": "the opening comic",
    "Photo/Spine/storyphoto_001_spine\\.png$": "the first story's photo",
    "Team/TeamTabJoin\\.png$": "TeamMainPanel",
    "Team/TeamTabRole\\.png$": "TeamMainPanel",
    "Team/TeamTabPhoto\\.png$": "TeamMainPanel",
    "Team/TeamTabChat\\.png$": "TeamMainPanel",
    "Team/TeamTabInfo\\.png$": "TeamMainPanel",
    "Team/TeamTabPhoto1\\.png$": "TeamMainPanel",
    "Team/Club_21\\.png$": "TeamChat",
    "Task/TaskTabPhotos\\.png$": "TaskPanel",
    "Task/TaskTabStories\\.png$": "TaskPanel",
    "Task/TaskPhotoUnknown\\.png$": "TaskPanel",
    "CommonIcons/(GameViewSetting_2|SysIcon28)\\.png$": "SettingPanel, the level's settings",
    "CommonIcons/(GameViewSetting_3|SysIcon26)\\.png$": "SettingPanel, the level's settings",
    "CommonIcons/GameViewSetting_7\\.png$": "the level's settings",
    "CommonIcons/SysIcon24\\.png$": "SettingHeadPanel",
    "CommonIcons/SysIcon25\\.png$": "SettingHeadPanel",
    "CommonIcons/SysIcon27\\.png$": "SettingHeadPanel",
    "CommonIcons/SysIcon29\\.png$": "SettingHeadPanel",
    "CommonIcons/SysIcon31\\.png$": "SettingHeadPanel",
    "CommonIcons/SysIcon32\\.png$": "SettingHeadPanel",
    "Setting/(facebookFailed|noNetwork)\\.png$": "the settings' notices",
    "Sprites/(?:Item|EndlessTreasureItem)/icon23\\.png$": "the reward tiles",
    "Sprites/(?:Item|EndlessTreasureItem)/icon_1003\\.png$": "the reward tiles and the shop",
    "Sprites/(?:Item|EndlessTreasureItem)/icon_1005\\.png$": "the reward tiles",
    "Sprites/(?:Item|EndlessTreasureItem)/icon_3010\\.png$": "the reward tiles",
    "Sprites/(?:Item|EndlessTreasureItem)/icon_5001\\.png$": "the reward tiles and the endless treasure",
    "Sprites/(?:Item|EndlessTreasureItem)/icon_6001\\.png$": "the reward tiles and the endless treasure",
    "Sprites/(?:Item|EndlessTreasureItem)/icon_8001\\.png$": "the reward tiles",
    "Sprites/(?:Item|EndlessTreasureItem)/icon_8002\\.png$": "the reward tiles",
    "CommonIcons/PassEnergy\\.png$": "the pass",
    "CommonIcons/PassBank\\.png$": "the pass",
    "MatchPass/Key\\.png$": "the pass",
    "CommonIcons/shop_3\\.png$": "the shop",
    "CommonIcons/flower\\.png$": "the town's flying rewards",
    "CommonIcons/NameStyleStar_1\\.png$": "the profile's heads",
    "Sign/signBoxConner\\.png$": "SignPanel",
    "CommonIcons/WaitSpinner\\.png$": "Loading, TeamMainPanel",
    "Town/OneHourMatchBrand\\.png$": "the town's one-hour match button",
    "CommonFrames/SysFrame35\\.png$": "EditProfilePanel",
    "Shop/Advertising_1\\.png$": "the shop's free video offer",
    "(?:butterfly|Butterfly)[^/]*\\.png$": "the board's butterfly balloon goal",
    "Sprites/butterflyBottom\\.png$": "the board's butterfly balloons' line",
    "/butterflybox\\.png$": "the level's goals",
    "MatchRuntime/Prefabs/ButterflyBalloon\\.prefab$": "the board's butterfly balloon",
    "MatchRuntime/Prefabs/ButterflyLightBox\\.prefab$": "the board's light box",
    "MatchRuntime/Prefabs/ButterflyLightBox\\.skin-(\\w+)\\.png$": "the light box's butterflies",
    "MatchRuntime/Prefabs/ButterflyLightBox\\.skin-bblue\\.png$": "the light box's butterflies",
    "MatchRuntime/Prefabs/ButterflyLightBox\\.skin-pink\\.png$": "the light box's butterflies",
    "Prefabs/Menu/bird\\.prefab$": "the start menu",
    "Prefabs/Menu/cloud\\.prefab$": "the start menu",
    "Prefabs/Sign/SpineLeaf\\.prefab$": "SignPanel",
    "Sprites/CG/FivePop\\.png$": "the story's closing picture",
    "Prefabs/MasterChef/MasterChefBox\\.prefab$": "MasterChefMain",
    "Sprites/Drama/drama_\\d+\\.png$": "TaskPanel's stories",
    "Sprites/Task/task_301\\.png$": "TaskPanel",
    "Sprites/Task/task_302\\.png$": "TaskPanel",
    "Sprites/Task/task_201\\.png$": "TaskPanel",
    "(?:louver|Louver)[^/]*\\.png$": "the board's louver and the level's goals",
    "MatchRuntime/Sprites/Louver/(Louver(?:Bg|Middle)?)\\.png$": "the board's louver",
    "MatchRuntime/Sprites/Louver/LouverTop\\.png$": "the board's louver",
    "TargetItem/metalLouver\\.png$": "the level's goals",
    "MatchRuntime/Sprites/MetalLouver/(\\d)\\.png$": "the board's metal louver",
    "MatchRuntime/Sprites/(?:metal)?[Ll]ouver(?:Bg|Top)?\\.png$|MetalLouver/metalLouver(?:Bg|Top)?\\.png$": "the board's metal louver",
    "MatchRuntime/Sprites/Chain(\\d)\\.png$": "the board's chain",
    "ColorBox[^/]*\\.png$": "the level's goals",
    "MatchRuntime/Sprites/mailBox(?:_Stop)?\\.png$": "the board's mailbox",
    "TargetItem/grass\\.png$": "the level's goals",
    "MatchRuntime/Prefabs/BlackBagAfter\\.prefab$": "the board's black bag",
    "MatchRuntime/Prefabs/BlackBagFront\\.prefab$": "the board's black bag",
    "MatchRuntime/Prefabs/Shovel\\.prefab$": "the board's shovel",
    "MatchRuntime/Prefabs/FishPole_YG_XZ\\.prefab$": "the board's fishing pole",
    "Sprites/CG/3(_zh)?\\.png$": "the opening comic",
    "Photo/Spine/storyphoto_003\\.png$": "the third story's photo",
    "MatchRuntime/Sprites/Crab/crab2\\.png$": "the board's crab",
    "MatchRuntime/Sprites/JewelCase/jewelcase2\\.png$": "the board's pearl shell",
    "MatchRuntime/Sprites/JewelCase/jewelcase3\\.png$": "the board's pearl shell",
    "MatchRuntime/Sprites/WishBottle/wishbottle(\\d)\\.png$": "the board's wish bottle",
    "Town/MailBtn\\.png$": "the town's mail button",
    "Town/IceGiftBtn\\.png$": "the town's ice pack button",
    "CompetitiveStreak/BottomBg\\.png$": "SailingRacePanel",
    "Map/FurnitureIcon/(\\d+)\\.png$": "FurnitureChangeUI",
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
    "Cooking/kitchen\\.png$": "MiniGameView",
    "Sprites/ClubBadge/ClubBadge_(\\d+)\\.png$": "TeamMainPanel",
    "CommonIcons/GameViewSetting_8\\.png$": "SettingPanel, SettingHeadPanel, the level's settings",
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
        for where, text in glyphs({k: v for k, v in recipes.items() if k != "rules"}, holds=emoji):
            found.append("{0}{1}: {2}".format(name, where, text))
        for rule in recipes.get("rules", []):
            pattern = rule.get("match")
            if pattern not in HEROES:
                drawn = {k: v for k, v in rule.items() if k not in ("match", "text", "text2")}
                for where, text in glyphs(drawn, holds=emoji):
                    found.append("{0} ({1}){2}: {3}".format(name, pattern, where, text))
                continue
            seen.add(pattern)
            for where, text in glyphs({k: v for k, v in rule.items() if k != "match"}, holds=emoji):
                found.append("{0} ({1}, {2}){3}: {4}".format(name, pattern, HEROES[pattern], where, text))
    for line in found:
        print("a window's picture drawn as a glyph:", line)
    for pattern in sorted(set(HEROES) - seen):
        print("no rule has the pattern", pattern)
    painters = sys.argv[2] if len(sys.argv) > 2 else None
    for name in sorted(os.listdir(painters)) if painters else []:
        if not name.endswith(".cpp"):
            continue
        with open(os.path.join(painters, name), encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                if re.search(r'\bGlyph\(\s*cr\s*,\s*style\s*,\s*"', line):
                    found.append("{0}:{1}: {2}".format(name, number, line.strip()))
                    print("a painter draws a glyph of its own:", found[-1])
    print("painted_heroes: {0} glyphs, {1} patterns missing".format(len(found), len(set(HEROES) - seen)))
    return 1 if found or set(HEROES) - seen else 0


if __name__ == "__main__":
    sys.exit(main())
