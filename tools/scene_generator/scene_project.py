"""The scene data of the whole project: every data file read, every class
known by name, and the checks that need more than one class (repeated
classes, bases, nested classes, images, the headers' order).
"""

import os
import re
import sys

from scene_lexer import DataError

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "texture_catalogue"))
import generate_texture_catalogue as catalogue  # noqa: E402

from scene_data import read_data_file  # noqa: E402

# Framework bases: their header and whether they carry a timeline.
FRAMEWORK_BASES = {
    "Core::CContainer": ("core/tree/Container.h", False),
    "Core::CAnimation": ("core/anim/Animation.h", True),
    "Core::UI::CControlBase": ("core/UI/ControlBase.h", True),
    "Core::UI::CButton": ("core/UI/Button.h", True),
    "Core::UI::CCheckBox": ("core/UI/CheckBox.h", True),
    "Core::UI::CSlider": ("core/UI/Slider.h", True),
    "Core::UI::CListBox": ("core/UI/ListBox.h", True),
    "Core::UI::CListBoxItem": ("core/UI/ListBoxItem.h", True),
    "Core::UI::CTextBox": ("core/UI/TextBox.h", True),
    "Core::UI::CProgressBar": ("core/UI/ProgressBar.h", True),
    "Core::UI::CToolTip": ("core/UI/ToolTip.h", True),
    "Core::UI::CToolTipBody": ("core/UI/ToolTipBody.h", False),
    "Core::UI::CScreenBase": ("core/UI/ScreenBase.h", True),
    "Core::UI::CDialogScreen<Core::UI::DialogResult>": ("core/UI/DialogScreen.h", True),
}

# The C++ type and header of each kind of child.
CHILD_TYPES = {
    "sprite": ("Core::CSprite", "core/render/Sprite.h"),
    "label": ("Core::CLabel", "core/fonts/Label.h"),
    "clip": ("Core::CClipRect", "core/render/ClipRect.h"),
}


def header_of(relative_path):
    return re.sub(r"\.scene$", ".h", relative_path)


def source_of(relative_path):
    return re.sub(r"\.scene$", ".cpp", relative_path)


class Image:
    def __init__(self, holder, width, height):
        self.holder = holder
        self.width = width
        self.height = height


def load_catalogue(table_path):
    try:
        rows = catalogue.read_table(table_path)
    except catalogue.TableError as error:
        raise DataError(table_path, str(error)) from None
    return {row["path"]: Image(row["name"], row["width"], row["height"]) for row in rows}


class Project:
    """Data files read (emitted ones and ones only known) with their classes."""

    def __init__(self, source_root, images):
        self.source_root = source_root
        self.images = images
        self.files = []  # DataFile
        self.classes = {}  # name -> SceneClass

    def add_file(self, path):
        relative = os.path.relpath(os.path.abspath(path), self.source_root).replace(os.sep, "/")
        data_file = read_data_file(path, relative)
        for scene_class in data_file.classes:
            known = self.classes.get(scene_class.name)
            if known is not None:
                raise DataError(scene_class.where, f"the class {scene_class.name} is already defined on {known.where}")
            self.classes[scene_class.name] = scene_class
        self.files.append(data_file)
        return data_file

    # --- checks over the whole project -----------------------------------

    def check(self):
        for data_file in self.files:
            for scene_class in data_file.classes:
                self.check_class(scene_class)
        self.include_order()

    def check_header(self, include, where, name):
        path = os.path.join(self.source_root, include)
        if not os.path.isfile(path):
            raise DataError(where, f"the header {include!r} of {name} does not exist")
        plain = re.sub(r"<.*", "", name).split("::")[-1]
        with open(path, encoding="utf-8", errors="replace") as f:
            if not re.search(r"\b" + re.escape(plain) + r"\b", f.read()):
                raise DataError(where, f"the header {include!r} does not mention {plain}")

    def check_class(self, scene_class):
        base = scene_class.base
        if scene_class.base_include is not None:
            self.check_header(scene_class.base_include, scene_class.where, base)
        elif base not in FRAMEWORK_BASES and base not in self.classes:
            raise DataError(scene_class.where,
                            f"unknown base {base!r}: a framework class, a class of the scene data, "
                            "or a hand-written class with `include \"its header\"`")
        if base == scene_class.name:
            raise DataError(scene_class.where, "a class cannot derive from itself")
        if scene_class.timeline is not None and self.timeline_of_base(scene_class) is False:
            raise DataError(scene_class.timeline.where, f"{base} has no timeline; base the class on Core::CAnimation")
        for child in scene_class.children:
            self.check_child(scene_class, child)

    def timeline_of_base(self, scene_class):
        """True or False when the base is known, None for a hand-written base."""
        seen = set()
        while True:
            base = scene_class.base
            if scene_class.base_include is not None:
                return None
            if base in FRAMEWORK_BASES:
                return FRAMEWORK_BASES[base][1]
            if base in seen:
                raise DataError(scene_class.where, f"the bases of {scene_class.name} go round in a circle")
            seen.add(base)
            scene_class = self.classes[base]

    def check_child(self, scene_class, child):
        if child.kind == "sprite":
            if child.image is None:
                if not scene_class.placeholder:
                    raise DataError(child.where, "a sprite needs its image (only a placeholder's may go without)")
                return
            image = self.images.get(child.image)
            if image is None:
                raise DataError(child.where, f"the texture catalogue (registry/textures.tsv) has no image {child.image!r}")
            if "scaleX" not in child.pose and (image.width == 0 or image.height == 0):
                raise DataError(child.where, f"the catalogue gives no size for {child.image!r}: write its scale")
        elif child.kind == "label":
            if child.font is None and not scene_class.placeholder:
                raise DataError(child.where, "a label needs a font (only a placeholder's may go without)")
            if child.font is None and child.text is not None:
                raise DataError(child.where, "a label without a font shows no text")
        elif child.kind == "scene":
            if child.scene_include is not None:
                self.check_header(child.scene_include, child.where, child.scene_class)
            elif child.scene_class not in self.classes:
                raise DataError(child.where, f"unknown class {child.scene_class!r}: not in the scene data "
                                "(a hand-written class needs `include \"its header\"`)")
            if child.scene_class == scene_class.name:
                raise DataError(child.where, "a class cannot nest itself")

    # --- resolved values ---------------------------------------------------

    def part_type(self, child):
        if child.kind == "scene":
            return child.scene_class
        return CHILD_TYPES[child.kind][0]

    def build_pose(self, child):
        """The six literals of the child's build pose."""
        pose = dict(child.pose)
        if child.kind == "sprite" and child.image is not None and "scaleX" not in pose:
            image = self.images[child.image]
            pose["scaleX"], pose["scaleY"] = str(image.width), str(image.height)
        defaults = {"x": "0", "y": "0", "scaleX": "1", "scaleY": "1", "angle": "0", "alpha": "1"}
        return [pose.get(channel, defaults[channel]) for channel in defaults]

    # --- headers -------------------------------------------------------------

    def header_dependencies(self, scene_class):
        """Headers the class's declaration needs: (generated class names, other headers)."""
        generated, others = set(), set()
        if scene_class.base_include is not None:
            others.add(scene_class.base_include)
        elif scene_class.base in FRAMEWORK_BASES:
            others.add(FRAMEWORK_BASES[scene_class.base][0])
        else:
            generated.add(scene_class.base)
        for child in scene_class.children:
            if child.part is None:
                continue
            if child.kind == "scene":
                if child.scene_include is not None:
                    others.add(child.scene_include)
                else:
                    generated.add(child.scene_class)
            else:
                others.add(CHILD_TYPES[child.kind][1])
        if scene_class.collections:
            others.add("anims/SceneBuild.h")
        return generated, others

    def include_order(self):
        """Each file's classes in an order where a class follows what its
        declaration needs; refuses files whose headers would include each other."""
        file_edges = {}
        for data_file in self.files:
            edges = set()
            for scene_class in data_file.classes:
                generated, _ = self.header_dependencies(scene_class)
                for name in generated:
                    other = self.classes[name].data_file
                    if other != data_file.relative_path:
                        edges.add(other)
            file_edges[data_file.relative_path] = edges
        state = {}

        def visit(path, trail):
            if state.get(path) == "done":
                return
            if state.get(path) == "open":
                cycle = trail[trail.index(path):] + [path]
                raise DataError(path, "the headers of these files would include each other: " + " -> ".join(cycle)
                                + " (move the classes one of them needs into one file)")
            state[path] = "open"
            for other in sorted(file_edges.get(path, ())):
                visit(other, trail + [path])
            state[path] = "done"

        for path in file_edges:
            visit(path, [])

    def ordered_classes(self, data_file):
        names = {c.name for c in data_file.classes}
        placed, order, opened = set(), [], set()

        def place(scene_class):
            if scene_class.name in placed:
                return
            if scene_class.name in opened:
                raise DataError(scene_class.where, f"{scene_class.name} needs itself through its parts or base")
            opened.add(scene_class.name)
            generated, _ = self.header_dependencies(scene_class)
            for name in sorted(generated):
                if name in names:
                    place(self.classes[name])
            placed.add(scene_class.name)
            order.append(scene_class)

        for scene_class in data_file.classes:
            place(scene_class)
        return order
