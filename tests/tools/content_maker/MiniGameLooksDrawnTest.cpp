// What some mini-games and the puzzles gallery draw, painted from the
// engine's record of a frame over the sample content: the squid's eyes
// round their pupils wherever they look, the slider's box no larger than its
// rim, the trivia's final score drawn over no question or answer (the last
// question stays on show), the cards' score caption clear of the last pile
// at the game's end, and the gallery's corner panel clear of its game
// buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "DrawnFrame.h"
#include "DrawnScene.h"
#include "anims/gamehud/LevelWon.h"
#include "anims/menus/PuzzlesScreen.h"
#include "anims/minigames2/Slider.h"
#include "anims/minigames2/Squid.h"
#include "anims/panels/MainScreenPictures.h"
#include "core/render/Sprite.h"
#include "core/tree/Scene.h"
#include "core/UI/ScreenManager.h"
#include "levels/ClassicPuzzleLevels.h"
#include "levels/GearsSquidTangramLevels.h"
#include "levels/MatchDigTriviaLevels.h"
#include "levels/PathAndCardLevels.h"
#include "minigames/cards/CardsPuzzleMiniGameCore.h"
#include "minigames/slider/SliderPuzzleMinigameCore.h"
#include "minigames/squid/SquidTentaclesMiniGameCore.h"
#include "minigames/trivia/TriviaPuzzleMiniGameCore.h"
#include "registry/TextureCatalogue.h"
#include "support/MiniGameHost.h"

namespace {

using ContentMaker::DrawnFrame;
using ContentMaker::PixelBox;
using Core::THolder;
using Core::Vector2;

constexpr PixelBox Window{0, 0, DrawnFrame::Width, DrawnFrame::Height};

int Alpha(std::uint32_t pixel) { return static_cast<int>(pixel >> 24); }
int Brightness(std::uint32_t pixel) {
    return static_cast<int>(((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF)) / 3;
}

class MiniGameLooksDrawnTest : public TestSupport::MiniGameHostTest {
protected:
    // The node alone, painted over the window.
    DrawnFrame& Alone(Core::CComponent& node, DrawnFrame& frame) {
        ContentMaker::PaintNode(engine, node, frame, Window);
        return frame;
    }
    // Pixels both frames cover.
    static int Overlap(const DrawnFrame& a, const DrawnFrame& b) {
        int both = 0;
        for (int y = 0; y < DrawnFrame::Height; ++y)
            for (int x = 0; x < DrawnFrame::Width; ++x) both += Alpha(a.At(x, y)) >= 64 && Alpha(b.At(x, y)) >= 64;
        return both;
    }

    DrawnFrame first, second;
};

TEST_F(MiniGameLooksDrawnTest, TheSquidsEyesRingTheirPupilsWhereverTheyLook) {
    Tables().SquidTentacles = ContentMaker::SquidTentaclesLevels();
    const auto core = Host(THolder<CSquidTentaclesMiniGameCore>(new CSquidTentaclesMiniGameCore(0)));
    const auto eyes = core->GetScene()->GetEyes();
    for (const float look : {0.0f, 0.5f, 1.0f}) {
        eyes->SetProgress(look);
        ContentMaker::PaintScene(engine, *screen->GetScene(), first, Window);
        int pupils = 0;
        for (const auto& child : eyes->GetChildren()) {
            // The pupils are the eyes' small pictures.
            if (child->GetScale().x >= 20) continue;
            ++pupils;
            const Core::Rect pupil = child->GetBounds();
            const float cx = (pupil.minX + pupil.maxX) / 2, cy = (pupil.minY + pupil.maxY) / 2;
            // Just past the pupil's picture.
            const float ring = pupil.GetWidth() / 2 + 1.5f;
            for (int step = 0; step < 8; ++step) {
                const float a = static_cast<float>(step) * std::numbers::pi_v<float> / 4;
                const int x = static_cast<int>(std::floor(cx + ring * std::cos(a)));
                const int y = static_cast<int>(std::floor(cy + ring * std::sin(a)));
                EXPECT_GT(Brightness(first.At(x, y)), 200)
                    << "eye white round the pupil at " << cx << ", " << cy << " looking " << look << ", at " << x << ", " << y;
            }
        }
        EXPECT_EQ(pupils, 4);
    }
}

TEST_F(MiniGameLooksDrawnTest, TheSliderBoxLiesWithinItsRim) {
    Tables().SliderPuzzle = ContentMaker::SliderLevels();
    const auto core = Host(THolder<CSliderPuzzleMinigameCore>(new CSliderPuzzleMinigameCore(0)));
    const auto box = core->GetBox();
    const PixelBox back = Alone(*box->GetChildren().at(0), first).CoveredBounds(Window);
    const PixelBox rim = Alone(*box->GetCover()->GetChildren().at(0), second).CoveredBounds(Window);
    ASSERT_FALSE(back.Empty());
    ASSERT_FALSE(rim.Empty());
    // Its dark floor shows nowhere round the rim: the rim frames the box.
    EXPECT_GE(back.left, rim.left - 1);
    EXPECT_GE(back.top, rim.top - 1);
    EXPECT_LE(back.right, rim.right + 1);
    EXPECT_LE(back.bottom, rim.bottom + 1);
}

TEST_F(MiniGameLooksDrawnTest, TheTriviasFinalScoreIsDrawnOverNoQuestionOrAnswer) {
    Tables().TriviaPuzzle = ContentMaker::TriviaLevels();
    OpenScreen();
    const auto core = Host(THolder<CTriviaPuzzleMiniGameCore>(new CTriviaPuzzleMiniGameCore(0, screen)));
    const auto click = [&](const THolder<Core::UI::CControlBase>& control) {
        const Vector2 at = control->LocalToWorld({0, 0});
        MoveMouse(at);
        Click(at);
        RunSeconds(0.125f);
    };
    const std::size_t questions = core->GetQuestions().size();
    for (std::size_t q = 0; q < questions; ++q) {
        click(core->GetAnswers().at(q).front()->GetCheckBox());
        click(core->GetPuzzleScene()->GetNextButton());
        RunSeconds(q + 1 < questions ? 2.25f : 1.75f);
    }
    const auto score = FindRootChild<Anims::CIspyWinAnim>();
    ASSERT_TRUE(score);
    // The chalkboard's green, inside its 14-pixel wooden frame.
    PixelBox board{};
    for (const auto& child : core->GetPuzzleScene()->GetChildren())
        if (auto* sprite = dynamic_cast<Core::CSprite*>(child.Get()); sprite && sprite->GetTexture() == Textures::Minigames_Trivia_TriviaBack)
            board = Alone(*sprite, second).CoveredBounds(Window);
    ASSERT_GT(board.Width(), 0);
    constexpr int BoardFrame = 14;
    // The last question and its answers stay on show under it.
    EXPECT_GT(Alone(*core->GetQuestions().back(), second).CoveredPixels(Window), 0);
    for (const auto& answer : core->GetAnswers().back()) EXPECT_GT(Alone(*answer, second).CoveredPixels(Window), 0);
    // Through its growth, while it can be read.
    for (float t = 0; t < 4; t += 0.5f) {
        const auto caption = score->GetCaptionLabel();
        if (caption->GetWorldAlpha() >= 0.25f) {
            Alone(*caption, first);
            ASSERT_GT(first.CoveredPixels(Window), 0);
            const PixelBox ink = first.CoveredBounds(Window);
            EXPECT_GE(ink.left, board.left + BoardFrame) << "over the board's frame at " << t << " s";
            EXPECT_LE(ink.right, board.right - BoardFrame) << "over the board's frame at " << t << " s";
            for (std::size_t q = 0; q < questions; ++q) {
                EXPECT_EQ(Overlap(first, Alone(*core->GetQuestions()[q], second)), 0) << "question " << q << " at " << t << " s";
                for (const auto& answer : core->GetAnswers()[q])
                    EXPECT_EQ(Overlap(first, Alone(*answer, second)), 0) << "question " << q << " at " << t << " s";
            }
        }
        RunSeconds(0.5f);
    }
}

TEST_F(MiniGameLooksDrawnTest, TheCardsScoreCaptionReadsBesideTheLastPileAtTheEnd) {
    Tables().CardsPuzzle = ContentMaker::CardsLevels();
    const auto core = Host(THolder<CCardsPuzzleMiniGameCore>(new CCardsPuzzleMiniGameCore(0)));
    ASSERT_TRUE(RunUntilIdle());
    // The end: the score line plays, its caption sliding left towards the
    // last pile; it stays on the table's layer, under the piles' cards.
    core->Complete();
    RunSeconds(1.25f);
    const auto caption = core->GetScoreLabel()->GetChildren().front();
    const PixelBox ink = Alone(*caption, first).CoveredBounds(Window);
    ASSERT_FALSE(ink.Empty());
    for (const auto& pile : core->GetPiles()) {
        ASSERT_FALSE(pile.empty());
        EXPECT_EQ(Overlap(first, Alone(*pile.back()->GetScene(), second)), 0);
    }
    // Clear of the last pile's card by a few pixels, not touching it.
    const PixelBox card = Alone(*core->GetPiles().back().back()->GetScene(), second).CoveredBounds(Window);
    EXPECT_GE(ink.left, card.right + 2) << ink.left << " against " << card.right;
}

TEST_F(MiniGameLooksDrawnTest, TheGalleryCornerPanelLiesUnderNoGameButton) {
    const THolder<Anims::CPuzzlesScreen> gallery(new Anims::CPuzzlesScreen);
    gallery->SetPosition(512, 384);
    gallery->SetScene(Core::CScene::Create());
    THolder<Core::CComponent> panel;
    for (const auto& child : gallery->GetChildren())
        if (Core::HolderDynamicCast<Anims::CmenuCornerControl>(child)) panel = child;
    ASSERT_TRUE(panel);
    Alone(*panel, first);
    ASSERT_GT(first.CoveredPixels(Window), 0);
    for (const auto& [name, button] : gallery->GetButtonMap()) {
        // At its full size, as the mouse over it shows it.
        if (auto animation = Core::HolderDynamicCast<Core::CAnimation>(button)) animation->SetProgress(0.2f);
        EXPECT_EQ(Overlap(first, Alone(*button, second)), 0) << name;
    }
    gallery->Destroy();
}

}  // namespace
