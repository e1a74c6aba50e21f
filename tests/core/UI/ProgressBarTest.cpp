/*
 * Checks a progress bar's value and range rules through TestBar, which can give the bar a fill
 * animation, and a fixture that parents the bar under a root control and records each
 * value-changed event into `values`. The tests show that out-of-range values are dropped rather
 * than clamped, that ranges of zero or negative length are rejected, and that a bar without a fill
 * still keeps its value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ControlFixture.h"
#include "core/UI/ProgressBar.h"

using namespace Core;
using namespace Core::UI;

namespace {

class TestBar : public CProgressBar {
public:
    // The fill is added as a child before OnCreate runs, so GetFill already returns it during
    // creation; with withFill false GetFill returns an empty holder.
    static THolder<TestBar> Create(bool withFill) {
        THolder<TestBar> bar(new TestBar);
        if (withFill) {
            bar->fill = CAnimation::Create();
            bar->AddChild(bar->fill);
        }
        bar->OnCreate();
        return bar;
    }
    THolder<CAnimation> GetFill() override { return fill; }
    THolder<CAnimation> fill;
};

class ProgressBarTest : public CoreTest::ControlTest {
protected:
    void TearDown() override {
        if (root) root->Destroy();
        ControlTest::TearDown();
    }
    // Each call replaces `bar` and `root`; TearDown destroys the root, which holds the bar as a
    // control.
    THolder<TestBar> Make(bool withFill = true) {
        bar = TestBar::Create(withFill);
        root = new CControlBase;
        root->AddControl(bar);
        bar->GetValueChangedEvent().Add(MakeDelegate(this, &ProgressBarTest::OnValue));
        Record(bar, "bar");
        return bar;
    }
    void OnValue(THolder<CControlBase> sender) {
        EXPECT_EQ(sender, bar);
        values.push_back(bar->GetValue());
    }

    THolder<TestBar> bar;
    THolder<CControlBase> root;
    std::vector<float> values;
};

TEST_F(ProgressBarTest, ValuesOutsideTheRangeAreIgnoredNotClamped) {
    auto b = Make();
    EXPECT_EQ(b->GetValue(), -1);
    EXPECT_TRUE(log.empty());  // Init fires no init event
    b->fill->SetProgress(0.7f);
    b->SetRange(0, 12);
    EXPECT_FLOAT_EQ(b->fill->GetProgress(), 0.7f);  // the fill waits for a value

    // With range 0..12, the value 3 moves the fill to 3 / 12 = 0.25.
    b->SetValue(3);
    EXPECT_FLOAT_EQ(b->fill->GetProgress(), 0.25f);
    // 13 is above the maximum, -1 is below the minimum and 3 equals the held value, so none of
    // them stores a value or fires, and `values` gains nothing here.
    for (float ignored : {13.0f, -1.0f, 3.0f}) b->SetValue(ignored);
    EXPECT_EQ(b->GetValue(), 3);
    EXPECT_FLOAT_EQ(b->fill->GetProgress(), 0.25f);
    b->SetValue(12);
    b->SetValue(0);
    EXPECT_EQ(values, (std::vector<float>{3, 12, 0}));
    EXPECT_EQ(b->fill->GetProgress(), 0);
}

TEST_F(ProgressBarTest, RangeWithoutPositiveLengthIsIgnored) {
    auto b = Make();
    b->SetRange(0, 12);
    b->SetValue(6);
    b->SetRange(10, 10);
    b->SetRange(10, 0);
    EXPECT_EQ(b->GetRange(), 12);
    EXPECT_EQ(b->GetMinimum(), 0);
    b->SetValue(12);
    EXPECT_EQ(b->GetValue(), 12);

    // Shrinking the range to 0..4 leaves the stored 12 outside it, unclamped.
    b->SetRange(0, 4);  // the value is left alone
    EXPECT_EQ(b->GetValue(), 12);
}

TEST_F(ProgressBarTest, BarWithoutAFillStillKeepsItsValue) {
    auto b = Make(false);
    b->SetValue(40);
    EXPECT_EQ(b->GetValue(), 40);
    EXPECT_EQ(values, std::vector<float>{40});
}

}  // namespace
