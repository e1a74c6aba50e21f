// The loading screen's layout and its progress bar, whose filling follows
// the bar's value.

#include <string>
#include <vector>

#include "anims/menus/LoadingScreen.h"
#include "core/fonts/Label.h"
#include "core/text/TextStore.h"
#include "tests/anims/menus/MenuSceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::THolder;

// The fixture counts value-changed events so that each test can tell which SetValue calls fired.
class LoadingSceneTest : public AnimsTest::MenuSceneTest {
public:
    // The handler ignores the sender control and only bumps the counter.
    void OnValueChanged(THolder<Core::UI::CControlBase>) { ++changes; }
    int changes = 0;
};

// The loading screen has no animators and zero length, so its label, logo and bar are a fixed
// layout.
TEST_F(LoadingSceneTest, TheScreenShowsLogoTextAndBarWithoutKeys) {
    THolder<CLoadingScreen> screen = CLoadingScreen::Create();
    const auto& children = screen->GetChildren();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_TRUE(screen->GetAnimators().empty());
    EXPECT_EQ(screen->GetLength(), 0);
    auto text = Child<Core::CLabel>(screen, 0);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetText(), Core::ResolveText(L"UI.LoadingText"));
    // Comparing with the raw key proves the key was resolved through the text store, not shown as
    // is.
    EXPECT_NE(text->GetText(), L"UI.LoadingText");
    EXPECT_EQ(PoseOf(*text), (std::vector<float>{8, 154, 1, 1, 0, 1}));
    EXPECT_EQ(text->GetLayer(), 5);
    EXPECT_EQ(ImageOf(children[1].Get()), ".\\Images\\MainMenu\\Logo_big.png");
    EXPECT_EQ(PoseOf(*children[1]), (std::vector<float>{0, -75, 688, 278, 0, 1}));
    THolder<CProgressAnim> bar = screen->GetProgressBar();
    EXPECT_EQ(bar, children[2]);
    EXPECT_EQ(PoseOf(*bar), (std::vector<float>{0, 160, 1, 1, 0, 1}));
    EXPECT_EQ(bar->GetParentControl(), THolder<Core::UI::CControlBase>(screen));
    // The frame over the filling.
    ASSERT_EQ(bar->GetChildren().size(), 2u);
    EXPECT_EQ(bar->GetChildren()[0], bar->GetFill());
    EXPECT_EQ(ImageOf(bar->GetChildren()[1].Get()), ".\\Images\\Ui\\NameBox.png");
    // The NameBox frame's higher layer keeps it drawn over the filling.
    EXPECT_GT(bar->GetChildren()[1]->GetLayer(), bar->GetChildren()[0]->GetLayer());
    screen->Destroy();
}

TEST_F(LoadingSceneTest, TheFillingShowsTheValuesShareOfTheRange) {
    THolder<CProgressAnim> bar = Hosted(CProgressAnim::Create());
    bar->GetValueChangedEvent().Add(Core::MakeDelegate(this, &LoadingSceneTest::OnValueChanged));
    THolder<Core::CAnimation> filler = bar->GetFill();
    EXPECT_EQ(bar->GetFill(), filler);
    auto picture = Child<Core::CSprite>(filler, 0);
    EXPECT_EQ(ImageOf(picture.Get()), ".\\Images\\Ui\\ProgressFiller.png");
    const std::vector<float> full{4, -4, 310, 30, 0, 1};

    // Full until a first value inside the range.
    bar->SetRange(0, 12);
    // 13 and -1 lie outside 0 to 12. They leave the filling at its full pose as built and fire no
    // event.
    for (float outside : {13.0f, -1.0f}) bar->SetValue(outside);
    EXPECT_EQ(PoseOf(*picture), full);
    EXPECT_EQ(changes, 0);

    const struct {
        float value;
        std::vector<float> pose;
    } cases[] = {{0, {-150, -4, 1, 30, 0, 1}}, {6, {-73, -4, 155.5f, 30, 0, 1}}, {12, full}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const int before = changes;
        bar->SetValue(c.value);
        EXPECT_EQ(changes, before + 1);
        EXPECT_EQ(PoseOf(*picture), c.pose);
    }
    // Outside the range or unchanged: nothing changes, nothing fires.
    for (float ignored : {13.0f, -1.0f, 12.0f}) bar->SetValue(ignored);
    // 12 equals the current value, so like the out-of-range values it fires nothing. The count
    // stays at the three from the cases.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(bar->GetValue(), 12);
    EXPECT_EQ(PoseOf(*picture), full);
}

}  // namespace
