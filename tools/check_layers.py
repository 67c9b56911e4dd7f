#!/usr/bin/env python3
"""Fails when a folder of app/ includes a header of a folder above it, when the folders'
includes run in a circle, or when a folder kept apart from another reaches it through the
headers it includes.

The program is built in floors: a folder may include its own headers and those of the
floors below it, never one above. A folder within one may have a floor of its own (the
window above the rest of the shell). Folders on one floor may include each other as long as
no circle forms. Tests, fuzzers and the shared test doubles drive whole programs and are
not read. Benchmarks are read: one that needs the window lives beside the window.

Some folders must not reach another at all, even through a header of a third folder: the
export writes a puzzle with no window, sound or speech, so no header it includes, nor any
header those include, is one of audio/ or model/ (the window's form model). A route still taken is named in STILL_OPEN, and the check
fails once it is no longer taken, so that the entry goes with it.

usage: check_layers.py APP_DIR
"""

import pathlib
import re
import sys

FLOORS = {
    "platform": 0,
    # The puzzle core: the crossword, its layout and a student's play on it, QtCore alone.
    "core": 1,
    "document": 2,
    "model": 3,
    "puzzle": 4,
    "play": 4,
    "files": 4,
    # Readers of the standard crossword files, beside our own puzzle files.
    "crosswordfiles": 4,
    # A student's place in a puzzle left half-solved, kept between runs.
    "places": 4,
    "output": 4,
    "audio": 4,
    "editor": 5,
    # Services of the desktop (one copy at a time, the update check, the screen reader's
    # look-up), which the shell starts; they use the platform alone.
    "desktop": 5,
    "shell": 6,
    # The command line's export: a puzzle built and written with no window.
    "export": 7,
    # The window: it only builds widgets and binds them to the app below it.
    "shell/ui": 8,
}
# A folder, and the folders none of its files may reach through any chain of includes.
APART = {
    "export": {"audio", "model"},
}
# Routes between folders kept apart that are still taken: (folder, far folder) and the one
# header of a third folder the route goes through. None is left.
STILL_OPEN: dict = {}
NOT_READ = {"tests", "fuzz", "testing"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z0-9_]+)/([^"]+)"', re.MULTILINE)


def floor_of(folder, rest):
    """The floor a path under app/ is on: its first folder, or a folder within it that has
    a floor of its own."""
    if rest:
        inner = f"{folder}/{rest[0]}"
        if inner in FLOORS:
            return inner
    return folder


def source_files(app):
    for path in sorted(app.rglob("*")):
        if path.suffix not in {".h", ".cpp", ".in"} or not path.is_file():
            continue
        parts = path.relative_to(app).parts
        if len(parts) < 2 or NOT_READ.intersection(parts[:-1]):
            continue
        yield floor_of(parts[0], parts[1:-1]), path


def read_includes(app):
    """(folder, file, included folder, included path) for every include of another folder."""
    found = []
    for folder, path in source_files(app):
        for match in INCLUDE.finditer(path.read_text(encoding="utf-8", errors="replace")):
            target = floor_of(match.group(1), match.group(2).split("/")[:-1])
            if target in FLOORS and target != folder:
                found.append((folder, path.relative_to(app), target, match.group(0).strip()))
    return found


def header_graph(app):
    """Each source file under app/ (as "folder/File.h") and the files of app/ it includes."""
    graph = {}
    for _, path in source_files(app):
        text = path.read_text(encoding="utf-8", errors="replace")
        targets = [f"{m.group(1)}/{m.group(2)}" for m in INCLUDE.finditer(text)]
        graph[path.relative_to(app).as_posix()] = [t for t in targets if (app / t).is_file()]
    return graph


def floor_of_path(path):
    parts = path.split("/")
    return floor_of(parts[0], parts[1:-1])


def route_to(graph, start, far):
    """The chain of includes from `start` to the first header of the folder `far`, or None."""
    seen = {start}
    queue = [[start]]
    while queue:
        chain = queue.pop(0)
        for target in graph.get(chain[-1], ()):
            if target in seen:
                continue
            seen.add(target)
            if floor_of_path(target) == far:
                return chain + [target]
            queue.append(chain + [target])
    return None


def apart(app):
    graph = header_graph(app)
    faults = []
    for (folder, far), header in STILL_OPEN.items():
        if not any(header in (route_to(graph, f, far) or []) for f in graph
                   if floor_of_path(f) == folder):
            faults.append(f"{folder} no longer reaches {far} through {header}: "
                          f"strike it from STILL_OPEN")
    for path in sorted(graph):
        folder = floor_of_path(path)
        for far in sorted(APART.get(folder, ())):
            chain = route_to(graph, path, far)
            if chain and STILL_OPEN.get((folder, far)) not in chain:
                faults.append(f"app/{path} reaches {far}: " + " -> ".join(chain))
    return faults


def upward(includes):
    faults = []
    for folder, path, target, line in includes:
        if folder not in FLOORS:
            faults.append(f"app/{path}: folder '{folder}' has no floor; give it one")
        elif FLOORS[target] > FLOORS[folder]:
            faults.append(f"app/{path}: {line} reaches up from {folder} to {target}")
    return faults


def circles(includes):
    edges = {}
    for folder, _, target, _ in includes:
        edges.setdefault(folder, set()).add(target)
    faults, done = [], set()

    def visit(node, trail):
        if node in trail:
            loop = trail[trail.index(node):] + [node]
            faults.append("circle: " + " -> ".join(loop))
            return
        if node in done:
            return
        for target in sorted(edges.get(node, ())):
            visit(target, trail + [node])
        done.add(node)

    for node in sorted(edges):
        visit(node, [])
    return sorted(set(faults))


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    app = pathlib.Path(sys.argv[1])
    includes = read_includes(app)
    if not includes:
        print(f"no includes read under {app}", file=sys.stderr)
        return 2
    faults = upward(includes) + circles(includes) + apart(app)
    for fault in faults:
        print(fault)
    if faults:
        return 1
    kept = "; ".join(f"{folder} reaches no {', '.join(sorted(far))} header"
                     for folder, far in sorted(APART.items()))
    still = ", ".join(sorted(STILL_OPEN.values()))
    print(f"{len(includes)} includes between folders, none upward, no circle; {kept}"
          + (f" but through the routes still open: {still}" if still else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
