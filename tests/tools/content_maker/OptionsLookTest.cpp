// The options dialog over the sample content: its version line, drawn at
// 0.7 of its font, stands as tall as the smallest text a player reads, from
// the top of its capitals to the foot of its descenders.
#include <gtest/gtest.h>

#include <string>

#include "DrawnScreenFixture.h"
#include "LegibleText.h"
#include "anims/menus/Options.h"
#include "core/text/TextStore.h"
#include "platform/WideString.h"

namespace {

TEST(OptionsLookTest, TheVersionLineIsDrawnTallEnoughToRead) {
    std::wstring version;
    DrawnTest::DrawnScreen screen([&] {
        version = Core::GetText(L"ID", L"Version");
        return Core::THolder<Core::CComponent>(Anims::COptionsScreen::Create());
    });
    ASSERT_NE(version.find_first_of(L"gjpqy"), std::wstring::npos) << "a descender to measure by";
    Core::CLabel* line = nullptr;
    for (Core::CLabel* label : DrawnTest::All<Core::CLabel>(screen.Root()))
        if (label->GetText() == version) line = label;
    ASSERT_TRUE(line) << Platform::WideToUtf8(version);
    const ContentMaker::PixelBox ink = screen.InkBox(*line);
    EXPECT_GE(ink.Height(), ContentMaker::LegibleLineHeight) << Platform::WideToUtf8(version);
}

}  // namespace
