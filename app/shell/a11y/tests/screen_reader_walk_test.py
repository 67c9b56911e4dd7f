#!/usr/bin/python3
"""A long session with the screen reader: 2,000 random arrow moves over a crossword, much
faster than a student moves. The program and the screen reader must both be alive at the
end, the screen reader still at work on the moves (or done and reading a cell again), and
the program's memory must not grow once it has settled. Exit status 77 means the screen reader could not run here (unless
QUILLORY_REQUIRE_TOOLS=1).

    screen_reader_walk_test.py PROGRAM SCREEN_READER MAKE_PUZZLE_FILE [MOVES]
"""

import os
import random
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


def run(program, orca, make_puzzle, moves):
    with OrcaSession(program, orca) as session:
        puzzle = os.path.join(session.dir, "animals.qyl")
        os.spawnv(os.P_WAIT, make_puzzle, [make_puzzle, puzzle] + WORDS)
        session.start_desktop()
        session.start_orca({"readFullRowInGUITable": False})
        session.write_settings({"SelfVoice": "False", "ScreenReaderReadsGrid": "True"})
        session.start_program([puzzle])
        if session.wait_for_speech(r"^Puzzle grid$", 30) is None:
            print("FAILED: the grid was never read")
            return 1

        seed = int(os.environ.get("QUILLORY_WALK_SEED", time.time()))
        print("seed %d" % seed)
        walk = random.Random(seed)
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
            # Moves this fast leave the screen reader far behind (it handles three events
            # for each); it must still be at work on them, or done and reading again.
            working = session.orca_working()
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
            print("FAILED:\n  " + "\n  ".join(failures))
            print("program output:\n" + session.program_output())
            return 1
        return 0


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
