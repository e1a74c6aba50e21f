// The outro's six photos over the sample content: every caption, the
// player's name in the widest a player can type, stays on its photo.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DrawnScreenFixture.h"
#include "anims/intro/OutroPhotos.h"
#include "core/render/Sprite.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "platform/WideString.h"
#include "screens/NewPlayerScreen.h"

namespace {

using ContentMaker::PixelBox;

// Each of the six outro photos is built on its own drawn screen, and every label found under its
// root must keep its painted ink at least Margin pixels inside the ink of the first sprite found
// there.
TEST(OutroCaptionsTest, EveryCaptionStaysOnItsPhoto) {
    constexpr int Margin = 8;
    // These are factories rather than built scenes, so each photo is created inside the
    // DrawnScreen that paints it.
    const std::function<Core::THolder<Core::CComponent>()> photos[] = {
        [] { return Core::THolder<Core::CComponent>(Anims::COutroAnim_1_base::Create()); },
        [] { return Core::THolder<Core::CComponent>(Anims::COutroAnim_2_base::Create()); },
        [] { return Core::THolder<Core::CComponent>(Anims::COutroAnim_3_base::Create()); },
        [] { return Core::THolder<Core::CComponent>(Anims::COutroAnim_4_base::Create()); },
        [] { return Core::THolder<Core::CComponent>(Anims::COutroAnim_5_base::Create()); },
        [] {
            // Only the sixth photo's label is rewritten: its Outro_6 text is formatted with a name
            // made of MaxNameLength copies of 'W'.
            auto photo = Anims::COutroAnim_6_base::Create();
            // As the outro writes it, for a name as wide as a name can be.
            const std::wstring name(CNewPlayerScreen::MaxNameLength, L'W');
            photo->GetLabel()->SetText(Core::Format(Core::GetText(L"Outro_6", L"Intro"), name));
            return Core::THolder<Core::CComponent>(photo);
        },
    };
    // This counts from 1, so failures name photos 1 to 6.
    int number = 0;
    for (const auto& build : photos) {
        ++number;
        DrawnTest::DrawnScreen screen(build);
        const auto sprites = DrawnTest::All<Core::CSprite>(screen.Root());
        ASSERT_FALSE(sprites.empty());
        const PixelBox photo = screen.InkBox(*sprites.front());  // the photo, the first child
        for (Core::CLabel* caption : DrawnTest::All<Core::CLabel>(screen.Root())) {
            const PixelBox ink = screen.InkBox(*caption);
            const std::string text = Platform::WideToUtf8(caption->GetText());
            // With an empty ink box the edge distances below would mean nothing, so the test stops
            // here.
            ASSERT_FALSE(ink.Empty()) << text;
            // Each check is a distance in pixels: with photo ink from 100 to 400, caption ink
            // starting at 105 fails here because 5 is less than 8.
            EXPECT_GE(ink.left - photo.left, Margin) << "photo " << number << ": \"" << text << "\"";
            EXPECT_GE(photo.right - ink.right, Margin) << "photo " << number << ": \"" << text << "\"";
            EXPECT_GE(ink.top - photo.top, Margin) << "photo " << number << ": \"" << text << "\"";
            EXPECT_GE(photo.bottom - ink.bottom, Margin) << "photo " << number << ": \"" << text << "\"";
        }
    }
}

}  // namespace
