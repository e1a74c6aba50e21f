// The rooms map as a player sees it on the sample content, judged on the
// drawn pixels: the rooms already played keep their names, the text that
// greets a new room stays clear of the screen's frame at the window's edge,
// and the gem beside the gem count is not hidden under the frame's top bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawnFrame.h"
#include "DrawnScene.h"
#include "anims/map/MapScreen.h"
#include "game/data/GameDataFile.h"
#include "hub/MapScreen.h"
#include "tests/screens/ScreenTest.h"

namespace {

using ContentMaker::DrawnFrame;
using ContentMaker::PixelBox;
using Core::THolder;

class RoomsMapLooksTest : public ScreensTest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        CGameData sample;
        ASSERT_TRUE(ReadGameDataFile(sample, L"gamedata.bin"));
        CGameData::Instance().Lists = sample.Lists;
        ASSERT_TRUE(CProfileManager::Instance().LoadSceneProject());
        MakePlayer();
    }
    static CPlayerProfile& Player() { return CProfileManager::Instance().GetCurrentPlayer(); }

    // The map after the entryway and the library were played, a third room
    // opened and chosen next; no gems to open more.
    THolder<CMapScreen> OpenAfterTwoRooms() {
        Player().OpenedRooms = {"Entryway_1_1", "Library_1_1", "BackPorch_1_1"};
        Player().PlayedScenes = {"Entryway_1_1", "Library_1_1"};
        Player().LevelsPlayed = Player().RegularLevelsCompleted = 2;
        Player().Gems = 0;
        THolder<CMapScreen> map = Core::UI::CreateScreen<CMapScreen>();
        RunSeconds(1.0f);
        return map;
    }

    void Paint(Core::CComponent& screen, DrawnFrame& frame) {
        ContentMaker::PaintScene(engine, *screen.GetScene(), frame, {0, 0, DrawnFrame::Width, DrawnFrame::Height});
    }
    void PaintAlone(Core::CComponent& node, DrawnFrame& frame) {
        ContentMaker::PaintNode(engine, node, frame, {0, 0, DrawnFrame::Width, DrawnFrame::Height});
    }
};

// Whether the pixel is drawn with some cover (alpha above a quarter).
bool Covered(std::uint32_t argb) { return (argb >> 24) > 64; }

// Of the pixels that `alone` paints solid, the share that `screen` shows in
// the same colour: what the whole screen draws later leaves them be.
float ShareShown(const DrawnFrame& screen, const DrawnFrame& alone, int& solid) {
    solid = 0;
    int shown = 0;
    for (int y = 0; y < DrawnFrame::Height; ++y)
        for (int x = 0; x < DrawnFrame::Width; ++x) {
            const std::uint32_t a = alone.At(x, y), s = screen.At(x, y);
            if ((a >> 24) < 250) continue;
            ++solid;
            bool same = true;
            for (int shift : {0, 8, 16}) {
                const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((s >> shift) & 0xFF);
                if (d > 8 || d < -8) same = false;
            }
            if (same) ++shown;
        }
    return solid ? static_cast<float>(shown) / static_cast<float>(solid) : 0.0f;
}

TEST_F(RoomsMapLooksTest, RoomsPlayedBeforeShowTheirNamesInEveryPose) {
    const THolder<CMapScreen> map = OpenAfterTwoRooms();
    ASSERT_EQ(map->GetCurrentRoom(), "BackPorch");
    for (const char* room : {"Entryway", "Library"}) {
        SCOPED_TRACE(room);
        const THolder<CRoomButtonBase> button = map->FindRoomButton(room);
        ASSERT_TRUE(button);
        const THolder<Core::CComponent> name = button->GetNameLabel();
        // The pose at rest, and again after the mouse came and went.
        for (const bool hovered : {false, true}) {
            if (hovered) {
                button->OnMouseEnter();
                RunSeconds(0.5f);
                button->OnMouseLeave();
                RunSeconds(0.5f);
            }
            DrawnFrame screen, text;
            Paint(*map, screen);
            PaintAlone(*name, text);
            int solid = 0;
            EXPECT_GT(ShareShown(screen, text, solid), 0.9f) << "hovered " << hovered;
            EXPECT_GT(solid, 40) << "the name is not drawn";
        }
    }
}

TEST_F(RoomsMapLooksTest, TheNewRoomTextByTheWindowsEdgeStaysClearOfTheFrame) {
    const THolder<CMapScreen> map = OpenAfterTwoRooms();
    // The frame alone: the screen's top layer.
    DrawnFrame frame;
    Core::CSprite* frameSprite = nullptr;
    for (const auto& drawable : map->GetScene()->GetDrawables())
        if (auto* sprite = dynamic_cast<Core::CSprite*>(drawable.Get());
            sprite && sprite->GetTexture() == Textures::MainScreen_MainFrame)
            frameSprite = sprite;
    ASSERT_TRUE(frameSprite);
    PaintAlone(*frameSprite, frame);
    ASSERT_GT(frame.CoveredPixels({0, 0, DrawnFrame::Width, DrawnFrame::Height}), 2000);

    // The rooms nearest the window's right, top and left edges.
    for (const char* room : {"GardenShed", "Pergola", "Attic", "BackPorch"}) {
        SCOPED_TRACE(room);
        const THolder<CRoomButtonBase> button = map->FindRoomButton(room);
        map->ShowNewRoomLabel(button->GetPosition() + button->GetPicture()->GetPosition());
        const auto& children = map->GetMapAnim()->GetChildren();
        const THolder<Anims::CNewRoomUnlockedAnim> text = Core::HolderDynamicCast<Anims::CNewRoomUnlockedAnim>(children.back());
        ASSERT_TRUE(text);
        int frames = 0;
        for (; frames < 200 && text->GetParent(); ++frames) {
            DrawnFrame ink;
            PaintAlone(*text, ink);
            for (int y = 0; y < DrawnFrame::Height; ++y)
                for (int x = 0; x < DrawnFrame::Width; ++x)
                    if (Covered(ink.At(x, y)) && Covered(frame.At(x, y)))
                        FAIL() << "the frame covers the text at (" << x << ", " << y << ") after " << frames << " frames";
            RunSeconds(kFrameTime * 4);
        }
        EXPECT_FALSE(text->GetParent()) << "the text never went";
        EXPECT_GT(frames, 20);
    }
}

TEST_F(RoomsMapLooksTest, TheGemBesideTheGemCountShowsWhole) {
    const THolder<CMapScreen> map = OpenAfterTwoRooms();
    Core::CSprite* gem = nullptr;
    for (const auto& child : map->GetGemsInterface()->GetChildren()) {
        auto* sprite = dynamic_cast<Core::CSprite*>(child.Get());
        if (sprite && sprite->GetTexture() == Textures::Map_Gem) gem = sprite;
    }
    ASSERT_TRUE(gem);
    DrawnFrame screen, alone;
    Paint(*map, screen);
    PaintAlone(*gem, alone);
    int solid = 0;
    EXPECT_GT(ShareShown(screen, alone, solid), 0.95f);
    EXPECT_GT(solid, 200);
}

}  // namespace
