#pragma once
// The puzzles menu's scenes on the sample content, made by name through
// their folder as the gallery and its level-number control make them. Game
// buttons and level tiles share the five looks' ranges of their one-second
// timeline.

#include <string>

#include "registry/ResourceFolders.h"
#include "support/FakeSoundLibrary.h"
#include "tests/anims/SceneTest.h"

namespace AnimsTest {

class PuzzleMenuSceneTest : public FolderSceneTest<Anims::PuzzlesScreenVec> {
protected:
    PuzzleMenuSceneTest() : FolderSceneTest(TestSupport::ContentDir()) {}

    // A new object of the folder's class of that name, as a T.
    template <class T>
    static Core::THolder<T> Make(const std::string& name) {
        Core::THolder<Core::IContainerR> factory = Anims::PuzzlesScreenVec::Get(name);
        return factory ? Core::HolderDynamicCast<T>(factory->Create()) : Core::THolder<T>();
    }
    // The catalogue's holder of a picture of the puzzles menu.
    static Core::THolder<Core::CTextureResource> Picture(const std::string& file) {
        const std::string path = ".\\Images\\MainMenu\\PuzzlesScreen\\" + file;
        for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries())
            if (path == entry.path) return *entry.holder;
        return nullptr;
    }
    // Frames with the mouse where the last one left it.
    void Hold(const Core::THolder<Core::UI::CControlBase>& control, float seconds) {
        for (float t = 0; t < seconds - 1e-6f; t += 0.05f) Frame(control, Platform::FrameInput(), 0.05f);
    }
    // Each look plays its fifth of the timeline once, forward.
    static void ExpectLooksPlayTheirSegments(Core::UI::CButton& button) {
        const struct {
            void (Core::UI::CButton::*look)();
            float start, end;
        } looks[] = {{&Core::UI::CButton::AnimateHoverIn, 0, 0.2f},
                     {&Core::UI::CButton::AnimatePressIn, 0.2f, 0.4f},
                     {&Core::UI::CButton::AnimatePressOut, 0.4f, 0.6f},
                     {&Core::UI::CButton::AnimateHoverOut, 0.6f, 0.8f},
                     {&Core::UI::CButton::AnimateDisabled, 0.8f, 1}};
        for (const auto& look : looks) {
            SCOPED_TRACE(look.start);
            (button.*look.look)();
            EXPECT_EQ(button.GetRangeStart(), look.start);
            EXPECT_EQ(button.GetRangeEnd(), look.end);
            EXPECT_EQ(button.GetLoopCount(), 0);
            EXPECT_FALSE(button.IsPingPong());
            EXPECT_EQ(button.GetSpeed(), 1);
            EXPECT_TRUE(button.IsPlaying());
        }
    }

    TestSupport::FakeSoundScope sound;
};

}  // namespace AnimsTest
