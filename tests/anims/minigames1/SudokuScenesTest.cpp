// The sudoku's scenes: the digit folders by index, the empty cell, the page's
// anchor, the article's texts and the number picker's frames.

#include <cstring>
#include <string>

#include "anims/minigames1/Sudoku.h"
#include "anims/minigames1/SudokuPicker.h"
#include "core/fonts/Label.h"
#include "registry/ResourceFolders.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CSprite;
using Core::THolder;

// The catalogue's holder of an image path.
THolder<Core::CTextureResource> Texture(const std::string& path) {
    // A linear scan of the texture catalogue by exact path.
    for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries())
        if (path == entry.path) return *entry.holder;
    // A non-fatal failure plus a null holder, so the caller's comparison fails instead of the test
    // stopping.
    ADD_FAILURE() << "no image " << path;
    return nullptr;
}

// The fixture is typed on the three digit folders.
class SudokuScenesTest
    : public AnimsTest::FolderSceneTest<SudokuRightNumbers, SudokuRedNumbers, SudokuGameNumbers> {
protected:
    // Whether a made object is an X (the object is taken apart after).
    template <class X>
    static bool Is(THolder<Core::CContainer> made) {
        // The cast is checked before Destroy, so callers can pass a freshly created object
        // straight in.
        const bool is = Core::HolderDynamicCast<X>(made) != nullptr;
        made->Destroy();
        return is;
    }

    // The digit that index `digit - 1` of the folder makes, checked to be
    // the class of set `set` through its picture.
    template <class Folder>
    void ExpectDigits(int set, const char* imageFolder) {
        ASSERT_EQ(Folder::Count(), 9u);
        for (int digit = 1; digit <= 9; ++digit) {
            // Folder index digit − 1 makes digit `digit`. For example, index 5 makes six.
            THolder<Core::CContainer> number = Folder::At(digit - 1)->Create();
            ASSERT_EQ(number->GetChildren().size(), 1u);
            auto picture = Child<CSprite>(number, 0);
            // For set 2 and digit 9, the path ends in SudokuRedNumbers\SudokuNumber2_9.png.
            const std::string image = std::string(".\\Images\\Minigames\\Sudoku\\") + imageFolder +
                                      "\\SudokuNumber" + std::to_string(set) + "_" + std::to_string(digit) + ".png";
            EXPECT_EQ(picture->GetTexture(), Texture(image)) << image;
            EXPECT_EQ(picture->GetPosition(), Core::Vector2(0, 0));
            // Every digit's picture sits at the origin on layer 300.
            EXPECT_EQ(picture->GetLayer(), 300);
            number->Destroy();
        }
    }
};

TEST_F(SudokuScenesTest, FolderIndexNMinusOneMakesDigitNInEverySet) {
    ExpectDigits<SudokuRightNumbers>(1, "SudokuRightNumbers");
    ExpectDigits<SudokuRedNumbers>(2, "SudokuRedNumbers");
    ExpectDigits<SudokuGameNumbers>(3, "SudokuGameNumbers");
    EXPECT_TRUE(Is<CSudokuNumber1_1>(SudokuRightNumbers::At(0)->Create()));
    EXPECT_TRUE(Is<CSudokuNumber2_9>(SudokuRedNumbers::At(8)->Create()));
    // Set 3's index 5 is its digit six, matching the class name.
    EXPECT_TRUE(Is<CSudokuNumber3_6>(SudokuGameNumbers::At(5)->Create()));
    // The red and the entered six differ in size.
    THolder<CSudokuNumber2_6> red = CSudokuNumber2_6::Create();
    THolder<CSudokuNumber3_6> entered = CSudokuNumber3_6::Create();
    // The red six is drawn at 27 by 31 and the entered six at 28 by 30.
    EXPECT_EQ(Child<CSprite>(red, 0)->GetScale(), Core::Vector2(27, 31));
    EXPECT_EQ(Child<CSprite>(entered, 0)->GetScale(), Core::Vector2(28, 30));
    red->Destroy();
    entered->Destroy();
}

TEST_F(SudokuScenesTest, EmptyCellIsA48PixelSquareAndThePageAnchorsTheGrid) {
    THolder<CSudokuEmptycell> cell = CSudokuEmptycell::Create();
    Core::Rect bounds = cell->GetBounds();
    // The cell's bounds are 48 by 48.
    EXPECT_FLOAT_EQ(bounds.GetWidth(), 48);
    EXPECT_FLOAT_EQ(bounds.GetHeight(), 48);
    cell->SetProgress(0.46f);  // its three keys all hold the build pose
    EXPECT_EQ(PoseOf(*cell->GetChildren()[0]), (std::vector<float>{0, 0, 0.75f, 0.75f, 0, 1}));

    THolder<CsudokuWallpaperAnim> page = CsudokuWallpaperAnim::Create();
    // The page's place sits at (-41, -177).
    EXPECT_EQ(page->GetPlace()->GetPosition(), Core::Vector2(-41, -177));
    EXPECT_EQ(Child<CSprite>(page, 1)->GetTexture(), Textures::Minigames_Sudoku_NewspaperTexture);
    EXPECT_EQ(Child<CSprite>(page, 2)->GetTexture(), Textures::Minigames_Sudoku_NewspaperName);
    EXPECT_FALSE(page->IsPlaying());
    cell->Destroy();
    page->Destroy();
}

TEST_F(SudokuScenesTest, PickerListsTheNineDigitFramesInReadingOrderThenTheClearFrame) {
    THolder<CSudokuNumbersScreen> picker = CSudokuNumbersScreen::Create();
    const PartList& frames = picker->GetFrames();
    EXPECT_EQ(&picker->GetFrames(), &frames);
    ASSERT_EQ(frames.size(), 10u);
    // Nine digit frames in a 3×3 grid, laid out row by row about 30 pixels apart. The clear frame
    // is last, below the middle column at y 60.
    const Core::Vector2 places[] = {{-30, -29}, {0, -29}, {29, -29}, {-30, 1}, {0, 1},
                                    {29, 1},    {-30, 30}, {0, 30},  {29, 30}, {-1, 60}};
    for (std::size_t i = 0; i < 10; ++i) {
        // Frames start at child 2, after the big frame and child 1.
        EXPECT_EQ(frames[i], picker->GetChildren()[i + 2]);
        EXPECT_EQ(frames[i]->GetPosition(), places[i]) << i;
        // Every frame is hidden until shown, and all share layer 500.
        EXPECT_EQ(frames[i]->GetAlpha(), 0);
        EXPECT_EQ(frames[i]->GetLayer(), 500);
    }
    // The big frame covers every field: the pop-up's click area.
    Core::Rect big = picker->GetChildren()[0]->GetBounds();
    // The big frame spans from (-46, -45) to (44, 75), around all ten frames.
    EXPECT_EQ(big, Core::Rect(-46, -45, 44, 75));
    EXPECT_EQ(picker->GetChildren()[0]->GetLayer(), 450);
    // The big frame and child 1 lie below the frames at 450 and 490.
    EXPECT_EQ(picker->GetChildren()[1]->GetLayer(), 490);
    EXPECT_FALSE(picker->IsPlaying());
    picker->Destroy();
}

// The article reads the texts of the "Minigames" document when it is built.
class SudokuArticleTest : protected TestSupport::TempDirHolder, public AnimsTest::SceneTest {
protected:
    // Base classes are initialised in declaration order, so the temporary directory exists before
    // SceneTest is given its path.
    SudokuArticleTest() : SceneTest(dir.Path()) {}
};

TEST_F(SudokuArticleTest, LabelsShowTheTextsOfTheMinigamesDocument) {
    // The document must be written before Create, because the article reads its texts while being
    // built.
    dir.Write("Texts/Minigames.xml",
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextDocument><texts>\n"
              "<text ID=\"SudokuMainArticleCaptionText\" Text=\"Headline\"/>\n"
              "<text ID=\"SudokuNoMagicText\" Text=\"Hidden\"/>\n"
              "<text ID=\"SudokuArticle1CaptionText\" Text=\"Caption one\"/>\n"
              "<text ID=\"SudokuArticle1Text\" Text=\"Body one\"/>\n"
              "<text ID=\"SudokuArticle1FooterText\" Text=\"Footer one\"/>\n"
              "</texts></TextDocument>\n");
    THolder<CSudokuArticle1> article = CSudokuArticle1::Create();
    ASSERT_EQ(article->GetChildren().size(), 5u);
    EXPECT_EQ(article->GetCaptionLabel()->GetText(), L"Caption one");
    EXPECT_EQ(article->GetTextLabel()->GetText(), L"Body one");
    EXPECT_EQ(article->GetFooterLabel()->GetText(), L"Footer one");
    auto headline = Child<Core::CLabel>(article, 0);
    auto hidden = Child<Core::CLabel>(article, 1);
    EXPECT_EQ(headline->GetText(), L"Headline");
    EXPECT_EQ(PoseOf(*headline), (std::vector<float>{-8, -220, 0.8f, 0.8f, 0, 1}));
    EXPECT_EQ(hidden->GetText(), L"Hidden");
    // The "Hidden" label carries its text but is built invisible.
    EXPECT_EQ(hidden->GetAlpha(), 0);
    EXPECT_EQ(article->GetCaptionLabel()->GetHorizontalAlignment(), 2);
    EXPECT_EQ(article->GetTextLabel()->GetHorizontalAlignment(), 0);
    // All five labels share layer 400.
    for (const auto& label : article->GetChildren()) EXPECT_EQ(label->GetLayer(), 400);
    EXPECT_EQ(article->GetTextLabel()->GetWrapWidth(), 0);
    article->Destroy();
}

}  // namespace
