// The puzzles gallery's look: its 25 parts in build order, the button map
// the gallery screen finds its buttons through, and the layers that put the
// veil under the buttons and only the back button above the frame.

#include <algorithm>
#include <string>
#include <vector>

#include "anims/menus/PuzzlesScreen.h"
#include "anims/panels/MainScreenPictures.h"
#include "game/data/GameLists.h"
#include "minigames/MiniGameKinds.h"
#include "support/FakeSoundLibrary.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CComponent;
using Core::CSprite;
using Core::THolder;

// The gallery is built bare, without a host control. Only the content and a fake sound library are
// needed.
class PuzzlesScreenTest : public AnimsTest::SceneTest {
protected:
    PuzzlesScreenTest() : SceneTest(TestSupport::ContentDir()) {}
    TestSupport::FakeSoundScope sound;
};

template <class X>
bool IsA(const THolder<CComponent>& part) {
    return Core::HolderDynamicCast<X>(part) != nullptr;
}
using Kind = bool (*)(const THolder<CComponent>&);

TEST_F(PuzzlesScreenTest, PartsStandInBuildOrderWithTheButtonsInTheMap) {
    THolder<CPuzzlesScreen> screen = CPuzzlesScreen::Create();
    // Each expected part has a kind check, an optional key in the button map, a position and an
    // absolute layer.
    const struct {
        Kind kind;
        const char* key;  // in the button map
        float x, y;
        int layer;
    } parts[] = {
        {&IsA<CMinigame10Btn>, "Minigame10Btn", -188, 82, 1},
        {&IsA<CMinigame11Btn>, "Minigame11Btn", 176, -285, 1},
        {&IsA<CMinigame12Btn>, "Minigame12Btn", 162, 265, 1},
        {&IsA<CMinigame13Btn>, "Minigame13Btn", -190, -95, 1},
        {&IsA<CMinigame15Btn>, "Minigame15Btn", -375, 263, 1},
        {&IsA<CMinigame14Btn>, "Minigame14Btn", -185, 275, 1},
        {&IsA<CMinigame16Btn>, "Minigame16Btn", -11, 263, 1},
        {&IsA<CMinigame17Btn>, "Minigame17Btn", -374, -63, 1},
        {&IsA<CMinigame18Btn>, "Minigame18Btn", -2, 79, 1},
        {&IsA<CMinigame19Btn>, "Minigame19Btn", 173, 83, 1},
        {&IsA<CMinigame0Btn>, "Minigame0Btn", -196, -263, 1},
        {&IsA<CMinigame1Btn>, "Minigame1Btn", -372, -227, 1},
        {&IsA<CMinigame3Btn>, "Minigame3Btn", 347, 85, 1},
        {&IsA<CMinigame4Btn>, "Minigame4Btn", 374, -258, 1},
        {&IsA<CMinigame9Btn>, "Minigame9Btn", 176, -97, 1},
        {&IsA<CMinigame6Btn>, "Minigame6Btn", 367, 263, 1},
        {&IsA<CMinigame7Btn>, "Minigame7Btn", -368, 100, 1},
        {&IsA<CMinigame20Btn>, "Minigame20Btn", 369, -83, 1},
        {&IsA<CMinigame8Btn>, "Minigame8Btn", -9, -92, 1},
        {&IsA<CmenuCornerControl>, nullptr, -441, -321, 0},
        {&IsA<CMainMenuButton>, nullptr, -452, -339, 220},
        {&IsA<CTableScreenAnim>, nullptr, 0, 0, -1},
        {&IsA<CSprite>, nullptr, 0, 0, 200},
        {&IsA<CMinigame2Btn>, "Minigame2Btn", -10, -277, 1},
        {&IsA<CSprite>, nullptr, 0, 0, 0},
    };
    const auto& children = screen->GetChildren();
    ASSERT_EQ(children.size(), std::size(parts));
    // Children and animators are both 25 in number, so each child has its own animator.
    ASSERT_EQ(screen->GetAnimators().size(), std::size(parts));
    Anims::PartMap& map = screen->GetButtonMap();
    // The button map is one object, returned by reference on every call.
    EXPECT_EQ(&map, &screen->GetButtonMap());
    // The twenty entries are exactly the game buttons with keys in the table.
    EXPECT_EQ(map.size(), 20u);
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        SCOPED_TRACE(i);
        const THolder<CComponent>& part = children[i];
        EXPECT_TRUE(parts[i].kind(part));
        // Animator i drives child i.
        EXPECT_EQ(AnimatorTarget(*screen, i), part.Get());
        const bool sprite = IsA<CSprite>(part);
        // Sprites are sized to the 1024×768 screen, and the other parts have extents 1.
        const float sx = sprite ? 1024 : 1, sy = sprite ? 768 : 1;
        // Only child 24, the veil, is part-transparent, at 0.4.
        const float alpha = i == 24 ? 0.4f : 1;
        EXPECT_EQ(PoseOf(*part), (std::vector<float>{parts[i].x, parts[i].y, sx, sy, 0, alpha}));
        EXPECT_EQ(part->GetLayer(), parts[i].layer);
        if (parts[i].key) {
            // Each keyed part must be reachable under its key, and the entry must point at that
            // very child.
            auto entry = map.find(parts[i].key);
            ASSERT_NE(entry, map.end());
            EXPECT_EQ(entry->second.Get(), part.Get());
        }
    }
    // Every game's name finds the button of its number; an index without a game has none.
    for (int32_t n = 0; n < MiniGameIndexCount; ++n) {
        const std::string name = "Minigame" + std::to_string(n) + "Btn";
        // An index has a map entry only when FindMiniGameKind finds a game for it.
        EXPECT_EQ(map.count(name), FindMiniGameKind(n) ? 1u : 0u) << name;
    }

    // The back button is child 20.
    EXPECT_EQ(screen->GetMainMenuButton().Get(), children[20].Get());
    // Child 22 is the frame and child 24 is the veil.
    EXPECT_EQ(Core::HolderDynamicCast<CSprite>(children[22])->GetTexture(), Textures::Ui_ISpyScreen_MainFrame);
    EXPECT_EQ(Core::HolderDynamicCast<CSprite>(children[24])->GetTexture(), Textures::Ui_black_hole);
    EXPECT_EQ(screen->GetLength(), 1);
    EXPECT_FALSE(screen->IsPlaying());
    screen->SetProgress(1);
    // The timeline is one unit long and does not play. Even at its end, the veil keeps its pose
    // and its 0.4 alpha.
    EXPECT_EQ(PoseOf(*children[24]), (std::vector<float>{0, 0, 1024, 768, 0, 0.4f}));
    screen->Destroy();
}

TEST_F(PuzzlesScreenTest, VeilLiesUnderTheButtonsAndOnlyTheBackButtonAboveTheFrame) {
    THolder<CPuzzlesScreen> screen = CPuzzlesScreen::Create();
    const auto& children = screen->GetChildren();
    // The table is on layer -1, the frame on 200 and the veil on 0.
    const THolder<CComponent> table = children[21], frame = children[22], veil = children[24];
    const THolder<CComponent> back = screen->GetMainMenuButton();
    EXPECT_GT(veil->GetLayer(), table->GetLayer());
    // Buttons from the start, the middle and the end of the child list all sit on layer 1, between
    // the veil (0) and the frame (200).
    for (const THolder<CComponent>& button : {children[0], children[10], children[23]}) {
        EXPECT_GT(button->GetLayer(), veil->GetLayer());
        EXPECT_LT(button->GetLayer(), frame->GetLayer());
    }
    for (const THolder<CComponent>& part : children)
        EXPECT_EQ(part->GetLayer() > frame->GetLayer(), part == back);

    // The controls the screen hands the mouse to: the buttons in child
    // order, the corner, the back button and game 2's button last.
    const auto& controls = screen->GetChildControls();
    // There are 22 controls: children 0 to 20, then child 23. The table, the frame and the veil
    // (children 21, 22 and 24) take no mouse input.
    ASSERT_EQ(controls.size(), 22u);
    std::size_t i = 0;
    for (const THolder<Core::UI::CControlBase>& control : controls) {
        // For example, control 21 is child 23, game 2's button.
        const std::size_t child = i < 21 ? i : 23;
        EXPECT_EQ(control.Get(), children[child].Get()) << i;
        ++i;
    }
    EXPECT_EQ(controls.back().Get(), children[23].Get());
    EXPECT_TRUE(IsA<CMinigame2Btn>(controls.back()));
    screen->Destroy();
}

}  // namespace
