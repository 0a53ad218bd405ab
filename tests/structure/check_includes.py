#!/usr/bin/env python3
"""The includes of the program's sources run one way: the subsystem folders
and app/ use window/, window/ uses toolkit/, and nothing runs back up. The
includes of app/ outside those layers are the record of the exercise state
(exercise/Oefening.h) and the reading of the command line
(settings/StartOptions.h), which the program entry needs before the window
exists, and the worksheet's way of running (worksheet/SheetMode.h), which
the program entry chooses instead of the window; these include nothing of
the program beyond the reading of the command line. Inside toolkit/ the
includes form no circle.

usage: check_includes.py SOURCE_DIR
"""
import re
import sys
from pathlib import Path

# What each folder may include besides itself.
ALLOWED = {
    "toolkit": set(),
    "window": {"toolkit"},
    "app": {"toolkit", "window", "exercise/Oefening.h", "settings/StartOptions.h", "worksheet/SheetMode.h"},
    "exercise": {"toolkit", "window", "app", "settings"},
    "answers": {"toolkit", "window", "app"},
    "settings": {"toolkit", "window", "app"},
    "help": {"toolkit", "window", "app"},
    "worksheet": {"toolkit", "window", "app", "settings"},
    "results": {"toolkit", "window", "app"},
    "overview": {"toolkit", "window", "app", "exercise", "results"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def includes(path):
    return INCLUDE.findall(path.read_text(encoding="utf-8"))


def main(root):
    root = Path(root)
    problems = []
    toolkit_graph = {}
    for folder, allowed in ALLOWED.items():
        for path in sorted((root / folder).glob("*.[ch]*")):
            for name in includes(path):
                if "/" not in name:
                    target = f"{folder}/{name}"  # a header beside the file
                else:
                    target = name
                if folder == "toolkit":
                    toolkit_graph.setdefault(path.stem, set()).add(Path(target).stem)
                if not (root / target).exists():
                    continue  # not the program's own header
                target_folder = target.split("/")[0]
                if target_folder == folder or target_folder in allowed or target in allowed:
                    continue
                problems.append(f"{path.relative_to(root)} includes {target}")
    # A circle inside toolkit/, by file stem (a header and its source).
    state = {}

    def visit(node, trail):
        state[node] = "open"
        for nxt in sorted(toolkit_graph.get(node, ())):
            if nxt == node:
                continue
            if state.get(nxt) == "open":
                problems.append("a circle in toolkit/: " + " -> ".join(trail + [nxt]))
            elif nxt not in state:
                visit(nxt, trail + [nxt])
        state[node] = "done"

    for node in sorted(toolkit_graph):
        if node not in state:
            visit(node, [node])
    for problem in problems:
        print(problem)
    print(f"{len(problems)} include(s) against the layers" if problems else "the includes run one way")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
