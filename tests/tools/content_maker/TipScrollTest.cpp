// The tutorial tips over the sample content, each on its scroll as the help
// rules write it (wrapped at 300 pixels, at 200 beside a picture): every
// line of every text on the scroll keeps apart from the others, stays on
// the scroll, and its light text reads on the scroll's dark ground.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawnScreenFixture.h"
#include "anims/hud/TutorialScroll.h"
#include "core/render/Sprite.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "platform/WideString.h"

namespace {

using ContentMaker::DrawnFrame;
using ContentMaker::PixelBox;

int Brightness(std::uint32_t p) { return (((p >> 16) & 0xFF) * 3 + ((p >> 8) & 0xFF) * 6 + (p & 0xFF)) / 10; }

TEST(TipScrollTest, EveryTipsLinesKeepApartOnTheScrollAndRead) {
    constexpr int LineGap = 2, Margin = 8;
    for (int number = 1; number <= 38; ++number) {
        const bool beside = number == 4 || number == 5 || number == 6 || number == 8 || number == 9;  // a picture's steps
        std::wstring text;
        DrawnTest::DrawnScreen screen([&] {
            // Read on the screen's own device, which holds the sample's texts.
            text = Core::GetText(Core::Format(std::wstring(L"tutorial_{0}"), number), L"Help");
            auto scroll = Anims::CtutorialScrollAnim::Create();
            const auto label = scroll->GetTextLabel();
            label->SetWrapWidth(beside ? 200.0f : 300.0f);
            if (beside) label->SetPosition(label->GetPosition() + Core::Vector2(40, 0));
            label->SetText(text);
            return Core::THolder<Core::CComponent>(scroll);
        });
        ASSERT_EQ(text.find(L"tutorial_"), std::wstring::npos) << "no text for tip " << number;
        const std::string tip = "tip " + std::to_string(number) + " \"" + Platform::WideToUtf8(text) + "\"";
        const auto sprites = DrawnTest::All<Core::CSprite>(screen.Root());
        ASSERT_FALSE(sprites.empty());
        const DrawnFrame ground = screen.Paint(*sprites.front());  // the scroll picture, the first child
        const PixelBox scroll = ground.CoveredBounds(DrawnTest::DrawnScreen::Screen());

        std::vector<PixelBox> lines;
        for (Core::CLabel* label : DrawnTest::All<Core::CLabel>(screen.Root()))
            for (Core::CComponent* line : DrawnTest::Lines(*label)) {
                const DrawnFrame& glyphs = screen.Paint(*line);
                const PixelBox ink = glyphs.CoveredBounds(DrawnTest::DrawnScreen::Screen());
                if (ink.Empty()) continue;
                EXPECT_TRUE(ink.left - scroll.left >= Margin && scroll.right - ink.right >= Margin &&
                            ink.top - scroll.top >= Margin && scroll.bottom - ink.bottom >= Margin)
                    << tip << ": a line runs off the scroll";
                int light = 0, clear = 0;
                for (int y = ink.top; y < ink.bottom; ++y)
                    for (int x = ink.left; x < ink.right; ++x) {
                        const std::uint32_t p = glyphs.At(x, y);
                        if ((p >> 24) < 250 || Brightness(p) < 200) continue;
                        ++light;
                        if (Brightness(ground.At(x, y)) < 110) ++clear;
                    }
                EXPECT_GE(clear, light * 9 / 10) << tip << ": light text on light ground";
                lines.push_back(ink);
            }
        for (std::size_t i = 0; i < lines.size(); ++i)
            for (std::size_t j = i + 1; j < lines.size(); ++j) {
                const PixelBox& a = lines[i];
                const PixelBox& b = lines[j];
                const bool apart = a.right + LineGap <= b.left || b.right + LineGap <= a.left ||
                                   a.bottom + LineGap <= b.top || b.bottom + LineGap <= a.top;
                EXPECT_TRUE(apart) << tip << ": two of its lines touch";
            }
    }
}

}  // namespace
