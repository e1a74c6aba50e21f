#!/usr/bin/env python3
"""Turns scene data (anims/<area>/*.scene) into C++ scene classes.

Usage:
  generate_scenes.py --source-root DIR --catalogue TABLE --out DIR
                     [--known FILE ...] FILE ...

Every FILE gets OUT/<its path below the source root>.h and .cpp; the
classes of the --known files may be used (as bases or nested classes) but
are not written. A data error stops the run with a message naming the file
and the line; nothing is written then.
"""

import argparse
import os
import sys

from scene_emit import FileEmitter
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
    """(where, class) of every class still marked placeholder, in data order."""
    return [(c.where, c.name) for f in project.files for c in f.classes if c.placeholder]


def parse_arguments(argv):
    parser = argparse.ArgumentParser(description="Generates the scene classes from scene data.")
    parser.add_argument("--source-root", required=True)
    parser.add_argument("--catalogue", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--known", nargs="*", default=[])
    parser.add_argument("files", nargs="*")
    return parser.parse_args(argv)


def main(argv):
    arguments = parse_arguments(argv[1:])
    try:
        project, emitted = load_project(arguments.source_root, arguments.catalogue, arguments.files, arguments.known)
        outputs = []
        for data_file in emitted:
            emitter = FileEmitter(project, data_file)
            outputs.append((header_of(data_file.relative_path), emitter.header()))
            outputs.append((source_of(data_file.relative_path), emitter.source()))
    except (DataError, OSError) as error:
        sys.stderr.write(f"scene data: {error}\n")
        return 1
    for relative, text in outputs:
        write_if_changed(os.path.join(arguments.out, relative), text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
