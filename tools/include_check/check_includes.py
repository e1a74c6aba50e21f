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
- The includes judged are those the compiler takes, as the compiler itself
  lists them: every translation unit of the build is preprocessed with its
  own compile command (the build's compile_commands.json), and every other
  source or header below the areas, whatever its suffix, on its own with
  the flags of its area; the preprocessor writes out each include it
  takes and the file it enters. So whatever form the compiler accepts is
  judged: "…" or <…>, ./ and ../, comments or line continuations inside
  the line, a macro naming the header, a header of any suffix (.h, .hpp,
  .hh, .inl, .ipp, .cc, …); an include in a branch the compiler skips is
  not taken. An include is judged by the file it reaches: a file below the
  source root, or in an include folder of the build (the generated code's),
  at its place there. A header from outside (the system's, a library's) is
  not judged. A file the compiler cannot read (an include it does not find)
  is a fault, as nothing after it would be judged.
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

Usage: check_includes.py [--compile-commands FILE] [--include-dir DIR]... [source root]
--compile-commands names the build's compile_commands.json; without it
every .cpp and .c file below the areas is a translation unit, preprocessed
by $CXX (else c++) as C++20 with the source root and the --include-dir
folders on the include path. --include-dir names a further include folder
of the build (the generated code's). Prints each fault; exits 1 on any.
"""

import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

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
# What the preprocessor writes with -dI: each include it takes, as it took
# it (comments gone, a macro expanded, "%:" written "#"), and the line
# markers that say which file the text comes from; a marker ending in 1
# enters a file.
TAKEN_INCLUDE = re.compile(rb'^#(?:include|include_next|import) ([<"])(.*)[>"]$')
LINE_MARKER = re.compile(rb'^# \d+ "((?:[^"\\]|\\.)*)"((?: \d+)*)\s*$')
# The translation units the build makes of an area's files.
UNIT_SUFFIXES = (".cpp", ".c")
# The suffixes a C or C++ compiler takes for a source or a header, and those
# commonly given to included code; such a file that no translation unit
# reaches is preprocessed on its own.
CODE_SUFFIXES = (".h", ".hh", ".hpp", ".hxx", ".h++", ".hp", ".H", ".HPP", ".tcc", ".inl", ".ipp", ".tpp",
                 ".ixx", ".inc", ".c", ".cc", ".cp", ".cxx", ".cpp", ".CPP", ".c++", ".C", ".ii")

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


def code_files(root):
    """Every file below the areas a compiler would take, root-relative."""
    for folder in SOURCE_FOLDERS:
        for base, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                if name.endswith(CODE_SUFFIXES):
                    yield os.path.relpath(os.path.join(base, name), root).replace(os.sep, "/")


def scene_data_files(root):
    for base, _, names in os.walk(os.path.join(root, "anims")):
        for name in names:
            if name.endswith(".scene"):
                yield os.path.relpath(os.path.join(base, name), root).replace(os.sep, "/")


def generated_header_of(data_file):
    return data_file[: -len(".scene")] + ".h"


def stem_of(path):
    return path.rsplit(".", 1)[0] if "." in path.rsplit("/", 1)[-1] else path


def is_below(path, folder):
    below = os.path.relpath(path, folder)
    return below != ".." and not below.startswith(".." + os.sep)


class Unit:
    """One run of the preprocessor: a file and the command that compiles it."""

    def __init__(self, path, command, directory):
        self.path = path  # absolute
        self.command = command  # without the input file
        self.directory = directory

    def search_folders(self):
        """The include folders of the command, by option: -iquote, -I,
        -isystem, -idirafter (the compiler's own folders come after them and
        hold no file of the project)."""
        options = ("-iquote", "-isystem", "-idirafter", "-I")
        folders = {option: [] for option in options}
        words = iter(self.command)
        for word in words:
            option = next((o for o in options if word.startswith(o)), None)
            if option is None:
                continue
            folder = word[len(option):] or next(words, "")
            if folder:
                folders[option].append(os.path.realpath(os.path.join(self.directory, folder)))
        return folders


def preprocessing_command(command, source, directory):
    """A compile command made to list what it includes: the object, the
    dependency files, warnings and the input dropped (they are added back)."""
    kept, words = [], iter(command)
    for word in words:
        if word in ("-o", "-MF", "-MT", "-MQ"):
            next(words, None)
        elif word in ("-c", "-MD", "-MMD", "-M", "-MM", "-MP", "-MG") or word.startswith("-Werror"):
            continue
        elif not word.startswith("-") and os.path.realpath(os.path.join(directory, word)) == source:
            continue
        else:
            kept.append(word)
    return kept


def unescape(name):
    """A line marker's file name (the preprocessor escapes \\ and " and
    writes other odd bytes as octal)."""
    return re.sub(rb"\\([0-7]{1,3}|.)", lambda m: bytes([int(m.group(1), 8)]) if m.group(1)[:1].isdigit()
                  else m.group(1), name).decode("utf-8", "surrogateescape")


def taken_includes(unit, extra_folders, root):
    """(including file, delimiter, text, included file or None) of every
    include the preprocessor takes in the unit, and an error line when it
    cannot read the unit. An include of a file entered before (#pragma
    once, include guards) is not entered again: it is found as the
    compiler finds it, in the folders of the command (only for files below
    the root: the rest are not judged). The one text taken for an include
    is a line of a raw string literal written exactly as one (at the start
    of the line, "#include" and a header): judged as one, it can only fail
    the check, never let a fault pass."""
    command = unit.command + [f"-I{folder}" for folder in extra_folders] + ["-E", "-dI", "-w", unit.path]
    # The lines that matter, picked out of the preprocessed text by grep,
    # which is much quicker at it than Python.
    with tempfile.TemporaryFile() as errors:
        try:
            compiler = subprocess.Popen(command, cwd=unit.directory, stdout=subprocess.PIPE, stderr=errors)
        except OSError as error:
            return [], f"the compiler cannot be started ({command[0]}: {error.strerror})"
        picked = subprocess.run(["grep", "-E", "^#( [0-9]|include|import)"], stdin=compiler.stdout,
                                stdout=subprocess.PIPE)
        compiler.stdout.close()
        returncode = compiler.wait()
        errors.seek(0)
        stderr = errors.read()
    error = None
    if returncode != 0:
        lines = stderr.decode("utf-8", "replace").splitlines()
        error = next((line for line in lines if "error" in line), lines[0] if lines else "the preprocessor failed")
        error = error.strip()

    folders = unit.search_folders()
    for folder in extra_folders:
        folders["-I"].append(os.path.realpath(folder))

    def found(includer, delimiter, text):
        places = [os.path.dirname(includer)] + folders["-iquote"] if delimiter == '"' else []
        for place in places + folders["-I"] + folders["-isystem"] + folders["-idirafter"]:
            full = os.path.join(place, text)
            if os.path.isfile(full):
                return os.path.realpath(full)
        return None

    taken, current, pending = [], unit.path, None
    files = {}  # a marker's name -> its real path

    def settle(included):
        includer, delimiter, text = pending
        if included is None and is_below(includer, root):
            included = found(includer, delimiter, text)
        taken.append((includer, delimiter, text, included))

    for line in picked.stdout.split(b"\n"):
        marker = LINE_MARKER.match(line)
        if marker:
            name = marker.group(1)
            file = files.get(name)
            if file is None:
                file = unescape(name)
                if not file.startswith("<"):
                    file = os.path.realpath(os.path.join(unit.directory, file))
                files[name] = file
            entering = b"1" in marker.group(2).split()
            if pending and entering:
                settle(file)
                pending = None
            elif pending and file != pending[0]:
                settle(None)
                pending = None
            current = file
            continue
        include = TAKEN_INCLUDE.match(line)
        if include:  # other directives (macros, pragmas) neither enter nor leave a file
            if pending:
                settle(None)
            pending = (current, include.group(1).decode(), include.group(2).decode("utf-8", "surrogateescape"))
    if pending:
        settle(None)
    return taken, error


class Build:
    """The translation units of the build and how it compiles them."""

    def __init__(self, root, include_dirs=(), compile_commands=None):
        self.root = root
        self.include_dirs = [os.path.realpath(d) for d in include_dirs]
        self.units = []
        self.area_commands = {}
        if compile_commands:
            with open(compile_commands, encoding="utf-8") as f:
                entries = json.load(f)
            for entry in sorted(entries, key=lambda e: e["file"]):
                directory = entry.get("directory", ".")
                path = os.path.realpath(os.path.join(directory, entry["file"]))
                relative = self.source_path(path)
                if relative is None:
                    continue
                command = entry.get("arguments") or shlex.split(entry["command"])
                unit = Unit(path, preprocessing_command(command, path, directory), directory)
                self.units.append(unit)
                self.area_commands.setdefault(area_of(relative), unit.command)
            self.default_command = next(iter(self.area_commands.values()), None)
        if not self.units:
            self.default_command = [os.environ.get("CXX", "c++"), "-std=c++20", f"-I{root}"] + [
                f"-I{d}" for d in self.include_dirs]
            for relative in sorted(code_files(root)):
                if relative.endswith(UNIT_SUFFIXES):
                    language = "c" if relative.endswith(".c") else "c++"
                    self.units.append(Unit(os.path.join(root, relative), self.default_command + ["-x", language], root))

    def source_path(self, path):
        """The root-relative path of a file of the areas, else None."""
        if not is_below(path, self.root):
            return None
        relative = os.path.relpath(path, self.root).replace(os.sep, "/")
        return relative if area_of(relative) in LAYERS else None

    def lone_unit(self, relative):
        """A file no translation unit reaches, preprocessed on its own with its area's flags."""
        command = self.area_commands.get(area_of(relative), self.default_command)
        return Unit(os.path.join(self.root, relative), command + ["-x", "c++"], self.root)


def project_folders(build, units, extra_folders):
    """The folders a project file is found in, the innermost first: the
    source root and the build's include folders below it or given."""
    folders = {build.root, *build.include_dirs, *extra_folders}
    for unit in units:
        for kind in ("-iquote", "-I"):
            folders.update(f for f in unit.search_folders()[kind] if is_below(f, build.root))
    return sorted(folders, key=len, reverse=True)


def project_path(path, folders):
    """A file's path as its include folder places it, or None for a file from outside."""
    if path is None or path.startswith("<"):
        return None
    for folder in folders:
        if is_below(path, folder):
            return os.path.relpath(path, folder).replace(os.sep, "/")
    return None


def stand_in_headers(root, folders, generated, into):
    """Writes an empty stand-in for each scene data header the build has not
    generated (no build folder given), so that the files that include it
    preprocess; the header is judged by its scene data."""
    written = False
    for header in generated:
        if not any(os.path.isfile(os.path.join(f, header)) for f in folders):
            os.makedirs(os.path.dirname(os.path.join(into, header)), exist_ok=True)
            with open(os.path.join(into, header), "w", encoding="utf-8") as f:
                f.write("#pragma once\n")
            written = True
    return written


def run_all(units, extra_folders, root):
    workers = min(len(units), os.cpu_count() or 1) or 1
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        return list(pool.map(lambda unit: taken_includes(unit, extra_folders, root), units))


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
    stem = stem_of(path)
    folder, _, name = stem.rpartition("/")
    if name in headers.get(folder, ()):
        return stem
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


def check(root, include_dirs=(), compile_commands=None):
    root = os.path.realpath(root)
    faults = []
    scene = SceneData(root)
    faults += scene.errors + check_scene_data(scene)
    generated_layers = scene.layers()
    build = Build(root, include_dirs, compile_commands)

    with tempfile.TemporaryDirectory() as stand_ins:
        searched = project_folders(build, build.units, [])
        extra = [stand_ins] if stand_in_headers(root, searched, generated_layers, stand_ins) else []
        results = run_all(build.units, extra, root)
        units = list(build.units)
        # Then every file of the areas no unit reached, on its own.
        reached = {unit.path for unit in units}
        for taken, _ in results:
            reached.update(included for _, _, _, included in taken if included)
        lone = [build.lone_unit(f) for f in sorted(code_files(root)) if os.path.join(root, f) not in reached]
        results += run_all(lone, extra, root)
        units += lone
        folders = project_folders(build, units, [os.path.realpath(f) for f in extra])

    includes = []  # (including file, delimiter, text, included file), each once
    header_paths = {f for f in code_files(root) if not f.endswith(UNIT_SUFFIXES)}
    for unit, (taken, error) in zip(units, results):
        if error:
            faults.append(f"{build.source_path(unit.path)}: the compiler cannot read it: {error}")
        for includer, delimiter, text, included in taken:
            path = build.source_path(includer)
            if path is None:
                continue  # generated code is judged by its scene data, outside code not at all
            relative = project_path(included, folders)
            if relative is not None:
                includes.append((path, delimiter, text, relative))
                if build.source_path(included) is not None:
                    header_paths.add(relative)
    includes = list(dict.fromkeys(includes))
    headers = {}
    for path in header_paths:
        folder, _, name = stem_of(path).rpartition("/")
        headers.setdefault(folder, set()).add(name)

    graph = {}
    for path, delimiter, text, included in includes:
        node = node_of(path, headers)
        graph.setdefault(node, set())
        scene_layer = generated_layers.get(included)
        fault = layer_fault(path, included, target_layer=scene_layer,
                            why=", whose scene data names a base of a higher layer"
                            if scene_layer is not None and scene_layer > LAYERS["anims"] else "")
        if fault:
            faults.append(fault.replace(f"includes {included}", f"includes {shown(included, delimiter, text)}", 1))
        if included in header_paths:
            target = stem_of(included)
            skip = node in WIRING or target in WIRING or target.startswith(CIRCLE_FREE_FROM)
            if target != node and not skip and not node.startswith(CIRCLE_FREE_FROM):
                graph[node].add(target)
        fault = navigation_fault(path, included)
        if fault:
            faults.append(fault)

    for cycle in find_cycles(graph):
        faults.append("include circle: " + " -> ".join(cycle))
    file_set = set(code_files(root))
    for screen in NAVIGATION_SCREENS:
        if screen not in file_set:
            faults.append(f"{screen}: listed as a navigation screen but missing")
    return list(dict.fromkeys(faults))


def main():
    parser = argparse.ArgumentParser(description="Checks the include directions of the game's sources.")
    parser.add_argument("--include-dir", action="append", default=[],
                        help="a further include folder of the build (the generated code's)")
    parser.add_argument("--compile-commands",
                        help="the build's compile_commands.json: its translation units and their commands")
    parser.add_argument("root", nargs="?",
                        default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    arguments = parser.parse_args()
    faults = check(arguments.root, arguments.include_dir, arguments.compile_commands)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include fault(s)")
        return 1
    print("include directions: fine")
    return 0


if __name__ == "__main__":
    sys.exit(main())
