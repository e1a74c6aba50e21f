/*
 * Tests the hint buttons. Each button builds a tip from a class-wide tip slot when Init runs, and
 * shows or hides it on hover once the hint is enabled. SlotScope swaps a class's static slot for
 * one test, and TestTipSlot fills it with TestTip. TestHintButton records its hover looks into the
 * same log that TestTip writes its show and hide into, so each test can compare the exact order of
 * look and tip events. A slot must be in place before Init, and every test destroys its buttons.
 */
#include <gtest/gtest.h>

#include <utility>

#include "core/UI/ButtonFixture.h"
#include "hub/HintButtonParent.h"
#include "hub/HintMapButton.h"
#include "hub/LockMapButton.h"

using namespace Core;
using CoreTest::Box;
using CoreTest::Log;

namespace {

// A tip made by hand: a text label, a price animation and a 100 x 20 body
// centred on its origin; it writes its show and hide into the test's log.
class TestTip : public CAnimation {
public:
    static THolder<TestTip> Create() {
        THolder<TestTip> tip(new TestTip);
        tip->label = CLabel::CreateEmpty();
        tip->AddChild(tip->label);
        tip->price = CAnimation::Create();
        // Length 1 and range end 1 give the price animation a span to run, so the warning test can
        // see IsPlaying turn from false to true.
        tip->price->SetLength(1);
        tip->price->SetRangeEnd(1);
        tip->AddChild(tip->price);
        // This body puts the tip's edges 50 either side of its origin. The lock-tip cases rely on
        // that half width: a button at x 480 gives a right edge at 530.
        tip->AddChild(Box::Create(0, 0, 100, 20));
        return tip;
    }
    // Both write through s_log, so s_log must be set before any tip is shown.
    void PlayShow() { s_log->push_back("tip.show"); }
    void PlayHide() { s_log->push_back("tip.hide"); }
    THolder<CLabel> GetLabel() const { return label; }
    THolder<CAnimation> GetPrice() const { return price; }

    // Shared by every TestTip; SetUp points it at the running fixture's log.
    static Log* s_log;
    THolder<CLabel> label;
    THolder<CAnimation> price;
};
Log* TestTip::s_log = nullptr;

// Besides show and hide, the slot carries getters for the label and the price animation. The tests
// read text, wrap width and playing state back from those same members.
CTipSlot TestTipSlot() {
    CTipSlot slot = MakeTipSlot<TestTip>(&TestTip::PlayShow, &TestTip::PlayHide);
    slot.textLabel = TipPart<TestTip, CLabel>(&TestTip::GetLabel);
    slot.priceAnimation = TipPart<TestTip, CAnimation>(&TestTip::GetPrice);
    return slot;
}

// Sets a class's tip slot for one test (an empty CTipSlot for none) and
// puts the class's own back.
class SlotScope {
public:
    // m_slot is declared first, so it binds before m_own moves the class's slot out of the same
    // object, and only then is the test value moved in. The destructor moves the saved slot back,
    // so nested scopes restore in reverse order.
    SlotScope(CTipSlot& slot, CTipSlot value) : m_slot(slot), m_own(std::move(slot)) { m_slot = std::move(value); }
    ~SlotScope() { m_slot = std::move(m_own); }

private:
    CTipSlot& m_slot;
    CTipSlot m_own;
};

// The 20 by 20 box at (50, 50) gives the button a body. Tip() returns an empty holder when there
// is no tip or the tip is not a TestTip.
template <class Base>
class TestHintButton : public CoreTest::LookRecorder<Base> {
public:
    TestHintButton() { this->AddChild(Box::Create(50, 50, 20, 20)); }
    THolder<TestTip> Tip() { return HolderDynamicCast<TestTip>(this->GetTip()); }
};

class HintButtonsTest : public CoreTest::ButtonTest {
protected:
    void SetUp() override {
        ButtonTest::SetUp();
        // Set after the base setup, so that tip events land in the same log as look events.
        TestTip::s_log = &log;
    }
    template <class Base>
    THolder<TestHintButton<Base>> MakeHint() {
        THolder<TestHintButton<Base>> button(new TestHintButton<Base>);
        // Pointing looks at the fixture's log makes look.* and tip.* entries interleave in call
        // order.
        button->looks = &log;
        return button;
    }
};

TEST_F(HintButtonsTest, InitAddsTheTipWhichShowsAndHidesOnlyWhileEnabled) {
    // The scope comes before Init, because the tip only appears once Init runs.
    SlotScope scope(CHintButtonParent::HintTipSlot(), TestTipSlot());
    auto button = MakeHint<CHintButtonParent>();
    EXPECT_FALSE(button->GetTip());
    button->Init();
    auto tip = button->Tip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->GetParent(), button);
    EXPECT_EQ(tip->label->GetWrapWidth(), CHintButtonParent::TipWrapWidth);

    // Before SetHintEnabled(true), hovering logs only the looks; after it, each look is followed
    // by the matching tip event.
    button->OnMouseEnter();
    button->OnMouseLeave();
    EXPECT_EQ(log, (Log{"look.hoverIn", "look.hoverOut"}));
    log.clear();
    button->SetHintEnabled(true);
    button->OnMouseEnter();
    button->OnMouseLeave();
    EXPECT_EQ(log, (Log{"look.hoverIn", "tip.show", "look.hoverOut", "tip.hide"}));
    button->Destroy();
}

TEST_F(HintButtonsTest, TextAndPositionSetBeforeInitShowOnlyFromALaterCall) {
    SlotScope scope(CHintButtonParent::HintTipSlot(), TestTipSlot());
    auto button = MakeHint<CHintButtonParent>();
    button->SetHintText(L"Early");
    button->SetHintPosition(Vector2(10, -40));
    button->Init();
    // Text and position given before Init are kept by the button but not passed to the new tip.
    // Repeating the same position later still applies it.
    EXPECT_EQ(button->Tip()->label->GetText(), L"");
    EXPECT_EQ(button->Tip()->GetPosition(), Vector2(0, 0));
    EXPECT_EQ(button->GetHintText(), L"Early");

    button->SetHintText(L"Later");
    button->SetHintPosition(Vector2(10, -40));
    EXPECT_EQ(button->Tip()->label->GetText(), L"Later");
    EXPECT_EQ(button->Tip()->GetPosition(), Vector2(10, -40));
    button->Destroy();
}

TEST_F(HintButtonsTest, AnEmptySlotMakesNoTipAndTheButtonsWorkWithout) {
    SlotScope hintScope(CHintButtonParent::HintTipSlot(), CTipSlot());
    SlotScope buyScope(CHintMapButton::BuyTipSlot(), CTipSlot());
    SlotScope lockScope(CLockMapButton::LockTipSlot(), CTipSlot());
    auto hint = MakeHint<CHintButtonParent>();
    auto buy = MakeHint<CHintMapButton>();
    auto lock = MakeHint<CLockMapButton>();
    // Each button is driven through the base pointer, so the same calls must work for all three
    // classes when no tip exists.
    for (CHintButtonParent* button : {static_cast<CHintButtonParent*>(hint.Get()),
                                      static_cast<CHintButtonParent*>(buy.Get()),
                                      static_cast<CHintButtonParent*>(lock.Get())}) {
        button->Init();
        button->SetHintEnabled(true);
        button->SetHintText(L"text");
        button->SetHintPosition(Vector2(1, 2));
        button->OnMouseEnter();
        button->OnMouseLeave();
        EXPECT_FALSE(button->GetTip());
    }
    lock->SetHintText(L"12");
    buy->PlayPriceWarning();
    EXPECT_EQ(lock->GetHintText(), L"12");
    hint->Destroy();
    buy->Destroy();
    lock->Destroy();
}

TEST_F(HintButtonsTest, EachMapButtonUsesTheTipOfItsOwnClass) {
    SlotScope hintScope(CHintButtonParent::HintTipSlot(), TestTipSlot());
    auto buy = MakeHint<CHintMapButton>();
    {
        // The parent slot is filled, yet the buy button gets no tip: it reads its own class slot.
        SlotScope noBuyTip(CHintMapButton::BuyTipSlot(), CTipSlot());
        buy->Init();
        EXPECT_FALSE(buy->GetTip());
    }

    SlotScope buyScope(CHintMapButton::BuyTipSlot(), TestTipSlot());
    SlotScope lockScope(CLockMapButton::LockTipSlot(), TestTipSlot());
    // The first buy button is destroyed and remade, so that Init runs again under the filled buy
    // slot.
    buy->Destroy();
    buy = MakeHint<CHintMapButton>();
    auto lock = MakeHint<CLockMapButton>();
    buy->Init();
    lock->Init();
    // No wrap width on the map buttons' tips.
    EXPECT_EQ(buy->Tip()->label->GetWrapWidth(), 0.0f);
    EXPECT_EQ(lock->Tip()->label->GetWrapWidth(), 0.0f);

    buy->SetHintEnabled(true);
    buy->OnMouseEnter();
    buy->OnMouseLeave();
    EXPECT_EQ(log, (Log{"look.hoverIn", "tip.show", "look.hoverOut", "tip.hide"}));
    // The price animation stays idle until PlayPriceWarning starts it.
    EXPECT_FALSE(buy->Tip()->price->IsPlaying());
    buy->PlayPriceWarning();
    EXPECT_TRUE(buy->Tip()->price->IsPlaying());

    lock->SetHintText(L"25");
    EXPECT_EQ(lock->Tip()->label->GetText(), L"25");
    buy->Destroy();
    lock->Destroy();
}

TEST_F(HintButtonsTest, ALockTipCrossingTheMiddleMovesLeftByTheOverlap) {
    SlotScope scope(CLockMapButton::LockTipSlot(), TestTipSlot());
    // With 50 on each side, a button at 480 puts the edge 18 past the middle at 512, so the tip
    // moves to -18. At 462 the edge is 512 and the tip stays.
    struct Case {
        float buttonX, tipX;
        bool enabled;
    } cases[] = {
        {480, -18, true},   // the tip's right edge would stand at 530
        {462, 0, true},     // exactly at 512: not moved
        {100, 0, true},     // far from the middle
        {-600, 0, true},    // nothing keeps the left side in
        {480, 0, false},    // a tip not enabled is neither moved nor shown
    };
    for (const auto& c : cases) {
        log.clear();
        // A fresh button per case keeps an earlier move from carrying over; the position is read
        // after OnMouseEnter.
        auto lock = MakeHint<CLockMapButton>();
        lock->Init();
        lock->SetHintEnabled(c.enabled);
        lock->SetX(c.buttonX);
        lock->OnMouseEnter();
        EXPECT_FLOAT_EQ(lock->Tip()->GetPosition().x, c.tipX) << c.buttonX;
        EXPECT_EQ(log, (c.enabled ? Log{"look.hoverIn", "tip.show"} : Log{"look.hoverIn"})) << c.buttonX;
        lock->Destroy();
    }
}

}  // namespace
