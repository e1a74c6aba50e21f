// The wallpapers gallery with its wallpaper buttons and icons, and the
// scrolling credits.

#include <algorithm>
#include <string>
#include <vector>

#include "anims/hud/Buttons.h"
#include "anims/hud/Places.h"
#include "anims/menus/Credits.h"
#include "anims/menus/PagingButtons.h"
#include "anims/menus/Wallpapers.h"
#include "anims/minigames2/Frame.h"
#include "core/fonts/Label.h"
#include "core/render/ClipRect.h"
#include "core/render/Sprite.h"
#include "core/text/TextStore.h"
#include "tests/anims/menus/MenuSceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::ExpectRows;
using AnimsTest::IsA;
using AnimsTest::PoseOf;
using Core::CLabel;
using Core::THolder;
using Platform::DrawCall;

using GalleryAndCreditsSceneTest = AnimsTest::MenuSceneTest;

// The gallery screen is built stopped, and its eleven child rows are checked in child order. The
// picture children, the table child at 6 and the named parts are then matched to those same
// indices, so adding or moving a child shifts every index used below.
TEST_F(GalleryAndCreditsSceneTest, TheGalleryHoldsItsAlbumPreviewStripAnchorAndButtons) {
    THolder<CWallpapersScreen> screen = CWallpapersScreen::Create();
    EXPECT_FALSE(screen->IsPlaying());
    ExpectRows(*screen, {{{9, -30, 1, 1, 0, 1}, 31},
                         {{0, 333, 1, 1, 0, 1}, 200},
                         {{0, -32, 910, 642, 0, 1}, 30},
                         {{0, 0, 1024, 768, 0, 1}, 200},
                         {{-443, 320, 1, 1, 0, 1}, 220},
                         {{452, 320, 1, 1, 0, 1}, 220},
                         {{0, 0, 1, 1, 0, 1}, 0},
                         {{9, -30, 770, 564, 0, 1}, 220},
                         {{358, 328, 1, 1, 0, 1}, 220},
                         {{-357, 332, 1, 1, 0, 1}, 220},
                         {{9, -30, 748, 562, 0, 1}, 31}},
               0);
    // Only the children that are plain pictures are listed here. Child 6 is the table, and the
    // remaining indices belong to the parts checked next.
    const struct {
        std::size_t child;
        std::string image;
    } pictures[] = {{2, ".\\Images\\MainMenu\\WallpaperScreen\\Album.dds"},
                    {3, ".\\Images\\Minigames\\MinigameScreen\\UI.png"},
                    {7, ".\\Images\\MainMenu\\WallpaperScreen\\Corners.png"},
                    {10, ".\\Images\\MainMenu\\WallpaperScreen\\Shadow.png"}};
    // The streamed index names the failing child, since a string mismatch alone would not say
    // which of the four pictures is wrong.
    for (const auto& p : pictures) EXPECT_EQ(ImageOf(screen->GetChildren()[p.child].Get()), p.image) << p.child;
    EXPECT_TRUE(IsA<CTableScreenAnim>(screen->GetChildren()[6]));

    // Each getter must return the very child at its index, and that child must be of the expected
    // class. The function pointer lets one loop check a different class per part.
    const struct {
        THolder<Core::CComponent> part;
        std::size_t child;
        bool (*isA)(const THolder<Core::CComponent>&);
    } parts[] = {{screen->GetPlace(), 0, &IsA<CPlace>},
                 {screen->GetControlPlace(), 1, &IsA<CControlPlace>},
                 {screen->GetBackButton(), 4, &IsA<CRoundButtonBase>},
                 {screen->GetSetButton(), 5, &IsA<CRoundButtonBase>},
                 {screen->GetRightButton(), 8, &IsA<CbtnRight>},
                 {screen->GetLeftButton(), 9, &IsA<CbtnLeft>}};
    for (const auto& p : parts) {
        EXPECT_EQ(p.part, screen->GetChildren()[p.child]) << p.child;
        EXPECT_TRUE(p.isA(p.part)) << p.child;
    }
    // Its creation made the five controls its child controls, in child order.
    const std::vector<THolder<Core::UI::CControlBase>> controls{screen->GetControlPlace(), screen->GetBackButton(),
                                                                screen->GetSetButton(), screen->GetRightButton(),
                                                                screen->GetLeftButton()};
    // std::equal with both ranges also fails when the lengths differ, so an extra or missing child
    // control is caught as well as a wrong order.
    EXPECT_TRUE(std::equal(controls.begin(), controls.end(), screen->GetChildControls().begin(),
                           screen->GetChildControls().end()));

    // The corner frame is drawn at 770 x 564 around the preview's centre,
    // over the album and under nothing of the preview.
    const std::vector<DrawCall> calls = DrawAt(screen, {512, 384});
    // Drawn at (512, 384), child 7's offset (9, -30) puts the quad's centre at 512 + 9 = 521 and
    // 384 - 30 = 354, keeping its own 770 x 564 size.
    const auto corner = std::find_if(calls.begin(), calls.end(), [&](const DrawCall& c) {
        return c.kind == DrawCall::Kind::Quad && QuadBox(c) == std::vector<float>{521, 354, 770, 564};
    });
    // Only the quad's presence is checked, not where it falls in the draw order.
    EXPECT_NE(corner, calls.end());
}

// The hosted button has two children: the hit target first and the icon at layer 1 above it. Its
// look lasts 0.8 s and it starts stopped.
TEST_F(GalleryAndCreditsSceneTest, AWallpaperButtonIsHitOnlyOverItsRectangleWhichMovesWithTheIcon) {
    THolder<CWallpaperButton> button = Hosted(CWallpaperButton::Create());
    button->SetPosition(300, 300);
    THolder<CWallpaperIconAnim> icon = button->GetIconAnim();
    ASSERT_EQ(button->GetChildren().size(), 2u);
    EXPECT_EQ(icon, button->GetChildren()[1]);
    EXPECT_EQ(icon->GetLayer(), 1);
    THolder<Core::CComponent> area = button->GetHitTarget();
    EXPECT_EQ(area, button->GetChildren()[0]);
    EXPECT_EQ(ImageOf(area.Get()), ".\\Images\\Ui\\black_hole.png");
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_EQ(button->GetLength(), 0.8f);
    EXPECT_FALSE(button->IsPlaying());

    // x, min y, max y of the hit rectangle and the icon's y, from the button's origin.
    // A played look may end one frame past its range (the step hands its
    // whole time to the keys): frames of 1 ms keep that below half a pixel.
    auto expectAt = [&](float minY, float maxY, float iconY, float tolerance = 1e-3f) {
        // In every state the rectangle spans 255 to 345, 90 pixels wide around the button's x of
        // 300. Only its vertical edges and the icon move. The hit target keeps alpha 0 throughout,
        // so it takes the mouse while never being seen.
        const Core::Rect r = area->GetBounds();
        EXPECT_NEAR(r.minX, 255, 1e-3f);
        EXPECT_NEAR(r.maxX, 345, 1e-3f);
        EXPECT_NEAR(r.minY, 300 + minY, tolerance);
        EXPECT_NEAR(r.maxY, 300 + maxY, tolerance);
        EXPECT_NEAR(icon->GetPosition().y, iconY, tolerance);
        EXPECT_EQ(area->GetAlpha(), 0);
    };
    {
        SCOPED_TRACE("enabled");
        // Freshly enabled, the rectangle runs 128 pixels from -32 to 96, taller than the 64 pixels
        // from -32 to 32 left after the hover-out below.
        expectAt(-32, 96, 0);
    }
    // 50 pixels below the origin hovers the freshly enabled button.
    MouseAt(300, 350, 0.01f);
    EXPECT_TRUE(button->IsMouseOver());
    // 0.3 s of 0.01 s frames lets the hover-in look finish. The icon rises 10 pixels, and both
    // edges of the rectangle rise with it, from -32 and 96 to -42 and 86.
    Play(0.3f, 0.01f);
    {
        SCOPED_TRACE("hover-in");
        expectAt(-42, 86, -10);
    }
    // Pressing and releasing leave the icon raised.
    Frame(host, Platform::FrameInput().Press(1), 0.001f);
    Play(0.3f, 0.001f);
    Frame(host, Platform::FrameInput().Release(1), 0.001f);
    Play(0.3f, 0.001f);
    {
        SCOPED_TRACE("pressed and released");
        expectAt(-42, 86, -10, 0.5f);
    }
    // The pointer moves far outside. After the hover-out look the icon is back at 0, and the
    // rectangle keeps its top at -32 but ends at 32.
    MouseAt(500, 500, 0.01f);
    Play(0.3f, 0.01f);
    {
        SCOPED_TRACE("hover-out");
        expectAt(-32, 32, 0);
    }
    // 350 now lies past the rectangle's bottom of 300 + 32 = 332, so the point that hovered the
    // fresh button no longer does.
    MouseAt(300, 350, 0.01f);
    EXPECT_FALSE(button->IsMouseOver());
}

// The icon holds no child controls itself yet is one of the button's child controls. Its own
// children are a place for a thumbnail and a 112 x 68 back picture.
TEST_F(GalleryAndCreditsSceneTest, TheThumbnailIsNotHitAndTheIconKeepsTheTagItsCreatorWrote) {
    THolder<CWallpaperButton> button = Hosted(CWallpaperButton::Create());
    button->SetPosition(300, 300);
    THolder<CWallpaperIconAnim> icon = button->GetIconAnim();
    EXPECT_EQ(icon->GetChildControls().size(), 0u);
    ASSERT_EQ(icon->GetChildren().size(), 2u);
    THolder<CPlace> place = icon->GetPlace();
    EXPECT_EQ(place, icon->GetChildren()[0]);
    EXPECT_EQ(ImageOf(icon->GetChildren()[1].Get()), ".\\Images\\MainMenu\\WallpaperScreen\\iconBack.png");
    EXPECT_EQ(PoseOf(*icon->GetChildren()[1]), (std::vector<float>{0, 0, 112, 68, 0, 0}));
    EXPECT_TRUE(std::find(button->GetChildControls().begin(), button->GetChildControls().end(),
                          THolder<Core::UI::CControlBase>(icon)) != button->GetChildControls().end());

    // Scaled to 100 x 76 around x = 300, the thumbnail spans 250 to 350 and so covers x = 348.
    auto thumbnail = Core::CSprite::Create(Textures::Ui_black_hole, 2, 0xFFFFFFFFu);
    thumbnail->SetScale(100, 76);
    place->AddChild(thumbnail);
    // Over the thumbnail's right edge, outside the 90-pixel-wide rectangle.
    MouseAt(348, 300, 0.01f);
    Play(0.3f, 0.01f);
    // The hit rectangle ends at 345, so the pointer over the thumbnail does not hover the button
    // and the icon stays at y = 0.
    EXPECT_FALSE(button->IsMouseOver());
    EXPECT_EQ(icon->GetPosition().y, 0);

    // Tag starts at 0. A write through one holder is read back through the holder the button
    // returns, so both refer to the same icon.
    EXPECT_EQ(icon->Tag, 0);
    icon->Tag = 6;
    EXPECT_EQ(button->GetIconAnim()->Tag, 6);
}

TEST_F(GalleryAndCreditsSceneTest, TheCreditsScrollThroughTheirBandEveryFiftySeconds) {
    THolder<CCreditsScreen> credits = CCreditsScreen::Create();
    // The background sits at 0, and the two labels at 1 and 3 each follow a clip rectangle, at 2
    // and 4. The last clip rectangle has the top layer, 10.
    ExpectRows(*credits, {{{0, 0, 1024, 768, 0, 1}, 0},
                          {{0, 348, 1, 1, 0, 1}, 1},
                          {{0, 0, 1026, 600, 0, 1}, 0},
                          {{0, 350, 0.91f, 0.917f, 0, 1}, 1},
                          {{0, 0, 1024, 798, 0, 1}, 10}},
               0);
    EXPECT_EQ(ImageOf(credits->GetChildren()[0].Get()), ".\\Images\\Ui\\black_hole.png");
    EXPECT_TRUE(IsA<Core::CClipRect>(credits->GetChildren()[2]));
    EXPECT_TRUE(IsA<Core::CClipRect>(credits->GetChildren()[4]));
    // Child<CLabel> takes a child by index as a label, so both texts can be checked in one
    // table-driven loop.
    auto text = Child<CLabel>(credits, 1), captions = Child<CLabel>(credits, 3);
    const struct {
        THolder<CLabel> label;
        const wchar_t* reference;
        const char* font;
        int blend;
        std::uint32_t colour;
    } labels[] = {{text, L"UI.Credits", ".\\Fonts\\Boris_17W.bin", 3, 0x00000000u},
                  {captions, L"UI.CreditsCaptions", ".\\Fonts\\Boris_18.bin", 0, 0xFFFFFFFFu}};
    for (const auto& l : labels) {
        SCOPED_TRACE(l.font);
        // The expected text is resolved through the store from the key, so the check follows
        // whatever the store holds rather than fixed words.
        EXPECT_EQ(l.label->GetText(), Core::ResolveText(l.reference));
        EXPECT_GT(l.label->GetLineCount(), 10);  // long enough to be seen rising
        EXPECT_EQ(l.label->GetFont(), Core::GetFont(l.font));
        EXPECT_EQ(l.label->GetBlendMode(), l.blend);
        EXPECT_EQ(l.label->GetColor(), l.colour);
        EXPECT_EQ(l.label->GetHorizontalAlignment(), 2);
        EXPECT_EQ(l.label->GetVerticalAlignment(), 0);
    }
    EXPECT_TRUE(credits->IsPlaying());
    // A 50 s length with loop count -1 keeps repeating, and the steps below cross that 50 s wrap.
    EXPECT_EQ(credits->GetLength(), 50);
    EXPECT_EQ(credits->GetLoopCount(), -1);

    // Seconds from the build and the texts' y; the clip rectangle never moves.
    const struct {
        float seconds, textY, captionsY;
    } steps[] = {{25, -526, -520}, {24.5f, -1382.52f, -1372.6f}, {0.5f, 348, 350}, {0.5f, 330.52f, 332.6f}};
    for (const auto& s : steps) {
        Play(s.seconds, 0.5f);
        EXPECT_NEAR(text->GetPosition().y, s.textY, 1e-2f) << s.seconds;
        EXPECT_NEAR(captions->GetPosition().y, s.captionsY, 1e-2f) << s.seconds;
        // Only the first clip rectangle's pose is checked at each step, and it stays at 1026 x
        // 600.
        EXPECT_EQ(PoseOf(*credits->GetChildren()[2]), (std::vector<float>{0, 0, 1026, 600, 0, 1}));
    }
    EXPECT_TRUE(credits->IsPlaying());

    // One pass, as from the outro: it stops at the end positions.
    credits->SetLoopCount(0);
    // With loop count 0, 60 s runs past the 50 s end. Play stops and the texts hold exactly their
    // end values, compared without tolerance.
    Play(60, 0.5f);
    EXPECT_FALSE(credits->IsPlaying());
    EXPECT_EQ(text->GetPosition().y, -1400);
    EXPECT_EQ(captions->GetPosition().y, -1390);
    credits->Destroy();
}

TEST_F(GalleryAndCreditsSceneTest, TheFirstClipConfinesTheTextsToTheBandAndTheSecondEndsClipping) {
    THolder<CCreditsScreen> credits = CCreditsScreen::Create();
    Play(10, 0.5f);  // the text's top is now inside the band
    const std::vector<DrawCall> calls = DrawAt(credits, {512, 384});
    std::vector<std::size_t> clips;
    // This collects the indices of the clip calls in draw order. The second one has a zero
    // rectangle.
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i].kind == DrawCall::Kind::Clip) clips.push_back(i);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0], 1u);  // after the unclipped background
    EXPECT_EQ(QuadBox(calls[0]), (std::vector<float>{512, 384, 1024, 768}));
    const DrawCall& band = calls[clips[0]];
    // Drawn at (512, 384), the 1026 x 600 band gives x = 512 - 513 = -1 and y = 384 - 300 = 84.
    EXPECT_EQ(std::vector<int>({band.x, band.y, band.width, band.height}), std::vector<int>({-1, 84, 1026, 600}));
    const DrawCall& off = calls[clips[1]];
    EXPECT_EQ(std::vector<int>({off.x, off.y, off.width, off.height}), std::vector<int>({0, 0, 0, 0}));
    EXPECT_GT(clips[1] - clips[0], 1u);  // the glyphs of both texts between them
    // Nothing is drawn after clipping ends, so the top-layer clip child contributes only that
    // call.
    EXPECT_EQ(clips[1], calls.size() - 1);

    // An unfilled picture holder draws nothing.
    THolder<CCreditsWallpaperAnim> picture = CCreditsWallpaperAnim::Create();
    // A credits picture holder created on its own has no children and yields no draw calls at all.
    EXPECT_TRUE(picture->GetChildren().empty());
    EXPECT_TRUE(DrawAt(picture, {512, 384}).empty());
}

}  // namespace
