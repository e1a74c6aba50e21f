// The upgrade panel's scenes: the panel's fade in and out, its stage buttons
// and their hit area and glow, the hint under an unaffordable stage and the
// floating name of an upgrade item.

#include <vector>

#include "anims/panels/UpgradePanel.h"
#include "core/fonts/FontRegistry.h"
#include "core/fonts/Label.h"
#include "core/text/TextStore.h"
#include "tests/anims/menus/MenuSceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::AlphasOf;
using AnimsTest::ExpectRows;
using Core::CLabel;
using Core::THolder;

using UpgradePanelTest = AnimsTest::MenuSceneTest;

// The panel's timeline is 0.6 s: open plays 0 to 0.3 and close plays 0.3 to 0.6, with every child
// fading together.
TEST_F(UpgradePanelTest, ThePanelFadesInAndOutWithItsStagesMiddleLeftRight) {
    THolder<CUpgradePanelParent> panel = CUpgradePanelParent::Create();
    // The stage buttons are children 3, 4 and 5, at x -3, -123 and 117: middle, left, right.
    ExpectRows(*panel,
               {{{0, 3, 476, 220, 0, 0}, 849},
                {{0, -83, 226, 50, 0, 0}, 850},
                {{0, -74, 1, 1, 0, 0}, 851},
                {{-3, 12, 1, 1, 0, 0}, 850},
                {{-123, 12, 1, 1, 0, 0}, 850},
                {{117, 12, 1, 1, 0, 0}, 850},
                {{0, -50, 1, 1, 0, 0}, 0}},
               panel->GetLayer());
    const PartList& stages = panel->GetListButtons();
    ASSERT_EQ(stages.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(stages[i], panel->GetChildren()[3 + i]) << i;
        EXPECT_TRUE(Core::HolderDynamicCast<CUpgradeListButton>(stages[i])) << i;
    }
    EXPECT_EQ(THolder<Core::CComponent>(panel->GetTitleLabel()), panel->GetChildren()[2]);
    EXPECT_EQ(panel->GetTitleLabel()->GetText(), L"Text Label");
    EXPECT_EQ(THolder<Core::CComponent>(panel->GetPricePlace()), panel->GetChildren()[6]);
    EXPECT_FLOAT_EQ(panel->GetLength(), 0.6f);
    EXPECT_FALSE(panel->IsPlaying());

    panel->PlayOpenAnimation();
    EXPECT_FLOAT_EQ(panel->GetRangeStart(), 0);
    EXPECT_FLOAT_EQ(panel->GetRangeEnd(), 0.3f);
    // Halfway through the 0.3 s open segment, every child is at 0.5, so all of them fade linearly
    // and in step.
    Play(0.15f, 0.01f);
    for (float alpha : AlphasOf(*panel)) EXPECT_NEAR(alpha, 0.5f, 1e-3f);
    Play(0.15f, 0.01f);
    for (float alpha : AlphasOf(*panel)) EXPECT_NEAR(alpha, 1, 1e-3f);
    panel->Destroy();

    // Closed without being opened: from fully shown, and the price place
    // passes 0.44 at 0.468 s.
    panel = CUpgradePanelParent::Create();
    panel->PlayCloseAnimation();
    EXPECT_FLOAT_EQ(panel->GetRangeStart(), 0.3f);
    EXPECT_FLOAT_EQ(panel->GetRangeEnd(), 0.6f);
    // A zero-length update applies the 0.3 s pose, where everything is full, without advancing
    // time.
    Core::UpdatePlayingAnimations(0);
    for (float alpha : AlphasOf(*panel)) EXPECT_NEAR(alpha, 1, 1e-3f);
    // 0.3 + 0.168 = 0.468 s. Only the price place is checked at this point, at 0.44.
    Play(0.168f, 0.012f);
    EXPECT_NEAR(panel->GetPricePlace()->GetAlpha(), 0.44f, 1e-3f);
    // 0.168 + 0.132 = 0.3 s, the whole close segment, after which every child is at 0.
    Play(0.132f, 0.012f);
    for (float alpha : AlphasOf(*panel)) EXPECT_NEAR(alpha, 0, 1e-3f);
    panel->Destroy();
}

TEST_F(UpgradePanelTest, AStageTakesTheMouseInsideItsHitAreaAndGlowsWhileHovered) {
    THolder<CUpgradeListButton> stage = Hosted(CUpgradeListButton::Create());
    stage->SetPosition(300, 300);
    // Child 2, scaled 1.88 by 1.5, is the hit target rather than the 102 by 102 picture at child
    // 0.
    ExpectRows(*stage, {{{0, 0, 102, 102, 0, 1}, 4}, {{2, 0, 80, 80, 0, 0}, 5}, {{0, 0, 1.88f, 1.5f, 0, 0}, 0}},
               stage->GetLayer());
    EXPECT_EQ(stage->GetHitTarget(), stage->GetChildren()[2]);
    auto glow = Child<Core::CSprite>(stage, 1);
    EXPECT_EQ(ImageOf(glow.Get()), ".\\Images\\MainScreen\\MBBack.png");
    EXPECT_EQ(glow->GetSrcBlend(), 1);  // blend kind 3
    EXPECT_EQ(glow->GetDstBlend(), 1);

    // About 120 x 96: past the porthole's sides, short of its top and bottom.
    struct Case {
        float x, y;
        bool over;
    };
    // The hit area is about 120 by 96, centred on (300, 300). In x, ±59 is inside and +62 is
    // outside; in y, +47 is inside and -50 is outside.
    for (const Case& c : {Case{300 + 59, 300, true}, Case{300 - 59, 300, true}, Case{300 + 62, 300, false},
                          Case{300, 300 + 47, true}, Case{300, 300 - 50, false}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        MouseAt(c.x, c.y);
        EXPECT_EQ(stage->IsMouseOver(), c.over);
    }

    struct Step {
        void (CUpgradeListButton::*segment)();
        float start, end, glow;
    };
    // The glow reaches 0.2 by the end of hover in and keeps that through both press segments. Only
    // hover out brings it back to 0.
    for (const Step& s : {Step{&CUpgradeListButton::AnimateHoverIn, 0, 0.24f, 0.2f},
                          Step{&CUpgradeListButton::AnimatePressIn, 0.24f, 0.5f, 0.2f},
                          Step{&CUpgradeListButton::AnimatePressOut, 0.5f, 0.74f, 0.2f},
                          Step{&CUpgradeListButton::AnimateHoverOut, 0.74f, 1, 0}}) {
        SCOPED_TRACE(s.start);
        (stage.Get()->*s.segment)();
        EXPECT_FLOAT_EQ(stage->GetRangeStart(), s.start);
        EXPECT_FLOAT_EQ(stage->GetRangeEnd(), s.end);
        // Plays each full segment length, so the glow is read exactly at the range end.
        Play(s.end - s.start, 0.01f);
        EXPECT_NEAR(glow->GetAlpha(), s.glow, 1e-3f);
    }
    // Left at once after entering: the glow ends dark.
    stage->AnimateHoverIn();
    Play(0.05f);
    // Hover out, started 0.05 s into hover in, still ends dark, because the 0.3 s that follows
    // covers its whole 0.26 s segment.
    stage->AnimateHoverOut();
    Play(0.3f);
    EXPECT_NEAR(glow->GetAlpha(), 0, 1e-3f);
}

TEST_F(UpgradePanelTest, TheHintAndTheItemNameShowTheirTexts) {
    THolder<CUpgradeButtonHint> hint = CUpgradeButtonHint::Create();
    ExpectRows(*hint, {{{74, 22, 1, 1, 0, 1}, 15}, {{71, 33, 142, 66, 0, 1}, 14}, {{71, 32, 122, 52, 0, 0.6f}, 13}},
               hint->GetLayer());
    auto text = Child<CLabel>(hint, 0);
    EXPECT_EQ(text->GetText(), Core::ResolveText(L"UI.NotEnoughMoney"));
    // Checks that the key was resolved to its text rather than shown as the key itself.
    EXPECT_NE(text->GetText(), L"UI.NotEnoughMoney");
    EXPECT_EQ(text->GetColor(), 0xFFFF00FFu);
    EXPECT_EQ(text->GetHorizontalAlignment(), 2);
    EXPECT_EQ(text->GetVerticalAlignment(), 0);
    EXPECT_EQ(ImageOf(hint->GetChildren()[2].Get()), ".\\Images\\MainMenu\\button_fill_g.png");
    EXPECT_FALSE(hint->IsPlaying());
    hint->Destroy();

    THolder<CUpgradeNameAnim> name = CUpgradeNameAnim::Create();
    // The item name is a single left-aligned label at (4, 0), bottom-aligned in y and showing its
    // sample text until filled.
    ExpectRows(*name, {{{4, 0, 1, 1, 0, 1}, 0}}, name->GetLayer());
    EXPECT_EQ(THolder<Core::CComponent>(name->GetNameLabel()), name->GetChildren()[0]);
    EXPECT_EQ(name->GetNameLabel()->GetText(), L"Text Label");
    EXPECT_EQ(name->GetNameLabel()->GetFont(), Core::GetFont(".\\Fonts\\Boris_15.bin"));
    EXPECT_EQ(name->GetNameLabel()->GetHorizontalAlignment(), 0);
    EXPECT_EQ(name->GetNameLabel()->GetVerticalAlignment(), 2);
    name->Destroy();
}

}  // namespace
