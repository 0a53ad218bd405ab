#!/usr/bin/env python3
"""The includes of the program's sources run one way, down the layers:

1. toolkit/     our thin layer over Qt Widgets
2. window/      the design tables, the wiring, TForm1Controls
3. app/         the form TForm1 and nothing else, beside the subsystems
                exercise/, answers/, settings/, help/ and results/,
                paper/, what every page that the program prints shares,
                and options/, the table of every option of the program
4. the ways of running the program, each a room of its own: childwindow/,
   worksheet/, overview/ and teacher/
5. program/     the program's entry and its one command line

A folder includes its own files and those of the layers below it; of its
own layer only what is said here: the subsystems include the form and
each other, the form of its layer only the leaf record of the exercise
state (exercise/Oefening.h, which includes nothing of the program), and a
way of running another only where MODES_MAY_USE says so. Nothing includes
program/. A folder of the program's sources that has no layer is an error,
so that a new room is placed before it is used; a room of a layer may not
exist yet. The includes between the folders of a layer form no circle, nor
do those of the files inside toolkit/.

usage: check_includes.py SOURCE_DIR
"""
import re
import sys
from pathlib import Path

LAYERS = {
    "toolkit": 1,
    "window": 2,
    "app": 3,
    "exercise": 3,
    "answers": 3,
    "settings": 3,
    "help": 3,
    "results": 3,
    "paper": 3,
    "options": 3,
    "childwindow": 4,
    "worksheet": 4,
    "overview": 4,
    "teacher": 4,
    "program": 5,
}
FORM = "app"
LEAF_RECORD = "exercise/Oefening.h"
# The ways of running that one may use; no others, and no circle.
MODES_MAY_USE = {"teacher": {"worksheet", "overview", "childwindow"}}
# Folders of sources that are not the program: its tests, benchmarks, the
# guide's picture program and the build's tools.
NOT_THE_PROGRAM = {"tests", "bench", "docs", "tools"}
SOURCES = ("*.cpp", "*.h")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def sources(folder):
    return sorted(p for pattern in SOURCES for p in folder.glob(pattern))


def includes(path):
    return INCLUDE.findall(path.read_text(encoding="utf-8"))


def allowed(folder, target):
    """Whether a file of `folder` may include `target` of another folder."""
    other = target.split("/")[0]
    if LAYERS[other] < LAYERS[folder]:
        return True
    if LAYERS[other] > LAYERS[folder]:
        return False
    if LAYERS[folder] == 3:
        return target == LEAF_RECORD if folder == FORM else True
    return other in MODES_MAY_USE.get(folder, set())


def circles(graph, what):
    """Circles in a graph of names, as lines."""
    found = []
    state = {}

    def visit(node, trail):
        state[node] = "open"
        for nxt in sorted(graph.get(node, ())):
            if nxt == node:
                continue
            if state.get(nxt) == "open":
                found.append(f"a circle in {what}: " + " -> ".join(trail + [nxt]))
            elif nxt not in state:
                visit(nxt, trail + [nxt])
        state[node] = "done"

    for node in sorted(graph):
        if node not in state:
            visit(node, [node])
    return found


def main(root):
    root = Path(root)
    problems = []
    for folder in sorted(p for p in root.iterdir() if p.is_dir()):
        name = folder.name
        if name in LAYERS or name in NOT_THE_PROGRAM or name.startswith((".", "build")):
            continue
        if sources(folder):
            problems.append(f"{name}/ holds sources but has no layer")

    toolkit_graph = {}
    folder_graph = {}
    for folder in LAYERS:
        for path in sources(root / folder):
            for name in includes(path):
                target = name if "/" in name else f"{folder}/{name}"  # a header beside the file
                if not (root / target).exists():
                    continue  # not the program's own header
                other = target.split("/")[0]
                if folder == "toolkit" and other == "toolkit":
                    toolkit_graph.setdefault(path.stem, set()).add(Path(target).stem)
                if other == folder:
                    continue
                if other not in LAYERS:
                    problems.append(f"{path.relative_to(root)} includes {target}, which is not the program's")
                    continue
                if LAYERS[other] == LAYERS[folder] and target != LEAF_RECORD:
                    folder_graph.setdefault(folder, set()).add(other)
                if not allowed(folder, target):
                    problems.append(f"{path.relative_to(root)} includes {target}")
    leaf = root / LEAF_RECORD
    if leaf.exists():
        for name in includes(leaf):
            if (root / name).exists() or (leaf.parent / name).exists():
                problems.append(f"{LEAF_RECORD} includes {name}; the leaf record includes nothing of the program")
    problems += circles(toolkit_graph, "toolkit/")
    problems += circles(folder_graph, "a layer")
    for problem in problems:
        print(problem)
    print(f"{len(problems)} include(s) against the layers" if problems else "the includes run one way")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
