#include <gtest/gtest.h>

#include "platform/WideString.h"

TEST(WideString, Utf8Conversions) {
    std::wstring text = L"Gr\u00FC\u00DFe \u4E16";
    EXPECT_EQ(Platform::Utf8ToWide(Platform::WideToUtf8(text)), text);
    EXPECT_EQ(Platform::WideToUtf8(L"abc"), "abc");
    EXPECT_EQ(Platform::Utf8ToWide("a\xC3"), L"a?");  // a cut sequence never reads past the end
}
