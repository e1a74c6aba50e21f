// The font the rasteriser makes from DejaVu Sans at build time, read as
// the game reads any font.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "FontFixture.h"
#include "core/fonts/Label.h"
#include "core/tree/Scene.h"

using namespace Core;

namespace {

class RasterisedFontTest : public CoreTest::FontTest {
protected:
    TestSupport::ContentRootScope builtContent{std::filesystem::path(VT_BINARY_DIR) / "test_content"};
};

TEST_F(RasterisedFontTest, DejaVuLoadsAndALabelShowsItsGlyphsAtTheMeasuredWidth) {
    const std::string fileName = "Fonts/DejaVuSans_16.bin";
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(VT_BINARY_DIR) / "test_content" / fileName));
    auto font = GetFont(fileName);
    const std::wstring text = L"Vantorelle";
    for (wchar_t c : text) EXPECT_TRUE(font->HasGlyph(c)) << char(c);
    EXPECT_TRUE(font->HasGlyph(L'\u00e9'));

    // Cells are the advance wide and the line tall.
    auto bitmap = HolderDynamicCast<CBitmapFont>(font);
    const CGlyphInfo* v = bitmap->FindGlyph('V');
    const CGlyphInfo* l = bitmap->FindGlyph('l');
    ASSERT_TRUE(v && l);
    EXPECT_EQ(v->height, l->height);
    EXPECT_GT(v->width, l->width);
    EXPECT_GE(v->height, 16);

    const Vector2 size = font->MeasureText(text);
    EXPECT_GT(size.x, 60);
    EXPECT_LT(size.x, 110);
    EXPECT_EQ(size.y, v->height);
    EXPECT_EQ(font->MeasureText(L"Va\nVa").y, 2 * v->height + bitmap->GetLineSpacing());

    auto scene = CScene::Create();
    auto label = CLabel::Create(font, text, 2, 0xFFFFFFFF, 0, 0, 0, false);
    label->SetScene(scene);
    scene->Render();
    const auto quads = engine.Quads();
    ASSERT_EQ(quads.size(), text.size());
    float left = 1e9f, right = -1e9f;
    for (const auto& q : quads) {
        EXPECT_NE(q.texture, 0u);
        left = std::min(left, q.v[0].x);
        right = std::max(right, q.v[2].x);
    }
    // The first cell starts at the origin (odd widths one pixel in), the last ends at the measured width.
    EXPECT_LE(left, 1.0f);
    EXPECT_GE(left, 0.0f);
    EXPECT_FLOAT_EQ(right, size.x);
    EXPECT_TRUE(debug.Messages().empty()) << debug.Joined();

    // The 'V' cell of the page holds ink.
    auto sheet = v->texture->GetSheet();
    const std::uint8_t* alpha = sheet->GetAlphaMask();
    ASSERT_TRUE(alpha);
    const Rect r = v->texture->GetRect();
    int inked = 0;
    for (int y = static_cast<int>(r.minY); y < static_cast<int>(r.maxY); ++y)
        for (int x = static_cast<int>(r.minX); x < static_cast<int>(r.maxX); ++x)
            inked += alpha[y * sheet->GetWidth() + x] > 128;
    EXPECT_GT(inked, 10);
    label->Destroy();
}

}  // namespace
