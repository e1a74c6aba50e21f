// The catalog-found dialog's look, alone and as the base of a screen, built
// from the sample content.

#include <algorithm>
#include <vector>

#include "anims/gamehud/CatalogFoundDialog.h"
#include "core/fonts/Label.h"
#include "core/UI/CreateScreen.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CLabel;
using Core::CSprite;
using Core::THolder;

// Fixture that builds every scene from the sample content directory, so Create reads the dialog's
// look from there.
class CatalogFoundDialogTest : public AnimsTest::SceneTest {
protected:
    CatalogFoundDialogTest() : SceneTest(TestSupport::ContentDir()) {}
};

TEST_F(CatalogFoundDialogTest, BuiltAloneItShowsItsOwnTextsAndAnEmptyPorthole) {
    THolder<CCatalogFoundDialog> dialog = CCatalogFoundDialog::Create();
    // Viewed as a container to reach the children in build order; the indices used below (2, 3, 6
    // and the sprites 0, 1, 7) are positions in that list.
    THolder<Core::CContainer> root = dialog;
    const auto& children = root->GetChildren();
    // Asserted rather than expected, because the checks below index children up to 7 and would
    // read past the end on a shorter list.
    ASSERT_EQ(children.size(), 8u);
    EXPECT_EQ(dialog->GetAnimators().size(), 8u);
    EXPECT_EQ(dialog->GetLength(), 1);
    EXPECT_FALSE(dialog->IsPlaying());
    // The getters hand back the very children built at these positions, not copies.
    EXPECT_EQ(dialog->GetIconPlace(), children[2]);
    EXPECT_EQ(dialog->GetOkButton(), children[3]);
    EXPECT_EQ(dialog->GetItemLabel(), children[6]);

    // No label wraps; the message breaks its own lines.
    struct Text {
        std::size_t child;
        const wchar_t* text;
        const char* font;
        Core::Vector2 at;
        int lines;
    };
    // Each row gives the child index, text, font file, position and expected line count; the
    // message's own newline makes two lines even though the wrap width is 0.
    for (const Text& t : {Text{4, L"A new design waits\nin the upgrade book", ".\\Fonts\\Boris_17W.bin", {63, -61}, 2},
                          Text{5, L"Catalog page", ".\\Fonts\\Boris_18.bin", {61, -91}, 1},
                          Text{6, L"Text Label", ".\\Fonts\\Boris_18.bin", {63, 93}, 1}}) {
        SCOPED_TRACE(t.child);
        THolder<CLabel> label = Child<CLabel>(root, t.child);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->GetText(), t.text);
        EXPECT_EQ(label->GetFont(), Core::GetFont(t.font));
        EXPECT_EQ(label->GetHorizontalAlignment(), 2);
        EXPECT_EQ(label->GetWrapWidth(), 0);
        EXPECT_EQ(label->GetLineCount(), t.lines);
        EXPECT_EQ(label->GetPosition(), t.at);
    }
    // The sample message stands beside the catalog picture, above the porthole.
    EXPECT_GT(Child<CLabel>(root, 4)->GetBounds().minX, Child<CSprite>(root, 1)->GetBounds().maxX);
    // Allows the message's bottom edge to reach up to 4 pixels below the porthole's top edge.
    EXPECT_LE(Child<CLabel>(root, 4)->GetBounds().maxY, Child<CSprite>(root, 7)->GetBounds().minY + 4);
    EXPECT_EQ(dialog->GetOkButton()->GetLabel()->GetText(), L"BUTTON");

    // The porthole lies over the place, one pixel off its centre.
    THolder<CControlPlace> place = dialog->GetIconPlace();
    THolder<CSprite> porthole = Child<CSprite>(root, 7);
    EXPECT_EQ(porthole->GetTexture(), Textures::MainScreen_Porthole);
    // Poses read as x, y, scale x, scale y, angle, alpha: the porthole at (62, 29) and the place
    // at (63, 28) differ by one pixel on each axis.
    EXPECT_EQ(PoseOf(*porthole), (std::vector<float>{62, 29, 102, 102, 0, 1}));
    EXPECT_EQ(PoseOf(*place), (std::vector<float>{63, 28, 1, 1, 0, 1}));
    // Layers are offsets from the dialog's own layer: the place one above it, the porthole two
    // above.
    EXPECT_EQ(place->GetLayer(), dialog->GetLayer() + 1);
    EXPECT_EQ(porthole->GetLayer(), dialog->GetLayer() + 2);
    EXPECT_EQ(Child<CSprite>(root, 0)->GetTexture(), Textures::Help_Scroll);
    EXPECT_EQ(PoseOf(*children[1]), (std::vector<float>{-141, 7, 124, 164, 0, 1}));
    root->Destroy();
}

// The screen of the game derived from the generated look.
class CHandWrittenCatalogScreen : public CCatalogFoundDialog {};

TEST_F(CatalogFoundDialogTest, AsTheBaseOfAScreenItsControlsAreAttachedOnce) {
    // Held through the base type; CreateScreen builds the derived class, whose base build also
    // makes the controls.
    THolder<CCatalogFoundDialog> screen = Core::UI::CreateScreen<CHandWrittenCatalogScreen>();
    const auto& controls = screen->GetChildControls();
    // Two controls, the icon place and the OK button; the counts below show neither was attached a
    // second time.
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(std::count(controls.begin(), controls.end(), screen->GetIconPlace()), 1);
    EXPECT_EQ(std::count(controls.begin(), controls.end(), screen->GetOkButton()), 1);
    // The OK button's parent control is the screen object itself.
    EXPECT_EQ(screen->GetOkButton()->GetParentControl().Get(), screen.Get());
    screen->Destroy();
}

}  // namespace
