// The trophies screen's look, its arrows, its rows and cups, built from the
// sample content.

#include <algorithm>
#include <string>
#include <vector>

#include "anims/gamehud/TrophyScreen.h"
#include "core/fonts/Label.h"
#include "core/render/ClipRect.h"
#include "core/UI/CreateScreen.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::ExpectPoseNear;
using AnimsTest::PoseOf;
using Core::CLabel;
using Core::CSprite;
using Core::THolder;
using Platform::DrawCall;

class TrophyScenesTest : public AnimsTest::SceneTest {
protected:
    TrophyScenesTest() : SceneTest(TestSupport::ContentDir()) {}

    // Top and bottom of a drawn quad.
    static float Top(const DrawCall& quad) { return QuadBox(quad)[1] - QuadBox(quad)[3] / 2; }
    // QuadBox gives the centre y at index 1 and the height at index 3, so half the height on
    // either side gives the edges. A quad 80 tall centred at 300 gives 260 and 340.
    static float Bottom(const DrawCall& quad) { return QuadBox(quad)[1] + QuadBox(quad)[3] / 2; }
};

// A screen of the game derived from the generated look.
class CHandWrittenTrophyScreen : public CTrophyScreen {};

TEST_F(TrophyScenesTest, ScreenHoldsItsPartsAndAHiddenTemplateRow) {
    // The screen is created through the UI screen factory with a derived type, which runs its
    // creation hook; the control checks below depend on that.
    THolder<CTrophyScreen> screen = Core::UI::CreateScreen<CHandWrittenTrophyScreen>();
    THolder<Core::CContainer> root = screen;
    const auto& children = root->GetChildren();
    ASSERT_EQ(children.size(), 12u);
    // There is one animator per child, twelve in all.
    EXPECT_EQ(screen->GetAnimators().size(), 12u);
    EXPECT_EQ(screen->GetLength(), 1);
    EXPECT_FALSE(screen->IsPlaying());
    // Each accessor is checked against a fixed build index, so reordering the generated children
    // breaks these checks.
    EXPECT_EQ(screen->GetUpButton(), children[2]);
    EXPECT_EQ(screen->GetDownButton(), children[3]);
    EXPECT_EQ(screen->GetListItem(), children[4]);
    EXPECT_EQ(screen->GetListPlace(), children[5]);
    EXPECT_EQ(screen->GetProgressLabel(), children[7]);
    EXPECT_EQ(screen->GetCloseButton(), children[8]);
    EXPECT_TRUE(Core::HolderDynamicCast<Core::CClipRect>(children[11]));

    // Opened as a screen, its creation hook ran once: each control part is
    // a child control once.
    const auto& controls = screen->GetChildControls();
    // There are four child controls, each listed once and each pointing back to the screen as its
    // parent. A second run of the hook would list them twice.
    EXPECT_EQ(controls.size(), 4u);
    for (const THolder<Core::UI::CControlBase>& part :
         {THolder<Core::UI::CControlBase>(screen->GetUpButton()), THolder<Core::UI::CControlBase>(screen->GetDownButton()),
          THolder<Core::UI::CControlBase>(screen->GetListPlace()), THolder<Core::UI::CControlBase>(screen->GetCloseButton())}) {
        EXPECT_EQ(std::count(controls.begin(), controls.end(), part), 1);
        EXPECT_EQ(part->GetParentControl().Get(), screen.Get());
    }

    struct Layer {
        std::size_t child;
        Core::Vector2 at;
        int layer;
    };
    // Positions are exact, and layers are offsets from the screen's own layer. For example, the
    // title label sits 1003 above it and the clip rectangle 700 above it.
    for (const Layer& l : {Layer{2, {0, -195}, 1}, Layer{3, {0, 220}, 1}, Layer{5, {-97, -134}, 0},
                           Layer{6, {0, -273}, 1003}, Layer{8, {0, 262}, 702}, Layer{11, {-4, -14}, 700}}) {
        SCOPED_TRACE(l.child);
        EXPECT_EQ(children[l.child]->GetPosition(), l.at);
        EXPECT_EQ(children[l.child]->GetLayer(), screen->GetLayer() + l.layer);
    }
    EXPECT_EQ(Child<CLabel>(root, 6)->GetText(), L"Trophies");
    THolder<CLabel> progress = screen->GetProgressLabel();
    // The progress label still holds its placeholder text from the content.
    EXPECT_EQ(progress->GetText(), L"TrophyProgres");
    EXPECT_EQ(progress->GetFont(), Core::GetFont(".\\Fonts\\Boris_17W.bin"));
    // The progress label is scaled 0.9 in x only.
    EXPECT_EQ(PoseOf(*progress), (std::vector<float>{0, -245, 0.9f, 1, 0, 1}));
    EXPECT_EQ(screen->GetCloseButton()->GetLabel()->GetText(), L"Button");

    // The template row stands at the origin, transparent with all it holds.
    THolder<CTrophyListItem> row = screen->GetListItem();
    EXPECT_EQ(row->GetPosition(), Core::Vector2(0, 0));
    EXPECT_EQ(row->GetAlpha(), 0);
    // World alpha is checked rather than each part's own alpha, since the row's own 0 is what must
    // hide every part.
    for (const auto& child : row->GetChildren()) EXPECT_EQ(child->GetWorldAlpha(), 0);
    root->Destroy();
}

TEST_F(TrophyScenesTest, ArrowsCrossFadeIntoTheirGlowAndBack) {
    struct Arrow {
        const char* name;
        THolder<Core::UI::CButton> button;
        THolder<Core::CTextureResource> arrow, glow;
    };
    // Both arrows are checked with the same sizes and timing, and differ only in their textures.
    const Arrow arrows[] = {
        {"up", CTrophyUpBtn::Create(), Textures::TrophyScreen_ArrowUp, Textures::TrophyScreen_ArrowGlowUp},
        {"down", CTrophyDownBtn::Create(), Textures::TrophyScreen_ArrowDown, Textures::TrophyScreen_ArrowGlow},
    };
    for (const Arrow& a : arrows) {
        SCOPED_TRACE(a.name);
        const THolder<Core::UI::CButton>& button = a.button;
        // The button is viewed as a container to reach arrow and glow by index.
        THolder<Core::CContainer> root = button;
        ASSERT_EQ(root->GetChildren().size(), 2u);
        THolder<CSprite> arrow = Child<CSprite>(root, 0), glow = Child<CSprite>(root, 1);
        EXPECT_EQ(arrow->GetTexture(), a.arrow);
        EXPECT_EQ(glow->GetTexture(), a.glow);
        EXPECT_EQ(button->GetLength(), 0.4f);
        EXPECT_EQ(PoseOf(*arrow), (std::vector<float>{0, 0, 62, 36, 0, 1}));
        // At rest the glow is slightly larger than the arrow, 66 x 42, and invisible.
        EXPECT_EQ(PoseOf(*glow), (std::vector<float>{0, 0, 66, 42, 0, 0}));

        button->SetPosition(500, 300);
        // Each Frame sends one input and advances 0.1 s, so the four steps walk the 0.4 s timeline
        // in quarters.
        Frame(button, Platform::FrameInput().Mouse(500, 300), 0.1f);  // hover in: 0 to 0.1 s
        EXPECT_TRUE(button->IsMouseOver());
        // After hover in, the arrow is fully replaced by its glow.
        EXPECT_EQ(arrow->GetAlpha(), 0);
        EXPECT_EQ(glow->GetAlpha(), 1);
        Frame(button, Platform::FrameInput().Press(1), 0.1f);  // press in: to 0.2 s
        EXPECT_FALSE(button->IsPlaying());
        // 0.2 of 0.4 s is progress 0.5. The press segment has ended, leaving the arrow partly back
        // at 0.334 and the glow shrunk to 60 x 38.
        EXPECT_NEAR(button->GetProgress(), 0.5f, 1e-6f);
        EXPECT_NEAR(arrow->GetAlpha(), 0.334f, 1e-3f);
        ExpectPoseNear(PoseOf(*glow), {0, 0, 60, 38, 0, 1});
        Frame(button, Platform::FrameInput().Release(1), 0.1f);  // press out: to 0.3 s
        // Release grows the glow back to 66 x 42, still lit.
        ExpectPoseNear(PoseOf(*glow), {0, 0, 66, 42, 0, 1});
        // Moving the mouse away to (900, 700) leaves the button and restores the rest pose
        // exactly.
        Frame(button, Platform::FrameInput().Mouse(900, 700), 0.1f);  // hover out: to 0.4 s
        EXPECT_FALSE(button->IsMouseOver());
        EXPECT_EQ(PoseOf(*arrow), (std::vector<float>{0, 0, 62, 36, 0, 1}));
        EXPECT_EQ(PoseOf(*glow), (std::vector<float>{0, 0, 66, 42, 0, 0}));
        button->Destroy();
    }
}

TEST_F(TrophyScenesTest, RowShowsItsPlaceholdersAndClipsItsCountToTheCupsBox) {
    THolder<CTrophyListItem> row = CTrophyListItem::Create();
    THolder<Core::CContainer> root = row;
    const auto& children = root->GetChildren();
    ASSERT_EQ(children.size(), 6u);
    EXPECT_EQ(row->GetAnimators().size(), 6u);
    // The reward, name and progress accessors return the last three children.
    EXPECT_EQ(row->GetRewardLabel(), children[3]);
    EXPECT_EQ(row->GetNameLabel(), children[4]);
    EXPECT_EQ(row->GetProgressLabel(), children[5]);
    THolder<CLabel> caption = Child<CLabel>(root, 2);
    EXPECT_EQ(caption->GetText(), L"Reward");
    EXPECT_EQ(caption->GetHorizontalAlignment(), 1);
    EXPECT_EQ(row->GetRewardLabel()->GetText(), L"{0}");
    EXPECT_EQ(row->GetRewardLabel()->GetHorizontalAlignment(), 0);
    EXPECT_EQ(row->GetNameLabel()->GetText(), L"Text Label");
    THolder<CLabel> count = row->GetProgressLabel();
    EXPECT_EQ(count->GetText(), L"2500/2500");
    EXPECT_EQ(count->GetFont(), Core::GetFont(".\\Fonts\\Boris_11.bin"));
    EXPECT_EQ(count->GetHorizontalAlignment(), 2);
    // The count label is scaled 0.85 in x only, at (-148, 20).
    EXPECT_EQ(PoseOf(*count), (std::vector<float>{-148, 20, 0.85f, 1, 0, 1}));
    EXPECT_EQ(Child<CSprite>(root, 1)->GetTexture(), Textures::TrophyScreen_Coin);

    // The clip rectangle comes after the row's other parts and just before
    // the count: 120 x 60 around (-151, -1).
    const std::vector<DrawCall> calls = DrawAt(root, {400, 300});
    const auto clip = std::find_if(calls.begin(), calls.end(), [](auto& c) { return c.kind == DrawCall::Kind::Clip; });
    ASSERT_NE(clip, calls.end());
    EXPECT_EQ(clip->x, 400 - 151 - 60);
    EXPECT_EQ(clip->y, 300 - 1 - 30);
    EXPECT_EQ(clip->width, 120);
    EXPECT_EQ(clip->height, 60);
    // At least one call comes before the clip, and at least one, the count, comes after it.
    EXPECT_GT(clip - calls.begin(), 0);
    EXPECT_GT(calls.end() - clip, 1);
}

TEST_F(TrophyScenesTest, CupsWonAndNotYetWon) {
    THolder<CTrophyComplete> gold = CTrophyComplete::Create();
    THolder<Core::CContainer> goldRoot = gold;
    ASSERT_EQ(goldRoot->GetChildren().size(), 1u);
    // The won cup is not an animation at all.
    EXPECT_FALSE(dynamic_cast<Core::CAnimation*>(gold.Get()));
    EXPECT_EQ(Child<CSprite>(goldRoot, 0)->GetTexture(), Textures::TrophyScreen_TrophyGold);
    EXPECT_EQ(PoseOf(*goldRoot->GetChildren()[0]), (std::vector<float>{0, 0, 72, 88, 0, 1}));

    THolder<CTrophyNotComplete> empty = CTrophyNotComplete::Create();
    THolder<Core::CContainer> emptyRoot = empty;
    ASSERT_EQ(emptyRoot->GetChildren().size(), 2u);
    // The filler is the first child, at layer 10, above the back at layer 1.
    EXPECT_EQ(empty->GetFiller(), emptyRoot->GetChildren()[0]);
    EXPECT_EQ(PoseOf(*empty->GetFiller()), (std::vector<float>{-2.5f, 0, 1, 1, 0, 1}));
    EXPECT_EQ(empty->GetFiller()->GetLayer(), 10);
    THolder<CSprite> back = Child<CSprite>(emptyRoot, 1);
    EXPECT_EQ(back->GetTexture(), Textures::TrophyScreen_TrophyBack);
    EXPECT_EQ(back->GetLayer(), 1);
    // Neither the empty cup nor its filler plays on its own.
    EXPECT_FALSE(empty->IsPlaying());
    EXPECT_FALSE(empty->GetFiller()->IsPlaying());
    gold->Destroy();
    empty->Destroy();
}

TEST_F(TrophyScenesTest, FillerProgressLeavesTheRestOfTheCupFilledFromTheBottom) {
    struct Case {
        float progress;
        float filled;  // the part of the filling's height left to draw
    };
    // Progress removes filling from the top. For example, 0.13 leaves 0.87 of the 80-pixel height,
    // about 69.6 pixels, with the clip running from about 270.4 down to 340.
    for (const Case& c : {Case{0, 1}, Case{0.13f, 0.87f}, Case{0.7f, 0.3f}, Case{1, 0}}) {
        SCOPED_TRACE(c.progress);
        // A fresh filler is made for each case, so no progress carries over.
        THolder<CTrophyFiller> filler = CTrophyFiller::Create();
        filler->SetProgress(c.progress);
        const std::vector<DrawCall> drawn = DrawAt(filler, {500, 300});  // the mask, then the filling
        const DrawCall& clip = drawn[0];
        const DrawCall& fill = drawn[1];
        ASSERT_EQ(clip.kind, DrawCall::Kind::Clip);
        ASSERT_EQ(fill.kind, DrawCall::Kind::Quad);
        // The filling quad itself never moves: it is 80 tall and centred at 300. Only the clip
        // above it changes.
        EXPECT_EQ(Top(fill), 260);
        EXPECT_EQ(Bottom(fill), 340);
        EXPECT_EQ(clip.width, 66);
        EXPECT_NEAR(clip.y + clip.height, 340, 1);  // the bottom stays
        EXPECT_NEAR(clip.height, 80 * c.filled, 1.5f);
    }
}

}  // namespace
