#!/usr/bin/env python3
"""Seam census: finds the seam tables under src/ and the reads that still guard a slot.

A seam table is a struct of std::function slots that a higher layer (the composition root or
the table's owner) fills. The census holds three rules:

  declared    every struct of std::function members named as a table (…Hooks, …Seams,
              …Services, …Sources, …Bridge, …Environment, …Extensions, …Listeners) is declared
              with SEAM_TABLE, or is named in NOT_TABLES with why it is not one;
  registered  every SEAM_TABLE table is registered with the audit: a RegisterTable call whose
              lambda spells the table's type as its answer (`-> const Table&`), or, for a
              table an object holds for itself, a `SeamInstance<Table>` beside it;
  one way     no read tests a slot of a SEAM_TABLE table before calling it (`if (t.slot)`,
              `t.slot ? … :`, `t.slot && …`, `!t.slot`): the one way to call a slot is SEAM.

A non-seam std::function (a one-shot completion, a local lambda, a widget's callback) is told
apart by its owner: only members of a SEAM_TABLE table count, so a guard on a callback that
shares a slot's name is still found, and is waived in NOT_GUARDS with why.

Usage: seamcensus.py [--root DIR] [--counts]   (exit status 1 when a rule is broken)
"""

import argparse
import os
import re
import sys

TABLE_SUFFIX = re.compile(r"(Hooks|Seams|Services|Sources|Bridge|Environment|Extensions|Listeners)$")

# Structs whose name reads as a table but that are not one, and why.
NOT_TABLES = {}

# SEAM_TABLE tables listed by a lister of their own rather than RegisterTable, and why.
LISTED_BY_HAND = {
    "AddMovesServices": "app/LevelSeamList.cpp lists FailPanelSeams.Purchase from its X-list, less the two "
                        "slots each panel fills for itself (PlaySound, Close)",
}

# Guards on a member that shares a slot's name but is no slot, or that ask whether a table is
# filled at all rather than guard a call (file, member): why.
NOT_GUARDS = {
    ("src/app/ComposeStartup.cpp", "env"): "the launch options' optional environment name",
    ("src/app/GameComposition.cpp", "env"): "the launch options' optional environment name",
    ("src/app/GameComposition.cpp", "developerMode"): "the game config's developer flag",
    ("src/app/LevelComposition.cpp", "miniGame"): "the level road's flag for a mini-game level",
    ("src/app/LevelComposition.cpp", "quit"): "the level road's run option: empty in a window, where nothing ends",
    ("src/app/ProcedureMenu.cpp", "autoLogin"): "the menu's run option: empty means the login manager",
    ("src/app/ProcedureMenu.cpp", "quit"): "the menu's run option: empty in a window, where nothing ends",
    ("src/platform/framework/DataTableRegistry.cpp", "rows"): "a row type's factory, registered or not",
    ("src/team/ui/TeamMainPanelPresenter.cpp", "open"): "the member menu's flag",
    ("src/teamserver/TeamServer.cpp", "nowSeconds"): "the server's option: empty means the system clock",
    ("src/app/TeamComposition.cpp", "port"): "the tables' team port, none when the text is no port",
    ("src/config/BuildInfo.h", "env"): "the build record's environment name",
    ("src/hud/town/TownHudRules.cpp", "needWaitingLevel"): "a fact the rule is given",
    ("src/level/panels/hud/GamePropItemRules.cpp", "guideRunning"): "a fact the rule is given",
    ("src/level/panels/hud/GamePropItemRules.cpp", "boardIdle"): "a fact the rule is given",
    ("src/level/result/GiftPackChooser.cpp", "InGame"): "a fact the chooser is given",
    # KeepsLifeBag asks whether a team server runs in this process: its table is empty when none does.
    ("src/localserver/TableServerWorld.cpp", "names"): "the team server's presence, not a call",
    ("src/localserver/TableServerWorld.cpp", "take"): "the team server's presence, not a call",
    ("src/localserver/TableServerWorld.cpp", "applyStored"): "the team server's presence, not a call",
    ("src/match/session/procedure/LevelProcedures.h", "isEnterGame"): "the player's flag handed as a pointer",
    ("src/platform/engine/Audio.cpp", "music"): "a sound's music flag",
    ("src/platform/engine/sdl/SdlBackend.cpp", "music"): "a sound's music flag",
    ("src/platform/engine/sdl/SdlBackend.cpp", "developerMode"): "the game config's developer flag",
    ("src/player/login/LoginTasks.cpp", "isOnlineMode"): "the login model's online flag",
    ("src/player/login/SyncManager.cpp", "isOnlineMode"): "the login model's online flag",
    ("src/player/sdk/SDKAccount.cpp", "developerMode"): "the account set-up's developer flag",
}

# The greps of the first census, counted for the record (they also match non-seam callbacks).
ROUGH_GREPS = [
    re.compile(r"if \(.*\.\w+\)\s*\w*\.\w+\("),
    re.compile(r"if \((\w+)\)\s*\1\("),
    re.compile(r"(\w+(?:\.|->)\w+) \? \1\("),
]


def strip_comments_and_strings(text):
    """Blanks comments and string and character literals, keeping line breaks and offsets."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == 'R' and text.startswith('R"', i):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(")" + m.group(1) + '"', i)
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append('""' + re.sub(r"[^\n]", " ", text[i + 2:j]))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(c + " " * (j - i - 2) + c if j - i >= 2 else c)
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def matching_brace(text, open_at):
    depth = 0
    for i in range(open_at, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return i
    return len(text) - 1


STRUCT = re.compile(r"\b(struct|class)\s+(?:alignas\([^)]*\)\s*)?(\w+)\s*(?:final\s*)?(?::[^;{()]*)?\{")
FUNCTION_MEMBER = re.compile(r"(?:^|[;{}:])\s*(?:mutable\s+|static\s+)?std::function<")


def top_level(body):
    """The body with every nested brace block blanked (members of nested structs, inline bodies)."""
    out = list(body)
    depth = 0
    for i, c in enumerate(body):
        if c == "{":
            depth += 1
            if depth > 1:
                out[i] = " "
        elif c == "}":
            if depth > 1:
                out[i] = " "
            depth -= 1
        elif depth > 1 and c != "\n":
            out[i] = " "
    return "".join(out)


def function_members(body):
    """Names of the std::function data members at the body's own level."""
    names = []
    flat = top_level("{" + body + "}")[1:-1]
    for m in FUNCTION_MEMBER.finditer(flat):
        start = m.end() - 1  # at '<'
        depth, j = 0, start
        while j < len(flat):
            if flat[j] == "<":
                depth += 1
            elif flat[j] == ">":
                depth -= 1
                if depth == 0:
                    break
            j += 1
        rest = flat[j + 1:]
        decl = re.match(r"\s*(\w+)\s*(?:[;={]|\s)", rest)
        if decl and not re.match(r"\s*\w+\s*\(", rest):
            names.append(decl.group(1))
    return names


def line_of(text, at):
    return text.count("\n", 0, at) + 1


class Table:
    def __init__(self, name, path, line, declared, slots):
        self.name, self.path, self.line, self.declared, self.slots = name, path, line, declared, slots


def read_sources(root):
    sources = {}
    for folder, _, files in os.walk(os.path.join(root, "src")):
        for name in files:
            if name.endswith((".h", ".hpp", ".cpp", ".inl")):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    raw = f.read()
                sources[os.path.relpath(path, root)] = (raw, strip_comments_and_strings(raw))
    return sources


def x_lists(sources):
    """Every `#define LIST(X) X(name, …) …` macro: its slot names."""
    lists = {}
    for raw, _ in sources.values():
        joined = raw.replace("\\\n", " ")
        for m in re.finditer(r"^\s*#\s*define\s+(\w+)\(X\)(.*)$", joined, re.M):
            body = re.sub(r"/\*.*?\*/", " ", m.group(2))
            lists[m.group(1)] = re.findall(r"\bX\(\s*(\w+)\s*,", body)
    return lists


def find_tables(sources):
    lists = x_lists(sources)
    tables = []
    for path, (_, text) in sources.items():
        for m in STRUCT.finditer(text):
            open_at = m.end() - 1
            body = text[open_at + 1:matching_brace(text, open_at)]
            own = top_level("{" + body + "}")
            declared = re.search(r"\bSEAM_TABLE\(\s*([\w:]+)\s*,\s*(\w+)\s*\)", own)
            if declared and "define SEAM_TABLE" not in own:
                tables.append(Table(declared.group(1), path, line_of(text, m.start()), True,
                                    lists.get(declared.group(2), [])))
            else:
                slots = function_members(body)
                if slots:
                    tables.append(Table(m.group(2), path, line_of(text, m.start()), False, slots))
    return tables


def registered_types(sources):
    """Types spelled as the answer of a RegisterTable lambda, by their last name parts."""
    spelled = set()
    for path, (_, text) in sources.items():
        for m in re.finditer(r"RegisterTable\(\s*\[[^\]]*\]\s*\(\s*\)\s*->\s*const\s+([\w:]+)\s*&"
                             r"|SeamInstance<\s*([\w:]+)\s*>", text):
            parts = (m.group(1) or m.group(2)).split("::")
            for i in range(len(parts)):
                spelled.add("::".join(parts[i:]))
    return spelled


def guards(sources, slot_names):
    """Reads that test a SEAM_TABLE slot before calling it, as (path, line, member, text)."""
    member = r"(?:\w+(?:\(\))?(?:\.|->))+(\w+)"
    tests = [
        re.compile(r"\bif\s*\(\s*!?\s*" + member + r"\s*\)"),  # if (t.slot) / if (!t.slot)
        re.compile(member + r"\s*\?"),  # t.slot ? …
        re.compile(member + r"\s*(?:&&|\|\|)"),  # t.slot && …
        re.compile(r"(?:&&|\|\||!)\s*" + member + r"\s*[)&|;]"),  # … && t.slot
        re.compile(r"static_cast<bool>\(\s*" + member + r"\s*\)"),
    ]
    found = []
    for path, (raw, text) in sources.items():
        if path.endswith(os.path.join("platform", "core", "SeamAudit.h")):
            continue
        lines = text.split("\n")
        raw_lines = raw.split("\n")
        for number, line in enumerate(lines, 1):
            if "SEAM_TABLE_LIST_" in line or "#define" in line:
                continue
            for pattern in tests:
                for m in pattern.finditer(line):
                    name = m.group(1)
                    # Not a call's guard: a slot filled when empty (a default at install, on
                    # this line or the next), a slot chosen over another, or a pointer of the
                    # same name.
                    follows = " ".join(lines[number:number + 2])
                    if re.search(r"[.>]" + name + r"\s*=[^=]", line) or re.match(
                            r"\s*\{?\s*(?:\w+(?:\(\))?(?:\.|->))+" + name + r"\s*=(?:[^=]|$)", follows) or re.search(
                            r"[.>]" + name + r"\s*\?\s*[\w.()>-]*[.>]" + name + r"\s*:", line):
                        continue
                    if re.search(r"[.>]" + name + r"\s*->", line):
                        continue
                    if name in slot_names and (path, name) not in NOT_GUARDS:
                        found.append((path, number, name, raw_lines[number - 1].strip()))
    return sorted(set(found))


def rough_counts(sources):
    counts = []
    for pattern in ROUGH_GREPS:
        counts.append(sum(len(pattern.findall(raw)) for raw, _ in sources.values()))
    return counts


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    parser.add_argument("--counts", action="store_true", help="print the census's counts")
    parser.add_argument("--list-guards", action="store_true", help="print every guard on a seam slot")
    args = parser.parse_args()
    sources = read_sources(os.path.abspath(args.root))
    tables = find_tables(sources)
    declared = [t for t in tables if t.declared]
    spelled = registered_types(sources)
    problems = []
    for t in tables:
        if not t.declared and TABLE_SUFFIX.search(t.name) and t.name not in NOT_TABLES:
            problems.append(f"{t.path}:{t.line}: {t.name} has std::function slots ({', '.join(t.slots)}) "
                            "but is not declared with SEAM_TABLE")
    for t in declared:
        if not t.slots:
            problems.append(f"{t.path}:{t.line}: {t.name}'s X-list has no slots the census can read")
        if t.name not in spelled and t.name not in LISTED_BY_HAND:
            problems.append(f"{t.path}:{t.line}: {t.name} is never registered "
                            f"(RegisterTable([]() -> const {t.name}& {{ … }}))")
    slot_names = {slot for t in declared for slot in t.slots}
    found = guards(sources, slot_names)
    for path, line, name, text in found:
        problems.append(f"{path}:{line}: slot {name} is tested before its call; use SEAM: {text}")
    hand = [(path, line_of(text, m.start())) for path, (_, text) in sources.items()
            for m in re.finditer(r"\bSEAM_SLOT\(", text)]
    for path, line in hand:
        problems.append(f"{path}:{line}: a hand lister; declare the table with SEAM_TABLE and RegisterTable it")
    if args.counts:
        others = [t for t in tables if not t.declared]
        print(f"seam tables declared with SEAM_TABLE: {len(declared)} ({sum(len(t.slots) for t in declared)} slots)")
        print(f"other structs with std::function members: {len(others)} "
              f"({sum(len(t.slots) for t in others)} members)")
        print(f"guards on seam slots: {len(found)}")
        print("rough greps (if-member-call, if-name-call, ternary): " + ", ".join(map(str, rough_counts(sources))))
    if args.list_guards:
        for path, line, name, text in found:
            print(f"{path}:{line}: {name}: {text}")
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
