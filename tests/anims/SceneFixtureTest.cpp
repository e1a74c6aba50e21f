// The generated-class machinery, on the classes of SceneFixture.scene, which
// use every feature of the scene data once.

#include <stdexcept>

#include "core/fonts/Label.h"
#include "core/render/ClipRect.h"
#include "core/UI/CreateScreen.h"
#include "tests/anims/SceneFixture.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CLabel;
using Core::CSprite;
using Core::THolder;

using SceneFixtureTest = AnimsTest::SceneTest;

// The still builds six children in scene order: two sprites, two labels, a clip rect and a
// placeholder.
TEST_F(SceneFixtureTest, ContainerBuildsEveryKindOfChildInOrderWithItsValues) {
    THolder<CFixtureStill> still = CFixtureStill::Create();
    THolder<Core::CContainer> root = still;
    ASSERT_EQ(root->GetChildren().size(), 6u);

    auto hole = Child<CSprite>(root, 0);
    ASSERT_TRUE(hole);
    EXPECT_EQ(hole->GetTexture(), Textures::Ui_black_hole);
    // PoseOf reads x, y, scale x, scale y, angle and alpha, so the hole sits at (10, 20) with
    // scale 30 by 40, angle 0.5 and alpha 0.25.
    EXPECT_EQ(PoseOf(*hole), (std::vector<float>{10, 20, 30, 40, 0.5f, 0.25f}));
    EXPECT_EQ(hole->GetLayer(), 3);
    EXPECT_EQ(hole->GetColor(), 0xFF102030u);
    EXPECT_EQ(hole->GetSrcBlend(), 5);  // blend kind 0
    EXPECT_EQ(hole->GetDstBlend(), 6);

    // Defaults: blend kind 2, white, the image's own size, the file's layer.
    auto button = Child<CSprite>(root, 1);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->GetTexture(), Textures::Ui_Button);
    EXPECT_EQ(PoseOf(*button), (std::vector<float>{0, 0, 142, 66, 0, 1}));
    EXPECT_EQ(button->GetLayer(), 1);
    EXPECT_EQ(button->GetColor(), 0xFFFFFFFFu);
    EXPECT_EQ(button->GetSrcBlend(), 1);
    EXPECT_EQ(button->GetDstBlend(), 6);

    auto caption = Child<CLabel>(root, 2);
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->GetText(), L"Text Label");
    EXPECT_EQ(caption->GetHorizontalAlignment(), 2);
    EXPECT_EQ(caption->GetVerticalAlignment(), 2);
    EXPECT_EQ(caption->GetWrapWidth(), 120);
    EXPECT_TRUE(caption->IsRaw());
    EXPECT_EQ(caption->GetBlendMode(), 2);
    // The raw label is at (1, 2) with unit scale, no angle and full alpha.
    EXPECT_EQ(PoseOf(*caption), (std::vector<float>{1, 2, 1, 1, 0, 1}));

    auto greeting = Child<CLabel>(root, 3);
    ASSERT_TRUE(greeting);
    EXPECT_EQ(greeting->GetText(), L"Well done!");  // "UI.Reward", resolved at the build
    // The keyed label's alignment and rawness differ from the raw one's (1 against 2, false
    // against true).
    EXPECT_EQ(greeting->GetHorizontalAlignment(), 1);
    EXPECT_FALSE(greeting->IsRaw());

    auto clip = Child<Core::CClipRect>(root, 4);
    ASSERT_TRUE(clip);
    // The clip rect's pose holds its centre (512, 384) and its size 1024 by 768 in the scale
    // channels, on layer 7.
    EXPECT_EQ(PoseOf(*clip), (std::vector<float>{512, 384, 1024, 768, 0, 1}));
    EXPECT_EQ(clip->GetLayer(), 7);

    auto place = Child<CPlace>(root, 5);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->GetLayer(), 2);
    EXPECT_EQ(place->GetPosition().x, -5);
    EXPECT_EQ(place->GetPosition().y, 6);
    EXPECT_EQ(place->GetChildren().size(), 1u);  // its own build ran
    still->Destroy();
}

// Members, lists and maps hold the very children of the container, not copies.
TEST_F(SceneFixtureTest, PartsListsAndMapsHoldTheChildrenThemselves) {
    THolder<CFixtureStill> still = CFixtureStill::Create();
    THolder<Core::CContainer> root = still;
    EXPECT_EQ(still->GetHole().Get(), root->GetChildren()[0].Get());
    EXPECT_EQ(still->GetGreeting().Get(), root->GetChildren()[3].Get());
    EXPECT_EQ(still->GetPlace().Get(), root->GetChildren()[5].Get());

    PartList& pieces = still->GetPieces();
    ASSERT_EQ(pieces.size(), 2u);  // in child order
    EXPECT_EQ(pieces[0].Get(), root->GetChildren()[0].Get());
    // The pieces are children 0 and 2, in child order.
    EXPECT_EQ(pieces[1].Get(), root->GetChildren()[2].Get());
    EXPECT_EQ(&pieces, &still->GetPieces());  // the list itself, not a copy

    PartMap& places = still->GetPlaces();
    ASSERT_EQ(places.size(), 2u);
    // The map is keyed by part name: "hole" is child 0 and "place" is child 5.
    EXPECT_EQ(places.at("hole").Get(), root->GetChildren()[0].Get());
    EXPECT_EQ(places.at("place").Get(), root->GetChildren()[5].Get());

    // The hole: child list, member, list and map; the plain sprite: its list only.
    EXPECT_EQ(root->GetChildren()[0]->GetRefCount(), 4);
    EXPECT_EQ(root->GetChildren()[1]->GetRefCount(), 1);
    // The object: its one holder and two links per child.
    root = nullptr;
    // With root released, six children give the object 1 + 2 × 6 = 13 references.
    EXPECT_EQ(still->GetRefCount(), 1 + 2 * 6);
    still->Destroy();
}

// The timeline line sets length 2, range 0.5 to 1.5, loop count -1, speed 0.5, ping-pong and
// destroy-on-stop, and the animation starts playing at creation.
TEST_F(SceneFixtureTest, EveryKindOfKeyListAndTheTimeline) {
    THolder<CFixtureTimeline> timeline = CFixtureTimeline::Create();
    THolder<Core::CContainer> root = timeline;
    EXPECT_EQ(timeline->GetLength(), 2);
    EXPECT_EQ(timeline->GetRangeStart(), 0.5f);
    EXPECT_EQ(timeline->GetRangeEnd(), 1.5f);
    EXPECT_EQ(timeline->GetLoopCount(), -1);
    EXPECT_EQ(timeline->GetSpeed(), 0.5f);
    EXPECT_TRUE(timeline->IsPingPong());
    EXPECT_TRUE(timeline->IsDestroyOnStop());
    EXPECT_TRUE(timeline->IsPlaying());

    // No animator for the first child; one each, in child order, for the others.
    ASSERT_EQ(timeline->GetAnimators().size(), 4u);
    // Animator i targets child i + 1, so four animators cover children 1 to 4 and child 0 has
    // none.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(AnimatorTarget(*timeline, i), root->GetChildren()[i + 1].Get());

    auto arrow = timeline->GetArrow();
    EXPECT_EQ(arrow->GetPosition().x, 65.99999f);  // the literal kept exactly
    EXPECT_EQ(arrow->GetAlpha(), 0.8f);
    EXPECT_EQ(arrow->GetRefCount(), 1 + 3);  // this holder, the child list, the member, the animator

    // Children moved by hand: a child without animator or with an empty key
    // list keeps the hand's pose; the static ones go back to their build pose.
    for (std::size_t i : {0, 1, 2, 3}) root->GetChildren()[i]->SetPosition(-100, -100);
    // Children 0 to 3 are moved to (-100, -100); at progress 0, 0.5 and 1, child 0 (no animator)
    // and child 3 (empty keys) stay at -100, while child 1 returns to (4, 5) and child 2 to x 0.
    for (float t : {0.0f, 0.5f, 1.0f}) {
        timeline->SetProgress(t);
        EXPECT_EQ(root->GetChildren()[0]->GetPosition().x, -100);
        EXPECT_EQ(root->GetChildren()[1]->GetPosition().x, 4);
        EXPECT_EQ(root->GetChildren()[1]->GetPosition().y, 5);
        EXPECT_EQ(root->GetChildren()[2]->GetPosition().x, 0);
        EXPECT_EQ(root->GetChildren()[3]->GetPosition().x, -100);
    }

    // Explicit keys: unnamed channels from the build pose, key 0 unlike it.
    timeline->SetProgress(0);
    // At progress 0 the arrow keeps x 65.99999 and y 7 with scale 64, but key 0 gives alpha 0
    // instead of the built 0.8.
    EXPECT_EQ(PoseOf(*arrow), (std::vector<float>{65.99999f, 7, 64, 64, 0, 0}));
    timeline->SetProgress(0.2496494f);
    // At progress 0.2496494 the arrow reads x 72.99999 and alpha 1, and its scale x still reads
    // 64.
    EXPECT_FLOAT_EQ(arrow->GetPosition().x, 72.99999f);
    EXPECT_FLOAT_EQ(arrow->GetAlpha(), 1);
    EXPECT_FLOAT_EQ(arrow->GetScale().x, 64);
    timeline->SetProgress(1);
    // At progress 1 the last key sets (1, 2), scale 3 by 4, angle 5 and alpha 0.
    EXPECT_EQ(PoseOf(*arrow), (std::vector<float>{1, 2, 3, 4, 5, 0}));
    root->Destroy();
}

TEST_F(SceneFixtureTest, StillAnimationAndNestedObjectWithItsOwnKeys) {
    // An animation without a timeline line keeps a new animation's timeline
    // and has no animators: a progress moves nothing.
    THolder<CFixtureStillAnimation> still = CFixtureStillAnimation::Create();
    // A still animation has length 0, range end 0, no animators and is not playing.
    EXPECT_EQ(still->GetLength(), 0);
    EXPECT_EQ(still->GetRangeEnd(), 0);
    EXPECT_TRUE(still->GetAnimators().empty());
    EXPECT_FALSE(still->IsPlaying());
    still->SetProgress(0.5f);
    // Progress 0.5 leaves its sprite at the build pose (3, 4), scale 64, alpha 1.
    EXPECT_EQ(PoseOf(*Child<CSprite>(THolder<Core::CContainer>(still), 0)), (std::vector<float>{3, 4, 64, 64, 0, 1}));
    still->Destroy();

    // A nested object: built at its build pose, keyed elsewhere by an
    // animator of the outer one; every build nests a new object.
    THolder<CFixtureNesting> a = CFixtureNesting::Create();
    THolder<CFixtureNesting> b = CFixtureNesting::Create();
    THolder<Core::CContainer> root = a;
    auto nested = Child<CFixtureStillAnimation>(root, 0);
    ASSERT_TRUE(nested);
    // Each build makes its own nested object, so a's nested child is not b's.
    EXPECT_NE(nested.Get(), b->GetChildren().at(0).Get());
    ASSERT_EQ(a->GetAnimators().size(), 1u);
    // The outer object's one animator targets the nested object.
    EXPECT_EQ(AnimatorTarget(*a, 0), nested.Get());
    // The nested object is built at the origin with unit scale, on layer 2.
    EXPECT_EQ(PoseOf(*nested), (std::vector<float>{0, 0, 1, 1, 0, 1}));
    EXPECT_EQ(nested->GetLayer(), 2);
    EXPECT_EQ(nested->GetChildren().at(0)->GetLayer(), 3);  // its own layer 1 moved with it
    // Progress 0.5 of the outer animation moves the nested object to (5, 6).
    a->SetProgress(0.5f);
    EXPECT_EQ(PoseOf(*nested), (std::vector<float>{5, 6, 1, 1, 0, 1}));
    a->Destroy();
    b->Destroy();
}

// The hit target is child 0 and the label child 1, reading "BUTTON"; the length is 0.4 and nothing
// plays before a hover.
TEST_F(SceneFixtureTest, ButtonSegmentsHitTargetAndGetters) {
    THolder<CFixtureButton> button = CFixtureButton::Create();
    THolder<Core::CContainer> root = button;
    THolder<Core::UI::CControlBase> control = button;
    EXPECT_EQ(control->GetHitTarget().Get(), root->GetChildren()[0].Get());
    EXPECT_EQ(button->GetLabel().Get(), root->GetChildren()[1].Get());
    EXPECT_EQ(button->GetLabel()->GetText(), L"BUTTON");
    EXPECT_EQ(button->GetLength(), 0.4f);
    EXPECT_FALSE(button->IsPlaying());

    // Hover-in plays 0 to 0.09985976 once: loop count 0, no ping-pong.
    control->AnimateHoverIn();  // the override, through the base
    EXPECT_EQ(button->GetRangeStart(), 0);
    EXPECT_EQ(button->GetRangeEnd(), 0.09985976f);
    EXPECT_EQ(button->GetLoopCount(), 0);
    EXPECT_FALSE(button->IsPingPong());
    EXPECT_TRUE(button->IsPlaying());

    // PlayFirst plays 0.1 to 0.2, looping with ping-pong.
    button->PlayFirst();
    EXPECT_EQ(button->GetRangeStart(), 0.1f);
    EXPECT_EQ(button->GetRangeEnd(), 0.2f);
    EXPECT_EQ(button->GetLoopCount(), -1);
    EXPECT_TRUE(button->IsPingPong());
    // A speed of -1 set beforehand is put back to 1 by PlaySecond, which also sets the time to its
    // range start 0.2496494.
    button->SetSpeed(-1);
    button->PlaySecond();
    EXPECT_EQ(button->GetRangeStart(), 0.2496494f);
    EXPECT_EQ(button->GetRangeEnd(), 0.4f);
    EXPECT_EQ(button->GetSpeed(), 1);
    EXPECT_EQ(button->GetTime(), 0.2496494f);
    root->Destroy();
}

TEST_F(SceneFixtureTest, HandWrittenBaseGettersAndSegmentReachTheParts) {
    // The same object is reached as the generated class, as the hand-written template base and as
    // a container.
    THolder<CFixtureTaggedButton> made = CFixtureTaggedButton::Create();
    THolder<CFixtureTagged<Core::UI::CButton, int>> tagged = made;
    THolder<Core::CContainer> root = made;
    EXPECT_EQ(tagged->GetCaption().Get(), root->GetChildren()[0].Get());
    ASSERT_EQ(tagged->GetParts().size(), 2u);
    EXPECT_EQ(tagged->GetParts()[1].Get(), root->GetChildren()[1].Get());
    // The fold segment plays 0.25 to 0.5, and the base's tag keeps its value-initialised 0.
    tagged->PlayFold();
    EXPECT_EQ(made->GetRangeStart(), 0.25f);
    EXPECT_EQ(made->GetRangeEnd(), 0.5f);
    EXPECT_EQ(tagged->tag, 0);
    root->Destroy();
}

TEST_F(SceneFixtureTest, GeneratedBaseBuildsFirstAndEmptyBuildHasNoChild) {
    THolder<CFixtureDerived> derived = CFixtureDerived::Create();
    THolder<Core::CContainer> root = derived;
    // Seven children, the sprite at index 6 showing the blocked cursor, follow the generated
    // base's six, and the base's two pieces stay listed.
    ASSERT_EQ(root->GetChildren().size(), 7u);
    EXPECT_EQ(Child<CSprite>(root, 6)->GetTexture(), Textures::Ui_blockedCursor);
    EXPECT_EQ(derived->GetPieces().size(), 2u);
    root->Destroy();

    // An empty build adds no children, and its one reference is the holder.
    THolder<CFixtureEmpty> empty = CFixtureEmpty::Create();
    EXPECT_TRUE(empty->GetChildren().empty());
    EXPECT_EQ(empty->GetRefCount(), 1);
}

TEST_F(SceneFixtureTest, FamilyRowsMakeOneClassEachWithTheirOverrides) {
    struct Row {
        THolder<Core::CContainer> made;
        THolder<Core::CTextureResource> texture;
        float x, y;
        bool marked;
    };
    // Each row gives a family class's texture, its sprite position and whether it has a
    // placeholder.
    const Row rows[] = {{CFixtureDigit1::Create(), Textures::Ui_black_hole, 0, -1, false},
                        {CFixtureDigit2::Create(), Textures::Ui_blockedCursor, 12, -2, true},
                        {CFixtureDigit3::Create(), Textures::Ui_handCursor, 0, -3, false}};
    for (const Row& row : rows) {
        auto sprite = Child<CSprite>(row.made, 0);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->GetTexture(), row.texture);
        EXPECT_EQ(sprite->GetPosition().x, row.x);
        EXPECT_EQ(sprite->GetPosition().y, row.y);
        // Only the second class adds a placeholder, at x 7, besides its sprite at (12, -2).
        ASSERT_EQ(row.made->GetChildren().size(), row.marked ? 2u : 1u);
        if (row.marked) { EXPECT_EQ(Child<CPlace>(row.made, 1)->GetPosition().x, 7); }
        row.made->Destroy();
    }
}

TEST_F(SceneFixtureTest, PlaceholderHoldsBareObjectsOfItsParts) {
    THolder<CFixtureLater> later = CFixtureLater::Create();
    // The placeholder's caption label exists with empty text, and its sprite child has no texture.
    ASSERT_TRUE(later->GetCaptionLabel());
    EXPECT_EQ(later->GetCaptionLabel()->GetText(), L"");
    ASSERT_EQ(later->GetChildren().size(), 2u);
    EXPECT_FALSE(Child<CSprite>(THolder<Core::CContainer>(later), 1)->GetTexture());
    later->Destroy();
}

// A hand-written class runs the generated constructor as its base's.
class CHandWrittenStill : public CFixtureStill {};

TEST_F(SceneFixtureTest, DerivedHandWrittenClassRunsTheBuildWithoutTheCreationHook) {
    // Constructing directly runs the build (six children) but not OnCreate, which Create runs.
    THolder<CHandWrittenStill> object(new CHandWrittenStill());
    EXPECT_EQ(object->GetChildren().size(), 6u);
    EXPECT_FALSE(object->HasRunOnCreate());
    THolder<CFixtureStill> created = CFixtureStill::Create();
    EXPECT_TRUE(created->HasRunOnCreate());
    created->Destroy();
    object->Destroy();
}

TEST_F(SceneFixtureTest, ScreenCreationAttachesItsNestedControlsOnce) {
    // Creation attaches the screen's two nested controls, with the screen as their parent control.
    THolder<CFixtureScreen> screen = CFixtureScreen::Create();
    EXPECT_TRUE(screen->HasRunOnCreate());
    EXPECT_EQ(screen->GetChildControls().size(), 2u);
    THolder<Core::UI::CControlBase> button = screen->GetButton();
    EXPECT_EQ(button->GetParentControl().Get(), screen.Get());
    screen->Destroy();

    THolder<CFixtureDialog> dialog = CFixtureDialog::Create();
    // The dialog sits on the dialog layer and its first child reads "Sure?".
    EXPECT_EQ(dialog->GetLayer(), Core::UI::CDialogScreen<>::DialogLayer);
    EXPECT_EQ(Child<CLabel>(THolder<Core::CContainer>(dialog), 0)->GetText(), L"Sure?");
    dialog->Destroy();
}

TEST_F(SceneFixtureTest, BuildThatThrowsLeavesNoObjectAndNoReference) {
    // The texture's reference count is recorded before the failing build.
    const int textureCount = Textures::Ui_black_hole->GetRefCount();
    CFixtureThrowingPart::s_armed = true;
    // While armed, the part's factory throws partway through the build and the exception leaves
    // Create.
    EXPECT_THROW(CFixtureThrowing::Create(), std::runtime_error);
    CFixtureThrowingPart::s_armed = false;
    // The sprite made before the failure (held by the child list, its
    // member and an animator) is gone, and with it its texture reference.
    EXPECT_EQ(Textures::Ui_black_hole->GetRefCount(), textureCount);

    // Disarmed, the same class builds its two children.
    THolder<CFixtureThrowing> made = CFixtureThrowing::Create();
    EXPECT_EQ(made->GetChildren().size(), 2u);
    made->Destroy();
}

TEST_F(SceneFixtureTest, TwoObjectsShareTexturesButNotTheirTrees) {
    THolder<CFixtureStill> a = CFixtureStill::Create();
    THolder<CFixtureStill> b = CFixtureStill::Create();
    // Two stills share the hole's texture but have separate hole sprites, and destroying a leaves
    // b's six children.
    EXPECT_NE(a->GetHole().Get(), b->GetHole().Get());
    EXPECT_EQ(a->GetHole()->GetTexture(), b->GetHole()->GetTexture());
    a->Destroy();
    EXPECT_EQ(b->GetChildren().size(), 6u);
    b->Destroy();
}

}  // namespace
