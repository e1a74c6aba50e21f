// The sample's mouse pointers point where the game takes the click: each
// picture is drawn at its hot spot (the pointer scene's origin is the mouse
// point) and is clear round its shape, so it hides little of what it is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "anims/hud/Cursors.h"
#include "anims/menus/Cursors.h"
#include "platform/ContentFile.h"
#include "platform/Image.h"
#include "support/ContentPicture.h"
#include "support/TestSupport.h"

namespace {

int AlphaAt(const Platform::Image& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return 0;
    return static_cast<int>(image.pixels[static_cast<std::size_t>(y) * image.width + x] >> 24);
}

TEST(PointerPicturesTest, EachPointerIsDrawnAtItsHotSpotOnClearGround) {
    const struct {
        const char* file;
        Core::THolder<Core::CContainer> scene;
    } pointers[] = {
        {"Images/MainMenu/Cursor.png", Anims::CCursor::Create()},
        {"Images/MainMenu/HintCursor.png", Anims::CHintCursor::Create()},
        {"Images/Ui/handCursor.png", Anims::CHandCursor::Create()},
        {"Images/Ui/blockedCursor.png", Anims::CblockedCursorAnim::Create()},
    };
    for (const auto& pointer : pointers) {
        SCOPED_TRACE(pointer.file);
        const Platform::Image image = TestSupport::ReadContentPicture(pointer.file);
        ASSERT_GT(image.width, 0);
        const Core::CComponent& picture = *pointer.scene->GetChildren().front();
        const int spotX = static_cast<int>(picture.GetScale().x / 2 - picture.GetPosition().x);
        const int spotY = static_cast<int>(picture.GetScale().y / 2 - picture.GetPosition().y);
        int nearSpot = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) nearSpot = std::max(nearSpot, AlphaAt(image, spotX + dx, spotY + dy));
        EXPECT_GE(nearSpot, 200) << "nothing drawn at the hot spot " << spotX << "," << spotY;
        int clear = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) clear += AlphaAt(image, x, y) == 0 ? 1 : 0;
        EXPECT_GT(clear, image.width * image.height / 4) << "the pointer covers its whole box";
        pointer.scene->Destroy();
    }
}

}  // namespace
