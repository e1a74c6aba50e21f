/*
 * Checks the idle hint rule: after about fifteen seconds without a click into the room, the first
 * wanted item that is still visible glows once and gets a sparkle effect. The fixture hides the
 * first wanted item and leaves the cup found, so the vase is the only candidate. A HUD click
 * filter keeps clicks in the HUD area from counting as room clicks. The glow is read from the
 * blend factors of the item's picture. What is drawn is compared quad by quad by rendering the
 * board root into a scratch scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BoardTestSupport.h"
#include "core/particles/Particle2.h"
#include "core/render/Sprite.h"
#include "core/tree/Scene.h"
#include "ispy/strategies/DoNothingHintStrategy.h"

using namespace ISpy;
using IspyTest::BoardTest;

namespace {

class DoNothingHintStrategyTest : public BoardTest {
protected:
    // The rule under test and the only rule on the board.
    Core::THolder<CDoNothingHintStrategy> idle{new CDoNothingHintStrategy};

    // The first wanted item is hidden, the cup is found already: the vase glows.
    void SetUp() override {
        BoardTest::SetUp();
        files.WriteScene({{"i_hidden_a1_p1", 5, 0, 0}, {"i_cup_a1_p1", 5, 20, 0}, {"i_vase_a1_p1", 5, 40, 0}});
        files.WriteData({{"i_hidden_a1_p1", {"ClickableObject", "GameObject"}},
                         {"i_cup_a1_p1", {"ClickableObject", "GameObject"}},
                         {"i_vase_a1_p1", {"ClickableObject", "GameObject"}}});
        StartLevel({idle});
        // This item is wanted but hidden, so the rule has to skip it, which leaves the vase as the
        // first visible wanted item.
        Object("i_hidden_a1_p1")->SetFound(false);
        Object("i_hidden_a1_p1")->SetVisible(false);
        Object("i_vase_a1_p1")->SetFound(false);
        board->SetClickFilter(Core::THolder<Core::CComponent>(new IspyTest::HudArea));
    }
    // The first child of the item's view is taken as its picture; the glow is set on this sprite.
    Core::THolder<Core::CSprite> Picture(const std::string& name) const {
        return Core::HolderDynamicCast<Core::CSprite>(Object(name)->GetView()->GetChildren().front());
    }
    std::vector<Core::THolder<Core::CParticle2>> Sparkles(const std::string& name) const {
        std::vector<Core::THolder<Core::CParticle2>> found;
        for (const auto& child : Object(name)->GetView()->GetChildren())
            if (auto sparkles = Core::HolderDynamicCast<Core::CParticle2>(child)) found.push_back(sparkles);
        return found;
    }
    // The glow is recognised by both blend factors being 1; the drawing test below shows that this
    // adds the colour to the picture.
    bool Glowing(const std::string& name) const { return Picture(name)->GetSrcBlend() == 1 && Picture(name)->GetDstBlend() == 1; }
    // Hangs the board root in a new scene for one render only. The engine's recorded calls are
    // cleared first, so only this frame's quads come back, and then the root is detached again.
    std::vector<Platform::Quad> DrawnQuads() {
        auto scene = Core::CScene::Create();
        board->GetRoot()->SetScene(scene);
        engine.ClearCalls();
        scene->Render();
        board->GetRoot()->SetScene(nullptr);
        return engine.Quads();
    }
};

// The idle count restarts on the room click at 14 s, not on the HUD click at 10 s. Running from 28
// s, the glow is due at 14 + 15 = 29 s, which is nine to eleven frames of 0.1 s.
TEST_F(DoNothingHintStrategyTest, FifteenIdleSecondsMakeTheFirstRemainingVisibleItemGlowOnce) {
    // HUD clicks are no clicks into the room; a room click every 14 s keeps the hint away.
    Run(10.0f);
    board->OnClick({600, 10});
    Run(4.0f);
    board->OnClick({4, 4});
    Run(14.0f);
    int frames = 0;
    while (!Glowing("i_vase_a1_p1") && frames < 20) {
        board->Update(0.1f);
        ++frames;
    }
    EXPECT_GE(frames, 9);
    EXPECT_LE(frames, 11);
    // When the glow starts, the picture's colour channels are black, so adding them changes
    // nothing yet.
    EXPECT_EQ(Picture("i_vase_a1_p1")->GetColor() & 0x00FFFFFF, 0u);
    EXPECT_FALSE(Glowing("i_hidden_a1_p1"));
    EXPECT_FALSE(Glowing("i_cup_a1_p1"));
    const auto sparkles = Sparkles("i_vase_a1_p1");
    ASSERT_EQ(sparkles.size(), 1u);
    // An 8 × 8 picture: 10 a second per 64 × 64 pixels.
    EXPECT_FLOAT_EQ(sparkles[0]->GetSettings().emissionRate, 8 * 8 / 4096.0f * 10);

    // One second in, each channel has risen to 0x64 (100). At two seconds it is black again, so
    // the glow rises and falls over two seconds.
    Run(1.0f);
    EXPECT_EQ(Picture("i_vase_a1_p1")->GetColor() & 0x00FFFFFF, 0x646464u);
    Run(1.0f);
    EXPECT_EQ(Picture("i_vase_a1_p1")->GetColor() & 0x00FFFFFF, 0u);
    // The idle count restarted when the glow fired, so it now reads about two seconds.
    EXPECT_NEAR(idle->GetIdleTime(), 2.0f, 0.01f);
}

// Runs 17.5 s, past the 15 s wait and the two-second glow, then compares with the drawing from
// before. Positions and alpha must match, and exactly one quad may change its blend, in a way that
// draws the same picture.
TEST_F(DoNothingHintStrategyTest, AfterTheGlowTheItemDrawsAsBefore) {
    const auto before = DrawnQuads();
    Run(17.5f);
    const auto after = DrawnQuads();
    ASSERT_EQ(after.size(), before.size());
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        for (int v = 0; v < 4; ++v) {
            EXPECT_EQ(after[i].v[v].x, before[i].v[v].x);
            EXPECT_EQ(after[i].v[v].y, before[i].v[v].y);
            // The alpha byte comes from the world alpha, never from the glow.
            EXPECT_EQ(after[i].v[v].colour >> 24, before[i].v[v].colour >> 24);
        }
        // A quad whose blend did not change needs no further check.
        if (after[i].blendDst == before[i].blendDst) continue;
        ++changed;
        // Colour added to the texel at 0: the picture as drawn with colour multiplied at white.
        EXPECT_EQ(before[i].blendDst, 6);
        EXPECT_EQ(before[i].v[0].colour & 0x00FFFFFF, 0x00FFFFFFu);
        EXPECT_EQ(after[i].blendSrc, 1);
        EXPECT_EQ(after[i].blendDst, 1);
        EXPECT_EQ(after[i].v[0].colour & 0x00FFFFFF, 0u);
    }
    EXPECT_EQ(changed, 1);
}

// With the vase hidden, no candidate is left. After 15.5 s the idle count has restarted without
// any glow, and the board has no queued action.
TEST_F(DoNothingHintStrategyTest, WithNothingVisibleLeftTheHintIsSkippedAndTheCountRestarts) {
    Object("i_vase_a1_p1")->SetVisible(false);
    Run(15.5f);
    EXPECT_LT(idle->GetIdleTime(), 1.0f);
    EXPECT_FALSE(Glowing("i_vase_a1_p1"));
    EXPECT_TRUE(board->GetActions().empty());
}

}  // namespace
