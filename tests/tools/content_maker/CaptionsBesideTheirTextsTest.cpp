// The sample's fixed captions where the scenes write a text or draw a
// picture right after them on the same line, and the short texts that
// stand in a box: drawn, each caption ends at least a space short of what
// follows it (no "Requires10"), and a boxed text stays inside its box.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DrawnScreenFixture.h"
#include "anims/map/MapToolTips.h"
#include "anims/panels/QuestPanel.h"
#include "anims/panels/UpgradePanel.h"
#include "core/render/Sprite.h"
#include "core/text/TextStore.h"
#include "platform/WideString.h"
#include "registry/TextureCatalogue.h"

namespace {

using Core::CComponent;
using Core::THolder;
using ContentMaker::PixelBox;

// A blank in the smallest of these fonts is about four pixels wide.
constexpr int SpaceWidth = 3;

Core::CLabel* LabelSaying(CComponent& root, const std::wstring& text) {
    for (Core::CLabel* label : DrawnTest::All<Core::CLabel>(root))
        if (label->GetText() == text) return label;
    return nullptr;
}

struct CaptionBeside {
    const char* where;
    std::function<THolder<CComponent>()> build;
    const wchar_t* section;
    const wchar_t* caption;
    // What follows the caption on its line.
    std::function<CComponent*(CComponent& root)> next;
};

TEST(CaptionsBesideTheirTextsTest, EachCaptionEndsASpaceShortOfWhatFollowsIt) {
    const CaptionBeside cases[] = {
        {"the locked room's tip",
         [] {
             THolder<Anims::CLockBtnToolTip> tip = Anims::CLockBtnToolTip::Create();
             tip->SetProgress(0.5f);  // shown
             tip->GetPriceLabel()->SetText(L"10");
             return THolder<CComponent>(tip);
         },
         L"UI", L"Requires",
         [](CComponent& root) -> CComponent* { return LabelSaying(root, L"10"); }},
        {"the quest's giver",
         [] {
             THolder<Anims::CQuestListInfoAnim> info = Anims::CQuestListInfoAnim::Create();
             info->GetPart1()->SetText(L"Bill");
             return THolder<CComponent>(info);
         },
         L"UI", L"FromText", [](CComponent& root) -> CComponent* { return LabelSaying(root, L"Bill"); }},
        {"the quest's item",
         [] {
             THolder<Anims::CQuestListInfoAnim> info = Anims::CQuestListInfoAnim::Create();
             info->GetPart5()->SetText(L"vase (0/3)");
             return THolder<CComponent>(info);
         },
         L"UI", L"QuestPanelRequiredText",
         [](CComponent& root) -> CComponent* { return LabelSaying(root, L"vase (0/3)"); }},
        {"the quest's reward",
         [] { return THolder<CComponent>(Anims::CQuestListInfoAnim::Create()); }, L"UI", L"RewardText",
         [](CComponent& root) -> CComponent* {
             for (Core::CSprite* sprite : DrawnTest::All<Core::CSprite>(root))
                 if (sprite->GetTexture() == Textures::MainScreen_Coin) return sprite;
             return nullptr;
         }},
    };
    for (const CaptionBeside& c : cases) {
        SCOPED_TRACE(c.where);
        DrawnTest::DrawnScreen screen(c.build);
        const std::wstring words = Core::GetText(c.caption, c.section);
        Core::CLabel* caption = LabelSaying(screen.Root(), words);
        CComponent* next = c.next(screen.Root());
        ASSERT_TRUE(caption) << Platform::WideToUtf8(words);
        ASSERT_TRUE(next);
        const PixelBox said = screen.InkBox(*caption), after = screen.InkBox(*next);
        ASSERT_GT(said.Width(), 0);
        ASSERT_GT(after.Width(), 0);
        EXPECT_LT(said.top, after.bottom) << "not on one line";
        EXPECT_GT(said.bottom, after.top) << "not on one line";
        EXPECT_GE(after.left - said.right, SpaceWidth)
            << "\"" << Platform::WideToUtf8(words) << "\" ends at " << said.right << ", what follows begins at "
            << after.left;
    }
}

// The stage the player cannot pay for: its hint's text inside the hint's
// frame, clear of the frame's band.
TEST(CaptionsBesideTheirTextsTest, TheNotEnoughMoneyHintStaysInsideItsFrame) {
    DrawnTest::DrawnScreen screen([] { return THolder<CComponent>(Anims::CUpgradeButtonHint::Create()); });
    Core::CLabel* text = LabelSaying(screen.Root(), Core::GetText(L"NotEnoughMoney", L"UI"));
    Core::CSprite* frame = nullptr;
    for (Core::CSprite* sprite : DrawnTest::All<Core::CSprite>(screen.Root()))
        if (sprite->GetTexture() == Textures::Ui_Button) frame = sprite;
    ASSERT_TRUE(text);
    ASSERT_TRUE(frame);
    const PixelBox ink = screen.InkBox(*text), box = screen.InkBox(*frame);
    ASSERT_GT(ink.Width(), 0);
    constexpr int Band = 4;  // the frame's band, 6 per cent of its 66 pixels
    EXPECT_GE(ink.left, box.left + Band + 1) << ink.left << " against " << box.left;
    EXPECT_LE(ink.right, box.right - Band - 1) << ink.right << " against " << box.right;
    EXPECT_GE(ink.top, box.top + Band + 1) << ink.top << " against " << box.top;
}

}  // namespace
