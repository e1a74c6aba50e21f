// The level statistics screen over the sample content, as drawn: the tips
// panel hangs below the board without covering it, every tip's lines keep
// apart and clear of the panel's paging buttons and read on the panel, the
// tutorial tip asks for nothing it covers, and a completed quest's reward
// rises over no other row's text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "DrawnFrame.h"
#include "DrawnScene.h"
#include "DrawnScreenFixture.h"
#include "anims/hud/BonusPopups.h"
#include "anims/hud/ItemCells.h"
#include "anims/hud/TutorialScroll.h"
#include "core/fonts/Label.h"
#include "core/render/Sprite.h"
#include "core/text/TextStore.h"
#include "core/UI/CreateScreen.h"
#include "ispy/GameScreen.h"
#include "ispy/LevelStatsScreen.h"
#include "hub/QuestItemCellControl.h"
#include "platform/WideString.h"
#include "registry/TextureCatalogue.h"
#include "tests/hub/quests/AcceptedQuest.h"
#include "tests/screens/ScreenTest.h"

namespace {

using ContentMaker::DrawnFrame;
using ContentMaker::PixelBox;
using Core::THolder;

constexpr int Bare = 64;  // less alpha than this: nothing drawn there

class LevelStatsLookTest : public ScreensTest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        MakePlayer();
        CProfileManager::Instance().GetCommandLine() = "Entryway_1_1";
    }
    static CPlayerProfile& Player() { return CProfileManager::Instance().GetCurrentPlayer(); }

    THolder<CLevelStatsScreen> OpenStats(const std::vector<CInventoryItem>& found) {
        game = Core::UI::CreateScreen<ISpy::CGameScreen>();
        game->SetEnabled(false);
        game->GetBoard()->GetLevelStats() = found;
        return Core::UI::CreateChildScreen<CLevelStatsScreen>(game);
    }

    // The pixels `node` alone draws.
    const DrawnFrame& Paint(Core::CComponent& node) {
        ContentMaker::PaintNode(engine, node, frame, DrawnTest::DrawnScreen::Screen());
        return frame;
    }
    // VT_DRAWN_SHOTS=<folder> keeps the whole screen as drawn, for a person to look at.
    void Shot(Core::CComponent& node, const std::string& name) {
        const char* folder = std::getenv("VT_DRAWN_SHOTS");
        if (!folder || !*folder || !node.GetScene()) return;
        DrawnFrame whole;
        ContentMaker::PaintScene(engine, *node.GetScene(), whole, DrawnTest::DrawnScreen::Screen());
        std::string error;
        EXPECT_TRUE(whole.WritePng(std::filesystem::path(folder) / (name + ".png"), error)) << error;
    }

    // The board's sprite drawn from that catalogue picture.
    static Core::CSprite* SpriteOf(Core::CComponent& root, const std::string& picture) {
        for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries()) {
            if (entry.path != picture || !*entry.holder) continue;
            for (Core::CSprite* sprite : DrawnTest::All<Core::CSprite>(root))
                if (sprite->GetTexture().Get() == entry.holder->Get()) return sprite;
        }
        return nullptr;
    }

    THolder<ISpy::CGameScreen> game;
    DrawnFrame frame;
};

int Overlap(const DrawnFrame& a, const DrawnFrame& b) {
    int both = 0;
    for (int y = 0; y < DrawnFrame::Height; ++y)
        for (int x = 0; x < DrawnFrame::Width; ++x)
            if ((a.At(x, y) >> 24) >= Bare && (b.At(x, y) >> 24) >= Bare) ++both;
    return both;
}

TEST_F(LevelStatsLookTest, TheTipsPanelHangsBelowTheBoardAndItsFrameCoveringNone) {
    Player().ShowTutorial = false;
    auto stats = OpenStats({{L"vase", 40}});
    Frame();
    Shot(*stats, "level statistics");
    Core::CComponent& board = *stats->GetLevelStatsAnim();
    Core::CSprite* panel = SpriteOf(board, ".\\Images\\MainMenu\\LevelSummaryWindow.png");
    ASSERT_TRUE(panel);
    const DrawnFrame tips = Paint(*panel);
    for (const char* picture : {".\\Images\\MainMenu\\BigBoard.png", ".\\Images\\MainMenu\\Frame.png"}) {
        Core::CSprite* under = SpriteOf(board, picture);
        ASSERT_TRUE(under) << picture;
        EXPECT_EQ(Overlap(tips, Paint(*under)), 0) << picture;
    }
}

// Every tip and fun fact, paged through with the panel's own buttons.
TEST_F(LevelStatsLookTest, EveryTipsLinesKeepApartClearOfItsButtonsAndReadOnThePanel) {
    constexpr int LineGap = 2, ButtonGap = 12;
    Player().ShowTutorial = false;
    auto stats = OpenStats({{L"vase", 40}});
    const auto anim = stats->GetLevelStatsAnim();
    const auto text = anim->GetFunFactText();
    Core::CSprite* panel = SpriteOf(*anim, ".\\Images\\MainMenu\\LevelSummaryWindow.png");
    ASSERT_TRUE(panel);
    const DrawnFrame back = Paint(*panel);
    const PixelBox left = Paint(*anim->GetLeftButton()).CoveredBounds(DrawnTest::DrawnScreen::Screen());
    const PixelBox right = Paint(*anim->GetRightButton()).CoveredBounds(DrawnTest::DrawnScreen::Screen());
    // Page to the first tip, then through to the last.
    for (int i = 0; i < 50; ++i) anim->GetLeftButton()->GetClickEvent().Invoke(anim->GetLeftButton(), {0, 0}, 1);
    int tips = 0;
    for (bool more = true; more; ++tips) {
        Frame();
        const std::string tip = Platform::WideToUtf8(text->GetText());
        if (tips == 0) Shot(*stats, "level statistics tip");
        PixelBox previous;
        for (Core::CComponent* line : DrawnTest::Lines(*text)) {
            const PixelBox ink = Paint(*line).CoveredBounds(DrawnTest::DrawnScreen::Screen());
            if (ink.Empty()) continue;
            if (!previous.Empty()) {
                EXPECT_GE(ink.top - previous.bottom, LineGap) << "\"" << tip << "\": its lines touch";
            }
            previous = ink;
            EXPECT_GE(ink.left - left.right, ButtonGap) << "\"" << tip << "\" runs into its left button";
            EXPECT_GE(right.left - ink.right, ButtonGap) << "\"" << tip << "\" runs into its right button";
            // The text's light core against the panel beneath it.
            const DrawnFrame& glyphs = Paint(*line);
            int light = 0, clear = 0;
            for (int y = ink.top; y < ink.bottom; ++y)
                for (int x = ink.left; x < ink.right; ++x) {
                    const std::uint32_t p = glyphs.At(x, y);
                    if ((p >> 24) < 250 || ((p >> 16) & 0xFF) < 230) continue;
                    ++light;
                    const std::uint32_t q = back.At(x, y);
                    const int brightness = (((q >> 16) & 0xFF) * 3 + ((q >> 8) & 0xFF) * 6 + (q & 0xFF)) / 10;
                    if (brightness < 128) ++clear;
                }
            EXPECT_GE(clear, light * 9 / 10) << "\"" << tip << "\": light text on a light panel";
        }
        more = anim->GetRightButton()->IsEnabled();
        if (more) anim->GetRightButton()->GetClickEvent().Invoke(anim->GetRightButton(), {0, 0}, 1);
    }
    EXPECT_EQ(tips, 46);
}

// The tip shown when the screen opens lies over the send button, which it
// disables: it must not ask the player to click what it hides.
TEST_F(LevelStatsLookTest, TheTutorialTipAsksForNoClickOnTheButtonItCovers) {
    Player().ShowTutorial = true;
    auto stats = OpenStats({{L"vase", 40}});
    stats->FireShown();
    RunSeconds(1);
    Shot(*stats, "level statistics with its tutorial tip");
    const auto tips = DrawnTest::All<Anims::CtutorialScrollAnim>(*stats);
    ASSERT_EQ(tips.size(), 1u);
    const DrawnFrame scroll = Paint(*tips[0]);
    const auto send = stats->GetLevelStatsAnim()->GetSendButton();
    const std::wstring caption = send->GetLabel()->GetText();
    const std::wstring said = tips[0]->GetTextLabel()->GetText();
    if (Overlap(scroll, Paint(*send)) > 0) {
        EXPECT_EQ(said.find(caption), std::wstring::npos)
            << "the tip covers \"" << Platform::WideToUtf8(caption) << "\" and says: " << Platform::WideToUtf8(said);
    }
}

// Two quests done in the level: handing in the lower one, its reward rises
// from the row over the rows above it, along the dotted leaders between
// their names and prices, over none of their texts, pictures or buttons.
TEST_F(LevelStatsLookTest, AQuestsRewardRisesOverNoOtherRowsTextOrButton) {
    Player().ShowTutorial = false;
    QuestFixtures::AcceptQuest(L"clock", 0, 1, L"60");
    QuestFixtures::AcceptQuest(L"vase", 0, 1, L"100");
    auto stats = OpenStats({{L"clock", 55}, {L"cup", 20}, {L"vase", 40}, {L"bowl", 30}});
    Frame();
    const auto& rows = stats->GetListCreator()->GetListControl()->GetChildControls();
    ASSERT_EQ(rows.size(), 4u);
    auto handedIn = Core::HolderDynamicCast<CQuestItemCellControl>(*std::next(rows.begin(), 2));
    ASSERT_TRUE(handedIn);
    auto button = handedIn->GetCompleteButton();
    button->GetClickEvent().Invoke(button, {0, 0}, 1);
    const auto place = stats->GetLevelStatsAnim()->GetControlPlace();
    int moments = 0;
    for (float second = 0.1f; second < 3.0f; second += 0.1f) {
        RunSeconds(0.1f);
        const auto popups = DrawnTest::All<Anims::CEndLevelBonusAnim>(*place);
        if (popups.empty()) continue;
        ++moments;
        if (moments == 8) Shot(*stats, "level statistics quest reward");
        const DrawnFrame reward = Paint(*popups.front()->GetLabel());
        const std::string text = Platform::WideToUtf8(popups.front()->GetLabel()->GetText());
        for (const auto& row : rows) {
            if (row == handedIn) continue;
            // The row drawn without its dotted leader, which the reward may cross.
            const auto quest = Core::HolderDynamicCast<Anims::CQuestItemCell>(row);
            const auto sale = Core::HolderDynamicCast<Anims::CForSaleItemCell>(row);
            ASSERT_TRUE(quest || sale);
            const auto dots = quest ? quest->GetDotsLabel() : sale->GetDotsLabel();
            const std::wstring name = (quest ? quest->GetNameLabel() : sale->GetNameLabel())->GetText();
            dots->SetVisible(false);
            EXPECT_EQ(Overlap(reward, Paint(*row)), 0)
                << "\"" << text << "\" at " << second << " s over the row of " << Platform::WideToUtf8(name);
            dots->SetVisible(true);
        }
    }
    EXPECT_GT(moments, 10);
}

}  // namespace
