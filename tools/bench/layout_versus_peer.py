#!/usr/bin/env python3
"""Compares the program's crossword layouts with the npm crossword-layout-generator on the
same word lists, in one run, and prints a table.

    layout_versus_peer.py LAYOUT_FIGURES SAMPLES_DIR PEER_DIR [--seeds N] [--lists N]

LAYOUT_FIGURES is the built layout_figures program; SAMPLES_DIR holds the sample lists
(WORD and CLUE lines); the peer is installed from the npm registry into PEER_DIR when it is
not there yet. For 10, 16, 30, 60 and 101 words, --lists random lists are drawn from the
sample words and a pool of animals; each is laid out by the program before and now (one
seed each) and by the peer. The six sample lists are laid out with --seeds seeds each.

Per list size: words placed, runs of letters that no word of the list answers (each is an
entry no clue explains), density (letters / squares of the trimmed grid), the median
square in a 900 x 650 area, and the time a layout takes.
"""

import argparse
import json
import os
import random
import statistics
import subprocess
import sys

ANIMALS = """CAT DOG OWL ELK YAK EMU APE BEE ANT FOX BEAR LION WOLF DEER GOAT MOLE SEAL TOAD
CRAB HAWK SWAN LYNX TIGER ZEBRA HORSE SHEEP MOUSE OTTER EAGLE SNAKE CAMEL LLAMA BISON HERON
RAVEN GECKO RABBIT BADGER FALCON TURTLE DONKEY WALRUS JAGUAR COUGAR BEAVER PARROT LIZARD
SALMON GIRAFFE HAMSTER PENGUIN DOLPHIN LEOPARD OSTRICH PANTHER PELICAN SQUIRREL ELEPHANT
KANGAROO FLAMINGO ANTELOPE HEDGEHOG PORCUPINE CROCODILE ALLIGATOR BUTTERFLY CHAMELEON
WOODPECKER RHINOCEROS ARMADILLO SALAMANDER GRASSHOPPER HIPPOPOTAMUS CATERPILLAR CHIMPANZEE
TARANTULA JELLYFISH MOCKINGBIRD NIGHTINGALE HUMMINGBIRD STARFISH SEAHORSE MEERKAT WARTHOG
MONGOOSE OCELOT IGUANA GAZELLE BUFFALO MACKEREL SPARROW LOBSTER OCTOPUS SCORPION VULTURE
CARDINAL BLUEBIRD PLATYPUS WOLVERINE BARRACUDA ANTEATER""".split()

PEER_SCRIPT = r"""
const quiet = console.log; console.log = () => {};
const peer = require(process.argv[1]);
const lists = JSON.parse(require("fs").readFileSync(0, "utf8"));
const out = [];
for (const words of lists) {
  const start = process.hrtime.bigint();
  const r = peer.generateLayout(words.map((w) => ({ clue: w, answer: w })));
  const micros = Number((process.hrtime.bigint() - start) / 1000n);
  const rows = r.table.map((row) => row.map((c) => (c === "-" || c === "" ? "*" : c)).join(""));
  out.push({ placed: r.result.filter((w) => w.orientation !== "none").length, rows, micros });
}
quiet(JSON.stringify(out));
"""


def sample_lists(folder):
    lists = {}
    for name in sorted(os.listdir(folder)):
        if name.endswith(".txt") and name != "CMakeLists.txt":
            with open(os.path.join(folder, name), encoding="cp1252") as f:
                lines = f.read().splitlines()
            lists[name[:-4]] = [w.strip().upper() for w in lines[0::2] if w.strip()]
    return lists


def trimmed(rows):
    cells = [(r, c) for r, row in enumerate(rows) for c, ch in enumerate(row) if ch != "*"]
    if not cells:
        return []
    top, bottom = min(r for r, _ in cells), max(r for r, _ in cells)
    left, right = min(c for _, c in cells), max(c for _, c in cells)
    return [row[left:right + 1] for row in rows[top:bottom + 1]]


def runs(rows):
    lines = rows + ["".join(col) for col in zip(*rows)] if rows else []
    return [run for line in lines for run in line.split("*") if len(run) >= 2]


def figures(rows, words, placed, micros):
    grid = trimmed(rows)
    height, width = len(grid), len(grid[0]) if grid else 0
    letters = sum(ch != "*" for row in grid for ch in row)
    wordset = set(words)
    return {
        "placed": placed,
        "unclued": sum(run not in wordset for run in runs(grid)),
        "density": letters / (height * width) if grid else 0,
        "square": min(900 // width, 650 // height) if grid else 0,
        "micros": micros,
        "grid": "/".join(grid),
    }


def ours(program, lists, seeds):
    text = "".join(" ".join(words) + "\n" for words in lists)
    out = subprocess.run([program, str(seeds)], input=text, capture_output=True, text=True,
                         check=True).stdout.splitlines()
    results = {"old": [], "new": []}
    for i, line in enumerate(out):
        name, placed, _, _, micros, square1366, grid = line.split(" ", 6)
        words = lists[i // (2 * seeds)]
        entry = figures(grid.split("/"), words, int(placed), int(micros))
        entry["square1366"] = int(square1366)
        results[name].append(entry)
    return results


def peer(peer_dir, lists):
    module = os.path.abspath(os.path.join(peer_dir, "node_modules", "crossword-layout-generator"))
    if not os.path.isdir(module):
        os.makedirs(peer_dir, exist_ok=True)
        subprocess.run(["npm", "install", "--silent", "--no-audit", "--no-fund", "--prefix",
                        peer_dir, "crossword-layout-generator"], check=True)
    out = subprocess.run(["node", "-e", PEER_SCRIPT, module], input=json.dumps(lists),
                         capture_output=True, text=True, check=True).stdout
    return [figures(r["rows"], words, r["placed"], r["micros"])
            for r, words in zip(json.loads(out), lists)]


def summary(entries, total):
    mean = lambda key: statistics.mean(e[key] for e in entries)
    return (f"{mean('placed'):6.1f}/{total:<3d} {mean('unclued'):5.1f} {mean('density'):5.2f} "
            f"{statistics.median(e['square'] for e in entries):5.0f} "
            f"{statistics.median(e['micros'] for e in entries) / 1000:7.2f}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("samples")
    parser.add_argument("peer_dir")
    parser.add_argument("--seeds", type=int, default=40)
    parser.add_argument("--lists", type=int, default=40)
    parser.add_argument("--sizes", default="10,16,30,60,101")
    parser.add_argument("--no-samples", action="store_true")
    args = parser.parse_args()

    samples = sample_lists(args.samples)
    pool = sorted(set(ANIMALS) | {w for words in samples.values() for w in words})
    print(f"{len(pool)} words in the pool; {args.lists} random lists a size, one seed each; "
          f"squares in 900 x 650 px")
    header = f"{'':>10} {'who':>4} {'placed':>10} {'runs':>5} {'dens':>5} {'px':>5} {'ms':>7}"
    print(header)
    for size in map(int, args.sizes.split(",")):
        draw = random.Random(size)
        lists = [draw.sample(pool, size) for _ in range(args.lists)]
        mine = ours(args.program, lists, 1)
        theirs = peer(args.peer_dir, lists)
        for who, entries in (("old", mine["old"]), ("new", mine["new"]), ("peer", theirs)):
            print(f"{str(size) + ' words':>10} {who:>4} {summary(entries, size)}")

    print(f"\nSample lists, {args.seeds} seeds each: median square in 900 x 650 and in a "
          f"1366 x 768 window, old -> new (unclued runs, mean)")
    for name, words in ({} if args.no_samples else samples).items():
        mine = ours(args.program, [words], args.seeds)
        o, n = mine["old"], mine["new"]
        med = lambda es, key: statistics.median(e[key] for e in es)
        print(f"{name:>10} {len(words):3d} words: {med(o, 'square'):4.0f} -> {med(n, 'square'):4.0f}"
              f" px, 1366: {med(o, 'square1366'):3.0f} -> {med(n, 'square1366'):3.0f} px, "
              f"runs {statistics.mean(e['unclued'] for e in o):4.1f} -> "
              f"{statistics.mean(e['unclued'] for e in n):3.1f}, different crosswords "
              f"{len({e['grid'] for e in o})} -> {len({e['grid'] for e in n})}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
