// The spot-the-difference game played through the test host on level 3,
// whose first picture is the right one: finds from either copy, the ghost
// cursor, the counter, the win, Reset, the player's cursor option, and a
// refused level.
#include <gtest/gtest.h>

#include <cmath>

#include "anims/minigames3/DiffPictures.h"
#include "core/fonts/Label.h"
#include "core/particles/PlayParticle2Action.h"
#include "game/profile/ProfileManager.h"
#include "minigames/difference/DifferenceMiniGameCore.h"
#include "support/MiniGameHost.h"

namespace {

using Core::THolder;
using Core::Vector2;

constexpr int32_t kLevel = 3;

class DifferenceMiniGameCoreTest : public TestSupport::MiniGameHostTest {
protected:
    void SetUp() override {
        MiniGameHostTest::SetUp();
        CProfileManager::ResetForTests();
        Tables().Difference.assign(8, CDifferenceLevelInfo{});
        Tables().Difference[kLevel].Reward.Amount = 4;
        core = Host(THolder<CDifferenceMiniGameCore>(new CDifferenceMiniGameCore(kLevel)));
    }
    void TearDown() override {
        core = nullptr;
        MiniGameHostTest::TearDown();
        CProfileManager::ResetForTests();
    }

    static bool OwnCursor() { return CProfileManager::Instance().GetCurrentPlayer().CustomCursor; }
    std::wstring Counter() const { return core->GetCounter()->GetCounterLabel()->GetText(); }
    THolder<CLelevAnim> PictureOf(std::size_t i) const {
        return Core::HolderDynamicCast<CLelevAnim>(core->GetLevelScene()->GetChildren().at(i));
    }
    // A point of the root at (x, y) of picture i.
    Vector2 OnPicture(std::size_t i, Vector2 at) const { return PictureOf(i)->GetPosition() + at; }
    // The window point on a difference's drawn pixels nearest its middle: a
    // difference is drawn where its level leaves it seen, which is not
    // always round its middle.
    static Vector2 PointOn(const THolder<Core::CComponent>& overlay) {
        const Core::Rect b = overlay->GetBounds();
        const Vector2 middle((b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2);
        Vector2 best = middle;
        float nearest = -1;
        for (float y = std::floor(b.minY) + 0.5f; y < b.maxY; ++y)
            for (float x = std::floor(b.minX) + 0.5f; x < b.maxX; ++x) {
                const float d = (x - middle.x) * (x - middle.x) + (y - middle.y) * (y - middle.y);
                if ((nearest < 0 || d < nearest) && overlay->HitTest({x, y})) best = {x, y}, nearest = d;
            }
        EXPECT_GE(nearest, 0) << "a difference with no pixel to click";
        return best;
    }

    THolder<CDifferenceMiniGameCore> core;
};

TEST_F(DifferenceMiniGameCoreTest, StartsLevelThreeWithTheRightPictureFirst) {
    EXPECT_TRUE(OwnCursor());
    const auto& root = core->GetRoot()->GetChildren();
    ASSERT_EQ(root.size(), 3u);
    EXPECT_EQ(root[0], core->GetGhostCursor());
    EXPECT_EQ(root[1], core->GetCounter());
    EXPECT_EQ(root[2], core->GetLevelScene());
    EXPECT_FALSE(core->GetGhostCursor()->IsVisible());
    EXPECT_TRUE(Core::HolderDynamicCast<Anims::CDiffPicture06>(PictureOf(0)));
    ASSERT_EQ(core->GetDifferences(0).size(), 3u);
    EXPECT_EQ(core->GetDifferences(0), PictureOf(0)->GetParts());
    EXPECT_EQ(core->GetDifferences(1).size(), 7u);
    EXPECT_EQ(core->GetTotal(), 10);
    EXPECT_EQ(Counter(), L"0/10");
    EXPECT_EQ(core->GetReward().Amount, 4);
}

TEST_F(DifferenceMiniGameCoreTest, AFindCountsOnceGrowsShrinksAwayAndThenBursts) {
    // Overlay 1 of the right picture (76 x 108 at (218, 44)); its mirror on
    // the left picture holds no overlay.
    const auto overlay = core->GetDifferences(0)[0];
    ASSERT_EQ(overlay->GetPosition(), Vector2(218, 44));
    const Vector2 spot = PointOn(overlay);
    Click(spot);
    EXPECT_EQ(core->GetFound(), 1);
    EXPECT_EQ(Counter(), L"1/10");
    EXPECT_EQ(PlayCount("Item_found"), 1);
    EXPECT_EQ(core->GetDifferences(0).size(), 2u);
    Click(spot);
    EXPECT_EQ(Counter(), L"1/10");

    // The burst waits on the main worker until the overlay has gone.
    auto bursting = [&] {
        for (const auto& action : core->GetMainWorker().GetActions())
            if (dynamic_cast<Core::CPlayParticle2Action*>(action.Get())) return true;
        return false;
    };
    RunSeconds(0.5f - 2 * kFrameTime);
    EXPECT_NEAR(overlay->GetScale().x, 2 * 76, 2);
    RunSeconds(0.5f - 6 * kFrameTime);
    EXPECT_GT(overlay->GetScale().x, 0);
    EXPECT_FALSE(bursting());
    Frames(6);
    EXPECT_NEAR(overlay->GetScale().x, 0, 1e-3);
    EXPECT_EQ(overlay->GetParent(), PictureOf(0));
    EXPECT_TRUE(bursting());
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);
}

TEST_F(DifferenceMiniGameCoreTest, TheGhostMirrorsThePointerAndItsClickFindsInTheOtherCopy) {
    // The pointer over the left picture (the second), where the right one
    // holds overlay 1.
    const Vector2 mouse = PointOn(core->GetDifferences(0)[0]) - PictureOf(0)->GetPosition() + PictureOf(1)->GetPosition();
    MoveMouse(mouse);
    const auto ghost = core->GetGhostCursor();
    EXPECT_TRUE(ghost->IsVisible());
    EXPECT_EQ(ghost->GetPosition(), mouse - Vector2(512, 384) + PictureOf(0)->GetPosition() - PictureOf(1)->GetPosition());
    RunSeconds(0.1f);
    EXPECT_EQ(ghost->GetScale(), Vector2(1, 1));

    Click(mouse);
    EXPECT_EQ(Counter(), L"1/10");
    EXPECT_EQ(core->GetDifferences(0).size(), 2u);

    // Off both pictures it shrinks to nothing and stays where it was.
    const Vector2 last = ghost->GetPosition();
    MoveMouse({512, 5});
    RunSeconds(0.1f + kFrameTime);
    EXPECT_EQ(ghost->GetScale(), Vector2(0, 0));
    EXPECT_TRUE(ghost->IsVisible());
    EXPECT_EQ(ghost->GetPosition(), last);
    Click({512, 5});
    EXPECT_EQ(Counter(), L"1/10");

    // While locked the ghost follows but no mirrored click is made.
    core->SetInputLock(true);
    Press(mouse);
    Release();
    EXPECT_EQ(ghost->GetPosition(), last);
    EXPECT_EQ(core->GetFound(), 1);
}

TEST_F(DifferenceMiniGameCoreTest, TenFindsWinAndGiveTheCursorOptionBack) {
    for (int guard = 0; guard < 20 && core->GetFound() < core->GetTotal(); ++guard) {
        const std::size_t p = core->GetDifferences(0).empty() ? 1 : 0;
        core->OnClick(PointOn(core->GetDifferences(p).front()));
    }
    EXPECT_EQ(Counter(), L"10/10");
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won);
    EXPECT_FALSE(OwnCursor());
    ASSERT_TRUE(RunUntilIdle());
}

TEST_F(DifferenceMiniGameCoreTest, ResetShowsEveryDifferenceAgain) {
    core->OnClick(PointOn(core->GetDifferences(1).front()));
    ASSERT_EQ(core->GetFound(), 1);
    const auto oldLevel = core->GetLevelScene();
    core->Reset();
    EXPECT_EQ(core->GetFound(), 0);
    EXPECT_EQ(Counter(), L"0/10");
    EXPECT_NE(core->GetLevelScene(), oldLevel);
    EXPECT_FALSE(oldLevel->GetParent());
    EXPECT_EQ(core->GetRoot()->GetChildren().size(), 3u);
    EXPECT_EQ(core->GetDifferences(1).size(), 7u);
    EXPECT_TRUE(OwnCursor());
}

TEST_F(DifferenceMiniGameCoreTest, TheCursorOptionIsThePlayersAfterSkipAndDestruction) {
    core->OnSkip();
    EXPECT_FALSE(OwnCursor());

    THolder<CDifferenceMiniGameCore> left(new CDifferenceMiniGameCore(kLevel));
    EXPECT_TRUE(OwnCursor());
    left = nullptr;
    EXPECT_FALSE(OwnCursor());

    // A player who chose the game's cursor keeps it.
    CProfileManager::Instance().SetCustomCursor(true);
    THolder<CDifferenceMiniGameCore> chosen(new CDifferenceMiniGameCore(kLevel));
    chosen->OnSkip();
    EXPECT_TRUE(OwnCursor());
}

TEST_F(DifferenceMiniGameCoreTest, LevelEightIsReportedAndRefused) {
    Tables().Difference.resize(9);
    THolder<CDifferenceMiniGameCore> eighth(new CDifferenceMiniGameCore(8));
    eighth->Start();
    EXPECT_TRUE(eighth->HasContentError());
    EXPECT_TRUE(eighth->GetRoot()->GetChildren().empty());
    eighth->UpdateScene(kFrameTime);
    EXPECT_EQ(debug.Count("Content error in mini-game Difference level 8"), 1);
}

}  // namespace
