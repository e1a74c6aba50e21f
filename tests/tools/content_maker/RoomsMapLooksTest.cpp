// The rooms map as a player sees it on the sample content, judged on the
// drawn pixels: an open room at rest shows its dark double over its picture
// and no name, and reads as a room of its own (its outline, its mark,
// standing out from the map's ground and from its frame); under
// the mouse or lit it shows its colours and its name, inside its frame. The
// text that greets a new room stays in the window, clear of the screen's
// frame, at every lock of the map; the gem beside the gem count is not
// hidden under the frame's top bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "DrawnFrame.h"
#include "DrawnScene.h"
#include "DrawnText.h"
#include "GameNames.h"
#include "anims/map/MapScreen.h"
#include "game/data/GameDataFile.h"
#include "hub/MapScreen.h"
#include "tests/screens/ScreenTest.h"

namespace {

using ContentMaker::DrawnFrame;
using ContentMaker::PixelBox;
using Core::THolder;

// The rooms' ids on the map, as the sample content names them.
std::vector<std::string> RoomIds() {
    std::vector<std::string> ids;
    for (const ContentMaker::NamedCaption& room : ContentMaker::Rooms()) ids.push_back(room.id);
    return ids;
}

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

    // The map with the rooms open, the first of them played and the next
    // level chosen; no gems to open more.
    THolder<CMapScreen> OpenWith(const std::vector<std::string>& rooms) {
        Player().OpenedRooms.clear();
        for (const std::string& room : rooms) Player().OpenedRooms.push_back(room + "_1_1");
        Player().PlayedScenes = {Player().OpenedRooms.front()};
        Player().LevelsPlayed = Player().RegularLevelsCompleted = 1;
        Player().Gems = 0;
        THolder<CMapScreen> map = Core::UI::CreateScreen<CMapScreen>();
        RunSeconds(1.0f);
        return map;
    }
    THolder<CMapScreen> OpenWithEveryRoom() { return OpenWith(RoomIds()); }

    void Paint(Core::CComponent& screen, DrawnFrame& frame) {
        ContentMaker::PaintScene(engine, *screen.GetScene(), frame, {0, 0, DrawnFrame::Width, DrawnFrame::Height});
    }
    void PaintAlone(Core::CComponent& node, DrawnFrame& frame) {
        ContentMaker::PaintNode(engine, node, frame, {0, 0, DrawnFrame::Width, DrawnFrame::Height});
    }

    // The room's frame, picture and dark double, told by their pictures' names.
    struct Parts {
        Core::CSprite *frame = nullptr, *picture = nullptr, *silhouette = nullptr;
    };
    static Parts PartsOf(CRoomButtonBase& button) {
        Parts parts;
        for (const auto& child : button.GetChildren()) {
            auto* sprite = dynamic_cast<Core::CSprite*>(child.Get());
            if (!sprite) continue;
            for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries()) {
                if (entry.holder->Get() != sprite->GetTexture().Get()) continue;
                const std::string path = entry.path;
                if (path.ends_with("Black.png")) parts.silhouette = sprite;
                else if (path.ends_with("Pic.png")) parts.picture = sprite;
                else parts.frame = sprite;
            }
        }
        return parts;
    }
};

bool Solid(std::uint32_t argb) { return (argb >> 24) >= 250; }
// Whether the pixel is drawn with some cover (alpha above a quarter).
bool Covered(std::uint32_t argb) { return (argb >> 24) > 64; }
int Channel(std::uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

bool SameColour(std::uint32_t a, std::uint32_t b) {
    for (int shift : {0, 8, 16})
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > 8) return false;
    return true;
}

// Of the pixels that `alone` paints solid, the share that `screen` shows in
// the same colour: what the whole screen draws later leaves them be.
float ShareShown(const DrawnFrame& screen, const DrawnFrame& alone, int& solid) {
    solid = 0;
    int shown = 0;
    for (int y = 0; y < DrawnFrame::Height; ++y)
        for (int x = 0; x < DrawnFrame::Width; ++x) {
            if (!Solid(alone.At(x, y))) continue;
            ++solid;
            if (SameColour(alone.At(x, y), screen.At(x, y))) ++shown;
        }
    return solid ? static_cast<float>(shown) / static_cast<float>(solid) : 0.0f;
}

float Median(std::vector<float> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

TEST_F(RoomsMapLooksTest, AnOpenRoomRestsUnderItsDarkDoubleAndShowsItsColoursAndNameUnderTheMouseOrLit) {
    const THolder<CMapScreen> map = OpenWith({"Entryway", "Library", "Kitchen"});
    const std::string lit = map->GetCurrentRoom(), resting = lit == "Kitchen" ? "Library" : "Kitchen";
    ASSERT_TRUE(lit == "Kitchen" || lit == "Library") << lit;
    // What the screen shows of the room: its double, its picture, its name.
    const auto shows = [&](CRoomButtonBase& button) {
        const Parts parts = PartsOf(button);
        EXPECT_TRUE(parts.picture && parts.silhouette);
        std::map<std::string, float> share;
        DrawnFrame screen, alone;
        Paint(*map, screen);
        int solid = 0;
        for (const auto& [what, node] : std::map<std::string, Core::CComponent*>{
                 {"double", parts.silhouette}, {"picture", parts.picture}, {"name", button.GetNameLabel().Get()}}) {
            if (!node) continue;
            PaintAlone(*node, alone);
            share[what] = ShareShown(screen, alone, solid);
            if (solid < 40) share[what] = 0;  // not drawn
        }
        return share;
    };
    const THolder<CRoomButtonBase> room = map->FindRoomButton(resting), current = map->FindRoomButton(lit);
    auto looks = shows(*room);
    EXPECT_GT(looks["double"], 0.95f) << "at rest the dark double lies over the picture";
    EXPECT_EQ(looks["name"], 0) << "at rest the name is hidden";

    room->OnMouseEnter();
    RunSeconds(0.5f);
    looks = shows(*room);
    EXPECT_EQ(looks["double"], 0);
    EXPECT_GT(looks["picture"], 0.8f) << "under the mouse the picture shows, the name over it";
    EXPECT_GT(looks["name"], 0.9f);
    room->OnMouseLeave();
    RunSeconds(0.5f);
    EXPECT_EQ(shows(*room)["name"], 0);

    looks = shows(*current);
    EXPECT_EQ(looks["double"], 0) << "the room of the next level is lit";
    EXPECT_GT(looks["picture"], 0.6f) << "the picture shows, the play button on its place";
    EXPECT_GT(looks["name"], 0.9f);
}

TEST_F(RoomsMapLooksTest, EveryRoomAtRestReadsAsARoomOfItsOwn) {
    const THolder<CMapScreen> map = OpenWithEveryRoom();
    // Every room at rest.
    for (const std::string& room : RoomIds()) map->FindRoomButton(room)->SetProgress(0);
    DrawnFrame screen, alone, ground;
    Paint(*map, screen);
    Core::CSprite* groundSprite = nullptr;
    for (const auto& child : map->GetMapAnim()->GetChildren())
        if (auto* sprite = dynamic_cast<Core::CSprite*>(child.Get()); sprite && sprite->GetTexture() == Textures::Map_Map)
            groundSprite = sprite;
    ASSERT_TRUE(groundSprite);
    PaintAlone(*groundSprite, ground);
    // Each double on a grid of cells: clear, its body or its mark.
    constexpr int Cells = 24;
    std::map<std::string, std::vector<int>> signatures;
    for (const std::string& room : RoomIds()) {
        SCOPED_TRACE(room);
        const THolder<CRoomButtonBase> button = map->FindRoomButton(room);
        const Parts parts = PartsOf(*button);
        ASSERT_TRUE(parts.frame && parts.picture && parts.silhouette);
        EXPECT_EQ(parts.silhouette->GetScale(), parts.picture->GetScale()) << "the double is the picture's size";
        EXPECT_EQ(parts.silhouette->GetPosition(), parts.picture->GetPosition());
        PaintAlone(*parts.silhouette, alone);
        const PixelBox box = alone.CoveredBounds({0, 0, DrawnFrame::Width, DrawnFrame::Height});
        ASSERT_FALSE(box.Empty());

        // Its outline is the room's, not its box: it leaves corners or a doorway clear.
        std::vector<float> inked;
        int solid = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                if (Solid(alone.At(x, y))) ++solid, inked.push_back(ContentMaker::Luminance(alone.At(x, y)));
        const float filled = static_cast<float>(solid) / static_cast<float>(box.Width() * box.Height());
        EXPECT_GT(filled, 0.5f);
        EXPECT_LT(filled, 0.95f) << "a box, not a room";
        // Dark, with a mark of its own in a lighter tone, still darker than the ground.
        const float body = Median(inked);
        EXPECT_LT(body, 0.05f);
        std::vector<float> marked;
        for (float l : inked)
            if (ContentMaker::ContrastRatio(l, body) > 1.6f) marked.push_back(l);
        EXPECT_GT(static_cast<int>(marked.size()), solid / 50) << "no mark";
        EXPECT_LT(Median(marked), 0.3f) << "a light mark";

        // It stands out from the map's ground it lies on and from its frame round it.
        PaintAlone(*parts.frame, alone);
        const PixelBox frame = alone.CoveredBounds({0, 0, DrawnFrame::Width, DrawnFrame::Height});
        std::vector<float> around, beneath;
        for (int y = frame.top; y < frame.bottom; ++y)
            for (int x = frame.left; x < frame.right; ++x) {
                const bool inBox = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
                if (!inBox && Solid(alone.At(x, y))) around.push_back(ContentMaker::Luminance(screen.At(x, y)));
                if (!inBox) beneath.push_back(ContentMaker::Luminance(ground.At(x, y)));
            }
        EXPECT_GT(ContentMaker::ContrastRatio(body, Median(beneath)), 4.0f) << "the double on the map's ground";
        EXPECT_GT(ContentMaker::ContrastRatio(body, Median(around)), 4.0f) << "the double in its frame";

        PaintAlone(*parts.silhouette, alone);
        std::vector<int>& cells = signatures[room];
        for (int cy = 0; cy < Cells; ++cy)
            for (int cx = 0; cx < Cells; ++cx) {
                const int x = box.left + (2 * cx + 1) * box.Width() / (2 * Cells);
                const int y = box.top + (2 * cy + 1) * box.Height() / (2 * Cells);
                const std::uint32_t p = alone.At(x, y);
                cells.push_back(!Solid(p) ? 0 : ContentMaker::ContrastRatio(ContentMaker::Luminance(p), body) > 1.6f ? 2 : 1);
            }
    }
    // No two alike.
    for (auto a = signatures.begin(); a != signatures.end(); ++a)
        for (auto b = std::next(a); b != signatures.end(); ++b) {
            int differ = 0;
            for (std::size_t i = 0; i < a->second.size(); ++i) differ += a->second[i] != b->second[i] ? 1 : 0;
            EXPECT_GE(differ, Cells * Cells / 30) << a->first << " and " << b->first << " look alike";
        }
}

TEST_F(RoomsMapLooksTest, EveryRoomsNameLitStaysInsideItsFrame) {
    const THolder<CMapScreen> map = OpenWithEveryRoom();
    for (const std::string& room : RoomIds()) {
        SCOPED_TRACE(room);
        const THolder<CRoomButtonBase> button = map->FindRoomButton(room);
        button->SetProgress(CMapScreen::LitProgress);
        DrawnFrame name, frame;
        PaintAlone(*button->GetNameLabel(), name);
        PaintAlone(*PartsOf(*button).frame, frame);
        const PixelBox screen{0, 0, DrawnFrame::Width, DrawnFrame::Height};
        const PixelBox ink = name.CoveredBounds(screen), card = frame.CoveredBounds(screen);
        ASSERT_FALSE(ink.Empty());
        EXPECT_TRUE(ink.left >= card.left && ink.top >= card.top && ink.right <= card.right && ink.bottom <= card.bottom)
            << "the name spans " << ink.left << ".." << ink.right << " x " << ink.top << ".." << ink.bottom
            << ", the frame " << card.left << ".." << card.right << " x " << card.top << ".." << card.bottom;
        button->SetProgress(0);
    }
}

TEST_F(RoomsMapLooksTest, TheNewRoomTextAtEveryLockStaysInTheWindowClearOfTheFrame) {
    // A new player's map: every room of a later stage has its lock.
    const THolder<CMapScreen> map = OpenWith({"Entryway"});
    DrawnFrame frame;
    Core::CSprite* frameSprite = nullptr;
    for (const auto& drawable : map->GetScene()->GetDrawables())
        if (auto* sprite = dynamic_cast<Core::CSprite*>(drawable.Get());
            sprite && sprite->GetTexture() == Textures::MainScreen_MainFrame)
            frameSprite = sprite;
    ASSERT_TRUE(frameSprite);
    PaintAlone(*frameSprite, frame);
    ASSERT_GT(frame.CoveredPixels({0, 0, DrawnFrame::Width, DrawnFrame::Height}), 2000);

    std::vector<Core::Vector2> locks;
    for (const auto& [group, list] : map->GetLockGroups())
        for (const auto& lock : list)
            if (std::find(locks.begin(), locks.end(), lock->GetPosition()) == locks.end()) locks.push_back(lock->GetPosition());
    ASSERT_EQ(locks.size(), RoomIds().size() - 1);
    for (const Core::Vector2& c : locks) {
        SCOPED_TRACE(testing::Message() << "the lock at " << c.x << ", " << c.y);
        map->ShowNewRoomLabel(c);
        const auto text = Core::HolderDynamicCast<Anims::CNewRoomUnlockedAnim>(map->GetMapAnim()->GetChildren().back());
        ASSERT_TRUE(text);
        ASSERT_EQ(text->GetPosition(), c);
        int frames = 0;
        for (; frames < 200 && text->GetParent(); ++frames) {
            DrawnFrame ink;
            PaintAlone(*text, ink);
            // A glyph's quad reaches a few pixels past its letter's ink.
            constexpr float GlyphSlack = 3;
            const Core::Rect reach = ContentMaker::DrawnBounds(*text);
            if (!reach.IsEmpty()) {
                ASSERT_TRUE(reach.minX >= -GlyphSlack && reach.minY >= -GlyphSlack &&
                            reach.maxX <= DrawnFrame::Width + GlyphSlack && reach.maxY <= DrawnFrame::Height + GlyphSlack)
                    << "the text runs off the window after " << frames << " frames";
            }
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
    const THolder<CMapScreen> map = OpenWith({"Entryway", "Library", "BackPorch"});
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
