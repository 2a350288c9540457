#!/usr/bin/env python3
"""ui/'s folders include each other one way only.

Reads every `#include "ui/..."` line under ui/, takes each file's folder and each included file's
folder as the two ends of an edge, and fails, naming the folders and one include of each step,
when the folders' graph has a cycle: two rooms that need each other are one room in two places.

Usage: rooms_test.py SOURCE_ROOT (the folder holding ui/).
"""

import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"(ui/[^"]+)"', re.MULTILINE)
SOURCES = (".h", ".cpp")


def folder_edges(root):
    """{from_folder: {to_folder: "file -> include", ...}}, folders as paths relative to root."""
    edges = {}
    for path in sorted((root / "ui").rglob("*")):
        if path.suffix not in SOURCES or not path.is_file():
            continue
        source = path.relative_to(root)
        here = source.parent.as_posix()
        edges.setdefault(here, {})
        for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
            there = pathlib.PurePosixPath(included).parent.as_posix()
            if there != here:
                edges[here].setdefault(there, f"{source.as_posix()} includes {included}")
    return edges


def find_cycle(edges):
    """One cycle of folders as a list [a, b, ..., a], or None."""
    state = {}  # folder -> "open" while on the path, "done" once all it reaches is seen
    path = []

    def visit(folder):
        state[folder] = "open"
        path.append(folder)
        for nxt in sorted(edges.get(folder, {})):
            if state.get(nxt) == "open":
                return path[path.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        path.pop()
        state[folder] = "done"
        return None

    for folder in sorted(edges):
        if folder not in state:
            found = visit(folder)
            if found:
                return found
    return None


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    root = pathlib.Path(sys.argv[1])
    edges = folder_edges(root)
    if len(edges) < 2:
        print(f"no folders with sources under {root / 'ui'}", file=sys.stderr)
        return 1
    cycle = find_cycle(edges)
    if cycle:
        print("ui/'s folders include each other: " + " -> ".join(cycle), file=sys.stderr)
        for a, b in zip(cycle, cycle[1:]):
            print(f"  {edges[a][b]}", file=sys.stderr)
        return 1
    for folder in sorted(edges):
        print(f"{folder} -> {', '.join(sorted(edges[folder])) or '(nothing in ui/)'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
