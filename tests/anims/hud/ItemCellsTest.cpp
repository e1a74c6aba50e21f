// The item rows and the reward window, built from the sample content.

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "anims/hud/Buttons.h"
#include "anims/hud/ItemCells.h"
#include "anims/hud/RewardWindow.h"
#include "core/fonts/Label.h"
#include "core/render/ClipRect.h"
#include "core/tree/Scene.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CLabel;
using Core::CSprite;
using Core::THolder;
using Platform::DrawCall;

// Unlike the bare SceneTest fixture, this one is constructed over TestSupport::ContentDir(), the
// sample content the cells are built from.
class ItemCellsTest : public AnimsTest::SceneTest {
protected:
    ItemCellsTest() : SceneTest(TestSupport::ContentDir()) {}

    // Matches a draw call only when it is a clip and its rectangle equals the four values exactly.
    // For example, IsClip(call, 0, 0, 0, 0) accepts only the zero rectangle.
    static bool IsClip(const DrawCall& call, int x, int y, int width, int height) {
        return call.kind == DrawCall::Kind::Clip && call.x == x && call.y == y && call.width == width &&
               call.height == height;
    }
};

// Seven children with one animator each. The getters return the same holders found at child
// positions 0, 1, 2, 3 and 6, and positions 4 and 5 are clip rectangles.
TEST_F(ItemCellsTest, ForSaleCellHoldsItsSevenChildrenAndHandsOutFive) {
    THolder<CForSaleItemCell> cell = CForSaleItemCell::Create();
    THolder<Core::CContainer> root = cell;
    EXPECT_TRUE(dynamic_cast<CItemCellControl*>(cell.Get()));
    const auto& children = root->GetChildren();
    ASSERT_EQ(children.size(), 7u);
    EXPECT_EQ(cell->GetAnimators().size(), 7u);
    EXPECT_EQ(cell->GetLength(), 1);
    EXPECT_FALSE(cell->IsPlaying());
    EXPECT_EQ(cell->GetNameLabel(), children[0]);
    EXPECT_EQ(cell->GetRareItemLabel(), children[1]);
    EXPECT_EQ(cell->GetDotsLabel(), children[2]);
    EXPECT_EQ(cell->GetPriceLabel(), children[3]);
    EXPECT_EQ(cell->GetCoinSprite(), children[6]);
    EXPECT_TRUE(Core::HolderDynamicCast<Core::CClipRect>(children[4]));
    EXPECT_TRUE(Core::HolderDynamicCast<Core::CClipRect>(children[5]));

    // The name and price come straight from the content. "{0}" is a format slot left unfilled
    // here.
    EXPECT_EQ(cell->GetNameLabel()->GetText(), L"Text Label");
    EXPECT_EQ(cell->GetPriceLabel()->GetText(), L"{0}");
    THolder<CLabel> rare = cell->GetRareItemLabel();
    EXPECT_EQ(rare->GetText(), L"Rare item");
    EXPECT_EQ(rare->GetColor(), 0xFF8080FFu);
    EXPECT_EQ(rare->GetFont(), Core::GetFont(".\\Fonts\\Boris_17W.bin"));
    THolder<CLabel> dots = cell->GetDotsLabel();
    const std::wstring leader = dots->GetText();
    // Only the number of dots in the leader is fixed at 32. Any other characters it holds are not
    // checked.
    EXPECT_EQ(std::count(leader.begin(), leader.end(), L'.'), 32);
    EXPECT_EQ(dots->GetColor(), 0xFF280F00u);
    EXPECT_EQ(dots->GetFont(), Core::GetFont(".\\Fonts\\Boris_20B.bin"));
    EXPECT_EQ(cell->GetCoinSprite()->GetTexture(), Textures::MainScreen_Coin);
    EXPECT_EQ(PoseOf(*cell->GetCoinSprite()), (std::vector<float>{106, 1, 18, 22, 0, 1}));

    // The name and the caption keep their keys' poses apart from the build's.
    EXPECT_EQ(PoseOf(*cell->GetNameLabel()), (std::vector<float>{-186, 0, 0.8f, 0.8f, 0, 1}));
    // SetProgress(0) applies the first keys. The name label moves from y 0 to y 1, while the
    // rare-item label keeps its pose at x -107 with scale 0.7.
    cell->SetProgress(0);
    EXPECT_EQ(PoseOf(*cell->GetNameLabel()), (std::vector<float>{-186, 1, 0.8f, 0.8f, 0, 1}));
    EXPECT_EQ(PoseOf(*rare), (std::vector<float>{-107, 0, 0.7f, 0.7f, 0, 1}));
    root->Destroy();
}

// With the cell drawn at (500, 300), the first clip is offset by (-165, -344), so it starts at
// (335, -44) and is 260 by 690.
TEST_F(ItemCellsTest, TheLeaderIsClippedAndClippingEndsBeforeTheCoin) {
    THolder<Core::CContainer> cell = CForSaleItemCell::Create();
    std::vector<DrawCall> calls = DrawAt(cell, {500, 300});
    ASSERT_GE(calls.size(), 2u);
    const auto first = std::find_if(calls.begin(), calls.end(), [](auto& c) { return c.kind == DrawCall::Kind::Clip; });
    ASSERT_NE(first, calls.end());
    EXPECT_TRUE(IsClip(*first, 500 - 165, 300 - 344, 260, 690));
    // The second clip, a zero rectangle, comes after the dots and is followed by exactly one more
    // call. That call's centre (606, 301) is the cell position plus the coin's pose offset (106,
    // 1).
    const auto second = std::find_if(first + 1, calls.end(), [](auto& c) { return c.kind == DrawCall::Kind::Clip; });
    ASSERT_NE(second, calls.end());
    EXPECT_GT(second - first, 1);  // the dots between the two
    EXPECT_TRUE(IsClip(*second, 0, 0, 0, 0));
    ASSERT_EQ(calls.end() - second, 2);  // then the coin alone
    EXPECT_EQ(Centre(calls.back()), Core::Vector2(606, 301));

    // Left of x 274 the square no longer covers the screen: clipping stays.
    cell = CForSaleItemCell::Create();
    // At (200, 300) the second clip is a 1500 square centred on the cell, 750 each way. That gives
    // a corner at (-550, -450) and an x span of -550 to 950, in place of the zero rectangle.
    calls = DrawAt(cell, {200, 300});
    std::vector<DrawCall> clips;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(clips),
                 [](auto& c) { return c.kind == DrawCall::Kind::Clip; });
    // Still exactly two clips, so only the second clip's rectangle depends on where the cell is
    // drawn.
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_TRUE(IsClip(clips[1], -550, -450, 1500, 1500));
}

// Eight children in a different order from the for-sale cell: price at 1, progress at 4, button at
// 5, dots at 6 and coin at 7. Here SetProgress(0) leaves the name at y 0 instead of moving it to y
// 1.
TEST_F(ItemCellsTest, QuestCellCarriesProgressAndACompleteButton) {
    THolder<CQuestItemCell> cell = CQuestItemCell::Create();
    THolder<Core::CContainer> root = cell;
    const auto& children = root->GetChildren();
    ASSERT_EQ(children.size(), 8u);
    EXPECT_EQ(cell->GetAnimators().size(), 8u);
    EXPECT_EQ(cell->GetNameLabel(), children[0]);
    EXPECT_EQ(cell->GetPriceLabel(), children[1]);
    EXPECT_EQ(cell->GetProgressLabel(), children[4]);
    EXPECT_EQ(cell->GetCompleteButton(), children[5]);
    EXPECT_EQ(cell->GetDotsLabel(), children[6]);
    EXPECT_EQ(cell->GetCoinSprite(), children[7]);
    cell->SetProgress(0);
    EXPECT_EQ(PoseOf(*cell->GetNameLabel()), (std::vector<float>{-186, 0, 0.8f, 0.8f, 0, 1}));

    THolder<CLabel> progress = cell->GetProgressLabel();
    EXPECT_EQ(progress->GetText(), L"{0}/{1}");
    EXPECT_EQ(progress->GetColor(), 0xFFFF8000u);
    EXPECT_EQ(progress->GetFont(), Core::GetFont(".\\Fonts\\Boris_11.bin"));
    EXPECT_EQ(PoseOf(*progress), (std::vector<float>{-101, -1, 1, 1, 0, 1}));

    // The button is on layer 21, one above the coin's layer 20.
    THolder<CCompleteQuestButtonBase> button = cell->GetCompleteButton();
    EXPECT_EQ(PoseOf(*button), (std::vector<float>{100, 2, 0.7f, 0.7f, 0, 1}));
    EXPECT_EQ(button->GetLayer(), 21);
    EXPECT_EQ(cell->GetCoinSprite()->GetLayer(), 20);
    // The button takes the mouse through the row.
    EXPECT_EQ(button->GetParentControl(), THolder<Core::UI::CControlBase>(cell));
    root->Destroy();
}

// Seventeen children with one animator each, one second long and not playing at creation.
TEST_F(ItemCellsTest, RewardWindowShowsItsFrameAndKeepsTheRewardLinesTransparent) {
    THolder<CRewardWindow> window = CRewardWindow::Create();
    THolder<Core::CContainer> root = window;
    const auto& children = root->GetChildren();
    ASSERT_EQ(children.size(), 17u);
    EXPECT_EQ(window->GetAnimators().size(), 17u);
    EXPECT_EQ(window->GetLength(), 1);
    EXPECT_FALSE(window->IsPlaying());

    const THolder<Core::CComponent> parts[] = {
        window->GetItemIcon(),        window->GetOkButton(),       window->GetCaptionLabel(),
        window->GetItemRewardLabel(), window->GetMarketValueLabel(), window->GetItemNameLabel(),
        window->GetItemValueLabel(),  window->GetMoneyIcon(),      window->GetGemsPicture(),
        window->GetMoneyLabel(),      window->GetGemIcon(),        window->GetRewardLabel(),
        window->GetGemsLabel(),       window->GetWorthLabel()};
    // at[i] is the child position that parts[i] must match. For example, GetOkButton is child 3
    // and GetCaptionLabel is child 5. Positions 0, 2 and 4 have no getter.
    const std::size_t at[] = {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    for (std::size_t i = 0; i < 14; ++i) EXPECT_EQ(parts[i], children[at[i]]) << i;
    // Only the frame shows: caption frame, scroll, OK button, strip, caption.
    for (std::size_t i = 0; i < 17; ++i) EXPECT_EQ(children[i]->GetAlpha(), i < 6 && i != 1 ? 1 : 0) << i;

    EXPECT_EQ(window->GetCaptionLabel()->GetText(), L"Text Label");
    EXPECT_EQ(window->GetCaptionLabel()->GetVerticalAlignment(), 2);
    EXPECT_EQ(window->GetItemRewardLabel()->GetText(), L"Reward");
    // Only the item-reward label's text is checked. The two reward getters must still return
    // different objects.
    EXPECT_NE(window->GetItemRewardLabel(), window->GetRewardLabel());
    EXPECT_EQ(window->GetMarketValueLabel()->GetText(), L"Market value");
    EXPECT_EQ(window->GetWorthLabel()->GetText(), L"Worth ${0}");
    EXPECT_EQ(window->GetItemValueLabel()->GetText(), L"${0}");
    EXPECT_EQ(window->GetMoneyLabel()->GetText(), L"${0}");
    EXPECT_EQ(window->GetGemsLabel()->GetText(), L"{0}");
    // The OK button sits 57 below the centre at scale 1, with its own label.
    EXPECT_EQ(PoseOf(*window->GetOkButton()), (std::vector<float>{0, 57, 1, 1, 0, 1}));
    EXPECT_EQ(window->GetOkButton()->GetLabel()->GetText(), L"BUTTON");
    // The gem icon is 34 by 26 at (27, 6) with alpha 0, like the other reward lines.
    EXPECT_EQ(PoseOf(*window->GetGemIcon()), (std::vector<float>{27, 6, 34, 26, 0, 0}));
    root->Destroy();
}

}  // namespace
