#!/usr/bin/python3
"""A teacher types a word list from the keyboard into the real program: word, Tab, clue,
Enter, ten times, the last pair with Space on the Add button, every key pressed on a
private desktop as a keyboard presses it. The list is then read back as the teacher meets
it: through the accessibility interface (where the keys are, the two lists, the status
line) and from the program's own list export (Alt+Shift+S). Exit status 77 means the
desktop could not run here (the reason is printed); with QUILLORY_REQUIRE_TOOLS=1 that is
a failure instead.

    typed_word_list_test.py PROGRAM
"""

import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "a11y", "tests"))
from orca_session import OrcaSession, Skip  # noqa: E402

# Words the layout always fits together, typed in lower case as a teacher types them.
PAIRS = [("rake", "gathers the leaves"), ("seeds", "grow into plants"),
         ("water", "keeps plants alive"), ("garden", "where flowers grow"),
         ("trees", "give us shade"), ("rose", "a flower with thorns"),
         ("spade", "digs the holes"), ("hose", "carries the water"),
         ("earth", "the ground we dig"), ("stem", "holds up the flower")]

# What the accessibility interface shows of the program: the control with the keys, the
# rows of the two list boxes and the status line.
SNAPSHOT = r"""
import json, pyatspi
def walk(node, depth=0):
    if node is None or depth > 30:
        return
    yield node
    for child in node:
        yield from walk(child, depth + 1)
def rows(box):
    return [item.name for item in walk(box) if item.getRole() == pyatspi.ROLE_LIST_ITEM]
seen = {"focused": None, "words": None, "clues": None, "status": None}
lists = []
for app in pyatspi.Registry.getDesktop(0):
    if app is None or app.name != "Quillory":
        continue
    for node in walk(app):
        role = node.getRole()
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            seen["focused"] = node.name
        # A combo box is named by the row it shows: the word list comes first.
        if role == pyatspi.ROLE_COMBO_BOX:
            lists.append(rows(node))
        elif role == pyatspi.ROLE_LABEL and node.description == "Status":
            seen["status"] = node.name
if len(lists) == 2:
    seen["words"], seen["clues"] = lists
print(json.dumps(seen))
"""


def snapshot(session):
    result = subprocess.run(["/usr/bin/python3", "-c", SNAPSHOT], env=session.env,
                            capture_output=True, text=True, timeout=30)
    if result.returncode != 0:
        raise Skip("the accessibility interface could not be read: " + result.stderr[-500:])
    return json.loads(result.stdout)


def settled(session, wanted, seconds):
    """What the program shows once it is what `wanted` accepts, or after `seconds`."""
    deadline = time.time() + seconds
    while True:
        seen = snapshot(session)
        if wanted(seen) or time.time() > deadline:
            return seen
        time.sleep(0.2)


def wait_for_file(path, seconds):
    deadline = time.time() + seconds
    while not os.path.exists(path) and time.time() < deadline:
        time.sleep(0.1)
    return os.path.exists(path)


def exported_pairs(path):
    """The pairs of the list export: "Word: " and "Clue: " lines, each ended by CR LF."""
    with open(path, "rb") as export:
        lines = export.read().decode("cp1252").split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    return [(lines[i][len("Word: "):], lines[i + 1][len("Clue: "):])
            for i in range(0, len(lines) - 1, 2)]


def run(program):
    failures = []
    with OrcaSession(program, None) as session:
        session.start_desktop()
        # An assistive tool is listening, though no screen reader runs: the program shows
        # its controls on the accessibility bus and asks no screen reader question.
        subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
             "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
             "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true"],
            env=session.env, capture_output=True, check=True, timeout=10)
        session.start_program([])
        found = subprocess.run(["xdotool", "search", "--sync", "--name", "Untitled - Quillory"],
                               env=session.env, capture_output=True, text=True, timeout=30)
        if found.returncode != 0:
            failures.append("no window came up: " + session.program_output())
            return failures
        # The new list's word box has the keys once the window is up.
        seen = settled(session, lambda seen: seen["focused"] == "Enter a Word:", 20)
        if seen["focused"] != "Enter a Word:":
            failures.append("the word box did not have the keys at the start: %s" % seen)
            return failures

        for index, (word, clue) in enumerate(PAIRS):
            session.type_text(word)
            session.key("Tab")
            session.type_text(clue)
            if index + 1 < len(PAIRS):
                session.key("Return")
            else:
                session.key("Tab", "space")  # on to the Add button, and press it

        words = ["List of Words"] + [word.upper() for word, _ in PAIRS]
        clues = ["List of Clues"] + [clue for _, clue in PAIRS]
        expected = {"focused": "Enter a Word:", "words": words, "clues": clues,
                    "status": "0 out of 10 words"}
        seen = settled(session, lambda seen: seen == expected, 10)
        for name, value in expected.items():
            if seen[name] != value:
                failures.append("%s: shown %s, expected %s" % (name, seen[name], value))

        session.key("alt+shift+s")
        export = os.path.join(session.env["HOME"], "Documents", "Quillory", "puzzlelist.txt")
        if not wait_for_file(export, 10):
            failures.append("Alt+Shift+S wrote no list to " + export)
        else:
            pairs = exported_pairs(export)
            typed = [(word.upper(), clue) for word, clue in PAIRS]
            if pairs != typed:
                failures.append("the list kept %s, expected %s" % (pairs, typed))
        if not session.program_alive():
            failures.append("the program ended")
        if failures:
            failures.append("program output:\n" + session.program_output())
    return failures


def main():
    try:
        started = time.time()
        failures = run(sys.argv[1])
        print("took %.1f s" % (time.time() - started))
    except Skip as why:
        if os.environ.get("QUILLORY_REQUIRE_TOOLS") == "1":
            print("FAILED: the desktop must run here, but %s" % why)
            return 1
        print("skipped: %s" % why)
        return 77
    if failures:
        print("FAILED:\n  " + "\n  ".join(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
