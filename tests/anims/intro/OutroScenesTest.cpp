// The outro's scenes: the screen look, the six photo pictures with their
// still photos and the ten text pages, built from the sample content and
// played the way the outro screen plays them.

#include <string>
#include <vector>

#include "anims/intro/Fader.h"
#include "anims/intro/OutroLook.h"
#include "anims/intro/OutroPages.h"
#include "anims/intro/OutroPhotos.h"
#include "core/fonts/FontRegistry.h"
#include "core/fonts/Label.h"
#include "registry/ResourceFolders.h"
#include "tests/anims/rooms/OnScreenSceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CLabel;
using Core::CSprite;
using Core::THolder;

class OutroScenesTest : public AnimsTest::OnScreenSceneTest {
protected:
    // A new object from the outro folder's factory of that name.
    static THolder<Core::CAnimation> Make(const std::string& name) {
        // Get finds the factory by its stored name; the cast gives an empty holder when the
        // created object is not an animation, which is why callers ASSERT_TRUE the result.
        return Core::HolderDynamicCast<Core::CAnimation>(OutroVec::Get(name)->Create());
    }
    // The alphas of a page's text and fader at a moment of its timeline.
    static std::vector<float> AlphasAt(Core::CAnimation& page, float seconds) {
        // SetProgress takes a fraction of the length, so seconds are divided by it. For page
        // seven, 16 s long, 4.8 s becomes 0.3. The page must have a non-zero length.
        page.SetProgress(seconds / page.GetLength());
        // Child 0 is the page's text and child 1 its fader, so the result reads {text alpha, fader
        // alpha}.
        return {page.GetChildren()[0]->GetAlpha(), page.GetChildren()[1]->GetAlpha()};
    }
    static void ExpectPoseNear(const Core::CTransformParent& node, const std::vector<float>& expected) {
        // A pose reads x, y, two sizes, angle, alpha. Each value is compared within 1e-4, and
        // expected must hold at least as many values as the pose.
        const std::vector<float> pose = PoseOf(node);
        for (std::size_t i = 0; i < pose.size(); ++i) EXPECT_NEAR(pose[i], expected[i], 1e-4f) << "value " << i;
    }
    // What each quad of a render shows: the look's and the photo's pictures
    // by name, "fader" for the black sheet at full alpha, "text" for glyphs.
    std::string Drawn() {
        // The three textured pictures are recognised by their sheet's texture. Any other quad
        // counts as text unless it is on the black sheet.
        const std::pair<const THolder<Core::CTextureResource>*, const char*> pictures[] = {
            {&Textures::Map_Map, "map"},
            {&Textures::Ui_ISpyScreen_MainFrame, "frame"},
            {&Textures::Intro_Outro_outro_01, "photo"}};
        std::string drawn, last;
        for (const Platform::Quad& quad : LitQuads()) {
            std::string what = "text";
            for (const auto& [holder, name] : pictures)
                if (quad.texture == (*holder)->GetSheet()->GetTexture()) what = name;
            // The black sheet is checked last so it overrides. The top byte of the first vertex
            // colour is its alpha: 255 marks the full fader, anything lower the look's half-alpha
            // dimmer.
            if (quad.texture == Textures::Ui_black_hole->GetSheet()->GetTexture())
                what = (quad.v[0].colour >> 24) == 255 ? "fader" : "dimmer";
            // Runs of quads of one kind collapse into a single word, so a label of many glyphs
            // reads as one "text".
            if (what != last) drawn += (drawn.empty() ? "" : " ") + what;
            last = what;
        }
        return drawn;
    }
};

TEST_F(OutroScenesTest, LookDimsTheMapUnderTheFrameAndNeverPlays) {
    THolder<COutroAnim> look = COutroAnim::Create();
    // Three sprites, each with its own animator.
    ASSERT_EQ(look->GetChildren().size(), 3u);
    EXPECT_EQ(look->GetAnimators().size(), 3u);
    const struct {
        const THolder<Core::CTextureResource>* texture;
        float alpha;
        int layer;
    } expected[] = {{&Textures::Map_Map, 1, 0}, {&Textures::Ui_black_hole, 0.5f, 0}, {&Textures::Ui_ISpyScreen_MainFrame, 1, 20}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto sprite = Child<CSprite>(look, i);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->GetTexture(), *expected[i].texture);
        // Each sprite covers 1024 by 768 around the look's origin.
        EXPECT_EQ(PoseOf(*sprite), (std::vector<float>{0, 0, 1024, 768, 0, expected[i].alpha}));
        EXPECT_EQ(sprite->GetLayer(), expected[i].layer);
        // Animator i drives child i.
        EXPECT_EQ(AnimatorTarget(*look, i), sprite.Get());
    }
    // A length of 1 over the range 0 to 1, no loops and not playing: the look is a still backdrop.
    EXPECT_EQ((std::vector<float>{look->GetLength(), look->GetRangeStart(), look->GetRangeEnd()}),
              (std::vector<float>{1, 0, 1}));
    EXPECT_EQ(look->GetLoopCount(), 0);
    EXPECT_FALSE(look->IsPlaying());
    EXPECT_TRUE(look->GetNamedParts().empty());

    // The dimmer shares the map's layer and draws after it; pictures go
    // between the dimmed map and the frame, text pages above the frame.
    screen->SetPosition(512, 384);
    screen->AddChild(look);
    EXPECT_EQ(Drawn(), "map dimmer frame");
    THolder<Core::CAnimation> picture = COutroAnim_1::Create();
    THolder<Core::CAnimation> page = COutroAnim_8::Create();
    // At its end the picture shows the photo at full alpha. At half way page eight shows its text,
    // with its fader full from the start.
    picture->SetProgress(1);
    page->SetProgress(0.5f);
    look->AddChild(picture);
    look->AddChild(page);
    // The first "text" is the photo's caption, drawn with the photo between the dimmer and the
    // frame. The page's fader and text draw after the frame.
    EXPECT_EQ(Drawn(), "map dimmer photo text frame fader text");
}

TEST_F(OutroScenesTest, FolderHoldsTheOutroInOrderAndEachPictureEndsInPlace) {
    // The order the folder holds its names in: string order, so "OutroAnim_10" precedes
    // "OutroAnim_2" and each "_base" follows its number.
    const char* names[] = {"OutroAnim_1",      "OutroAnim_10",     "OutroAnim_11", "OutroAnim_12",
                           "OutroAnim_13",     "OutroAnim_14",     "OutroAnim_15", "OutroAnim_16",
                           "OutroAnim_1_base", "OutroAnim_2",      "OutroAnim_2_base", "OutroAnim_3",
                           "OutroAnim_3_base", "OutroAnim_4",      "OutroAnim_4_base", "OutroAnim_5",
                           "OutroAnim_5_base", "OutroAnim_6",      "OutroAnim_6_base", "OutroAnim_7",
                           "OutroAnim_8",      "OutroAnim_9"};
    // Resetting first lets Count and At see the folder in a known state.
    OutroVec::ResetForTests();
    ASSERT_EQ(OutroVec::Count(), 22u);
    // Lookup by index and lookup by name give the same factory.
    for (std::size_t i = 0; i < 22; ++i) EXPECT_EQ(OutroVec::At(i), OutroVec::Get(names[i])) << names[i];
    // Index 1 is "OutroAnim_10"; the cast checks that this factory makes that class.
    THolder<Core::CContainer> second = OutroVec::At(1)->Create();
    EXPECT_TRUE(Core::HolderDynamicCast<COutroAnim_10>(second));
    second->Destroy();

    // The outro screen's road: pictures by number until the folder lacks one.
    struct Photo {
        int layer;
        float x, y, angle;
    };
    // The final layer, position and angle of each of the six photos, by picture number.
    const Photo photos[] = {{10, -291, -149, -0.15f}, {11, -3, -136, -0.05f}, {12, 276, -162, 0.1f},
                            {13, -283, 175, -0.05f},  {14, 17, 220, 0.05f},   {15, 281, 181, -0.02f}};
    // Lengths in seconds by picture number. The six photo pictures last 6 s each; the text pages 7
    // to 16 vary.
    const float lengths[] = {6, 6, 6, 6, 6, 6, 16, 11, 11, 11, 11, 11, 11, 14, 14, 9};
    int n = 1;
    // Numbers are tried from 1 until the first name the folder lacks. The assert stops a longer
    // unbroken run before it reads past the end of lengths.
    for (; OutroVec::Contains("OutroAnim_" + std::to_string(n)); ++n) {
        SCOPED_TRACE(n);
        ASSERT_LE(n, 16);
        THolder<Core::CAnimation> picture = Make("OutroAnim_" + std::to_string(n));
        ASSERT_TRUE(picture);
        const float length = lengths[n - 1];
        EXPECT_TRUE(picture->IsPlaying());
        EXPECT_EQ((std::vector<float>{picture->GetLength(), picture->GetRangeStart(), picture->GetRangeEnd()}),
                  (std::vector<float>{length, 0, length}));
        EXPECT_EQ(picture->GetLoopCount(), 0);
        const auto& children = picture->GetChildren();
        // Photo pictures hold their still photo only. Text pages hold text and fader.
        ASSERT_EQ(children.size(), n <= 6 ? 1u : 2u);
        EXPECT_EQ(picture->GetAnimators().size(), children.size());

        // After all but the last half second the picture still plays. The final half second stops
        // it, so nothing loops.
        Play(length - 0.5f, 0.5f);
        EXPECT_TRUE(picture->IsPlaying());
        Play(0.5f, 0.5f);
        EXPECT_FALSE(picture->IsPlaying());
        if (n <= 6) {
            const Photo& photo = photos[n - 1];
            // Each photo ends at 0.4 scale and full alpha at its own place.
            EXPECT_EQ(PoseOf(*children[0]), (std::vector<float>{photo.x, photo.y, 0.4f, 0.4f, photo.angle, 1}));
            EXPECT_EQ(children[0]->GetLayer(), photo.layer);
        } else {
            // The text above its own fader, which shares the layer of the text
            // of the page before.
            EXPECT_EQ((std::vector<float>{children[0]->GetAlpha(), children[1]->GetAlpha()}),
                      (std::vector<float>{0, 1}));
            // For page n the text sits on layer n + 24 and the fader on n + 23. For example page 8
            // has text on 32 and fader on 31, the layer of page 7's text.
            EXPECT_EQ((std::vector<int>{children[0]->GetLayer(), children[1]->GetLayer()}),
                      (std::vector<int>{n + 24, n + 23}));
        }
        picture->Destroy();
    }
    // The loop stopped because "OutroAnim_17" is absent, so there are exactly sixteen pictures.
    EXPECT_EQ(n, 17);
}

TEST_F(OutroScenesTest, StillPhotosShowTheirPictureAndCaptionsAndNeverMove) {
    struct Caption {
        const wchar_t* text;
        float x, y;
        int align;
    };
    // Captions for each photo, in child order. Align 0 is left and 2 is centred. The "{0}" is kept
    // as written.
    const std::vector<Caption> captions[] = {
        {{L"The mansion shines again", 148, -117, 2}},
        {{L"Visitors come from all\nalong the coast", 156, -120, 0}},
        {{L"The garden is in full bloom", -24, -196, 2}, {L"Children play by the fountain", -66, -124, 2}},
        {{L"Every room has its story", 200, -143, 2}, {L"And every story has been heard", 209, 66, 2}},
        {{L"Bill smiles from the porch", -185, -35, 2}},
        {{L"Thank you, {0},\nfor bringing the mansion\nback to life!", -186, -57, 2}}};
    const THolder<Core::CTextureResource>* pictures[] = {
        &Textures::Intro_Outro_outro_01, &Textures::Intro_Outro_outro_02, &Textures::Intro_Outro_outro_03,
        &Textures::Intro_Outro_outro_04, &Textures::Intro_Outro_outro_05, &Textures::Intro_Outro_outro_06};
    // Every caption must use this same font object.
    const THolder<Core::CFontBase> font = Core::GetFont(".\\Fonts\\Boris_18.bin");
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        THolder<Core::CAnimation> photo = Make("OutroAnim_" + std::to_string(n) + "_base");
        ASSERT_TRUE(photo);
        EXPECT_FALSE(photo->IsPlaying());
        // Zero length and no animators: the still photo never moves by itself.
        EXPECT_EQ(photo->GetLength(), 0);
        EXPECT_TRUE(photo->GetAnimators().empty());
        // Child 0 is the picture, followed by one label per caption.
        ASSERT_EQ(photo->GetChildren().size(), 1 + captions[n - 1].size());
        auto sprite = Child<CSprite>(photo, 0);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->GetTexture(), *pictures[n - 1]);
        // The picture is 752 by 528, centred on the photo's origin.
        EXPECT_EQ(PoseOf(*sprite), (std::vector<float>{0, 0, 752, 528, 0, 1}));
        for (std::size_t c = 0; c < captions[n - 1].size(); ++c) {
            const Caption& caption = captions[n - 1][c];
            auto label = Child<CLabel>(photo, c + 1);
            ASSERT_TRUE(label);
            EXPECT_EQ(label->GetText(), caption.text);
            EXPECT_EQ(label->GetFont(), font);
            EXPECT_EQ(PoseOf(*label), (std::vector<float>{caption.x, caption.y, 1, 1, 0, 1}));
            EXPECT_EQ(label->GetLayer(), 0);
            EXPECT_EQ((std::vector<int>{label->GetHorizontalAlignment(), label->GetVerticalAlignment()}),
                      (std::vector<int>{caption.align, 0}));
            // Left-aligned lines start at x; centred ones straddle it.
            const Core::Rect bounds = label->GetBounds();
            // Within 2 pixels, a left-aligned label's left edge, or a centred label's middle, lies
            // at the caption's x.
            EXPECT_NEAR(caption.align == 0 ? bounds.minX : (bounds.minX + bounds.maxX) / 2, caption.x, 2);
        }
        photo->Destroy();
    }
}

TEST_F(OutroScenesTest, PictureOneZoomsInHoldsAndFliesToItsPlace) {
    THolder<COutroAnim_1> picture = COutroAnim_1::Create();
    const THolder<Core::CComponent> photo = picture->GetChildren()[0];
    EXPECT_TRUE(Core::HolderDynamicCast<COutroAnim_1_base>(photo));
    // The photo starts at triple size and alpha 0.
    EXPECT_EQ(PoseOf(*photo), (std::vector<float>{0, 0, 3, 3, 0, 0}));  // nothing shows before the first step

    // Size and alpha change evenly: after 0.24 s the size is 2 and alpha 0.5, and after 0.48 s the
    // size is 1 and alpha 1.
    Play(0.24f, 0.04f);
    ExpectPoseNear(*photo, {0, 0, 2, 2, 0, 0.5f});
    Play(0.24f, 0.04f);
    ExpectPoseNear(*photo, {0, 0, 1, 1, 0, 1});
    // 0.9 of 6 s is 5.4 s, and the photo still holds at full size.
    picture->SetProgress(0.9f);  // 5.4 s
    ExpectPoseNear(*photo, {0, 0, 1, 1, 0, 1});
    // 5.7 s is midway from 5.4 s to 6 s, and the pose is midway from the hold to the end. For
    // example x is -291 / 2 = -145.5 and size is (1 + 0.4) / 2 = 0.7.
    picture->SetProgress(5.7f / 6);
    ExpectPoseNear(*photo, {-145.5f, -74.5f, 0.7f, 0.7f, -0.075f, 1});
    picture->SetProgress(1);
    // The end pose equals the first photo's place in the folder test.
    EXPECT_EQ(PoseOf(*photo), (std::vector<float>{-291, -149, 0.4f, 0.4f, -0.15f, 1}));
    picture->Destroy();
}

TEST_F(OutroScenesTest, GettersHandOutTheCaptionsThatTakeThePlayersName) {
    THolder<COutroAnim_6> picture = COutroAnim_6::Create();
    // GetBase hands out the picture's sole child.
    THolder<COutroAnim_6_base> photo = picture->GetBase();
    ASSERT_EQ(picture->GetChildren().size(), 1u);
    EXPECT_EQ(picture->GetChildren()[0], photo);
    // The photo's label is its second child, the single caption of photo six.
    EXPECT_EQ(photo->GetLabel(), photo->GetChildren()[1]);

    THolder<COutroAnim_15> page = COutroAnim_15::Create();
    EXPECT_EQ(page->GetLabel(), page->GetChildren()[0]);
    // The page does not fill in "{0}" itself; SetText replaces the whole text.
    EXPECT_EQ(page->GetLabel()->GetText(), L"Come back soon, {0}!");
    page->GetLabel()->SetText(L"Come back soon, Ann!");
    EXPECT_EQ(page->GetLabel()->GetText(), L"Come back soon, Ann!");
    picture->Destroy();
    page->Destroy();
}

TEST_F(OutroScenesTest, TextPagesFadeTheirCentredTextOverTheFader) {
    THolder<COutroAnim_7> seven = COutroAnim_7::Create();
    // Page seven's second child is a fader animation.
    EXPECT_TRUE(Core::HolderDynamicCast<CfaderAnim>(seven->GetChildren()[1]));
    // Page seven starts with both text and fader clear.
    EXPECT_EQ(AlphasAt(*seven, 0), (std::vector<float>{0, 0}));
    // At 2.72 s the fader is half dark while the text is still hidden.
    const std::vector<float> darkening = AlphasAt(*seven, 2.72f);
    EXPECT_EQ(darkening[0], 0);
    EXPECT_NEAR(darkening[1], 0.5f, 1e-5f);
    // From 3.52 s until the 16 s end the fader stays full.
    for (float at : {3.52f, 4.8f, 14.72f, 16.0f}) EXPECT_FLOAT_EQ(AlphasAt(*seven, at)[1], 1) << at;
    EXPECT_EQ(AlphasAt(*seven, 4.8f)[0], 1);

    THolder<COutroAnim_8> eight = COutroAnim_8::Create();
    // Page eight starts with its fader already full, so the dark carries over from page seven.
    EXPECT_EQ(AlphasAt(*eight, 0), (std::vector<float>{0, 1}));
    // At 0.44 s page eight's text is half faded in.
    const std::vector<float> fadingIn = AlphasAt(*eight, 0.44f);
    EXPECT_NEAR(fadingIn[0], 0.5f, 1e-5f);
    EXPECT_EQ(fadingIn[1], 1);

    // Every text is centred on the window's centre both ways.
    for (int n = 7; n <= 16; ++n) {
        SCOPED_TRACE(n);
        THolder<Core::CAnimation> page = Make("OutroAnim_" + std::to_string(n));
        auto label = Child<CLabel>(page, 0);
        ASSERT_TRUE(label);
        // All ten pages share one font, not the captions' font.
        EXPECT_EQ(label->GetFont(), Core::GetFont(".\\Fonts\\Boris_17W.bin"));
        EXPECT_EQ((std::vector<int>{label->GetHorizontalAlignment(), label->GetVerticalAlignment()}),
                  (std::vector<int>{2, 2}));
        const Core::Rect bounds = label->GetBounds();
        // The label's horizontal middle lies within 2 pixels of x 0.
        EXPECT_NEAR((bounds.minX + bounds.maxX) / 2, 0, 2);
        page->Destroy();
    }

    // Added in turn, the later page's fader covers the earlier page's text at
    // the same layer.
    seven->SetProgress(0.5f);
    eight->SetProgress(0.5f);
    screen->AddChild(seven);
    screen->AddChild(eight);
    // Seven's text and eight's fader share a layer, so the order they were added decides which
    // covers the other. The result shows eight's fader after seven's text.
    EXPECT_EQ(seven->GetChildren()[0]->GetLayer(), eight->GetChildren()[1]->GetLayer());
    EXPECT_EQ(Drawn(), "fader text fader text");
}

}  // namespace
