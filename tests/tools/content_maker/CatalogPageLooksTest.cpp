// The catalog page of a sample level as a player sees it, judged on the
// drawn pixels: it sparkles in its own shape, several sparkles at a time,
// and at the tenth find the tutorial's arrow points at it where nothing
// hides the arrow.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "DrawnFrame.h"
#include "DrawnScene.h"
#include "DrawnScreenFixture.h"
#include "anims/gamehud/CatalogFoundDialog.h"
#include "core/render/Sprite.h"
#include "core/particles/Particle2.h"
#include "game/data/GameDataFile.h"
#include "ispy/BoardEvent.h"
#include "ispy/GameScreen.h"
#include "ispy/strategies/BoardHelpStrategy.h"
#include "ispy/strategies/CatalogStrategy.h"
#include "registry/ResourceFolders.h"
#include "tests/screens/ScreenTest.h"

namespace {

using ContentMaker::DrawnFrame;
using ContentMaker::PixelBox;
using Core::THolder;

constexpr PixelBox Window{0, 0, DrawnFrame::Width, DrawnFrame::Height};

class CatalogPageLooksTest : public ScreensTest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        CGameData sample;
        ASSERT_TRUE(ReadGameDataFile(sample, L"gamedata.bin"));
        CGameData::Instance() = sample;
        MakePlayer();
        // Five levels since the last catalog, upgrade items left to open: a
        // regular level keeps its catalog page.
        Player().LevelsPlayed = 5;
        Player().LastCatalogLevel = 0;
        Player().RegularLevelsCompleted = 5;
        Player().ShowTutorial = false;
        CProfileManager::Instance().GetCommandLine() = "Entryway_1_1";
    }
    static CPlayerProfile& Player() { return CProfileManager::Instance().GetCurrentPlayer(); }

    template <class T>
    static T* Strategy(const THolder<ISpy::CGameScreen>& game) {
        for (const auto& strategy : game->GetBoard()->GetStrategies())
            if (auto* found = dynamic_cast<T*>(strategy.Get())) return found;
        return nullptr;
    }
    void Paint(Core::CComponent& node, DrawnFrame& frame) { ContentMaker::PaintNode(engine, node, frame, Window); }
};

Core::Rect Grown(const Core::Rect& r, float by) { return Core::Rect(r.minX - by, r.minY - by, r.maxX + by, r.maxY + by); }

int CoveredIn(const DrawnFrame& frame, const Core::Rect& area) {
    return frame.CoveredPixels(PixelBox::Of(area));
}

TEST_F(CatalogPageLooksTest, ThePageSparklesInItsOwnShapeWithSeveralSparklesAtATime) {
    const THolder<ISpy::CGameScreen> game = Core::UI::CreateScreen<ISpy::CGameScreen>();
    ASSERT_TRUE(game->GetBoard());
    ISpy::CCatalogStrategy* catalog = Strategy<ISpy::CCatalogStrategy>(game);
    ASSERT_TRUE(catalog);
    const THolder<CISpyGameObject> page = catalog->GetCatalogObject();
    ASSERT_TRUE(page);
    THolder<Core::CParticle2> sparkles;
    for (const auto& child : page->GetView()->GetChildren())
        if (auto found = Core::HolderDynamicCast<Core::CParticle2>(child)) sparkles = found;
    ASSERT_TRUE(sparkles);

    // The page itself, still drawn: the picture the sparkles take their shape from.
    DrawnFrame picture;
    Paint(*page, picture);
    const PixelBox drawn = picture.CoveredBounds(Window);
    ASSERT_FALSE(drawn.Empty());
    const Core::Rect shape(drawn.left, drawn.top, drawn.right, drawn.bottom);

    RunSeconds(3.0f);
    // Sampled over a few seconds: the sparkles show in numbers, and on the page.
    int onPage = 0, everywhere = 0, samples = 0, fewest = -1;
    for (; samples < 12; ++samples) {
        RunSeconds(0.25f);
        DrawnFrame frame;
        frame.SetPaintsParticles(true);
        Paint(*sparkles, frame);
        const int here = CoveredIn(frame, Grown(shape, 8));
        onPage += here;
        everywhere += frame.CoveredPixels(Window);
        fewest = fewest < 0 ? here : std::min(fewest, here);
    }
    // A sparkle at its height lights some forty pixels: several at a time,
    // and never a moment without one.
    EXPECT_GT(onPage / samples, 120) << "too few sparkles to notice";
    EXPECT_GT(fewest, 40) << "a moment without sparkles";
    EXPECT_GT(onPage, everywhere * 9 / 10) << "the sparkles leave the page's shape";
}

// The dialog that tells of a found page shows the page the player clicked:
// its middle in the page's colour, clear round its points.
TEST_F(CatalogPageLooksTest, TheFoundDialogShowsThePageAsTheLevelDrawsIt) {
    const THolder<ISpy::CGameScreen> game = Core::UI::CreateScreen<ISpy::CGameScreen>();
    ASSERT_TRUE(game->GetBoard());
    const THolder<CISpyGameObject> page = Strategy<ISpy::CCatalogStrategy>(game)->GetCatalogObject();
    ASSERT_TRUE(page);
    DrawnFrame onLevel;
    Paint(*page->GetView(), onLevel);
    const PixelBox level = onLevel.CoveredBounds(Window);
    ASSERT_FALSE(level.Empty());

    DrawnTest::DrawnScreen dialog([] { return THolder<Core::CComponent>(Anims::CCatalogFoundDialog::Create()); });
    Core::CSprite* picture = nullptr;
    for (Core::CSprite* sprite : DrawnTest::All<Core::CSprite>(dialog.Root()))
        if (sprite->GetTexture() == Textures::Ui_Catalog) picture = sprite;
    ASSERT_TRUE(picture);
    const DrawnFrame& inDialog = dialog.Paint(*picture);
    const PixelBox box = PixelBox::Of(picture->GetBounds()), drawn = inDialog.CoveredBounds(Window);
    ASSERT_FALSE(drawn.Empty());

    // Above the label, on the way to the top point.
    const auto fill = [](const DrawnFrame& frame, const PixelBox& star) {
        return frame.At(star.left + star.Width() / 2, star.top + star.Height() * 35 / 100) & 0xFFFFFFu;
    };
    EXPECT_EQ(fill(inDialog, drawn), fill(onLevel, level)) << "the page's colour";
    EXPECT_LT(inDialog.At(box.left + 2, box.top + 2) >> 24, 32u) << "a flat card, not the page's star";
    EXPECT_LT(inDialog.At(box.right - 3, box.bottom - 3) >> 24, 32u) << "a flat card, not the page's star";
}

TEST_F(CatalogPageLooksTest, TheTenthFindPointsTheTutorialsArrowAtThePage) {
    Player().ShowTutorial = true;
    for (int step = 1; step <= 29; ++step)
        if (step != 23) Player().ShownHints.insert(step);
    const THolder<ISpy::CGameScreen> game = Core::UI::CreateScreen<ISpy::CGameScreen>();
    ASSERT_TRUE(game->GetBoard());
    const THolder<CISpyGameObject> page = Strategy<ISpy::CCatalogStrategy>(game)->GetCatalogObject();
    ASSERT_TRUE(page);
    ISpy::CBoardHelpStrategy* help = Strategy<ISpy::CBoardHelpStrategy>(game);
    ASSERT_TRUE(help);
    RunSeconds(0.5f);

    for (int found = 0; found < 10 && help->GetCurrentStep() != 23; ++found) {
        EXPECT_EQ(help->GetCurrentStep(), -1) << "a step before the tenth find";
        game->GetBoard()->SendEvent(ISpy::BE_FindRandomItem, ISpy::CBoardValueData());
        RunSeconds(0.5f);
    }
    ASSERT_EQ(help->GetCurrentStep(), 23);
    ASSERT_TRUE(help->GetArrow());
    RunSeconds(1.0f);  // the arrow has appeared

    DrawnFrame pageAlone, arrowAlone, screen;
    Paint(*page, pageAlone);
    Paint(*help->GetArrow(), arrowAlone);
    ContentMaker::PaintScene(engine, *game->GetScene(), screen, Window);
    const PixelBox p = pageAlone.CoveredBounds(Window), a = arrowAlone.CoveredBounds(Window);
    ASSERT_FALSE(p.Empty());
    ASSERT_FALSE(a.Empty());
    // The arrow reaches the page: their boxes touch.
    EXPECT_TRUE(a.left <= p.right + 4 && p.left <= a.right + 4 && a.top <= p.bottom + 4 && p.top <= a.bottom + 4)
        << "arrow " << a.left << "," << a.top << " " << a.right << "," << a.bottom << "; page " << p.left << ","
        << p.top << " " << p.right << "," << p.bottom;
    // And the screen shows its head by the page: nothing is drawn over it
    // (the tip's scroll may lie over the tail's end).
    int solid = 0, shown = 0;
    const int margin = 30;
    for (int y = std::max(a.top, p.top - margin); y < std::min(a.bottom, p.bottom + margin); ++y)
        for (int x = std::max(a.left, p.left - margin); x < std::min(a.right, p.right + margin); ++x) {
            const std::uint32_t mine = arrowAlone.At(x, y);
            if ((mine >> 24) < 250) continue;
            ++solid;
            if ((screen.At(x, y) & 0xFFFFFFu) == (mine & 0xFFFFFFu)) ++shown;
        }
    ASSERT_GT(solid, 50);
    EXPECT_GT(shown, solid * 95 / 100);
}

}  // namespace
