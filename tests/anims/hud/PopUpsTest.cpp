// The bonus pop-ups, the tutorial scroll and arrow, the hint tool tip (also
// as the hint buttons' tip), the quest pop-up, the frame and the empty quest
// list, built from the sample content.

#include <string>
#include <vector>

#include "anims/hud/BonusPopups.h"
#include "anims/hud/Places.h"
#include "anims/hud/PopUps.h"
#include "anims/hud/TutorialScroll.h"
#include "anims/menus/Widgets.h"
#include "anims/panels/QuestPanel.h"
#include "core/fonts/Label.h"
#include "hub/HintButtonParent.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CLabel;
using Core::CSprite;
using Core::THolder;

class PopUpsTest : public AnimsTest::SceneTest {
protected:
    PopUpsTest() : SceneTest(TestSupport::ContentDir()) {}

    // Collects each child's y scale in child order. For example, a two-child pop-up at zero size
    // gives {0, 0}.
    static std::vector<float> Scales(const Core::CContainer& popup) {
        std::vector<float> scales;
        for (const auto& child : popup.GetChildren()) scales.push_back(child->GetScale().y);
        return scales;
    }
};

// Each case keeps the pop-up as a CAnimation holder, its label getter's result, its length, the
// layer every child shares, the children's scales at creation and after SetProgress(0), and the
// text of its last child.
TEST_F(PopUpsTest, BonusPopUpsPlayOnceFromCreationAndEndAtScaleZero) {
    struct Case {
        const char* name;
        THolder<Core::CAnimation> popup;
        THolder<CLabel> label;  // empty: no getter
        float length;
        int layer;
        std::vector<float> built, first;  // the children's scales
        std::wstring text;
    };
    // The pop-ups are created before the table so their typed holders stay available after the
    // loop. All five play from creation, and each Play call below advances them together.
    THolder<CbonusAnim> bonus = CbonusAnim::Create();
    THolder<CCardBonusAnim> card = CCardBonusAnim::Create();
    THolder<CEndLevelBonusAnim> endLevel = CEndLevelBonusAnim::Create();
    THolder<CdiamondBonusAnim> diamond = CdiamondBonusAnim::Create();
    THolder<CdiamondMoneyBonusAnim> money = CdiamondMoneyBonusAnim::Create();
    const Case cases[] = {
        {"bonus", bonus, bonus->GetLabel(), 1.5f, 0, {1}, {0}, L"Text Label"},
        {"card", card, card->GetLabel(), 1.5f, 0, {0.2666667f}, {0.2666667f}, L"Text Label"},
        {"end of level", endLevel, endLevel->GetLabel(), 3, 0, {0}, {0}, L"Text Label"},
        {"diamond", diamond, nullptr, 1.5f, 730000, {0, 0}, {0, 0}, L"1"},
        {"diamond money", money, money->GetLabel(), 1.5f, 732000, {0, 0}, {0, 0}, L"25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.popup->IsPlaying());
        EXPECT_EQ(c.popup->GetLength(), c.length);
        EXPECT_EQ(c.popup->GetLoopCount(), 0);
        EXPECT_EQ(Scales(*c.popup), c.built);
        for (const auto& child : c.popup->GetChildren()) EXPECT_EQ(child->GetLayer(), c.layer);
        // The label is always the last child. When a getter exists, it must hand out that same
        // holder.
        auto label = Core::HolderDynamicCast<CLabel>(c.popup->GetChildren().back());
        ASSERT_TRUE(label);
        EXPECT_EQ(label->GetText(), c.text);
        if (c.label) {
            EXPECT_EQ(c.label, label);
        }
        // SetProgress(0) shows the first key. The plain bonus drops from its built scale 1 to 0,
        // while the card keeps 0.2666667.
        c.popup->SetProgress(0);
        EXPECT_EQ(Scales(*c.popup), c.first);
    }
    // After 1.6 s the 1.5-second pop-ups have finished, and the 3-second end-of-level pop-up is
    // still playing.
    Play(1.6f);
    EXPECT_EQ(Scales(*bonus), (std::vector<float>{0}));
    EXPECT_EQ(PoseOf(*bonus->GetLabel()), (std::vector<float>{0, -10, 0, 0, 0, 1}));
    EXPECT_EQ(Scales(*money), (std::vector<float>{0, 0}));
    EXPECT_EQ(PoseOf(*money->GetChildren()[0]), (std::vector<float>{15, -48, 0, 0, 0, 1}));
    EXPECT_FALSE(diamond->IsPlaying());
    EXPECT_TRUE(endLevel->IsPlaying());
    endLevel->SetProgress(0.68f);  // 2.04 s: risen 40 pixels at full size
    EXPECT_EQ(PoseOf(*endLevel->GetLabel()), (std::vector<float>{0, -55, 1, 1, 0, 1}));
    // The second 1.6 s takes the end-of-level pop-up past its 3 s length, so it stops at scale 0.
    Play(1.6f);
    EXPECT_FALSE(endLevel->IsPlaying());
    EXPECT_EQ(Scales(*endLevel), (std::vector<float>{0}));
    // Each pop-up is destroyed through its holder in the case table.
    for (const Case& c : cases) c.popup->Destroy();
}

// At creation the arrow is not playing, has length 3 and has alpha 0.8. Each Play* call starts a
// section that is checked separately.
TEST_F(PopUpsTest, ArrowFadesInNudgesUntilReplacedAndFadesOut) {
    THolder<CtutorialArrowAnim> arrow = CtutorialArrowAnim::Create();
    THolder<CSprite> sprite = Core::HolderDynamicCast<CSprite>(arrow->GetChildren().at(0));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(PoseOf(*sprite), (std::vector<float>{65.99999f, 0, 130, 58, 0, 0.8f}));
    EXPECT_FALSE(arrow->IsPlaying());
    EXPECT_EQ(arrow->GetLength(), 3);

    arrow->PlayAppear();
    Play(0.6f);
    EXPECT_FALSE(arrow->IsPlaying());
    EXPECT_EQ(sprite->GetAlpha(), 1);

    // PlayLoop sets the loop count to -1. Ten seconds later the arrow is still playing at full
    // alpha.
    arrow->PlayLoop();
    EXPECT_EQ(arrow->GetLoopCount(), -1);
    Play(10);
    EXPECT_TRUE(arrow->IsPlaying());
    EXPECT_EQ(sprite->GetAlpha(), 1);

    arrow->PlayDisappear();
    Play(0.6f);
    EXPECT_FALSE(arrow->IsPlaying());
    EXPECT_EQ(sprite->GetAlpha(), 0);

    // The nudge alone starts opaque.
    arrow->PlayLoop();
    // The fade-out left alpha at 0, yet 0.05 s into the loop alpha is already 1.
    Play(0.05f);
    EXPECT_EQ(sprite->GetAlpha(), 1);
    arrow->Destroy();
}

// Five children with one animator each, and not playing at creation. Child 0 is a 398 by 244
// picture.
TEST_F(PopUpsTest, TutorialScrollCarriesTextCheckBoxAndAnEmptyPictureplace) {
    THolder<CtutorialScrollAnim> scroll = CtutorialScrollAnim::Create();
    const auto& children = scroll->GetChildren();
    ASSERT_EQ(children.size(), 5u);
    EXPECT_EQ(scroll->GetAnimators().size(), 5u);
    EXPECT_FALSE(scroll->IsPlaying());
    EXPECT_EQ(PoseOf(*children[0]), (std::vector<float>{0, 0, 398, 244, 0, 1}));
    EXPECT_EQ(scroll->GetTextLabel(), children[1]);
    EXPECT_EQ(scroll->GetTextLabel()->GetText(), L"tutorial");
    EXPECT_EQ(scroll->GetClickHereLabel(), children[2]);
    EXPECT_EQ(scroll->GetClickHereLabel()->GetText(), L"Click here to close");
    EXPECT_EQ(PoseOf(*scroll->GetClickHereLabel()), (std::vector<float>{25, 76, 0.6f, 0.6f, 0, 1}));
    THolder<CPlace> icon = scroll->GetIconPlace();
    EXPECT_EQ(icon, children[4]);
    EXPECT_EQ(PoseOf(*icon), (std::vector<float>{-139, -19, 1, 1, 0, 1}));

    // The check box reaches the mouse through the line and the scroll.
    THolder<CCheckWithText> line = scroll->GetCheckWithText();
    // The line has no animators and zero length. Its three children are the check box and the two
    // halves of the caption.
    EXPECT_EQ(line, children[3]);
    EXPECT_EQ(line->GetParentControl(), THolder<Core::UI::CControlBase>(scroll));
    EXPECT_TRUE(line->GetAnimators().empty());
    EXPECT_EQ(line->GetLength(), 0);
    ASSERT_EQ(line->GetChildren().size(), 3u);
    THolder<CCheck> check = line->GetCheckBox();
    EXPECT_EQ(check, line->GetChildren()[0]);
    EXPECT_EQ(check->GetParentControl(), THolder<Core::UI::CControlBase>(line));
    EXPECT_EQ(Core::HolderDynamicCast<CLabel>(line->GetChildren()[1])->GetText(), L"Don't show");
    EXPECT_EQ(Core::HolderDynamicCast<CLabel>(line->GetChildren()[2])->GetText(), L"tips again");
    scroll->Destroy();
}

// Both the background picture, whose pose ends in alpha 0, and the label on layer 101 start
// invisible.
TEST_F(PopUpsTest, HintToolTipFadesInAndOutByItsTwoHalves) {
    THolder<CHintToolTip> tip = CHintToolTip::Create();
    ASSERT_EQ(tip->GetChildren().size(), 2u);
    THolder<CLabel> label = tip->GetLabel();
    EXPECT_EQ(label, tip->GetChildren()[1]);
    EXPECT_EQ(label->GetText(), L"Text Label");
    EXPECT_EQ(label->GetLayer(), 101);
    EXPECT_EQ(PoseOf(*tip->GetChildren()[0]), (std::vector<float>{-1, 85, 293, 179, 0, 0}));
    EXPECT_EQ(label->GetAlpha(), 0);

    // Frames of a 60 Hz loop: the step that passes 0.3 s ends the fade in.
    const float frame = 1.0f / 60;
    // After 0.35 s in 1/60 s steps the appear half has stopped. Each alpha is within one step of
    // 1: at least 1 - 0.0167 / 0.3 ≈ 0.944.
    tip->PlayAppear();
    Play(0.35f, frame);
    EXPECT_FALSE(tip->IsPlaying());
    for (const auto& child : tip->GetChildren()) EXPECT_GE(child->GetAlpha(), 1 - frame / 0.3f - 1e-5f);
    // The disappear half ends at exactly 0 on both children.
    tip->PlayDisappear();
    Play(0.35f, frame);
    for (const auto& child : tip->GetChildren()) EXPECT_EQ(child->GetAlpha(), 0);

    // Hidden without having shown, it flashes up and fades out.
    THolder<CHintToolTip> fresh = CHintToolTip::Create();
    // A single 1/60 s frame of disappearing already gives the label an alpha above 0.9.
    fresh->PlayDisappear();
    Play(frame, frame);
    EXPECT_GT(fresh->GetLabel()->GetAlpha(), 0.9f);
    tip->Destroy();
    fresh->Destroy();
}

// The button is built with new and Init. Its tip must be a CHintToolTip whose parent is the
// button, with the label wrapping at TipWrapWidth. SetHintText replaces the label text.
TEST_F(PopUpsTest, HintButtonsShowTheHintToolTip) {
    THolder<CHintButtonParent> button(new CHintButtonParent);
    button->Init();
    auto tip = Core::HolderDynamicCast<CHintToolTip>(button->GetTip());
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->GetParent(), THolder<Core::CContainer>(button));
    EXPECT_EQ(tip->GetLabel()->GetWrapWidth(), CHintButtonParent::TipWrapWidth);
    button->SetHintText(L"Opens the market");
    EXPECT_EQ(tip->GetLabel()->GetText(), L"Opens the market");

    // Mouse enter plays the range ending at 0.3 s. Mouse leave plays 0.3 to 0.6 s, which are the
    // tip's appear and disappear halves.
    button->SetHintEnabled(true);
    button->OnMouseEnter();
    EXPECT_TRUE(tip->IsPlaying());
    EXPECT_EQ(tip->GetRangeEnd(), 0.3f);
    button->OnMouseLeave();
    EXPECT_EQ(tip->GetRangeStart(), 0.3f);
    EXPECT_EQ(tip->GetRangeEnd(), 0.6f);
    button->Destroy();
}

// The pop-up's frame picture is 380 by 290 at (-118, -128). The info list sits at (-283, -241) and
// is handed out by GetInfo.
TEST_F(PopUpsTest, QuestPopUpFrameAndQuestList) {
    THolder<CquestInfoPopupBox> popup = CquestInfoPopupBox::Create();
    ASSERT_EQ(popup->GetChildren().size(), 2u);
    EXPECT_EQ(PoseOf(*popup->GetChildren()[0]), (std::vector<float>{-118, -128, 380, 290, 0, 1}));
    THolder<CQuestListInfoAnim> info = popup->GetInfo();
    EXPECT_EQ(info, popup->GetChildren()[1]);
    EXPECT_EQ(PoseOf(*info), (std::vector<float>{-283, -241, 1, 1, 0, 1}));
    EXPECT_EQ(popup->GetLength(), 1);
    EXPECT_FALSE(popup->IsPlaying());
    popup->Destroy();

    THolder<CUIFrame> frame = CUIFrame::Create();
    ASSERT_EQ(frame->GetChildren().size(), 1u);
    auto picture = Core::HolderDynamicCast<CSprite>(frame->GetChildren()[0]);
    EXPECT_EQ(picture->GetTexture(), Textures::Ui_ISpyScreen_MainFrame);
    EXPECT_EQ(PoseOf(*picture), (std::vector<float>{0, 0, 1024, 768, 0, 1}));
    frame->Destroy();

    // A freshly created quest list has neither parts nor children.
    THolder<CquestsListAnim> list = CquestsListAnim::Create();
    EXPECT_TRUE(list->GetParts().empty());
    EXPECT_TRUE(list->GetChildren().empty());
}

}  // namespace
