// A placeholder carries no name, save a control with no caption of its
// own, whose picture says what it does in the sample texts' words; that
// name keeps off what the scenes write on the picture, what they clear in
// it and what other pictures lay over it, so it never shows cut in half.
#include <gtest/gtest.h>

#include <cstring>

#include "ControlSymbols.h"
#include "PictureCuts.h"
#include "PictureLooks.h"
#include "platform/ContentFile.h"
#include "platform/Image.h"
#include "support/TestSupport.h"

namespace {

using ContentMaker::PixelBox;

constexpr const char* Font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Whether every pixel of the box has the colour of its first (alpha aside):
// no ink of a name lies there.
bool Blank(const ContentMaker::RgbaImage& image, const PixelBox& box) {
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (std::memcmp(image.At(x, y), image.At(box.left, box.top), 3) != 0) return false;
    return true;
}

ContentMaker::SurveyedDrawable Drawable(const std::string& picture, Core::Rect bounds, float alpha = 1) {
    ContentMaker::SurveyedDrawable drawable;
    drawable.picture = picture;
    drawable.bounds = bounds;
    drawable.pictureWidth = static_cast<int>(bounds.GetWidth());
    drawable.pictureHeight = static_cast<int>(bounds.GetHeight());
    drawable.alpha = alpha;
    return drawable;
}

// Whether every row of the box shows one colour wherever it is opaque: no
// ink of a name lies there (a background's gradient runs down the rows).
bool NoInk(const ContentMaker::RgbaImage& image, const PixelBox& box) {
    for (int y = box.top; y < box.bottom; ++y) {
        const std::uint8_t* first = nullptr;
        for (int x = box.left; x < box.right; ++x) {
            const std::uint8_t* pixel = image.At(x, y);
            if (pixel[3] < 255) continue;
            if (!first) first = pixel;
            else if (std::memcmp(pixel, first, 3) != 0) return false;
        }
    }
    return true;
}

TEST(PictureNamesTest, OnlyAControlWithoutCaptionIsNamedAndItsNameMovesOffWhatCoversIt) {
    ContentMaker::GlyphPainter painter(Font);
    const PixelBox inside{4, 4, 196, 96}, middle{50, 30, 150, 70};
    const auto plain = ContentMaker::PaintCataloguePicture("Images/Test/Backdrop.png", 200, 100, 1,
                                                           ContentMaker::PictureLook::Panel, painter);
    EXPECT_TRUE(Blank(plain, inside)) << "a panel carries no name";

    // An upgrade item's buy button: its tools picture says "Buy".
    constexpr const char* Tools = "Images/MainMenu/tools.png";
    EXPECT_EQ(ContentMaker::ControlNameOf(Tools), "Buy");
    EXPECT_EQ(ContentMaker::ControlNameOf("Images/MainScreen/TBPicture.png"), "") << "a cup says it, a name would be too small";
    const auto named = ContentMaker::PaintCataloguePicture(Tools, 200, 100, 1, ContentMaker::PictureLook::Panel, painter);
    EXPECT_FALSE(Blank(named, middle)) << "an uncovered name is centred";

    ContentMaker::PictureCut cut;
    cut.covered.push_back(middle);
    const auto moved = ContentMaker::PaintCataloguePicture(Tools, 200, 100, 1, ContentMaker::PictureLook::Panel, painter, cut);
    EXPECT_TRUE(Blank(moved, middle));
    EXPECT_FALSE(Blank(moved, inside)) << "the name goes along the bottom";

    cut.covered = {{0, 0, 200, 100}};
    const auto covered = ContentMaker::PaintCataloguePicture(Tools, 200, 100, 1, ContentMaker::PictureLook::Panel, painter, cut);
    EXPECT_TRUE(Blank(covered, inside));
}

// A panel drawn over a backdrop covers its rectangle; a frame only its bands;
// pictures drawn before the backdrop, glyphs, water and faint pictures cover
// nothing.
TEST(PictureNamesTest, PicturesDrawnAboveCoverTheBackdropWhereTheyAreOpaque) {
    ContentMaker::ScreenLayout layout;
    layout.drawables = {
        Drawable("Images/Test/Under.png", Core::Rect(0, 0, 400, 400)),
        Drawable("Images/Test/Backdrop.png", Core::Rect(0, 0, 400, 400)),
        Drawable("Images/Test/Panel.png", Core::Rect(100, 100, 200, 200)),
        Drawable("Images/MainScreen/MainFrame.png", Core::Rect(0, 0, 400, 400)),
        Drawable("Images/MainScreen/Water.png", Core::Rect(0, 0, 400, 400)),
        Drawable("Images/Test/Faint.png", Core::Rect(300, 300, 400, 400), 0.5f),
        Drawable("", Core::Rect(250, 250, 260, 260)),
    };
    const auto cuts = ContentMaker::PictureCuts({layout});
    const auto& covered = cuts.at("Images/Test/Backdrop.png").covered;
    ASSERT_EQ(covered.size(), 5u);  // the panel and the frame's four bands
    EXPECT_EQ(covered[0].left, 99);
    EXPECT_EQ(covered[0].right, 201);
    const int band = static_cast<int>(400 * 0.06 + 0.5);
    for (std::size_t i = 1; i < covered.size(); ++i) {
        const PixelBox& b = covered[i];
        const bool edge = b.right - b.left <= band + 2 || b.bottom - b.top <= band + 2;
        EXPECT_TRUE(edge) << "band " << i << ": " << b.left << ", " << b.top << ", " << b.right << ", " << b.bottom;
    }
}

// A picture some scene draws mirrored carries no name, not even a
// control's, and what covers it there lands on the mirrored side of its pixels.
TEST(PictureNamesTest, AMirroredPictureCarriesNoNameAndIsCoveredWhereItIsDrawn) {
    ContentMaker::ScreenLayout layout;
    auto figure = Drawable("Images/Test/Figure.png", Core::Rect(0, 0, 200, 100));
    figure.flipX = true;
    layout.drawables = {figure, Drawable("Images/Test/Panel.png", Core::Rect(0, 0, 50, 100))};
    const auto cuts = ContentMaker::PictureCuts({layout});
    const ContentMaker::PictureCut& cut = cuts.at("Images/Test/Figure.png");
    EXPECT_TRUE(cut.mirrored);
    ASSERT_EQ(cut.covered.size(), 1u);
    EXPECT_GE(cut.covered[0].left, 145) << "the panel on the screen's left lies on the picture's right";
    EXPECT_EQ(cut.covered[0].right, 200);

    ContentMaker::GlyphPainter painter(Font);
    const auto painted = ContentMaker::PaintCataloguePicture("Images/MainMenu/tools.png", 200, 100, 1,
                                                             ContentMaker::PictureLook::Panel, painter, cut);
    EXPECT_TRUE(Blank(painted, {4, 4, 196, 96})) << "a control's name too";
}

// A picture on a scrolling layer is covered wherever the still frame above
// it may lie as the player scrolls; a picture on the same layer moves with
// it and covers it only where it lies.
TEST(PictureNamesTest, AScrollingPictureIsCoveredAcrossTheWholeScroll) {
    ContentMaker::ScreenLayout layout;
    auto scrolling = [](const std::string& picture, Core::Rect bounds) {
        auto drawable = Drawable(picture, bounds);
        drawable.scrollMin = {-100, 0};
        drawable.scrollMax = {100, 0};
        return drawable;
    };
    layout.drawables = {scrolling("Images/Test/Ground.png", Core::Rect(300, 0, 700, 100)),
                        scrolling("Images/Test/Tree.png", Core::Rect(600, 0, 650, 100)),
                        Drawable("Images/Test/Still.png", Core::Rect(0, 0, 350, 100))};
    const auto cuts = ContentMaker::PictureCuts({layout});
    const auto& covered = cuts.at("Images/Test/Ground.png").covered;
    ASSERT_EQ(covered.size(), 2u);
    EXPECT_EQ(covered[0].left, 299);
    EXPECT_EQ(covered[0].right, 351) << "the tree covers its own place only";
    EXPECT_EQ(covered[1].left, 0);
    EXPECT_EQ(covered[1].right, 151) << "the still panel reaches 100 pixels further as the ground scrolls left";
}

// The built tree: frames, panels, boards, backgrounds, decorations and
// pictures under captions carry no name (the player once read "ExitMenu",
// "Frame", "LevelSummaryWindow", "RewardCaptionFrame", "GrassCenter",
// "Entryway_1" and "lightQuestList" on them); the mansion's trophy button
// shows a cup, the whole picture tall, with no name on a plate beneath it
// (one 38 pixels wide was too small to read).
TEST(PictureNamesTest, TheTreesPanelsCarryNoNameAndTheTrophyButtonShowsItsCup) {
    auto read = [](const std::string& picture) {
        std::vector<std::uint8_t> bytes;
        std::string error;
        Platform::Image decoded;
        ContentMaker::RgbaImage image(1, 1);
        if (!Platform::ReadWholeFile(TestSupport::ContentDir() / picture, bytes, error) ||
            !Platform::DecodeImage(bytes, decoded, error)) {
            ADD_FAILURE() << picture << ": " << error;
            return image;
        }
        image = ContentMaker::RgbaImage(decoded.width, decoded.height);
        for (int i = 0; i < decoded.width * decoded.height; ++i) {
            const std::uint32_t p = decoded.pixels[static_cast<std::size_t>(i)];
            std::uint8_t* out = image.At(i % decoded.width, i / decoded.width);
            out[0] = p & 0xFF, out[1] = (p >> 8) & 0xFF, out[2] = (p >> 16) & 0xFF, out[3] = p >> 24;
        }
        return image;
    };
    for (const char* picture : {"Images/MainMenu/ExitMenu.png", "Images/MainMenu/Frame.png",
                                "Images/MainMenu/LevelSummaryWindow.png", "Images/Ui/RewardCaptionFrame.png",
                                "Images/Ui/ISpyScreen/GrassCenter.png", "Images/MainScreen/lightQuestList.png",
                                "Scenes/Entryway/Entryway_1/background.png", "Images/Dialogs/TextBox.png",
                                "Images/TrophyScreen/PopUp1.png", "Images/MainMenu/TelegraphButtons/TelegraphButton3.png",
                                "Images/Map/Rooms/Entryway.png"}) {
        // Inside the border, which a dark text panel draws a few pixels wide.
        const ContentMaker::RgbaImage image = read(picture);
        EXPECT_TRUE(NoInk(image, {8, 8, image.width - 8, image.height - 8})) << picture;
    }
    const ContentMaker::RgbaImage cup = read("Images/MainScreen/TBPicture.png");
    EXPECT_FALSE(NoInk(cup, {0, 0, cup.width, cup.height}));
    const std::uint8_t* foot = cup.At(cup.width / 2, cup.height - 3);
    EXPECT_EQ(foot[3], 255) << "the cup's foot stands on the picture's bottom";
    EXPECT_FALSE(foot[0] == 250 && foot[1] == 240 && foot[2] == 210) << "no name plate";
}

// The statistics' tips panel hangs below the board: it starts where the
// board and the frame round it end, so it covers none of them, painted
// whole below that, and stays a plain panel where no board crosses its top.
TEST(PictureNamesTest, AHungPanelStartsWhereTheBoardAboveItEnds) {
    constexpr const char* Hung = "Images/MainMenu/LevelSummaryWindow.png";
    ContentMaker::ScreenLayout layout;
    layout.drawables = {
        Drawable("Images/Test/Board.png", Core::Rect(100, 0, 300, 200)),
        Drawable("Images/Test/BoardFrame.png", Core::Rect(80, 0, 320, 230)),
        Drawable(Hung, Core::Rect(50, 150, 350, 450)),
    };
    const auto cuts = ContentMaker::PictureCuts({layout});
    ASSERT_EQ(cuts.at(Hung).hungRows, 80);

    ContentMaker::GlyphPainter painter(Font);
    const auto image = ContentMaker::PaintCataloguePicture(Hung, 300, 300, 1, ContentMaker::PictureLook::HungPanel,
                                                           painter, cuts.at(Hung));
    for (const int x : {0, 150, 299}) {
        EXPECT_EQ(image.At(x, 79)[3], 0) << x;
        EXPECT_EQ(image.At(x, 80)[3], 255) << x;
        EXPECT_EQ(image.At(x, 299)[3], 255) << x;
    }
    EXPECT_NE(std::memcmp(image.At(150, 80), image.At(150, 90), 3), 0) << "its border runs along its new top";

    // A board beside the panel's middle, or one that reaches past its middle, leaves it whole.
    layout.drawables[0].bounds = Core::Rect(0, 0, 180, 200);
    layout.drawables[1].bounds = Core::Rect(100, 0, 300, 320);
    EXPECT_EQ(ContentMaker::PictureCuts({layout}).at(Hung).hungRows, 0);
}

// The story's speaker stands on the left of the dialog, drawn mirrored: no
// name that would read backwards.
TEST(PictureNamesTest, TheMirroredSpeakerOfTheStoryCarriesNoName) {
    const char* picture = "Images/Dialogs/Characters/Bill Zuzerizov_1.png";
    std::vector<std::uint8_t> bytes;
    std::string error;
    Platform::Image decoded;
    ASSERT_TRUE(Platform::ReadWholeFile(TestSupport::ContentDir() / picture, bytes, error)) << error;
    ASSERT_TRUE(Platform::DecodeImage(bytes, decoded, error)) << error;
    const std::uint32_t first = decoded.pixels[static_cast<std::size_t>(20 * decoded.width + 20)];
    for (int y = 20; y < decoded.height - 20; ++y)
        for (int x = 20; x < decoded.width - 20; ++x)
            ASSERT_EQ(decoded.pixels[static_cast<std::size_t>(y * decoded.width + x)] & 0xFFFFFF, first & 0xFFFFFF)
                << "ink at " << x << ", " << y;
}

}  // namespace
