// Every room's first level over the sample content, its room alive a
// moment (its lights lit, its ambience running): nothing of the room is
// drawn over a hidden item, so every item and the name on it reads whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DrawnFrame.h"
#include "DrawnScene.h"
#include "DrawnScreenFixture.h"
#include "core/UI/CreateScreen.h"
#include "game/objects/ISpyGameObject.h"
#include "ispy/GameScreen.h"
#include "platform/WideString.h"
#include "tests/screens/ScreenTest.h"

namespace {

using ContentMaker::DrawnFrame;
using ContentMaker::PixelBox;

class RoomPicturesTest : public ScreensTest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The tutorial flag is set on the player MakePlayer has just made, so the two must stay in
        // this order.
        MakePlayer();
        CProfileManager::Instance().GetCurrentPlayer().ShowTutorial = false;
    }
};

TEST_F(RoomPicturesTest, NothingOfTheRoomIsDrawnOverAHiddenItem) {
    std::vector<std::string> rooms;
    // A folder counts as a room only when it holds its first level's file, e.g.
    // Scenes/Kitchen/Kitchen_1_1.xml.
    for (const auto& entry : std::filesystem::directory_iterator(TestSupport::ContentDir() / "Scenes"))
        if (entry.is_directory() && std::filesystem::exists(entry.path() / (entry.path().filename().string() + "_1_1.xml")))
            rooms.push_back(entry.path().filename().string());
    ASSERT_GE(rooms.size(), 20u);
    // Two frames reused for every item and every drawable checked against it.
    DrawnFrame item, over;
    for (const std::string& room : rooms) {
        // The command line names the level the game screen opens, e.g. "Kitchen_1_1".
        CProfileManager::Instance().GetCommandLine() = room + "_1_1";
        auto game = Core::UI::CreateScreen<ISpy::CGameScreen>();
        RunSeconds(1);
        const auto& drawn = game->GetScene()->GetDrawables();
        for (const auto& object : game->GetBoard()->GetScene()->GetObjects()) {
            // Only visible objects marked as game objects are checked, and those with an empty box
            // are skipped.
            if (!object->HasAttribute("GameObject") || !object->IsVisible()) continue;
            const PixelBox box = PixelBox::Of(object->GetBounds());
            if (box.Empty()) continue;
            ContentMaker::PaintNode(engine, *object, item, box);
            // The room's pictures and effects drawn after the item's own.
            std::size_t last = 0;
            // last becomes the index of the last drawable under the item. If none lies under it,
            // last stays 0 and the scan below starts at index 1.
            for (std::size_t i = 0; i < drawn.size(); ++i)
                if (ContentMaker::IsUnder(*drawn[i], *object)) last = i;
            for (std::size_t i = last + 1; i < drawn.size(); ++i) {
                Core::CDrawableBase& d = *drawn[i];
                // Skips drawables of the HUD and of the board's own scene, and any whose bounds
                // miss the item's.
                if (ContentMaker::IsUnder(d, *game->GetHud()) || ContentMaker::IsUnder(d, *game->GetBoard()->GetScene()) ||
                    !Core::Rect::Intersects(d.GetBounds(), object->GetBounds()))
                    continue;
                ContentMaker::PaintNode(engine, d, over, box);
                int covered = 0;
                for (int y = box.top; y < box.bottom; ++y)
                    for (int x = box.left; x < box.right; ++x)
                        if ((item.At(x, y) >> 24) >= 64 && (over.At(x, y) >> 24) >= 64) ++covered;
                EXPECT_EQ(covered, 0) << room << ": " << ContentMaker::NodeName(d) << " in "
                                      << (d.GetParent() ? ContentMaker::NodeName(*d.GetParent()) : std::string())
                                      << " is drawn over " << Platform::WideToUtf8(object->GetName());
            }
        }
        // Every screen is closed and one frame run before the next room's level is opened.
        Core::UI::CScreenManager::Instance().CloseAll();
        Frame();
    }
}

}  // namespace
