#include <gtest/gtest.h>

#include <vector>

#include "core/UI/Layout1D.h"
#include "core/UI/LayoutAnimTrait.h"
#include "support/Box.h"

namespace {

using Layout = Core::CLayout1D<Core::LayoutAnimTrait>;
using TestSupport::Box;

// A vertical list of `count` boxes of height h (width 1000, so a wrong axis shows).
struct VerticalList {
    Layout layout;
    std::vector<Core::THolder<Box>> boxes;

    VerticalList(int count, float h, float extent = 0) {
        layout.trait.direction = {0, 1};
        layout.trait.origin = {10, 20};
        layout.extent = extent;
        layout.duration = 3;
        for (int k = 0; k < count; ++k) {
            boxes.push_back(Box::Create(0, 0, 1000, h));
            layout.AddItem(boxes.back());
        }
    }
    void Settle() {
        const float dt = 0.25f;
        for (int i = 0; i < 100 && layout.animating; ++i) layout.Update(&dt);
    }
};

TEST(Layout1DTest, AddItemPlacesAfterTheLastWithoutTouchingTheItem) {
    Layout layout;
    auto a = Box::Create(7, 8, 30, 5);
    auto b = Box::Create(7, 8, 50, 5);
    layout.AddItem(a);
    layout.AddItem(b);
    ASSERT_EQ(layout.items.size(), 2u);
    EXPECT_FLOAT_EQ(layout.items[0].place, 0);
    EXPECT_FLOAT_EQ(layout.items[1].place, 50);
    EXPECT_EQ(layout.appearing.size(), 2u);
    EXPECT_TRUE(layout.animating);
    EXPECT_FLOAT_EQ(b->GetPosition().x, 7);
    EXPECT_FLOAT_EQ(b->GetAlpha(), 1);
}

struct SnapCase {
    int first;            // scrolled to after the snap (0: stays snapped)
    float extent;
    std::vector<float> places;   // item k's centre after the movement ends
    std::vector<float> alphas;
    int visible;
};

class Layout1DSnapTest : public testing::TestWithParam<SnapCase> {};

TEST_P(Layout1DSnapTest, ItemsEndOnTheirTargetsAndFadeAtTheEnds) {
    const SnapCase& c = GetParam();
    VerticalList list(5, 40, c.extent);
    list.layout.Snap();
    EXPECT_FALSE(list.layout.animating);
    EXPECT_TRUE(list.layout.appearing.empty());
    if (c.first != 0) {
        list.layout.Scroll(c.first);
        list.Settle();
    }
    for (size_t k = 0; k < c.places.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(list.layout.items[k].place, c.places[k], 1e-3);
        EXPECT_NEAR(list.boxes[k]->GetPosition().y, 20 + c.places[k], 1e-3);
        EXPECT_FLOAT_EQ(list.boxes[k]->GetPosition().x, 10);
        EXPECT_NEAR(list.boxes[k]->GetAlpha(), c.alphas[k], 1e-4);
        EXPECT_EQ(list.boxes[k]->IsVisible(), c.alphas[k] != 0);
    }
    EXPECT_EQ(list.layout.CountVisible(), c.visible);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Layout1DSnapTest,
    testing::Values(
        // Snap, no far end: h(k + 0.5), nothing fades however long the list.
        SnapCase{0, 0, {20, 60, 100, 140, 180}, {1, 1, 1, 1, 1}, 5},
        // Scrolled to 2: h(k - 2 + 0.5); items before the start are hidden.
        SnapCase{2, 0, {-60, -20, 20, 60, 100}, {0, 0, 1, 1, 1}, 3},
        // Window of 70: item 3 straddles the far end and fades by half,
        // item 4 lies beyond it.
        SnapCase{2, 70, {-60, -20, 20, 60, 100}, {0, 0, 1, 0.5f, 0}, 2},
        // First beyond the count: everything lies before the window.
        SnapCase{7, 0, {-180, -140, -100, -60, -20}, {0, 0, 0, 0, 0}, 0}));

TEST(Layout1DTest, SnapKeepsAppearingItemsOpaqueUntilTheNextMovement) {
    // The item straddling the far end keeps alpha 1 after the snap (the
    // appearing items are set after the relayout), but a later movement fades it.
    VerticalList list(3, 40, 70);
    list.layout.Snap();
    EXPECT_FLOAT_EQ(list.boxes[1]->GetAlpha(), 1);
    EXPECT_FALSE(list.boxes[2]->IsVisible());
    list.layout.Scroll(0);
    list.Settle();
    EXPECT_NEAR(list.boxes[1]->GetAlpha(), 0.5f, 1e-4);
}

TEST(Layout1DTest, UpdateAtRestChangesNothing) {
    VerticalList list(3, 40);
    list.layout.Snap();
    list.boxes[1]->SetPosition(99, 99);
    list.boxes[1]->SetAlpha(0.3f);
    const float dt = 1;
    list.layout.Update(&dt);
    EXPECT_FLOAT_EQ(list.boxes[1]->GetPosition().x, 99);
    EXPECT_FLOAT_EQ(list.boxes[1]->GetAlpha(), 0.3f);
}

TEST(Layout1DTest, ZeroSizedItemStaysShownAtFullAlpha) {
    Layout layout;
    auto flat = Box::Create(0, 0, 0, 10);
    layout.AddItem(Box::Create(0, 0, 30, 10));
    layout.AddItem(flat);
    layout.extent = 10;
    layout.Snap();
    layout.Scroll(5);
    const float dt = layout.duration;
    layout.Update(&dt);
    EXPECT_TRUE(flat->IsVisible());
    EXPECT_FLOAT_EQ(flat->GetAlpha(), 1);
}

TEST(Layout1DTest, MovementEasesInAndFadesNewItemsWithIt) {
    VerticalList list(2, 40);
    list.layout.Snap();
    list.layout.Scroll(1);
    const float quarter = 0.75f;  // a quarter of the 3 s duration
    list.layout.Update(&quarter);
    // A quarter of the way from 20 to -20.
    EXPECT_NEAR(list.layout.items[0].place, 10, 1e-4);
    auto late = Box::Create(0, 0, 1000, 40);
    list.layout.AddItem(late);
    list.layout.Update(&quarter);
    EXPECT_FLOAT_EQ(late->GetAlpha(), 0.25f);
    EXPECT_TRUE(list.layout.animating);
}

}  // namespace
