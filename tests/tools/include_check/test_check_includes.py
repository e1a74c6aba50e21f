"""The include check on small trees: an include up the layers fails it,
one down or across a layer does not."""

import os
import tempfile
import unittest

import check_includes


class IncludeLayersTest(unittest.TestCase):
    def setUp(self):
        self._dir = tempfile.TemporaryDirectory()
        self.root = self._dir.name
        # The navigation screens must exist for the tree to pass.
        for screen in check_includes.NAVIGATION_SCREENS:
            self.write(screen)

    def tearDown(self):
        self._dir.cleanup()

    def write(self, path, *includes):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write("#pragma once\n" + "".join(f'#include "{i}"\n' for i in includes))

    def faults(self):
        return check_includes.check(self.root)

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
            ("hub/Market.cpp", "tools/content_maker/Levels.h"),
        ]
        for source, header in cases:
            with self.subTest(source=source, header=header):
                self.write(header)
                self.write(source, header)
                faults = self.faults()
                self.assertEqual(len(faults), 1, faults)
                self.assertTrue(faults[0].startswith(f"{source}: includes {header}, a higher layer"), faults[0])
                os.remove(os.path.join(self.root, source))

    def test_includes_outside_the_areas_are_not_judged(self):
        self.write("game/Profile.cpp", "support/TestSupport.h", "generated/Scene.h")
        self.assertEqual(self.faults(), [])


if __name__ == "__main__":
    unittest.main()
