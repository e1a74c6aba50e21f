"""The resource folders' registration lists (registry/folders.list) and the
C++ they become: one folder class per list, declared in
registry/ResourceFolders.h, with its RegisterAll in registry/folders/<Folder>.cpp.

    folder OutroVec
      OutroAnim_1 OutroAnim_10
    end

Each name is registered for the class `C` + name, which must exist in the
scene data (transcribed or as a placeholder).
"""

from scene_lexer import DataError, read_lines
from scene_data import IDENTIFIER
from scene_project import header_of

GENERATOR = "tools/scene_generator"
HEADER = "registry/ResourceFolders.h"


class Folder:
    def __init__(self, name, where):
        self.name = name
        self.where = where
        self.entries = []  # (registered name, where)


def read_folders(path, relative_path):
    folders = []
    current = None
    for line in read_lines(path, relative_path):
        words = line.words()
        if any(token.quoted for token in line.tokens):
            raise DataError(line.where, "folder lists hold names, not strings")
        if current is None:
            if words[0] != "folder" or len(words) != 2 or not IDENTIFIER.match(words[1]):
                raise DataError(line.where, f"expected `folder NAME`, found {' '.join(words)!r}")
            current = Folder(words[1], line.where)
        elif words == ["end"]:
            folders.append(current)
            current = None
        else:
            for word in words:
                if not IDENTIFIER.match(word):
                    raise DataError(line.where, f"{word!r} is not a class name without its C")
                current.entries.append((word, line.where))
    if current is not None:
        raise DataError(current.where, f"the folder {current.name} has no `end`")
    return folders


def check_folders(folders, project):
    """Every name once in all folders, every class present, every folder once."""
    names = {}
    folder_names = {}
    for folder in folders:
        if folder.name in folder_names:
            raise DataError(folder.where, f"the folder {folder.name} is already listed on {folder_names[folder.name]}")
        folder_names[folder.name] = folder.where
        if folder.name in project.classes:
            raise DataError(folder.where, f"{folder.name} is also a scene class")
        for name, where in folder.entries:
            if name in names:
                raise DataError(where, f"{name!r} is already registered on {names[name]}")
            names[name] = where
            if "C" + name not in project.classes:
                raise DataError(where, f"no scene class C{name} for {name!r}: transcribe it or write a placeholder")


def folder_header(folders, relative_path):
    out = ["#pragma once", f"// Generated from {relative_path} by {GENERATOR}; do not edit.", "",
           '#include "registry/ResourceFolder.h"', "", "namespace Anims {", ""]
    for folder in folders:
        out += [f"// {folder.where}: {len(folder.entries)} entries",
                f"class {folder.name} : public Core::CResourceFolder<{folder.name}> {{",
                "public:",
                f'    static constexpr const char* kName = "{folder.name}";',
                "    void RegisterAll() override;",
                "};", ""]
    out += ["}  // namespace Anims", ""]
    return "\n".join(out)


def folder_source(folder, project, relative_path):
    headers = sorted({header_of(project.classes["C" + name].data_file) for name, _ in folder.entries})
    out = [f"// Generated from {relative_path} by {GENERATOR}; do not edit.", "", f'#include "{HEADER}"', ""]
    out += [f'#include "{header}"' for header in headers]
    out += ["", "namespace Anims {", "", f"void {folder.name}::RegisterAll() {{"]
    out += [f'    Register<C{name}>("{name}");' for name, _ in folder.entries]
    out += ["}", "", "}  // namespace Anims", ""]
    return "\n".join(out)


def folder_outputs(folders, project, relative_path):
    """(path below the output folder, text) of every generated file."""
    outputs = [(HEADER, folder_header(folders, relative_path))]
    for folder in folders:
        outputs.append((f"registry/folders/{folder.name}.cpp", folder_source(folder, project, relative_path)))
    return outputs
