#!/usr/bin/python3
"""A blind student's crossword, heard through the screen reader: the program and the
screen reader run on a private desktop, the keys are pressed as the student presses them,
and what the screen reader says after each key is checked against what the student must
hear. Exit status 77 means the screen reader could not run here (the reason is printed);
with QUILLORY_REQUIRE_TOOLS=1 that is a failure instead.

    screen_reader_test.py PROGRAM SCREEN_READER MAKE_PUZZLE_FILE
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_session import OrcaSession, Skip  # noqa: E402

# GARDEN is the longest word, so it runs across; CAT shares only its A, so it runs down
# through the A. Trimmed, the grid is three rows of six, every other cell blocked:
#     *  1  *  *  *  *
#     2  .  .  .  .  .
#     *  .  *  *  *  *
WORDS = ["GARDEN", "where flowers grow", "CAT", "a pet that purrs"]
CELL_WORDS = {"blocked", "empty", "1, empty", "2, empty"}


class Transcript:
    def __init__(self, session):
        self.session = session
        self.failures = []
        self.log = []

    def press(self, keys, expected, why):
        """Presses keys and checks that the screen reader says exactly `expected`."""
        self.session.key(*keys.split())
        said, echoed = self.session.take(first_within=4.0 if expected else 1.5)
        self.log.append("%-14s -> %s%s" % (keys, said, "  (keys echoed: %s)" % echoed
                                          if echoed else ""))
        if said != expected:
            self.failures.append("%s: after %s the screen reader said %s, expected %s"
                                 % (why, keys, said, expected))
        return said

    def check(self, ok, message):
        if not ok:
            self.failures.append(message)


def walk_crossword(t):
    # The cursor starts on a cell drawn at random; Ctrl+Home takes it to the first cell,
    # which is said once if the cursor was elsewhere.
    t.session.key("ctrl+Home")
    said, _ = t.session.take(first_within=1.5)
    t.log.append("%-14s -> %s" % ("ctrl+Home", said))
    t.check(said in ([], ["blocked"]), "Ctrl+Home said %s, expected blocked once" % said)

    t.press("Right", ["1, empty"], "a numbered cell says its number")
    t.press("Down", ["empty"], "an empty letter cell")
    t.press("Down", ["empty"], "the last cell of CAT")
    t.press("Down", [], "the bottom edge moves nothing")
    t.press("Left", ["blocked"], "a blocked cell")
    t.press("Left", [], "the hidden columns on the left are not cells")
    t.press("Up", ["2, empty"], "GARDEN's number")
    for column in range(2, 7):
        t.press("Right", ["empty"], "GARDEN's letter %d" % column)
    t.press("Right", [], "the right edge moves nothing")
    said = t.press("KP_Enter", None, "where am I")
    t.failures = [f for f in t.failures if not f.startswith("where am I")]
    t.check(any("column 6 of 6" in s and "row 2 of 3" in s for s in said),
            "where am I said %s, expected column 6 of 6 and row 2 of 3" % said)
    t.press("Up", ["blocked"], "above the end of GARDEN")


def read_lists(t):
    t.press("Tab", ["ACROSS", "List with 2 items"], "the Across list, named by its heading")
    t.press("Down", ["2. ACROSS: where flowers grow"], "a row of the Across list")
    t.press("Tab", ["DOWN", "List with 2 items"], "the Down list")
    t.press("Down", ["1. DOWN: a pet that purrs"], "a row of the Down list")
    said = t.press("Tab", None, "back to the grid")
    t.failures = [f for f in t.failures if not f.startswith("back to the grid")]
    t.check(said[-1:] == ["blocked"] and "Puzzle grid" in said,
            "coming back to the grid said %s, expected it to end with its cell" % said)


def solve_garden(t):
    """Types GARDEN into its cells and checks it with Space."""
    t.press("Down", ["empty"], "below the blocked end")
    for expected in ["empty", "empty", "empty", "empty", "2, empty"]:
        t.press("Left", [expected], "back along GARDEN")
    # Each letter is echoed once by the screen reader as it is typed, and the cursor steps
    # on to the next cell, which is read; the last letter leaves the cursor where it is.
    for letter, next_cell in zip("garden", ["empty"] * 5 + [None]):
        t.session.key(letter)
        said, echoed = t.session.take(first_within=4.0 if next_cell else 1.5)
        t.log.append("%-14s -> %s  (keys echoed: %s)" % (letter, said, echoed))
        t.check(echoed == [letter], "typing %s was echoed as %s" % (letter, echoed))
        t.check(said == ([next_cell] if next_cell else []),
                "after typing %s the screen reader said %s" % (letter, said))
    t.press("Left", ["E"], "a typed letter is read back from its cell")
    t.press("Up", ["blocked"], "above it")
    t.press("Down", ["E"], "and down again")
    t.press("space", [], "checking the word says nothing through the screen reader")
    status = t.session.label_text("Status")
    t.log.append("%-14s -> %s" % ("(status bar)", status))
    t.check(status is not None and status.startswith("1 out of 2"),
            "the status bar reads %r after GARDEN was found" % status)


def run(program, orca, make_puzzle):
    with OrcaSession(program, orca) as session:
        puzzle = os.path.join(session.dir, "garden.qyl")
        os.spawnv(os.P_WAIT, make_puzzle, [make_puzzle, puzzle] + WORDS)
        session.start_desktop()
        # The student reads the grid one cell at a time: out of the box the screen reader
        # reads a table's whole row on every move up or down (its Orca+F11 command and its
        # "Speak full row" preference switch that off, as a student playing does).
        session.start_orca({"readFullRowInGUITable": False})
        session.take(first_within=0)
        session.write_settings({"SelfVoice": "False"})  # the student's voice is the reader's
        session.start_program([puzzle])
        t = Transcript(session)

        # The first run with a screen reader asks who reads the grid, in a box the screen
        # reader reads; Enter takes the default answer, Yes.
        said = session.wait_for_speech(r"A screen reader is running", 30)
        t.log.append("%-14s -> %s" % ("(start)", said))
        t.check(said is not None and sum("A screen reader is running" in line
                                          for line in said) == 1,
                "the question was not heard once at start-up")
        said = t.press("Return", None, "back to the grid")
        t.failures = [f for f in t.failures if not f.startswith("back to the grid")]
        t.check(bool(said) and "Puzzle grid" in said and said[-1] in CELL_WORDS,
                "the grid's current cell was not read on coming back: %s" % said)
        t.check(session.stored_setting("ScreenReaderReadsGrid") == "True",
                "the answer was not kept in the settings")
        walk_crossword(t)
        read_lists(t)
        solve_garden(t)

        t.check(session.program_alive(), "the program ended")
        t.check(session.orca_alive(), "the screen reader ended")
        print("\n".join(t.log))
        if t.failures:
            print("\nFAILED:\n  " + "\n  ".join(t.failures))
            print("\nprogram output:\n" + session.program_output())
            print("\nwindows seen by the screen reader:\n" + session.window_events())
            return 1
        return 0


def main():
    try:
        started = time.time()
        status = run(*sys.argv[1:4])
        print("took %.1f s" % (time.time() - started))
        return status
    except Skip as why:
        if os.environ.get("QUILLORY_REQUIRE_TOOLS") == "1":
            print("FAILED: the screen reader must run here, but %s" % why)
            return 1
        print("skipped: %s" % why)
        return 77


if __name__ == "__main__":
    sys.exit(main())
