// The quest panel's scenes: the blackboard's parts, a list line that takes
// the mouse only on its strip and lights in five segments, and the
// information box as its users find it before they fill it.

#include <string>
#include <vector>

#include "anims/panels/QuestPanel.h"
#include "core/fonts/FontRegistry.h"
#include "core/fonts/Label.h"
#include "core/text/TextStore.h"
#include "tests/anims/menus/MenuSceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::ExpectRows;
using Core::CLabel;
using Core::THolder;

using QuestPanelTest = AnimsTest::MenuSceneTest;

// The panel has six children in a fixed order, each handed out by its own getter. The blackboard
// at child 0 is the only scaled one, at 740 by 288.
TEST_F(QuestPanelTest, ThePanelHandsOutItsSixParts) {
    THolder<CquestPanel> panel = CquestPanel::Create();
    ExpectRows(*panel,
               {{{0, 113, 740, 288, 0, 1}, 0},
                {{-14, -9, 1, 1, 0, 1}, 1},
                {{-320, 17, 1, 1, 0, 1}, 0},
                {{-22, 13, 1, 1, 0, 1}, 0},
                {{0, 2, 1, 1, 0, 1}, 0},
                {{-79, -17, 1, 1, 0, 1}, 2}},
               panel->GetLayer());
    const std::vector<THolder<Core::CComponent>> parts{panel->GetBlackboard(), panel->GetQuestsButton(),
                                                       panel->GetListPlace(),  panel->GetInfoPlace(),
                                                       panel->GetHitBox(),     panel->GetNewQuestAnim()};
    // Compares holders, so each getter must return that exact child.
    for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i], panel->GetChildren()[i]) << i;
    EXPECT_EQ(ImageOf(panel->GetBlackboard().Get()), ".\\Images\\MainScreen\\Blackboard.png");
    EXPECT_FALSE(panel->IsPlaying());

    // The strip has no timeline and no keys: its picture stands still.
    THolder<CquestPanelHitBox> strip = panel->GetHitBox();
    ASSERT_EQ(strip->GetChildren().size(), 1u);
    EXPECT_EQ(ImageOf(strip->GetChildren()[0].Get()), ".\\Images\\MainScreen\\BlackboardHitBox.png");
    EXPECT_EQ(AnimsTest::PoseOf(*strip->GetChildren()[0]), (std::vector<float>{0, 0, 646, 34, 0, 1}));
    EXPECT_TRUE(strip->GetAnimators().empty());
    EXPECT_EQ(strip->GetLength(), 0);
    panel->Destroy();
}

// The line's hit target is child 3. A point that lies only over the enlarged "new" label must not
// count as over the line.
TEST_F(QuestPanelTest, ALineTakesTheMouseOnlyInsideItsStrip) {
    THolder<CQuestListButton> line = Hosted(CQuestListButton::Create());
    line->SetPosition(100, 100);
    EXPECT_EQ(line->GetTitleLabel()->GetText(), L"Do You Dream of Electric Shavers?");
    EXPECT_EQ(line->GetNewLabel()->GetText(), Core::ResolveText(L"UI.NewQuest"));
    EXPECT_EQ(line->GetNewLabel()->GetColor(), 0xFF00FF00u);
    EXPECT_EQ(line->GetHitTarget(), line->GetChildren()[3]);
    // 272 x 20.48 about (137, 9), so x 101 to 373 and y 98.76 to 119.24 on
    // the screen; a longer "new" label reaches out of it to the right and above.
    line->GetNewLabel()->SetText(L"New quest for you");
    const Core::Rect fresh = line->GetNewLabel()->GetBounds();
    ASSERT_GT(fresh.maxX - 1, 373);
    ASSERT_LT(fresh.minY + 1, 98.76f);
    struct Case {
        float x, y;
        bool over;
    };
    // Points one unit inside the label's right and top edges are off the strip. (372, 109), (237,
    // 99) and (102, 119) lie within the strip's x 101 to 373 and y 98.76 to 119.24. (237, 120) is
    // past its bottom edge.
    for (const Case& c : {Case{fresh.maxX - 1, (fresh.minY + fresh.maxY) / 2, false},
                          Case{(fresh.minX + fresh.maxX) / 2, fresh.minY + 1, false}, Case{372, 109, true},
                          Case{237, 99, true}, Case{102, 119, true}, Case{237, 120, false}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        MouseAt(c.x, c.y);
        EXPECT_EQ(line->IsMouseOver(), c.over);
    }
}

TEST_F(QuestPanelTest, TheLineLightsThroughItsFiveSegments) {
    THolder<CQuestListButton> line = CQuestListButton::Create();
    // The light is child 2. It starts dark because the line's timeline begins at the hover-in
    // pose.
    const auto light = line->GetChildren()[2];
    EXPECT_EQ(light->GetAlpha(), 0);
    EXPECT_FLOAT_EQ(line->GetLength(), 0.5f);
    struct Step {
        const char* name;
        void (CQuestListButton::*segment)();
        float start, end;
        float after, alpha;  // the light this long into the segment
        float last;          // and at its end
    };
    // Hover in lifts the light to 0.2 over 0.09 s, so 0.05 s in it is 0.2 × 5/9 ≈ 0.111. Press in
    // goes from 0.2 to 0.5 in 0.1 s, giving 0.35 halfway. Press out retraces that, hover out is
    // already dark 0.03 s in, and disabled ends at 0.6.
    const Step steps[] = {
        {"hover in", &CQuestListButton::AnimateHoverIn, 0, 0.09f, 0.05f, 0.2f * 5 / 9, 0.2f},
        {"press in", &CQuestListButton::AnimatePressIn, 0.09f, 0.19f, 0.05f, 0.35f, 0.5f},
        {"press out", &CQuestListButton::AnimatePressOut, 0.19f, 0.29f, 0.05f, 0.35f, 0.2f},
        {"hover out", &CQuestListButton::AnimateHoverOut, 0.29f, 0.4f, 0.03f, 0, 0},
        {"disabled", &CQuestListButton::AnimateDisabled, 0.4f, 0.5f, 0.05f, 0, 0.6f},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        (line.Get()->*s.segment)();
        EXPECT_FLOAT_EQ(line->GetRangeStart(), s.start);
        EXPECT_FLOAT_EQ(line->GetRangeEnd(), s.end);
        EXPECT_EQ(line->GetLoopCount(), 0);
        Play(s.after, 0.01f);
        EXPECT_NEAR(light->GetAlpha(), s.alpha, 1e-3f);
        // Plays the rest of the segment so the total lands on the range end. For hover out this is
        // 0.11 - 0.03 = 0.08 s.
        Play(s.end - s.start - s.after, 0.01f);
        EXPECT_NEAR(light->GetAlpha(), s.last, 1e-3f);
    }
    line->Destroy();
}

// The box has eleven children on layer 0, with text fields holding their sample strings and the
// complete button hidden.
TEST_F(QuestPanelTest, ANewInformationBoxShowsItsStandInsAndHidesTheCompleteButton) {
    THolder<CQuestListInfoAnim> box = CQuestListInfoAnim::Create();
    ExpectRows(*box,
               {{{2, 35, 1, 1, 0, 1}, 0},
                {{64, 35, 1, 1, 0, 1}, 0},
                {{2, 11, 1, 1, 0, 1}, 0},
                {{2, 58, 0.8f, 0.8f, 0, 1}, 0},
                {{286, 209, 1, 1, 0, 1}, 0},
                {{73, 199, 0.85f, 1, 0, 1}, 0},
                {{2, 199, 1, 1, 0, 1}, 0},
                {{112, 219, 16, 20, 0, 1}, 0},
                {{123, 217, 1, 1, 0, 1}, 0},
                {{41, 216, 1, 1, 0, 1}, 0},
                {{285, 210, 1, 1, 0, 0}, 0}},
               box->GetLayer());
    struct Text {
        THolder<CLabel> label;
        std::size_t child;
        std::wstring text;
        const char* font;
        std::uint32_t colour;
    };
    const char* big = ".\\Fonts\\Boris_17W.bin";
    const char* small = ".\\Fonts\\Boris_11.bin";
    // Children 4, 7 and 10 are not labels and are checked afterwards. Part6 is child 8, not child
    // 6. Children 0, 6 and 9 have no getter and carry captions resolved from the text store.
    const Text texts[] = {
        {Child<CLabel>(box, 0), 0, Core::ResolveText(L"UI.FromText"), big, 0xFFFF8000},
        {box->GetPart1(), 1, L"Text Label", big, 0xFFFFFF00},
        {box->GetPart2(), 2, L"Text Label", big, 0xFFFFFF00},
        {box->GetPart3(), 3, L"Text Label", big, 0xFFFFFFFF},
        {box->GetPart5(), 5, L"Text Label", small, 0xFFFF8000},
        {Child<CLabel>(box, 6), 6, Core::ResolveText(L"UI.QuestPanelRequiredText"), small, 0xFFFF8000},
        {box->GetPart6(), 8, L"100", small, 0xFFFFFFFF},
        {Child<CLabel>(box, 9), 9, Core::ResolveText(L"UI.RewardText"), small, 0xFF00FF00},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.child);
        ASSERT_TRUE(t.label);
        EXPECT_EQ(THolder<Core::CComponent>(t.label), box->GetChildren()[t.child]);
        EXPECT_EQ(t.label->GetText(), t.text);
        EXPECT_EQ(t.label->GetFont(), Core::GetFont(t.font));
        EXPECT_EQ(t.label->GetColor(), t.colour);
        // Every label in the box is left-aligned.
        EXPECT_EQ(t.label->GetHorizontalAlignment(), 0);
    }
    EXPECT_EQ(ImageOf(box->GetChildren()[7].Get()), ".\\Images\\MainScreen\\Coin.png");
    // Child 4, the Part4 button, is the longer button type.
    EXPECT_TRUE(Core::HolderDynamicCast<CButtonBase1Longer>(box->GetChildren()[4]));
    EXPECT_EQ(THolder<Core::CComponent>(box->GetPart4()), box->GetChildren()[4]);
    EXPECT_EQ(THolder<Core::CComponent>(box->GetPart7()), box->GetChildren()[10]);
    // Part7 is child 10, present but fully transparent until someone shows it.
    EXPECT_EQ(box->GetPart7()->GetAlpha(), 0);
    EXPECT_FALSE(box->IsPlaying());
    box->Destroy();
}

}  // namespace
