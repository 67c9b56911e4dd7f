#!/usr/bin/python3
"""A long session with the screen reader as a fresh user has it: first random arrow moves at
a student's pace, each heard exactly; then 2,000 random moves much faster than a student
moves. The program and the screen reader must both be alive at the end, the screen reader
still at work on the moves (or done and reading a square again), and the program's memory
must not grow once it has settled. Exit status 77 means the screen reader could not run
here (unless QUILLORY_REQUIRE_TOOLS=1).

    screen_reader_walk_test.py PROGRAM SCREEN_READER MAKE_PUZZLE_FILE [MOVES]
"""

import os
import random
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_session import OrcaSession, Skip  # noqa: E402

# Five words, so that the grid has many cells of every kind.
WORDS = ["ELEPHANT", "a big grey animal", "TIGER", "a striped cat", "HORSE", "it gallops",
         "EAGLE", "a bird of prey", "PANDA", "it eats bamboo"]
SETTLED_AFTER = 500       # moves before memory is first measured
GROWTH_LIMIT_KIB = 4096   # what the resident size may vary by after that
BATCH = 50                # moves sent to the X server at once
PACED_MOVES = 30          # moves at a student's pace before the fast walk, each checked


def paced_walk(session, walk, rows, columns):
    """Random moves at a student's pace, each heard exactly: the square reached, by its
    name, and its row and column; nothing at an edge. Returns the failures."""
    failures = []
    session.take(first_within=0)
    session.key("ctrl+Home")
    session.take(first_within=3)
    row, column = 1, 1
    steps = {"Up": (-1, 0), "Down": (1, 0), "Left": (0, -1), "Right": (0, 1)}
    heard = []
    for _ in range(PACED_MOVES):
        key = walk.choice(sorted(steps))
        to_row, to_column = row + steps[key][0], column + steps[key][1]
        moves = 1 <= to_row <= rows and 1 <= to_column <= columns
        session.key(key)
        said, _ = session.take(first_within=4.0 if moves else 1.5)
        heard.append("%s: %s" % (key, " / ".join(said) or "(edge)"))
        if not moves:
            if said:
                failures.append("%s at the edge (row %d, column %d) said %s"
                                % (key, row, column, said))
            continue
        row, column = to_row, to_column
        # A square that starts entries names them between the square and its place.
        if len(said) != 1 or not re.fullmatch(r"(\d+, )?(empty|blocked|[A-Z])"
                                              r"(, \d+ (across|down), \d+ letters?)*"
                                              r", row %d, column %d" % (row, column), said[0]):
            failures.append("%s to row %d, column %d said %s" % (key, row, column, said))
    print("at a student's pace: " + "; ".join(heard))
    return failures


def run(program, orca, make_puzzle, moves):
    with OrcaSession(program, orca) as session:
        puzzle = os.path.join(session.dir, "animals.qyl")
        os.spawnv(os.P_WAIT, make_puzzle, [make_puzzle, puzzle] + WORDS)
        session.start_desktop()
        # A fresh user's screen reader: nothing of its settings is changed.
        session.start_orca()
        session.write_settings({"SelfVoice": "False", "ScreenReaderReadsGrid": "True"})
        session.start_program([puzzle])
        said = session.wait_for_speech(r", row \d+, column \d+$", 30)
        if said is None:
            print("FAILED: the grid was never read")
            return 1
        size = session.grid_size()
        if not size:
            print("FAILED: the grid's size is not known to the screen reader")
            return 1

        seed = int(os.environ.get("QUILLORY_WALK_SEED", time.time()))
        print("seed %d" % seed)
        walk = random.Random(seed)
        failures = paced_walk(session, walk, *size)
        if failures:
            return report(session, failures)
        keys = ["Up", "Down", "Left", "Right"]
        memory = []
        started = time.time()
        for done in range(0, moves, BATCH):
            session.key(*[walk.choice(keys) for _ in range(min(BATCH, moves - done))],
                        delay_ms=25)
            if not session.program_alive() or not session.orca_alive():
                break
            if done + BATCH >= SETTLED_AFTER and (done + BATCH) % 250 == 0:
                session.wait_speech_quiet(0.5, 10)
                memory.append((done + BATCH, session.program_memory_kib()))
        walked = time.time() - started

        failures = []
        if not session.program_alive():
            failures.append("the program ended during the walk")
        if not session.orca_alive():
            failures.append("the screen reader ended during the walk")
        if not failures:
            # Moves this fast leave the screen reader far behind: it handles three events
            # for each, and once more than 50 wait it goes through all of them for every
            # new focus event. It must still be at work on them, or done and reading again.
            working = session.orca_working(catch_up=10)
            print("the screen reader after the walk: %s" % working)
            if not working:
                failures.append("the screen reader neither works through the moves nor "
                                "reads a cell after them")
        print("%d moves in %.1f s; program resident memory (KiB) by moves: %s"
              % (moves, walked, memory))
        if len(memory) >= 2:
            growth = max(kib for _, kib in memory) - memory[0][1]
            print("growth after %d moves: %d KiB" % (memory[0][0], growth))
            if growth > GROWTH_LIMIT_KIB:
                failures.append("the program's memory grew by %d KiB" % growth)
        if failures:
            return report(session, failures)
        return 0


def report(session, failures):
    print("FAILED:\n  " + "\n  ".join(failures))
    print("program alive: %s, screen reader alive: %s"
          % (session.program_alive(), session.orca_alive()))
    print("program output:\n" + session.program_output())
    print("windows seen by the screen reader:\n" + session.window_events())
    print("the screen reader's own output:\n" + session._orca_output())
    return 1


def main():
    program, orca, make_puzzle = sys.argv[1:4]
    moves = int(sys.argv[4]) if len(sys.argv) > 4 else 2000
    try:
        return run(program, orca, make_puzzle, moves)
    except Skip as why:
        if os.environ.get("QUILLORY_REQUIRE_TOOLS") == "1":
            print("FAILED: the screen reader must run here, but %s" % why)
            return 1
        print("skipped: %s" % why)
        return 77


if __name__ == "__main__":
    sys.exit(main())
