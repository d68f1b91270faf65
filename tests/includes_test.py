"""The layers and the folders of the engine and the framework include only what ARCHITECTURE.md lists
above them, no station includes another, and no two folders of the tree include each other, however
indirectly."""

import re
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else Path(__file__).resolve().parents[1]
SOURCES = ("engine", "framework", "game", "app", "tools")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def written_order(architecture):
    """The layers in the order of the Layers block, each with its folders in order (maybe none)."""
    block = architecture.split("## Layers", 1)[1].split("\n\n    ", 1)[1].split("\n\n", 1)[0]
    layers = {}
    for line in ("    " + block).splitlines():
        if match := re.match(r"    (\w+)/", line):
            layer = layers.setdefault(match[1], [])
        elif match := re.match(r"      (\w+)/", line):
            layer.append(match[1])
    return layers


def includes(root):
    """(file, included file) for every include of the sources that names a file of the sources."""
    for top in SOURCES:
        for path in sorted((root / top).rglob("*")):
            if path.suffix in (".h", ".cpp"):
                for name in INCLUDE.findall(path.read_text(errors="replace")):
                    if name.split("/")[0] in SOURCES:
                        yield path.relative_to(root).as_posix(), name


def node(file, uses_own_layer):
    """A file's folder: a layer's, or a station's. A layer's own files are nodes of their own, as they stand below its folders
    (framework.h: the engine in namespace Jov) or above them (register.cpp: registers every folder)."""
    parts = file.split("/")
    if len(parts) == 2 and parts[0] != "app":
        return f"{parts[0]}: {'above' if uses_own_layer(file) else 'below'} its folders"
    depth = 3 if parts[:2] == ["game", "stations"] else 2  # a folder's own subfolders are part of it
    return "/".join(parts[: min(depth, len(parts) - 1)])


def faults(root):
    layers = written_order((root / "ARCHITECTURE.md").read_text())
    pairs = list(includes(root))
    own = {file for file, name in pairs if len(file.split("/")) == 2 and file.split("/")[0] == name.split("/")[0]}
    uses_own_layer = own.__contains__
    found = []

    layer_rank = {layer: rank for rank, layer in enumerate(layers)}
    for file, name in pairs:
        layer, other = file.split("/")[0], name.split("/")[0]
        if layer in layer_rank and (other not in layer_rank or layer_rank[other] > layer_rank[layer]):
            found.append(f"{file} includes {name}, of a layer above")  # the tools stand above them all
            continue
        here, there = node(file, uses_own_layer), node(name, uses_own_layer)
        stations_apart = here.startswith("game/") and there not in (here, "game/stations/shared")
        if there.startswith("game/stations/") and stations_apart:
            found.append(f"{file} includes {name}, of a station")
        folders = layers.get(layer)
        if layer != other or not folders:
            continue
        rank = {folder: i for i, folder in enumerate(folders)}
        for folder in {here, there} - {f"{layer}: above its folders", f"{layer}: below its folders"}:
            if folder.split("/")[1] not in rank:
                found.append(f"{folder} is missing from the written order")
        if there == f"{layer}: above its folders" and here != there:
            found.append(f"{file} includes {name}, which stands above the folders")
        elif here.count("/") and there.count("/"):
            a, b = rank.get(here.split("/")[1], -1), rank.get(there.split("/")[1], -1)
            if b > a:
                found.append(f"{file} includes {name}, of a folder written above")

    graph = {}
    for file, name in pairs:
        here, there = node(file, uses_own_layer), node(name, uses_own_layer)
        if here != there:
            graph.setdefault(here, set()).add(there)
    found += [f"a circle: {' -> '.join(circle)}" for circle in circles(graph)]
    return sorted(set(found))


def circles(graph):
    """One closed path through each set of folders that reach each other."""
    index, low, stack, on_stack, result = {}, {}, [], set(), []

    def visit(start):
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        for nxt in sorted(graph.get(start, ())):
            if nxt not in index:
                visit(nxt)
                low[start] = min(low[start], low[nxt])
            elif nxt in on_stack:
                low[start] = min(low[start], index[nxt])
        if low[start] == index[start]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == start:
                    break
            if len(group) > 1:
                result.append(path_within(graph, set(group), min(group)))

    for start in sorted(graph):
        if start not in index:
            visit(start)
    return result


def path_within(graph, group, start):
    """The shortest way from `start` back to itself inside the group."""
    paths = {start: [start]}
    frontier = [start]
    while frontier:
        nxt_frontier = []
        for here in frontier:
            for there in sorted(graph.get(here, ()) & group):
                if there == start:
                    return paths[here] + [start]
                if there not in paths:
                    paths[there] = paths[here] + [there]
                    nxt_frontier.append(there)
        frontier = nxt_frontier
    return [start]


class Includes(unittest.TestCase):
    def test_the_tree_keeps_its_written_order(self):
        self.assertEqual(faults(ROOT), [])

    def test_each_kind_of_fault_is_found(self):
        architecture = "## Layers\n\n    engine/   e\n      core/  c\n      ui/  u\n    game/   g\n\n"
        good = {
            "engine/engine.h": '#include "engine/ui/button.h"',
            "engine/core/log.h": "",
            "engine/ui/button.h": '#include "engine/core/log.h"',
            "game/a/a.h": '#include "engine/engine.h"',
            "game/b/b.h": '#include "game/a/a.h"',
            "game/stations/shared/mask.h": '#include "game/a/a.h"',
            "game/stations/paint/paint.h": '#include "game/stations/shared/mask.h"',
            "tools/bake/atlas.h": '#include "engine/core/log.h"',
        }
        cases = {
            "": [],
            "engine/core/log.cpp": ['#include "engine/ui/button.h"', "of a folder written above"],
            "engine/core/game.cpp": ['#include "game/a/a.h"', "of a layer above"],
            "game/a/tool.cpp": ['#include "tools/bake/atlas.h"', "of a layer above"],
            "game/stations/wash/paint.cpp": ['#include "game/stations/paint/paint.h"', "of a station"],
            "engine/core/all.cpp": ['#include "engine/engine.h"', "which stands above the folders"],
            "engine/audio/mixer.h": ['#include "engine/core/log.h"', "engine/audio is missing"],
            "game/a/back.cpp": ['#include "game/b/b.h"', "a circle: game/a -> game/b -> game/a"],
        }
        for file, expected in cases.items():
            with self.subTest(file), tempfile.TemporaryDirectory() as folder:
                root = Path(folder)
                (root / "ARCHITECTURE.md").write_text(architecture)
                for name, text in good.items() | ({file: expected[0]}.items() if file else set()):
                    (root / name).parent.mkdir(parents=True, exist_ok=True)
                    (root / name).write_text(text + "\n")
                found = faults(root)
                if not file:
                    self.assertEqual(found, [])
                else:
                    self.assertTrue(any(expected[1] in fault for fault in found), found)


if __name__ == "__main__":
    unittest.main()
