#include <gtest/gtest.h>

#include "platform/WideString.h"

TEST(WideString, Utf16RoundTripIsLittleEndianUnits) {
    std::wstring text = L"Zoë \u20AC\u0416";
    std::vector<std::uint8_t> bytes;
    Platform::AppendUtf16LE(bytes, text);
    ASSERT_EQ(bytes.size(), text.size() * 2);
    EXPECT_EQ(bytes[0], 'Z');
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[8], 0xAC);  // U+20AC, low byte first
    EXPECT_EQ(bytes[9], 0x20);
    EXPECT_EQ(Platform::ReadUtf16LE(bytes.data(), text.size()), text);
}

TEST(WideString, Utf8Conversions) {
    std::wstring text = L"Gr\u00FC\u00DFe \u4E16";
    EXPECT_EQ(Platform::Utf8ToWide(Platform::WideToUtf8(text)), text);
    EXPECT_EQ(Platform::WideToUtf8(L"abc"), "abc");
    EXPECT_EQ(Platform::Utf8ToWide("a\xC3"), L"a?");  // a cut sequence never reads past the end
}
