"""The include check on small trees: an include up the layers fails it,
whatever form the compiler takes it in, whatever the suffix of the file it
is in, and wherever the scene data hides it; one down or across a layer
does not. The trees are preprocessed by $CXX (else c++), as the build's
own files are."""

import os
import tempfile
import unittest

import check_includes

# A base of the screens' layer that scene data may name, as the map's buttons do.
HUB_BASE_DATA = 'class CRoomBtn : CRoomButtonBase include "hub/RoomButtonBase.h"\nend\n'


class TreeTest(unittest.TestCase):
    """A small source tree in a temporary folder."""

    def setUp(self):
        self._dir = tempfile.TemporaryDirectory()
        self.root = self._dir.name
        # The navigation screens must exist for the tree to pass; the place
        # that registers them reaches them all, so the compiler reads them in
        # one run rather than one run each.
        for screen in check_includes.NAVIGATION_SCREENS:
            self.write(screen)
        self.write(check_includes.SEAM_REGISTRATION, *check_includes.NAVIGATION_SCREENS)

    def tearDown(self):
        self._dir.cleanup()

    def write_text(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def write(self, path, *includes):
        self.write_text(path, "#pragma once\n" + "".join(f'#include "{i}"\n' for i in includes))

    def faults(self, include_dirs=()):
        return check_includes.check(self.root, include_dirs)

    def assert_one_fault(self, starts_with, include_dirs=()):
        faults = self.faults(include_dirs)
        self.assertEqual(len(faults), 1, faults)
        self.assertTrue(faults[0].startswith(starts_with), faults[0])


class IncludeLayersTest(TreeTest):
    def test_a_tree_that_follows_the_layers_passes(self):
        self.write("platform/Engine.h")
        self.write("core/Device.h", "platform/Engine.h")
        self.write("registry/Folders.h", "core/Device.h")
        self.write("game/Trophies.h", "registry/Folders.h", "anims/Popup.h")
        self.write("anims/Popup.h", "game/Dragable.h")
        self.write("game/Dragable.h")
        self.write("hub/MapScreenParts.h", "ispy/Board.h", "game/Trophies.h")
        self.write("ispy/Board.h", "screens/Rules.h")
        self.write("screens/Rules.h")
        self.write("app/Application.cpp", "screens/Rules.h", "hub/MapScreenParts.h", "platform/Engine.h")
        # Beside the file, and down the layers by a relative path.
        self.write_text("game/rules/Rule.cpp", '#include "Rule.h"\n#include "../../core/Device.h"\n#include <core/Device.h>\n')
        self.write("game/rules/Rule.h")
        # Scene data naming a hub/ base is in the screens' layer, which may include it.
        self.write("hub/RoomButtonBase.h", "game/Dragable.h")
        self.write_text("anims/map/Buttons.scene", HUB_BASE_DATA)
        self.write("hub/MapButtons.cpp", "anims/map/Buttons.h")
        # An include the compiler does not take is not judged.
        self.write_text("platform/Window.cpp", '#if 0\n#include "app/Application.cpp"\n#endif\n'
                                               '/*\n#include "app/Application.cpp"\n*/\n')
        self.assertEqual(self.faults(), [])

    def test_every_include_up_the_layers_fails(self):
        cases = [
            ("platform/Engine.cpp", "core/Device.h"),
            ("core/Device.cpp", "registry/Folders.h"),
            ("registry/Folders.cpp", "game/Trophies.h"),
            ("registry/Folders.cpp", "anims/Popup.h"),
            ("game/Application.cpp", "screens/ConfirmScreen.h"),
            ("game/Profile.cpp", "hub/Quests.h"),
            ("anims/SceneBuild.cpp", "ispy/Board.h"),
            ("game/Profile.cpp", "minigames/Tables.h"),
            ("screens/Registry.cpp", "app/Application.h"),
        ]
        for source, header in cases:
            with self.subTest(source=source, header=header):
                self.write(header)
                self.write(source, header)
                self.assert_one_fault(f"{source}: includes {header}, a higher layer")
                os.remove(os.path.join(self.root, source))

    def test_every_form_of_an_include_is_judged_by_the_file_it_reaches(self):
        self.write("screens/PauseScreen.h")
        cases = [
            ("game/Profile.cpp", '#include "./screens/PauseScreen.h"'),
            ("game/Profile.cpp", '#include "../screens/PauseScreen.h"'),
            ("game/Profile.cpp", "#include <screens/PauseScreen.h>"),
            ("game/Profile.cpp", "#include <./screens/PauseScreen.h>"),
            ("game/Profile.cpp", '#include "game/../screens//PauseScreen.h"'),
            ("game/rules/Rule.cpp", '#include "../../screens/PauseScreen.h"'),
            ("game/Profile.cpp", '  #  include"screens/PauseScreen.h"'),
            ("game/Profile.cpp", '#include /* a comment */ "screens/PauseScreen.h"'),
            ("game/Profile.cpp", '#include /* a comment\n   over two lines */ <screens/PauseScreen.h>'),
            ("game/Profile.cpp", '#include "screens/PauseScreen.h" // a comment'),
            ("game/Profile.cpp", '#inc\\\nlude \\\n"screens/PauseScreen.h"'),
            ("game/Profile.cpp", '#define PAUSE_SCREEN "screens/PauseScreen.h"\n#include PAUSE_SCREEN'),
            ("game/Profile.cpp", '#define PAUSE(name) <screens/name##Screen.h>\n#include PAUSE(Pause)'),
            ("game/Profile.cpp", '%:include "screens/PauseScreen.h"'),
            ("game/Profile.cpp", '#if __has_include("screens/PauseScreen.h")\n#include "screens/PauseScreen.h"\n#endif'),
        ]
        for source, line in cases:
            with self.subTest(line=line):
                self.write_text(source, line + "\n")
                self.assert_one_fault(f"{source}: includes screens/PauseScreen.h")
                os.remove(os.path.join(self.root, source))

    def test_a_header_in_the_build_folder_is_judged_by_its_place_there(self):
        # The generated code's folder below the root, as build/generated is.
        generated = os.path.join(self.root, "build", "generated")
        self.write_text("build/generated/hub/dialogs/DialogsSchema.h", "#pragma once\n")
        for line in ('#include "hub/dialogs/DialogsSchema.h"', "#include <hub/dialogs/DialogsSchema.h>"):
            with self.subTest(line=line):
                self.write_text("registry/Folders.cpp", line + "\n")
                self.assert_one_fault("registry/Folders.cpp: includes hub/dialogs/DialogsSchema.h", [generated])

    def test_nothing_in_the_areas_includes_the_project_outside_them(self):
        for header in ("tools/content_maker/Levels.h", "tests/support/TestSupport.h", "bench/Rounds.h"):
            with self.subTest(header=header):
                self.write(header)
                self.write("app/Main.cpp", header)
                self.assert_one_fault(f"app/Main.cpp: includes {header}, outside the game's code")

    def test_an_include_in_a_file_of_any_suffix_is_judged(self):
        # Every suffix a compiler takes for a header or a source, the usual
        # ones for included code, and one it does not know: a file reached
        # by an include is judged whatever it is called.
        self.write("hub/Panel.h")
        for suffix in (".h", ".hh", ".hpp", ".hxx", ".h++", ".H", ".tcc", ".inl", ".ipp", ".tpp", ".inc",
                       ".cc", ".cxx", ".cpp", ".c++", ".C", ".c", ".def"):
            with self.subTest(suffix=suffix):
                self.write(f"platform/Helper{suffix}", "hub/Panel.h")
                self.write("platform/Window.cpp", f"platform/Helper{suffix}")
                self.assert_one_fault(f"platform/Helper{suffix}: includes hub/Panel.h, a higher layer")
                os.remove(os.path.join(self.root, f"platform/Helper{suffix}"))

    def test_a_file_no_source_includes_is_judged_on_its_own(self):
        self.write("hub/Panel.h")
        for suffix in (".h", ".hpp", ".inl", ".cc"):
            with self.subTest(suffix=suffix):
                self.write(f"platform/Helper{suffix}", "hub/Panel.h")
                self.assert_one_fault(f"platform/Helper{suffix}: includes hub/Panel.h, a higher layer")
                os.remove(os.path.join(self.root, f"platform/Helper{suffix}"))

    def test_a_file_the_compiler_cannot_read_fails(self):
        # Nothing after the missing header would be judged.
        self.write_text("game/Profile.cpp", '#include "game/Missing.h"\n#include "screens/PauseScreen.h"\n')
        self.assert_one_fault("game/Profile.cpp: the compiler cannot read it:")
        self.assertIn("game/Missing.h", self.faults()[0])

    def test_headers_from_outside_the_project_are_not_judged(self):
        # "…" falls back on the system's folders as <…> does.
        self.write_text("game/Profile.cpp", '#include <vector>\n#include <sys/types.h>\n#include "stdio.h"\n')
        self.assertEqual(self.faults(), [])


class SceneDataTest(TreeTest):
    """The bases and nested classes the scene data names are includes of
    its generated header, which stands at the highest layer they reach."""

    def test_a_generated_header_that_reaches_up_the_layers_fails_below_there(self):
        self.write("hub/RoomButtonBase.h")
        self.write("hub/MarketPanel.h")
        self.write_text("anims/map/Buttons.scene", HUB_BASE_DATA)
        cases = [
            # A hand-written base of the screens' layer.
            ("game/Profile.cpp", "anims/map/Buttons.h", None),
            # A class of scene data that names one, as a base.
            ("game/Profile.cpp", "anims/menus/Menu.h", "class CMenuBtn : CRoomBtn\nend\n"),
            # A nested hand-written class of the screens' layer.
            ("game/Profile.cpp", "anims/menus/Menu.h",
             'class CMenu : Core::CContainer\n  scene CMarketPanel include "hub/MarketPanel.h"\nend\n'),
            # A nested class of scene data that names one.
            ("game/Profile.cpp", "anims/menus/Menu.h", "class CMenu : Core::CContainer\n  scene CRoomBtn\nend\n"),
            # A hand-written base of anims/ using such a class.
            ("anims/jigsaw/LevelAnim.h", "anims/map/Buttons.h", None),
        ]
        for source, header, menu in cases:
            with self.subTest(source=source, header=header, menu=menu):
                if menu is not None:
                    self.write_text("anims/menus/Menu.scene", menu)
                self.write(source, header)
                self.assert_one_fault(f"{source}: includes {header}, whose scene data names a base of a higher layer")
                os.remove(os.path.join(self.root, source))

    def test_scene_data_names_nothing_above_the_screens_layer_nor_a_screen(self):
        self.write("app/Overlay.h")
        self.write("tests/support/FixtureBases.h")
        cases = [
            ('class CMenu : COverlay include "app/Overlay.h"\nend\n', "the base COverlay of CMenu comes from app/Overlay.h, a higher layer"),
            ('class CMenu : Core::CContainer\n  scene COverlay include "app/Overlay.h"\nend\n',
             "the nested COverlay of CMenu comes from app/Overlay.h, a higher layer"),
            ('class CMenu : CFixture include "tests/support/FixtureBases.h"\nend\n',
             "the base CFixture of CMenu comes from tests/support/FixtureBases.h, outside the game's code"),
            ('class CMenu : CMainScreen include "hub/MainScreen.h"\nend\n',
             "the base CMainScreen of CMenu comes from the screen hub/MainScreen.h"),
        ]
        for data, fault in cases:
            with self.subTest(data=data):
                self.write_text("anims/menus/Menu.scene", data)
                self.assert_one_fault("anims/menus/Menu.scene:")
                self.assertIn(fault, self.faults()[0])


if __name__ == "__main__":
    unittest.main()
