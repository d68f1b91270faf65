"""The sources include as ARCHITECTURE.md writes them: each layer only the layers written before it, each
part of a layer (a folder, or a layer's own file pair) only the parts written before it, no station another,
no product file a test file, and no two folders of the tree each other, however indirectly, at any depth.
Includes are read as the compiler reads them: in any C or C++ file, in quotes or angle brackets, with or
without spaces and comments, and a quoted name relative to its file before the project's root."""

import os
import re
import sys
import tempfile
import unittest
from pathlib import Path

# The tree to check, when the first argument is a folder; the others are unittest's, such as -v.
ROOT = Path(sys.argv.pop(1)) if len(sys.argv) > 1 and Path(sys.argv[1]).is_dir() else Path(__file__).resolve().parents[1]
SOURCES = ("engine", "framework", "game", "app", "tools")  # the product; tests/ stands outside it
C_SUFFIXES = {
    ".h", ".hh", ".hpp", ".hxx", ".h++", ".H", ".inc", ".inl", ".ipp", ".tpp", ".tcc", ".ixx", ".cppm",
    ".c", ".cc", ".cpp", ".cxx", ".c++", ".C", ".cp", ".CPP", ".m", ".mm",
}
# "%:" is the other spelling of "#"; include_next opens a file of the tree as include does.
DIRECTIVE = re.compile(r'^[ \t]*(?:#|%:)[ \t]*include(?:_next)?[ \t]*(?:"([^"\n]+)"|<([^>\n]+)>)', re.M)


def without_comments(text):
    """The text with its line continuations joined and its comments made spaces, as the preprocessor
    sees it; string and character literals are kept, so that a "/*" in one opens no comment."""
    text = text.replace("\\\n", "")
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = n if end < 0 else end + 2
            out.append(" ")
        elif c == '"' or (c == "'" and not (i and (text[i - 1].isalnum() or text[i - 1] == "_"))):
            j = i + 1  # a quote after a digit or a letter separates digits
            while j < n and text[j] not in (c, "\n"):
                j += 2 if text[j] == "\\" else 1
            out.append(text[i : j + 1])
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def resolve(root, file, name, quoted):
    """The file of the tree that the compiler would open, or None (a system or generated header). A quoted
    name is looked for beside its file first; then, like an angle-bracketed one, below the root (-I)."""
    bases = [(root / file).parent, root] if quoted else [root]
    for base in bases:
        path = Path(os.path.normpath(base / name))
        if path.is_file() and path.is_relative_to(root):
            return path.relative_to(root).as_posix()
    return None


def includes(root):
    """(file, included file, as written) for every include of a product file that opens a file of the tree."""
    pending = [
        path.relative_to(root).as_posix()
        for top in SOURCES
        for path in sorted((root / top).rglob("*"))
        if path.suffix in C_SUFFIXES and path.is_file()
    ]
    seen = set(pending)
    while pending:
        file = pending.pop(0)
        text = without_comments((root / file).read_text(errors="replace"))
        for quoted, angled in DIRECTIVE.findall(text):
            written = f'"{quoted}"' if quoted else f"<{angled}>"
            target = resolve(root, file, quoted or angled, bool(quoted))
            if target is None:
                continue
            yield file, target, written
            if target.split("/")[0] in SOURCES and target not in seen:  # an included file of any suffix
                seen.add(target)
                pending.append(target)


def written_order(architecture):
    """The layers in the order of the Layers block, each with its parts in order (maybe none): a folder
    as "core", a layer's own file, with its pair, as "register.*"."""
    block = architecture.split("## Layers", 1)[1].split("\n\n    ", 1)[1].split("\n\n", 1)[0]
    layers = {}
    for line in ("    " + block).splitlines():
        if match := re.match(r"    (\w+)/", line):
            layer = layers.setdefault(match[1], [])
        elif match := re.match(r"      (\w+)/", line):
            layer.append(match[1])
        elif match := re.match(r"      (\w+)\.\w+\s", line + " "):
            layer.append(f"{match[1]}.*")
    return layers


def part(path, depth):
    """The part of the folder `depth` levels down that holds `path`: a subfolder, or the pair of
    files of one name that lie in that folder itself."""
    parts = path.split("/")
    if len(parts) > depth + 1:
        return parts[depth]
    return parts[depth].split(".")[0] + ".*"


def parting(file, target):
    """The folder where the two paths part, and the parts of it that hold each."""
    a, b = file.split("/"), target.split("/")
    depth = 0
    while depth < min(len(a), len(b)) - 1 and a[depth] == b[depth]:
        depth += 1
    return "/".join(a[:depth]), part(file, depth), part(target, depth)


def faults(root):
    layers = written_order((root / "ARCHITECTURE.md").read_text())
    layer_rank = {layer: rank for rank, layer in enumerate(layers)}
    pairs = list(includes(root))
    found = []

    for top in SOURCES:
        order = layers.get(top)
        for path in sorted((root / top).rglob("*")) if order else ():
            if path.suffix in C_SUFFIXES and part(path.relative_to(root).as_posix(), 1) not in order:
                found.append(f"{top}/{part(path.relative_to(root).as_posix(), 1)} is missing from the written order")

    graph, examples = {}, {}
    for file, target, written in pairs:
        said = f"{file} includes {target}" + (f" (as {written})" if written != f'"{target}"' else "")
        layer, other = file.split("/")[0], target.split("/")[0]
        if other == "tests":
            found.append(f"{said}: a test file, which the product never includes")
            continue
        if layer in layer_rank and other != layer and layer_rank.get(other, len(layers)) > layer_rank[layer]:
            found.append(f"{said}: {other}/ is written after {layer}/, so the layer may not include it")
            continue
        a, b = file.split("/"), target.split("/")
        if a[:2] == b[:2] == ["game", "stations"] and a[2] != b[2] and b[2] != "shared":
            found.append(f"{said}: of another station")
        folder, here, there = parting(file, target)
        order = layers.get(folder, []) if "/" not in folder else []
        if here != there and here in order and there in order and order.index(there) > order.index(here):
            found.append(f"{said}: {folder}/{there} is written after {folder}/{here}, so the include runs back up")
        if here != there:
            graph.setdefault(folder, {}).setdefault(here, set()).add(there)
            examples.setdefault((folder, here, there), said)

    for folder, edges in sorted(graph.items()):
        for group in groups(edges):
            # A folder's own files may include each other, and include and be included by one subfolder.
            subfolders = sorted(item for item in group if not item.endswith(".*"))
            if len(subfolders) < 2:
                continue
            ways = (shortest(edges, group, a, b) + shortest(edges, group, b, a)[1:] for a in subfolders for b in subfolders if a < b)
            circle = min(ways, key=len)  # the shortest way through two subfolders
            prefix = f"{folder}/" if folder else ""
            arrows = "; ".join(examples[(folder, x, y)] for x, y in zip(circle, circle[1:]))
            found.append(f"a circle: {' -> '.join(prefix + item for item in circle)} ({arrows})")
    return sorted(set(found))


def groups(graph):
    """Each set of two or more parts that reach each other."""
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
            group = set()
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.add(member)
                if member == start:
                    break
            if len(group) > 1:
                result.append(group)

    for start in sorted(graph):
        if start not in index:
            visit(start)
    return result


def shortest(graph, group, start, goal):
    """The shortest way from `start` to `goal` inside the group, both ends included."""
    paths = {start: [start]}
    frontier = [start]
    while frontier:
        nxt_frontier = []
        for here in frontier:
            for there in sorted(graph.get(here, ()) & group):
                if there not in paths:
                    paths[there] = paths[here] + [there]
                    nxt_frontier.append(there)
        if goal in paths:
            return paths[goal]
        frontier = nxt_frontier
    return paths.get(goal, [start, goal])


class Includes(unittest.TestCase):
    def test_the_tree_keeps_its_written_order(self):
        self.assertEqual(faults(ROOT), [])

    def test_each_kind_of_fault_is_found(self):
        architecture = (
            "## Layers\n\n    engine/   e\n      core/  c\n      ui/  u\n      tools/  t\n      engine.h  all\n"
            "    game/   g\n      game.h  the engine's names\n      a/\n      b/\n      stations/\n"
            "      register.h  registers the folders\n\n"
        )
        good = {
            "engine/engine.h": '#include "engine/ui/button.h"',
            # Neither a commented include nor a quote in a literal counts.
            "engine/core/log.h": '// #include "engine/ui/button.h"\n/* #include "engine/ui/button.h"\n */',
            "engine/core/log.cpp": 'const char* k = "/*";\n#include "log.h"\nint n = 1\'000; char c = \'"\';',
            "engine/ui/button.h": '#include "engine/core/log.h"\n#include <vector>\n#include "sdl/SDL.h"',
            "engine/tools/hidden/window.h": '#include "engine/tools/rating/stars.h"',
            "engine/tools/rating/stars.h": '#include "../../ui/button.h"',
            "game/game.h": '#include "engine/engine.h"',
            "game/a/a.h": '#include "game/game.h"',
            "game/b/b.h": '#include "game/a/a.h"',
            "game/stations/shared/mask.h": '#include "game/a/a.h"',
            "game/stations/paint/paint.h": '#include "game/stations/shared/mask.h"',
            "game/register.cpp": '#include "game/register.h"\n#include "game/stations/paint/paint.h"',
            "game/register.h": "",
            "tools/bake/atlas.h": '#include "engine/core/log.h"',
            "tests/support/support.h": '#include "tools/bake/atlas.h"',
        }
        cases = {  # a file planted in the good tree: what it says, and words of the fault it makes
            "": [],
            "engine/core/mixed.cpp": ['#include "engine/ui/button.h"', "engine/core/mixed.cpp includes engine/ui/button.h: engine/ui is written after engine/core"],
            "engine/core/game.cpp": ['#include "game/a/a.h"', "engine/core/game.cpp includes game/a/a.h: game/ is written after engine/"],
            "game/a/tool.cpp": ['#include "tools/bake/atlas.h"', "game/a/tool.cpp includes tools/bake/atlas.h: tools/ is written after game/"],
            "game/stations/wash/paint.cpp": ['#include "game/stations/paint/paint.h"', "game/stations/wash/paint.cpp includes game/stations/paint/paint.h: of another station"],
            "engine/core/all.cpp": ['#include "engine/engine.h"', "engine/core/all.cpp includes engine/engine.h: engine/engine.* is written after engine/core"],
            "engine/audio/mixer.h": ['#include "engine/core/log.h"', "engine/audio is missing"],
            "engine/extra.h": ['#include "engine/core/log.h"', "engine/extra.* is missing"],
            "game/a/back.cpp": ['#include "game/b/b.h"', "a circle: game/a -> game/b -> game/a (game/a/back.cpp includes game/b/b.h; game/b/b.h includes game/a/a.h)"],
            # One name at both ends of the order.
            "game/game.cpp": ['#include "game/b/b.h"', "game/game.cpp includes game/b/b.h: game/b is written after game/game.*"],
            "game/a/register.cpp": ['#include "game/register.h"', "game/a/register.cpp includes game/register.h: game/register.* is written after game/a"],
            # The forms of an include that the compiler reads as well.
            "engine/core/relative.cpp": ['#include "../ui/button.h"', 'engine/core/relative.cpp includes engine/ui/button.h (as "../ui/button.h"): engine/ui is written after'],
            "engine/core/angled.cpp": ["#include <engine/ui/button.h>", "engine/core/angled.cpp includes engine/ui/button.h (as <engine/ui/button.h>): engine/ui is written after"],
            "engine/core/tight.cpp": ['#include"engine/ui/button.h"', "engine/core/tight.cpp includes engine/ui/button.h: engine/ui is written after"],
            "engine/core/digraph.cpp": ['%:include "engine/ui/button.h"', "engine/core/digraph.cpp includes engine/ui/button.h: engine/ui is written after"],
            "engine/core/next.h": ['#include_next <engine/ui/button.h>', "engine/core/next.h includes engine/ui/button.h (as <engine/ui/button.h>): engine/ui is written after"],
            "engine/core/noted.cpp": ['#  include /* the button */ "engine/ui/button.h"', "engine/core/noted.cpp includes engine/ui/button.h: engine/ui is written after"],
            "engine/core/log.hpp": ['#include "engine/ui/button.h"', "engine/core/log.hpp includes engine/ui/button.h: engine/ui is written after"],
            "engine/core/table.inc": ['#include "engine/ui/button.h"', "engine/core/table.inc includes engine/ui/button.h: engine/ui is written after"],
            "engine/core/fake.cpp": ['#include "tests/support/support.h"', "engine/core/fake.cpp includes tests/support/support.h: a test file"],
            "engine/tools/rating/back.cpp": ['#include "engine/tools/hidden/window.h"', "a circle: engine/tools/hidden -> engine/tools/rating -> engine/tools/hidden (engine/tools/hidden/window.h includes"],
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
