#include <gtest/gtest.h>

#include <cmath>

#include "ControlFixture.h"
#include "core/anim/KeyAnimator.h"
#include "core/anim/TransformKey.h"
#include "core/UI/Button.h"
#include "core/UI/Slider.h"
#include "support/FakeSoundLibrary.h"

using namespace Core;
using namespace Core::UI;
using CoreTest::Box;
using CoreTest::Log;
using Platform::FrameInput;

namespace {

// A slider posed by its timeline: the thumb runs from `from` to `to` along x
// (or y), at y = 50 (or x = 50). The track's hit area is x 0..120, y 40..60.
class TestSlider : public CSlider {
public:
    struct Parts {
        bool thumb = true;
        bool steps = false;
        bool buttonSteps = false;  // buttons, whose click comes a moment after the release
        bool fill = false;
        bool vertical = false;
        float from = 10;
        float to = 110;
    };

    static THolder<TestSlider> Create(const Parts& parts) {
        THolder<TestSlider> s(new TestSlider);
        s->AddChild(Box::Create(60, 50, 120, 20));
        if (parts.thumb) {
            s->thumb = new CControlBase;
            s->thumb->AddChild(Box::Create(0, 0, 10, 10));
            s->AddChild(s->thumb);
            auto pose = [&](float at) {
                return parts.vertical ? CTransformKey(50, at, 1, 1, 0, 1) : CTransformKey(at, 50, 1, 1, 0, 1);
            };
            s->AddAnimator(CKeyAnimator::Create(s->thumb, {{0.0f, pose(parts.from)}, {1.0f, pose(parts.to)}}));
        }
        if (parts.steps) {
            s->increase = StepPart(parts.buttonSteps);
            s->increase->AddChild(Box::Create(150, 50, 10, 10));
            s->AddChild(s->increase);
            s->decrease = StepPart(parts.buttonSteps);
            s->decrease->AddChild(Box::Create(-30, 50, 10, 10));
            s->AddChild(s->decrease);
            // Clicks on the step parts are not presses on the track.
            s->SetHitRect(0, 120, 40, 60);
        }
        if (parts.fill) {
            s->fill = CAnimation::Create();
            s->AddChild(s->fill);
        }
        s->OnCreate();
        return s;
    }

    static THolder<CControlBase> StepPart(bool button) {
        if (!button) return THolder<CControlBase>(new CControlBase);
        THolder<CButton> part(new CButton);
        part->MuteSounds();
        return part;
    }

    THolder<CControlBase> GetThumb() override { return thumb; }
    THolder<CAnimation> GetFill() override { return fill; }
    THolder<CControlBase> GetIncreaseButton() override { return increase; }
    THolder<CControlBase> GetDecreaseButton() override { return decrease; }

    THolder<CControlBase> thumb, increase, decrease;
    THolder<CAnimation> fill;
};

class SliderTest : public CoreTest::ControlTest {
protected:
    void TearDown() override {
        if (root) root->Destroy();
        CoreTest::ControlTest::TearDown();
    }

    // A slider made a child control of a root, as a screen would hold it.
    THolder<TestSlider> Make(const TestSlider::Parts& parts = {}) {
        slider = TestSlider::Create(parts);
        controlLog = std::make_unique<CoreTest::EventRecorder>(&sliderEvents, "s");
        controlLog->Attach(slider);
        root = new CControlBase;
        root->AddControl(slider);
        slider->GetValueChangedEvent().Add(MakeDelegate(this, &SliderTest::OnValue));
        slider->GetDragChangedEvent().Add(MakeDelegate(this, &SliderTest::OnDrag));
        return slider;
    }

    void OnValue(THolder<CControlBase> sender) {
        EXPECT_EQ(sender, slider);
        // Handlers see the new value before the thumb moves.
        values.push_back(slider->GetValue());
    }
    void OnDrag(THolder<CControlBase>, bool dragging) { log.push_back(dragging ? "drag" : "drop"); }

    void Frame(const FrameInput& input) { ControlTest::Frame(root, input); }

    TestSupport::FakeSoundScope sound;
    THolder<TestSlider> slider;
    THolder<CControlBase> root;
    // The control base's own events of the slider.
    Log sliderEvents;
    std::unique_ptr<CoreTest::EventRecorder> controlLog;
    std::vector<float> values;
};

TEST_F(SliderTest, SetValueClampsAndFiresWhenTheValueAskedForDiffers) {
    auto s = Make();
    EXPECT_EQ(s->GetValue(), -1);
    EXPECT_EQ(s->GetRange(), 100);

    s->SetValue(150);
    EXPECT_EQ(s->GetValue(), 100);
    s->SetValue(150);  // differs from the 100 held
    s->SetValue(100);
    EXPECT_EQ(values, (std::vector<float>{100, 100}));

    s->SetValue(-20);
    s->SetValue(0);
    s->SetValue(42.5f);
    EXPECT_EQ(values, (std::vector<float>{100, 100, 0, 42.5f}));
}

TEST_F(SliderTest, RangeWithoutPositiveLengthIsIgnoredAndNeverMovesTheValue) {
    auto s = Make();
    s->SetValue(70);
    s->SetRange(5, 5);
    s->SetRange(10, 0);
    EXPECT_EQ(s->GetRange(), 100);
    EXPECT_EQ(s->GetMinimum(), 0);

    s->SetRange(0, 50);
    EXPECT_EQ(s->GetRange(), 50);
    EXPECT_EQ(s->GetValue(), 70);  // not clamped until the next SetValue
    EXPECT_FLOAT_EQ(s->GetThumb()->GetPosition().x, 80);
}

TEST_F(SliderTest, TrackIsReadFromTheTimelineAndPlacesTheThumb) {
    struct Case {
        const char* name;
        bool vertical;
        float from, to;
        float thumbAt50;
    } cases[] = {
        {"horizontal", false, 10, 110, 60},
        {"vertical", true, 20, 80, 50},
        {"right to left", false, 110, 10, 60},
    };
    for (const auto& c : cases) {
        TestSlider::Parts parts;
        parts.vertical = c.vertical;
        parts.from = c.from;
        parts.to = c.to;
        auto s = Make(parts);
        EXPECT_EQ(s->IsVertical(), c.vertical) << c.name;
        EXPECT_EQ(s->GetTrackStart(), c.from) << c.name;
        EXPECT_EQ(s->GetTrackEnd(), c.to) << c.name;
        EXPECT_EQ(s->GetProgress(), 0) << c.name;  // the timeline stays at the start

        s->SetValue(50);
        Vector2 at = s->GetThumb()->GetPosition();
        EXPECT_FLOAT_EQ(c.vertical ? at.y : at.x, c.thumbAt50) << c.name;
        EXPECT_FLOAT_EQ(c.vertical ? at.x : at.y, 50) << c.name;  // the other coordinate as posed
        root->Destroy();
    }
    root = nullptr;
}

TEST_F(SliderTest, DragFollowsTheMouseUntilTheButtonIsNoLongerHeld) {
    auto s = Make();
    // A press on the track makes the thumb jump to the mouse in the same frame.
    Frame(FrameInput().Mouse(60, 50).Press(1));
    EXPECT_TRUE(s->IsDragging());
    EXPECT_EQ(s->GetValue(), 50);
    EXPECT_FLOAT_EQ(s->GetThumb()->GetPosition().x, 60);

    // Held past either end, even off the slider.
    Frame(FrameInput().Mouse(300, 200));
    EXPECT_EQ(s->GetValue(), 100);
    Frame(FrameInput().Mouse(-40, 50));
    EXPECT_EQ(s->GetValue(), 0);

    // The release frame's value is applied before the drag ends.
    Frame(FrameInput().Mouse(35, 90).Release(1));
    EXPECT_FALSE(s->IsDragging());
    EXPECT_EQ(s->GetValue(), 25);
    EXPECT_EQ(s->GetThumb()->GetSpeed(), -1);  // the thumb, not under the mouse, hovers out
    EXPECT_EQ(log, (Log{"drag", "drop"}));
    // No init, mouse-down or update events: the slider replaces those handlers.
    EXPECT_EQ(sliderEvents, (Log{"s.enter", "s.leave", "s.upOutside", "s.releaseOutside"}));

    Frame(FrameInput().Mouse(90, 50));
    EXPECT_EQ(s->GetValue(), 25);
    EXPECT_EQ(values, (std::vector<float>{50, 100, 0, 25}));
}

TEST_F(SliderTest, MouseIsMeasuredInTheSlidersOwnCoordinates) {
    auto s = Make();
    s->SetPosition(100, 30);
    Frame(FrameInput().Mouse(160, 80).Press(1));  // local (60, 50)
    EXPECT_EQ(s->GetValue(), 50);
    EXPECT_FLOAT_EQ(s->GetThumb()->GetPosition().x, 60);
    Frame(FrameInput().Release(1));
}

TEST_F(SliderTest, PressOutsideTheSliderStartsNoDrag) {
    auto s = Make();
    Frame(FrameInput().Mouse(60, 100).Press(1));
    Frame(FrameInput().Mouse(60, 50));
    EXPECT_FALSE(s->IsDragging());
    EXPECT_EQ(s->GetValue(), -1);
    EXPECT_TRUE(log.empty());
}

TEST_F(SliderTest, DisabledSliderHoldsItsDragUntilEnabledAgain) {
    auto s = Make();
    Frame(FrameInput().Mouse(60, 50).Press(1));
    s->SetEnabled(false);
    Frame(FrameInput().Mouse(90, 50).Release(1));
    EXPECT_TRUE(s->IsDragging());
    EXPECT_EQ(s->GetValue(), 50);
    s->SetEnabled(true);
    Frame(FrameInput().Mouse(90, 50));
    EXPECT_FALSE(s->IsDragging());
    EXPECT_EQ(s->GetValue(), 80);
}

TEST_F(SliderTest, StepPartsMoveByTheStepAndStopAtTheEnds) {
    for (bool buttons : {false, true}) {
        TestSlider::Parts parts;
        parts.steps = true;
        parts.buttonSteps = buttons;
        auto s = Make(parts);
        auto click = [&](float x) {
            Frame(FrameInput().Mouse(x, 50).Press(1));
            Frame(FrameInput().Release(1));
            Frame(FrameInput());
        };
        s->SetValue(80);
        click(150);
        click(150);
        click(150);
        EXPECT_EQ(s->GetValue(), 100) << buttons;
        values.clear();
        for (int i = 0; i < 11; ++i) click(-30);
        EXPECT_EQ(s->GetValue(), 0) << buttons;
        // At 0 a step down asks for -10, which differs from the 0 held: 0 is stored and fires again.
        EXPECT_EQ(values.size(), 11u) << buttons;
        EXPECT_EQ(values.back(), 0) << buttons;
        EXPECT_FALSE(s->IsDragging()) << buttons;

        s->SetStep(25);
        click(150);
        EXPECT_EQ(s->GetValue(), 25) << buttons;
        root->Destroy();
    }
    root = nullptr;
}

TEST_F(SliderTest, EnablingReachesThumbAndStepPartsAndTheFillShowsTheValue) {
    TestSlider::Parts parts;
    parts.steps = true;
    parts.fill = true;
    auto s = Make(parts);
    s->SetEnabled(false);
    EXPECT_FALSE(s->thumb->IsEnabled());
    EXPECT_FALSE(s->increase->IsEnabled());
    EXPECT_FALSE(s->decrease->IsEnabled());
    s->SetEnabled(true);
    EXPECT_TRUE(s->thumb->IsEnabled());
    EXPECT_TRUE(s->decrease->IsEnabled());

    s->SetValue(30);
    EXPECT_FLOAT_EQ(s->fill->GetProgress(), 0.3f);
}

// A slider without a thumb, or whose thumb sits still on the timeline, has
// no track to map the mouse onto: a drag leaves the value alone.
TEST_F(SliderTest, SliderWithoutATrackIgnoresTheDragButEndsIt) {
    TestSlider::Parts noThumb;
    noThumb.thumb = false;
    TestSlider::Parts stillThumb;
    stillThumb.to = stillThumb.from;
    for (const auto& parts : {noThumb, stillThumb}) {
        auto s = Make(parts);
        values.clear();
        Frame(FrameInput().Mouse(60, 50).Press(1));
        EXPECT_TRUE(s->IsDragging());
        Frame(FrameInput().Mouse(90, 50));
        EXPECT_EQ(s->GetValue(), -1);
        Frame(FrameInput().Release(1));
        EXPECT_FALSE(s->IsDragging());
        EXPECT_TRUE(values.empty());

        s->SetValue(40);
        EXPECT_EQ(s->GetValue(), 40);
        EXPECT_FALSE(std::isnan(s->GetThumbPosition()));
        s->SetEnabled(false);
        root->Destroy();
    }
    root = nullptr;
}

}  // namespace
