"""Writes the C++ of the scene classes: one header and one source per data
file. Each class follows the one pattern of every generated class: a static
Create, a constructor that runs BuildScene, part members and getters, and
state operations; the steps of a build live in anims/SceneBuild.h.
"""

import re

from scene_project import CHILD_TYPES, header_of

GENERATOR = "tools/scene_generator"


def cpp_float(literal):
    if re.search(r"[.eE]", literal):
        return literal + "f"
    return literal + ".0f"


def cpp_string(text, wide=False):
    out = []
    for c in text:
        code = ord(c)
        if c in '\\"':
            out.append("\\" + c)
        elif 0x20 <= code < 0x7F:
            out.append(c)
        elif code < 0x20 or code == 0x7F:
            out.append(f"\\{code:03o}")
        elif not wide:
            out += [f"\\{b:03o}" for b in c.encode("utf-8")]
        elif code <= 0xFFFF:
            out.append(f"\\u{code:04X}")
        else:
            out.append(f"\\U{code:08X}")
    return ("L" if wide else "") + '"' + "".join(out) + '"'


def cpp_pose(values):
    return "{" + ", ".join(cpp_float(v) for v in values) + "}"


def member(name):
    return "m_" + name


def collection_type(collection):
    """A part map, a part list, or a list of holders of the named type."""
    if collection.kind == "map":
        return "PartMap"
    if collection.element is None:
        return "PartList"
    return f"std::vector<Core::THolder<{collection.element}>>"


def getter_return(project, child, getter):
    return f"Core::THolder<{getter.type_name or project.part_type(child)}>"


class FileEmitter:
    def __init__(self, project, data_file):
        self.project = project
        self.data_file = data_file
        self.classes = project.ordered_classes(data_file)

    # --- header ---------------------------------------------------------

    def header(self):
        includes = set()
        for scene_class in self.classes:
            generated, others = self.project.header_dependencies(scene_class)
            includes |= others
            for name in generated:
                other = self.project.classes[name].data_file
                if other != self.data_file.relative_path:
                    includes.add(header_of(other))
        includes.add("core/tree/Holder.h")
        out = [
            "#pragma once",
            f"// Generated from {self.data_file.relative_path} by {GENERATOR}; do not edit.",
            "",
        ]
        out += [f'#include "{path}"' for path in sorted(includes)]
        out += ["", "namespace Anims {", ""]
        for scene_class in self.classes:
            out += self.declaration(scene_class)
        out += ["}  // namespace Anims", ""]
        return "\n".join(out)

    def declaration(self, c):
        parts = [child for child in c.children if child.part is not None]
        out = [f"// {c.where}" + ("  (placeholder)" if c.placeholder else ""),
               f"class {c.name} : public {c.base} {{", "public:",
               f"    static Core::THolder<{c.name}> Create();", f"    {c.name}();"]
        if parts or c.collections:
            out.append(f"    ~{c.name}() override;")
        body = []
        for operation in c.operations:
            body.append(self.operation_declaration(operation))
        for child in c.children:
            for getter in child.getters:
                if getter.virtuality is None:
                    body.append(f"    {getter_return(self.project, child, getter)} {getter.name}() const "
                                f"{{ return {member(child.part)}; }}")
        for collection in c.collections:
            if collection.getter and collection.virtuality is None:
                body.append(self.collection_getter(collection))
        if body:
            out += [""] + body
        out += ["", "private:", "    void BuildScene();"]
        members = [f"    {collection_type(k)} {member(k.name)};" for k in c.collections]
        members += [f"    Core::THolder<{self.project.part_type(child)}> {member(child.part)};" for child in parts]
        if members:
            out += [""] + members
        out += ["};", ""]
        return out

    def operation_declaration(self, operation):
        if operation[0] == "getter":
            _, child, getter = operation
            prefix, suffix = self.virtual_words(getter.virtuality)
            return (f"    {prefix}{getter_return(self.project, child, getter)} {getter.name}(){suffix} "
                    f"{{ return {member(child.part)}; }}")
        if operation[0] == "collection":
            return self.collection_getter(operation[1])
        segment = operation[1]
        prefix, suffix = self.virtual_words(segment.virtuality)
        return f"    {prefix}void {segment.name}(){suffix};"

    @staticmethod
    def virtual_words(virtuality):
        if virtuality == "virtual":
            return "virtual ", ""
        if virtuality == "override":
            return "", " override"
        return "", ""

    def collection_getter(self, collection):
        prefix, suffix = self.virtual_words(collection.virtuality)
        return f"    {prefix}{collection_type(collection)}& {collection.getter}(){suffix} {{ return {member(collection.name)}; }}"

    # --- source ---------------------------------------------------------

    def source(self):
        includes = {header_of(self.data_file.relative_path), "anims/SceneBuild.h"}
        for scene_class in self.classes:
            for child in scene_class.children:
                if child.kind in CHILD_TYPES:
                    includes.add(CHILD_TYPES[child.kind][1])
                if child.kind == "sprite" and child.image is not None:
                    includes.add("registry/TextureCatalogue.h")
                if child.kind == "scene":
                    if child.scene_include is not None:
                        includes.add(child.scene_include)
                    else:
                        includes.add(header_of(self.project.classes[child.scene_class].data_file))
        out = [f"// Generated from {self.data_file.relative_path} by {GENERATOR}; do not edit.", ""]
        out += [f'#include "{path}"' for path in sorted(includes)]
        out += ["", "namespace Anims {", ""]
        for scene_class in self.classes:
            out += self.definition(scene_class)
        out += ["}  // namespace Anims", ""]
        return "\n".join(out)

    def definition(self, c):
        out = [f"// {c.where}",
               f"Core::THolder<{c.name}> {c.name}::Create() {{ return CreateScene<{c.name}>(); }}", "",
               f"{c.name}::{c.name}() {{",
               "    try {",
               "        BuildScene();",
               "    } catch (...) {",
               "        AbandonBuild(*this);",
               "        throw;",
               "    }",
               "}", ""]
        if any(child.part is not None for child in c.children) or c.collections:
            out += [f"{c.name}::~{c.name}() = default;", ""]
        for segment in c.segments:
            loop = segment.loop
            ping_pong = "true" if segment.ping_pong else "false"
            speed = "" if segment.speed is None else f"SetSpeed({cpp_float(segment.speed)}); "
            out += [f"void {c.name}::{segment.name}() {{ {speed}PlaySegment(*this, {cpp_float(segment.start)}, "
                    f"{cpp_float(segment.end)}, {loop}, {ping_pong}); }}", ""]
        body = []
        for index, child in enumerate(c.children):
            body += self.child_statements(c, child, index)
        body += self.timeline_statements(c)
        if body:
            out += [f"void {c.name}::BuildScene() {{"] + body + ["}", ""]
        else:
            out += [f"void {c.name}::BuildScene() {{}}", ""]
        return out

    def make_expression(self, child):
        if child.kind == "sprite":
            texture = "nullptr" if child.image is None else "Textures::" + self.project.images[child.image].holder
            return f"Core::CSprite::Create({texture}, {child.blend}, {child.colour}u)"
        if child.kind == "label":
            if child.font is None:
                return "Core::CLabel::CreateEmpty()"
            reference = "true" if child.text_is_reference else "false"
            raw = "true" if child.raw else "false"
            return (f"MakeLabel({cpp_string(child.font)}, {cpp_string(child.text or '', wide=True)}, {reference}, "
                    f"{child.blend}, {child.colour}u, {child.align}, {child.valign}, {cpp_float(child.wrap)}, {raw})")
        if child.kind == "clip":
            return "Core::CClipRect::Create()"
        return f"{child.scene_class}::Create()"

    def keys_expression(self, child, pose, index, statements):
        if child.keys_mode == "static" and not child.static_times:
            return "kStaticKeys"
        if child.keys_mode == "empty":
            return "kEmptyKeys"
        frames = []
        if child.keys_mode == "static":
            frames = [(frame.time, pose) for frame in child.static_times]
        else:
            channels = ("x", "y", "scaleX", "scaleY", "angle", "alpha")
            for frame in child.keys:
                values = [frame.channels.get(name, pose[i]) for i, name in enumerate(channels)]
                frames.append((frame.time, values))
        name = f"kKeys{index}"
        entries = ", ".join(f"{{{cpp_float(time)}, {cpp_pose(values)}}}" for time, values in frames)
        statements.append(f"    static constexpr Key {name}[] = {{{entries}}};")
        return f"KeyList({name})"

    def child_statements(self, c, child, index):
        statements = [f"    // {child.where}"]
        pose = self.project.build_pose(child)
        made = self.make_expression(child)
        if child.part is not None:
            statements.append(f"    {member(child.part)} = {made};")
            made = member(child.part)
        if c.timeline is not None:
            keys = "kNoKeys" if child.keys_mode == "none" else self.keys_expression(child, pose, index, statements)
            place = f"PlaceAnimated(*this, {made}, {cpp_pose(pose)}, {child.layer}, {keys})"
        else:
            place = f"Place(*this, {made}, {cpp_pose(pose)}, {child.layer})"
        if not child.lists and not child.maps:
            statements.append(f"    {place};")
            return statements
        statements.append("    {")
        statements.append(f"        Core::THolder<Core::CComponent> child = {place};")
        for name in child.lists:
            element = next(k.element for k in c.collections if k.name == name)
            added = "child" if element is None else f"Core::HolderStaticCast<{element}>(child)"
            statements.append(f"        {member(name)}.push_back({added});")
        for name, key in child.maps:
            statements.append(f"        {member(name)}[{cpp_string(key)}] = child;")
        statements.append("    }")
        return statements

    @staticmethod
    def timeline_statements(c):
        timeline = c.timeline
        if timeline is None:
            return []
        start, end = timeline.range or ("0", timeline.length)
        out = [f"    SetLength({cpp_float(timeline.length)});",
               f"    SetRangeStart({cpp_float(start)});",
               f"    SetRangeEnd({cpp_float(end)});",
               f"    SetLoopCount({timeline.loop});"]
        if timeline.speed is not None:
            out.append(f"    SetSpeed({cpp_float(timeline.speed)});")
        if timeline.ping_pong:
            out.append("    SetPingPong(true);")
        if timeline.destroy_on_stop:
            out.append("    SetDestroyOnStop(true);")
        if timeline.play:
            out.append("    Play();")
        return out
