#!/usr/bin/env python3
"""Turns scene data (anims/<area>/*.scene) into C++ scene classes.

Usage:
  generate_scenes.py --source-root DIR --catalogue TABLE --out DIR
                     [--folders LIST] [--known FILE ...] FILE ...
  generate_scenes.py --source-root DIR --catalogue TABLE --list-placeholders
                     [--require-none] [--stubs CODE ...] FILE ...

Every FILE gets OUT/<its path below the source root>.h and .cpp; the
classes of the --known files may be used (as bases or nested classes) but
are not written. --folders names the resource folders' registration lists
(registry/folders.list), which become OUT/registry/ResourceFolders.h and
OUT/registry/folders/<Folder>.cpp. A data error stops the run with a message
naming the file and the line; nothing is written then.

--list-placeholders prints every class still marked placeholder, one a line
with its place, and writes nothing; with --require-none it fails while any
is left. The --stubs files are hand-written code: a stand-in class written
there ahead of its issue (a screen) carries the line
"// placeholder class NAME" and is listed too.
"""

import argparse
import os
import re
import sys

from scene_emit import FileEmitter
from scene_folders import check_folders, folder_outputs, read_folders
from scene_lexer import DataError
from scene_project import Project, header_of, load_catalogue, source_of

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "texture_catalogue"))
from generate_texture_catalogue import write_if_changed  # noqa: E402


def load_project(source_root, catalogue_path, files, known=()):
    """Reads and checks every file; returns the project and the emitted files."""
    project = Project(os.path.abspath(source_root), load_catalogue(catalogue_path))
    emitted = [project.add_file(path) for path in files]
    for path in known:
        project.add_file(path)
    project.check()
    return project, emitted


def placeholders(project):
    """(where, class) of every class still marked placeholder, in data order;
    a family's class stands where its row does."""
    return [(c.row_where or c.where, c.name) for f in project.files for c in f.classes if c.placeholder]


STUB_MARK = re.compile(r"^\s*//\s*placeholder class\s+(\S+)")


def stub_placeholders(source_root, paths):
    """(where, class) of every hand-written stand-in marked in the code files."""
    found = []
    for path in paths:
        relative = os.path.relpath(os.path.abspath(path), source_root).replace(os.sep, "/")
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                mark = STUB_MARK.match(line)
                if mark:
                    found.append((f"{relative}:{number}", mark.group(1)))
    return found


def parse_arguments(argv):
    parser = argparse.ArgumentParser(description="Generates the scene classes from scene data.")
    parser.add_argument("--source-root", required=True)
    parser.add_argument("--catalogue", required=True)
    parser.add_argument("--out")
    parser.add_argument("--folders")
    parser.add_argument("--known", nargs="*", default=[])
    parser.add_argument("--list-placeholders", action="store_true")
    parser.add_argument("--require-none", action="store_true")
    parser.add_argument("--stubs", nargs="*", default=[])
    parser.add_argument("files", nargs="*")
    return parser.parse_args(argv)


def list_placeholders(project, require_none, stubs=()):
    left = placeholders(project) + stub_placeholders(project.source_root, stubs)
    for where, name in left:
        print(f"{where}: {name}")
    print(f"{len(left)} placeholder classes left")
    return 1 if require_none and left else 0


def main(argv):
    arguments = parse_arguments(argv[1:])
    try:
        project, emitted = load_project(arguments.source_root, arguments.catalogue, arguments.files, arguments.known)
        if arguments.list_placeholders:
            return list_placeholders(project, arguments.require_none, arguments.stubs)
        if not arguments.out:
            raise DataError("generate_scenes.py", "--out is required")
        outputs = []
        for data_file in emitted:
            emitter = FileEmitter(project, data_file)
            outputs.append((header_of(data_file.relative_path), emitter.header()))
            outputs.append((source_of(data_file.relative_path), emitter.source()))
        if arguments.folders:
            relative = os.path.relpath(os.path.abspath(arguments.folders), project.source_root).replace(os.sep, "/")
            folders = read_folders(arguments.folders, relative)
            check_folders(folders, project)
            outputs += folder_outputs(folders, project, relative)
    except (DataError, OSError) as error:
        sys.stderr.write(f"scene data: {error}\n")
        return 1
    for relative, text in outputs:
        write_if_changed(os.path.join(arguments.out, relative), text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
