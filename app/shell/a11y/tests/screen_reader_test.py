#!/usr/bin/python3
"""A blind student's crossword, heard through the screen reader: the program and the
screen reader run on a private desktop, the keys are pressed as the student presses them,
and what the screen reader says after each key is checked against what the student must
hear. Exit status 77 means the screen reader could not run here (the reason is printed);
with QUILLORY_REQUIRE_TOOLS=1 that is a failure instead.

    screen_reader_test.py PROGRAM SCREEN_READER MAKE_PUZZLE_FILE
"""

import os
import re
import subprocess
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
# A square that starts an entry says which, with the square.
CAT_START = "1, empty, 1 down, 3 letters"
GARDEN_START = "2, empty, 2 across, 6 letters"
CELL_WORDS = {"blocked", "empty", CAT_START, GARDEN_START}


def told(words):
    """What the screen reader says for the program's words: a notification."""
    return ["notification", words]


def square(name, row, column):
    """What the screen reader says for one square: its name and where it is, at once."""
    return ["%s, row %d, column %d" % (name, row, column)]


def braille_of(said):
    """What the braille display shows for a square the screen reader said: the same square
    with its place in short, "r2c6", and the item's role."""
    return re.sub(r", row (\d+), column (\d+)$", r", r\1c\2", said) + " list item"


class Transcript:
    def __init__(self, session):
        self.session = session
        self.failures = []
        self.log = []

    def press(self, keys, expected, why, echoed_keys=None):
        """Presses keys and checks that the screen reader says exactly `expected` (None:
        anything, returned for the caller to check), and that the braille display shows
        the square that was said."""
        self.session.key(*keys.split())
        said, echoed = self.session.take(first_within=4.0 if expected else 1.5)
        return self._check(keys, said, echoed, expected, why, echoed_keys)

    def type_letter(self, letter, square_after, why):
        """Types a letter: the screen reader echoes it, then reads the square the cursor
        moved on to (none at the end of the grid), in that order; and nothing it asks of
        its speech server after the letter cuts the letter off."""
        _, mark = self.session.speech_server_events()
        self.session.key(letter)
        said, echoed = self.session.take(first_within=4.0 if square_after else 1.5)
        self._check(letter, said, echoed, square_after, why, [letter])
        heard = self.session.heard
        if heard != [letter] + square_after:
            self.failures.append("%s: heard %s, expected the letter first, then %s"
                                 % (why, heard, square_after))
        events, _ = self.session.speech_server_events(mark)
        spoken = [i for i, (kind, text) in enumerate(events)
                  if kind == "speak" and text == letter]
        stops = [i for i, (kind, text) in enumerate(events)
                 if kind == "command" and text.upper().startswith(("CANCEL", "STOP"))]
        if len(spoken) != 1 or any(i > spoken[0] for i in stops):
            self.failures.append("%s: the letter was not spoken once and whole: %s"
                                 % (why, events))

    def _check(self, keys, said, echoed, expected, why, echoed_keys):
        braille = self.session.braille[-1:]
        self.log.append("%-10s -> %s%s%s" % (keys, said, "  (keys echoed: %s)" % echoed
                                             if echoed else "",
                                             "\n%12s braille: %s" % ("", braille[0])
                                             if braille else ""))
        if expected is not None and said != expected:
            self.failures.append("%s: after %s the screen reader said %s, expected %s"
                                 % (why, keys, said, expected))
        if echoed_keys is not None and echoed != echoed_keys:
            self.failures.append("%s: %s was echoed as %s" % (why, keys, echoed))
        if expected and ", row " in expected[-1] and \
                not (braille and braille[0].endswith(" " + braille_of(expected[-1]))):
            self.failures.append("%s: after %s the braille display showed %s, expected the "
                                 "square and its place, %s" % (why, keys, braille,
                                                               braille_of(expected[-1])))
        return said

    def where_am_i(self, name, row, column, columns, why):
        """Orca's Where Am I (keypad Enter at a fresh user's settings) on a square: the square
        and its place, then its place along its row, never a count through the whole grid;
        and the braille display keeps the square."""
        self.press("KP_Enter", ["list item", square(name, row, column)[0],
                                "%d of %d" % (column, columns)], why, ["return"])
        braille = self.session.braille[-1:]
        self.check(braille and braille[0].endswith(" " + braille_of(square(name, row, column)[0])),
                   "%s: Where Am I left the braille display at %s" % (why, braille))

    def check(self, ok, message):
        if not ok:
            self.failures.append(message)


def walk_crossword(t):
    """One square per move in all four directions; the edges say nothing."""
    # The cursor starts on a square drawn at random; Ctrl+Home takes it to the first one,
    # which is said once if the cursor was elsewhere.
    said = t.press("ctrl+Home", None, "the first square")
    t.check(said in ([], square("blocked", 1, 1)),
            "Ctrl+Home said %s, expected the first square once" % said)
    t.press("Right", square(CAT_START, 1, 2), "a numbered square says its number and its entry")
    t.press("Down", square("empty", 2, 2), "an empty letter square")
    t.press("Down", square("empty", 3, 2), "the last square of CAT")
    t.press("Down", [], "the bottom edge moves nothing")
    t.press("Left", square("blocked", 3, 1), "a blocked square")
    t.press("Left", [], "the hidden columns on the left are not squares")
    t.press("Up", square(GARDEN_START, 2, 1), "GARDEN's number and its entry")
    for column in range(2, 7):
        t.press("Right", square("empty", 2, column), "GARDEN's letter %d" % column)
    t.press("Right", [], "the right edge moves nothing")
    t.where_am_i("empty", 2, 6, 6, "Where Am I at the end of GARDEN")
    t.press("Up", square("blocked", 1, 6), "above the end of GARDEN")
    t.press("Up", [], "the top edge moves nothing")
    t.where_am_i("blocked", 1, 6, 6, "Where Am I in the top row")


def solve_garden(t):
    """Types GARDEN into its squares and checks it with Space."""
    t.press("Down", square("empty", 2, 6), "below the blocked end")
    for column in range(5, 1, -1):
        t.press("Left", square("empty", 2, column), "back along GARDEN")
    t.press("Left", square(GARDEN_START, 2, 1), "back to GARDEN's number")
    # Each letter is heard as it is typed, whole, and then the square the cursor steps on
    # to; the last letter leaves the cursor where it is.
    for column, letter in zip(range(2, 8), "garden"):
        t.type_letter(letter, square("empty", 2, column) if column <= 6 else [],
                      "typing %s" % letter)
    t.press("Left", square("E", 2, 5), "a typed letter is read back from its square")
    t.press("Right", square("N", 2, 6), "the last letter typed")
    t.press("Up", square("blocked", 1, 6), "above it")
    t.press("Down", square("N", 2, 6), "and down again")
    # What the program says in words, the screen reader says: the check, the pattern, the
    # crossing and the status line; and braille shows them.
    t.press("space", told("GARDEN, found, 1 out of 2 words"), "checking the word")
    t.press("ctrl+space", told("2 across, where flowers grow, 6 letters: G, A, R, D, E, N"),
            "Hear the Pattern")
    t.press("ctrl+shift+space", told("No other word crosses this square"), "Hear the Crossing")
    t.press("F6", told("1 out of 2 words"), "Read Status Line")
    t.check(t.session.braille[-1:] == ["1 out of 2 words"],
            "the status line is not on the braille display: %s" % t.session.braille)
    t.press("F5", told("Your category is garden"), "Read Current Category")
    status = t.session.label_text("Status")
    t.log.append("%-10s -> %s" % ("(status)", status))
    t.check(status is not None and status.startswith("1 out of 2"),
            "the status bar reads %r after GARDEN was found" % status)


def jump_and_lists(t):
    """Enter on a numbered square reads the clue it jumps to; Tab goes round the grid, the
    Across list and the Down list, and Shift+Tab the other way."""
    t.press("ctrl+Home", square("blocked", 1, 1), "the first square")
    t.press("Right", square(CAT_START, 1, 2), "the number of CAT")
    t.where_am_i(CAT_START, 1, 2, 6, "Where Am I on a numbered square")
    t.press("Return", ["DOWN", "List with 2 items", "1. DOWN: a pet that purrs"],
            "Enter on a numbered square reads its clue")
    t.press("Tab", square(CAT_START, 1, 2),
            "Tab from the last list comes back to the grid")
    t.press("shift+Tab", ["DOWN", "List with 2 items", "1. DOWN: a pet that purrs"],
            "Shift+Tab from the grid goes to the Down list")
    t.press("shift+Tab", ["ACROSS", "List with 2 items"], "and then to the Across list")
    t.press("Down", ["2. ACROSS: where flowers grow"], "a row of the Across list")
    t.press("space", told("2. ACROSS: where flowers grow, 6 letters"),
            "Space on a row says it with its letter count")
    t.press("Return", square("2, G, 2 across, 6 letters", 2, 1),
            "Enter on a clue goes to its first square")
    # Round the three once more each way: every Tab and Shift+Tab lands somewhere, said.
    t.press("Tab", ["ACROSS", "List with 2 items", "2. ACROSS: where flowers grow"],
            "Tab from the grid goes to the Across list")
    t.press("Tab", ["DOWN", "List with 2 items", "1. DOWN: a pet that purrs"],
            "Tab from the Across list goes to the Down list")
    t.press("Tab", square("2, G, 2 across, 6 letters", 2, 1),
            "and Tab from there back to the grid")
    t.press("shift+Tab", ["DOWN", "List with 2 items", "1. DOWN: a pet that purrs"],
            "Shift+Tab from the grid goes back to the Down list")
    t.press("shift+Tab", ["ACROSS", "List with 2 items", "2. ACROSS: where flowers grow"],
            "Shift+Tab from the Down list goes back to the Across list")
    t.press("shift+Tab", square("2, G, 2 across, 6 letters", 2, 1),
            "Shift+Tab from the Across list goes back to the grid")


def change_view(t):
    """The View menu's Word Search: the window's name says the view, and the grid has the
    keyboard."""
    t.press("alt+v", None, "the View menu")
    said = t.press("s", None, "the word search")
    category = told("word search, Your category is garden, 2 out of 2 words")
    if said[:2] == category:
        said = said[2:]
    t.check(len(said) == 1 and ", row " in said[0],
            "the word search's grid was not read with its square: %s" % said)
    t.check(any("- Word Search - Quillory frame" in line for line in t.session.braille),
            "the window's name does not say the view: %s" % t.session.braille)


def table_squares(session):
    """The letters of the grid as the screen reader's table names them: {(row, column):
    letter}, counted from 1."""
    names = session.on_grid(
        "table = grid.queryTable()\n"
        "for i in range(table.nRows * table.nColumns):\n"
        "    print(table.getAccessibleAt(i // table.nColumns, i % table.nColumns).name)",
        timeout=60)
    squares = {}
    for line in names.splitlines():
        found = re.fullmatch(r"([A-Z])(, selected)?, row (\d+), column (\d+)", line.strip())
        if found:
            squares[(int(found.group(3)), int(found.group(4)))] = found.group(1)
    return squares


def find_word(squares, words):
    """Where a word of the list lies along a row or down a column, either way round: its
    first square in reading order, the arrow that runs along it, and its length."""
    for (row, column) in sorted(squares):
        for arrow, step in (("Right", (0, 1)), ("Down", (1, 0))):
            for word in words:
                length = len(word)
                letters = "".join(squares.get((row + step[0] * i, column + step[1] * i), "")
                                  for i in range(length))
                if letters in (word, word[::-1]):
                    return row, column, arrow, length
    return None


def solve_word_search(t):
    """Finds a word of the list by ear: walks to it, selects it with Shift, asks what is
    selected, and checks it with Space."""
    place = find_word(table_squares(t.session), ["GARDEN", "CAT"])
    t.check(place is not None, "no word of the list lies along a row or column")
    if place is None:
        return
    row, column, arrow, length = place
    t.press("ctrl+Home", None, "the first square of the word search")
    for _ in range(row - 1):
        t.press("Down", None, "down to the word")
    for _ in range(column - 1):
        t.press("Right", None, "along to the word")
    for _ in range(length - 1):
        said = t.press("shift+" + arrow, None, "selecting the word")
        t.check(len(said) == 1 and ", selected, row " in said[0],
                "a Shift move did not say the square and that it is selected: %s" % said)
    said = t.press("ctrl+space", None, "what is selected so far")
    t.check(len(said) == 2 and said[0] == "notification" and
            re.fullmatch(r"Selected: ([A-Z], ){%d}[A-Z]" % (length - 1), said[1]) is not None,
            "the selection so far was not said: %s" % said)
    said = t.press("space", None, "checking the word")
    t.check(len(said) == 2 and said[0] == "notification" and
            re.fullmatch(r"(GARDEN|CAT), found, 1 out of 2 words", said[1]) is not None,
            "the word found was not said with the count: %s" % said)


def run(program, orca, make_puzzle):
    with OrcaSession(program, orca) as session:
        puzzle = os.path.join(session.dir, "garden.qyl")
        os.spawnv(os.P_WAIT, make_puzzle, [make_puzzle, puzzle] + WORDS)
        session.start_desktop()
        # A fresh user's screen reader: nothing of its settings is changed.
        session.start_orca()
        session.take(first_within=0)
        # Both voices on: the words of every key come from the screen reader alone.
        session.write_settings({"SelfVoice": "True"})
        session.start_program([puzzle])
        t = Transcript(session)

        # The first run with a screen reader asks who reads the grid, in a box the screen
        # reader reads; Enter takes the default answer, Yes, and closes it.
        said = session.wait_for_speech(r"A screen reader is running", 30)
        t.log.append("%-10s -> %s" % ("(start)", said))
        t.check(said is not None and sum("A screen reader is running" in line
                                          for line in said) == 1,
                "the question was not heard once at start-up")
        answered = len(session.program_speech.events)
        said = t.press("Return", None, "back to the grid")
        # The window is named by its title: the category and the view.
        t.check(len(said) == 2 and said[0] == "garden - Crossword - Quillory frame"
                and said[1].split(", row ")[0] in CELL_WORDS and ", row " in said[1],
                "the window and the grid's square were not read on coming back: %s" % said)
        t.check(session.stored_setting("ScreenReaderReadsGrid") == "True",
                "the answer was not kept in the settings")
        # At this priority the speech server says each text after the one before, whole;
        # only a stop the reader sends cuts one off (what type_letter looks for).
        t.check("SET self PRIORITY message" in session.orca_speech.commands,
                "the screen reader's speech is not queued: %s" % session.orca_speech.commands)
        walk_crossword(t)
        solve_garden(t)
        jump_and_lists(t)
        change_view(t)
        solve_word_search(t)

        # Self-voicing is on, yet after the start the program's voice said none of the
        # words: every key was answered by the screen reader alone.
        words = [text for kind, text in session.program_speech.events[answered:]
                 if kind == "speak"]
        t.check(not words, "the program's own voice spoke: %s" % words)
        # Nor did it cancel the screen reader's speech, or retune the user's voice.
        meddling = [line for line in session.program_speech.commands
                    if line.upper().startswith(("CANCEL ALL", "STOP ALL", "SET ALL",
                                                "SET SELF RATE", "SET SELF PITCH",
                                                "SET SELF VOLUME", "SET SELF SYNTHESIS_VOICE",
                                                "SET SELF LANGUAGE", "SET SELF VOICE_TYPE"))]
        t.check(not meddling, "the program's voice sent %s" % meddling)
        t.check(session.program_alive(), "the program ended")
        t.check(session.orca_alive(), "the screen reader ended")
        print("\n".join(t.log))
        if t.failures:
            print("\nFAILED:\n  " + "\n  ".join(t.failures))
            print("\nprogram output:\n" + session.program_output())
            print("\nwindows seen by the screen reader:\n" + session.window_events())
            print("\nthe screen reader's own output:\n" + session._orca_output())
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
