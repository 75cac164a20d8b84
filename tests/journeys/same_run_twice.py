#!/usr/bin/env python3
"""Plays one journey twice from fresh data folders, the second time beside busy processes on
half the cores, and compares what the two runs played and stored: the boards' seeds, every move,
and the game server's stored rows. A run that follows the machine's speed (a board drawn from
the frame count, a load finishing a few frames later) shows up as a difference here.

  same_run_twice.py --journey J.json --work DIR --orvik ... --orvik-server ...
"""
import argparse
import multiprocessing
import os
import re
import shutil
import sqlite3
import subprocess
import sys

# What the game logs of its play: each board's seed and each move, in order.
PLAY_LINE = re.compile(r"(draws the board's seed \d+|Swap (Failed )?\(\d+, \d+\) -> \(\d+, \d+\)"
                       r"|--bot-board: .*|Procedure enter Procedure\w+)")


def burn(stop):
    """Keeps one core busy until told to stop."""
    x = 0
    while not stop.is_set():
        for _ in range(100000):
            x = (x * 1103515245 + 12345) & 0xFFFFFFFF


def played(work):
    lines = []
    number = 1
    while os.path.exists(os.path.join(work, "run-{0}.log".format(number))):
        with open(os.path.join(work, "run-{0}.log".format(number)), encoding="utf-8", errors="replace") as f:
            for line in f:
                m = PLAY_LINE.search(line)
                if m:
                    lines.append("run {0}: {1}".format(number, m.group(1)))
        number += 1
    return lines


# A device's identity and its secrets are drawn at random on purpose (they never shape play):
# each distinct one reads as its place of first appearance, so the two runs still must use the
# same ones in the same places.
IDENTITY = re.compile(r"\b[0-9a-f]{32,}\b")


def stored(db):
    """Every table's rows, sorted, as text, identities named by their first appearance."""
    rows = []
    if not os.path.exists(db):
        return ["no store at " + db]
    connection = sqlite3.connect("file:{0}?mode=ro".format(db), uri=True)
    try:
        tables = [r[0] for r in connection.execute("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")]
        for table in tables:
            for row in sorted(repr(r) for r in connection.execute('SELECT * FROM "{0}"'.format(table))):
                rows.append("{0}: {1}".format(table, row))
    finally:
        connection.close()
    names = {}
    named = [IDENTITY.sub(lambda m: names.setdefault(m.group(0), "<identity {0}>".format(len(names) + 1)), row)
             for row in rows]
    return sorted(named)


def first_difference(a, b):
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return "line {0}:\n    quiet: {1}\n    busy:  {2}".format(i + 1, x, y)
    if len(a) != len(b):
        return "the quiet run has {0} lines, the busy one {1}; first extra: {2}".format(
            len(a), len(b), (a[len(b)] if len(a) > len(b) else b[len(a)]))
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--journey", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--orvik", required=True)
    parser.add_argument("--orvik-server", required=True)
    parser.add_argument("--timeout", default="280")
    # half the cores: the test command runs other tests beside this one, which must keep their time
    parser.add_argument("--busy", type=int, default=max(2, multiprocessing.cpu_count() // 2),
                        help="busy processes beside the second run")
    args = parser.parse_args()
    runner = os.path.join(os.path.dirname(os.path.abspath(__file__)), "run_journey.py")
    shutil.rmtree(args.work, ignore_errors=True)
    works = [os.path.join(args.work, "quiet"), os.path.join(args.work, "busy")]
    for number, work in enumerate(works):
        stop = multiprocessing.Event()
        burners = [multiprocessing.Process(target=burn, args=(stop,), daemon=True)
                   for _ in range(args.busy if number == 1 else 0)]
        for b in burners:
            b.start()
        try:
            done = subprocess.run([sys.executable, runner, "--orvik", args.orvik, "--orvik-server",
                                   args.orvik_server, "--journey", args.journey, "--work", work,
                                   "--timeout", args.timeout], capture_output=True, text=True, errors="replace")
        finally:
            stop.set()
            for b in burners:
                b.join()
        print("{0} run:\n{1}".format(os.path.basename(work), done.stdout[-3000:] + done.stderr[-2000:]))
        if done.returncode != 0:
            print("the {0} run of the journey failed (exit {1})".format(os.path.basename(work), done.returncode))
            return 1
    failures = []
    quiet, busy = played(works[0]), played(works[1])
    if not any("Swap" in line for line in quiet):
        failures.append("the quiet run logged no move")
    why = first_difference(quiet, busy)
    if why:
        failures.append("the runs played differently, " + why)
    number = 1
    while os.path.exists(os.path.join(works[0], "server-state-{0}.db".format(number))):
        why = first_difference(*(stored(os.path.join(w, "server-state-{0}.db".format(number))) for w in works))
        if why:
            failures.append("after run {0} the servers stored differently, {1}".format(number, why))
        number += 1
    if failures:
        print("\n".join("FAILED: " + f for f in failures))
        return 1
    print("the same run twice: {0} lines of play and every stored row alike".format(len(quiet)))
    shutil.rmtree(args.work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
