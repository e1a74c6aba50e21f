"""Checks of the scene data reader and of the code it generates.

Run by CTest with PYTHONPATH naming tools/scene_generator, VT_SOURCE_ROOT the
source tree and VT_TEXTURE_TABLE registry/textures.tsv.
"""

import glob
import os
import tempfile
import textwrap
import unittest

import generate_scenes as gen
from scene_emit import FileEmitter
from scene_folders import check_folders, folder_outputs, read_folders
from scene_lexer import DataError

ROOT = os.environ["VT_SOURCE_ROOT"]
TABLE = os.environ["VT_TEXTURE_TABLE"]
HOLE = '".\\Images\\Ui\\black_hole.png"'


class SceneDataCase(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.write("Other.h", "class COther {};\n")

    def write(self, name, text):
        path = os.path.join(self.folder.name, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(textwrap.dedent(text))
        return path

    def load(self, *texts, known=()):
        paths = [self.write(f"d{i}.scene", text) for i, text in enumerate(texts)]
        return gen.load_project(self.folder.name, TABLE, paths, known)

    def generated(self, text):
        project, files = self.load(text)
        emitter = FileEmitter(project, files[0])
        return emitter.header(), emitter.source()


class DataErrorTest(SceneDataCase):
    """Each mistake stops the run with the file, the line and the reason."""

    CASES = [
        ("unknown word", "class CA : Core::CContainer\n  sprite " + HOLE + " sparkle\nend\n", 2,
         "unknown word 'sparkle'"),
        ("unknown statement", "klass CA : Core::CContainer\nend\n", 1, "unknown word klass"),
        ("unknown child", "class CA : Core::CContainer\n  picture " + HOLE + "\nend\n", 2, "unknown word picture"),
        ("keys not from 0", "class CA : Core::CAnimation\n  timeline 1\n  sprite " + HOLE +
         "\n    key 0.1 alpha 0\n    key 1 alpha 1\nend\n", 4, "keys must rise from 0 to 1"),
        ("keys not to 1", "class CA : Core::CAnimation\n  timeline 1\n  sprite " + HOLE +
         "\n    key 0 alpha 0\n    key 0.9 alpha 1\nend\n", 4, "keys must rise from 0 to 1"),
        ("keys falling", "class CA : Core::CAnimation\n  timeline 1\n  sprite " + HOLE +
         "\n    key 0\n    key 0.5\n    key 0.5\n    key 1\nend\n", 4, "keys must rise from 0 to 1"),
        ("static times", "class CA : Core::CAnimation\n  timeline 1\n  sprite " + HOLE +
         " keys static 0 0.7 0.5 1\nend\n", 3, "keys must rise from 0 to 1"),
        ("image not in the catalogue", "class CA : Core::CContainer\n  sprite \".\\Images\\Ui\\nothing.png\"\nend\n",
         2, "registry/textures.tsv) has no image"),
        ("image without size", "class CA : Core::CContainer\n  sprite \".\\Images\\Effects\\star.png\"\nend\n", 2,
         "gives no size"),
        ("unknown base", "class CA : Core::CNothing\nend\n", 1, "unknown base 'Core::CNothing'"),
        ("missing base header", "class CA : CMine include \"game/Nothing.h\"\nend\n", 1, "does not exist"),
        ("header without the base", "class CA : CMine include \"Other.h\"\nend\n", 1,
         "does not mention CMine"),
        ("unknown nested class", "class CA : Core::CContainer\n  scene CNobody\nend\n", 2, "unknown class 'CNobody'"),
        ("keys without timeline", "class CA : Core::CContainer\n  sprite " + HOLE + " keys static\nend\n", 2,
         "keys need a timeline"),
        ("key without timeline", "class CA : Core::CAnimation\n  sprite " + HOLE + "\n    key 0\n    key 1\nend\n",
         2, "keys need a timeline"),
        ("key before any child", "class CA : Core::CAnimation\n  timeline 1\n  key 0\nend\n", 3, "no"),
        ("timeline on a container", "class CA : Core::CContainer\n  timeline 1\nend\n", 2, "has no timeline"),
        ("segment without timeline", "class CA : Core::CAnimation\n  segment PlayIt 0 1\nend\n", 2,
         "needs a timeline"),
        ("no end", "class CA : Core::CContainer\n  sprite " + HOLE + "\n", 1, "has no `end`"),
        ("end missing before class", "class CA : Core::CContainer\nclass CB : Core::CContainer\nend\n", 2,
         "`end` is missing"),
        ("open string", "class CA : Core::CContainer\n  sprite \".\\Images\n end\n", 2, "not closed"),
        ("number", "class CA : Core::CContainer\n  sprite " + HOLE + " at 1 two\nend\n", 2, "y must be a number"),
        ("colour", "class CA : Core::CContainer\n  sprite " + HOLE + " colour 0xFFF\nend\n", 2, "0xAARRGGBB"),
        ("label option on sprite", "class CA : Core::CContainer\n  sprite " + HOLE + " font \"f.bin\"\nend\n", 2,
         "belongs to labels"),
        ("label without font", "class CA : Core::CContainer\n  label text \"x\"\nend\n", 2, "needs a font"),
        ("reference", "class CA : Core::CContainer\n  label ref \"NoDot\" font \"f.bin\"\nend\n", 2,
         "Document.Id"),
        ("sprite without image", "class CA : Core::CContainer\n  sprite\nend\n", 2, "needs its image"),
        ("class name", "class Widget : Core::CContainer\nend\n", 1, "starts with C"),
        ("member twice", "class CA : Core::CContainer\n  sprite " + HOLE + " part A\n  sprite " + HOLE +
         " part A\nend\n", 3, "already exists"),
        ("getter twice", "class CA : Core::CContainer\n  sprite " + HOLE + " get GetA\n  sprite " + HOLE +
         " get GetA part B\nend\n", 3, "already defined"),
        ("unknown list", "class CA : Core::CContainer\n  sprite " + HOLE + " list Parts\nend\n", 2,
         "declares no list"),
        ("list of no type", "class CA : Core::CContainer\n  list L of 3x\nend\n", 2, "is not a type"),
        ("map key twice", "class CA : Core::CContainer\n  map M\n  sprite " + HOLE + " map M \"a\"\n  sprite " + HOLE +
         " map M \"a\"\nend\n", 4, "already in the map"),
        ("not a default", "defaults sprite at 1 2\n", 1, "cannot be a default"),
        ("defaults kind", "defaults button blend 2\n", 1, "defaults are given for"),
        ("family column missing", "family C{n} : Core::CContainer\n  sprite " + HOLE + "\nrows n m\n  1\nend\n", 4,
         "no value for {m}"),
        ("family unknown name", "family C{n} : Core::CContainer\n  sprite " + HOLE + "\nrows n\n  1 z=2\nend\n", 4,
         "has no {z}"),
        ("family too many values", "family C{n} : Core::CContainer\nrows n\n  1 2\nend\n", 3, "more values"),
        ("family undeclared", "family C{n} : Core::CContainer\n  sprite " + HOLE + " at {q} 0\nrows n\n  1\nend\n",
         2, "{q} is neither a column"),
        ("family without rows line", "family C{n} : Core::CContainer\nend\n", 1, "needs a `rows` line"),
        ("if without column", "family C{n} : Core::CContainer\n  if \"x\" sprite " + HOLE + "\nrows n\n  1\nend\n", 2,
         "the column after `if` must be a name"),
        ("if without line", "family C{n} : Core::CContainer\n  if m\nrows n\n  1\nend\n", 2,
         "needs a line to keep"),
        ("range backwards", "family C{n} : Core::CContainer\nrows n\n  3..1\nend\n", 3, "runs backwards"),
        ("two ranges", "family C{n}_{m} : Core::CContainer\nrows n m\n  1..2 1..2\nend\n", 3, "at most one range"),
        ("if outside a family", "class CA : Core::CContainer\n  if m sprite " + HOLE + "\nend\n", 2,
         "unknown word if"),
    ]

    def test_each_mistake_names_its_line(self):
        for name, text, line, fragment in self.CASES:
            with self.subTest(name):
                with self.assertRaises(DataError) as caught:
                    self.load(text)
                self.assertTrue(caught.exception.where.startswith(f"d0.scene:{line}"),
                                f"{caught.exception.where} for {caught.exception.message}")
                self.assertIn(fragment, caught.exception.message)

    def test_repeated_class_names_both_places(self):
        with self.assertRaises(DataError) as caught:
            self.load("class CA : Core::CContainer\nend\n", "\n\nclass CA : Core::CAnimation\nend\n")
        self.assertTrue(caught.exception.where.startswith("d1.scene:3"))
        self.assertIn("already defined on d0.scene:1", caught.exception.message)

    def test_headers_that_would_include_each_other(self):
        with self.assertRaises(DataError) as caught:
            self.load("class CA : CY\nend\nclass CB : Core::CContainer\nend\n",
                      "class CX : CB\nend\nclass CY : Core::CContainer\nend\n")
        self.assertIn("would include each other", caught.exception.message)

    def test_family_row_error_names_the_row(self):
        with self.assertRaises(DataError) as caught:
            self.load("family C{n} : Core::CContainer\n  sprite \".\\Images\\Ui\\{n}.png\"\nrows n\n"
                      "  black_hole\n  nothing\nend\n")
        self.assertEqual(caught.exception.where, "d0.scene:2 (row d0.scene:5)")

    def test_family_if_lines_stay_only_in_the_rows_that_set_their_column(self):
        project, _ = self.load(
            "class CP : Core::CContainer\nend\nclass CQ : Core::CContainer\nend\n"
            "family CA{n} : Core::CAnimation\n  timeline 1\n  sprite " + HOLE + "\n"
            "  if mark scene {mark=CP} at {markX=0} 0\n    key 0\n    key 1 alpha 0\n"
            "  if extra sprite " + HOLE + " scale 3\n"
            "  sprite " + HOLE + " scale 9\n    key 0\n    key 1 alpha 0.5\n"
            "rows n\n  1\n  2 markX=4\n  3 mark=CQ extra=yes\n  4 mark=\nend\n")
        shapes = {}
        for name in ("CA1", "CA2", "CA3", "CA4"):
            children = project.classes[name].children
            shapes[name] = [(c.scene_class or c.pose.get("scaleX"), len(c.keys)) for c in children]
        self.assertEqual(shapes["CA1"], [(None, 0), ("CP", 2), ("9", 2)])
        self.assertEqual(project.classes["CA2"].children[1].pose["x"], "4")
        self.assertEqual(shapes["CA3"], [(None, 0), ("CQ", 2), ("3", 0), ("9", 2)])
        # A row that empties the column drops the line and its keys.
        self.assertEqual(shapes["CA4"], [(None, 0), ("9", 2)])

    def test_a_range_row_makes_one_class_per_number(self):
        project, files = self.load(
            "family CA{w}{n} : Core::CContainer\n  sprite " + HOLE + " at {n} {y=0}\n"
            "rows w n\n  P 1..3 y=5\n  Q 7\nend\n")
        self.assertEqual([c.name for c in files[0].classes], ["CAP1", "CAP2", "CAP3", "CAQ7"])
        self.assertEqual(project.classes["CAP2"].children[0].pose, {"x": "2", "y": "5"})
        self.assertEqual(project.classes["CAQ7"].children[0].pose, {"x": "7", "y": "0"})

    def test_command_reports_and_writes_nothing(self):
        bad = self.write("bad.scene", "class CA : Core::CContainer\n  sprite " + HOLE + " sparkle\nend\n")
        out = os.path.join(self.folder.name, "out")
        status = gen.main(["generate_scenes.py", "--source-root", self.folder.name, "--catalogue", TABLE,
                           "--out", out, bad])
        self.assertEqual(status, 1)
        self.assertFalse(os.path.exists(out))


class GeneratedCodeTest(SceneDataCase):
    def test_float_literals_are_kept_exactly(self):
        header, source = self.generated(
            "class CA : Core::CAnimation\n  timeline 0.4\n  sprite " + HOLE + " at 65.99999 -8.124999\n"
            "    key 0\n    key 0.2496494 alpha 0.5366666\n    key 1\n"
            "  segment PlayIt 0.09985976 0.1997195\nend\n")
        for literal in ("65.99999f", "-8.124999f", "0.2496494f", "0.5366666f", "0.09985976f", "0.1997195f",
                        "SetLength(0.4f)"):
            self.assertIn(literal, source)

    def test_defaults_apply_to_later_lines_and_children_override_them(self):
        _, source = self.generated(
            "defaults sprite blend 0 colour 0xFF00FF00\n"
            "class CA : Core::CContainer\n  sprite " + HOLE + "\n  sprite " + HOLE + " blend 3\nend\n")
        self.assertIn("Create(Textures::Ui_black_hole, 0, 0xFF00FF00u)", source)
        self.assertIn("Create(Textures::Ui_black_hole, 3, 0xFF00FF00u)", source)

    def test_texts_become_wide_literals(self):
        _, source = self.generated(
            "class CA : Core::CContainer\n  label text \"Crème \\\"brûlée\\\"\" font \".\\\\Fonts\\\\B.bin\"\nend\n")
        self.assertIn('L"Cr\\u00E8me \\"br\\u00FBl\\u00E9e\\""', source)
        self.assertIn('".\\\\Fonts\\\\B.bin"', source)

    def test_virtual_operations_follow_the_data_order(self):
        header, _ = self.generated(
            "class CA : Core::CAnimation\n  timeline 1\n  segment PlayB 0 1\n"
            "  sprite " + HOLE + " get GetA virtual\n  list L get GetL virtual\n  segment PlayC 0 1\nend\n")
        order = [header.index(name) for name in ("PlayB()", "GetA()", "GetL()", "PlayC()")]
        self.assertEqual(order, sorted(order))

    def test_a_typed_list_holds_its_type_and_casts_what_it_takes(self):
        header, source = self.generated(
            "class CA : Core::CContainer\n  list L of Core::CSprite get GetL\n  sprite " + HOLE + " list L\nend\n")
        self.assertIn("std::vector<Core::THolder<Core::CSprite>>& GetL()", header)
        self.assertIn("m_L.push_back(Core::HolderStaticCast<Core::CSprite>(child));", source)

    def test_placeholders_are_listed_with_their_place(self):
        project, _ = self.load("class CA : Core::CContainer\nend\nplaceholder class CB : Core::CAnimation\nend\n"
                               "placeholder family CP{n} : Core::CContainer\nrows n\n  1\n  2\nend\n")
        self.assertEqual(gen.placeholders(project), [("d0.scene:3", "CB"), ("d0.scene:7", "CP1"), ("d0.scene:8", "CP2")])

    def test_hand_written_stand_ins_are_listed_by_their_mark(self):
        code = self.write("Screen.h", "#pragma once\n// placeholder class CScreenA\nclass CScreenA {};\n"
                                      "// a placeholder class is not a mark\n  //placeholder class CScreenB\n")
        self.assertEqual(gen.stub_placeholders(self.folder.name, [code]),
                         [("Screen.h:2", "CScreenA"), ("Screen.h:5", "CScreenB")])


class FolderListTest(SceneDataCase):
    CLASSES = "class CA : Core::CContainer\nend\nclass CB : Core::CContainer\nend\n"

    def folders(self, text):
        project, _ = self.load(self.CLASSES)
        folders = read_folders(self.write("folders.list", text), "folders.list")
        check_folders(folders, project)
        return project, folders

    def test_mistakes(self):
        cases = [
            ("folder F\n  A Z\nend\n", 2, "no scene class CZ"),
            ("folder F\n  A\nend\nfolder G\n  B A\nend\n", 5, "already registered on folders.list:2"),
            ("folder F\n  A\nend\nfolder F\n  B\nend\n", 4, "already listed"),
            ("folder F\n  A\n", 1, "has no `end`"),
            ("A B\n", 1, "expected `folder NAME`"),
            ("folder F\n  \"A\"\nend\n", 2, "not strings"),
        ]
        for text, line, fragment in cases:
            with self.subTest(text):
                with self.assertRaises(DataError) as caught:
                    self.folders(text)
                self.assertTrue(caught.exception.where.startswith(f"folders.list:{line}"), caught.exception.where)
                self.assertIn(fragment, caught.exception.message)

    def test_each_folder_registers_its_names_in_order(self):
        project, folders = self.folders("folder F\n  B A\nend\n")
        outputs = dict(folder_outputs(folders, project, "folders.list"))
        self.assertIn("class F : public Core::CResourceFolder<F> {", outputs["registry/ResourceFolders.h"])
        source = outputs["registry/folders/F.cpp"]
        self.assertLess(source.index('Register<CB>("B");'), source.index('Register<CA>("A");'))
        self.assertIn('#include "d0.h"', source)


class ProjectDataTest(unittest.TestCase):
    def test_the_scene_data_and_the_folders_read_without_error(self):
        files = sorted(glob.glob(os.path.join(ROOT, "anims", "**", "*.scene"), recursive=True))
        self.assertTrue(files)
        project, _ = gen.load_project(ROOT, TABLE, files)
        self.assertIn("CPlace", project.classes)
        folders = read_folders(os.path.join(ROOT, "registry", "folders.list"), "registry/folders.list")
        check_folders(folders, project)
        self.assertEqual(len(folders), 23)
        self.assertEqual(sum(len(f.entries) for f in folders), 558)


if __name__ == "__main__":
    unittest.main()
