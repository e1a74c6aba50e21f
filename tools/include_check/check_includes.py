#!/usr/bin/env python3
"""Checks the include directions of the game's sources.

- The areas are layers, and a file includes only headers of its own layer
  or of a lower one:
      platform < core < registry < game, anims
               < hub, ispy, minigames, screens < app
  Game objects and the scene data they use share one layer. What a lower
  area needs from a higher one comes through an interface or a hook that
  the higher area fills; screens are opened through the navigation seam
  (game/Navigation.h), which the screens register with from above. Nothing
  in the areas includes tools/, tests/, bench/ or fuzz/.
- An include is judged by the file the compiler takes, whatever its form:
  "…" is looked for beside the including file, then in the include folders
  the build uses (the source root, then the generated code's folder); <…>
  in the include folders. So "./screens/X.h", "../screens/X.h" and
  <screens/X.h> are all screens/X.h. A header from outside (the system's, a
  library's) is not judged.
- The scene data (anims/<area>/*.scene) is code too: its generated header
  anims/<area>/<file>.h includes the headers of the bases and nested classes
  its classes name (an `include` clause, or a class of other scene data). A
  data file stands at the highest layer of what it names (hand-written
  bases of hub/ put it in the screens' layer), never above the screens'
  layer, whose areas the linker takes as one group with anims/; a file that
  includes its generated header must stand at that layer or above.
- No include circle between files: a file pair X.h/X.cpp (and the other
  .cpp files named after X's class, such as MainScreenHints.cpp) is one
  node; a node reaches every node whose header it includes.
- Screens open one another through the navigation seam: a navigation
  screen's header is included only by its own files and by the one place
  that registers the screens with the seam.

Usage: check_includes.py [--include-dir DIR]... [source root]
--include-dir names a further include folder of the build (the generated
code's). Prints each fault; exits 1 on any.
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scene_generator"))
from scene_data import read_data_file  # noqa: E402
from scene_lexer import DataError  # noqa: E402

# Each area's layer; an include may not go to a higher one.
LAYERS = {
    "platform": 0,
    "core": 1,
    "registry": 2,
    "game": 3, "anims": 3,
    "hub": 4, "ispy": 4, "minigames": 4, "screens": 4,
    "app": 5,
}
SOURCE_FOLDERS = list(LAYERS)
# Folders of the project outside the game's code: no area includes them.
OUTSIDE_FOLDERS = ("tools", "tests", "bench", "fuzz", "scripts", "cmake", "docs")
# The highest layer scene data may name: the areas linked as one group with anims/.
SCENE_DATA_TOP = LAYERS["screens"]
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^">\n]+)[">]', re.MULTILINE)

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


def area_of(path):
    return path.split("/", 1)[0]


def source_files(root):
    for folder in SOURCE_FOLDERS:
        for base, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                if name.endswith((".h", ".cpp")):
                    yield os.path.relpath(os.path.join(base, name), root).replace(os.sep, "/")


def scene_data_files(root):
    for base, _, names in os.walk(os.path.join(root, "anims")):
        for name in names:
            if name.endswith(".scene"):
                yield os.path.relpath(os.path.join(base, name), root).replace(os.sep, "/")


def generated_header_of(data_file):
    return data_file[: -len(".scene")] + ".h"


class Resolver:
    """Finds the file an include names as the compiler does: a path below
    the source root (or its mirror in an include folder of the build), or
    None for a header from outside the project."""

    def __init__(self, root, include_dirs=(), generated=()):
        self.root = root
        self.folders = [root] + [os.path.abspath(d) for d in include_dirs]
        self.generated = set(generated)  # the scene data's headers, as the build writes them

    def resolve(self, path, delimiter, text):
        places = [os.path.join(self.root, os.path.dirname(path))] if delimiter == '"' else []
        for place in places + self.folders:
            full = os.path.normpath(os.path.join(place, text))
            if os.path.isfile(full):
                return self.relative(full)
        # Not there: a header the build generates (the scene data's, when no
        # build folder is given) stands where its include folder puts it.
        plain = os.path.normpath(text).replace(os.sep, "/")
        if plain in self.generated or (not plain.startswith("../") and not os.path.isabs(plain) and area_of(plain) in LAYERS):
            return plain
        return None

    def relative(self, full):
        # The innermost folder first: the build's folder may lie below the root.
        for folder in sorted(self.folders, key=len, reverse=True):
            below = os.path.relpath(full, folder)
            if not below.startswith(".." + os.sep) and below != "..":
                return below.replace(os.sep, "/")
        return None


def includes_of(root, path):
    """(delimiter, text) of every include of a file."""
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        return INCLUDE.findall(f.read())


class SceneData:
    """The classes of every data file, and the data file of each class."""

    def __init__(self, root):
        self.classes = {}  # data file -> its classes
        self.owner = {}  # class name -> its data file
        self.errors = []
        for data_file in sorted(scene_data_files(root)):
            try:
                self.classes[data_file] = read_data_file(os.path.join(root, data_file), data_file).classes
            except DataError as error:
                self.errors.append(str(error))
                self.classes[data_file] = []
            for scene_class in self.classes[data_file]:
                self.owner[scene_class.name] = data_file

    def names(self, data_file):
        """(where, what, header) of every header the data file's generated
        code includes for the classes it names: bases and nested classes,
        hand-written (their `include`) or of other scene data (its header)."""
        found = []
        for scene_class in self.classes[data_file]:
            named = [(scene_class.where, f"the base {scene_class.base} of {scene_class.name}",
                      scene_class.base_include, scene_class.base)]
            named += [(child.where, f"the nested {child.scene_class} of {scene_class.name}",
                       child.scene_include, child.scene_class)
                      for child in scene_class.children if child.kind == "scene"]
            for where, what, include, name in named:
                if include is not None:
                    found.append((where, what, include))
                elif self.owner.get(name, data_file) != data_file:
                    found.append((where, what, generated_header_of(self.owner[name])))
        return found

    def layers(self):
        """Each generated header's layer: the highest of anims/ and of what
        its data names (other scene data's through their own), at most the
        screens' layer."""
        names = {generated_header_of(d): [h for _, _, h in self.names(d)] for d in self.classes}
        layer = {header: LAYERS["anims"] for header in names}
        changed = True
        while changed:
            changed = False
            for header, named in names.items():
                for other in named:
                    reached = layer[other] if other in layer else LAYERS.get(area_of(other), 0)
                    reached = min(reached, SCENE_DATA_TOP)
                    if reached > layer[header]:
                        layer[header] = reached
                        changed = True
        return layer


def allowed_areas(layer):
    return ", ".join(f"{a}/" for a in LAYERS if LAYERS[a] <= layer)


def layer_fault(path, included, source_layer=None, target_layer=None, why=""):
    """The fault of an include that goes up the layers or out of the game's code, or None."""
    source = LAYERS[area_of(path)] if source_layer is None else source_layer
    target_area = area_of(included)
    if target_area in OUTSIDE_FOLDERS:
        return f"{path}: includes {included}, outside the game's code"
    target = LAYERS.get(target_area) if target_layer is None else target_layer
    if target is None or target <= source:
        return None
    return f"{path}: includes {included}{why}, a higher layer ({area_of(path)}/ may use {allowed_areas(source)})"


def navigation_fault(path, included):
    if included not in NAVIGATION_SCREENS or path == SEAM_REGISTRATION:
        return None
    stem = included[: -len(".h")]
    own = path == included or (path.startswith(stem) and path.endswith(".cpp") and "/" not in path[len(stem):])
    if own:
        return None
    return f"{path}: includes the screen {included}; open it through game/Navigation.h"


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


def check_scene_data(scene):
    """Faults of what the scene data names: out of the game's code, above
    the screens' layer, or a navigation screen."""
    faults = []
    for data_file in scene.classes:
        for where, what, header in scene.names(data_file):
            area = area_of(header)
            if area in OUTSIDE_FOLDERS:
                faults.append(f"{where}: {what} comes from {header}, outside the game's code")
            elif LAYERS.get(area, 0) > SCENE_DATA_TOP:
                faults.append(f"{where}: {what} comes from {header}, a higher layer "
                              f"(scene data may name {allowed_areas(SCENE_DATA_TOP)})")
            elif header in NAVIGATION_SCREENS:
                faults.append(f"{where}: {what} comes from the screen {header}; open it through game/Navigation.h")
    return faults


def shown(included, delimiter, text):
    """The included file, with the form it was written in when that differs."""
    if included == text and delimiter == '"':
        return included
    return f"{included} (written {delimiter}{text}{'>' if delimiter == '<' else delimiter})"


def check(root, include_dirs=()):
    root = os.path.abspath(root)
    faults = []
    files = sorted(source_files(root))
    file_set = set(files)
    headers = {}
    for path in files:
        if path.endswith(".h"):
            folder, _, name = path[: -len(".h")].rpartition("/")
            headers.setdefault(folder, set()).add(name)
    header_paths = {f for f in files if f.endswith(".h")}

    scene = SceneData(root)
    faults += scene.errors + check_scene_data(scene)
    generated_layers = scene.layers()
    resolver = Resolver(root, include_dirs, generated_layers)
    graph = {}
    for path in files:
        node = node_of(path, headers)
        graph.setdefault(node, set())
        for delimiter, text in includes_of(root, path):
            included = resolver.resolve(path, delimiter, text)
            if included is None:
                continue
            scene_layer = generated_layers.get(included)
            fault = layer_fault(path, included, target_layer=scene_layer,
                                why=", whose scene data names a base of a higher layer"
                                if scene_layer is not None and scene_layer > LAYERS["anims"] else "")
            if fault:
                faults.append(fault.replace(f"includes {included}", f"includes {shown(included, delimiter, text)}", 1))
            if included in header_paths:
                target = included[: -len(".h")]
                skip = node in WIRING or target in WIRING or target.startswith(CIRCLE_FREE_FROM)
                if target != node and not skip and not node.startswith(CIRCLE_FREE_FROM):
                    graph[node].add(target)
            fault = navigation_fault(path, included)
            if fault:
                faults.append(fault)

    for cycle in find_cycles(graph):
        faults.append("include circle: " + " -> ".join(cycle))
    for screen in NAVIGATION_SCREENS:
        if screen not in file_set:
            faults.append(f"{screen}: listed as a navigation screen but missing")
    return faults


def main():
    parser = argparse.ArgumentParser(description="Checks the include directions of the game's sources.")
    parser.add_argument("--include-dir", action="append", default=[],
                        help="a further include folder of the build (the generated code's)")
    parser.add_argument("root", nargs="?",
                        default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    arguments = parser.parse_args()
    faults = check(arguments.root, arguments.include_dir)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include fault(s)")
        return 1
    print("include directions: fine")
    return 0


if __name__ == "__main__":
    sys.exit(main())
