// The telegraph: its tree and button list, the handle's turn to a clicked
// button and the command it reports, and the buttons' glow and hit area.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "anims/menus/Telegraph.h"
#include "core/fonts/Label.h"
#include "core/text/TextStore.h"
#include "tests/anims/menus/MenuSceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CLabel;
using Core::THolder;
using Core::UI::CButton;

// Each test gets a hosted telegraph at (400, 300) with OnSelect subscribed. That fixed position is
// what the handle's tip arithmetic relies on.
class TelegraphSceneTest : public AnimsTest::MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        telegraph = Hosted(CTelegraphAnim::Create());
        telegraph->SetPosition(400, 300);
        telegraph->GetSelectEvent().Add(Core::MakeDelegate(this, &TelegraphSceneTest::OnSelect));
    }
    // A button's centre in window coordinates.
    Core::Vector2 Centre(int index) {
        // The origin of a button mapped to world space gives its centre.
        return telegraph->GetButtons()[index]->LocalToWorld({0, 0});
    }
    THolder<CButton> Button(int index) {
        // Returns null if the button is not a CButton.
        return Core::HolderDynamicCast<CButton>(telegraph->GetButtons()[index]);
    }
    // Clicks through the host at the button's centre. A later comment notes that ClickOn spans 0.1
    // s.
    void ClickOn(int index) { ClickAt(Centre(index).x, Centre(index).y); }

public:
    // Appends every reported index, so tests can check both how many reports came and in what
    // order.
    void OnSelect(int index) { selected.push_back(index); }

    THolder<CTelegraphAnim> telegraph;
    std::vector<int> selected;
};

TEST_F(TelegraphSceneTest, TheTreeListsTheButtonsInCommandOrderAndTheHandleStandsAtThePivot) {
    const auto& children = telegraph->GetChildren();
    ASSERT_EQ(children.size(), 16u);
    // One animator for each of the sixteen children.
    EXPECT_EQ(telegraph->GetAnimators().size(), 16u);
    EXPECT_FALSE(telegraph->IsPlaying());
    const Anims::PartList& buttons = telegraph->GetButtons();
    ASSERT_EQ(buttons.size(), 6u);
    // GetButtons returns the same list object each time, not a copy.
    EXPECT_EQ(&telegraph->GetButtons(), &buttons);
    // The buttons are not adjacent children. Captions and glass fill children 5 to 11 between
    // buttons 1 and 2.
    const std::size_t childOf[] = {3, 4, 12, 13, 14, 15};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(buttons[i], children[childOf[i]]) << i;
    EXPECT_TRUE(Core::HolderDynamicCast<CTelegraphButton1>(buttons[0]));
    EXPECT_TRUE(Core::HolderDynamicCast<CTelegraphButton6>(buttons[5]));
    // Built poses, not key poses: the timeline is never applied.
    EXPECT_EQ(PoseOf(*buttons[2]), (std::vector<float>{-32, -20, 1, 1, 0, 1}));
    EXPECT_EQ(PoseOf(*buttons[5]), (std::vector<float>{-173, 120, 1, 1, 0, 1}));

    THolder<Core::CComponent> handle = telegraph->GetHandle();
    EXPECT_EQ(handle, children[1]);
    EXPECT_EQ(telegraph->GetHandle(), handle);
    EXPECT_TRUE(Core::HolderDynamicCast<CTelegraphHandle>(handle));
    EXPECT_EQ(PoseOf(*handle), (std::vector<float>{-171, -23, 1, 1, 0, 1}));
    EXPECT_EQ(handle->GetLayer(), 10);
    // Turning the handle turns its picture about the pivot.
    auto picture = Child<Core::CSprite>(Core::HolderDynamicCast<Core::CContainer>(handle), 0);
    EXPECT_EQ(ImageOf(picture.Get()), ".\\Images\\MainMenu\\Handle.png");
    handle->SetAngle(std::numbers::pi_v<float> / 2);
    const Core::Vector2 tip = picture->LocalToWorld({0, 0});
    // The pivot is at (400 - 171, 300 - 23). After a quarter turn, the picture's origin lies 7
    // pixels left of it and 187 below it.
    EXPECT_NEAR(tip.x, 400 - 171 - 7, 1e-3f);
    EXPECT_NEAR(tip.y, 300 - 23 + 187, 1e-3f);
    // Turning changes only the angle. The handle's position stays at the pivot.
    EXPECT_EQ(handle->GetPosition().x, -171);

    // The captions along the rays; the glass over them, the handle over all.
    const struct {
        std::size_t child;
        const wchar_t* text;
        const char* font;
        int blend;
        std::uint32_t colour;
        float angle;
    } captions[] = {
        {5, L"UI.TelegraphBonus", ".\\Fonts\\Boris_20B.bin", 2, 0xFFFFFFFF, -1.07f},
        {6, L"UI.TelegraphPuzzles", ".\\Fonts\\Boris_20B.bin", 2, 0xFFFFFFFF, -0.6f},
        {7, L"UI.TelegraphPlay", ".\\Fonts\\Boris_34.bin", 2, 0xFFFFFFFF, 0},
        {8, L"UI.TelegraphOptions", ".\\Fonts\\Boris_20B.bin", 2, 0xFFFFFFFF, 0.5f},
        {9, L"UI.TelegraphCredits", ".\\Fonts\\Boris_20B.bin", 2, 0xFFFFFFFF, 1},
        {10, L"UI.TelegraphExit", ".\\Fonts\\Boris_20B.bin", 3, 0xFF800000, 1.57f},
    };
    for (const auto& c : captions) {
        SCOPED_TRACE(c.child);
        THolder<CLabel> label = Child<CLabel>(telegraph, c.child);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->GetText(), Core::ResolveText(c.text));
        // The resolved text must differ from its key, so an unresolved key cannot pass the check
        // above.
        EXPECT_NE(label->GetText(), c.text);
        EXPECT_EQ(label->GetFont(), Core::GetFont(c.font));
        EXPECT_EQ(label->GetBlendMode(), c.blend);
        EXPECT_EQ(label->GetColor(), c.colour);
        EXPECT_EQ(label->GetAngle(), c.angle);
        // Every caption is on layer 2, under the glass at 3 and the handle at 10.
        EXPECT_EQ(label->GetLayer(), 2);
    }
    EXPECT_EQ(ImageOf(children[11].Get()), ".\\Images\\MainMenu\\Glass.png");
    EXPECT_EQ(children[11]->GetLayer(), 3);
}

TEST_F(TelegraphSceneTest, AClickOnAnotherButtonTurnsTheHandleLinearlyThenReportsIt) {
    THolder<Core::CComponent> handle = telegraph->GetHandle();
    // 4 × 0.528 − 1.08 = 1.032 rad, the angle the handle must end at after a click on button 4.
    const float target = 4 * 0.528f - 1.08f;
    // The click fires in the last frame of ClickOn (0.1 s), which also starts the turn.
    ClickOn(4);
    EXPECT_TRUE(selected.empty());
    // After 0.025 s the angle is 1.032 / 4 = 0.258, so the whole turn lasts 0.1 s.
    Frame(host, {}, 0.025f);  // a quarter of the turn, a quarter of the way: linear in time
    EXPECT_NEAR(handle->GetAngle(), target / 4, 1e-4f);
    EXPECT_TRUE(selected.empty());

    // Clicks while it turns are ignored.
    ClickOn(0);
    // Steps frames of 0.1 s, up to six of them, and stops at the first report.
    for (int i = 0; i < 6 && selected.empty(); ++i) Frame(host, {}, 0.1f);
    // Only button 4 is reported. The click on button 0 during the turn left no trace.
    EXPECT_EQ(selected, std::vector<int>{4});
    EXPECT_NEAR(handle->GetAngle(), target, 1e-5f);
    EXPECT_EQ(PoseOf(*handle)[0], -171);
    EXPECT_EQ(telegraph->GetSelectedIndex(), 4);
}

TEST_F(TelegraphSceneTest, AClickOnTheChosenButtonReportsAtOnceAndTheAngleStays) {
    ClickOn(2);
    EXPECT_EQ(selected, std::vector<int>{2});
    // A click on the current choice queues no turn.
    EXPECT_TRUE(telegraph->GetActions().empty());
    EXPECT_EQ(telegraph->GetHandle()->GetAngle(), 0);

    // An angle given to the handle stays through enabling and frames.
    telegraph->GetHandle()->SetAngle(0.3f);
    telegraph->SetEnabled(false);
    telegraph->SetEnabled(true);
    Frame(host, {}, 0.5f);
    // Disabling and re-enabling, then a 0.5 s frame, leave the given angle of 0.3 in place.
    EXPECT_EQ(PoseOf(*telegraph->GetHandle()), (std::vector<float>{-171, -23, 1, 1, 0.3f, 1}));
}

TEST_F(TelegraphSceneTest, AButtonGlowsOnlyWhileTheMouseIsOverItsOpaquePixels) {
    THolder<CButton> play = Button(2);
    auto glow = Child<Core::CSprite>(play, 1);
    auto picture = Child<Core::CSprite>(play, 0);
    ASSERT_TRUE(glow);
    EXPECT_EQ(ImageOf(glow.Get()), ".\\Images\\MainMenu\\TelegraphButtons\\TelegraphButton3.png");
    // The glow reuses the button's picture, drawn one layer above it.
    EXPECT_EQ(ImageOf(picture.Get()), ImageOf(glow.Get()));
    EXPECT_EQ(PoseOf(*picture), (std::vector<float>{0, 0, 124, 102, 0, 1}));
    EXPECT_EQ(glow->GetLayer(), picture->GetLayer() + 1);
    EXPECT_EQ(glow->GetSrcBlend(), 5);
    // The glow starts fully transparent.
    EXPECT_EQ(glow->GetAlpha(), 0);

    // The bottom right corner of the picture, which no neighbour covers, is transparent.
    const Core::Vector2 corner = Centre(2) + Core::Vector2(61.5f, 50.5f);
    MouseAt(corner.x, corner.y);
    // Although the point lies inside the picture's rectangle, no button claims it: hits go by
    // opaque pixels.
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(Button(i)->IsMouseOver()) << i;

    MouseAt(Centre(2).x, Centre(2).y, 0.1f);
    EXPECT_TRUE(play->IsMouseOver());
    Play(0.075f, 0.025f);
    // 0.1 s of hover followed by 0.075 s more gives the 0.175 s.
    EXPECT_NEAR(glow->GetAlpha(), 0.3f, 1e-5f);  // at 0.175 s
    MouseAt(corner.x, corner.y, 0.1f);
    EXPECT_FALSE(play->IsMouseOver());
    // Leaving the button does not drop the glow at once. It fades out.
    EXPECT_GT(glow->GetAlpha(), 0);
    Play(0.075f, 0.025f);
    EXPECT_NEAR(glow->GetAlpha(), 0, 1e-5f);
}

}  // namespace
