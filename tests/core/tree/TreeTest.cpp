/*
 * Tests the container tree and the scene that draws it. Containers add their layer to their
 * children's layers, move children between parents and lists, take bounds and hits from their
 * children, and pass visibility and scene on to the whole subtree. The scene draws its visible
 * drawables by layer, then by order of entry. Box logs its tag when rendered and is counted by
 * LiveCount, so tests that compare counts must end by calling Destroy or Clear on what they built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tree/Container.h"
#include "core/tree/DrawableBase.h"
#include "core/tree/Scene.h"
#include "support/LiveCounter.h"

using namespace Core;
using CoreTest::LiveCount;

namespace {

// Function-local static, so every Box in every test writes to one log; Drawn clears it before each
// render.
std::vector<std::string>& RenderLog() {
    static std::vector<std::string> log;
    return log;
}

struct Box : CDrawableBase, CoreTest::Counted {
    std::string tag;
    // The layer is set before the box has a parent, so it starts as the box's own value; AddChild
    // later adds the parent's layer to it.
    static THolder<Box> Create(const std::string& tag, int layer = 0) {
        THolder<Box> b(new Box);
        b->tag = tag;
        b->SetLayer(layer);
        return b;
    }
    void Render() override { RenderLog().push_back(tag); }
    // The copy takes the tag and the stored layer, which is already absolute when the box sits in
    // a container, then the transform of this box.
    THolder<CComponent> Clone() override {
        THolder<Box> b = Create(tag, m_layer);
        b->CopyTransform(THolder<CTransformParent>(this));
        return b;
    }
};

// A plain container that also counts itself, so tests can see when containers are freed.
struct CountedContainer : CContainer, CoreTest::Counted {
    static THolder<CountedContainer> Create() { return THolder<CountedContainer>(new CountedContainer); }
};

// Returns the tags in the order Render drew them; only drawables in the scene's list show up.
std::vector<std::string> Drawn(CScene& scene) {
    RenderLog().clear();
    scene.Render();
    return RenderLog();
}

// Matches by holder equality. More than one entry fails the test, and the result is true only for
// exactly one.
bool InList(CScene& scene, const THolder<Box>& b) {
    int n = 0;
    for (auto& d : scene.GetDrawables())
        if (d == b) ++n;
    EXPECT_LE(n, 1);
    return n == 1;
}

}  // namespace

// A child at layer 2 under a container at 10 stores 12. Moving the container to 20 shifts the
// child to 22, and removing it subtracts the parent's layer back to 2.
TEST(Container, LayersAreStoredAbsolute) {
    auto c = CContainer::Create();
    auto child = Box::Create("x", 2);
    c->SetLayer(10);
    c->AddChild(child);
    EXPECT_EQ(child->GetLayer(), 12);
    c->SetLayer(20);
    EXPECT_EQ(child->GetLayer(), 22);
    c->RemoveChild(child);
    EXPECT_EQ(child->GetLayer(), 2);
    EXPECT_FALSE(child->GetParent().IsValid());
}

// Re-adding a present child moves it to the end rather than adding it twice. Its layer stays
// 3+1=4, not 5, and within layer 4 entry order draws b before a.
TEST(Container, AddingTwiceMovesToTheEnd) {
    auto scene = CScene::Create();
    auto c = CContainer::Create();
    c->SetScene(scene);
    c->SetLayer(3);
    auto a = Box::Create("a", 1), b = Box::Create("b", 1);
    c->AddChild(a);
    c->AddChild(b);
    c->AddChild(a);
    ASSERT_EQ(c->GetChildren().size(), 2u);
    EXPECT_EQ(c->GetChildren()[1], a);
    EXPECT_EQ(a->GetLayer(), 4);
    EXPECT_EQ(a->GetScene(), scene);
    EXPECT_EQ(Drawn(*scene), (std::vector<std::string>{"b", "a"}));
    c->Destroy();
}

// Under first the child stores 5+1=6; under second it stores 100+1=101, so first's layer is taken
// off on the move, and the local origin maps to second's (0,30) alone.
TEST(Container, AddingMovesFromAnotherParent) {
    auto first = CContainer::Create(), second = CContainer::Create();
    first->SetLayer(5);
    second->SetLayer(100);
    first->SetPosition(10, 0);
    second->SetPosition(0, 30);
    auto child = Box::Create("x", 1);
    first->AddChild(child);
    second->AddChild(child);
    EXPECT_TRUE(first->GetChildren().empty());
    EXPECT_EQ(child->GetLayer(), 101);
    EXPECT_EQ(child->GetParent(), second);
    EXPECT_EQ(child->LocalToWorld({0, 0}), Vector2(0, 30));
    second->Destroy();
}

// The child stores 7 under other, whose layer is 0. Removing it through c still clears its parent,
// scene and transform parent and drops it from the scene list, and c's layer 3 is subtracted,
// giving 4.
TEST(Container, RemovingAStrangerStillDetachesIt) {
    auto scene = CScene::Create();
    auto c = CContainer::Create(), other = CContainer::Create();
    other->SetScene(scene);
    other->AddChild(Box::Create("unused"));
    auto child = Box::Create("x", 7);
    other->AddChild(child);
    c->SetLayer(3);
    c->RemoveChild(child);  // not c's child
    EXPECT_FALSE(child->GetParent().IsValid());
    EXPECT_FALSE(child->GetScene().IsValid());
    EXPECT_FALSE(child->GetTransformParent().IsValid());
    EXPECT_EQ(child->GetLayer(), 4);
    EXPECT_FALSE(InList(*scene, child));
    other->Destroy();
}

// An empty container hits nothing, even at its own position, and its bounds collapse to the point
// (5,7), not offset by the parent's (1000,1000).
TEST(Container, EmptyContainerBoundsAndHits) {
    auto parent = CContainer::Create();
    parent->SetPosition(1000, 1000);
    auto c = CContainer::Create();
    parent->AddChild(c);
    c->SetPosition(5, 7);
    EXPECT_FALSE(c->HitTest({5, 7}));
    EXPECT_EQ(c->GetBounds(), Rect(5, 7, 5, 7));
    parent->Destroy();
}

// Each box spans its scale centred on its position: a covers -5..5 both ways, b covers 18..22 by
// 19..21, and with c at x=100 that gives 95..122 by -5..21. (110,10) lies inside those bounds but
// outside both boxes, so hits are tested per child.
TEST(Container, BoundsAndHitsOfChildren) {
    auto c = CContainer::Create();
    c->SetPosition(100, 0);
    auto a = Box::Create("a"), b = Box::Create("b");
    a->SetTransform(0, 0, 10, 10, 0, 1);
    b->SetTransform(20, 20, 4, 2, 0, 1);
    c->AddChild(a);
    c->AddChild(b);
    EXPECT_EQ(c->GetBounds(), Rect(95, -5, 122, 21));
    EXPECT_TRUE(c->HitTest({121, 20}));
    EXPECT_FALSE(c->HitTest({110, 10}));
    c->Destroy();
}

// Hiding b drops only b, and hiding root empties the list. Showing root again also shows b, which
// had been hidden directly.
TEST(Container, ShowingAContainerShowsEveryDescendant) {
    auto scene = CScene::Create();
    auto root = CContainer::Create(), inner = CContainer::Create();
    auto a = Box::Create("a"), b = Box::Create("b");
    root->AddChild(inner);
    inner->AddChild(a);
    inner->AddChild(b);
    root->SetScene(scene);
    b->SetVisible(false);
    EXPECT_EQ(Drawn(*scene), (std::vector<std::string>{"a"}));
    root->SetVisible(false);
    EXPECT_TRUE(scene->GetDrawables().empty());
    root->SetVisible(true);
    EXPECT_TRUE(b->IsVisible());
    EXPECT_EQ(Drawn(*scene), (std::vector<std::string>{"a", "b"}));
    root->Destroy();
}

// Six counted objects: root, inner and four boxes, of which all four are drawables in the scene.
TEST(Container, DestroyFreesTheWholeTree) {
    int before = LiveCount::Value();
    auto scene = CScene::Create();
    {
        auto root = CountedContainer::Create();
        root->SetScene(scene);
        auto inner = CountedContainer::Create();
        root->AddChild(inner);
        for (int i = 0; i < 3; ++i) inner->AddChild(Box::Create("b", i));
        root->AddChild(Box::Create("r"));
        EXPECT_EQ(scene->GetDrawables().size(), 4u);
        EXPECT_EQ(LiveCount::Value(), before + 6);
        // Holding a node in the middle keeps the cycles (and the tree) alive.
        auto held = inner;
        // From here inner is reachable only through held and the tree's own links; the count at
        // the end shows that Destroy freed it anyway.
        inner = nullptr;
        root->Destroy();
        EXPECT_TRUE(scene->GetDrawables().empty());
    }
    EXPECT_EQ(LiveCount::Value(), before);
}

TEST(Container, TreeWithoutDestroyStaysAlive) {
    // The links between parents and children are cycles: only Destroy breaks them.
    int before = LiveCount::Value();
    Box* leaked;
    {
        auto root = CountedContainer::Create();
        auto box = Box::Create("b");
        // The raw pointer is the only way back to the tree once both holders leave the scope.
        leaked = box.Get();
        root->AddChild(box);
    }
    EXPECT_EQ(LiveCount::Value(), before + 2);
    // The parent is recovered from the box. Destroy followed by dropping this last outside holder
    // frees both objects.
    THolder<CContainer> root = leaked->GetParent();
    root->Destroy();
    root = nullptr;
    EXPECT_EQ(LiveCount::Value(), before);
}

TEST(Container, DestroyingAChildLeavesItsParent) {
    int before = LiveCount::Value();
    auto scene = CScene::Create();
    auto root = CountedContainer::Create();
    root->SetScene(scene);
    Box* raw;
    {
        auto b = Box::Create("b");
        raw = b.Get();
        root->AddChild(b);
    }
    // Only the root stays counted afterwards, so Destroy on a child also unlinks it from its
    // parent's list and from the scene.
    raw->Destroy();  // held only by the list and the scene
    EXPECT_TRUE(root->GetChildren().empty());
    EXPECT_TRUE(scene->GetDrawables().empty());
    EXPECT_EQ(LiveCount::Value(), before + 1);
    root->Destroy();
    root = nullptr;
    EXPECT_EQ(LiveCount::Value(), before);
}

TEST(Container, DestroyChildrenEmptiesTheList) {
    int before = LiveCount::Value();
    auto scene = CScene::Create();
    auto root = CountedContainer::Create();
    root->SetScene(scene);
    root->AddChild(Box::Create("a"));
    root->AddChild(Box::Create("b"));
    // After DestroyChildren the root has no links left, so dropping its holder alone frees it
    // without Destroy.
    root->DestroyChildren();
    EXPECT_TRUE(root->GetChildren().empty());
    EXPECT_TRUE(scene->GetDrawables().empty());
    root = nullptr;
    EXPECT_EQ(LiveCount::Value(), before);
}

// The clone keeps the name, position, angle and children but not the layer (0) or the scene. The
// child keeps its stored 4+1=5, is a new object, and has the copy as its parent.
TEST(Container, CloneCopiesChildrenAndTransformOnly) {
    auto scene = CScene::Create();
    auto root = CContainer::Create();
    root->SetScene(scene);
    root->SetLayer(4);
    root->SetName(L"root");
    root->SetTransform(10, 20, 2, 2, 0.5f, 0.5f);
    root->AddChild(Box::Create("a", 1));
    auto copy = HolderDynamicCast<CContainer>(root->Clone());
    ASSERT_TRUE(copy.IsValid());
    EXPECT_EQ(copy->GetName(), L"root");
    EXPECT_EQ(copy->GetLayer(), 0);
    EXPECT_FALSE(copy->GetScene().IsValid());
    EXPECT_EQ(copy->GetPosition(), Vector2(10, 20));
    EXPECT_FLOAT_EQ(copy->GetAngle(), 0.5f);
    ASSERT_EQ(copy->GetChildren().size(), 1u);
    EXPECT_EQ(copy->GetChildren()[0]->GetLayer(), 5);
    EXPECT_NE(copy->GetChildren()[0], root->GetChildren()[0]);
    EXPECT_EQ(copy->GetChildren()[0]->GetParent(), copy);
    copy->Destroy();
    root->Destroy();
}

// Setting the same layer again keeps a's place. Moving it away and back re-enters it at the end of
// layer 5, and showing an already visible box adds no second entry.
TEST(Scene, DrawsByLayerThenOrderOfEntry) {
    auto scene = CScene::Create();
    auto a = Box::Create("5a", 5), b = Box::Create("3", 3), c = Box::Create("5b", 5);
    for (auto& d : {a, b, c}) d->SetScene(scene);
    EXPECT_EQ(Drawn(*scene), (std::vector<std::string>{"3", "5a", "5b"}));
    a->SetLayer(5);
    EXPECT_EQ(Drawn(*scene), (std::vector<std::string>{"3", "5a", "5b"}));
    a->SetLayer(4);
    a->SetLayer(5);
    EXPECT_EQ(Drawn(*scene), (std::vector<std::string>{"3", "5b", "5a"}));
    a->SetVisible(true);
    EXPECT_EQ(scene->GetDrawables().size(), 3u);
    scene->Clear();
}

// Changing layer while hidden does not add h. Showing it inserts it at layer 2, between a at 1 and
// b at 5.
TEST(Scene, HiddenDrawableEntersAtItsCurrentLayer) {
    auto scene = CScene::Create();
    auto a = Box::Create("a", 1), b = Box::Create("b", 5), h = Box::Create("h", 9);
    for (auto& d : {a, b, h}) d->SetScene(scene);
    h->SetVisible(false);
    EXPECT_FALSE(InList(*scene, h));
    h->SetLayer(2);
    EXPECT_FALSE(InList(*scene, h));
    h->SetVisible(true);
    EXPECT_EQ(Drawn(*scene), (std::vector<std::string>{"a", "h", "b"}));
    scene->Clear();
}

// Clear empties the list and clears each scene link but leaves both boxes visible; leaving the
// scope then frees them.
TEST(Scene, ClearLeavesFlagsAsTheyWere) {
    int before = LiveCount::Value();
    auto scene = CScene::Create();
    {
        auto a = Box::Create("a"), b = Box::Create("b");
        a->SetScene(scene);
        b->SetScene(scene);
        scene->Clear();
        EXPECT_TRUE(scene->GetDrawables().empty());
        for (auto& d : {a, b}) {
            EXPECT_FALSE(d->GetScene().IsValid());
            EXPECT_TRUE(d->IsVisible());
        }
    }
    EXPECT_EQ(LiveCount::Value(), before);
}

TEST(Scene, ListKeepsADrawableAlive) {
    int before = LiveCount::Value();
    auto scene = CScene::Create();
    // The temporary holder is gone after this line, so the scene list alone keeps the box counted
    // until Clear.
    Box::Create("a")->SetScene(scene);
    EXPECT_EQ(LiveCount::Value(), before + 1);
    EXPECT_EQ(Drawn(*scene), (std::vector<std::string>{"a"}));
    scene->Clear();
    EXPECT_EQ(LiveCount::Value(), before);
}

// An empty scene gives the default Rect. A box at (100,50) scaled 20 by 10 covers 90..110 by
// 45..55, the edge (110,55) still hits, and a zero x scale stops even the centre from hitting.
TEST(Scene, BoundsAndHitTest) {
    auto scene = CScene::Create();
    EXPECT_EQ(scene->GetBounds(), Rect());
    auto s = Box::Create("s");
    s->SetTransform(100, 50, 20, 10, 0, 1);
    s->SetScene(scene);
    EXPECT_EQ(scene->GetBounds(), Rect(90, 45, 110, 55));
    EXPECT_EQ(s->GetBounds(), Rect(90, 45, 110, 55));
    EXPECT_TRUE(s->HitTest({110, 55}));
    EXPECT_FALSE(s->HitTest({110.5f, 50}));
    s->SetScale(0, 10);
    EXPECT_FALSE(s->HitTest({100, 50}));
    scene->Clear();
}

// Destroy on a drawable in a scene removes it, hides it and clears its scene link in one call.
TEST(Scene, DestroyedDrawableLeavesAndIsHidden) {
    auto scene = CScene::Create();
    auto s = Box::Create("s");
    s->SetScene(scene);
    s->Destroy();
    EXPECT_TRUE(scene->GetDrawables().empty());
    EXPECT_FALSE(s->IsVisible());
    EXPECT_FALSE(s->GetScene().IsValid());
}
