// The level's bonus pop-ups over the sample content, as drawn: finding the
// cards' items one after another pays skill and chain bonuses, and every
// pop-up's text is drawn over the room and its items, none of them over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DrawnFrame.h"
#include "DrawnScene.h"
#include "DrawnScreenFixture.h"
#include "anims/hud/BonusPopups.h"
#include "core/render/Sprite.h"
#include "core/UI/CreateScreen.h"
#include "game/cards/ShopperCard.h"
#include "game/data/GameDataFile.h"
#include "hub/cards/ShopperCardsPanel.h"
#include "ispy/BoardEvent.h"
#include "ispy/GameScreen.h"
#include "ispy/strategies/ShopperCardsStrategy.h"
#include "platform/WideString.h"
#include "tests/screens/ScreenTest.h"

namespace {

using ContentMaker::DrawnFrame;
using ContentMaker::PixelBox;

class BonusLookTest : public ScreensTest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_TRUE(ReadGameDataFile(CGameData::Instance(), L"gamedata.bin"));
        CProfileManager::Instance().LoadItemPrices();
        MakePlayer();
        CProfileManager::Instance().GetCurrentPlayer().ShowTutorial = false;
        CProfileManager::Instance().GetCommandLine() = "Entryway_1_1";
    }

    // An item of a card on show, as a player would click it next.
    static Core::THolder<CISpyGameObject> NextCardItem(ISpy::CGameScreen& game) {
        for (const auto& strategy : game.GetBoard()->GetStrategies())
            if (auto* cards = dynamic_cast<ISpy::CShopperCardsStrategy*>(strategy.Get()))
                for (const auto& slot : cards->GetPanel()->GetSlots())
                    if (slot->GetCard() && !slot->GetCard()->GetItems().empty()) return slot->GetCard()->GetItems().front();
        return {};
    }
};

TEST_F(BonusLookTest, EveryBonusReadsOverTheRoomAndItsItems) {
    auto game = Core::UI::CreateScreen<ISpy::CGameScreen>();
    RunSeconds(1);
    DrawnFrame glyph, later;
    int popupsSeen = 0;
    for (int find = 0; find < 8; ++find) {
        const Core::THolder<CISpyGameObject> item = NextCardItem(*game);
        ASSERT_TRUE(item);
        game->GetBoard()->SendEvent(ISpy::BE_ItemClicked, ISpy::CBoardValueData(item));
        for (int step = 0; step < 8; ++step) {  // finds 0.8 s apart: a chain
            RunSeconds(0.1f);
            const auto& drawn = game->GetScene()->GetDrawables();
            const auto popups = DrawnTest::All<Anims::CbonusAnim>(*game);
            for (auto* popup : popups) {
                const std::string text = Platform::WideToUtf8(popup->GetLabel()->GetText());
                ++popupsSeen;
                for (auto* sprite : DrawnTest::All<Core::CSprite>(*popup->GetLabel())) {
                    const auto at = std::find(drawn.begin(), drawn.end(), Core::THolder<Core::CDrawableBase>(sprite));
                    if (at == drawn.end()) continue;
                    const PixelBox box = PixelBox::Of(sprite->GetBounds());
                    ContentMaker::PaintNode(engine, *sprite, glyph, box);
                    for (auto over = at + 1; over != drawn.end(); ++over) {
                        // What the room and the level draw over the glyph's ink (the
                        // HUD stands over everything of the level, pop-ups too).
                        const auto otherPopup = [&] {
                            return std::any_of(popups.begin(), popups.end(),
                                               [&](Anims::CbonusAnim* p) { return ContentMaker::IsUnder(**over, *p); });
                        };
                        if (!Core::Rect::Intersects((*over)->GetBounds(), sprite->GetBounds()) || otherPopup() ||
                            ContentMaker::IsUnder(**over, *game->GetHud()))
                            continue;
                        ContentMaker::PaintNode(engine, **over, later, box);
                        int covered = 0;
                        for (int y = box.top; y < box.bottom; ++y)
                            for (int x = box.left; x < box.right; ++x)
                                if ((glyph.At(x, y) >> 24) >= 64 && (later.At(x, y) >> 24) >= 64) ++covered;
                        EXPECT_EQ(covered, 0) << "\"" << text << "\" is drawn under " << ContentMaker::NodeName(**over);
                    }
                }
            }
        }
    }
    EXPECT_GT(popupsSeen, 0);
}

}  // namespace
