#!/usr/bin/env python3
"""Turns the texture table into the catalogue's C++ source.

The table is tab-separated text, one header row and then one row per image:

    path       the game's path of the image (".\\Images\\Ui\\Button.png")
    width      the image's width in pixels (0 when the size is not known)
    height     the image's height in pixels (0 when the size is not known)
    hit_mode   0 never hit, 1 hit anywhere on the quad, 2 hit where alpha >= 64
    size       "given" (width and height are the image's), "whole" (the
               rectangle is left all zero on purpose) or "unknown" (no size
               known); for the last two width and height are 0 and the
               texture takes the whole image when it is first drawn

Every image gets a global holder in the namespace Textures, named by its
path after ".\\Images\\" without the extension, each character other than
an ASCII letter, digit or underscore replaced by an underscore.

Usage: generate_texture_catalogue.py TABLE OUTPUT_HEADER OUTPUT_SOURCE
"""

import os
import re
import sys

PREFIX = ".\\Images\\"
COLUMNS = ["path", "width", "height", "hit_mode", "size"]
SIZE_MARKERS = ("given", "whole", "unknown")
ADDRESS_MODE_CLAMP = 3


class TableError(Exception):
    pass


def holder_name(path):
    stem = path[len(PREFIX):]
    dot = stem.rfind(".")
    if dot >= 0:
        stem = stem[:dot]
    return re.sub(r"[^A-Za-z0-9_]", "_", stem)


def read_table(table_path):
    """Returns the rows as dicts; raises TableError naming the file and line."""
    with open(table_path, encoding="utf-8", newline="") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines or lines[0].rstrip("\r").split("\t") != COLUMNS:
        raise TableError(f"{table_path}:1: the header must be: " + "\t".join(COLUMNS))

    rows = []
    paths = {}
    names = {}
    for number, line in enumerate(lines[1:], start=2):
        where = f"{table_path}:{number}"
        fields = line.rstrip("\r").split("\t")
        if len(fields) != len(COLUMNS):
            raise TableError(f"{where}: expected {len(COLUMNS)} tab-separated fields, found {len(fields)}")
        path, width, height, mode, size = fields
        if not path.startswith(PREFIX) or len(path) <= len(PREFIX):
            raise TableError(f"{where}: the path must begin with {PREFIX}: {path!r}")
        if any(ord(c) < 0x20 or ord(c) > 0x7E for c in path):
            raise TableError(f"{where}: the path holds a character outside printable ASCII: {path!r}")
        try:
            width, height, mode = int(width), int(height), int(mode)
        except ValueError:
            raise TableError(f"{where}: width, height and hit_mode must be integers") from None
        if width < 0 or height < 0:
            raise TableError(f"{where}: negative size")
        if mode not in (0, 1, 2):
            raise TableError(f"{where}: hit_mode must be 0, 1 or 2, not {mode}")
        if size not in SIZE_MARKERS:
            raise TableError(f"{where}: size must be one of {', '.join(SIZE_MARKERS)}, not {size!r}")
        if (size == "given") != (width > 0 and height > 0):
            raise TableError(f"{where}: a given size is positive; a whole or unknown one is 0 x 0")
        if path in paths:
            raise TableError(f"{where}: the path {path!r} is already on line {paths[path]}")
        paths[path] = number
        name = holder_name(path)
        if not re.match(r"[A-Za-z_]", name):
            raise TableError(f"{where}: the holder name {name!r} does not start with a letter")
        key = name.lower()
        if key in names:
            raise TableError(f"{where}: the holder name {name!r} clashes with line {names[key]}")
        names[key] = number
        rows.append({"path": path, "width": width, "height": height, "mode": mode, "name": name})
    if not rows:
        raise TableError(f"{table_path}: the table has no rows")
    return rows


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def header_text(rows, table_name):
    out = [
        "#pragma once",
        f"// Generated from {table_name} by tools/texture_catalogue; do not edit.",
        "// One global texture holder per image of the game's scenes, filled once",
        "// at start-up by LoadCatalogue and only read afterwards.",
        "",
        "#include <span>",
        "",
        '#include "core/tree/Holder.h"',
        '#include "core/render/TextureResource.h"',
        "",
        "namespace Textures {",
        "",
        "// One image: its path, its rectangle's size (0 x 0 = the whole image,",
        "// measured when first drawn), its hit-test mode and its holder.",
        "struct CatalogueEntry {",
        "    const char* path;",
        "    const char* name;",
        "    int width;",
        "    int height;",
        "    int hitMode;",
        "    Core::THolder<Core::CTextureResource>* holder;",
        "};",
        "",
        "// Creates every entry's texture resource (no image file is read) and",
        "// stores it in the entry's holder.",
        "void LoadCatalogue();",
        "",
        "// Every entry, in the table's order.",
        "std::span<const CatalogueEntry> CatalogueEntries();",
        "",
    ]
    out += [f"extern Core::THolder<Core::CTextureResource> {r['name']};" for r in rows]
    out += ["", "}  // namespace Textures", ""]
    return "\n".join(out)


def source_text(rows, table_name):
    out = [
        f"// Generated from {table_name} by tools/texture_catalogue; do not edit.",
        '#include "registry/TextureCatalogue.h"',
        "",
        "namespace Textures {",
        "",
    ]
    out += [f"Core::THolder<Core::CTextureResource> {r['name']};" for r in rows]
    out += ["", "namespace {", "", "const CatalogueEntry kEntries[] = {"]
    out += [
        f"    {{{cpp_string(r['path'])}, {cpp_string(r['name'])}, {r['width']}, {r['height']}, {r['mode']}, &{r['name']}}},"
        for r in rows
    ]
    out += [
        "};",
        "",
        "}  // namespace",
        "",
        "void LoadCatalogue() {",
        "    for (const CatalogueEntry& entry : kEntries) {",
        "        *entry.holder = Core::CTextureResource::CreateFromFile(",
        "            entry.path, 0.0f, 0.0f, static_cast<float>(entry.width), static_cast<float>(entry.height),",
        f"            entry.hitMode, {ADDRESS_MODE_CLAMP}, {ADDRESS_MODE_CLAMP});",
        "    }",
        "}",
        "",
        "std::span<const CatalogueEntry> CatalogueEntries() { return kEntries; }",
        "",
        "}  // namespace Textures",
        "",
    ]
    return "\n".join(out)


def write_if_changed(path, text):
    # Unchanged output keeps its time stamp, so nothing recompiles needlessly.
    try:
        with open(path, encoding="utf-8", newline="") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    table, header, source = argv[1:]
    try:
        rows = read_table(table)
    except (TableError, OSError) as error:
        sys.stderr.write(f"texture catalogue: {error}\n")
        return 1
    table_name = "registry/" + os.path.basename(table)
    write_if_changed(header, header_text(rows, table_name))
    write_if_changed(source, source_text(rows, table_name))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
