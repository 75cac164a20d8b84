#!/usr/bin/env python3
"""Writes the contact sheet: one PNG with a screenshot of the start menu, the town, each room
(the first before and after its tasks), a level, a story and every panel (the layouts of kind "panel", each opened with --panel), at each screen
size in English and in Chinese. The game runs headless with --size and --screenshot, each shot
on a fresh data folder whose stored language setting picks the language.

  contact-sheet.py --orvik build/orvik --tile build/tools/contact-sheet/contact_sheet_tile
                   --layouts content/Assets/GameMain/UI/UguiGen --work DIR --out sheet.png
                   [--sizes 540x960,640x1136] [--languages en,zh] [--only menu,town,...] [--jobs 3]
                   [--levels build/tests/journeys/levels]

The flights into an event's town button and the endless treasure's window are shot on an
event day for a player raised to level 30 (see EVENT_PANELS); the panels a player reaches by play are played to from the town (see
PLAY_PANELS); overlays are shot in the flow that shows them, over what they cover (see
FLOW_SHOTS). A shot whose run fails is shown as a grey "missing" box and listed
on standard error; the exit status is 1 when any did.
"""

import argparse
import concurrent.futures
import glob
import json
import os
import shutil
import sqlite3
import subprocess
import sys

# The journeys' runner stores a language setting as the settings screen does.
JOURNEYS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "journeys")
sys.path.insert(0, JOURNEYS)
import run_journey  # noqa: E402

LOCALES = {"en": "en_US.UTF-8", "zh": "zh_CN.UTF-8"}
LANGUAGES = {"en": "English", "zh": "ChineseSimplified"}

# The start menu's Play, the opening comic, then level 1's first frames with its guide.
LEVEL_STEPS = [
    {"tap": "Menu/Panel/_Play", "within": 3000},
    {"wait": "SkipUI/Panel/_Arrow", "within": 1800, "optional": True},
    {"wait": "Game", "within": 6000},
]

# name -> (game options, frames); the screenshot is the last frame. The start menu is shot as a
# player waiting on Play sees it (--bot-board: headless, Play waits for a tap), after the
# background's pan, and once in its loading view.
SCENES = {
    "menu": (["--bot-board"], 240),
    "menu-loading": (["--bot-board"], 20),
    "town": (["--town"], 700),
    "level": (["--input", "{steps}"], 1350),
    "story": (["--cutscene", "Story_101"], 480),
    "story-bubble": (["--cutscene", "Story_101"], 1200),
}

# The rooms as a player meets them, each in the town of a player the bot has played that many
# levels for (--autoplay: lost ones count, so about four in five are won; the tasks paid as the
# stars come): the lobby a new player finds and the lobby once its tasks are paid, then each
# other room while its tasks are being paid, as the town opens framed on the room being restored
# (its log names the room; a shot of another room is no shot). The paid lobby is no longer the
# room being restored: the shot pans the town to its shell (a drag goes half a screen at most).
# name -> (levels, room, dragged to it)
ROOMS = {
    "room-1-before": (0, 1, False),
    "room-1-after": (5, 1, True),
    "room-2": (5, 2, False),
    "room-3": (14, 3, False),
    "room-7": (22, 7, False),
    "room-5": (30, 5, False),
    "room-6": (75, 6, False),
}
ROOM_FRAMES = 3000


def room_steps(room, dragged):
    shell = "RoomShell_{0:03}".format(room)
    # the wheel's pop-up, and any other of the entry's on the way, closed too: the town left in view
    steps = [{"wait": "TownMainUI/_Panel/_BottomUI/_PlayBtn", "within": 600}] + POPUPS_CLOSED + \
            [{"tap": "TurnPlatePanel/_Panel/_Exit", "within": 300, "optional": True, "clearing": TOWN_POPUPS}]
    if dragged:
        steps += [{"drag": shell, "frames": 40, "delay": 60}] * 8
    return steps + [{"wait": shell, "delay": 120}]


def framed_elsewhere(name, log):
    """Why a room's shot shows another room than its own: the town opened framed on another."""
    levels, room, dragged = ROOMS[name]
    if dragged or "The town opens framed on room {0}\n".format(room) in log:
        return None
    return "the town did not open framed on room {0} after {1} levels".format(room, levels)


# Panels a player meets only in a town with live events: the shot's data folder first holds a
# player at level 30 (a level and the town played, then the game server's store raised), and
# every run stands on an event day.
EVENT_CLOCK = "2027-01-18T06:00:00Z"
EVENT_PANELS = {"MasterChefAni", "OneHourMatchAnimPanel", "SailingRaceAnimPanel", "ContinuousBoxesPanel"}
EVENT_PLAYER = "UPDATE player_state SET state = json_set(state, '$.ServerBaseInfo.TopLevel', 30)"
LEAGUE_PANELS = {"MaxPassLevelPanel", "FullLevelFlyCup"}
LEAGUE_PLAYER = "UPDATE player_state SET state = json_set(state, '$.ServerBaseInfo.TopLevel', 90)"

# Panels a player reaches by play from the town: the preview plays the level from the town's Play
# (the start menu's Play tapped, the board by --bot-board) until the panel opens; name -> (the run
# before it, the options, the input script's steps). The level's board is shot settled after the
# town's Play. The out-of-moves banner, offer and fail chain lose level 10 (a lost run of it before makes it the player's next level; the offer with an advert
# ready, so its video button shows); the won panel is a
# new player's level 1. On an event day: the cooking mini-game (open after a won level 9) started
# and won from the task panel; the pass's keys flying to its town button after a won level 5. The first
# task's story, once level 1 is won, is shot with its first line of dialogue; a furniture's skins
# open on a long press on the garden bench, once the first hour's levels and tasks built it. The
# island league's won level and its cups flying home are played by the event-day player above,
# raised past the last level (LEAGUE_PLAYER).
PLAY_STEPS = [{"tap": "Menu/Panel/_Play", "within": 3000}]
STORY_STEPS = [{"wait": "DramaMainUI/Panel/DramaDialogUI(Clone)/Bottom/Mask/TextDialog", "within": 9000}]
FIRST_HOUR = os.path.join(JOURNEYS, "first_hour_guides.jsonl")
# The event pop-ups a town entry may open, closed (and any other pop-up's close button on the way;
# the island league's opening card is tapped through).
POPUP_CLOSED = {"tap": "PushOffDetailsPanel/_Panel/_CloseBtn", "delay": 240, "within": 900,
                "clearing": ["_CloseBtn", "FullLevelStartAnim/Panel/_Exit"], "optional": True}
POPUPS_CLOSED = [POPUP_CLOSED, dict(POPUP_CLOSED, tap="OneHourMatchStart/Panel/TitleFrame/_CloseBtn", delay=60, within=300)]
SKIN_STEPS = [{"wait": "TownMainUI/_Panel/_BottomUI/_PlayBtn", "within": 6000}, POPUP_CLOSED] + \
             [{"drag": "21", "frames": 40, "delay": 60}] * 3 + [{"longpress": "21", "frames": 70, "delay": 90}]
LEAGUE = ([], ["--bot-board", "--clock", EVENT_CLOCK], PLAY_STEPS)
LOSE_10 = (["--level", "10"], ["--bot-board-lose", "1"], PLAY_STEPS)
MINI_GAME = (["--level", "9", "--clock", EVENT_CLOCK], ["--bot-board", "--clock", EVENT_CLOCK], PLAY_STEPS)
PLAY_PANELS = {
    "GameView": ([], ["--bot-board"], PLAY_STEPS),
    "MiniGameView": MINI_GAME,
    "NoStepPanel": LOSE_10,
    "AddStepPanel": (LOSE_10[0], LOSE_10[1] + ["--fake-ads", "ready"], PLAY_STEPS),
    "ContinuePanel": LOSE_10,
    "TryAgainPanel": LOSE_10,
    "PassLevelPanel": ([], ["--bot-board"], PLAY_STEPS),
    "PassMiniGame": MINI_GAME,
    "MatchPassAnim": (["--level", "5", "--clock", EVENT_CLOCK], ["--bot-board", "--clock", EVENT_CLOCK], PLAY_STEPS),
    "MaxPassLevelPanel": LEAGUE,
    "FullLevelFlyCup": LEAGUE,
    "DramaMainUI": (["--level", "1"], [], STORY_STEPS),
    "FurnitureChangeUI": (["--bot-board", "--input", FIRST_HOUR, "--frames", "40000"], [], SKIN_STEPS),
}


# Overlays shot in the flow that shows them, over what they cover: the game driven by an input
# script to the moment the overlay is up and ended a few frames later (--input-tail), or at a
# frame count; name -> (the runs before it, the game server's store raised to, the options,
# the steps, the frames or None). The opening comic's skip button on a new player's first Play
# (the comic's steps take no script, so its first page is shot by its frame); the toast of full
# lives tapped in the town; the hammer's aiming mask over a level (a player raised to level 12
# with two hammers, its board played by --bot-board); the curtain's mask as the start panel's Play leaves the town; the
# level-target event's pieces counted in as an event-day player comes back from a won level; a
# story's skip button over the first task's story; the race's prize tip, which the race panel
# shows by itself at its first opening in a race; the lives panel, which the town's lives button
# opens only while lives are missing; the no-match fail over its level, level 61 of a player who
# has played the first hour, which the game server's level patch makes a narrow strip no swap can
# match (see LEVEL_PATCHES); the reward window of a chapter, which closing the task panel brings
# once such a player pays the chapter's last task. The task panel is opened from the town, so it
# shows the room being restored as the town draws it, its furniture in place.
def held(node, frames):
    """Steps that wait for the node, then hold it that many frames."""
    return [{"wait": node, "within": 1200}, {"wait": node, "delay": frames, "within": 60}]


# The pop-ups a town entry on an event day may bring, closed on the way to a tap: the journeys'
# list, written out since these scripts are written outside their folder.
with open(os.path.join(JOURNEYS, "pop_ups.json"), encoding="utf-8") as pop_ups:
    TOWN_POPUPS = json.load(pop_ups)["town_pop_ups"]
TOWN_STEPS = [{"wait": "TownMainUI/_Panel/_BottomUI/_PlayBtn", "within": 6000}] + POPUPS_CLOSED
LEVEL_START = TOWN_STEPS + [
    {"tap": "TownMainUI/_Panel/_BottomUI/_PlayBtn", "within": 9000, "clearing": TOWN_POPUPS},
    {"tap": "GameStartPanel/Panel/_MovePanel/_MainFrame/_PlayOnBtn/_ClickBtn", "within": 1200}]
TASK_STORY = TOWN_STEPS + [
    {"tap": "TownMainUI/_Panel/_BottomUI/_TaskBtn", "within": 600},
    {"tap": "Task.Name.101/_MomeBg/_Task/_BtnClick", "within": 600}]
BEFORE_PLAYER = (["--level", "10"], ["--town", "--frames", "900"])
PROP_PLAYER = ("UPDATE player_state SET state = json_set(state, '$.ServerBaseInfo.TopLevel', 12, "
               "'$.ServerItemInfo.CommonItemList', json('[{\"ItemId\": 3004, \"Num\": 2}]'))")
# Two lives spent ten minutes before the event clock: the lives button opens the lives panel.
LIVES_SPENT = ("UPDATE player_state SET state = json_set(state, '$.ServerUserInfo.Energy', 3, "
               "'$.ServerUserInfo.UTime', 1800251400000)")
FIRST_HOUR_PLAYER = (["--bot-board", "--input", os.path.join(JOURNEYS, "first_hour.jsonl"), "--frames", "24000"],)
NO_MATCH_PLAYER = "UPDATE player_state SET state = json_set(state, '$.ServerBaseInfo.TopLevel', 60)"
# Chapter 3 with all but its last task paid, and the stars for that one.
CHAPTER_TASKS = {"ChapterId": 3, "TaskStatus": [{"Id": i, "Status": int(i < 410)} for i in range(401, 411)],
                 "State": 0, "ChapterSplit": 0}
CHAPTER_END = ("UPDATE player_state SET state = json_set(state, '$.ServerTaskInfo', json('{0}'), "
               "'$.ServerUserInfo.TaskCoin', 40)").format(json.dumps(CHAPTER_TASKS))
FLOW_SHOTS = {
    "SkipUI": ((), None, [], [{"tap": "Menu/Panel/_Play", "within": 3000}], 400),
    "CommonTips": ((), None, ["--town"], TOWN_STEPS + [
        {"tap": "TownMainUI/_Panel/_TopUi/_MoveTop/_BalanceBtn", "within": 600}] + held("CommonTips/Panel/_Tips", 30),
        None),
    "PropMaskPanel": (BEFORE_PLAYER, PROP_PLAYER, ["--bot-board"], PLAY_STEPS + LEVEL_START + [
        {"wait": "Game", "within": 3000},
        {"tap": "GameView/_Panel/_BottomUI/_ItemContent/_Prop1/_bgby/_bgBtn", "within": 900, "delay": 300,
         "settle": 240}] + held("PropMaskPanel/Panel/_TextCard/_PropTitle", 10), None),
    "SceneLoadingMask": ((), None, ["--town"], LEVEL_START + held("SceneLoadingMask/Blocker", 40), None),
    "TaskPanel": ((), None, ["--town"], TOWN_STEPS + [
        {"tap": "TownMainUI/_Panel/_BottomUI/_TaskBtn", "within": 600}] + held("TaskPanel/Panel/_BackBtn", 60), None),
    "PushOffAnimPanel": (BEFORE_PLAYER, EVENT_PLAYER, ["--bot-board", "--clock", EVENT_CLOCK], PLAY_STEPS + LEVEL_START + [
        {"wait": "Game", "within": 3000},
        # the bot may run out of moves on level 31: it plays on once with the player's coins
        {"tap": "PassLevelPanel/_Panel/_ExitBtn", "within": 9000,
         "clearing": ["AddStepPanel/Panel/_panel/_MainFrame/_PlayOnBtn"]}] +
        held("PushOffAnimPanel/_Panel/_Mask", 50), None),
    "DramaSkipUI": ((["--level", "1"],), None, ["--town"], TASK_STORY + held(STORY_STEPS[0]["wait"], 60), None),
    "BalanceFailPanel": (BEFORE_PLAYER, LIVES_SPENT, ["--town", "--clock", EVENT_CLOCK], TOWN_STEPS + [
        {"tap": "TownMainUI/_Panel/_TopUi/_MoveTop/_BalanceBtn", "within": 600, "clearing": TOWN_POPUPS}] +
        held("BalanceFailPanel/Panel/_TopFrame/_CloseBtn", 40), None),
    "TipPanelUI": ((), None, ["--panel", "SailingRacePanel"], held("TipPanelUI/Panel/TipPanel", 30), None),
    # the developer panels as a developer (--dev) works them: the level picker with set A listed,
    # the story preview as it opens
    "SelectMatchPanel": ((), None, ["--dev"], [
        {"tap": "Menu/Panel/Content/_All", "within": 3000},
        {"tap": "SelectMatchPanel/Panel/_LevelA/_ClickBtn", "within": 600, "settle": 30}] +
        held("SelectMatchPanel/Panel/_LoopScrollView/Content/0/_ClickBtn", 30), None),
    "DramaPreviewUI": ((), None, ["--dev", "--panel", "DramaPreviewUI"],
                       held("DramaPreviewUI/_Panel/_PreviewDk/_PreviewScroll/Content/0/_Btn", 30), None),
    "NoMatchFailLevelPanel": (FIRST_HOUR_PLAYER, NO_MATCH_PLAYER, ["--bot-board"], PLAY_STEPS + LEVEL_START + [
        {"wait": "Game", "within": 3000}, {"wait": "NoMatchFailLevelPanel/_play/_ClickBtn", "within": 6000}] +
        held("NoMatchFailLevelPanel/_play/_ClickBtn", 40), None),
    "CommonReward": (FIRST_HOUR_PLAYER, CHAPTER_END, ["--bot-board"], PLAY_STEPS + [
        {"tap": "TownMainUI/_Panel/_BottomUI/_TaskBtn", "within": 6000, "clearing": TOWN_POPUPS},
        {"tap": "Task.Name.410/_MomeBg/_Task/_BtnClick", "within": 1200}, STORY_STEPS[0],
        {"wait": "TaskPanel/Panel/_BackBtn", "within": 9000}] + held("CommonReward/_GetBtn", 360), None),
}


# Flow shots whose level the game server replaces: name -> the journeys' level file (--levels).
LEVEL_PATCHES = {"NoMatchFailLevelPanel": "NoMatchStrip"}


def panel_names(layouts):
    names = []
    for path in glob.glob(os.path.join(layouts, "**", "*.prefab"), recursive=True):
        try:
            with open(path, encoding="utf-8") as f:
                layout = json.load(f)
        except (OSError, ValueError):
            continue
        if layout.get("kind") == "panel" and isinstance(layout.get("name"), str):
            names.append(layout["name"])
    return sorted(set(names))


def set_language(data, language):
    run_journey.set_language(data, LANGUAGES[language])


def prepare_players(orvik, work, levels):
    """A data folder per level count of ROOMS, each played on from the one before by --autoplay;
    level count -> folder (None when its run failed)."""
    players, before, played = {0: None}, None, 0
    for count in sorted(set(levels) - {0}):
        folder = os.path.join(work, "players", str(count))
        shutil.rmtree(folder, ignore_errors=True)
        if before is not None:
            shutil.copytree(before, folder)
        else:
            os.makedirs(folder)
        set_language(folder, "en")
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        try:
            run = subprocess.run([orvik, "--headless", "--data-dir", folder, "--frames", "2000000", "--autoplay",
                                  str(count - played)], capture_output=True, text=True, errors="replace",
                                 timeout=1200, env=env)
            ok = run.returncode == 0
            log = run.stdout + run.stderr
            # The bot plays from level to level; a player has come back to the town between them,
            # so the town's first guide (the camera taken to the lobby) is behind them.
            if ok:
                run = subprocess.run([orvik, "--headless", "--data-dir", folder, "--town", "--frames", "900"],
                                     capture_output=True, text=True, errors="replace", timeout=240, env=env)
                ok = run.returncode == 0
                log += run.stdout + run.stderr
        except subprocess.TimeoutExpired:
            ok, log = False, "timed out"
        with open(os.path.join(work, "logs", "player-{0}.log".format(count)), "w", encoding="utf-8") as f:
            f.write(log)
        if not ok:
            print("contact-sheet: the player of {0} levels could not be played".format(count), file=sys.stderr)
            players[count] = None
            continue
        players[count], before, played = folder, folder, count
    return players


def shoot(orvik, work, name, options, frames, size, language, player=None, levels=None):
    tag = "{0}-{1}-{2}".format(language, size, name)
    data = os.path.join(work, "data", tag)
    shutil.rmtree(data, ignore_errors=True)
    # The stored language setting, as a player's choice in the settings, wins over the device's.
    # A run before a played panel is in English (its input script waits for English texts).
    if player is not None:
        shutil.copytree(player, data)
    else:
        os.makedirs(data)
    set_language(data, "en" if name in PLAY_PANELS else language)
    shot = os.path.join(work, "shots", tag + ".png")
    if os.path.exists(shot):
        os.remove(shot)
    command = [orvik, "--headless", "--size", size, "--frames", str(frames), "--data-dir", data,
               "--screenshot", shot] + options
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", LANG=LOCALES[language],
               LC_ALL=LOCALES[language], LC_MESSAGES=LOCALES[language])
    log = ""
    try:
        befores, raised = (), None
        if name in EVENT_PANELS or name in LEAGUE_PANELS:
            if name in EVENT_PANELS:
                command += ["--clock", EVENT_CLOCK]
            # A level played and the town seen once, so the town's first guide is behind the player.
            befores, raised = BEFORE_PLAYER, LEAGUE_PLAYER if name in LEAGUE_PANELS else EVENT_PLAYER
        elif name in FLOW_SHOTS:
            befores, raised = FLOW_SHOTS[name][:2]
        for before in befores:
            run = subprocess.run([orvik, "--headless", "--data-dir", data, "--clock", EVENT_CLOCK] + list(before),
                                 capture_output=True, text=True, errors="replace", timeout=240, env=env)
            log += run.stdout + run.stderr
        if name in LEVEL_PATCHES:
            problem = run_journey.offer_level_patch(argparse.Namespace(levels=levels), data, LEVEL_PATCHES[name])
            if problem:
                raise OSError(problem)
        if raised:
            store = sqlite3.connect(os.path.join(data, "GameServer", "GameServer.db"))
            with store:
                store.execute(raised)
            store.close()
        if name in PLAY_PANELS and PLAY_PANELS[name][0]:
            run = subprocess.run([orvik, "--headless", "--data-dir", data] + PLAY_PANELS[name][0],
                                 capture_output=True, text=True, errors="replace", timeout=240, env=env)
            log += run.stdout + run.stderr
        set_language(data, language)
        done = subprocess.run(command, capture_output=True, text=True, errors="replace", timeout=240, env=env)
        log += done.stdout + done.stderr
        # A flow that stopped short of its overlay leaves a shot of another moment: none.
        if name in FLOW_SHOTS and done.returncode != 0 and os.path.exists(shot):
            os.remove(shot)
        elsewhere = framed_elsewhere(name, done.stdout + done.stderr) if name in ROOMS else None
        if elsewhere and os.path.exists(shot):
            log += "contact-sheet: " + elsewhere + "\n"
            os.remove(shot)
    except subprocess.TimeoutExpired:
        log += "timed out"
    except sqlite3.Error as e:
        log += "the game server's store cannot be set up: {0}".format(e)
    except OSError as e:
        log += "the game server's level cannot be set up: {0}".format(e)
    with open(os.path.join(work, "logs", tag + ".log"), "w", encoding="utf-8") as f:
        f.write(" ".join(command) + "\n" + log)
    return tag, shot, os.path.exists(shot)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--orvik", required=True)
    parser.add_argument("--tile", required=True)
    parser.add_argument("--layouts", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--sizes", default="540x960,640x1136")
    parser.add_argument("--languages", default="en,zh")
    parser.add_argument("--only", default="", help="shots to take (scene or panel names); all when empty")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--width", type=int, default=150)
    parser.add_argument("--levels", help="the journeys' compiled level files (default: beside --orvik, "
                        "tests/journeys/levels)")
    args = parser.parse_args()
    # the shots run in their own folders: a path given from here must still find the game
    args.orvik, args.tile = os.path.abspath(args.orvik), os.path.abspath(args.tile)

    for folder in ("data", "shots", "logs", "players"):
        os.makedirs(os.path.join(args.work, folder), exist_ok=True)
    steps = os.path.join(args.work, "level.jsonl")
    with open(steps, "w", encoding="utf-8") as f:
        f.write("\n".join(json.dumps(s) for s in LEVEL_STEPS) + "\n")

    shots = [(name, [o.replace("{steps}", steps) for o in options], frames)
             for name, (options, frames) in SCENES.items()]
    def panel_run(name):
        if name in FLOW_SHOTS:
            steps = os.path.join(args.work, "steps-" + name + ".jsonl")
            with open(steps, "w", encoding="utf-8") as f:
                f.write("\n".join(json.dumps(s) for s in FLOW_SHOTS[name][3]) + "\n")
            frames = FLOW_SHOTS[name][4]
            return (name, FLOW_SHOTS[name][2] + ["--input", steps] + ([] if frames else ["--input-tail", "1"]),
                    frames or 12000)
        if name not in PLAY_PANELS:
            return (name, ["--panel", name], 420)
        steps = os.path.join(args.work, "steps-" + name + ".jsonl")
        with open(steps, "w", encoding="utf-8") as f:
            f.write("\n".join(json.dumps(s) for s in PLAY_PANELS[name][2]) + "\n")
        return (name, ["--panel", name] + PLAY_PANELS[name][1] + ["--input", steps], 12000)

    for name, (_, room, dragged) in ROOMS.items():
        steps = os.path.join(args.work, "steps-" + name + ".jsonl")
        with open(steps, "w", encoding="utf-8") as f:
            f.write("\n".join(json.dumps(s) for s in room_steps(room, dragged)) + "\n")
        shots.append((name, ["--town", "--input", steps], ROOM_FRAMES))
    shots += [panel_run(name) for name in panel_names(args.layouts) if name != "Menu"]
    if args.only:
        wanted = set(args.only.split(","))
        shots = [s for s in shots if s[0] in wanted]
    levels = args.levels or os.path.join(os.path.dirname(os.path.abspath(args.orvik)), "tests", "journeys", "levels")
    players = prepare_players(args.orvik, args.work, [ROOMS[s[0]][0] for s in shots if s[0] in ROOMS])
    jobs = [(name, options, frames, size, language) for language in args.languages.split(",")
            for size in args.sizes.split(",") for name, options, frames in shots]
    failed = []
    results = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = []
        for job in jobs:
            player = players.get(ROOMS[job[0]][0]) if job[0] in ROOMS else None
            if job[0] in ROOMS and ROOMS[job[0]][0] > 0 and player is None:
                # no player to start from: a shot of a new player's town would be the wrong room
                tag = "{0}-{1}-{2}".format(job[4], job[3], job[0])
                results[tag] = os.path.join(args.work, "shots", tag + ".png")
                failed.append(tag)
                continue
            futures.append(pool.submit(shoot, args.orvik, args.work, *job, player=player, levels=levels))
        for future in concurrent.futures.as_completed(futures):
            tag, shot, ok = future.result()
            results[tag] = shot
            if not ok:
                failed.append(tag)
    # Each shot's variants side by side, four shots a row.
    entries = []
    for name, _, _ in shots:
        for language in args.languages.split(","):
            for size in args.sizes.split(","):
                tag = "{0}-{1}-{2}".format(language, size, name)
                entries.append("{0} {1} {2}={3}".format(name, language, size, results[tag]))
    columns = len(args.sizes.split(",")) * len(args.languages.split(",")) * 4
    done = subprocess.run([args.tile, "--out", args.out, "--columns", str(columns), "--width", str(args.width)]
                          + entries)
    for tag in sorted(failed):
        print("contact-sheet: no screenshot for", tag, "(see", os.path.join(args.work, "logs", tag + ".log") + ")",
              file=sys.stderr)
    print("contact-sheet: {0} shots, {1} missing, written to {2}".format(len(jobs), len(failed), args.out))
    return 1 if failed or done.returncode != 0 else 0


if __name__ == "__main__":
    sys.exit(main())
