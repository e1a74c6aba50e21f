// The pictures of upgrade items on the map: their floating names and clicks.
#include <gtest/gtest.h>

#include "core/UI/ButtonFixture.h"
#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "hub/UpgradeItemControl.h"
#include "support/TestSupport.h"

namespace {

using namespace Core;
using CoreTest::Box;
using CoreTest::Log;
using Platform::FrameInput;

constexpr int Left = 1;  // the left mouse button

class UpgradeItemControlTest : public CoreTest::ButtonTest {
protected:
    // The content root scope points content loading at the test content directory for the
    // fixture's whole lifetime.
    UpgradeItemControlTest() : content(TestSupport::ContentDir()) {}

    // Game data and profiles are reset before three items are added, with indices 0 to 2 and price
    // 100 each. ExtendIndexedLists runs after the items are pushed, so the player's indexed lists
    // are extended with those items present.
    void SetUp() override {
        ButtonTest::SetUp();
        CGameData::Instance() = CGameData();
        CProfileManager::ResetForTests();
        for (int i = 0; i < 3; ++i) {
            CUpgradeItemInfo item;
            item.Name = i == 0 ? L"GardenBench" : i == 1 ? L"GardenShed" : L"GardenShip";
            item.Index = i;
            item.Price = 100;
            CGameData::Instance().UpgradeItems.push_back(item);
        }
        CProfileManager::Instance().GetCurrentPlayer().ExtendIndexedLists();
    }
    // Controls are destroyed before the host that holds them, and then the singletons are reset as
    // they were in SetUp.
    void TearDown() override {
        for (auto& control : controls) control->Destroy();
        controls.clear();
        host->Destroy();
        CProfileManager::ResetForTests();
        CGameData::Instance() = CGameData();
        ButtonTest::TearDown();
    }

    // This writes through the pointer that UpgradeState returns. The tests expect states 0 and -1
    // to mean an item not bought, and positive states to mean a bought one.
    static void SetState(int item, int16_t state) {
        *CProfileManager::Instance().GetCurrentPlayer().UpgradeState(item) = state;
    }
    // The item's picture: a 40 x 40 part at (x, 50) on the given layer, in the host.
    THolder<CUpgradeItemControl> Add(int item, int layer = 5, float x = 50) {
        // The picture is a container holding one 40 x 40 box on the given layer, and the box is
        // the only part that can be under the mouse.
        THolder<CContainer> picture = CContainer::Create();
        THolder<Box> part = Box::Create(x, 50, 40, 40);
        part->SetLayer(layer);
        picture->AddChild(part);
        THolder<CUpgradeItemControl> control =
            CUpgradeItemControl::Create(picture, CGameData::Instance().UpgradeItems[static_cast<size_t>(item)].Name);
        // The control is added to the host both as a child and through AddControl. Host frames
        // then reach it, and controls lets TearDown destroy whatever a test leaves behind.
        host->AddChild(control);
        host->AddControl(control);
        controls.push_back(control);
        return control;
    }
    // Each call is one host frame with the mouse at (x, y). dt defaults to 0.1 s.
    void Over(float x, float y, float dt = 0.1f) { Frame(host, At(x, y), dt); }

    TestSupport::ContentRootScope content;
    THolder<UI::CControlBase> host{new UI::CControlBase};
    std::vector<THolder<CUpgradeItemControl>> controls;
};

TEST_F(UpgradeItemControlTest, OnlyABoughtItemShowsItsNameFadingInAtTheMouse) {
    // With states 0 and -1, two frames over the picture must create no name label and no named
    // control, and the log may hold only update entries.
    for (int16_t state : {0, -1}) {
        SetState(0, state);
        THolder<CUpgradeItemControl> control = Add(0);
        Record(control, "item");
        Over(45.6f, 52.3f);
        Over(45.6f, 52.3f);
        EXPECT_EQ(CUpgradeItemControl::GetNamedControl(), nullptr);
        EXPECT_FALSE(control->GetNameLabel());
        EXPECT_TRUE(log.empty() || log == Log(log.size(), "item.update")) << state;
        control->Destroy();
        controls.clear();
        log.clear();
        // The mouse is moved to (0, 0) after each case so that the next case's first frame is a
        // fresh entry.
        Over(0, 0);
    }

    SetState(0, 2);
    THolder<CUpgradeItemControl> control = Add(0);
    // With dt of 0.15 s the name reaches about half alpha after one frame and full alpha after a
    // second, so the fade-in lasts about 0.3 s.
    Over(45.6f, 52.3f, 0.15f);
    EXPECT_EQ(CUpgradeItemControl::GetNamedControl(), control.Get());
    THolder<Anims::CUpgradeNameAnim> name = control->GetNameLabel();
    ASSERT_TRUE(name);
    EXPECT_EQ(name->GetParent().Get(), static_cast<CContainer*>(host.Get()));
    EXPECT_EQ(name->GetLayer(), host->GetLayer() + CUpgradeItemControl::NameLayer);
    // The label stands at the mouse position with the fractions dropped, so (45.6, 52.3) gives
    // (45, 52) and, later, (60.2, 40.9) gives (60, 40).
    EXPECT_EQ(name->GetPosition(), Vector2(45, 52));
    EXPECT_EQ(name->GetNameLabel()->GetText(), GetText(L"GardenBench", L"Upgrades"));
    EXPECT_NEAR(name->GetAlpha(), 0.5f, 0.01f);
    Over(45.6f, 52.3f, 0.15f);
    EXPECT_FLOAT_EQ(name->GetAlpha(), 1.0f);

    // Leaving fades it from where it stands; coming back fades in from there.
    Over(200, 200, 0.15f);
    EXPECT_EQ(CUpgradeItemControl::GetNamedControl(), nullptr);
    // Fading out from 1.0 for 0.15 s leaves about 0.5. Coming back then adds half again, giving
    // 0.75, and the same label object is reused.
    EXPECT_NEAR(name->GetAlpha(), 0.5f, 0.01f);
    Over(60.2f, 40.9f, 0.15f);
    EXPECT_EQ(control->GetNameLabel(), name);
    EXPECT_EQ(name->GetPosition(), Vector2(60, 40));
    EXPECT_NEAR(name->GetAlpha(), 0.75f, 0.01f);
}

TEST_F(UpgradeItemControlTest, OneNameAtATimeTheHigherPartUnderTheMouseTakesItOver) {
    struct Case {
        int secondLayer;
        int named;  // which control holds the name after the mouse moves onto both
    };
    // Cases are the second picture's layer and which control should hold the name. Equal layer 5
    // and lower layer 4 leave the name with the first control, while the higher layer 6 takes it
    // over.
    for (const Case& c : {Case{5, 0}, Case{4, 0}, Case{6, 1}}) {
        SCOPED_TRACE(c.secondLayer);
        SetState(0, 1);
        SetState(1, 3);
        THolder<CUpgradeItemControl> first = Add(0, 5, 50);
        THolder<CUpgradeItemControl> second = Add(1, c.secondLayer, 80);
        // The pictures are centred at x 50 and x 80 and are 40 wide. So x 40 touches only the
        // first, x 65 touches both, and x 90 touches only the second.
        Over(40, 50);  // only the first picture is under the mouse
        ASSERT_EQ(CUpgradeItemControl::GetNamedControl(), first.Get());
        Over(65, 50);  // both
        Over(65, 50);
        EXPECT_EQ(CUpgradeItemControl::GetNamedControl(), controls[static_cast<size_t>(c.named)].Get());
        // Once the first name is gone, the item under the mouse takes it.
        Over(90, 50);
        Over(90, 50);
        EXPECT_EQ(CUpgradeItemControl::GetNamedControl(), second.Get());
        for (auto& control : controls) control->Destroy();
        controls.clear();
        Over(0, 0);
    }
    // With a null root, TopLayerAt returns 0.
    EXPECT_EQ(CUpgradeItemControl::TopLayerAt(nullptr, Vector2(0, 0)), 0);
}

TEST_F(UpgradeItemControlTest, AClickFiresOnlyBelowFivePixelsOfTravelAndHidesTheName) {
    // A travel of 4.9 px fires the click and 5.0 px does not, so the limit is strict.
    for (float travel : {4.9f, 5.0f}) {
        SCOPED_TRACE(travel);
        SetState(0, 1);
        THolder<CUpgradeItemControl> control = Add(0);
        RecordClicks(control);
        Over(50, 50);
        Frame(host, FrameInput().Mouse(50, 50).Press(Left));
        Frame(host, FrameInput().Mouse(50 + travel, 50).Release(Left));
        // The name label is hidden after a press and release whether or not the click fires.
        EXPECT_FALSE(control->GetNameLabel()->IsVisible());
        // The logged click shows 54,50 for a release at (54.9, 50).
        EXPECT_EQ(log, travel < 5.0f ? Log{"click 54,50 0"} : Log{}) << ::testing::PrintToString(log);
        log.clear();
        control->Destroy();
        controls.clear();
        Over(0, 0);
    }

    // An item not bought never reports a click.
    SetState(0, -1);
    THolder<CUpgradeItemControl> control = Add(0);
    RecordClicks(control);
    // With state -1 there is no hover frame before the press, and the press and release at the
    // same point still log nothing.
    Frame(host, FrameInput().Mouse(50, 50).Press(Left));
    Frame(host, FrameInput().Mouse(50, 50).Release(Left));
    EXPECT_TRUE(log.empty());
}

TEST_F(UpgradeItemControlTest, DisablingDestroysTheNameAndHidingGivesItUp) {
    SetState(0, 1);
    THolder<CUpgradeItemControl> control = Add(0);
    Over(50, 50);
    THolder<Anims::CUpgradeNameAnim> name = control->GetNameLabel();
    // After disabling and HideName, the label is gone and the old one is detached from its parent.
    control->SetEnabled(false);
    control->HideName();
    EXPECT_FALSE(control->GetNameLabel());
    EXPECT_FALSE(name->GetParent());
    EXPECT_EQ(CUpgradeItemControl::GetNamedControl(), nullptr);

    control->SetEnabled(true);
    // Enabling again and hovering builds a new label object rather than reviving the old one.
    Over(50, 50);
    ASSERT_TRUE(control->GetNameLabel());
    EXPECT_NE(control->GetNameLabel(), name);
    // HideName on an enabled control keeps the label but sets its alpha to 0 and clears the named
    // control.
    control->HideName();
    EXPECT_EQ(control->GetNameLabel()->GetAlpha(), 0.0f);
    EXPECT_EQ(CUpgradeItemControl::GetNamedControl(), nullptr);

    // A destroyed named control takes its name along.
    Over(50, 50);
    ASSERT_EQ(CUpgradeItemControl::GetNamedControl(), control.Get());
    name = control->GetNameLabel();
    control->Destroy();
    EXPECT_FALSE(name->GetParent());
    EXPECT_EQ(CUpgradeItemControl::GetNamedControl(), nullptr);
}

}  // namespace
