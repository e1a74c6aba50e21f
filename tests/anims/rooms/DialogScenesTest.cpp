// The story dialogs' scenes: the speech scroll and its three poses, the
// balloon and name plates, the stage with its four speaker places, and the
// dialog and welcome screens, built from the sample content.

#include <set>
#include <string>
#include <vector>

#include "anims/hud/Buttons.h"
#include "anims/hud/Places.h"
#include "anims/hud/PopUps.h"
#include "anims/panels/MainScreenButtons.h"
#include "anims/rooms/DialogScreens.h"
#include "anims/rooms/DialogScroll.h"
#include "core/fonts/FontRegistry.h"
#include "core/fonts/Label.h"
#include "core/text/TextStore.h"
#include "hub/DialogScrollBase.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CLabel;
using Core::THolder;

// Fixture built on the sample content. It also acts as the click listener for the dialog screen
// test, counting clicks in a public field.
class DialogScenesTest : public AnimsTest::SceneTest {
protected:
    DialogScenesTest() : SceneTest(TestSupport::ContentDir()) {}

    // Reads a component's text through a CLabel cast. A component that is not a label gives "(no
    // label)", so a wrong child fails the comparison instead of dereferencing null.
    static std::wstring TextOf(const THolder<Core::CComponent>& component) {
        auto label = Core::HolderDynamicCast<CLabel>(component);
        return label ? label->GetText() : L"(no label)";
    }

public:
    // Bound through MakeDelegate, this handler ignores its arguments and only counts. Each click
    // case resets the count to 0 first.
    void OnClick(THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) { ++clicks; }
    int clicks = 0;
};

TEST_F(DialogScenesTest, ScrollRestsInItsFirstPoseAndHandsOutItsFourParts) {
    THolder<CDialogScroll> scroll = CDialogScroll::Create();
    THolder<CDialogScrollBase> base = scroll;
    const auto& children = scroll->GetChildren();
    // Twelve children with one animator each, a length of 1, no loops and not playing. The scroll
    // therefore changes pose only through the later SetProgress calls.
    ASSERT_EQ(children.size(), 12u);
    EXPECT_EQ(scroll->GetAnimators().size(), 12u);
    EXPECT_EQ(scroll->GetLength(), 1);
    EXPECT_EQ(scroll->GetLoopCount(), 0);
    EXPECT_FALSE(scroll->IsPlaying());

    // The base's getters, in its own order: label, plate, balloon, area.
    const THolder<Core::CComponent> parts[] = {base->GetTextLabel(), base->GetSpeakerName(), base->GetBaloon(),
                                               base->GetTextArea()};
    // Child index of each getter's part, in the getters' order. The label is child 1, the name
    // plate child 2, the balloon child 4 and the text area child 3, so the base does not hand them
    // out in child order.
    const std::size_t childOf[] = {1, 2, 4, 3};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(parts[i].Get(), children[childOf[i]].Get());
    }
    // A second GetBaloon call returns the same holder already stored in parts.
    EXPECT_EQ(base->GetBaloon(), parts[2]);
    EXPECT_TRUE(Core::HolderDynamicCast<CSpeakerName>(parts[1]));
    EXPECT_TRUE(Core::HolderDynamicCast<CBaloon>(parts[2]));
    EXPECT_TRUE(Core::HolderDynamicCast<CPlace>(parts[3]));
    EXPECT_NE(children[11].Get(), parts[1].Get());  // the third plate is nobody's part
    // Child 11 is a second CSpeakerName besides the plate at child 2, and child 6 is the
    // Snipetooth plate.
    EXPECT_TRUE(Core::HolderDynamicCast<CSpeakerName>(children[11]));
    EXPECT_TRUE(Core::HolderDynamicCast<CSpeakerNameSnipetooth>(children[6]));
    // The scroll maps no places, and GetPlaces returns the same stored container on every call
    // rather than a fresh copy.
    EXPECT_TRUE(scroll->GetPlaces().empty());
    EXPECT_EQ(&scroll->GetPlaces(), &scroll->GetPlaces());

    // Texts: the placeholder line, the "..." as written, references resolved.
    EXPECT_EQ(TextOf(parts[0]), L"Text Label");
    // Child 10 keeps its text as written. Children 0, 9 and 8 match Core::GetText, so their texts
    // are looked up in the text store, and the check on child 8 shows the "Help." reference form
    // does not remain as a literal.
    EXPECT_EQ(TextOf(children[10]), L"...");
    EXPECT_EQ(TextOf(children[0]), Core::GetText(L"ClickToContinue", L"UI"));
    EXPECT_EQ(TextOf(children[9]), Core::GetText(L"ClickToContinue", L"UI"));
    EXPECT_EQ(TextOf(children[8]), Core::GetText(L"Conversation1_Three", L"Help"));
    EXPECT_NE(TextOf(children[8]), L"Help.Conversation1_Three");
    // These five label children share centring, 2 on both axes, and layer 12.
    for (std::size_t i : {0u, 1u, 8u, 9u, 10u}) {
        auto label = Core::HolderDynamicCast<CLabel>(children[i]);
        EXPECT_EQ(label->GetHorizontalAlignment(), 2);
        EXPECT_EQ(label->GetVerticalAlignment(), 2);
        EXPECT_EQ(label->GetLayer(), 12);
    }
    EXPECT_EQ(Core::HolderDynamicCast<CLabel>(children[0])->GetFont(), Core::GetFont(".\\Fonts\\Boris_17W.bin"));

    // The build pose is the pose at progress 0.
    std::vector<std::vector<float>> built;
    // Poses are captured straight after Create, before any SetProgress call. The comparison below
    // therefore shows that building leaves every child exactly at its progress-0 pose.
    for (const auto& child : children) built.push_back(PoseOf(*child));
    scroll->SetProgress(0);
    for (std::size_t i = 0; i < children.size(); ++i) EXPECT_EQ(PoseOf(*children[i]), built[i]) << i;
    // The text area is built at 0,0 with scale 5.25 x 2 and alpha 0. Child 5 sits at 74,165 at
    // three-quarter scale, also at alpha 0.
    EXPECT_EQ(PoseOf(*children[3]), (std::vector<float>{0, 0, 5.25f, 2, 0, 0}));
    EXPECT_EQ(PoseOf(*children[5]), (std::vector<float>{74, 165, 0.75f, 0.75f, 0, 0}));
    scroll->Destroy();
}

TEST_F(DialogScenesTest, ScrollProgressChoosesWhichPartsShow) {
    THolder<CDialogScroll> scroll = CDialogScroll::Create();
    const auto& children = scroll->GetChildren();
    struct Case {
        float progress;
        std::set<int> shown;  // children (numbered from 1) with an alpha above 0
        float areaWidth, areaHeight;
    };
    // Worked case: at progress 0 the set {1, 2, 3, 5} means children[0], [1], [2] and [4] show,
    // while the text area, children[3], stays hidden. Its bounds of 336 x 128 match the build
    // scale 5.25 x 2, since 336 / 5.25 and 128 / 2 both give 64. The same ratio puts 240 x 96 at
    // 3.75 x 1.5. From 0.5 to 1, only child 9 gives way to child 11.
    const Case cases[] = {{0, {1, 2, 3, 5}, 336, 128},
                          {0.5f, {1, 2, 5, 6, 7, 9, 10, 12}, 240, 96},
                          {1, {1, 2, 5, 6, 7, 10, 11, 12}, 240, 96}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        // Progress is set directly with no time passing, so each case reads the pose that
        // SetProgress applies at once.
        scroll->SetProgress(c.progress);
        for (int n = 1; n <= 12; ++n) {
            // Alphas are compared exactly with 0 or 1, so at these three progresses every part is
            // fully shown or fully hidden, never mid-fade.
            const float alpha = children[n - 1]->GetAlpha();
            if (c.shown.count(n)) EXPECT_EQ(alpha, 1) << n;
            else EXPECT_EQ(alpha, 0) << n;
        }
        const Core::Rect area = scroll->GetTextArea()->GetBounds();
        EXPECT_NEAR(area.GetWidth(), c.areaWidth, 1e-3f);
        EXPECT_NEAR(area.GetHeight(), c.areaHeight, 1e-3f);
    }
    EXPECT_EQ(children[4]->GetScale().x, -0.75f);  // the balloon mirrored at 1
    // The loop has left progress at 1. Child 7 then sits at -70,150 with scale 2 x 1.25 and alpha
    // 0.
    EXPECT_EQ(PoseOf(*children[7]), (std::vector<float>{-70, 150, 2, 1.25f, 0, 0}));

    // A quarter of the way, between the first two poses, the plate's values are in-between and are
    // checked with tolerances. Its alpha is 1 at progress 0 and 0 at 0.5, which gives 0.5 at 0.25.
    scroll->SetProgress(0.25f);
    const std::vector<float> plate = PoseOf(*scroll->GetSpeakerName());
    EXPECT_NEAR(plate[0], 0, 1e-4f);
    EXPECT_NEAR(plate[1], -71, 1e-4f);
    EXPECT_NEAR(plate[2], 0.95f, 1e-6f);
    EXPECT_NEAR(plate[3], 0.95f, 1e-6f);
    EXPECT_NEAR(plate[5], 0.5f, 1e-6f);
    scroll->Destroy();
}

TEST_F(DialogScenesTest, BalloonAndNamePlatesShowTheirBuildValues) {
    THolder<CBaloon> balloon = CBaloon::Create();
    ASSERT_EQ(balloon->GetChildren().size(), 2u);
    EXPECT_EQ(PoseOf(*balloon->GetChildren()[0]), (std::vector<float>{0, 18, 384, 248, 0, 1}));
    THolder<CPlace> tail = balloon->GetTailPlace();
    // The balloon holds a body and a tail place. The tail is child 1, and GetTailPlace returns
    // that same object.
    EXPECT_EQ(tail.Get(), balloon->GetChildren()[1].Get());
    EXPECT_EQ(PoseOf(*tail), (std::vector<float>{-154, 140, 1, 1, 0, 0}));
    EXPECT_TRUE(balloon->GetPlaces().empty());
    EXPECT_FALSE(balloon->IsPlaying());

    THolder<CSpeakerName> bill = CSpeakerName::Create();
    THolder<CSpeakerNameSnipetooth> snipetooth = CSpeakerNameSnipetooth::Create();
    // Both names come from the Characters section of the text store. The non-empty check keeps the
    // label comparison from passing on two empty strings.
    const std::wstring names[] = {Core::GetText(L"Bill", L"Characters"), Core::GetText(L"Snipetooth", L"Characters")};
    const THolder<Core::CContainer> plates[] = {bill, snipetooth};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(names[i].empty());
        ASSERT_EQ(plates[i]->GetChildren().size(), 1u);
        auto label = Core::HolderDynamicCast<CLabel>(plates[i]->GetChildren()[0]);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->GetText(), names[i]);
        // Both plates share this font, horizontal centring 2 and vertical alignment 0.
        EXPECT_EQ(label->GetFont(), Core::GetFont(".\\Fonts\\Boris_27W.bin"));
        EXPECT_EQ(label->GetHorizontalAlignment(), 2);
        EXPECT_EQ(label->GetVerticalAlignment(), 0);
        EXPECT_EQ(PoseOf(*label), (std::vector<float>{0, 0, 1, 1, 0, 1}));
        // Centred on the plate's origin.
        const Core::Rect bounds = label->GetBounds();
        EXPECT_NEAR(bounds.minX + bounds.maxX, 0, 4);  // within two pixels
    }
    EXPECT_EQ(bill->GetNameLabel().Get(), bill->GetChildren()[0].Get());
    // The balloon and the two plates are separate roots, so each one is destroyed on its own.
    for (const THolder<Core::CContainer>& object : {THolder<Core::CContainer>(balloon), plates[0], plates[1]})
        object->Destroy();
}

TEST_F(DialogScenesTest, ViewMapsItsFourSpeakerPlacesAndHoldsTheScroll) {
    THolder<CDialogView> view = CDialogView::Create();
    const auto& children = view->GetChildren();
    ASSERT_EQ(children.size(), 5u);
    const PartMap& places = view->GetPlaces();
    ASSERT_EQ(places.size(), 4u);
    // The places map is one stored object, and its lookups are exact: the lower-case "speaker1"
    // and a fifth speaker are both absent.
    EXPECT_EQ(&places, &view->GetPlaces());
    EXPECT_EQ(places.count("Speaker5"), 0u);
    EXPECT_EQ(places.count("speaker1"), 0u);
    struct Place {
        const char* name;
        std::size_t child;
        float x, y;
        int layer;
    };
    // Names do not follow child order. Speaker3 is child 1, Speaker2 child 2, the scroll child 3
    // and Speaker4 child 4, and Speaker3 alone is on layer 30.
    const Place expected[] = {
        {"Speaker1", 0, -350, 0, 50}, {"Speaker3", 1, 300, 20, 30}, {"Speaker2", 2, 400, -20, 50}, {"Speaker4", 4, -400, 0, 50}};
    // The view plays for half a second, so the pose check shows its timeline keeps the places
    // where they were built.
    view->Play();
    Play(0.5f);
    for (const Place& p : expected) {
        SCOPED_TRACE(p.name);
        ASSERT_EQ(places.count(p.name), 1u);
        const THolder<Core::CComponent>& place = places.at(p.name);
        EXPECT_EQ(place.Get(), children[p.child].Get());
        EXPECT_TRUE(Core::HolderDynamicCast<CPlace>(place));
        EXPECT_EQ(PoseOf(*place), (std::vector<float>{p.x, p.y, 1, 1, 0, 1}));  // held while playing
        EXPECT_EQ(place->GetLayer(), p.layer);
    }
    THolder<CDialogScroll> scroll = view->GetDialogScroll();
    EXPECT_EQ(scroll.Get(), children[3].Get());
    // The scroll sits at 0,-250 on layer 0, lower than every speaker's layer of 30 or 50.
    EXPECT_EQ(PoseOf(*scroll), (std::vector<float>{0, -250, 1, 1, 0, 1}));
    EXPECT_EQ(scroll->GetLayer(), 0);
    view->Destroy();
}

TEST_F(DialogScenesTest, DialogScreenLaysOutItsControlsAndTakesClicksOnTheScrollArea) {
    THolder<CDialogsScreen> screen = CDialogsScreen::Create();
    screen->SetPosition(512, 384);  // the screens put their origin at the window's centre
    const auto& children = screen->GetChildren();
    // The seven children are, in order: scroll area, dimming, stage place, frame control, the two
    // big buttons and the eye button.
    ASSERT_EQ(children.size(), 7u);
    EXPECT_FALSE(screen->IsPlaying());

    THolder<CControlPlace> area = screen->GetScrollArea();
    EXPECT_EQ(area.Get(), children[0].Get());
    EXPECT_EQ(PoseOf(*area), (std::vector<float>{0, -250, 5.75f, 3.25f, 0, 1}));
    EXPECT_EQ(area->GetLayer(), 2010);
    // The dimming covers the 1024 x 768 window at half alpha, offset -1 in y, on layer 100.
    EXPECT_EQ(PoseOf(*children[1]), (std::vector<float>{0, -1, 1024, 768, 0, 0.5f}));
    EXPECT_EQ(children[1]->GetLayer(), 100);
    EXPECT_EQ(screen->GetViewPlace().Get(), children[2].Get());
    EXPECT_EQ(children[2]->GetLayer(), 750);
    // Next and skip are children 4 and 5, placed on opposite sides at x 400 and -408, both on
    // layer 1000.
    const THolder<CBigerButtonBase> buttons[] = {screen->GetNextButton(), screen->GetSkipButton()};
    EXPECT_EQ(buttons[0].Get(), children[4].Get());
    EXPECT_EQ(buttons[1].Get(), children[5].Get());
    EXPECT_EQ(PoseOf(*buttons[0]), (std::vector<float>{400, 317, 1, 1, 0, 1}));
    EXPECT_EQ(PoseOf(*buttons[1]), (std::vector<float>{-408, 318, 1, 1, 0, 1}));
    for (const auto& button : buttons) EXPECT_EQ(button->GetLayer(), 1000);
    EXPECT_TRUE(Core::HolderDynamicCast<CEyeButton>(children[6]));
    EXPECT_EQ(PoseOf(*children[6]), (std::vector<float>{-1, -355, 1, 1, 0, 1}));
    EXPECT_EQ(children[6]->GetLayer(), 1311);

    // The frame lands between the dimming and the stage.
    auto frameControl = Core::HolderDynamicCast<CDialogsUI>(children[3]);
    ASSERT_TRUE(frameControl);
    EXPECT_EQ(frameControl->GetLayer(), -1311);
    ASSERT_EQ(frameControl->GetChildren().size(), 1u);
    EXPECT_TRUE(Core::HolderDynamicCast<CUIFrame>(frameControl->GetChildren()[0]));
    EXPECT_EQ(frameControl->GetChildren()[0]->GetLayer(), 694);

    // Creation made the scroll area, the frame control and the three
    // buttons child controls, so they take the mouse.
    EXPECT_EQ(screen->GetChildControls().size(), 5u);
    THolder<Core::UI::CControlBase> control = screen;
    // The handler goes on the area's own click event, so the cases measure where the area's hit
    // edge lies.
    area->GetClickEvent().Add(Core::MakeDelegate(this, &DialogScenesTest::OnClick));
    const struct {
        float dx;
        int clicks;
    } cases[] = {{183, 1}, {185, 0}, {-183, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        clicks = 0;
        // Each case first moves the mouse, then presses and releases button 1 in separate frames.
        // The mouse y of 384 - 250 is the area's y of -250 added to the screen's origin at 384.
        Frame(control, Platform::FrameInput().Mouse(512 + c.dx, 384 - 250), 0.05f);
        Frame(control, Platform::FrameInput().Press(1), 0.05f);
        Frame(control, Platform::FrameInput().Release(1), 0.05f);
        Frame(control, Platform::FrameInput(), 0.2f);
        EXPECT_EQ(clicks, c.clicks);
    }
    screen->Destroy();
}

TEST_F(DialogScenesTest, WelcomeScreenHoldsItsStageAndAnUnboundScrollArea) {
    THolder<CFitzScreen> screen = CFitzScreen::Create();
    const auto& children = screen->GetChildren();
    ASSERT_EQ(children.size(), 3u);
    // The welcome screen's dimming sits at the origin on layer 0, below the stage place on layer
    // 6000.
    EXPECT_EQ(PoseOf(*children[0]), (std::vector<float>{0, 0, 1024, 768, 0, 0.5f}));
    EXPECT_EQ(children[0]->GetLayer(), 0);
    EXPECT_EQ(screen->GetPlace().Get(), children[1].Get());
    EXPECT_EQ(children[1]->GetLayer(), 6000);
    EXPECT_TRUE(Core::HolderDynamicCast<CControlPlace>(children[2]));
    // This area has the dialog screen's scale but sits at x 10. It is the screen's only child
    // control, and no handler is attached to it here.
    EXPECT_EQ(PoseOf(*children[2]), (std::vector<float>{10, -250, 5.75f, 3.25f, 0, 1}));
    EXPECT_EQ(screen->GetChildControls().size(), 1u);
    screen->Destroy();
}

}  // namespace
