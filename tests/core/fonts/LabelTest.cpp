/*
 * Checks CLabel, which lays out a FontTest font's glyphs in a single glyph container held as its
 * child. Each line of the text is its own container inside that one. Alignment shifts lines and
 * the block, a blend kind or an explicit pair sets the sprites' blending, and each setter rebuilds
 * the container. Scene tests check that the rebuilt glyphs follow the label's layer and
 * visibility, and Clone must reproduce every setting and the same layout.
 */
#include <gtest/gtest.h>

#include "FontFixture.h"
#include "core/fonts/Label.h"
#include "core/tree/Scene.h"

using namespace Core;

namespace {

class LabelTest : public CoreTest::FontTest {
protected:
    void SetUp() override {
        CoreTest::FontTest::SetUp();
        // 'W' 100 x 20, 'w' 60 x 20, 'a' 10 x 20, ' ' 6 x 20.
        font = MakeFont({Glyph('W', 100, 20), Glyph('w', 60, 20), Glyph('a', 10, 20), Glyph(' ', 6, 20)});
    }

    // The x offset of each line container, which is where horizontal alignment shows.
    static std::vector<float> LineXs(const THolder<CLabel>& label) {
        std::vector<float> xs;
        for (const auto& line : label->GetGlyphContainer()->GetChildren()) xs.push_back(line->GetPosition().x);
        return xs;
    }

    THolder<CBitmapFont> font;
};

TEST_F(LabelTest, AlignmentMovesEachLineByItsWidthAndTheBlockByItsHeight) {
    struct Case {
        int horizontal, vertical;
        std::vector<float> xs;
        float y;
    } cases[] = {
        {0, 0, {0, 0}, 0},
        {2, 0, {-50, -30}, 0},
        {1, 0, {-100, -60}, 0},
        {0, 2, {0, 0}, -20},  // the block spans y -10 to 30
        {0, 1, {0, 0}, -40},
        {7, 7, {0, 0}, 0},
    };
    for (const auto& c : cases) {
        auto label = CLabel::Create(font, L"W\nw", 2, 0xFFFFFFFF, c.horizontal, c.vertical, 0, false);
        EXPECT_EQ(LineXs(label), c.xs) << c.horizontal;
        EXPECT_EQ(label->GetGlyphContainer()->GetPosition().y, c.y) << c.vertical;
        EXPECT_EQ(label->GetLineCount(), 2);
        label->Destroy();
    }
}

TEST_F(LabelTest, BlendModes) {
    auto label = CLabel::Create(font, L"a", 0, 0xFFFFFFFF, 0, 0, 0, false);
    auto glyph = CoreTest::Lines(label->GetGlyphContainer()).at(0).at(0);
    // Kind 0 gives a source blend of 5.
    EXPECT_EQ(glyph->GetSrcBlend(), 5);
    EXPECT_EQ(label->GetBlendMode(), 0);

    auto plain = CLabel::Create(font, L"a", 7, 0xFFFFFFFF, 0, 0, 0, false);
    // Kind 7 is not a known kind and gives the pair (1, 6), which is reported as mode 2.
    EXPECT_EQ(plain->GetSrcBlend(), 1);
    EXPECT_EQ(plain->GetDstBlend(), 6);
    EXPECT_EQ(plain->GetBlendMode(), 2);

    auto odd = CLabel::CreateWithBlend(font, L"a", 2, 2, 0xFFFFFFFF, 0, 0, 0, false);
    // An explicit pair that matches no kind is reported as mode 4.
    EXPECT_EQ(odd->GetBlendMode(), 4);
    auto before = odd->GetGlyphContainer();
    odd->SetBlendMode(7);  // keeps the pair, still rebuilds
    EXPECT_EQ(odd->GetSrcBlend(), 2);
    EXPECT_EQ(odd->GetDstBlend(), 2);
    EXPECT_NE(odd->GetGlyphContainer(), before);
    // The replaced container is detached from the label.
    EXPECT_FALSE(before->GetParent());
    odd->SetSrcBlend(5);
    odd->SetDstBlend(1);
    // The pair (5, 1) is reported as mode 1, the same mode kind 1 gives.
    EXPECT_EQ(odd->GetBlendMode(), 1);
    for (auto* l : {&label, &plain, &odd}) (*l)->Destroy();
}

TEST_F(LabelTest, SettersRebuild) {
    auto label = CLabel::CreateEmpty();
    EXPECT_EQ(label->GetLineCount(), 0);
    label->SetText(L"aa aa");
    EXPECT_EQ(label->GetLineCount(), 0);  // no font yet
    label->SetFont(font);
    EXPECT_EQ(label->GetLineCount(), 1);
    label->SetWrapWidth(35);
    // With a wrap width of 35, "aa aa" breaks at the space into two lines.
    EXPECT_EQ(label->GetLineCount(), 2);
    label->SetTextArea(0, 500);
    // The text area replaces the wrap width of 35, and the text fits one line again.
    EXPECT_EQ(label->GetLineCount(), 1);
    label->SetColor(0xFF00FF00);
    // A colour change is applied to the sprites that already exist.
    EXPECT_EQ(CoreTest::Lines(label->GetGlyphContainer()).at(0).at(0)->GetColor(), 0xFF00FF00u);
    label->SetRaw(true);
    label->SetText(L"^^FF0000a");
    // Raw: the code is plain text ('^' and 'F' are not in the font), so 'a' keeps the label's colour.
    EXPECT_EQ(CoreTest::Lines(label->GetGlyphContainer()).at(0).at(0)->GetColor(), 0xFF00FF00u);
    // A string that is not a reference is kept as the text itself.
    label->SetTextRef(L"not a reference");
    EXPECT_EQ(label->GetText(), L"not a reference");
    label->SetText(L"");
    EXPECT_EQ(label->GetLineCount(), 0);
    // Empty text leaves no lines, but the glyph container is kept.
    EXPECT_EQ(label->GetChildren().size(), 1u);  // the one glyph container, never more
    label->Destroy();
    // Destroy releases the glyph container.
    EXPECT_FALSE(label->GetGlyphContainer());
}

TEST_F(LabelTest, GlyphsFollowTheLabelInItsScene) {
    auto scene = CScene::Create();
    auto root = CContainer::Create();
    root->SetScene(scene);
    auto label = CLabel::Create(font, L"aa", 2, 0xFFFFFFFF, 0, 0, 0, false);
    label->SetLayer(5);
    root->AddChild(label);
    // One drawable per glyph, each taking the label's layer.
    ASSERT_EQ(scene->GetDrawables().size(), 2u);
    EXPECT_EQ(scene->GetDrawables()[0]->GetLayer(), 5);

    // A hidden label's new glyphs stay hidden.
    label->SetVisible(false);
    label->SetText(L"aaa");
    // Glyphs rebuilt while the label is hidden are not added to the scene.
    EXPECT_TRUE(scene->GetDrawables().empty());
    label->SetVisible(true);
    EXPECT_EQ(scene->GetDrawables().size(), 3u);

    label->SetText(L"a");
    // Rebuilding removes the old glyphs from the scene rather than adding alongside them.
    EXPECT_EQ(scene->GetDrawables().size(), 1u);
    root->Destroy();
    EXPECT_TRUE(scene->GetDrawables().empty());
}

TEST_F(LabelTest, CloneCopiesEverything) {
    CTextEntry entry;
    entry.id = L"Caption";
    entry.text = L"aa aa";
    entry.offsetX = 3;
    entry.size = 2;
    // The arguments after the entry are the blend pair (5, 1), the colour, horizontal 2, vertical
    // 1, a wrap width of 35 and raw set to true.
    auto label = CLabel::CreateFromEntry(font, entry, 5, 1, 0xFF123456, 2, 1, 35, true);
    label->SetPosition(10, 20);
    label->SetAngle(0.5f);
    label->SetLayer(4);
    label->SetVisible(false);

    auto clone = HolderDynamicCast<CLabel>(label->Clone());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->GetText(), L"aa aa");
    EXPECT_EQ(clone->GetTextEntry().id, L"Caption");
    EXPECT_EQ(clone->GetTextEntry().size, 2);
    EXPECT_EQ(clone->GetFont(), label->GetFont());
    EXPECT_EQ(clone->GetHorizontalAlignment(), 2);
    EXPECT_EQ(clone->GetVerticalAlignment(), 1);
    EXPECT_EQ(clone->GetBlendMode(), 1);
    EXPECT_EQ(clone->GetColor(), 0xFF123456u);
    EXPECT_TRUE(clone->IsRaw());
    EXPECT_FALSE(clone->IsVisible());
    EXPECT_EQ(clone->GetLayer(), 4);
    EXPECT_EQ(clone->GetPosition(), Vector2(10, 20));
    EXPECT_EQ(clone->GetAngle(), 0.5f);
    // The clone wraps at 35, just as the original does.
    EXPECT_EQ(clone->GetLineCount(), 2);
    EXPECT_EQ(LineXs(clone), LineXs(label));
    label->Destroy();
    clone->Destroy();
}

}  // namespace
