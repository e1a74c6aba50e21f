"""Checks of the texture table and of the generator that turns it into code.

Run by CTest with PYTHONPATH naming tools/texture_catalogue and
VT_TEXTURE_TABLE naming registry/textures.tsv.
"""

import collections
import os
import tempfile
import unittest

import generate_texture_catalogue as gen

HEADER = "path\twidth\theight\thit_mode\tsize\n"


class RealTableTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.rows = gen.read_table(os.environ["VT_TEXTURE_TABLE"])

    def test_counts(self):
        self.assertEqual(len(self.rows), 1385)
        extensions = collections.Counter(r["path"].rsplit(".", 1)[1] for r in self.rows)
        self.assertEqual(extensions, {"png": 1270, "dds": 62, "jpg": 53})
        modes = collections.Counter(r["mode"] for r in self.rows)
        self.assertEqual(modes, {1: 730, 2: 648, 0: 7})
        folders = {r["path"].rsplit("\\", 1)[0] for r in self.rows}
        self.assertEqual(len(folders), 80)

    def test_known_sizes(self):
        sizes = {r["path"]: (r["width"], r["height"]) for r in self.rows}
        cases = {
            ".\\Images\\Ui\\Button.png": (142, 66),
            ".\\Images\\Ui\\ISpyScreen\\MainFrame.png": (1024, 768),
            ".\\Images\\Intro\\Intro\\scene 2_fon.dds": (1253, 768),
            ".\\Images\\Intro\\Intro\\intro_05.dds": (1138, 849),
            ".\\Images\\MainScreen\\Map\\Building\\Shadow.png": (1100, 776),
            ".\\Images\\MainScreen\\Map\\pole_0_0.jpg": (256, 256),
            ".\\Images\\MainScreen\\Map\\pole_4_6.png": (256, 184),
            ".\\Images\\Minigames\\SquidTentacles\\line.png": (1, 16),
            ".\\Images\\Minigames\\LightPuzzle\\Ray.png": (1, 32),
            ".\\Images\\Minigames\\BusLines\\line.png": (1, 32),
            ".\\Images\\Effects\\star.png": (0, 0),
        }
        for path, size in cases.items():
            with self.subTest(path=path):
                self.assertEqual(sizes[path], size)
        full_screen = [s for s in sizes.values() if s == (1024, 768)]
        self.assertEqual(len(full_screen), 21)
        oversized = [s for s in sizes.values() if s[0] > 1024 or s[1] > 768]
        self.assertEqual(len(oversized), 7)

    def test_mode_zero_pictures(self):
        never_hit = sorted(r["path"] for r in self.rows if r["mode"] == 0)
        self.assertEqual(never_hit, sorted([
            ".\\Images\\Ui\\design_fill_on.png", ".\\Images\\Ui\\money_fill_on.png",
            ".\\Images\\MainMenu\\stroke_g.png", ".\\Images\\MainMenu\\Glass.png",
            ".\\Images\\MainScreen\\GrassRight.png", ".\\Images\\MainScreen\\MainFrame.png",
            ".\\Images\\MainScreen\\Water.png"]))
        for r in self.rows:
            if not r["path"].endswith(".png"):
                self.assertEqual(r["mode"], 1, r["path"])


class NamingTest(unittest.TestCase):
    def test_rule(self):
        cases = {
            ".\\Images\\Ui\\Button.png": "Ui_Button",
            ".\\Images\\Minigames\\Memory\\Back .png": "Minigames_Memory_Back_",
            ".\\Images\\MainScreen\\UpdateAnims\\GardenSandbox1   .png": "MainScreen_UpdateAnims_GardenSandbox1___",
            ".\\Images\\Dialogs\\Eyes\\Zuzezi Zaruzo-Vavu_eye.png": "Dialogs_Eyes_Zuzezi_Zaruzo_Vavu_eye",
            ".\\Images\\a.b\\c.d.png": "a_b_c_d",
        }
        for path, name in cases.items():
            with self.subTest(path=path):
                self.assertEqual(gen.holder_name(path), name)


class MalformedTableTest(unittest.TestCase):
    def read(self, text):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "t.tsv")
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(text)
            return gen.read_table(path)

    def test_good_rows(self):
        rows = self.read(HEADER + ".\\Images\\A.png\t2\t3\t2\tgiven\n.\\Images\\B.png\t0\t0\t1\tunknown\n")
        self.assertEqual([(r["name"], r["width"], r["height"], r["mode"]) for r in rows],
                         [("A", 2, 3, 2), ("B", 0, 0, 1)])

    def test_rejected(self):
        cases = {
            "header": "path\twidth\n.\\Images\\A.png\t2\t3\t1\tgiven\n",
            "fields": HEADER + ".\\Images\\A.png\t2\t3\t1\n",
            "prefix": HEADER + "Images\\A.png\t2\t3\t1\tgiven\n",
            "number": HEADER + ".\\Images\\A.png\t2\tx\t1\tgiven\n",
            "mode": HEADER + ".\\Images\\A.png\t2\t3\t3\tgiven\n",
            "marker": HEADER + ".\\Images\\A.png\t2\t3\t1\tmaybe\n",
            "zero given": HEADER + ".\\Images\\A.png\t0\t0\t1\tgiven\n",
            "sized unknown": HEADER + ".\\Images\\A.png\t2\t3\t1\tunknown\n",
            "same path": HEADER + ".\\Images\\A.png\t2\t3\t1\tgiven\n.\\Images\\A.png\t2\t3\t1\tgiven\n",
            "same name": HEADER + ".\\Images\\A b.png\t2\t3\t1\tgiven\n.\\Images\\A-b.jpg\t2\t3\t1\tgiven\n",
            "name by case": HEADER + ".\\Images\\Ab.png\t2\t3\t1\tgiven\n.\\Images\\aB.png\t2\t3\t1\tgiven\n",
            "digit first": HEADER + ".\\Images\\1.png\t2\t3\t1\tgiven\n",
            "not ascii": HEADER + ".\\Images\\\u00e9.png\t2\t3\t1\tgiven\n",
            "empty": HEADER,
        }
        for what, text in cases.items():
            with self.subTest(what=what):
                with self.assertRaises(gen.TableError):
                    self.read(text)

    def test_error_names_file_and_line(self):
        with self.assertRaisesRegex(gen.TableError, r"t\.tsv:3: .*hit_mode"):
            self.read(HEADER + ".\\Images\\A.png\t2\t3\t1\tgiven\n.\\Images\\B.png\t2\t3\t7\tgiven\n")


class OutputTest(unittest.TestCase):
    def test_escapes_paths_and_keeps_sizes(self):
        rows = [{"path": ".\\Images\\Ui\\Back .png", "width": 5, "height": 6, "mode": 2,
                 "name": "Ui_Back_"}]
        header = gen.header_text(rows, "t.tsv")
        source = gen.source_text(rows, "t.tsv")
        self.assertIn("extern Core::THolder<Core::CTextureResource> Ui_Back_;", header)
        self.assertIn('{".\\\\Images\\\\Ui\\\\Back .png", "Ui_Back_", 5, 6, 2, &Ui_Back_},', source)
        self.assertIn("entry.hitMode, 3, 3);", source)


if __name__ == "__main__":
    unittest.main()
