#!/usr/bin/env python3
"""Runs one journey: the game headless on a fresh data folder, driven by taps on named nodes
(--input steps), boards played by --bot-board, then checks from outside.

A journey is a JSON file beside its steps files; its runs share one data folder, one after
another (a restart is a second run), and the checks read the last run's dump and screenshot:
  {"runs": [{"steps": "first_hour.jsonl", input steps (see ScriptedInputSource; the game reads
                                          "@town_pop_ups" of a step's "clearing" from pop_ups.json)
             "frames": 9000,              the frame limit of the run
             "args": ["--clock", "..."],  more options, if any
                                          ("{here}" stands for the journey's folder)
             "bot_board": false,          leave out --bot-board (an --autoplay run plays its own boards)
             "level_patch": "NoMatchStrip",   the game server offers that level file of --levels (compiled
                                          from tests/journeys/levels/) as a level patch before the
                                          run; its levels replace the shipped ones of their LevelId
             "language": "ChineseSimplified",   the language the settings store before the run, as a
                                          player's choice there (it wins over the device's)
             "server_setup": ["UPDATE player_state SET ..."],   SQL run on the game server's store
                                          before the run (what a developer's server command would put
                                          there, e.g. a mail), each statement in one transaction
             "damage": [{"file": "GameServer/GameServer.db", "keep": 0.5}],   files of the data folder
                                          damaged before the run, as a crash or a bad disk leaves them:
                                          "keep": the share of its bytes it keeps (cut off), "cut": N
                                          bytes cut off its end, "text": written over with the text,
                                          "remove": true: removed;
                                          "file" is a pattern (glob) that must name at least one file
             "online": true,              the run talks to orvik-server (--orvik-server) on loopback,
                                          serving the game server's store of the data folder
             "server_args": ["--registrations-per-minute", "0"],   more options of that server
                                          (its team server, on a port the system gives, beside it;
                                          "{here}" as in args)
             "store": "success",          the run pays at the store stand-in (orvik-server --store,
                                          answering success, failed, cancelled or unknown; its key
                                          and orders in the journey's own folder, kept across runs)
             "expect_exit": 0,
             "tail": 600}],               frames the run goes on after its steps are done (the
                                          default); null: until the frame limit alone
                                          (every run also writes --stats; an image drawn as a
                                          placeholder, or a seam called empty, fails the journey)
   A run without "--clock" in its args starts at JOURNEY_CLOCK, a minute on per run, so that
   what a journey meets (an event's day, a pop-up's hour) never depends on when it runs.
   With --openings DIR, a run that begins as another journey's did (the same runs before it,
   the same steps, options and set-up) starts from the data folder and outputs that journey
   kept there, made once per test run.
   "checks": [
     {"panel_opened": "TownMainUI"},      a panel open line in the UI dump
     {"node_reached": "_PlayBtn"},        a dumped node (path suffix) a tap at its centre reaches
     {"node_idle": "_Gold_1/_MoveBg/_BuyBtn/_ClickBtn"},  the last dump that shows the node (path
                                          suffix) shows it taking no tap (a button that cannot act)
     {"node_hit": "_GoldBtn/_goldNum", "reaches": "_GoldBtn/_AddBtn"},  a tap at the last dumped
                                          node's centre (path suffix) reaches the other (path suffix)
     {"log": "Procedure enter ProcedureGame"},   a line of the run's output
     {"log_order": ["A", "B"]},           each text in the run's output, after the one before it
     {"log_lacks": "has no key:"},        no line of the run's output holds the text
     {"attempts_differ": "main11", "at_least": 2},  the level's attempts (its key as the board's
                                          seed is drawn) each open on their own board (the bot's
                                          logged opening digest): at least that many, no two alike
     {"server": "SELECT count(*) FROM answered WHERE method = 'beginLevel'", "at_least": 1},
                                          (and "at_most": N; unbase64(text) gives the bytes of a
                                          stored Base64 text, e.g. a MessagePack record)
     {"screenshot_not_blank": true},
     {"stats": "stillTemplates", "at_most": 0},   a count of the run's --stats ("skeletons" and
                                          "particles" drawn moving, "stillTemplates" drawn still;
                                          "at_least" too; "named": "x" counts only names holding x)
     {"screenshot_no_black_band": true},  no row of the run's last frame is the clear colour (black)
     {"screenshot_no_seam": "board", "share": 0.5},  inside the last dumped world object of that kind
                                          (on the screen), no row or column of the run's last frame
                                          has that share of its pixels over twice as bright as both
                                          their neighbours across it (a bare line between two dimmed
                                          pieces; one on the screen's edge, as its one neighbour);
                                          with "within": [x, y, w, h], only in that part of the screen
     {"screenshot_dark_at_most": 0.02, "below": 100},   at most that share of the run's last frame
                                          is darker than that brightness (0..255, 100 when not given)
     {"inside_screen": "Bottom", "margin": 8},   the last dumped node or picture (path suffix) lies
                                          wholly on the run's last frame, that many pixels (0) from
                                          each edge at least
     {"node_text": "_LoopScrollView", "contains": "Hi", "lacks": "x"},  the last dumped node (path
                                          suffix) shows the text, and not the other
     {"node_text": "_TaskGoldBtn", "equals_server": "SELECT ..."},  ... shows exactly the value
                                          the server's store gives (what the device shows is stored)
     {"node_texts": "_LanguageContent/_OtherBtn(Clone)/_ClickBtn", "equal": ["A", "B"]},  the nodes
                                          of that path suffix (copies of one template) in the last dump
                                          that shows any, in dump order, show exactly these texts
     {"node_top": "_SettingBtn", "at_least": 10, "at_most": 60},  the last dumped node (path
                                          suffix) starts that many pixels below the screen's top
     {"node_bottom": "_PlayBtn", "at_least": 10, "at_most": 60},  the last dumped node (path
                                          suffix) ends that many pixels above the screen's bottom
     {"labels_arch": "_Title/_Title(Clone)(Clone)"},  the labels of that path in its last dump, in
                                          dump order, stand on an upward arc: the middle one's centre
                                          higher on the screen than the first's and the last's
     {"node_centred": "_ButtonContent1/_Claim/_ClickBtn"},  the last dumped node (path suffix)
                                          stands in the middle of the screen's width (within 2 px)
     {"picture_shown": "_WonFrame/Ribbon", "sprite": "Won/Ribbon"},  a dumped picture (path suffix)
                                          drawn opaque, its sprite path holding the text
     {"hand_points": "GuideSpine(Clone)", "at": "_BottomUI/_TaskBtn", "tall_at_least": 80},  every
                                          dump that draws the guide's hand (a world line, path suffix)
                                          and shows the target draws the hand whole on the screen,
                                          that many pixels tall, after the board and its darkness and
                                          under no later picture (a tenth of it at most), its
                                          fingertip (the middle of its top, "tip" (0.15) of its height
                                          down) inside the target: a node or picture (path suffix), or
                                          with "cell": [column, row] that cell of the dump's board (9
                                          by 11), and "cells_tall" its height in cells; some dump does
     {"picture_on_top": "_OtherBtn(Clone)/_ClickBtn/_CurrentMark", "share": 0.1},  the last dump that
                                          shows the picture (path suffix) opaque draws no picture
                                          (half opaque at least) after it over more than that share
                                          of its rectangle: it is seen, not hidden under a later one
                                          (with "sprite": only a picture of a sprite holding that)
     {"parts_inside": "_Panel/_Frame", "parts": ["_Chest0", "_Chest1"], "margin": 0, "gap_at_most": 60},
                                          in the last dump of the frame picture (path suffix), every
                                          picture of each part (path suffix) lies inside the frame
                                          (that many pixels in), and with "gap_at_most" the frame
                                          ends no more than that many pixels under the lowest part
     {"stacked": ["_Task/_yellowBg", "_TaskScroll/_RoomFrame", "TabBar/_TaslLang"], "gap_at_most": 40},
                                          in the last dump that shows each (pictures or nodes, path
                                          suffix), they stand one under the other in that order,
                                          none over the next, no more than that many pixels apart
                                          (no empty band between a list and what follows it)
     {"pictures_differ": "HeadItem/_CommonHeadFrame/HeadIcon"},  the last dump of those pictures
                                          (path suffix) shows two or more, no sprite twice
     {"card_shows_room": "_TaskScroll/_RoomView", "room": 1},  the last dump showing pictures under
                                          the card (path suffix) shows there each piece of furniture
                                          the town draws in the room (its centre in the room's
                                          rectangle), by name, in the town's look and skin
     {"picture_absent": "_GrayChineseBtn/Title"},  no dump shows the picture (path suffix); with
                                          "while": "FurnitureChangeUI/_Node", no dump that shows that
                                          node or picture (path suffix) shows it, and some dump does
     {"picture_covers": "BottomUI/ItemContent/_SelectItem/_bg", "node": "_Prop1/_bgby/_bgBtn/_PropNumBg"},
                                          some dump shows the picture (path suffix) over all of the
                                          node's or picture's (path suffix) rectangle (within a
                                          pixel), drawn after it where the dump ranks both, "alpha"
                                          at least (default 0.5)
     {"pictures_land_in_order": ["Star1/Fill", "Star2/Fill"]},  each picture is drawn opaque in
                                          some dump, each first so no earlier than the one before
                                          it, and some dump shows one landed before the next
     {"drawn_under": "WonFrame/Confetti", "over": ["WonTitle", "Ribbon"]},  some dump has the effect
                                          (path suffix) drawn, and in that dump each of the others
                                          (node or picture lines, path suffix) drawn after it; the
                                          first may name a world line too (a guide's darkness), and
                                          "under": [...] names lines drawn before it in that dump
     {"brighter": "ObjNode/_TaskBtn(Clone)", "than": "_BottomUI/_PlayBtn", "by": 2},  on the run's
                                          last frame the last dumped node or picture of the first
                                          (path suffix) is on average that many times as bright as
                                          the other's
     {"field_focus": "_InputName", "caret": 3},  some dump shows the text field (path suffix)
                                          focused, its caret after that many characters and drawn
                                          inside the field, and its focus outline; a later dump shows
                                          it unfocused with neither
     {"node_counts_up": "_GoldNum", "from": 0, "to": 80},  the node's number, dump after dump,
                                          never falls and ends above where it began (at "from"
                                          and at "to", when given; "to_server": "SELECT ..." ends
                                          it at the value the server stored)
     {"text_inside": "_MasterChefTime", "node": "_MasterChef"},  in every dump that shows the label
                                          (path suffix), its text is drawn on one line and the rectangle
                                          it covers lies inside the node's or picture's (path suffix);
                                          some dump shows it
     {"node_inside": "actBtn/_ClickBtn", "of": "_BattlePass/staticPanel/bg", "margin": 4},  in the last
                                          dump that shows both (path suffixes: nodes, labels or pictures;
                                          a text by the rectangle its ink covers), the first lies that
                                          many pixels (0; [across, down] for each way) inside the second;
                                          with "at_most": [left, top, right, bottom], no further in than
                                          that on each side given (null: any), a plate that hugs its text
     {"plates_hold": [{"text": "timebg/_Time", "plate": "timebg", "tile": "_Btn"}], "runs": [2, 3],
      "margin": [5, 0]},                  in the last dump of each run named (every run when not
                                          given) that shows a row's text and plate (path suffixes),
                                          the text's ink lies that many pixels ([across, down]) inside
                                          the plate and the plate inside the tile, when named; every
                                          row is shown by some run: countdowns on plates wider than
                                          their texts
     {"tiles_tidy": ["_LeftBtns/_PushOffBtn/_Btn"], "inset": 3},  in the last dump that shows each
                                          tile (a node, path suffix; or [node, the path part its
                                          parts lie in] when they are its siblings), the texts and pictures drawn in
                                          it (but its backdrops, pictures half its size or more) keep
                                          apart: grouped by the first part of their paths below what
                                          they all lie in, no two groups overlap, and each text lies
                                          that many pixels inside the tile (or inside a picture of
                                          its own group that juts out of the tile: a badge's count)
     {"apart": "_MastePlane", "from": "_MasterChefBtn"},  in every dump, no text or picture drawn
                                          under the first (a path part) overlaps a text drawn under
                                          the second (a flight covers no label); some dump draws one
     {"heads_to": "Icon/0", "target": "_MatchBtn/Image", "within": 6},  the last two dumps that draw
                                          the flying picture (path suffix) have it nearing the target
                                          (picture or node, path suffix, as last dumped): the line
                                          through its two centres passes within that many pixels of
                                          the target's centre (a flight that ends on its target)
     {"trail": "Icon/0", "copies": "Icon/trail", "at_least": 3},  some dump draws the flying picture
                                          (path suffix) with that many copies (path suffix) behind
                                          it, each fainter than it, no two on one spot: a flight
                                          that reads as one in a still frame
     {"beside": "_Panel/_Pointer", "text": "_Panel/_Time", "gap_at_most": 16},  in the last dump
                                          that shows both, the picture (path suffix) and the label's
                                          ink (path suffix) share a line, apart, no more than that
                                          many pixels between them (an icon beside its text)
     {"text_near": "Tap here", "node": "_TaskBtn", "within": 150},  each dump that shows the text
                                          (a guide's bubble) has it within that many pixels of the
                                          node's (or, when no node has the name, the picture's)
                                          rectangle in the same dump (and some dump shows it); with
                                          "on_screen": true, the node's centre lies on the screen
                                          there (a bubble leaves with its target)
     {"clear_of": "_GuideMask/n41", "others": ["TryAgainPanel/Panel/ye"]},  every dump that shows
                                          the picture (path suffix) shows it over none of the others
                                          (pictures, nodes or labels by their ink, path suffix) of that dump: a tip lies
                                          beside a panel, not over it; some dump shows it
     {"text_apart": "New story", "node": "TaskPanel/Panel/_BackBtn", "grace": 1},  some dump shows
                                          the text (a guide's bubble) and some the node (path suffix),
                                          and none both, but in the first "grace" frames (default 0)
                                          after the node comes (a step's end takes a frame to land)
     {"text_beside": "Tap to continue", "node": "_ExitBtn/Continue", "at_most": 0},  every dump
                                          that shows the node or picture (path suffix) shows that
                                          text, exactly, on no more than that many labels or nodes:
                                          one prompt, not a second beside it; some dump shows it
     {"actors_placed": 3, "within": 80},  a story's actors (the dump's world lines of kind "actor"):
                                          at least that many are drawn in some dump, every one drawn
                                          stands on the screen, and each stands within that many
                                          pixels of the mark the story put it on in some dump
     {"bubble_at_speaker": "ChatDlg/Node/DK", "within": 40, "above": 60, "speaker": "6"},  every
                                          dump that shows the bubble picture (path suffix) draws an
                                          actor (that one, when named) under it: their centres that
                                          many pixels apart across at most, the actor's top at most
                                          "above" pixels below the bubble; some dump shows it
     {"actors_shaped": "Assets/.../role_main.png", "within": 0.15},  every story actor drawn in a
                                          dump covers a rectangle of the built picture's proportions
                                          (width over height, within that share); some dump draws one
     {"actors_in_room": "1"},             in every dump that draws the room (a world line of kind
                                          "room") and a story's actor, the actor's centre lies in
                                          the room's rectangle; some dump draws both
     {"actors_clear_of": ["HeadSprite1", "HeadSprite2"]},  in every dump that draws a story actor
                                          and one of those pictures (path suffixes), no actor lies
                                          under the picture (a portrait over its figure); some dump
                                          draws both
     {"world_lit": "furniture", "ids": ["72"], "dark_run": 2, "by": 1.1},  each of those world
                                          objects, in the last dump that lists it drawn, covers a
                                          part of the run's last frame that many times as bright as
                                          the part it covers on the dark run's last frame (a room
                                          that lit up between the two)
     {"world_once": "furniture"},         in no dump is one id of that kind listed twice with one
                                          look (a piece shown doubled); some dump lists one
     {"world_look": "furniture", "ids": ["11"], "look": "repaired", "on_screen": true},  the last
                                          dump that lists any of them lists each (with that look,
                                          when given; with "skin": "3", its first shown skeleton
                                          wearing that skin; with on_screen, its rectangle's centre
                                          on the screen)
     {"dump_texts": ["A", "B"]},          each text shown by a dumped node (a tappable one or a
                                          shown label), no earlier than the one before it
     {"actors_move": "2D_RoleId_", "within": 900, "actors": 2},  each dumped actor (a world object
                                          the dump lists, its path holding the text) moves within
                                          every span of that many frames its dumps cover; that
                                          many actors at least
     {"figure_moves": "2D_RoleId_", "animation": "walk", "parts": [["legL"], ["legR"]], "turn": 12,
      "shift": 3, "against": "torso"},  some dumped actor (path holding the text) is dumped playing
                                          the animation in two frames or more, and over those dumps
                                          each group names a part of its figure that turns that many
                                          degrees or shifts that many pixels, measured against the
                                          other part: its own movement, not the walker's way across
                                          (with "staged": true, only while a story has it on its stage)
     {"team_state": ["type: LIFE"], "lacks": ["x"]},  the team server's stored state (its text form,
                                          decoded by protoc) holds each text and none of the others
     {"no_button_covered": "TownMainUI"},  in every dump, no interactable node of the panel
                                          has a tap at its centre reach another of its nodes
     {"badge_plain": "_SpinRed"},         a count badge: the picture (path suffix) is dumped opaque, and
                                          the middle of its sprite (the built art beside --orvik) holds
                                          no mark of its own for the count to be drawn over
     {"buttons_apart": "TownMainUI"},     in every dump, no two buttons of the panel (its outermost
                                          tappable nodes, each with the pictures drawn under it)
                                          overlap on the screen
     {"bar_fill": "CrabSlider/_Percent", "hue": [100, 150], "share": 0.33, "bar_width": 3},
                                          on the run's last frame, the bar centred on the last
                                          dumped label of that name (bar_width times as wide) is
                                          filled with the hue (degrees; a third of its height at
                                          least) up to the share of its width (within 0.1)
     {"portrait_tone": "HeadSprite3", "hue_within": 6, "saturation": [0.3, 0.8], "value": [0.7, 1]},
                                          on the run's last frame the last dumped picture (path
                                          suffix) of a round portrait, inside its oval, keeps the
                                          mean hue of its built art within that many degrees, and
                                          its mean saturation and brightness are those shares of
                                          the art's (a listener greyed, not darkened to brown)
     {"node_hue": "_BottomUI/_PlayBtn", "hue": [90, 150], "share": 0.5},  on the run's last frame
                                          at least that share of the last dumped node's (path suffix)
                                          rectangle shows the hue (degrees): the button is seen, not
                                          drawn over; a name no node line has is looked up among the
                                          pictures
     {"race_lanes": "_Water/destination", "target": 3, "rank": "_SailingRaceBtn/_Btn"},  in the
                                          last dump of the race's lanes: each boat whose streak mark
                                          (none: 0) is short of the target stands clear of the finish
                                          line (the picture, path suffix) and each at it has crossed
                                          it (its bow past the line's far side), drawn over it where
                                          the dump ranks both; every boat lies whole on the screen;
                                          each lane's rope ends on the line and carries a buoy; a
                                          longer streak stands further on, an equal one level; one
                                          leader marker, on the lane placed first (the best streak,
                                          then the higher lane); the player's boat (the one not red)
                                          placed as the rank node's first number says
     {"ranking_rows": "OneHourMatchPanel/_Panel/_LoopScroll"},  the last dump of that list (its
                                          text: rank | name | score per row) ranks its rows 1..N once
                                          each in order, best score first; every name is given and
                                          none twice, and names that end in a number ("Player 3")
                                          are numbered as their rows are ranked
     {"pointer_at": "_RaceItem(Clone)/_First", "box": "TipPanelUI/Panel/TipPanel/_Tip",
      "pointers": ["_Tip/_TipItemTop", "_Tip/_TipItemBottom"]},  some dump shows the box with
                                          exactly one of the pointers (pictures, path suffix) and
                                          one target picture (the dump of the tip's opening, drawn
                                          before the tip is built, aside); in each such dump the
                                          pointer touches the box and lies between the box and the
                                          target, upright, within the box's width (with "aimed": true,
                                          its middle within a quarter of the target's width of the
                                          target's middle)
     {"tip_clear_of_row": "TipPanelUI/Panel/TipPanel/_Tip", "plates": "_RaceItem(Clone)/lane",
      "parts": "_Content/_RaceItem(Clone)/", "name": "You"},  some dump shows the tip's box (the
                                          dump of its opening aside), and each such dump shows it
                                          wholly on the screen and over no part of the row that
                                          shows the name (a text, exactly): a row is a plate (picture,
                                          path suffix) with the pictures and texts under the path
                                          part whose middles lie nearest to it, upright
     {"text_height": "SceneLoadingHolder/SceneLoadingTitle", "at_least": 36},  every dumped label
                                          whose path holds that (a path part, then anything) has
                                          ink that high (pixels) or more (and at_most; with
                                          "on_screen": true, its ink inside the screen); one has
     {"world_inside_screen": "board", "margin": 0},  the last dumped world object of that kind
                                          (the rectangle its pictures cover) lies inside the screen
     {"world_covers_screen": "backdrop"},  the last dumped world object of that kind covers the
                                          whole screen
     {"picture_wide": "Menu/Panel/_Logo", "at_least": 0.75},  the last dumped picture (path suffix)
                                          lies on the screen and spans that share of its width
     {"room_framed": "1", "wide": 0.6, "bars": [], "every": true},  the last dump that draws the room
                                          (a world line of kind "room") shows it wholly on the screen,
                                          that share of its width wide at least and clear of the HUD's
                                          bars (pictures under those paths; the town's by default);
                                          with every, each dump a step asked for that draws it
     {"room_framed": "3", "clear": true, "backdrop": [92, 140, 89]},  with clear: no room, piece,
                                          decoration or standing townsperson in that dump is cut
                                          by the screen's edges (a room's rectangle, the middle half
                                          of any other's: its picture leaves room around it), none
                                          lies under a picture of the town's HUD; with backdrop, the
                                          run's last frame shows no 8 by 8 pixel block of that colour
                                          (the ground unpainted there)
     {"framed_above": "_Node/Bottom/_Content", "kind": "furniture", "id": "21", "wide": 0.5},  in the
                                          last dump that lists the world object (of that kind and
                                          id) and the node (or picture, path suffix), the object
                                          stands wholly on the screen above the node, its centre in
                                          the middle third of the band above the node's top, and
                                          spans that share of the screen's width at least
     {"clear_of_world": "board", "node": "_settingbg/_Setting"},  in every dump that lists both, the
                                          node's (or, when no node has the name, the picture's)
                                          rectangle shares no pixel with that world object's (a
                                          button drawn beside the board, not over it); one does
     {"curtain_card": "DramaLoadingUI(Clone)/BkImage", "text": "Mia's...", "covered": 0.05},  in every
                                          dump that draws the curtain picture (path suffix) hiding more
                                          than that share of the screen (a round hole's picture hides
                                          what lies outside the circle in its square, any other its
                                          rectangle), the text shows; some dump draws the curtain
     {"world_cells": "SandTown 4,1", "cells": [2, 2], "within": 0.1},  every dump that draws the
                                          world object of that id and the board draws it over that
                                          many of the board's cells across and down (the board's
                                          rectangle is its 9 by 11 cells), within that share; one does
                                          (with "at": [across, down], its centre on the middle of
                                          the cells that start there, within that share of a cell)
   each check reads the last run's dump, output and screenshot, or those of the run it names
   ("run": 2); server checks read the store at the end, or with "store": "run" as that run left it;
   "known_fault": "why a check fails today (the test is marked to fail until it is mended)"}
Each failing check prints one line; the exit status is 0 only when all pass.
"""

import argparse
import base64
import datetime
import fcntl
import glob
import hashlib
import json
import math
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from png_lines import png_lines  # noqa: E402


def png_colours(path, limit=2):
    """How many different colours the PNG holds, counting up to `limit` (RGB or RGBA, 8-bit)."""
    _, _, channels, lines = png_lines(path)
    seen = set()
    for line in lines:
        for x in range(0, len(line), channels * 7):  # a sample of the pixels is enough
            seen.add(bytes(line[x:x + 3]))
            if len(seen) >= limit:
                return len(seen)
    return len(seen)


def hue_at(pixel):
    """The hue (degrees) of an RGB pixel, None for a dark or grey one."""
    r, g, b = (v / 255 for v in pixel)
    top, low = max(r, g, b), min(r, g, b)
    if top < 0.35 or top - low < 0.35 * top:
        return None
    span = top - low
    sector = (g - b) / span % 6 if top == r else (b - r) / span + 2 if top == g else (r - g) / span + 4
    return sector * 60


def bar_fill_share(path, rect, bar_width, hue):
    """How far from its left edge the bar around the label's rectangle shows the hue, as a share
    of the bar's width (0 when no column of it does); None when the bar lies off the picture."""
    width, height, channels, lines = png_lines(path)
    x, y, w, h = rect
    left, right = x + w / 2 - w * bar_width / 2, x + w / 2 + w * bar_width / 2
    if w <= 0 or h <= 0 or left < 0 or right > width or y < 0 or y + h > height:
        return None
    rows = [line for number, line in enumerate(lines) if y <= number < y + h]
    filled = 0
    for column in range(int(left), int(right)):
        shown = 0
        for line in rows:
            at = hue_at(line[column * channels:column * channels + 3])  # None: the track, text
            shown += at is not None and hue[0] <= at <= hue[1]
        # a fill spans the bar's height; a mark or a letter of that hue does not
        if shown * 3 >= len(rows):
            filled = column + 1 - left
    return filled / (right - left)


def last_rect_on_screenshot(lines, name, picture, failures):
    """The node's last dumped rectangle, when it was dumped and the screenshot saved; else None,
    with the failure said."""
    nodes = dumped_nodes(lines, name) or dumped_pictures(lines, name)
    if not nodes:
        failures.append("node {0} was never dumped".format(name))
        return None
    if not os.path.exists(picture):
        failures.append("no screenshot was saved")
        return None
    return nodes[-1]["rect"]


def hue_share(path, rect, hue):
    """The share of the rectangle of the PNG showing a hue in the range; None when it lies off it."""
    width, height, channels, lines = png_lines(path)
    x, y, w, h = (int(v) for v in rect)
    if w <= 0 or h <= 0 or x < 0 or y < 0 or x + w > width or y + h > height:
        return None
    shown = 0
    for number, line in enumerate(lines):
        if y <= number < y + h:
            for c in range(x, x + w):
                at = hue_at(line[c * channels:c * channels + 3])
                shown += at is not None and hue[0] <= at <= hue[1]
    return shown / (w * h)


def oval_tone(path, rect):
    """(mean hue in degrees, mean saturation, mean brightness) of the opaque pixels inside the oval
    of 0.8 of the rectangle of the PNG, the hue weighted by saturation; None when the oval lies
    off it or holds no colour."""
    width, height, channels, lines = png_lines(path)
    x, y, w, h = rect
    if w <= 0 or h <= 0 or x < 0 or y < 0 or x + w > width or y + h > height:
        return None
    cx, cy, rx, ry = x + w / 2, y + h / 2, w * 0.4, h * 0.4
    hx = hy = sats = vals = count = 0.0
    for number, line in enumerate(lines):
        dy = (number + 0.5 - cy) / ry
        if dy * dy >= 1:
            continue
        for c in range(int(cx - rx), int(cx + rx) + 1):
            dx = (c + 0.5 - cx) / rx
            if dx * dx + dy * dy >= 1 or (channels == 4 and line[c * 4 + 3] < 250):
                continue
            r, g, b = (v / 255 for v in line[c * channels:c * channels + 3])
            top, low = max(r, g, b), min(r, g, b)
            sat = (top - low) / top if top > 0 else 0.0
            if top > low:
                span = top - low
                sector = (g - b) / span % 6 if top == r else (b - r) / span + 2 if top == g else (r - g) / span + 4
                hx += sat * math.cos(math.radians(sector * 60))
                hy += sat * math.sin(math.radians(sector * 60))
            sats, vals, count = sats + sat, vals + top, count + 1
    if count == 0 or hx == hy == 0:
        return None
    return math.degrees(math.atan2(hy, hx)) % 360, sats / count, vals / count


def mean_brightness(path, rect):
    """The mean of R + G + B over the rectangle of the PNG (0..765); None when it lies off it."""
    width, height, channels, lines = png_lines(path)
    x, y, w, h = (int(v) for v in rect)
    if w <= 0 or h <= 0 or x < 0 or y < 0 or x + w > width or y + h > height:
        return None
    total = 0
    for number, line in enumerate(lines):
        if y <= number < y + h:
            total += sum(sum(line[c * channels:c * channels + 3]) for c in range(x, x + w))
    return total / (w * h)


def bright_seams(path, rect, share):
    """The lines (("column", x) or ("row", y)) of the rectangle of the PNG along which at least
    that share of its pixels are over twice as bright as both their neighbours across the line,
    and brighter by a step: a line one dimming piece beside another left bare. A line on the
    PNG's own edge has one neighbour. None when the rectangle lies off the PNG (it is cut to
    the PNG when it only hangs over its edges)."""
    width, height, channels, lines = png_lines(path)
    x0, y0, w, h = (int(v) for v in rect)
    x, y = max(x0, 0), max(y0, 0)
    w, h = min(x0 + w, width) - x, min(y0 + h, height) - y
    if w < 3 or h < 3:
        return None
    light = [[sum(line[c * channels:c * channels + 3]) for c in range(x, x + w)]
             for number, line in enumerate(lines) if y <= number < y + h]

    def bare(v, *beside):
        return v > 2 * max(beside) and v - max(beside) > 30

    def ends(at, span, full):
        """The lines to look at and their neighbours' offsets: the PNG's edge has one neighbour."""
        for i in range(span):
            if 0 < i < span - 1:
                yield i, (-1, 1)
            elif at + i == 0:
                yield i, (1,)
            elif at + i == full - 1:
                yield i, (-1,)

    seams = []
    for c, near in ends(x, w, width):
        if sum(bare(row[c], *(row[c + d] for d in near)) for row in light) >= share * h:
            seams.append(("column", x + c))
    for r, near in ends(y, h, height):
        if sum(bare(light[r][c], *(light[r + d][c] for d in near)) for c in range(w)) >= share * w:
            seams.append(("row", y + r))
    return seams


def screen_size(path, what, failures):
    """The width and height of the run's last frame; (None, None) and a failure about `what` when
    there is none to measure."""
    try:
        return tuple(png_lines(path)[:2])
    except (OSError, ValueError) as e:
        failures.append("{0}: no screenshot to measure ({1})".format(what, e))
        return None, None


def black_rows(path):
    """The rows of the PNG where nearly every sampled pixel is black (the clear colour)."""
    _, _, channels, lines = png_lines(path)
    rows = []
    for y, line in enumerate(lines):
        samples = range(0, len(line), channels * 5)
        dark = sum(1 for x in samples if line[x] + line[x + 1] + line[x + 2] < 30)
        if dark * 10 >= len(samples) * 9:
            rows.append(y)
    return rows


def dark_share(path, below):
    """The share of the PNG's sampled pixels whose brightness (mean of red, green, blue) is under `below`."""
    _, _, channels, lines = png_lines(path)
    dark = total = 0
    for y, line in enumerate(lines):
        if y % 3:
            continue
        for x in range(0, len(line) - 2, channels * 3):
            total += 1
            if line[x] + line[x + 1] + line[x + 2] < 3 * below:
                dark += 1
    return dark / total if total else 0.0


def bands(rows):
    """Runs of consecutive row numbers as "first-last" texts."""
    out = []
    for y in rows:
        if out and out[-1][1] == y - 1:
            out[-1][1] = y
        else:
            out.append([y, y])
    return ["{0}-{1}".format(a, b) for a, b in out]


def not_beside(lines, picture, label, gap_at_most):
    """Failures unless the last dump that shows both draws the picture (path suffix) on the line
    of the label's ink (path suffix), clear of it and at most gap_at_most pixels from it."""
    texts = dumped_labels(lines, label) + [l for l in dumped_nodes(lines, label) if "ink" in l]
    both = [(p, t) for p in dumped_pictures(lines, picture) for t in texts if p["frame"] == t["frame"]]
    if not both:
        return ["no dump shows both {0} and the text of {1}".format(picture, label)]
    p, t = both[-1]
    px, py, pw, ph = p["rect"]
    tx, ty, tw, th = t["ink"]
    gap = max(tx - (px + pw), px - (tx + tw))
    if py >= ty + th or ty >= py + ph or gap < 0 or gap > gap_at_most:
        return ["frame {0}: {1} at {2} is not beside \"{3}\" of {4} at {5} ({6:g} px apart across)".format(
            p["frame"], picture, p["rect"], t["text"], label, t["ink"], gap)]
    return []


def dumped_labels(lines, name):
    """The dump's label lines showing a text whose path is the name or ends with it (a path suffix)."""
    return [l for l in lines if l.get("event") == "label" and l.get("text", "").strip() and
            (l["path"] == name or l["path"].endswith("/" + name))]


def dumped_nodes(lines, name):
    """The dump's node lines whose path is the name or ends with it (a path suffix)."""
    return [l for l in lines if l.get("event") == "node" and (l["path"] == name or l["path"].endswith("/" + name))]


def marked_middle(path):
    """How many pixels of the middle half of a PNG are dark and opaque: the outline of a mark
    (a dot, a ring) drawn on a badge; a plain badge has none there."""
    width, height, channels, lines = png_lines(path)
    dark = 0
    for y, line in enumerate(lines):
        if not height // 4 <= y < height - height // 4:
            continue
        for x in range(width // 4, width - width // 4):
            px = line[x * channels:x * channels + channels]
            if (channels < 4 or px[3] > 200) and max(px[:3]) < 90:
                dark += 1
    return dark


def path_suffix(path, name):
    return path == name or path.endswith("/" + name)


def dumped_pictures(lines, name):
    """The dump's picture lines whose path is the name or ends with it (a path suffix)."""
    return [l for l in lines if l.get("event") == "picture" and (l["path"] == name or l["path"].endswith("/" + name))]


def overlap_area(a, b):
    """The area two rectangles [x, y, w, h] share."""
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return max(0, min(ax + aw, bx + bw) - max(ax, bx)) * max(0, min(ay + ah, by + bh) - max(ay, by))


def covered_picture(lines, name, share, sprite=""):
    """The failure when the last dump showing the picture opaque draws another picture after it
    over more than that share of its rectangle (a dump lists a covered picture all the same)."""
    shown = [l for l in dumped_pictures(lines, name) if l["alpha"] >= 0.99 and "drawn" in l and sprite in l["sprite"]]
    if not shown:
        return ["picture {0}{1} was never drawn opaque".format(name, " of a sprite holding " + sprite if sprite else "")]
    mark = shown[-1]
    area = mark["rect"][2] * mark["rect"][3]
    for l in lines:
        if l.get("event") != "picture" or (l["frame"], l["reason"]) != (mark["frame"], mark["reason"]) or \
                l.get("drawn", -1) <= mark["drawn"] or l["alpha"] < 0.5:
            continue
        if overlap_area(mark["rect"], l["rect"]) > share * area:
            return ["frame {0}: picture {1} at {2} lies under {3} at {4}, drawn after it".format(
                mark["frame"], mark["path"], mark["rect"], l["path"], l["rect"])]
    return []


def misplaced_hand(lines, check, width, height):
    """What is wrong with the guide's hand in each dump that draws it with its target (see
    hand_points)."""
    name, failures, seen = check["hand_points"], [], 0
    dumps = {}
    for l in lines:
        dumps.setdefault((l["frame"], l.get("reason")), []).append(l)
    for (frame, _), here in sorted(dumps.items(), key=lambda kv: kv[0][0]):
        hands = [l for l in here if l.get("event") == "world" and "drawn" in l and path_suffix(l["path"], name)]
        if not hands:
            continue
        hand = hands[-1]
        if "cell" in check:
            boards = [l for l in here if l.get("event") == "world" and l.get("kind") == "board"]
            if not boards:
                continue
            bx, by, bw, bh = boards[-1]["rect"]
            col, row = check["cell"]
            target = [bx + bw / 9.0 * col, by + bh / 11.0 * row, bw / 9.0, bh / 11.0]
            tall = check.get("cells_tall", 0) * bh / 11.0
        else:
            shown = [l for l in here if l.get("event") in ("node", "picture") and path_suffix(l["path"], check["at"])]
            if not shown:
                continue
            target, tall = shown[-1]["rect"], check.get("tall_at_least", 0)
        seen += 1
        x, y, w, h = hand["rect"]
        failures.extend(off_screen("frame {0}: the hand".format(frame), hand["rect"], 0, width, height))
        if h < tall:
            failures.append("frame {0}: the hand is {1} pixels tall, under {2:g}".format(frame, h, tall))
        tip = (x + w / 2.0, y + h * check.get("tip", 0.15))
        tx, ty, tw, th = target
        if not (tx <= tip[0] <= tx + tw and ty <= tip[1] <= ty + th):
            failures.append("frame {0}: the hand's fingertip at {1} is off its target at {2}".format(
                frame, [round(v) for v in tip], [round(v) for v in target]))
        for l in here:
            if l is hand or "drawn" not in l:
                continue
            if l.get("event") == "world" and l.get("kind") in ("board", "guide_darkness") and l["drawn"] > hand["drawn"]:
                failures.append("frame {0}: the hand is drawn under {1}".format(frame, l["path"]))
            elif l.get("event") == "picture" and l["drawn"] > hand["drawn"] and l.get("alpha", 1) >= 0.5 and \
                    overlap_area(hand["rect"], l["rect"]) > 0.1 * w * h:
                failures.append("frame {0}: the hand lies under {1} at {2}".format(frame, l["path"], l["rect"]))
    if not seen:
        failures.append("no dump draws the hand {0} with its target".format(name))
    return failures[:6]


def parts_outside(lines, check):
    """What is wrong with the parts of the last dump of the frame picture (see parts_inside)."""
    frames = dumped_pictures(lines, check["parts_inside"])
    if not frames:
        return ["the frame {0} was never dumped".format(check["parts_inside"])]
    frame = frames[-1]
    here = [l for l in lines if l["frame"] == frame["frame"] and l.get("reason") == frame.get("reason")]
    fx, fy, fw, fh = frame["rect"]
    margin = check.get("margin", 0)
    failures, lowest = [], None
    for name in check["parts"]:
        parts = [l for l in dumped_pictures(here, name) if l["alpha"] >= 0.5]
        if not parts:
            failures.append("frame {0}: the frame {1} shows no part {2}".format(frame["frame"], frame["path"], name))
        for l in parts:
            x, y, w, h = l["rect"]
            if x < fx + margin or y < fy + margin or x + w > fx + fw - margin or y + h > fy + fh - margin:
                failures.append("frame {0}: {1} at {2} lies past the frame {3} at {4}".format(
                    frame["frame"], l["path"], l["rect"], frame["path"], frame["rect"]))
            lowest = y + h if lowest is None else max(lowest, y + h)
    if "gap_at_most" in check and lowest is not None and fy + fh - lowest > check["gap_at_most"]:
        failures.append("frame {0}: the frame {1} at {2} leaves {3:g} pixels empty under its parts".format(
            frame["frame"], frame["path"], frame["rect"], fy + fh - lowest))
    return failures


def same_pictures(lines, name):
    """The failure when the last dump of the pictures (path suffix) shows one sprite twice."""
    shown = [l for l in dumped_pictures(lines, name) if l["alpha"] >= 0.5]
    if not shown:
        return ["picture {0} was never dumped".format(name)]
    here = [l for l in shown if l["frame"] == shown[-1]["frame"] and l.get("reason") == shown[-1].get("reason")]
    sprites = [l["sprite"] for l in here]
    twice = sorted({x for x in sprites if sprites.count(x) > 1})
    if len(here) < 2 or twice:
        return ["frame {0}: {1} pictures {2} show {3}".format(
            here[0]["frame"], len(here), name, "one sprite twice: " + ", ".join(twice) if twice else "fewer than two")]
    return []


def card_unlike_room(lines, card, room):
    """Failures when the last dump that shows pictures under the card (path suffix) does not show,
    under it, each piece of furniture the town draws in the room (a drawn world line whose centre
    lies in the room's rectangle) by its name, in the look (and skin) the town draws it in."""
    shown = [l for l in lines if l.get("event") == "picture" and "/" + card + "/" in "/" + l["path"]]
    if not shown:
        return ["no dump shows pictures under {0}".format(card)]
    frame, reason = shown[-1]["frame"], shown[-1].get("reason")
    here = [l for l in shown if l["frame"] == frame and l.get("reason") == reason and l["alpha"] >= 0.99]
    world = [l for l in lines if l.get("event") == "world" and l["frame"] == frame and l.get("reason") == reason]
    shells = [l for l in world if l.get("kind") == "room" and l.get("id") == str(room)]
    if not shells:
        return ["frame {0}: the town's dump has no room {1}".format(frame, room)]
    rx, ry, rw, rh = shells[0]["rect"]
    pieces = [l for l in world if l.get("kind") == "furniture" and l["rect"][2] > 0 and l["rect"][3] > 0 and
              rx <= l["rect"][0] + l["rect"][2] / 2 <= rx + rw and ry <= l["rect"][1] + l["rect"][3] / 2 <= ry + rh]
    if not pieces:
        return ["frame {0}: the town draws no furniture in room {1}".format(frame, room)]
    failures = []
    for piece in pieces:
        name, look = piece["path"].split("/")[0], piece["path"].split("/")[-1]
        wanted = "/{0}_{1}".format(name, look) + (".skin-{0}".format(piece["skin"]) if piece.get("skin") else "")
        drawn = [l["sprite"] for l in here if l["path"].endswith("/" + card + "/" + name)]
        if not any(wanted in sprite for sprite in drawn):
            failures.append("frame {0}: {1} shows {2} as {3}, not as the town's {4}".format(
                frame, card, name, drawn or "nothing", wanted))
    return failures


def uncovered(lines, name, under, alpha):
    """The failure when no dump draws the picture (at least that opaque) after the node or
    picture under it and over all of the other's rectangle."""
    dumps = {}
    for l in lines:
        if l.get("event") in ("node", "picture"):
            dumps.setdefault((l["frame"], l["reason"]), []).append(l)
    seen = None
    for key, shown in sorted(dumps.items()):
        covers = [l for l in shown if l["event"] == "picture" and path_suffix(l["path"], name) and l["alpha"] >= alpha]
        others = [l for l in shown if path_suffix(l["path"], under)]
        for c in covers:
            for o in others:
                x, y, w, h = c["rect"]
                ox, oy, ow, oh = o["rect"]
                inside = x <= ox + 1 and y <= oy + 1 and x + w >= ox + ow - 1 and y + h >= oy + oh - 1
                ranked = c.get("drawn") is not None and o.get("drawn") is not None
                if inside and (not ranked or c["drawn"] > o["drawn"]):
                    return []
                seen = (key[0], c["rect"], o["rect"])
    if seen is None:
        return ["no dump shows picture {0} and {1} together".format(name, under)]
    return ["no dump shows picture {0} over all of {1} (last seen at frame {2}: {3} and {4})".format(
        name, under, seen[0], seen[1], seen[2])]


def rect_gap(a, b):
    """The pixels between two rectangles [x, y, w, h] (0 when they touch or overlap)."""
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return max(max(bx - (ax + aw), ax - (bx + bw), 0), max(by - (ay + ah), ay - (by + bh), 0))


def misplaced_actors(lines, picture, count, within):
    """What is wrong with the story's actors in the dumps: too few drawn, one drawn off the
    screen, or one never near the mark the story put it on."""
    try:
        width, height = png_lines(picture)[:2]
    except (OSError, ValueError):
        width, height = None, None
    shown = [l for l in world_lines(lines, "actor") if drawn(l)]
    problems = []
    ids = sorted({l["id"] for l in shown})
    if len(ids) < count:
        problems.append("{0} of the story's actors drawn ({1}), at least {2} wanted".format(len(ids), ", ".join(ids), count))
    for l in shown:
        x, y, w, h = l["rect"]
        if width is not None and not (0 <= x + w / 2 <= width and 0 <= y + h / 2 <= height):
            problems.append("frame {0}: actor {1} drawn at {2}, off the screen".format(l["frame"], l["id"], l["rect"]))
            break
    for actor in ids:
        placed = [l for l in shown if l["id"] == actor and "placed" in l]
        gaps = [rect_gap(l["rect"], l["placed"] + [0, 0]) for l in placed]
        if placed and min(gaps) > within:
            problems.append("actor {0} is never drawn within {1} px of where the story puts it (nearest {2:g} px)".format(
                actor, within, min(gaps)))
    return problems


def off_screen(what, rect, margin, width, height):
    """A failure when the rectangle does not lie that many pixels inside the screen."""
    x, y, w, h = rect
    if x < margin or y < margin or x + w > width - margin or y + h > height - margin:
        return ["{0} lies at x {1}..{2}, y {3}..{4}: not {5} pixels inside the {6}x{7} screen".format(
            what, x, x + w, y, y + h, margin, width, height)]
    return []


def badly_framed_room(lines, room, width, height, wide, bars, every=False, clear=False):
    """What is wrong with the room's framing in the last dump that draws it (with every, in each
    dump a step asked for that draws it): cut by the screen's edges, narrower than that share of
    the screen, or reaching under the HUD's bars (the drawn pictures below those paths: the top
    bar's lowest edge, the bottom bar's highest)."""
    shown = [l for l in world_lines(lines, "room") if l["id"] == room and drawn(l)]
    if every:
        shown = [l for l in shown if l.get("reason") == "script"]
    if not shown:
        return ["no dump draws room {0}".format(room)]
    for dump in shown if every else shown[-1:]:
        problems = room_framing_faults(lines, room, dump, width, height, wide, bars, clear)
        if problems:
            return ["frame {0}: {1}".format(dump["frame"], p) for p in problems]
    return []


def room_framing_faults(lines, room, dump, width, height, wide, bars, clear=False):
    frame = dump["frame"]
    x, y, w, h = dump["rect"]
    problems = off_screen("room " + room, dump["rect"], 0, width, height)
    if clear:
        problems.extend(unclear_frame(lines, frame, width, height, "TownMainUI/"))
    if w < wide * width:
        problems.append("room {0} is {1} px wide, under {2:.0%} of the {3} px screen".format(room, w, wide, width))
    for path in bars:
        rects = [l["rect"] for l in lines if l.get("event") == "picture" and l["frame"] == frame and
                 path in l["path"] and l["rect"][2] > 0 and l["rect"][3] > 0]
        if not rects:
            problems.append("frame {0}: nothing drawn under {1}".format(frame, path))
            continue
        top = min(r[1] for r in rects)
        bottom = max(r[1] + r[3] for r in rects)
        if top > height / 2 and y + h > top:
            problems.append("room {0} reaches y {1}, under {2} from y {3}".format(room, y + h, path, top))
        if top <= height / 2 and y < bottom:
            problems.append("room {0} starts at y {1}, under {2} to y {3}".format(room, y, path, bottom))
    return problems


FRAMED_KINDS = ("room", "furniture", "decoration", "villager")


def framed_box(line):
    """What of a world object must show whole: a room's shell is its rectangle, any other
    picture's middle half (the art leaves room around the piece)."""
    x, y, w, h = line["rect"]
    if line["kind"] == "room":
        return [x, y, w, h]
    return [x + w / 4, y + h / 4, w / 2, h / 2]


def unclear_frame(lines, frame, width, height, hud):
    """Each world object the dump of that frame draws cut by the screen's edges, or under a
    picture of the HUD (a path holding that)."""
    screen = [0, 0, width, height]
    # a townsperson walking on enters and leaves the view: one standing is framed as a piece is
    walking = {l["path"].rsplit("/", 1)[-1] for l in lines if l.get("event") == "actor" and l["frame"] == frame and
               l.get("animation") == "walk"}
    shown = [l for l in world_lines(lines, None) if l["frame"] == frame and l["kind"] in FRAMED_KINDS and drawn(l)
             and not (l["kind"] == "villager" and l["path"].rsplit("/", 1)[-1] in walking)]
    covers = [l for l in lines if l.get("event") == "picture" and l["frame"] == frame and hud in l["path"] and
              drawn(l) and l["alpha"] >= 0.5]
    problems = []
    for l in shown:
        box = framed_box(l)
        what = "{0} {1} at {2}".format(l["kind"], l["id"], [round(v) for v in l["rect"]])
        on = overlap_area(box, screen)
        if on <= 0:
            continue
        if on < box[2] * box[3] - 1:
            problems.append("frame {0}: {1} is cut by the screen's edge".format(frame, what))
            continue
        if l["kind"] == "room":
            continue
        over = [c for c in covers if overlap_area(box, c["rect"]) > 0]
        if over:
            problems.append("frame {0}: {1} lies under {2} at {3}".format(frame, what, over[0]["path"], over[0]["rect"]))
    return problems


def backdrop_blocks(picture, colour, block=8):
    """The first of the picture's block by block squares wholly of the colour, or None."""
    try:
        width, height, channels, rows = png_lines(picture)
    except (OSError, ValueError):
        return None
    wanted = bytes(list(colour) + [255] * (channels - 3)) * block
    run = [0] * (width // block)
    for y, row in enumerate(rows):
        for bx in range(width // block):
            flat = bytes(row[bx * block * channels:(bx + 1) * block * channels]) == wanted
            run[bx] = run[bx] + 1 if flat else 0
            if run[bx] >= block:
                return bx * block, y - block + 1
    return None


def world_lines(lines, kind):
    if kind is None:
        return [l for l in lines if l.get("event") == "world"]
    return [l for l in lines if l.get("event") == "world" and l.get("kind") == kind]


def framed_above(lines, name, kind, ident, wide, width, height):
    """What is wrong with the world object's framing above the node in the last dump showing both."""
    shown = {(l["frame"], l.get("reason")): l for l in dumped_nodes(lines, name) or dumped_pictures(lines, name)
             if drawn(l)}
    both = [(shown[(w["frame"], w.get("reason"))], w) for w in world_lines(lines, kind)
            if w.get("id") == ident and drawn(w) and (w["frame"], w.get("reason")) in shown]
    if not both:
        return ["no dump shows {0} and the {1} {2} together".format(name, kind, ident)]
    node, world = both[-1]
    x, y, w, h = world["rect"]
    top = node["rect"][1]
    problems = off_screen("the {0} {1}".format(kind, ident), world["rect"], 0, width, height)
    if y + h > top:
        problems.append("frame {0}: the {1} {2} reaches y {3}, under {4}'s top at {5}".format(
            world["frame"], kind, ident, y + h, name, top))
    if abs(y + h / 2 - top / 2) > top / 6:
        problems.append("frame {0}: the {1} {2} stands at y {3:g}, not in the middle of the {4} px above {5}".format(
            world["frame"], kind, ident, y + h / 2, top, name))
    if w < wide * width:
        problems.append("frame {0}: the {1} {2} is {3} px wide, under {4:.0%} of the screen".format(
            world["frame"], kind, ident, w, wide))
    return problems


def over_world(lines, kind, name):
    """Failures for each dump in which the node (or picture, path suffix) overlaps the world
    object of that kind listed in the same dump."""
    shown = [l for l in dumped_nodes(lines, name) or dumped_pictures(lines, name) if drawn(l)]
    worlds = {(l["frame"], l.get("reason")): l for l in world_lines(lines, kind) if drawn(l)}
    both = [(l, worlds[(l["frame"], l.get("reason"))]) for l in shown if (l["frame"], l.get("reason")) in worlds]
    if not both:
        return ["no dump shows {0} and the {1} together".format(name, kind)]
    for l, w in both:
        if overlap_area(l["rect"], w["rect"]) > 0:
            return ["frame {0}: {1} at {2} lies over the {3} at {4}".format(l["frame"], l["path"], l["rect"], kind,
                                                                         w["rect"])]
    return []


def actors_under(lines, names):
    """Each story actor a dump draws under one of the named pictures, or that no dump draws both."""
    problems, both = [], False
    for actor in (l for l in world_lines(lines, "actor") if drawn(l)):
        over = [p for name in names for p in dumped_pictures(lines, name)
                if p["frame"] == actor["frame"] and drawn(p)]
        both = both or bool(over)
        problems.extend("frame {0}: actor {1} {2} lies under {3} {4}".format(
            actor["frame"], actor["id"], actor["rect"], p["path"], p["rect"])
            for p in over if overlap_area(actor["rect"], p["rect"]) > 0)
    return problems if both else ["no dump draws a story actor and one of {0}".format(", ".join(names))]


def drawn(line):
    return line["rect"][2] > 0 and line["rect"][3] > 0


def centre(rect):
    return rect[0] + rect[2] / 2, rect[1] + rect[3] / 2


def misshapen_actors(lines, art, within):
    """Each story actor drawn at other proportions than its picture's (one line per actor)."""
    width, height = png_lines(art)[:2]
    wanted = width / height
    shown = [l for l in world_lines(lines, "actor") if drawn(l) and l["rect"][3] > 0]
    if not shown:
        return ["no dump draws a story actor"]
    problems, seen = [], set()
    for l in shown:
        got = l["rect"][2] / l["rect"][3]
        if abs(got - wanted) > within * wanted and l["id"] not in seen:
            seen.add(l["id"])
            problems.append("frame {0}: actor {1} drawn {2}x{3} (width over height {4:.2f}), its picture's is {5:.2f}".format(
                l["frame"], l["id"], l["rect"][2], l["rect"][3], got, wanted))
    return problems


def actors_outside_room(lines, room):
    """Each actor drawn off the room's rectangle in a dump that draws both (one line per actor)."""
    rooms = {l["frame"]: l["rect"] for l in world_lines(lines, "room") if l["id"] == room and drawn(l)}
    problems, both, seen = [], False, set()
    for actor in world_lines(lines, "actor"):
        rect = rooms.get(actor["frame"])
        if rect is None or not drawn(actor):
            continue
        both = True
        x, y = centre(actor["rect"])
        inside = rect[0] <= x <= rect[0] + rect[2] and rect[1] <= y <= rect[1] + rect[3]
        if not inside and actor["id"] not in seen:
            seen.add(actor["id"])
            problems.append("frame {0}: actor {1} drawn at {2}, outside room {3} at {4}".format(
                actor["frame"], actor["id"], actor["rect"], room, rect))
    if not both:
        problems.append("no dump draws room {0} and a story's actor".format(room))
    return problems


def shown_twice(lines, kind):
    """Each id of that kind listed twice with one look in one dump (one line per id): a piece
    shown doubled. A piece may show two looks at once (a base under its repaired look)."""
    listed = world_lines(lines, kind)
    if not listed:
        return ["no dump lists a world object of kind {0}".format(kind)]
    problems, counted, seen = [], {}, set()
    for l in listed:
        key = (l["frame"], l["reason"], l["id"], l.get("look"))
        counted[key] = counted.get(key, 0) + 1
        if counted[key] == 2 and l["id"] not in seen:
            seen.add(l["id"])
            problems.append("frame {0}: {1} {2} is shown twice ({3})".format(l["frame"], kind, l["id"], l["path"]))
    return problems


def wrong_looks(lines, picture, check):
    """The ids of the check without its look (or off the screen) in the last dump listing any."""
    ids = [str(i) for i in check["ids"]]
    listed = [l for l in world_lines(lines, check["world_look"]) if l["id"] in ids]
    if not listed:
        return ["no dump lists {0} {1}".format(check["world_look"], ", ".join(ids))]
    last = max(l["frame"] for l in listed)
    shown = {}
    for l in listed:
        # of a piece's lines in that dump, the one with the look asked for
        if l["frame"] == last and (l["id"] not in shown or l.get("look") == check.get("look")):
            shown[l["id"]] = l
    width, height = png_lines(picture)[:2] if check.get("on_screen") else (None, None)
    problems = []
    for i in ids:
        l = shown.get(i)
        if l is None:
            problems.append("frame {0}: {1} {2} is not shown".format(last, check["world_look"], i))
        elif "look" in check and l.get("look") != check["look"]:
            problems.append("frame {0}: {1} {2} looks {3}, not {4}".format(
                last, check["world_look"], i, l.get("look"), check["look"]))
        elif "skin" in check and l.get("skin") != check["skin"]:
            problems.append("frame {0}: {1} {2} wears skin {3}, not {4}".format(
                last, check["world_look"], i, l.get("skin"), check["skin"]))
        elif width is not None:
            x, y = centre(l["rect"])
            if not (0 <= x <= width and 0 <= y <= height):
                problems.append("frame {0}: {1} {2} at {3} is off the screen".format(
                    last, check["world_look"], i, l["rect"]))
    return problems


def hidden_share(rect, hole, width, height):
    """The share of the screen a curtain picture hides: outside the circle in its square for a
    round hole's picture, else its rectangle (sampled every 4 pixels)."""
    x, y, w, h = rect
    cx, cy, r = x + w / 2, y + h / 2, min(w, h) / 2
    hidden = total = 0
    for py in range(0, height, 4):
        for px in range(0, width, 4):
            total += 1
            inside = x <= px < x + w and y <= py < y + h
            hidden += inside and (not hole or (px - cx) ** 2 + (py - cy) ** 2 > r * r)
    return hidden / total if total else 0.0


def bare_curtain(lines, name, text, covered, width, height):
    """Each dump whose curtain picture hides more than `covered` of the screen without the text
    (the first one only); one line when no dump draws the curtain."""
    dumps = {}
    for l in lines:
        if l.get("event") in ("picture", "node"):
            dumps.setdefault((l["frame"], l["reason"]), []).append(l)
    seen = 0
    for (frame, _), here in sorted(dumps.items()):
        for p in dumped_pictures(here, name):
            if not drawn(p) or p.get("alpha", 1) <= 0:
                continue
            seen += 1
            share = hidden_share(p["rect"], "Circle" in p.get("sprite", ""), width, height)
            shown = any(l["event"] == "node" and text in l.get("text", "") for l in here)
            if share > covered and not shown:
                return ["frame {0}: the curtain hides {1:.0%} of the screen and \"{2}\" is not shown".format(
                    frame, share, text)]
    return [] if seen else ["no dump draws the curtain {0}".format(name)]


def wrong_cells(lines, ident, cells, within, at=None):
    """Each dump that draws the world object of that id over other than `cells` of the board's
    cells (across, down), the board being 9 by 11 cells, or (with `at`) off the middle of the
    cells that start at that cell; one line when no dump draws both."""
    boards = {l["frame"]: l["rect"] for l in world_lines(lines, "board") if drawn(l)}
    problems, seen = [], 0
    for l in lines:
        if l.get("event") != "world" or l.get("id") != ident or not drawn(l) or l["frame"] not in boards:
            continue
        seen += 1
        board = boards[l["frame"]]
        across, down = l["rect"][2] * 9 / board[2], l["rect"][3] * 11 / board[3]
        if abs(across - cells[0]) > within * cells[0] or abs(down - cells[1]) > within * cells[1]:
            problems.append("frame {0}: {1} is drawn over {2:.2f} by {3:.2f} cells, not {4} by {5}".format(
                l["frame"], ident, across, down, cells[0], cells[1]))
            break
        if at is not None:
            x, y = (l["rect"][0] + l["rect"][2] / 2 - board[0]) * 9 / board[2], \
                (l["rect"][1] + l["rect"][3] / 2 - board[1]) * 11 / board[3]
            if abs(x - at[0] - cells[0] / 2) > within or abs(y - at[1] - cells[1] / 2) > within:
                problems.append("frame {0}: {1} is centred at cell {2:.2f}, {3:.2f}, not {4}, {5}".format(
                    l["frame"], ident, x, y, at[0] + cells[0] / 2, at[1] + cells[1] / 2))
                break
    if not seen:
        problems.append("no dump draws {0} and the board".format(ident))
    return problems


def actors_standing(lines, name, within, least):
    """One text for each dumped actor (a path holding the name) that stands at one place for
    `within` frames running (across the dumps that span them), or for too few actors."""
    tracks = {}
    for l in lines:
        if l.get("event") == "actor" and name in l["path"]:
            tracks.setdefault(l["path"], []).append((l["frame"], tuple(l["at"])))
    failures = []
    if len(tracks) < least:
        failures.append("{0} actors were dumped, not {1}".format(len(tracks), least))
    for path, track in sorted(tracks.items()):
        for i, (frame, at) in enumerate(track):
            end = next((j for j in range(i + 1, len(track)) if track[j][0] - frame >= within), None)
            if end is not None and all(t[1] == at for t in track[i + 1:end + 1]):
                failures.append("actor {0} stood at {1} from frame {2} to {3}".format(path, at, frame, track[end][0]))
                break
    return failures


def figure_still(lines, check):
    """One text when no dumped actor playing the animation moves each group of parts (see
    figure_moves)."""
    name, animation, against = check["figure_moves"], check["animation"], check.get("against", "torso")
    # with "staged": only a story's actors, each frame the story marks them (world lines of kind actor)
    staged = {(l["frame"], l["path"]) for l in lines if l.get("event") == "world" and l.get("kind") == "actor"}
    tracks = {}
    for l in lines:
        if check.get("staged") and (l["frame"], l.get("path")) not in staged:
            continue
        if l.get("event") == "actor" and name in l["path"] and l.get("animation") == animation:
            parts = l.get("parts", {})
            if against in parts:
                tracks.setdefault(l["path"], {})[l["frame"]] = parts
    seen = []
    for path, frames in sorted(tracks.items()):
        if len(frames) < 2:
            continue
        moved = []
        for group in check["parts"]:
            best = (0.0, 0.0)
            for part in group:
                poses = []
                for parts in frames.values():
                    if part in parts:
                        x, y, turn = parts[part]
                        bx, by, bturn = parts[against]
                        poses.append((x - bx, y - by, (turn - bturn + 180.0) % 360.0 - 180.0))
                if len(poses) < 2:
                    continue
                turned = max(p[2] for p in poses) - min(p[2] for p in poses)
                shifted = max(math.hypot(a[0] - b[0], a[1] - b[1]) for a in poses for b in poses)
                best = (max(best[0], turned), max(best[1], shifted))
            moved.append(best[0] >= check.get("turn", 1e9) or best[1] >= check.get("shift", 1e9))
            seen.append("{0} {1}: {2:.0f} degrees, {3:.1f} px over {4} dumps".format(
                path, "/".join(group), best[0], best[1], len(frames)))
        if all(moved):
            return []
    if not seen:
        return ["no actor {0} was dumped playing {1} twice".format(name, animation)]
    return ["no actor {0} playing {1} moves each of {2} (turn {3}, shift {4}): {5}".format(
        name, animation, check["parts"], check.get("turn"), check.get("shift"), "; ".join(seen[:6]))]


def misplaced_boats(lines, check, width, height):
    """What is wrong with the race lanes of the last dump that shows them (see race_lanes)."""
    boats = [l for l in lines if l.get("event") == "picture" and l["path"].endswith("_RaceItem(Clone)/_Move/_boat")]
    if not boats:
        return ["no race lane was dumped"]
    frame = boats[-1]["frame"]
    here = [l for l in lines if l["frame"] == frame]
    finish = [l for l in dumped_pictures(here, check["race_lanes"])]
    if not finish:
        return ["frame {0} shows race lanes without the finish line {1}".format(frame, check["race_lanes"])]
    fx, _, fw, _ = finish[-1]["rect"]
    tips = [l for l in dumped_nodes(here, "_Move/_Tip/_TipNum") if l.get("text", "").strip().isdigit()]
    lanes = []
    for b in (l for l in boats if l["frame"] == frame):
        x, y, w, h = b["rect"]
        cx, cy = x + w / 2.0, y + h / 2.0
        # the streak mark floats just above its boat
        mark = [int(t["text"]) for t in tips if abs(t["rect"][0] + t["rect"][2] / 2.0 - cx) <= 2 and
                0 < cy - (t["rect"][1] + t["rect"][3] / 2.0) < 80]
        lanes.append({"x": x, "right": x + w, "cx": cx, "cy": cy, "score": mark[0] if mark else 0,
                      "mine": "Red" not in b.get("sprite", ""), "drawn": b.get("drawn")})
    lanes.sort(key=lambda l: l["cy"])
    failures = []
    target = check["target"]
    for l in lanes:
        if l["score"] < target and l["right"] > fx:
            failures.append("frame {0}: a boat at streak {1} of {2} reaches x {3:g}, onto the finish line at {4:g}".format(
                frame, l["score"], target, l["right"], fx))
        if l["score"] >= target and l["right"] <= fx + fw:
            failures.append("frame {0}: a boat at the goal of {1} reaches x {2:g}, short of crossing the finish line at {3:g}".format(
                frame, target, l["right"], fx + fw))
        line_drawn = finish[-1].get("drawn")
        if l["score"] >= target and None not in (l["drawn"], line_drawn) and l["drawn"] < line_drawn:
            failures.append("frame {0}: a boat at the goal of {1} is drawn under the finish line".format(frame, target))
    if width is not None:
        for b in (l for l in boats if l["frame"] == frame):
            failures.extend(off_screen("frame {0}: a boat".format(frame), b["rect"], 0, width, height))
    # each lane's rope runs from its start buoy to the finish line, and no further
    ropes = dumped_pictures(here, "_RaceItem(Clone)/rope")
    buoys = dumped_pictures(here, "_RaceItem(Clone)/buoy")
    if len(ropes) != len(lanes) or len(buoys) != len(lanes):
        failures.append("frame {0} shows {1} ropes and {2} buoys for {3} lanes".format(
            frame, len(ropes), len(buoys), len(lanes)))
    for r in ropes:
        rx, ry, rw, rh = r["rect"]
        if not fx - 1 <= rx + rw <= fx + fw + 1:
            failures.append("frame {0}: a rope ends at x {1:g}, not at the finish line ({2:g} to {3:g})".format(
                frame, rx + rw, fx, fx + fw))
        if not any(rx <= centre(b["rect"])[0] <= rx + rw and ry <= centre(b["rect"])[1] <= ry + rh for b in buoys):
            failures.append("frame {0}: the rope at {1} carries no start buoy".format(frame, r["rect"]))
    for i, a in enumerate(lanes):
        for b in lanes[i + 1:]:
            if (a["score"] > b["score"] and a["cx"] <= b["cx"]) or (a["score"] < b["score"] and a["cx"] >= b["cx"]) or \
                    (a["score"] == b["score"] and abs(a["cx"] - b["cx"]) > 2):
                failures.append("frame {0}: boats at streaks {1} and {2} stand at x {3:g} and {4:g}".format(
                    frame, a["score"], b["score"], a["cx"], b["cx"]))
    # places 1..N: the best streak first, equal streaks in lane order
    for i, l in enumerate(lanes):
        l["place"] = 1 + sum(1 for k, o in enumerate(lanes) if o["score"] > l["score"] or
                             (o["score"] == l["score"] and k < i))
    gap = min((b["cy"] - a["cy"] for a, b in zip(lanes, lanes[1:])), default=100) / 2.0
    markers = dumped_pictures(here, "_RaceItem(Clone)/_First")
    if len(markers) != 1:
        failures.append("frame {0} shows {1} leader markers, not 1".format(frame, len(markers)))
    else:
        my = markers[0]["rect"][1] + markers[0]["rect"][3] / 2.0
        placed = [l["place"] for l in lanes if abs(l["cy"] - my) < gap]
        if placed != [1]:
            failures.append("frame {0}: the leader marker stands on the lane placed {1}, not 1".format(
                frame, placed[0] if placed else "nowhere"))
    mine = [l for l in lanes if l["mine"]]
    if len(mine) != 1:
        failures.append("frame {0} shows {1} boats of the player's colour, not 1".format(frame, len(mine)))
    elif "rank" in check:
        shown = [n for n in dumped_nodes(lines, check["rank"]) if n["frame"] <= frame]
        number = re.match(r"\s*(\d+)", shown[-1].get("text", "")) if shown else None
        if number is None:
            failures.append("the rank node {0} shows no number by frame {1}".format(check["rank"], frame))
        elif int(number.group(1)) != mine[0]["place"]:
            failures.append("the rank node {0} shows {1}; the player's boat is placed {2}".format(
                check["rank"], number.group(1), mine[0]["place"]))
    return failures


def misranked_rows(lines, name):
    """What is wrong with the rows of the ranking list's last dump (see ranking_rows)."""
    shown = [l for l in dumped_nodes(lines, name) if l.get("text")]
    if not shown:
        return ["the ranking list {0} was never dumped with rows".format(name)]
    cells = [c.strip() for c in shown[-1]["text"].split("|")]
    if len(cells) % 3:
        return ["frame {0}: the ranking list shows {1} cells, not rows of rank, name and score: {2}".format(
            shown[-1]["frame"], len(cells), shown[-1]["text"])]
    rows = [cells[i:i + 3] for i in range(0, len(cells), 3)]
    problems = []
    ranks = [r[0] for r in rows]
    if ranks != [str(i + 1) for i in range(len(rows))]:
        problems.append("the rows are ranked {0}, not 1 to {1}".format(", ".join(ranks), len(rows)))
    names = [r[1] for r in rows]
    if any(not n for n in names):
        problems.append("a row has no name: {0}".format(shown[-1]["text"]))
    twice = sorted({n for n in names if n and names.count(n) > 1})
    if twice:
        problems.append("names shown twice: {0}".format(", ".join(twice)))
    scores = [int(r[2]) if r[2].isdigit() else None for r in rows]
    if None in scores or scores != sorted(scores, reverse=True):
        problems.append("the scores do not fall down the list: {0}".format(", ".join(r[2] for r in rows)))
    numbers = [int(m.group(1)) for m in (re.search(r"(\d+)$", n) for n in names) if m]
    if numbers != sorted(numbers):
        problems.append("the numbered names are out of their rows' order: {0}".format(", ".join(names)))
    return problems


def misplaced_pointer(lines, check):
    """What is wrong with the tip's pointer in the dumps that show its box (see pointer_at)."""
    dumps = {}
    for l in lines:
        if l.get("event") == "picture" and drawn(l):
            dumps.setdefault((l["frame"], l["reason"]), []).append(l)
    problems, seen = [], 0
    panel = "open " + check["box"].split("/")[0]
    for (frame, reason), here in sorted(dumps.items()):
        boxes = dumped_pictures(here, check["box"])
        if not boxes or reason == panel:
            continue
        seen += 1
        pointers = [p for name in check["pointers"] for p in dumped_pictures(here, name)]
        targets = dumped_pictures(here, check["pointer_at"])
        if len(pointers) != 1 or len(targets) != 1:
            problems.append("frame {0} shows the tip with {1} pointers and {2} targets, not one of each".format(
                frame, len(pointers), len(targets)))
            continue
        bx, by, bw, bh = boxes[-1]["rect"]
        px, py, pw, ph = pointers[0]["rect"]
        tx, ty = centre(targets[0]["rect"])
        pcx, pcy = centre(pointers[0]["rect"])
        if rect_gap(boxes[-1]["rect"], pointers[0]["rect"]) > 1:
            problems.append("frame {0}: the pointer {1} stands apart from the box {2}".format(
                frame, pointers[0]["rect"], boxes[-1]["rect"]))
        above, below = ty < by, ty > by + bh
        if not (above and ty - 1 <= py and pcy < by) and not (below and py + ph <= ty + 1 and pcy > by + bh):
            problems.append("frame {0}: the pointer {1} does not stand between the box {2} and its target at {3}".format(
                frame, pointers[0]["rect"], boxes[-1]["rect"], (tx, ty)))
        if not bx <= pcx <= bx + bw:
            problems.append("frame {0}: the pointer at x {1:g} lies outside the box's width {2}".format(
                frame, pcx, boxes[-1]["rect"]))
        if check.get("aimed") and abs(pcx - tx) > targets[0]["rect"][2] / 4.0:
            problems.append("frame {0}: the pointer at x {1:g} aims beside its target at x {2:g}".format(frame, pcx, tx))
    if not seen:
        problems.append("no dump shows the tip's box {0}".format(check["box"]))
    return problems


def tip_over_row(lines, check, width, height):
    """What is wrong with the tip's box against the named row in the dumps that show the box
    (see tip_clear_of_row)."""
    dumps = {}
    for l in lines:
        if l.get("event") in ("picture", "node", "label") and drawn(l):
            dumps.setdefault((l["frame"], l["reason"]), []).append(l)
    problems, seen = [], 0
    panel = "open " + check["box"].split("/")[0]
    for (frame, reason), here in sorted(dumps.items()):
        boxes = [l for l in dumped_pictures(here, check["box"]) if l["rect"][2] > 0 and l["rect"][3] > 0]
        if not boxes or reason == panel:
            continue
        seen += 1
        box = boxes[-1]["rect"]
        problems.extend("frame {0}: {1}".format(frame, p) for p in off_screen("the tip's box", box, 0, width, height))
        plates = dumped_pictures(here, check["plates"])
        if not plates:
            problems.append("frame {0} shows the tip but no row {1}".format(frame, check["plates"]))
            continue
        rows = [list(p["rect"]) for p in plates]
        middles = [centre(p["rect"])[1] for p in plates]
        named = None
        for l in here:
            if "/" + check["parts"] not in "/" + l["path"] and not l["path"].startswith(check["parts"]):
                continue
            y = centre(l["rect"])[1]
            i = min(range(len(plates)), key=lambda k: abs(middles[k] - y))
            x0, y0 = min(rows[i][0], l["rect"][0]), min(rows[i][1], l["rect"][1])
            x1 = max(rows[i][0] + rows[i][2], l["rect"][0] + l["rect"][2])
            y1 = max(rows[i][1] + rows[i][3], l["rect"][1] + l["rect"][3])
            rows[i] = [x0, y0, x1 - x0, y1 - y0]
            if l["event"] in ("node", "label") and l.get("text", "").strip() == check["name"]:
                named = i
        if named is None:
            problems.append("frame {0} shows no row named \"{1}\"".format(frame, check["name"]))
        elif overlap_area(box, rows[named]) > 0:
            problems.append("frame {0}: the tip's box {1} lies over the row of \"{2}\" at {3}".format(
                frame, box, check["name"], rows[named]))
    if not seen:
        problems.append("no dump shows the tip's box {0}".format(check["box"]))
    return problems


def overlapping_buttons(lines, panel):
    """One text for each pair of the panel's buttons that overlap in some dump: its outermost
    tappable nodes, each with the pictures drawn under it (a badge, a time bar)."""
    inside = "/" + panel + "/"
    dumps = {}
    for l in lines:
        if l.get("event") in ("node", "picture") and inside in l["path"] and l["rect"][2] > 0 and l["rect"][3] > 0:
            dumps.setdefault((l["frame"], l["reason"]), []).append(l)
    found = {}
    for (frame, _), shown in sorted(dumps.items()):
        tappable = [l["path"] for l in shown if l["event"] == "node" and l.get("tappable")]
        buttons = [b for b in tappable if not any(b.startswith(o + "/") for o in tappable)]
        parts = {b: [l for l in shown if l["path"] == b or l["path"].startswith(b + "/")] for b in buttons}
        for i, a in enumerate(buttons):
            for b in buttons[i + 1:]:
                for x in parts[a]:
                    for y in parts[b]:
                        ax, ay, aw, ah = x["rect"]
                        bx, by, bw, bh = y["rect"]
                        w = min(ax + aw, bx + bw) - max(ax, bx)
                        h = min(ay + ah, by + bh) - max(ay, by)
                        key = (x["path"].split(inside, 1)[1], y["path"].split(inside, 1)[1])
                        if w > 0 and h > 0 and key not in found:
                            found[key] = "{0}: {1} {2} overlaps {3} {4} by {5}x{6} px (frame {7})".format(
                                panel, key[0], x["rect"], key[1], y["rect"], w, h, frame)
    return [found[k] for k in sorted(found)]


def unbase64(text):
    """The bytes of a stored Base64 text (None for none or a text that does not decode)."""
    try:
        return base64.b64decode(text, validate=True) if isinstance(text, str) else None
    except ValueError:
        return None


def snapshot_store(db, copy):
    """Keeps the game server's store as a run left it (a later run changes it)."""
    try:
        source = sqlite3.connect("file:{0}?mode=ro".format(db), uri=True)
        target = sqlite3.connect(copy)
        source.backup(target)
        target.close()
        source.close()
    except sqlite3.Error:
        pass  # no store yet: a check of that run's store reports it


def server_value(db, query, failures):
    """The first column of the query's first row in the game server's store; none (and a
    failure) when the store does not read or the query finds nothing."""
    try:
        connection = sqlite3.connect("file:{0}?mode=ro".format(db), uri=True)
        connection.create_function("unbase64", 1, unbase64, deterministic=True)
        row = connection.execute(query).fetchone()
        connection.close()
        value = row[0] if row else None
    except (sqlite3.Error, TypeError) as e:
        failures.append("the server's store {0} cannot be read: {1}".format(db, e))
        return None
    if value is None:
        # A query that finds nothing to compare must not pass as if it had.
        failures.append("the server's store gives no value for \"{0}\"".format(query))
    return value


def read_dump(path):
    lines = []
    if not os.path.exists(path):
        return lines
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            try:
                lines.append(json.loads(line))
            except ValueError:
                pass
    return lines


def team_state(db, here):
    """The team server's stored world in protobuf text form, or None and why."""
    protoc = shutil.which("protoc")
    if protoc is None:
        return None, "protoc is not installed"
    try:
        connection = sqlite3.connect("file:{0}?mode=ro".format(db), uri=True)
        row = connection.execute("SELECT data FROM team_state").fetchone()
        connection.close()
    except sqlite3.Error as e:
        return None, str(e)
    if row is None:
        return None, "the store holds no team state"
    src = os.path.join(here, "..", "..", "src")
    done = subprocess.run([protoc, "-I" + os.path.join(src, "net", "team"), "-I" + os.path.join(src, "teamserver"),
                           "--decode", "TeamServerState.World", "proto/teamstate.proto"],
                          input=bytes(row[0]), capture_output=True)
    if done.returncode != 0:
        return None, done.stderr.decode("utf-8", "replace").strip()
    return done.stdout.decode("utf-8", "replace"), ""


def start_game_server(program, folder, log_path, extra=()):
    """orvik-server on a free loopback port over the store in folder, its team server on another:
    (process, port, None), or (None, None, why); the team server's port, when it announced one, is
    the process's team_port. extra: more of its options (the store it serves: ["--store", "0", ...])."""
    if not program:
        return None, None, "no --orvik-server given"
    log = open(log_path, "w", encoding="utf-8")
    command = [program] + list(extra) if extra and extra[0] == "--store" else \
        [program, "--serve", "0", "--data-dir", folder, "--team-port", "0"] + list(extra)
    server = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT)
    for _ in range(200):
        with open(log_path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        found = re.search(r"listening on 127\.0\.0\.1:(\d+)", text)
        # the team server is announced after the game server, or its failure logged
        team = re.search(r"orvik-server team server on 127\.0\.0\.1:(\d+)", text)
        if found and (team or "no team server" in text or extra and extra[0] == "--store"):
            server.team_port = int(team.group(1)) if team else None
            return server, int(found.group(1)), None
        if server.poll() is not None:
            break
        time.sleep(0.05)
    stop_game_server(server)
    with open(log_path, encoding="utf-8", errors="replace") as f:
        return None, None, f.read()[-400:] or "no output"


def stop_game_server(server):
    if server.poll() is None:
        server.terminate()
        try:
            server.wait(timeout=10)
        except subprocess.TimeoutExpired:
            server.kill()
            server.wait()


def damage_files(data, damages):
    """Damages files of the data folder as a crash or a bad disk would; the reasons it could not,
    one a damage."""
    problems = []
    for damage in damages:
        paths = sorted(glob.glob(os.path.join(data, damage["file"])))
        if not paths:
            problems.append("no file {0} to damage".format(damage["file"]))
        for path in paths:
            size = os.path.getsize(path)
            if "keep" in damage:
                os.truncate(path, int(size * damage["keep"]))
            elif "cut" in damage:
                os.truncate(path, max(0, size - damage["cut"]))
            elif "text" in damage:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(damage["text"])
            elif damage.get("remove"):
                os.remove(path)
                print("damaged {0}: {1} bytes, removed".format(path, size))
                continue
            else:
                problems.append("damage {0} says nothing to do".format(json.dumps(damage)))
            print("damaged {0}: {1} bytes, now {2}".format(path, size, os.path.getsize(path)))
    return problems


# A time at which every journey that names no clock of its own has passed.
JOURNEY_CLOCK = datetime.datetime(2026, 12, 30, 8, 0, 0, tzinfo=datetime.timezone.utc)


def run_clock(run, number):
    """The run's --clock: its own, or JOURNEY_CLOCK a minute on for each run before it."""
    run_args = run.get("args", [])
    if "--clock" in run_args[:-1]:
        return run_args[run_args.index("--clock") + 1], []
    clock = (JOURNEY_CLOCK + datetime.timedelta(minutes=number - 1)).strftime("%Y-%m-%dT%H:%M:%SZ")
    return clock, ["--clock", clock]


def steps_text(here, run):
    """What a run's steps are made of: its script and, when a step names a clearing list
    ("@name"), the pop_ups.json the game reads them from beside it."""
    with open(os.path.join(here, run["steps"]), encoding="utf-8") as f:
        text = f.read()
    if '"@' in text:
        with open(os.path.join(here, "pop_ups.json"), encoding="utf-8") as f:
            lists = f.read()
        # the game skips a step naming an unknown list with a logged error; a journey stops here
        named = json.loads(lists)
        for line in text.splitlines():
            step = json.loads(line) if line.strip().startswith("{") else {}
            for entry in step.get("clearing", []):
                if isinstance(entry, str) and entry.startswith("@") and entry[1:] not in named:
                    raise SystemExit("{0}: no pop-up list \"{1}\" in pop_ups.json".format(run["steps"], entry))
        text += lists
    return text


def build_identity(orvik, here):
    """The game and its content as built and as read from the sources (the layouts are read from
    content/ itself): a kept opening made by another build or other content is not reused."""
    program = os.stat(orvik)
    newest, count = 0, 0
    for folder in (os.path.join(os.path.dirname(os.path.abspath(orvik)), "content"),
                   os.path.join(here, os.pardir, os.pardir, "content")):
        for root, _, files in os.walk(folder):
            for name in files:
                newest = max(newest, os.stat(os.path.join(root, name)).st_mtime_ns)
                count += 1
    return "{0}:{1}:{2}:{3}".format(program.st_size, program.st_mtime_ns, newest, count)


def run_key(previous, run, here):
    """The opening a run ends in: the key of the runs before it (the first run's: the build),
    the run as written, the text of its steps and of the files its arguments name."""
    digest = hashlib.sha256(previous.encode())
    digest.update(json.dumps(run, sort_keys=True).encode())
    digest.update(steps_text(here, run).encode())
    for arg in run.get("args", []):
        path = arg.replace("{here}", here)
        if "{here}" in arg and os.path.isfile(path):
            with open(path, "rb") as f:
                digest.update(f.read())
    return digest.hexdigest()[:24]


# What a run leaves behind, by its file name pattern (N: the run's number).
RUN_OUTPUTS = ("ui-dump-{0}.jsonl", "last-{0}.png", "stats-{0}.json", "server-state-{0}.db", "run-{0}.log")


def copy_outputs(source, target, number):
    """Copies what run `number` left in one folder into another."""
    for pattern in RUN_OUTPUTS:
        name = pattern.format(number)
        if os.path.exists(os.path.join(source, name)):
            shutil.copy2(os.path.join(source, name), os.path.join(target, name))


def restore_opening(kept, work, data, number):
    """Copies a kept opening's data folder and its run's outputs into this journey's work
    folder; its output text, or None when none is kept."""
    if not os.path.exists(os.path.join(kept, "done")):
        return None
    shutil.rmtree(data, ignore_errors=True)
    shutil.copytree(os.path.join(kept, "data"), data, symlinks=True)
    copy_outputs(kept, work, number)
    with open(os.path.join(work, "run-{0}.log".format(number)), encoding="utf-8", errors="replace") as f:
        return f.read()


def keep_opening(kept, work, data, number):
    """Keeps the data folder and outputs a run left, for the journeys that begin the same way."""
    scratch = kept + ".part"
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    shutil.copytree(data, os.path.join(scratch, "data"), symlinks=True)
    copy_outputs(work, scratch, number)
    open(os.path.join(scratch, "done"), "w").close()
    shutil.rmtree(kept, ignore_errors=True)
    os.rename(scratch, kept)


def untidy_tiles(lines, tiles, inset):
    """Failures for each tile (a node, path suffix) whose drawn texts and pictures, grouped by the
    first part of their paths below their common one, overlap another group's, or whose text runs
    closer than inset pixels to the tile's edge (a badge's count may lie in its jutting badge)."""
    def overlap(a, b):
        ax, ay, aw, ah = a
        bx, by, bw, bh = b
        return min(ax + aw, bx + bw) - max(ax, bx) > 1 and min(ay + ah, by + bh) - max(ay, by) > 1

    def inside(a, b, margin):
        ax, ay, aw, ah = a
        bx, by, bw, bh = b
        return ax >= bx + margin - 0.5 and ay >= by + margin - 0.5 and \
            ax + aw <= bx + bw - margin + 0.5 and ay + ah <= by + bh - margin + 0.5

    failures = []
    for tile in tiles:
        # [tile, what its parts lie in]: a tile whose labels are its button's siblings
        tile, within = (tile, None) if isinstance(tile, str) else tile
        shown = dumped_nodes(lines, tile)
        if not shown:
            failures.append("tile {0} was never dumped".format(tile))
            continue
        node = shown[-1]
        frame, root, box = node["frame"], node["path"] + "/", node["rect"]
        if within is not None:
            root = node["path"][:node["path"].rindex(within) + len(within)] + "/"
        parts = []
        for l in lines:
            if l.get("frame") != frame or not l.get("path", "").startswith(root):
                continue
            if l.get("event") in ("node", "label") and l.get("text", "").strip() and "ink" in l:
                parts.append(("text", l["path"][len(root):], l["ink"], l["text"]))
            elif l.get("event") == "picture" and "drawn" in l and l.get("alpha", 1) >= 0.5 and \
                    l["rect"][2] * l["rect"][3] < 0.5 * box[2] * box[3]:
                parts.append(("picture", l["path"][len(root):], l["rect"], l["path"].rsplit("/", 1)[-1]))
        if not parts:
            failures.append("tile {0} draws nothing".format(tile))
            continue
        common = os.path.commonprefix([p[1].split("/")[:-1] for p in parts])
        group = lambda p: p[1].split("/")[len(common)]
        for i, a in enumerate(parts):
            for b in parts[i + 1:]:
                if group(a) != group(b) and overlap(a[2], b[2]):
                    failures.append("frame {0}: in {1}, {2} \"{3}\" at {4} overlaps {5} \"{6}\" at {7}".format(
                        frame, tile, a[0], a[3], a[2], b[0], b[3], b[2]))
            if a[0] != "text" or inside(a[2], box, inset):
                continue
            badges = [p for p in parts if p[0] == "picture" and group(p) == group(a) and not inside(p[2], box, 0)]
            if not any(inside(a[2], p[2], 0) for p in badges):
                failures.append("frame {0}: text \"{1}\" at {2} is not {3} px inside {4} at {5}".format(
                    frame, a[3], a[2], inset, tile, box))
    return failures


def not_inside(lines, name, around, margin, at_most=None):
    """Failures when, in the last dump that shows both (path suffixes), the first's rectangle (a
    text's ink) does not lie margin pixels inside the second's, or lies further in than at_most
    ([left, top, right, bottom], None for any) on a side."""
    def shown(l, n):
        return l.get("event") in ("node", "label", "picture") and "rect" in l and \
            (l["path"] == n or l["path"].endswith("/" + n))

    both = sorted({l["frame"] for l in lines if shown(l, name)} & {l["frame"] for l in lines if shown(l, around)})
    if not both:
        return ["no dump shows both {0} and {1}".format(name, around)]
    a = [l for l in lines if l["frame"] == both[-1] and shown(l, name)][-1]
    b = [l for l in lines if l["frame"] == both[-1] and shown(l, around)][-1]
    x, y, w, h = a.get("ink", a["rect"])
    bx, by, bw, bh = b["rect"]
    mx, my = margin if isinstance(margin, list) else (margin, margin)
    if x < bx + mx - 0.5 or y < by + my - 0.5 or x + w > bx + bw - mx + 0.5 or y + h > by + bh - my + 0.5:
        return ["frame {0}: {1} at {2} is not {3} px inside {4} at {5}".format(
            both[-1], a["path"], [x, y, w, h], margin, b["path"], b["rect"])]
    gaps = [x - bx, y - by, bx + bw - x - w, by + bh - y - h]
    for side, gap, most in zip(("left", "top", "right", "bottom"), gaps, at_most or []):
        if most is not None and gap > most + 0.5:
            return ["frame {0}: {1} at {2} lies {3:g} px in from the {4} of {5} at {6}, more than {7}".format(
                both[-1], a["path"], [x, y, w, h], gap, side, b["path"], b["rect"], most)]
    return []


def loose_plates(run_lines, rows, margin):
    """Failures of plates_hold: run_lines holds (run number, dump lines) of the runs read."""
    failures = []
    for row in rows:
        shown = False
        for number, lines in run_lines:
            names = [row["text"], row["plate"]] + ([row["tile"]] if "tile" in row else [])
            if any(dumped_last(lines, n) is None for n in names):
                continue
            shown = True
            failures.extend("run {0}: {1}".format(number, f)
                            for f in not_inside(lines, row["text"], row["plate"], margin))
            if "tile" in row:
                failures.extend("run {0}: {1}".format(number, f)
                                for f in not_inside(lines, row["plate"], row["tile"], 0))
        if not shown:
            failures.append("no run read shows {0} on {1}".format(row["text"], row["plate"]))
    return failures


def dumped_last(lines, name):
    """The last node, label or picture line of the path suffix with a rectangle, or None."""
    found = [l for l in lines if l.get("event") in ("node", "label", "picture") and "rect" in l and
             (l["path"] == name or l["path"].endswith("/" + name))]
    return found[-1] if found else None


def covered_texts(lines, mover, still):
    """Failures for each dump in which a text or picture drawn under the path part `mover`
    overlaps a text drawn under the path part `still`."""
    def under(l, part):
        return "/" + part + "/" in l.get("path", "") or l.get("path", "").endswith("/" + part)

    def drawn_rect(l):
        if l.get("event") in ("node", "label") and l.get("text", "").strip() and "ink" in l:
            return l["ink"]
        if l.get("event") == "picture" and "drawn" in l and l.get("alpha", 1) >= 0.5:
            return l["rect"]
        return None

    moving = [(l, drawn_rect(l)) for l in lines if under(l, mover) and drawn_rect(l) is not None]
    if not moving:
        return ["no dump draws anything under {0}".format(mover)]
    texts = [l for l in lines if under(l, still) and l.get("event") in ("node", "label") and
             l.get("text", "").strip() and "ink" in l]
    for l, rect in moving:
        for t in texts:
            if t["frame"] == l["frame"] and t.get("reason") == l.get("reason") and overlap_area(rect, t["ink"]) > 1:
                return ["frame {0}: {1} at {2} covers \"{3}\" at {4}".format(
                    l["frame"], l["path"], rect, t["text"], t["ink"])]
    return []


def missed_target(lines, flyer, target, within):
    """Failures unless the last two dumps that draw the flyer (path suffix) have it moving toward
    the target's centre (a picture or node, path suffix, its last dump) along a line that passes
    within that many pixels of it."""
    shown = [l for l in dumped_pictures(lines, flyer) if l.get("alpha", 1) > 0]
    frames = sorted({l["frame"] for l in shown})
    if len(frames) < 2:
        return ["fewer than two dumps draw {0}".format(flyer)]
    spots = [centre([l for l in shown if l["frame"] == f][-1]["rect"]) for f in frames[-2:]]
    aim = dumped_last(lines, target)
    if aim is None:
        return ["no dump shows {0}".format(target)]
    goal = centre(aim["rect"])
    (ax, ay), (bx, by) = spots
    dx, dy = bx - ax, by - ay
    length = math.hypot(dx, dy)
    if length == 0:
        return ["{0} stands still in its last two dumps".format(flyer)]
    if math.hypot(goal[0] - bx, goal[1] - by) >= math.hypot(goal[0] - ax, goal[1] - ay):
        return ["{0} moves away from {1} at {2}".format(flyer, target, goal)]
    off = abs(dx * (goal[1] - ay) - dy * (goal[0] - ax)) / length
    if off > within:
        return ["{0}, from {1} to {2}, heads {3:.0f} px beside {4} at {5}".format(flyer, spots[0], spots[1], off,
                                                                                target, goal)]
    return []


def no_trail(lines, flyer, copies, at_least):
    """Failures unless some dump draws the flying picture (path suffix) with at least that many
    of its copies (path suffix) behind it: each fainter than it and no two on one spot."""
    best = 0
    for frame in sorted({l["frame"] for l in dumped_pictures(lines, flyer)}):
        flying = [l for l in dumped_pictures(lines, flyer) if l["frame"] == frame]
        if not flying:
            continue
        alpha = flying[-1].get("alpha", 1)
        spots = set()
        for c in dumped_pictures(lines, copies):
            if c["frame"] == frame and 0 < c.get("alpha", 1) < alpha:
                x, y, w, h = c["rect"]
                spots.add((round((x + w / 2) / 2), round((y + h / 2) / 2)))
        best = max(best, len(spots))
        if best >= at_least:
            return []
    return ["no dump draws {0} with {1} fainter copies {2} behind it on their own spots (at most {3})".format(
        flyer, at_least, copies, best)]


def not_stacked(lines, names, gap_at_most):
    """Failures when, in the last dump that shows all the pictures or nodes (path suffixes), they do
    not stand one under the other in order, each no more than gap_at_most pixels under the one
    before it and none over the next."""
    def shown(name):
        return {(l["frame"], l.get("reason")): l["rect"] for l in dumped_pictures(lines, name) + dumped_nodes(lines, name)
                if l["rect"][2] > 0 and l["rect"][3] > 0}
    found = [shown(name) for name in names]
    common = set.intersection(*(set(f) for f in found)) if found else set()
    if not common:
        return ["no dump shows all of {0}".format(", ".join(names))]
    dump = max(common)
    rects = [f[dump] for f in found]
    for (a, ra), (b, rb) in zip(zip(names, rects), list(zip(names, rects))[1:]):
        gap = rb[1] - (ra[1] + ra[3])
        if not 0 <= gap <= gap_at_most:
            return ["frame {0}: {1} starts {2:g} pixels under the end of {3} (0 to {4})".format(
                dump[0], b, gap, a, gap_at_most)]
    return []


def not_kept_inside(lines, part, frame, margin):
    """Failures for the first dump in which a text's ink or a picture (path suffix part) lies less
    than margin pixels inside the picture or node (path suffix frame, or a list of them) of the same
    dump that holds it (a label on its cell's border, a badge over its frame's edge)."""
    shown = [l for l in dumped_pictures(lines, part) + dumped_nodes(lines, part) if l["rect"][2] > 0]
    if not shown:
        return ["no dump shows {0}".format(part)]
    frames = frame if isinstance(frame, list) else [frame]  # the first that the dump shows
    holders = [h for name in frames for h in dumped_pictures(lines, name) + dumped_nodes(lines, name)]
    for l in shown:
        around = [h for h in holders if h["frame"] == l["frame"] and l["path"].startswith(h["path"].rsplit("/", 1)[0])]
        if not around:
            return ["frame {0} shows {1} without {2}".format(l["frame"], l["path"], frame)]
        x, y, w, h = l.get("ink", l["rect"]) if l.get("text", "").strip() else l["rect"]
        fx, fy, fw, fh = around[0]["rect"]
        if x < fx + margin or y < fy + margin or x + w > fx + fw - margin or y + h > fy + fh - margin:
            return ["frame {0}: {1} at {2} is not {3} px inside {4} at {5}".format(
                l["frame"], l["path"], [x, y, w, h], margin, around[0]["path"], around[0]["rect"])]
    return []


def touching_pictures(lines, one, other):
    """Failures for the first dump in which a picture drawn under the path part `one` overlaps
    one drawn under `other` (a corner button over a banner's end)."""
    def drawn(part):
        return [l for l in lines if l.get("event") == "picture" and "drawn" in l and l.get("alpha", 1) >= 0.5 and
                ("/" + part + "/" in l["path"] or l["path"].endswith("/" + part))]

    ones, others = drawn(one), drawn(other)
    if not ones or not others:
        return ["no dump draws {0}".format(one if not ones else other)]
    for a in ones:
        for b in others:
            if a["path"] != b["path"] and a["frame"] == b["frame"] and a.get("reason") == b.get("reason") and \
                    overlap_area(a["rect"], b["rect"]) > 1:
                return ["frame {0}: {1} at {2} overlaps {3} at {4}".format(a["frame"], a["path"], a["rect"], b["path"],
                                                                          b["rect"])]
    return []


def text_outside(lines, label, node):
    """Failures for each dump in which the label (path suffix) is drawn on more than one line or
    its text's rectangle ("ink") runs out of the node's or picture's (path suffix) in the same dump."""
    shown = [l for l in lines if l.get("event") in ("node", "label") and l["path"].endswith(label) and "ink" in l]
    if not shown:
        return ["no dump shows the text of {0}".format(label)]
    for l in shown:
        around = [n for n in dumped_nodes(lines, node) + dumped_pictures(lines, node) if n["frame"] == l["frame"]]
        if not around:
            return ["frame {0} shows {1} without {2}".format(l["frame"], label, node)]
        x, y, w, h = l["ink"]
        nx, ny, nw, nh = around[-1]["rect"]
        if l.get("lines", 1) != 1 or x < nx - 1 or y < ny - 1 or x + w > nx + nw + 1 or y + h > ny + nh + 1:
            return ["frame {0}: \"{1}\" of {2} drawn on {3} lines at {4}, out of {5} at {6}".format(
                l["frame"], l["text"], label, l.get("lines", 1), l["ink"], node, around[-1]["rect"])]
    return []


def offer_level_patch(args, data, name):
    """Puts the level file `name` of --levels where the game server offers level patches
    ("LevelPatches/<app version>/<rv>.txt", Base64 text) for the game's version, one rv above
    any there; the reason it could not, if any."""
    if not args.levels:
        return "a level patch needs --levels"
    try:
        with open(os.path.join(args.levels, name + ".bytes"), "rb") as f:
            levels = f.read()
        info = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Assets", "GameMain",
                            "Configs", "BuildInfo.json")
        with open(info, encoding="utf-8-sig") as f:
            major, minor = json.load(f)["GameVersion"].split(".")[:2]
    except (OSError, ValueError, KeyError) as e:
        return "no level patch {0}: {1}".format(name, e)
    # the protocol's version number the client sends: major * 10000 + minor
    folder = os.path.join(data, "GameServer", "LevelPatches", str(int(major) * 10000 + int(minor)))
    os.makedirs(folder, exist_ok=True)
    rvs = [int(n[:-4]) for n in os.listdir(folder) if n.endswith(".txt") and n[:-4].isdigit()]
    with open(os.path.join(folder, "{0}.txt".format(max(rvs, default=0) + 1)), "w", encoding="ascii") as f:
        f.write(base64.b64encode(levels).decode("ascii"))
    return None


def set_language(data, language):
    """Stores the language setting in the data folder, as the settings screen does."""
    path = os.path.join(data, "Settings.json")
    try:
        with open(path, encoding="utf-8") as f:
            settings = json.load(f)
    except (OSError, ValueError):
        settings = {"version": 1, "values": {}}
    settings.setdefault("values", {})["Setting.Language"] = language
    # a journey's first run may set its language before the game has made the folder
    os.makedirs(data, exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(settings, f)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--orvik", required=True)
    parser.add_argument("--journey", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--timeout", type=int, default=280)
    parser.add_argument("--orvik-server", help="the game server program, for runs marked online")
    parser.add_argument("--openings", help="a folder where runs keep their data for journeys that begin alike")
    parser.add_argument("--levels", help="the folder of the level files compiled from tests/journeys/levels/")
    args = parser.parse_args()

    with open(args.journey, encoding="utf-8") as f:
        journey = json.load(f)
    here = os.path.dirname(os.path.abspath(args.journey))
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    data = os.path.join(args.work, "data")
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    failures = []
    out = ""
    outs, dumps = [], []
    shots, stores = [], []
    key = build_identity(args.orvik, here) if args.openings else ""
    for number, run in enumerate(journey["runs"], 1):
        dump = os.path.join(args.work, "ui-dump-{0}.jsonl".format(number))
        shot = os.path.join(args.work, "last-{0}.png".format(number))
        stats = os.path.join(args.work, "stats-{0}.json".format(number))
        store_copy = os.path.join(args.work, "server-state-{0}.db".format(number))
        tail = run.get("tail", 600)
        steps = os.path.join(here, run["steps"])  # in its folder, beside the lists it names
        # the team server stand-in on a port the system gives, so journeys run side by side
        command = [args.orvik, "--headless", "--data-dir", data, "--frames", str(run.get("frames", 6000)),
                   "--input", steps, "--ui-dump", dump, "--team-port", "0"] + \
                  (["--input-tail", str(tail)] if tail is not None else []) + \
                  (["--bot-board"] if run.get("bot_board", True) else []) + ["--screenshot", shot, "--stats", stats] + \
                  [arg.replace("{here}", here) for arg in run.get("args", [])]
        clock, clock_args = run_clock(run, number)
        command += clock_args
        lock = None
        if args.openings:
            key = run_key(key, run, here)
            kept = os.path.join(args.openings, key)
            os.makedirs(args.openings, exist_ok=True)
            lock = open(kept + ".lock", "w")
            fcntl.flock(lock, fcntl.LOCK_EX)  # one journey makes an opening; the others wait and copy it
            out = restore_opening(kept, args.work, data, number)
            if out is not None:
                fcntl.flock(lock, fcntl.LOCK_UN)
                lock.close()
                print("run {0}: begun as kept in {1}".format(number, kept))
                outs.append(out)
                dumps.append(dump)
                shots.append(shot)
                stores.append(store_copy)
                continue
        if run.get("damage"):
            problems = damage_files(data, run["damage"])
            if problems:
                failures += ["run {0}: {1}".format(number, p) for p in problems]
                break
        if run.get("language"):
            set_language(data, run["language"])
        if run.get("level_patch"):
            problem = offer_level_patch(args, data, run["level_patch"])
            if problem:
                failures.append("run {0}: {1}".format(number, problem))
                break
        if run.get("server_setup"):
            db = os.path.join(data, "GameServer", "GameServer.db")
            try:
                connection = sqlite3.connect("file:{0}?mode=rw".format(db), uri=True)
                with connection:
                    for statement in run["server_setup"]:
                        connection.execute(statement)
                connection.close()
            except sqlite3.Error as e:
                failures.append("run {0}: the server's store {1} cannot be set up: {2}".format(number, db, e))
                break
        server = None
        store = None
        store_folder = os.path.join(args.work, "store")
        if run.get("store"):
            store, store_port, why = start_game_server(
                args.orvik_server, None, os.path.join(args.work, "store-{0}.log".format(number)),
                ["--store", "0", "--store-dir", store_folder, "--store-answer", run["store"]])
            if store is None:
                failures.append("run {0}: the store did not start: {1}".format(number, why))
                break
            command += ["--store", "http://127.0.0.1:{0}/".format(store_port)]
        if run.get("online"):
            store_key = os.path.join(store_folder, "store-public.pem")
            server, port, why = start_game_server(args.orvik_server, os.path.join(data, "GameServer"),
                                                  os.path.join(args.work, "server-{0}.log".format(number)),
                                                  [arg.replace("{here}", here) for arg in run.get("server_args", [])] +
                                                  ["--clock", clock] +
                                                  (["--store-key", store_key] if os.path.exists(store_key) else []))
            if server is None:
                failures.append("run {0}: orvik-server did not start: {1}".format(number, why))
                if store is not None:
                    stop_game_server(store)
                break
            command += ["--server", "http://127.0.0.1:{0}".format(port)]
            if server.team_port:
                # the team connection goes to the team server orvik-server announced
                command[command.index("--team-port") + 1] = str(server.team_port)
        print("run {0}:".format(number), " ".join(command))
        try:
            done = subprocess.run(command, capture_output=True, text=True, errors="replace", timeout=args.timeout,
                                  env=env)
            code, out = done.returncode, done.stdout + done.stderr
        except subprocess.TimeoutExpired as e:
            code = "timeout"
            out = "".join(x.decode("utf-8", "replace") if isinstance(x, bytes) else (x or "")
                          for x in (e.stdout, e.stderr))
        finally:
            if server is not None:
                stop_game_server(server)
            if store is not None:
                stop_game_server(store)
        outs.append(out)
        dumps.append(dump)
        shots.append(shot)
        stores.append(store_copy)
        snapshot_store(os.path.join(data, "GameServer", "GameServer.db"), stores[-1])
        with open(os.path.join(args.work, "run-{0}.log".format(number)), "w", encoding="utf-8") as f:
            f.write(out)
        failed_before = len(failures)
        # Every image a journey shows has art: none is drawn as a placeholder.
        try:
            with open(stats, encoding="utf-8") as f:
                counted = json.load(f)
            if counted.get("placeholders", 0) != 0:
                failures.append("run {0}: {1} images drawn as placeholders: {2}".format(
                    number, counted["placeholders"], ", ".join(counted.get("placeholderNames", []))))
        except (OSError, ValueError) as e:
            if code == run.get("expect_exit", 0):
                failures.append("run {0}: no stats written ({1})".format(number, e))
        # A slot the composition left empty is a forgotten wiring: its call fails the journey.
        empty_calls = [l.strip() for l in out.splitlines() if "was called empty" in l]
        if empty_calls:
            failures.append("run {0}: {1} seam(s) called empty:{2}".format(
                number, len(empty_calls), "".join("\n    " + l for l in empty_calls)))
        if code != run.get("expect_exit", 0):
            steps = [l for l in out.splitlines() if "input script line" in l or "[ERROR]" in l]
            failures.append("run {0}: exit status {1}, not {2}{3}".format(
                number, code, run.get("expect_exit", 0), "".join("\n    " + l for l in steps[-4:])))
        if lock is not None:
            if len(failures) == failed_before:
                keep_opening(kept, args.work, data, number)
            fcntl.flock(lock, fcntl.LOCK_UN)
            lock.close()
        if code != run.get("expect_exit", 0):
            break
    last_lines = read_dump(dump)
    last_out = out
    statses = [os.path.join(args.work, "stats-{0}.json".format(n)) for n in range(1, len(outs) + 1)]
    for check in journey.get("checks", []):
        # a check reads the last run, or the run it names ("run": 2)
        lines, out, picture = last_lines, last_out, shot
        counted_file = statses[-1] if statses else ""
        store = os.path.join(data, "GameServer", "GameServer.db")
        if "run" in check:
            if not 1 <= check["run"] <= len(outs):
                failures.append("check {0}: run {1} did not finish".format(json.dumps(check), check["run"]))
                continue
            lines, out = read_dump(dumps[check["run"] - 1]), outs[check["run"] - 1]
            picture = shots[check["run"] - 1]
            counted_file = statses[check["run"] - 1]
            if check.get("store") == "run":
                store = stores[check["run"] - 1]
        if "panel_opened" in check:
            name = check["panel_opened"]
            if not any(l.get("event") == "open" and l.get("panel") == name for l in lines):
                opened = [l["panel"] for l in lines if l.get("event") == "open"]
                failures.append("panel {0} never opened (opened: {1})".format(name, ", ".join(opened) or "none"))
        elif "node_reached" in check:
            name = check["node_reached"]
            nodes = dumped_nodes(lines, name)
            if not any(l["hit"] == l["path"] and l["interactable"] for l in nodes):
                failures.append("node {0} was never shown where a tap reaches it{1}".format(
                    name, " (a tap there reaches {0})".format(nodes[-1]["hit"] or "nothing") if nodes else ""))
        elif "node_idle" in check:
            nodes = dumped_nodes(lines, check["node_idle"])
            if not nodes:
                failures.append("node {0} was never dumped".format(check["node_idle"]))
            elif nodes[-1]["interactable"]:
                failures.append("node {0} takes taps; it cannot act and must read so".format(check["node_idle"]))
        elif "node_hit" in check:
            nodes = dumped_nodes(lines, check["node_hit"])
            want = check["reaches"]
            hit = nodes[-1]["hit"] if nodes else None
            if not nodes or not hit or not (hit == want or hit.endswith("/" + want)):
                failures.append("a tap on {0} reaches {1}, not {2}".format(
                    check["node_hit"], (hit or "nothing") if nodes else "(never dumped)", want))
        elif "stats" in check:
            try:
                with open(counted_file, encoding="utf-8") as f:
                    counted = json.load(f)
            except (OSError, ValueError) as e:
                failures.append("no stats to check {0} ({1})".format(check["stats"], e))
                continue
            value = counted.get(check["stats"])
            names = counted.get(check["stats"][:-1] + "Names", [])
            if "named" in check and isinstance(value, int):
                names = [n for n in names if check["named"] in n]
                value = len(names)
            if not isinstance(value, int):
                failures.append("the stats have no count \"{0}\"".format(check["stats"]))
            elif value < check.get("at_least", value) or value > check.get("at_most", value):
                failures.append("the stats count {0} {1}, wanted {2} to {3}{4}".format(
                    value, check["stats"], check.get("at_least", "any"), check.get("at_most", "any"),
                    ": " + ", ".join(names) if names else ""))
        elif "log" in check:
            if check["log"] not in out:
                failures.append("the run never logged \"{0}\"".format(check["log"]))
        elif "log_lacks" in check:
            count = out.count(check["log_lacks"])
            if count:
                line = next(l for l in out.splitlines() if check["log_lacks"] in l)
                failures.append("the run logged \"{0}\" {1} time(s), first: {2}".format(
                    check["log_lacks"], count, line.strip()))
        elif "attempts_differ" in check:
            # each drawn seed line is followed by the opening of the board it seeded
            openings, attempt = [], None
            for line in out.splitlines():
                seeded = re.search(r"level (\w+): attempt (\d+) draws the board's seed (\d+)", line)
                if seeded:
                    attempt = seeded.groups() if seeded.group(1) == check["attempts_differ"] else None
                    continue
                opening = re.search(r"--bot-board: board \d+ opens on (\w+)", line)
                if opening and attempt:
                    openings.append((attempt, opening.group(1)))
                    attempt = None
            boards = [board for _, board in openings]
            if len(openings) < check.get("at_least", 2):
                failures.append("level {0} opened {1} board(s), at least {2} wanted: {3}".format(
                    check["attempts_differ"], len(openings), check.get("at_least", 2), openings))
            elif len(set(boards)) != len(boards):
                failures.append("attempts at level {0} opened the same board: {1}".format(
                    check["attempts_differ"], openings))
        elif "log_order" in check:
            at = 0
            for text in check["log_order"]:
                found = out.find(text, at)
                if found < 0:
                    failures.append("the run never logged \"{0}\"{1}".format(
                        text, " after what came before it" if at else ""))
                    break
                at = found + len(text)
        elif "server" in check:
            value = server_value(store, check["server"], failures)
            if value is not None and value < check.get("at_least", 1):
                failures.append("the server stored {0} for \"{1}\", at least {2} wanted".format(
                    value, check["server"], check.get("at_least", 1)))
            if value is not None and "at_most" in check and value > check["at_most"]:
                failures.append("the server stored {0} for \"{1}\", at most {2} wanted".format(
                    value, check["server"], check["at_most"]))
        elif "no_button_covered" in check:
            panel = "/" + check["no_button_covered"] + "/"
            covered = set()
            for l in lines:
                if l.get("event") != "node" or panel not in l["path"] or not l["interactable"]:
                    continue
                path, hit = l["path"], l["hit"]
                # Another panel over it (a pop-up) is not the panel's own fault.
                if panel in hit and hit != path and not hit.startswith(path + "/") and \
                        not path.startswith(hit + "/"):
                    covered.add((path.split(panel, 1)[1], hit.split(panel, 1)[1]))
            for path, hit in sorted(covered):
                failures.append("{0}: a tap at the centre of {1} reaches {2}".format(
                    check["no_button_covered"], path, hit))
        elif "actors_placed" in check:
            for failure in misplaced_actors(lines, picture, check["actors_placed"], check.get("within", 80)):
                failures.append(failure)
        elif "bubble_at_speaker" in check:
            name, within, above = check["bubble_at_speaker"], check.get("within", 40), check.get("above", 220)
            bubbles = dumped_pictures(lines, name)
            if not bubbles:
                failures.append("no dump shows the bubble {0}".format(name))
            for bubble in bubbles:
                x, _ = centre(bubble["rect"])
                bottom = bubble["rect"][1] + bubble["rect"][3]
                # a speaker under the bubble: level with it across, its top a little below the bubble
                speakers = [l["rect"] for l in world_lines(lines, "actor") if l["frame"] == bubble["frame"] and
                            drawn(l) and l["id"] == check.get("speaker", l["id"]) and
                            abs(centre(l["rect"])[0] - x) <= within and 0 <= l["rect"][1] - bottom <= above]
                if not speakers:
                    failures.append("frame {0}: the bubble {1} at {2} stands over no speaker".format(
                        bubble["frame"], name, bubble["rect"]))
                    break
        elif "actors_shaped" in check:
            art = os.path.join(os.path.dirname(os.path.abspath(args.orvik)), "content", check["actors_shaped"])
            failures.extend(misshapen_actors(lines, art, check.get("within", 0.15)) if os.path.exists(art)
                            else ["the actors' picture {0} was not built".format(art)])
        elif "actors_in_room" in check:
            failures.extend(actors_outside_room(lines, check["actors_in_room"]))
        elif "actors_clear_of" in check:
            failures.extend(actors_under(lines, check["actors_clear_of"]))
        elif "world_once" in check:
            failures.extend(shown_twice(lines, check["world_once"]))
        elif "world_lit" in check:
            dark = check["dark_run"]
            if not 1 <= dark <= len(outs):
                failures.append("check {0}: run {1} did not finish".format(json.dumps(check), dark))
                continue
            for id in check["ids"]:
                levels = []
                for run_lines, run_picture in ((read_dump(dumps[dark - 1]), shots[dark - 1]), (lines, picture)):
                    listed = [l for l in world_lines(run_lines, check["world_lit"]) if l["id"] == id and drawn(l)]
                    levels.append(mean_brightness(run_picture, listed[-1]["rect"])
                                  if listed and os.path.exists(run_picture) else None)
                if None in levels:
                    failures.append("{0} {1} is not dumped drawn on both runs' last frames".format(
                        check["world_lit"], id))
                elif levels[1] < check.get("by", 1.1) * levels[0]:
                    failures.append("{0} {1} (brightness {2:.0f}) is not {3} times as bright as on run {4} "
                                    "({5:.0f})".format(check["world_lit"], id, levels[1], check.get("by", 1.1), dark,
                                                       levels[0]))
        elif "world_look" in check:
            failures.extend(wrong_looks(lines, picture, check))
        elif "curtain_card" in check:
            width, height = screen_size(picture, "the curtain", failures)
            if width is not None:
                failures.extend(bare_curtain(lines, check["curtain_card"], check["text"], check.get("covered", 0.05),
                                             width, height))
        elif "world_cells" in check:
            failures.extend(wrong_cells(lines, check["world_cells"], check["cells"], check.get("within", 0.1),
                                        check.get("at")))
        elif "text_inside" in check:
            failures.extend(text_outside(lines, check["text_inside"], check["node"]))
        elif "apart" in check:
            failures.extend(covered_texts(lines, check["apart"], check["from"]))
        elif "heads_to" in check:
            failures.extend(missed_target(lines, check["heads_to"], check["target"], check.get("within", 6)))
        elif "trail" in check:
            failures.extend(no_trail(lines, check["trail"], check["copies"], check.get("at_least", 3)))
        elif "node_inside" in check:
            failures.extend(not_inside(lines, check["node_inside"], check["of"], check.get("margin", 0),
                                       check.get("at_most")))
        elif "plates_hold" in check:
            read = check.get("runs", list(range(1, len(outs) + 1)))
            if not all(1 <= n <= len(outs) for n in read):
                failures.append("check {0}: a run it reads did not finish".format(json.dumps(check)[:80]))
                continue
            failures.extend(loose_plates([(n, read_dump(dumps[n - 1])) for n in read], check["plates_hold"],
                                         check.get("margin", 0)))
        elif "tiles_tidy" in check:
            failures.extend(untidy_tiles(lines, check["tiles_tidy"], check.get("inset", 3)))
        elif "beside" in check:
            failures.extend(not_beside(lines, check["beside"], check["text"], check["gap_at_most"]))
        elif "text_near" in check:
            # in: only the texts drawn under this path part
            shown = [l for l in lines if l.get("event") == "node" and check["text_near"] in l.get("text", "") and
                     check.get("in", "") in l.get("path", "")]
            if not shown:
                failures.append("no dumped node shows \"{0}\"".format(check["text_near"]))
            width, height = screen_size(picture, "text " + check["text_near"], failures) if check.get("on_screen") \
                else (None, None)
            for l in shown:
                targets = [n for n in dumped_nodes(lines, check["node"]) or dumped_pictures(lines, check["node"])
                           if n["frame"] == l["frame"]]
                if not targets:
                    failures.append("frame {0} shows \"{1}\" without {2} on the screen".format(
                        l["frame"], check["text_near"], check["node"]))
                    break
                x, y, w, h = l["rect"]
                tx, ty, tw, th = targets[-1]["rect"]
                # the gap between the text's rectangle (a point for a world label) and the node's
                gap = max(max(tx - (x + w), x - (tx + tw), 0), max(ty - (y + h), y - (ty + th), 0))
                if gap > check.get("within", 150):
                    failures.append("frame {0} shows \"{1}\" at {2}, {3:g} px from {4} at {5}".format(
                        l["frame"], check["text_near"], l["rect"], gap, check["node"], targets[-1]["rect"]))
                    break
                if check.get("on_screen") and (tx + tw / 2.0 > width or ty + th / 2.0 > height or
                                               tx + tw / 2.0 < 0 or ty + th / 2.0 < 0):
                    failures.append("frame {0} shows \"{1}\" while {2} at {3} is off the screen".format(
                        l["frame"], check["text_near"], check["node"], targets[-1]["rect"]))
                    break
        elif "kept_inside" in check:
            failures.extend(not_kept_inside(lines, check["kept_inside"], check["node"], check.get("margin", 0)))
        elif "pictures_apart" in check:
            failures.extend(touching_pictures(lines, check["pictures_apart"], check["from"]))
        elif "text_apart" in check:
            text, name = check["text_apart"], check["node"]
            with_text = {l["frame"] for l in lines if l.get("event") == "node" and text in l.get("text", "")}
            with_node = {l["frame"] for l in dumped_nodes(lines, name)}
            if not with_text or not with_node:
                failures.append("no dump shows \"{0}\"".format(text) if not with_text else
                                "node {0} was never dumped".format(name))
            # the frame the node came at, for each dump that shows it: the first of its run of dumps
            came, previous = {}, None
            for frame in sorted({l["frame"] for l in lines if "frame" in l}):
                if frame in with_node:
                    came[frame] = came[previous] if previous in with_node else frame
                previous = frame
            for frame in sorted(with_text & with_node):
                if frame - came[frame] < check.get("grace", 0):
                    continue
                failures.append("frame {0} shows \"{1}\" over {2}".format(frame, text, name))
                break
        elif "text_beside" in check:
            text, name = check["text_beside"], check["node"]
            with_node = {l["frame"] for l in dumped_nodes(lines, name) + dumped_pictures(lines, name)}
            if not with_node:
                failures.append("{0} was never dumped".format(name))
            for frame in sorted(with_node):
                saying = sorted({l["path"] for l in lines if l.get("frame") == frame and
                                 l.get("event") in ("node", "label") and l.get("text", "").strip() == text})
                if len(saying) > check.get("at_most", 1):
                    failures.append("frame {0} shows \"{1}\" on {2} beside {3}".format(frame, text, saying, name))
                    break
        elif "buttons_apart" in check:
            for failure in overlapping_buttons(lines, check["buttons_apart"]):
                failures.append(failure)
        elif "node_text" in check:
            name = check["node_text"]
            nodes = dumped_nodes(lines, name)
            text = nodes[-1].get("text", "") if nodes else None
            if text is None:
                failures.append("node {0} was never dumped".format(name))
            else:
                if "contains" in check and check["contains"] not in text:
                    failures.append("node {0} shows \"{1}\", without \"{2}\"".format(name, text, check["contains"]))
                if "lacks" in check and check["lacks"] in text:
                    failures.append("node {0} shows \"{1}\", with \"{2}\"".format(name, text, check["lacks"]))
                if "equals_server" in check:
                    value = server_value(store, check["equals_server"], failures)
                    if value is not None and text != str(value):
                        failures.append("node {0} shows \"{1}\"; the server stored {2}".format(name, text, value))
        elif "node_texts" in check:
            name = check["node_texts"]
            nodes = dumped_nodes(lines, name)
            if not nodes:
                failures.append("node {0} was never dumped".format(name))
            else:
                texts = [n.get("text", "") for n in nodes if n["frame"] == nodes[-1]["frame"]]
                if texts != check["equal"]:
                    failures.append("the nodes {0} show {1}, not {2}".format(name, texts, check["equal"]))
        elif "node_top" in check or "node_bottom" in check:
            edge = "node_top" if "node_top" in check else "node_bottom"
            name = check[edge]
            nodes = dumped_nodes(lines, name)
            height = screen_size(picture, "node " + name, failures)[1] if edge == "node_bottom" else 0
            if not nodes:
                failures.append("node {0} was never dumped".format(name))
            elif height is not None:
                _, y, _, h = nodes[-1]["rect"]
                gap = y if edge == "node_top" else height - (y + h)
                if not check.get("at_least", 0) <= gap <= check.get("at_most", gap):
                    failures.append("node {0} {1} {2:g} pixels {3}, not {4} to {5}".format(
                        name, "starts" if edge == "node_top" else "ends", gap,
                        "below the screen's top" if edge == "node_top" else "above the screen's bottom",
                        check.get("at_least", 0), check.get("at_most", "any")))
        elif "labels_arch" in check:
            name = check["labels_arch"]
            nodes = dumped_nodes(lines, name)
            last = [n for n in nodes if nodes and n["frame"] == nodes[-1]["frame"] and n.get("text")]
            centres = [n["rect"][1] + n["rect"][3] / 2.0 for n in last]
            if len(centres) < 3:
                failures.append("labels {0} were never dumped three or more at once".format(name))
            elif not (centres[0] > centres[len(centres) // 2] < centres[-1]):
                failures.append("labels {0} do not arch: centres {1}".format(
                    name, ", ".join("{0:g}".format(c) for c in centres)))
        elif "node_centred" in check:
            name = check["node_centred"]
            nodes = dumped_nodes(lines, name)
            width = screen_size(picture, "node " + name, failures)[0]
            if not nodes:
                failures.append("node {0} was never dumped".format(name))
            elif width is not None:
                x, _, w, _ = nodes[-1]["rect"]
                if abs(x + w / 2 - width / 2) > 2:
                    failures.append("node {0} stands at x {1}..{2}, not in the middle of {3}".format(
                        name, x, x + w, width))
        elif "picture_shown" in check:
            name = check["picture_shown"]
            pictures = dumped_pictures(lines, name)
            if not any(l["alpha"] >= 0.99 and check.get("sprite", "") in l["sprite"] for l in pictures):
                failures.append("picture {0} was never drawn opaque{1}".format(
                    name, " with a sprite holding " + check["sprite"] if "sprite" in check else ""))
        elif "badge_plain" in check:
            name = check["badge_plain"]
            shown = [l for l in dumped_pictures(lines, name) if l["alpha"] >= 0.99]
            if not shown:
                failures.append("badge {0} was never drawn opaque".format(name))
            else:
                art = os.path.join(os.path.dirname(os.path.abspath(args.orvik)), "content", shown[-1]["sprite"])
                if not os.path.exists(art):
                    failures.append("badge {0}: its sprite {1} was not built".format(name, art))
                elif marked_middle(art) > 0:
                    failures.append("badge {0}: its sprite {1} carries a mark under the count ({2} dark pixels)".format(
                        name, shown[-1]["sprite"], marked_middle(art)))
        elif "hand_points" in check:
            width, height = screen_size(picture, "the guide's hand", failures)
            if width is not None:
                failures.extend(misplaced_hand(lines, check, width, height))
        elif "picture_on_top" in check:
            failures.extend(covered_picture(lines, check["picture_on_top"], check.get("share", 0.1),
                                            check.get("sprite", "")))
        elif "clear_of" in check:
            shown = dumped_pictures(lines, check["clear_of"])
            if not shown:
                failures.append("no dump shows picture {0}".format(check["clear_of"]))
            for l in shown:
                others = [o for name in check["others"] for o in dumped_pictures(lines, name) + dumped_nodes(lines, name)
                          + dumped_labels(lines, name) if o["frame"] == l["frame"] and o["reason"] == l["reason"]]
                # A label counts by the rectangle its ink covers: its box may reach under a picture.
                over = next((o for o in others if overlap_area(l["rect"], o.get("ink", o["rect"]) if o["event"] == "label"
                                                               else o["rect"]) > 0), None)
                if over is not None:
                    failures.append("frame {0}: {1} {2} lies over {3} {4}".format(
                        l["frame"], l["path"], l["rect"], over["path"], over.get("ink", over["rect"])))
                    break
        elif "parts_inside" in check:
            failures.extend(parts_outside(lines, check))
        elif "stacked" in check:
            failures.extend(not_stacked(lines, check["stacked"], check["gap_at_most"]))
        elif "pictures_differ" in check:
            failures.extend(same_pictures(lines, check["pictures_differ"]))
        elif "card_shows_room" in check:
            failures.extend(card_unlike_room(lines, check["card_shows_room"], check["room"]))
        elif "picture_absent" in check:
            shown = dumped_pictures(lines, check["picture_absent"])
            if "while" in check:
                during = {l["frame"] for l in dumped_nodes(lines, check["while"]) + dumped_pictures(lines, check["while"])}
                if not during:
                    failures.append("{0} was never dumped".format(check["while"]))
                shown = [l for l in shown if l["frame"] in during]
            if shown:
                failures.append("frame {0} shows picture {1}{2}".format(
                    shown[0]["frame"], shown[0]["path"], " with " + check["while"] if "while" in check else ""))
        elif "picture_covers" in check:
            failures.extend(uncovered(lines, check["picture_covers"], check["node"], check.get("alpha", 0.5)))
        elif "pictures_land_in_order" in check:
            names = check["pictures_land_in_order"]
            landed = []
            for name in names:
                frames = [l["frame"] for l in dumped_pictures(lines, name) if l["alpha"] >= 0.99]
                landed.append(min(frames) if frames else None)
            if None in landed:
                failures.append("picture {0} never landed".format(names[landed.index(None)]))
            elif any(b < a for a, b in zip(landed, landed[1:])):
                failures.append("the pictures landed out of order (first drawn at frames {0})".format(landed))
            elif len(set(landed)) < 2:
                failures.append("the pictures {0} all landed in one dump (frame {1})".format(", ".join(names), landed[0]))
        elif "drawn_under" in check:
            name, over, under = check["drawn_under"], check.get("over", []), check.get("under", [])
            # its own name: the runs' dump list is read by the checks after this one
            ranked = {}
            for l in lines:
                if l.get("event") in ("node", "picture", "effect", "world") and "drawn" in l:
                    ranked.setdefault((l["frame"], l["reason"]), []).append(l)
            found = None

            def in_order(f):
                return all(r > f[1] for r in f[2]) and all(r < f[1] for r in f[3])
            for key, shown in sorted(ranked.items()):
                effect = [l["drawn"] for l in shown if l["event"] in ("effect", "world") and path_suffix(l["path"], name)]
                if not effect:
                    continue
                others = [[l["drawn"] for l in shown if l["event"] in ("node", "picture") and path_suffix(l["path"], o)]
                          for o in over + under]
                if all(r for r in others):
                    found = (key, min(effect), [min(r) for r in others[:len(over)]], [max(r) for r in others[len(over):]])
                    if in_order(found):
                        break
            if found is None:
                failures.append("no dump shows {0} drawn with {1}".format(name, ", ".join(over + under)))
            elif not in_order(found):
                failures.append("{0} (drawn {1}) is not drawn under {2} (drawn {3}) and over {4} (drawn {5}) at frame {6}"
                                .format(name, found[1], ", ".join(over), found[2], ", ".join(under), found[3],
                                        found[0][0]))
        elif "brighter" in check:
            ranks = []
            for name in (check["brighter"], check["than"]):
                shown = [l for l in lines if l.get("event") in ("node", "picture") and path_suffix(l["path"], name)]
                ranks.append(mean_brightness(picture, shown[-1]["rect"]) if shown and os.path.exists(picture) else None)
            if None in ranks:
                failures.append("{0} or {1} was never dumped or lies off the screenshot".format(
                    check["brighter"], check["than"]))
            elif ranks[0] < check.get("by", 2) * ranks[1]:
                failures.append("{0} (brightness {1:.0f}) is not {2} times as bright as {3} ({4:.0f})".format(
                    check["brighter"], ranks[0], check.get("by", 2), check["than"], ranks[1]))
        elif "field_focus" in check:
            name, caret = check["field_focus"], check["caret"]
            by_dump = {}
            for l in lines:
                if l.get("event") in ("node", "picture"):
                    by_dump.setdefault((l["frame"], l["reason"]), []).append(l)
            focused_at = None
            for key, shown in sorted(by_dump.items()):
                fields = [l for l in shown if l["event"] == "node" and path_suffix(l["path"], name) and "focused" in l]
                if not fields:
                    continue
                field = fields[-1]
                marks = [l for l in shown if l["event"] == "picture" and l["path"].startswith(field["path"] + "/") and
                         l["alpha"] > 0]
                carets = [l["rect"] for l in marks if l["path"].endswith("/Caret")]
                outline = [l for l in marks if "/FocusOutline/" in l["path"]]
                x, y, w, h = field["rect"]
                inside = [r for r in carets if x <= r[0] and r[0] + r[2] <= x + w and y <= r[1] and r[1] + r[3] <= y + h]
                if field["focused"] and field["caret"] == caret and field["caretShown"] and inside and len(outline) == 4:
                    focused_at = key
                elif focused_at and not field["focused"] and not carets and not outline:
                    focused_at = "left"
                    break
            if focused_at is None:
                failures.append("no dump shows {0} focused with its caret after {1} characters inside it and its "
                                "outline".format(name, caret))
            elif focused_at != "left":
                failures.append("no dump after frame {0} shows {1} unfocused without caret and outline".format(
                    focused_at[0], name))
        elif "node_counts_up" in check:
            name = check["node_counts_up"]
            values = []
            for l in dumped_nodes(lines, name):
                digits = re.sub(r"[^0-9]", "", l.get("text", ""))
                if digits:
                    values.append(int(digits))
            if len(values) < 2:
                failures.append("node {0} showed a number in fewer than two dumps ({1})".format(name, values))
            elif any(b < a for a, b in zip(values, values[1:])) or values[-1] <= values[0]:
                failures.append("node {0} did not count up: {1}".format(name, values))
            elif "from" in check and values[0] != check["from"]:
                failures.append("node {0} began at {1}, not {2}".format(name, values[0], check["from"]))
            elif "to" in check and values[-1] != check["to"]:
                failures.append("node {0} ended at {1}, not {2}".format(name, values[-1], check["to"]))
            elif "to_server" in check:
                stored = server_value(store, check["to_server"], failures)
                if stored is not None and values[-1] != stored:
                    failures.append("node {0} ended at {1}, the server stored {2}".format(name, values[-1], stored))
        elif "dump_texts" in check:
            shown = [l.get("text", "") for l in lines if l.get("event") == "node"]
            at = 0
            for text in check["dump_texts"]:
                found = next((i for i in range(at, len(shown)) if text in shown[i]), None)
                if found is None:
                    failures.append("no dumped node shows \"{0}\"{1}".format(
                        text, " after what came before it" if at else ""))
                    break
                at = found
        elif "figure_moves" in check:
            failures += figure_still(lines, check)
        elif "actors_move" in check:
            failures += actors_standing(lines, check["actors_move"], check["within"], check.get("actors", 1))
        elif "team_state" in check:
            state, error = team_state(os.path.join(data, "GameServer", "GameServer.db"), here)
            if state is None:
                failures.append("the team server's stored state cannot be read: {0}".format(error))
            else:
                for text in check["team_state"]:
                    if text not in state:
                        failures.append("the team server's state lacks \"{0}\"".format(text))
                for text in check.get("lacks", []):
                    if text in state:
                        failures.append("the team server's state holds \"{0}\"".format(text))
        elif "race_lanes" in check:
            failures.extend(misplaced_boats(lines, check, *screen_size(picture, check["race_lanes"], failures)))
        elif "ranking_rows" in check:
            failures.extend(misranked_rows(lines, check["ranking_rows"]))
        elif "tip_clear_of_row" in check:
            width, height = screen_size(picture, check["tip_clear_of_row"], failures)
            if width is not None:
                failures.extend(tip_over_row(lines, dict(check, box=check["tip_clear_of_row"]), width, height))
        elif "pointer_at" in check:
            failures.extend(misplaced_pointer(lines, check))
        elif "bar_fill" in check:
            name = check["bar_fill"]
            rect = last_rect_on_screenshot(lines, name, picture, failures)
            if rect is not None:
                share = bar_fill_share(picture, rect, check.get("bar_width", 3), check["hue"])
                if share is None:
                    failures.append("the bar around {0} lies off the screenshot".format(name))
                elif abs(share - check["share"]) > 0.1:
                    failures.append("the bar around {0} is filled to {1:.2f} of its width, not {2}".format(
                        name, share, check["share"]))
        elif "portrait_tone" in check:
            name = check["portrait_tone"]
            shown = [l for l in dumped_pictures(lines, name) if l["alpha"] >= 0.99]
            art = os.path.join(os.path.dirname(os.path.abspath(args.orvik)), "content",
                               shown[-1]["sprite"]) if shown else ""
            if not shown:
                failures.append("portrait {0} was never drawn opaque".format(name))
            elif not os.path.exists(art) or not os.path.exists(picture):
                failures.append("portrait {0}: no built art {1} or no screenshot".format(name, art))
            else:
                made = png_lines(art)
                own = oval_tone(art, (0, 0, made[0], made[1]))
                seen = oval_tone(picture, shown[-1]["rect"])
                if own is None or seen is None:
                    failures.append("portrait {0}: no colour inside its oval on the art or the frame".format(name))
                else:
                    turn = abs((seen[0] - own[0] + 180) % 360 - 180)
                    sat, val = seen[1] / own[1], seen[2] / own[2]
                    low_s, high_s = check.get("saturation", [0, 9])
                    low_v, high_v = check.get("value", [0, 9])
                    if turn > check.get("hue_within", 6) or not low_s <= sat <= high_s or not low_v <= val <= high_v:
                        failures.append("portrait {0} shows hue {1:.1f} (art {2:.1f}), saturation {3:.2f} and "
                                        "brightness {4:.2f} of its art's, not within {5} degrees, {6} and {7}".format(
                                            name, seen[0], own[0], sat, val, check.get("hue_within", 6),
                                            check.get("saturation"), check.get("value")))
        elif "node_hue" in check:
            name = check["node_hue"]
            rect = last_rect_on_screenshot(lines, name, picture, failures)
            if rect is not None:
                share = hue_share(picture, rect, check["hue"])
                if share is None:
                    failures.append("{0} lies off the screenshot".format(name))
                elif share < check["share"]:
                    failures.append("{0} shows its hue {1} over {2:.2f} of its rectangle on the last frame, "
                                    "not {3} (something drawn over it)".format(name, check["hue"], share,
                                                                              check["share"]))
        elif "inside_screen" in check:
            name = check["inside_screen"]
            shown = [l for l in lines if l.get("event") in ("node", "picture") and
                     (l["path"] == name or l["path"].endswith("/" + name))]
            width, height = screen_size(picture, name, failures)
            if not shown:
                failures.append("{0} was never dumped".format(name))
            elif width is not None:
                failures.extend(off_screen(name, shown[-1]["rect"], check.get("margin", 0), width, height))
        elif "text_height" in check:
            name = check["text_height"]
            shown = [l for l in lines if l.get("event") == "node" and "ink" in l and
                     (l["path"].startswith(name) or "/" + name in l["path"])]
            if not shown:
                failures.append("no dump shows a label {0} with its ink".format(name))
            width, height = screen_size(picture, name, failures) if check.get("on_screen") else (None, None)
            for l in shown:
                # per_line: the height of one line of a wrapped label
                high = l["ink"][3] / max(l.get("lines", 1), 1) if check.get("per_line") else l["ink"][3]
                x, y, w, h = l["ink"]
                if width is not None and (x < 0 or y < 0 or x + w > width or y + h > height):
                    failures.append("frame {0}: {1} \"{2}\" runs off the screen at {3}".format(
                        l["frame"], l["path"], l["text"], l["ink"]))
                    break
                if not check.get("at_least", 0) <= high <= check.get("at_most", high):
                    failures.append("frame {0}: {1} \"{2}\" is drawn {3} pixels high, not {4} to {5}".format(
                        l["frame"], l["path"], l["text"], high, check.get("at_least", 0), check.get("at_most", "any")))
                    break
        elif "room_framed" in check:
            width, height = screen_size(picture, "room " + check["room_framed"], failures)
            if width is not None:
                failures.extend(badly_framed_room(lines, check["room_framed"], width, height, check.get("wide", 0.6),
                                                  check.get("bars", ["/_TopUi/_MoveTop/", "/_BottomUI/"]),
                                                  check.get("every", False), check.get("clear", False)))
            if "backdrop" in check:
                gap = backdrop_blocks(picture, check["backdrop"])
                if gap is not None:
                    failures.append("the last frame shows the backdrop at {0}: the ground is not painted there".format(
                        list(gap)))
        elif "picture_wide" in check:
            shown = [l for l in dumped_pictures(lines, check["picture_wide"]) if drawn(l)]
            width, height = screen_size(picture, check["picture_wide"], failures)
            if not shown:
                failures.append("picture {0} was never drawn".format(check["picture_wide"]))
            elif width is not None:
                rect = shown[-1]["rect"]
                failures.extend(off_screen(shown[-1]["path"], rect, 0, width, height))
                if rect[2] < check["at_least"] * width:
                    failures.append("{0} is {1} px wide, under {2:.0%} of the {3} px screen".format(
                        shown[-1]["path"], rect[2], check["at_least"], width))
        elif "framed_above" in check:
            width, height = screen_size(picture, check["framed_above"], failures)
            if width is not None:
                failures.extend(framed_above(lines, check["framed_above"], check["kind"], check["id"],
                                             check.get("wide", 0.5), width, height))
        elif "clear_of_world" in check:
            failures.extend(over_world(lines, check["clear_of_world"], check["node"]))
        elif "world_inside_screen" in check or "world_covers_screen" in check:
            kind = check.get("world_inside_screen", check.get("world_covers_screen"))
            listed = world_lines(lines, kind)
            width, height = screen_size(picture, kind, failures)
            if not listed:
                failures.append("no dump lists a world object of kind {0}".format(kind))
            elif width is not None:
                x, y, w, h = listed[-1]["rect"]
                if "world_inside_screen" in check:
                    failures.extend(off_screen("the " + kind, listed[-1]["rect"], check.get("margin", 0), width, height))
                if "world_covers_screen" in check and (x > 0 or y > 0 or x + w < width or y + h < height):
                    failures.append("the {0} covers x {1}..{2}, y {3}..{4}, not the whole {5}x{6} screen".format(
                        kind, x, x + w, y, y + h, width, height))
        elif "screenshot_no_seam" in check:
            kind = check["screenshot_no_seam"]
            listed = world_lines(lines, kind)
            rect = listed[-1]["rect"] if listed else None
            if rect and "within" in check:  # only that part of the screen is looked at
                x, y, w, h = check["within"]
                x0, y0 = max(rect[0], x), max(rect[1], y)
                rect = [x0, y0, min(rect[0] + rect[2], x + w) - x0, min(rect[1] + rect[3], y + h) - y0]
            seams = bright_seams(picture, rect, check.get("share", 0.5)) if listed else None
            if not listed:
                failures.append("no dump lists a world object of kind {0}".format(kind))
            elif seams is None:
                failures.append("the {0} at {1} lies off the screenshot {2}".format(kind, rect, picture))
            elif seams:
                failures.append("the screenshot {0} shows bare lines across the {1}: {2}".format(
                    picture, kind, ", ".join("{0} {1}".format(*seam) for seam in seams[:6])))
        elif "screenshot_no_black_band" in check:
            if not os.path.exists(picture):
                failures.append("no screenshot was saved ({0})".format(picture))
            else:
                black = black_rows(picture)
                if black:
                    failures.append("the screenshot {0} has black rows {1}".format(picture, ", ".join(bands(black)[:5])))
        elif "screenshot_dark_at_most" in check:
            if not os.path.exists(picture):
                failures.append("no screenshot was saved ({0})".format(picture))
            else:
                share = dark_share(picture, check.get("below", 100))
                if share > check["screenshot_dark_at_most"]:
                    failures.append("{0:.0%} of the screenshot {1} is darker than {2}, more than {3:.0%}".format(
                        share, picture, check.get("below", 100), check["screenshot_dark_at_most"]))
        elif "screenshot_not_blank" in check:
            if not os.path.exists(shot):
                failures.append("no screenshot was saved")
            elif png_colours(shot) < 2:
                failures.append("the screenshot {0} is one colour".format(shot))
    if failures:
        if journey.get("known_fault"):
            print("known fault:", journey["known_fault"])
        for failure in failures:
            print("FAILED:", failure)
        print("the runs' output is in", args.work)
        return 1
    print("journey passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
