#!/usr/bin/env python3
"""Checks the include directions of the game's sources.

- The areas are layers, and a file includes only headers of its own layer
  or of a lower one:
      platform < core < registry < game, anims
               < hub, ispy, minigames, screens < app, tools
  Game objects and the scene data they use share one layer. What a lower
  area needs from a higher one comes through an interface or a hook that
  the higher area fills; screens are opened through the navigation seam
  (game/Navigation.h), which the screens register with from above.
- No include circle between files: a file pair X.h/X.cpp (and the other
  .cpp files named after X's class, such as MainScreenHints.cpp) is one
  node; a node reaches every node whose header it includes.
- Screens open one another through the navigation seam: a navigation
  screen's header is included only by its own files and by the one place
  that registers the screens with the seam.

Usage: check_includes.py [source root]. Prints each fault; exits 1 on any.
"""

import os
import re
import sys

# Each area's layer; an include may not go to a higher one. tools/ is not
# checked itself, but nothing may include it.
LAYERS = {
    "platform": 0,
    "core": 1,
    "registry": 2,
    "game": 3, "anims": 3,
    "hub": 4, "ispy": 4, "minigames": 4, "screens": 4,
    "app": 5, "tools": 5,
}
SOURCE_FOLDERS = [area for area in LAYERS if area != "tools"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)

# The screens the seam opens. What a part of a screen needs back from it
# comes through a small interface or callback, never the screen's header.
NAVIGATION_SCREENS = [
    "hub/MainScreen.h",
    "hub/MapScreen.h",
    "hub/dialogs/DialogsScreen.h",
    "ispy/GameScreen.h",
    "minigames/MiniGameScreen.h",
    "minigames/PuzzlesScreen.h",
    "screens/CreditsScreen.h",
    "screens/IntroScreen.h",
    "screens/MainMenuScreen.h",
    "screens/OutroScreen.h",
    "screens/TrophyScreen.h",
    "screens/WallpapersScreen.h",
]
# Where the screens are registered with the seam.
SEAM_REGISTRATION = "screens/ScreenRegistry.cpp"
# The wiring at start-up includes every part it registers by design; it
# takes no part in circles.
WIRING = {"screens/ScreenRegistry", "screens/GameParts"}
# The framework under core/ is one piece (a base class and its container
# reach each other); circles are looked for above it.
CIRCLE_FREE_FROM = ("core/",)


def source_files(root):
    for folder in SOURCE_FOLDERS:
        for base, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                if name.endswith((".h", ".cpp")):
                    yield os.path.relpath(os.path.join(base, name), root).replace(os.sep, "/")


def includes_of(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        return INCLUDE.findall(f.read())


def own_files(header):
    """The files named after the header's class: X.cpp and X<More>.cpp beside it."""
    stem = header[: -len(".h")]
    return lambda path: path.startswith(stem) and path.endswith(".cpp") and "/" not in path[len(stem):]


def node_of(path, headers):
    """A file's node: its header's stem, or the longest header stem its name extends."""
    stem = path.rsplit(".", 1)[0]
    if stem + ".h" in headers:
        return stem
    folder, _, name = stem.rpartition("/")
    best = None
    for header in headers.get(folder, ()):
        if name.startswith(header) and (best is None or len(header) > len(best)):
            best = header
    return f"{folder}/{best}" if best else stem


def find_cycles(graph):
    index, low, stack, on_stack, cycles = {}, {}, [], set(), []
    counter = [0]

    def visit(start):
        # Iterative Tarjan, so that deep include chains do not hit the recursion limit.
        work = [(start, iter(sorted(graph.get(start, ()))))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter[0]
                    counter[0] += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph.get(child, ())))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1:
                    cycles.append(sorted(component))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return cycles


def layer_fault(path, included):
    """The fault of an include that goes up the layers, or None."""
    source, target = path.split("/", 1)[0], included.split("/", 1)[0]
    if target not in LAYERS or LAYERS[target] <= LAYERS[source]:
        return None
    return (f"{path}: includes {included}, a higher layer ({source}/ may use "
            + ", ".join(f"{a}/" for a in LAYERS if LAYERS[a] <= LAYERS[source]) + ")")


def check(root):
    faults = []
    files = sorted(source_files(root))
    file_set = set(files)
    headers = {}
    for path in files:
        if path.endswith(".h"):
            folder, _, name = path[: -len(".h")].rpartition("/")
            headers.setdefault(folder, set()).add(name)
    header_paths = {f for f in files if f.endswith(".h")}

    graph = {}
    for path in files:
        node = node_of(path, headers)
        graph.setdefault(node, set())
        for included in includes_of(root, path):
            fault = layer_fault(path, included)
            if fault:
                faults.append(fault)
            if included in header_paths:
                target = included[: -len(".h")]
                skip = node in WIRING or target in WIRING or target.startswith(CIRCLE_FREE_FROM)
                if target != node and not skip and not node.startswith(CIRCLE_FREE_FROM):
                    graph[node].add(target)
            if included in NAVIGATION_SCREENS and path != SEAM_REGISTRATION:
                mine = own_files(included)
                if not (mine(path) or path == included):
                    faults.append(f"{path}: includes the screen {included}; open it through game/Navigation.h")

    for cycle in find_cycles(graph):
        faults.append("include circle: " + " -> ".join(cycle))
    for screen in NAVIGATION_SCREENS:
        if screen not in file_set:
            faults.append(f"{screen}: listed as a navigation screen but missing")
    return faults


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    faults = check(os.path.abspath(root))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include fault(s)")
        return 1
    print("include directions: fine")
    return 0


if __name__ == "__main__":
    sys.exit(main())
