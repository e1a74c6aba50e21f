// The options dialog over the sample content: its version line, drawn at
// 0.7 of its font (smaller on purpose, so the surveys let it under their
// capital height), still stands 11 px from the top of its capitals to the
// foot of its descenders, as tall as a line of the level's items counter.
#include <gtest/gtest.h>

#include <string>

#include "DrawnScreenFixture.h"
#include "anims/menus/Options.h"
#include "core/text/TextStore.h"
#include "platform/WideString.h"

namespace {

constexpr int VersionLineHeight = 11;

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
    EXPECT_GE(ink.Height(), VersionLineHeight) << Platform::WideToUtf8(version);
}

}  // namespace
