#!/usr/bin/env python3
"""Exports a class set the way a teacher's script would: no display, no platform chosen,
every format of a sample list, and every way it can fail, each with its exit code and
message. Run as: export_script_test.py WRENLY SAMPLEGEN SAMPLE_SOURCE.txt"""

import json
import os
import re
import stat
import subprocess
import sys
import tempfile
import unicodedata

WRENLY, SAMPLEGEN, SOURCE = sys.argv[1:4]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def run(*args, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, text=True, timeout=120):
    """Runs the program with no display; a run that outlasts the timeout is a failure
    (exit code None) rather than a hang."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["HOME"] = HOME
    env.pop("XDG_CONFIG_HOME", None)
    try:
        return subprocess.run([WRENLY, *args], env=env, stdin=stdin, stdout=stdout,
                              stderr=subprocess.PIPE, text=text, timeout=timeout)
    except subprocess.TimeoutExpired:
        return subprocess.CompletedProcess(args, None, "", f"still running after {timeout} s")


def said(r):
    """The lines the program itself wrote on stderr, without Qt's own notes."""
    return [line for line in r.stderr.splitlines() if line.startswith("wrenly: ")]


def read_pairs(path):
    with open(path, encoding="cp1252") as f:
        lines = f.read().splitlines()
    return list(zip(lines[0::2], lines[1::2]))


def squash(text):
    # The printed clues keep the font's ligatures ("fl" as one glyph); a reader's text
    # extraction gives them as compatibility characters, the same letters once normalised.
    return " ".join(unicodedata.normalize("NFKC", text).split())


work = tempfile.mkdtemp()
HOME = os.path.join(work, "home")
os.mkdir(HOME)
pairs = read_pairs(SOURCE)
words = {w for w, _ in pairs}
fixture = os.path.join(work, "Animals.qyl")
locked = os.path.join(work, "Locked.qyl")
subprocess.run([SAMPLEGEN, SOURCE, fixture], check=True)
subprocess.run([SAMPLEGEN, SOURCE, locked, "tiger"], check=True)
password_file = os.path.join(work, "password")
with open(password_file, "w") as f:
    f.write("tiger\n")
wrong_file = os.path.join(work, "wrong")
with open(wrong_file, "w") as f:
    f.write("lion\n")


def out(name):
    return os.path.join(work, name)


# Every format, with no display.
for fmt in ("pdf", "brf", "ipuz", "txt"):
    r = run("--export", fmt, "--seed", "7", fixture, "-o", out("set." + fmt))
    check(r.returncode == 0, f"{fmt} export exits 0, got {r.returncode}: {r.stderr}")

# The PDF is a PDF holding every clue, and the answer key is titled so.
info = subprocess.run(["pdfinfo", out("set.pdf")], capture_output=True, text=True)
check(info.returncode == 0 and "Pages:" in info.stdout, "pdfinfo reads the PDF")
text = squash(subprocess.run(["pdftotext", out("set.pdf"), "-"], capture_output=True,
                             text=True).stdout)
for word, clue in pairs:
    check(squash(clue) in text, f"the PDF holds the clue {clue!r}")
check("ANIMALS" in text, "the PDF has the list's title")
r = run("--export", "pdf", "--answers", "--seed", "7", fixture, "-o", out("key.pdf"))
key_text = subprocess.run(["pdftotext", out("key.pdf"), "-"], capture_output=True,
                          text=True).stdout
check(r.returncode == 0 and "Answer key" in key_text, "the answer key is titled Answer key")

# The braille: Braille ASCII only, no line wider than the line width.
for width in ("40", "30"):
    name = out(f"set{width}.brf")
    r = run("--export", "brf", "--width", width, "--seed", "7", fixture, "-o", name)
    if r.returncode == 2:  # a grid too wide for 30 cells is refused, and says so
        check("--width 40" in r.stderr, "a grid too wide for the line says how to fit it")
        continue
    check(r.returncode == 0, f"brf {width} exits 0: {r.stderr}")
    data = open(name, "rb").read()
    lines = data.split(b"\r\n")
    check(len(lines) > 5, f"the {width}-cell braille has lines")
    for line in lines:
        line = line.replace(b"\f", b"")
        check(all(0x20 <= b <= 0x5F for b in line), f"only Braille ASCII in {line!r}")
        check(len(line) <= int(width), f"{len(line)} cells is within {width}: {line!r}")

# The ipuz: JSON with the keys, its blocks, numbers, solution and clues agreeing.
doc = json.load(open(out("set.ipuz"), encoding="utf-8"))
for key in ("version", "kind", "dimensions", "puzzle", "solution", "clues"):
    check(key in doc, f"the ipuz has {key}")
width, height = doc["dimensions"]["width"], doc["dimensions"]["height"]
puzzle, solution = doc["puzzle"], doc["solution"]
check(len(puzzle) == height and all(len(r) == width for r in puzzle), "puzzle fits dimensions")
check(len(solution) == height and all(len(r) == width for r in solution),
      "solution fits dimensions")
for r in range(height):
    for c in range(width):
        check((puzzle[r][c] == "#") == (solution[r][c] == "#"), f"block agrees at {r},{c}")
        if solution[r][c] != "#":
            check(isinstance(solution[r][c], str) and solution[r][c].isalpha(),
                  f"a letter in the solution at {r},{c}")


def find_number(n):
    return [(r, c) for r in range(height) for c in range(width) if puzzle[r][c] == n]


clue_of = dict(pairs)
for direction, (dr, dc) in (("Across", (0, 1)), ("Down", (1, 0))):
    check(len(doc["clues"][direction]) > 0, f"{direction} clues")
    for number, clue in doc["clues"][direction]:
        cells = find_number(number)
        check(len(cells) == 1, f"{direction} {number} is in one square")
        if len(cells) != 1:
            continue
        r, c = cells[0]
        answer = ""
        while r < height and c < width and solution[r][c] != "#":
            answer += solution[r][c]
            r, c = r + dr, c + dc
        check(any(answer.startswith(w) and clue_of[w] == clue for w in words),
              f"{direction} {number} spells a word of the list with its clue ({answer})")

# The text is the list in the import format.
exported = read_pairs(out("set.txt"))
check(exported == pairs, "the txt export is the list in the import format")

# The same seed gives the same files; another seed another layout.
for fmt in ("pdf", "brf", "ipuz"):
    run("--export", fmt, "--seed", "7", fixture, "-o", out("again." + fmt))
    check(open(out("set." + fmt), "rb").read() == open(out("again." + fmt), "rb").read(),
          f"--seed gives the same {fmt} twice")



def derived_numbers(solution):
    # The numbers any crossword program gives a grid: a square is numbered when it starts
    # an Across or a Down run of two or more letters, in reading order.
    h, w = len(solution), len(solution[0])
    letter = lambda r, c: 0 <= r < h and 0 <= c < w and solution[r][c] != "#"
    numbers, runs, n = {}, {"Across": {}, "Down": {}}, 0
    for r in range(h):
        for c in range(w):
            if not letter(r, c):
                continue
            starts = {}
            for direction, (dr, dc) in (("Across", (0, 1)), ("Down", (1, 0))):
                if not letter(r - dr, c - dc) and letter(r + dr, c + dc):
                    k, text = 0, ""
                    while letter(r + k * dr, c + k * dc):
                        text += solution[r + k * dr][c + k * dc]
                        k += 1
                    starts[direction] = text
            if starts:
                n += 1
                numbers[(r, c)] = n
                for direction, text in starts.items():
                    runs[direction][n] = text
    return numbers, runs


# A class set: every copy a different crossword, the same seed the same set, and in every
# file the numbers are those its grid derives, with a clue for every run of letters.
copies = os.path.join(work, "copies")
os.mkdir(copies)
r = run("--export", "ipuz", "--copies", "30", "--seed", "5", fixture, "-o",
        os.path.join(copies, "animals-%n.ipuz"))
check(r.returncode == 0, f"--copies 30 exports: {r.stderr}")
names = [f"animals-{i:02d}.ipuz" for i in range(1, 31)]
check(sorted(os.listdir(copies)) == names, f"--copies 30 writes 30 numbered files")
grids = set()
for name in names:
    if not os.path.exists(os.path.join(copies, name)):
        continue
    copy = json.load(open(os.path.join(copies, name), encoding="utf-8"))
    grids.add(json.dumps(copy["solution"]))
    numbers, runs = derived_numbers(copy["solution"])
    for rr, row in enumerate(copy["puzzle"]):
        for cc, cell in enumerate(row):
            if cell != "#":
                check(cell == numbers.get((rr, cc), 0), f"{name}: the number at {rr},{cc}")
    for direction in ("Across", "Down"):
        given = {number: clue for number, clue in copy["clues"][direction]}
        check(set(given) == set(runs[direction]),
              f"{name}: every {direction} run has a clue and every clue a run")
        for number, text in runs[direction].items():
            check(clue_of.get(text) == given.get(number),
                  f"{name}: {direction} {number} spells {text}, a list word with its clue")
check(len(grids) == 30, f"--copies 30 gives 30 different crosswords, not {len(grids)}")
again = os.path.join(work, "again-copies")
os.mkdir(again)
run("--export", "ipuz", "--copies", "30", "--seed", "5", fixture, "-o",
    os.path.join(again, "animals-%n.ipuz"))
check(all(open(os.path.join(copies, n), "rb").read() == open(os.path.join(again, n), "rb").read()
          for n in names if os.path.exists(os.path.join(again, n))),
      "the same seed gives the same class set")

# A locked list: pages without answers need no password; answers need the right one.
r = run("--export", "pdf", locked, "-o", out("locked.pdf"))
check(r.returncode == 0, f"a locked list prints without its answers: {r.stderr}")
r = run("--export", "txt", "--password-file", password_file, locked, "-o", out("locked.txt"))
check(r.returncode == 0 and read_pairs(out("locked.txt")) == pairs,
      "the right password file exports the answers")

# Each failure: its exit code and its message, and nothing written.
errors = [
    (("--export", "doc", fixture, "-o", out("e1")), 2, "unknown format"),
    (("--export", "pdf", fixture), 2, "-o OUT"),
    (("--export", "brf", "--width", "35", fixture, "-o", out("e2")), 2, "30 or 40"),
    (("--export", "pdf", "--seed", "many", fixture, "-o", out("e3")), 2, "seed"),
    (("--export", "pdf", "--copies", "0", fixture, "-o", out("e8")), 2, "copies"),
    (("--export", "txt", "--copies", "2", fixture, "-o", out("e9")), 2, "copies"),
    (("--export", "ipuz", "--view", "wordsearch", fixture, "-o", out("e4")), 2, "crossword"),
    (("--export", "pdf", out("missing.qyl"), "-o", out("e5")), 3, "cannot be opened"),
    (("--export", "pdf", password_file, "-o", out("e6")), 3, "not a puzzle file"),
    (("--export", "ipuz", "--password-file", wrong_file, locked, "-o", out("e7")), 4,
     "wrong password"),
    (("--export", "txt", locked, "-o", out("e8")), 4, "locked"),
    (("--export", "pdf", "--answers", locked, "-o", out("e9")), 4, "locked"),
    (("--export", "txt", fixture, "-o", os.path.join(work, "no", "such", "dir", "x.txt")), 5,
     "cannot be written"),
]
for args, code, message in errors:
    r = run(*args)
    check(r.returncode == code, f"{args} exits {code}, got {r.returncode}: {r.stderr}")
    check(message in r.stderr, f"{args} says {message!r}: {r.stderr}")
    check(len(said(r)) == 1, f"{args} says why on one line: {r.stderr}")
    out_path = args[args.index("-o") + 1] if "-o" in args else None
    if out_path and code != 0:
        check(not os.path.exists(out_path), f"{args} writes nothing")

# --help lists every option, and --version answers, with no display.
r = run("--help")
for option in ("--export", "--view", "--width", "--seed", "--copies", "--answers",
               "--password-file", "-o", "--version"):
    check(r.returncode == 0 and option in r.stdout, f"--help lists {option}")
r = run("--version")
check(r.returncode == 0 and re.fullmatch(r"wrenly \(Quillory\) \d+\.\d+\.\d+\n", r.stdout),
      f"--version gives the version with no display: {r.returncode} {r.stdout!r} {r.stderr}")

# An unknown option is refused on one line, before any window or file is opened.
for args in (("--colour",), ("-x", fixture), ("--export", "pdf", "--colour", fixture, "-o",
                                                  out("e10"))):
    r = run(*args)
    check(r.returncode == 2 and r.stdout == "" and r.stderr.count("\n") == 1 and
          "unknown option" in r.stderr, f"{args} is refused on one line: {r.returncode} "
          f"{r.stderr!r}")
    check(not os.path.exists(out("e10")), f"{args} writes nothing")


def digest(path):
    with open(path, "rb") as f:
        return f.read()


# An output that would destroy a file is refused, and the list stays as it was: the list
# itself by any path or link, the password file, and anything that is not a regular file.
original = digest(fixture)
os.symlink(fixture, out("link.qyl"))
os.link(fixture, out("hard.qyl"))
os.mkdir(out("folder"))
os.mkfifo(out("fifo"))
refused_outputs = [(fixture, "is the list"),
                   (os.path.join(work, "folder", "..", "Animals.qyl"), "is the list"),
                   (out("link.qyl"), "is the list"),
                   (out("hard.qyl"), "is the list"),
                   (password_file, "is the password file"),
                   (out("folder"), "is a folder"),
                   (out("fifo"), "is a named pipe"),
                   ("/dev/full", "is a device")]
for target, reason in refused_outputs:
    r = run("--export", "pdf", "--seed", "7", "--password-file", password_file, fixture, "-o",
            target, timeout=30)
    check(r.returncode == 5 and len(said(r)) == 1 and reason in r.stderr,
          f"-o {target} is refused with exit 5 ({reason}): {r.returncode} {r.stderr}")
    check(digest(fixture) == original, f"-o {target} leaves the list as it was")
# Every file of a class set is checked, not only its pattern: copy 1 here is the list.
os.link(fixture, out("set-1.qyl"))
r = run("--export", "pdf", "--seed", "7", "--copies", "2", fixture, "-o", out("set-%n.qyl"),
        timeout=60)
check(r.returncode == 5 and "is the list" in r.stderr and not os.path.exists(out("set-2.qyl")),
      f"a class set over the list is refused before any copy is written: {r.returncode} {r.stderr}")
check(digest(fixture) == original, "a class set over the list leaves the list as it was")
r = run("--export", "pdf", "--copies", "2", fixture, "-o", "-")
check(r.returncode == 2 and len(said(r)) == 1, f"a class set to -o - is refused: {r.stderr}")
check(stat.S_ISCHR(os.stat("/dev/full").st_mode), "/dev/full is still a device")
check(digest(password_file) == b"tiger\n", "the password file is as it was")
check(os.path.isdir(out("folder")) and stat.S_ISFIFO(os.stat(out("fifo")).st_mode),
      "the folder and the named pipe are as they were")

# -o - sends the export to the standard output, so a class set can be piped; but never
# into the list itself.
with open(out("piped.pdf"), "wb") as piped:
    r = run("--export", "pdf", "--seed", "7", fixture, "-o", "-", stdout=piped, text=False)
check(r.returncode == 0, f"-o - exits 0: {r.stderr}")
check(digest(out("piped.pdf")) == digest(out("set.pdf")), "-o - gives the PDF of -o FILE")
info = subprocess.run(["pdfinfo", out("piped.pdf")], capture_output=True, text=True)
check(info.returncode == 0 and "Pages:" in info.stdout, "pdfinfo reads the piped PDF")
r = run("--export", "txt", fixture, "-o", "-")
check(r.returncode == 0 and r.stdout.splitlines()[:2] == list(pairs[0]),
      f"-o - writes the word list: {r.stdout[:80]!r}")
with open(fixture, "ab") as appended:
    r = run("--export", "pdf", "--seed", "7", fixture, "-o", "-", stdout=appended, text=False)
check(r.returncode == 5 and b"is the list" in r.stderr, f"-o - >> LIST is refused: {r.stderr}")
check(digest(fixture) == original, "-o - >> LIST leaves the list as it was")

# A named pipe or an endless device as the list or the password file is refused at once,
# where reading it would wait for ever or fill the memory.
for args in (("--export", "pdf", out("fifo"), "-o", out("e11")),
             ("--export", "pdf", "/dev/zero", "-o", out("e11")),
             ("--export", "txt", "--password-file", out("fifo"), locked, "-o", out("e11")),
             ("--export", "txt", "--password-file", "/dev/zero", locked, "-o", out("e11"))):
    r = run(*args, timeout=10)
    check(r.returncode in (2, 3) and "is not a regular file" in r.stderr,
          f"{args} is refused at once: {r.returncode} {r.stderr}")
    check(not os.path.exists(out("e11")), f"{args} writes nothing")

print(f"{len(failures)} failures")
sys.exit(1 if failures else 0)
