#!/usr/bin/env python3
"""Fails when a source includes a folder on a higher floor or when folders include each other.

A folder's subfolders (ui/, synth/, platform/, cli/) belong to it. Usage: check-floors.py ROOT
"""
import pathlib
import re
import sys

# Lowest first; folders on one floor may include each other's files, but never in a circle.
FLOORS = [
    ["common"],
    ["raga", "thaalam"],
    ["notation"],
    ["sound"],
    ["documents", "editing"],
    ["program"],
    ["app"],
]
FLOOR_OF = {folder: level for level, folders in enumerate(FLOORS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def find_cycle(edges):
    state = {}

    def visit(node, path):
        state[node] = "open"
        for target in sorted(edges.get(node, ())):
            if state.get(target) == "open":
                return path[path.index(target):] + [target]
            if target not in state:
                found = visit(target, path + [target])
                if found:
                    return found
        state[node] = "done"
        return None

    for node in sorted(edges):
        if node not in state:
            found = visit(node, [node])
            if found:
                return found
    return None


def main(root):
    root = pathlib.Path(root)
    problems = []
    edges = {}
    for top in sorted(p for p in root.iterdir() if p.is_dir() and p.name in FLOOR_OF):
        for source in sorted(top.rglob("*")):
            if source.suffix not in (".h", ".cpp"):
                continue
            relative = source.relative_to(root)
            for included in INCLUDE.findall(source.read_text(encoding="utf-8", errors="replace")):
                target = included.split("/")[0]
                if "/" not in included or target == top.name:
                    continue
                if target not in FLOOR_OF:
                    if (root / target).is_dir():
                        problems.append(f"{relative}: includes {included} from {target}/, which has no floor")
                    continue
                edges.setdefault(top.name, set()).add(target)
                if FLOOR_OF[target] > FLOOR_OF[top.name]:
                    problems.append(f"{relative}: includes {included}, a floor higher")
    for folder in (p.name for p in root.iterdir() if p.is_dir()):
        if folder not in FLOOR_OF and any(root.joinpath(folder).rglob("*.cpp")) and folder not in (
                "tests", "bench", "fuzz", "tools", "build") and not folder.startswith("build"):
            problems.append(f"{folder}/: a source folder with no floor")
    cycle = find_cycle(edges)
    if cycle:
        problems.append("folders include each other: " + " -> ".join(cycle))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
