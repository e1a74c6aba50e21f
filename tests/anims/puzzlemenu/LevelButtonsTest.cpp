// The level tiles of the puzzles menu, made by name through their folder as
// the level-number control makes them: their tree and looks, the lock and
// digit of the disabled look, and the tag a click handler reads back.

#include <string>
#include <vector>

#include "anims/puzzlemenu/LevelButtons.h"
#include "core/fonts/Label.h"
#include "tests/anims/puzzlemenu/PuzzleMenuSceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::ExpectPoseNear;
using AnimsTest::PoseOf;
using Core::CLabel;
using Core::CSprite;
using Core::THolder;
using Core::UI::CButton;
using LevelButton = CTaggedContainer<CButton, int>;

// Children in the order the build adds them.
enum { Lock, Digit, Frame_, Fill, Highlight };

// Fixture for the level-tile tests. It also serves as the click handler and records every tag it
// receives.
class LevelButtonsTest : public AnimsTest::PuzzleMenuSceneTest {
protected:
    // Builds the folder key from the kind and the level, so ("Skip", 8) gives
    // "MinigameSkipLevel8Btn". The result is empty if the key is missing or the object made is not
    // a tagged button.
    static THolder<LevelButton> Make(const std::string& kind, int level) {
        return PuzzleMenuSceneTest::Make<LevelButton>("Minigame" + kind + "Level" + std::to_string(level) + "Btn");
    }
    // at() throws on a child index past the tile's five children.
    static float AlphaOf(const THolder<LevelButton>& button, int child) {
        return button->GetChildren().at(child)->GetAlpha();
    }

public:
    // The one handler of every tile: the sender is known to be a tile.
    void OnClick(THolder<Core::UI::CControlBase> sender, const Core::Vector2&, Core::Input::Key) {
        // The cast is unchecked, so only tagged level tiles may be wired to this handler.
        tags.push_back(static_cast<LevelButton*>(sender.Get())->Tag);
    }

    // Tags in the order their clicks arrived.
    std::vector<int> tags;
};

// The digit's offset for each level, shared by won and skipped tiles.
const struct {
    int level;
    float x, y;
} kDigits[] = {{1, 0, -1}, {2, 2, -1.5f}, {3, 2, -1.5f}, {4, 0, -1.5f},
               {5, 0.5f, -1.5f}, {6, 0.5f, -1.5f}, {7, 2, -1.5f}, {8, 0.5f, -1.5f}};

// Every tile is five children with one animator each, on a one-second timeline that starts
// stopped.
TEST_F(LevelButtonsTest, TilesAreAFrameOverTheirFillWithTheLevelsDigitAndAHiddenLock) {
    for (const std::string kind : {"Win", "Skip"}) {
        for (const auto& d : kDigits) {
            SCOPED_TRACE(kind + std::to_string(d.level));
            THolder<LevelButton> button = Make(kind, d.level);
            ASSERT_TRUE(button);
            ASSERT_EQ(button->GetChildren().size(), 5u);
            ASSERT_EQ(button->GetAnimators().size(), 5u);
            // Animator i drives child i, which is what lets the enum index both lists.
            for (std::size_t i = 0; i < 5; ++i)
                EXPECT_EQ(AnimatorTarget(*button, i), button->GetChildren()[i].Get()) << i;
            EXPECT_EQ(button->GetLength(), 1);
            EXPECT_FALSE(button->IsPlaying());

            // The lock's exact first key (20.00001 by 24.00001) is compared here, at progress 0.
            // The looser check after playing shows the later keys.
            const struct {
                int child;
                const char* picture;
                std::uint32_t colour;
                std::vector<float> pose;
                int layer;
            } sprites[] = {
                {Lock, "lock.png", 0xFFFFFF00u, {0, -2, 20.00001f, 24.00001f, 0, 0}, 2},
                {Frame_, "TBFrame.png", 0xFFFFFFFFu, {0, 0, 40, 38, 0, 1}, 3},
                {Fill, kind == "Win" ? "TBFill.png" : "TBFill_.png", 0xFFFFFFFFu, {0, 0, 30, 30, 0, 1}, 0},
                {Highlight, "TBFill copy.png", 0xFFFFFFFFu, {0, 0, 30, 30, 0, 0}, 0},
            };
            for (const auto& s : sprites) {
                SCOPED_TRACE(s.picture);
                auto sprite = Child<CSprite>(button, s.child);
                ASSERT_TRUE(sprite);
                ASSERT_TRUE(Picture(s.picture));
                EXPECT_EQ(sprite->GetTexture(), Picture(s.picture));
                EXPECT_EQ(sprite->GetColor(), s.colour);
                EXPECT_EQ(PoseOf(*sprite), s.pose);
                EXPECT_EQ(sprite->GetLayer(), s.layer);
            }
            auto digit = Child<CLabel>(button, Digit);
            ASSERT_TRUE(digit);
            // The digit is simply the level number as wide text, one character for levels 1 to 8.
            EXPECT_EQ(digit->GetText(), std::to_wstring(d.level));
            EXPECT_EQ(digit->GetFont(), Core::GetFont(".\\Fonts\\Boris_15.bin"));
            EXPECT_EQ(digit->GetHorizontalAlignment(), 2);
            EXPECT_EQ(digit->GetVerticalAlignment(), 0);
            EXPECT_EQ(PoseOf(*digit), (std::vector<float>{d.x, d.y, 1, 1, 0, 1}));
            EXPECT_EQ(digit->GetLayer(), 1);
            button->Destroy();
        }
    }
}

// Hover-in (0 to 0.2) fades the highlight up, to 0.5 at 0.1. It stays lit until 0.6 and is out by
// 0.8. The disabled range (0.8 to 1) fades the lock in and the digit out: at 0.9 both are at 0.5.
// Level 1's digit stays at 1 throughout.
TEST_F(LevelButtonsTest, LooksLightTheHighlightAndTheDisabledLookLocksTheTile) {
    const float progress[] = {0, 0.1f, 0.2f, 0.4f, 0.6f, 0.7f, 0.8f, 0.9f, 1};
    const float highlight[] = {0, 0.5f, 1, 1, 1, 0.5f, 0, 0, 0};
    const float lock[] = {0, 0, 0, 0, 0, 0, 0, 0.5f, 1};
    const float fadingDigit[] = {1, 1, 1, 1, 1, 1, 1, 0.5f, 0};
    for (const std::string kind : {"Win", "Skip"}) {
        for (int level = 1; level <= 8; ++level) {
            SCOPED_TRACE(kind + std::to_string(level));
            THolder<LevelButton> button = Make(kind, level);
            ASSERT_TRUE(button);
            for (std::size_t i = 0; i < std::size(progress); ++i) {
                SCOPED_TRACE(progress[i]);
                button->SetProgress(progress[i]);
                EXPECT_NEAR(AlphaOf(button, Highlight), highlight[i], 1e-5f);
                EXPECT_NEAR(AlphaOf(button, Lock), lock[i], 1e-5f);
                EXPECT_NEAR(AlphaOf(button, Digit), level == 1 ? 1 : fadingDigit[i], 1e-5f);
                // The frame and the fill stay fully opaque at every point of the timeline.
                EXPECT_EQ(AlphaOf(button, Frame_), 1);
                EXPECT_EQ(AlphaOf(button, Fill), 1);
            }
            // The lock's first key is a hair larger than the rest.
            ExpectPoseNear(PoseOf(*button->GetChildren()[Lock]), {0, -2, 20, 24, 0, 1});
            ExpectLooksPlayTheirSegments(*button);
            button->Destroy();
        }
    }
}

// At each sample point, one of them inside every look's range, won and skipped tiles of one level
// share every pose and layer. Only the fill's texture tells them apart.
TEST_F(LevelButtonsTest, WonAndSkippedTilesOfALevelDifferOnlyInTheirFill) {
    for (int level = 1; level <= 8; ++level) {
        SCOPED_TRACE(level);
        THolder<LevelButton> won = Make("Win", level);
        THolder<LevelButton> skipped = Make("Skip", level);
        for (float at : {0.f, 0.3f, 0.7f, 0.9f, 1.f}) {
            won->SetProgress(at);
            skipped->SetProgress(at);
            for (int child : {Lock, Digit, Frame_, Fill, Highlight}) {
                EXPECT_EQ(PoseOf(*won->GetChildren()[child]), PoseOf(*skipped->GetChildren()[child])) << child;
                EXPECT_EQ(won->GetChildren()[child]->GetLayer(), skipped->GetChildren()[child]->GetLayer());
            }
        }
        for (int child : {Lock, Frame_, Highlight})
            EXPECT_EQ(Child<CSprite>(won, child)->GetTexture(), Child<CSprite>(skipped, child)->GetTexture());
        EXPECT_NE(Child<CSprite>(won, Fill)->GetTexture(), Child<CSprite>(skipped, Fill)->GetTexture());
        EXPECT_EQ(Child<CLabel>(won, Digit)->GetText(), Child<CLabel>(skipped, Digit)->GetText());
        won->Destroy();
        skipped->Destroy();
    }
}

// The two Skip-8 tiles share a class but carry tags 7 and 3, so the recorded tags show that each
// tag belongs to its tile, not to its class.
TEST_F(LevelButtonsTest, OneHandlerReadsEachClickedTilesTagAndTheMouseLightsIt) {
    // Tiles as the level-number control makes them: tag written at once,
    // one handler for all; two of them of one class.
    const struct {
        const char* kind;
        int level, tag;
    } made[] = {{"Win", 1, 0}, {"Skip", 8, 7}, {"Skip", 8, 3}};
    std::vector<THolder<LevelButton>> tiles;
    for (const auto& m : made) {
        tiles.push_back(Make(m.kind, m.level));
        ASSERT_TRUE(tiles.back());
        tiles.back()->Tag = m.tag;
        tiles.back()->GetClickEvent().Add(Core::MakeDelegate(this, &LevelButtonsTest::OnClick));
    }
    for (const THolder<LevelButton>& tile : tiles) {
        THolder<Core::UI::CControlBase> control = tile;
        tile->SetPosition(200, 200);
        // The mouse starts off the tile and then moves onto it, so the tile sees a real entry.
        Frame(control, Platform::FrameInput().Mouse(600, 600), 0.05f);
        Frame(control, Platform::FrameInput().Mouse(200, 200), 0.05f);
        EXPECT_TRUE(tile->IsMouseOver());
        Hold(control, 0.15f);
        // After 0.2 s of hover, the highlight is fully lit.
        EXPECT_NEAR(AlphaOf(tile, Highlight), 1, 1e-5f);
        Frame(control, Platform::FrameInput().Press(1), 0.05f);
        Frame(control, Platform::FrameInput().Release(1), 0.05f);
        Hold(control, 0.15f);
        // Pressing and releasing leave the highlight at 1 and raise one click.
        EXPECT_NEAR(AlphaOf(tile, Highlight), 1, 1e-5f);
    }
    EXPECT_EQ(tags, (std::vector<int>{0, 7, 3}));

    // Disabled: locked, no highlight, and no more clicks; enabled again, the
    // normal look comes back at once.
    THolder<Core::UI::CControlBase> control = tiles[1];
    tiles[1]->SetEnabled(false);
    Play(0.25f);
    // After 0.25 s the disabled look has run to its end: lock shown, digit and highlight hidden.
    EXPECT_NEAR(AlphaOf(tiles[1], Lock), 1, 1e-5f);
    EXPECT_NEAR(AlphaOf(tiles[1], Digit), 0, 1e-5f);
    EXPECT_NEAR(AlphaOf(tiles[1], Highlight), 0, 1e-5f);
    Frame(control, Platform::FrameInput().Press(1), 0.05f);
    Frame(control, Platform::FrameInput().Release(1), 0.05f);
    Hold(control, 0.15f);
    // A press and release on the disabled tile adds no tag, so its clicks never reach the handler.
    EXPECT_EQ(tags.size(), 3u);
    tiles[1]->SetEnabled(true);
    // Re-enabling restores the normal look with no frame in between.
    EXPECT_EQ(AlphaOf(tiles[1], Lock), 0);
    EXPECT_EQ(AlphaOf(tiles[1], Digit), 1);
    for (const THolder<LevelButton>& tile : tiles) tile->Destroy();
}

}  // namespace
