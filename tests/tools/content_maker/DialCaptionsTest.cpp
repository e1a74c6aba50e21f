// The main menu's dial over the sample content: each of the six captions
// is written on its own knob, not beside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawnScreenFixture.h"
#include "anims/menus/MainMenu.h"
#include "anims/menus/Telegraph.h"
#include "platform/WideString.h"

namespace {

using ContentMaker::DrawnFrame;
using ContentMaker::PixelBox;

TEST(DialCaptionsTest, EachCaptionStandsOnItsOwnKnob) {
    DrawnTest::DrawnScreen screen([] { return Core::THolder<Core::CComponent>(Anims::CMainMenuScreen::Create()); });
    auto& menu = dynamic_cast<Anims::CMainMenuScreen&>(screen.Root());
    const Core::THolder<Anims::CTelegraphAnim> dial = menu.GetTelegraph();
    const auto& knobs = dial->GetButtons();
    std::vector<Core::CLabel*> captions;
    for (const auto& child : dial->GetChildren())
        if (auto* label = dynamic_cast<Core::CLabel*>(child.Get())) captions.push_back(label);
    ASSERT_EQ(knobs.size(), 6u);
    // Pairing caption k with knob k below relies on the labels standing among the dial's children
    // in the same order as its buttons.
    ASSERT_EQ(captions.size(), knobs.size());  // in command order, as the knobs

    for (std::size_t k = 0; k < knobs.size(); ++k) {
        const std::string name = Platform::WideToUtf8(captions[k]->GetText());
        // Kept as a copy because `Paint` returns the fixture's one shared frame, which the knob's
        // painting below overwrites.
        const DrawnFrame caption = screen.Paint(*captions[k]);
        const PixelBox box = caption.CoveredBounds(DrawnTest::DrawnScreen::Screen());
        ASSERT_FALSE(box.Empty()) << name;
        const DrawnFrame& knob = screen.Paint(*knobs[k]);
        int ink = 0, onKnob = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x) {
                // Pixels under alpha 64 are faint edges and are skipped; each remaining caption
                // pixel counts as ink, and as on its knob when the knob's own painting is at least
                // that opaque at the same spot.
                if ((caption.At(x, y) >> 24) < 64) continue;
                ++ink;
                if ((knob.At(x, y) >> 24) >= 64) ++onKnob;
            }
        // At least 95 percent of the ink must lie on the knob, in integer steps: 400 ink pixels
        // need 380.
        EXPECT_GE(onKnob, ink * 95 / 100) << name << ": " << onKnob << " of its " << ink << " pixels on its knob";
    }
}

}  // namespace
