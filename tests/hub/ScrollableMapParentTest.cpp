#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/UI/ControlFixture.h"
#include "hub/ScrollableMapParent.h"

using namespace Core;
using CoreTest::Box;

namespace {

class ScrollableMapTest : public CoreTest::ControlTest {
protected:
    // A layer whose picture (its first child) is w x h, centred on the screen.
    THolder<CScrollableMapParent> MakeLayer(float w, float h) {
        THolder<CScrollableMapParent> layer(new CScrollableMapParent);
        picture = CContainer::Create();
        picture->AddChild(Box::Create(512, 384, w, h));
        layer->AddChild(picture);
        layer->Init();
        layers.push_back(layer);
        return layer;
    }
    void TearDown() override {
        for (const THolder<CScrollableMapParent>& layer : layers) layer->Destroy();
        ControlTest::TearDown();
    }
    // One frame with the mouse at (x, y).
    void Step(const THolder<CScrollableMapParent>& layer, float x, float y) {
        BeginFrame(At(x, y));
        layer->UpdateTree(0.02f);
    }
    void Step(const THolder<CScrollableMapParent>& layer) {
        BeginFrame();
        layer->UpdateTree(0.02f);
    }
    // Starts a drag at (x, y): pressed, then moved 5 px to the right.
    void StartDrag(const THolder<CScrollableMapParent>& layer, float x, float y) {
        Step(layer, x, y);
        layer->BeginPress(Vector2(x, y));
        Step(layer, x + 5, y);
        ASSERT_EQ(layer->GetScrollState(), CScrollableMapParent::Dragging);
    }

    THolder<CContainer> picture;
    std::vector<THolder<CScrollableMapParent>> layers;  // destroyed when the test ends
};

TEST_F(ScrollableMapTest, LimitsAreHalfTheOverhangOfTheBoundsAtInit) {
    struct Case {
        float w, h, limitX, limitY;
    } cases[] = {{1024, 768, 0, 0}, {2048, 1536, 512, 384}, {1224, 868, 100, 50}, {1000, 768, -12, 0}};
    for (const auto& c : cases) {
        auto layer = MakeLayer(c.w, c.h);
        EXPECT_EQ(layer->GetLimitX(), c.limitX) << c.w;
        EXPECT_EQ(layer->GetLimitY(), c.limitY) << c.h;
    }
}

TEST_F(ScrollableMapTest, APictureTheSizeOfTheScreenNeverMoves) {
    auto layer = MakeLayer(1024, 768);
    StartDrag(layer, 500, 400);
    for (int i = 0; i < 5; ++i) Step(layer, 300 - 40 * i, 200);
    EXPECT_EQ(layer->GetPosition(), Vector2(0, 0));
}

TEST_F(ScrollableMapTest, APressDragsOnlyOnceTheMouseHasMovedFivePixels) {
    auto layer = MakeLayer(2048, 1536);
    Step(layer, 100, 100);
    layer->BeginPress(Vector2(100, 100));
    Step(layer, 104, 96);
    EXPECT_EQ(layer->GetScrollState(), CScrollableMapParent::Pressed);
    layer->OnMouseUp(Vector2(104, 96), 1);
    EXPECT_EQ(layer->GetScrollState(), CScrollableMapParent::Idle);
    for (int i = 0; i < 3; ++i) Step(layer);
    EXPECT_EQ(layer->GetPosition(), Vector2(0, 0));

    layer->BeginPress(Vector2(104, 96));
    Step(layer, 104, 101);
    EXPECT_EQ(layer->GetScrollState(), CScrollableMapParent::Dragging);
    // The drag's first frame only takes the new anchor.
    EXPECT_EQ(layer->GetPosition(), Vector2(0, 0));
}

TEST_F(ScrollableMapTest, ADragAddsTheMouseMovementOverFiftyToASpeedThatLosesOnePercentAFrame) {
    auto layer = MakeLayer(2048, 1536);
    StartDrag(layer, 100, 100);  // anchor (105, 100)
    Step(layer, 115, 95);
    // Speed (0.2, -0.1) moves the layer, then loses 1 %.
    EXPECT_FLOAT_EQ(layer->GetPosition().x, 0.2f);
    EXPECT_FLOAT_EQ(layer->GetPosition().y, -0.1f);
    EXPECT_FLOAT_EQ(layer->GetSpeed().x, 0.198f);
    EXPECT_FLOAT_EQ(layer->GetSpeed().y, -0.099f);
    // The mouse at rest: the layer glides on.
    Step(layer, 115, 95);
    EXPECT_FLOAT_EQ(layer->GetPosition().x, 0.398f);
    EXPECT_FLOAT_EQ(layer->GetSpeed().x, 0.19602f);
    // Moving again adds to the speed.
    Step(layer, 125, 95);
    EXPECT_FLOAT_EQ(layer->GetSpeed().x, (0.19602f + 0.2f) * 0.99f);
}

TEST_F(ScrollableMapTest, TheGlideEndsOnAWholePixelAndSurvivesTheReleaseAndDisabling) {
    auto layer = MakeLayer(2048, 1536);
    StartDrag(layer, 100, 100);
    Step(layer, 115, 100);
    layer->OnMouseUp(Vector2(115, 100), 1);
    layer->SetEnabled(false);
    EXPECT_EQ(layer->GetScrollState(), CScrollableMapParent::Idle);
    // A disabled layer takes no press but keeps gliding.
    layer->BeginPress(Vector2(115, 100));
    EXPECT_EQ(layer->GetScrollState(), CScrollableMapParent::Idle);
    EXPECT_GT(layer->GetSpeed().x, 0.19f);
    float x = layer->GetPosition().x;
    Step(layer);
    EXPECT_GT(layer->GetPosition().x, x);
    for (int i = 0; i < 2000 && layer->GetSpeed().x != 0; ++i) Step(layer);
    EXPECT_EQ(layer->GetSpeed().x, 0.0f);
    x = layer->GetPosition().x;
    EXPECT_EQ(x, std::floor(x));
    EXPECT_GT(x, 15.0f);
    Step(layer);
    EXPECT_EQ(layer->GetPosition().x, x);
}

TEST_F(ScrollableMapTest, AnEdgeStopsItsAxisAtOnceWhileTheOtherGlidesOn) {
    auto layer = MakeLayer(1224, 1536);  // limit x 100
    StartDrag(layer, 100, 100);
    Step(layer, 605, 150);  // speed (10, 1)
    for (int i = 0; i < 20; ++i) Step(layer);
    EXPECT_EQ(layer->GetPosition().x, 100.0f);
    EXPECT_EQ(layer->GetSpeed().x, 0.0f);
    EXPECT_GT(layer->GetSpeed().y, 0.5f);
    float y = layer->GetPosition().y;
    Step(layer);
    EXPECT_GT(layer->GetPosition().y, y);
    EXPECT_EQ(layer->GetPosition().x, 100.0f);
}

TEST_F(ScrollableMapTest, ClampingKeepsAPositionWithinTheLimitsTruncatedTowardZero) {
    struct Case {
        float w, x, expected;
    } cases[] = {
        {1224, 50.5f, 50.5f},   // inside: unchanged
        {1224, 150, 100},       // past the right
        {1225, 150, 100},       // limit 100.5 truncated
        {1225, -150, -100},     // limit -100.5 truncated toward zero
        {1000, 5, -12},         // a negative limit: the upper bound wins
        {1000, -30, -12},
    };
    for (const auto& c : cases) {
        auto layer = MakeLayer(c.w, 768);
        float x = c.x, y = 0;
        layer->ClampPosition(x, y);
        EXPECT_EQ(x, c.expected) << c.w << " " << c.x;
        EXPECT_EQ(y, 0.0f);
    }
}

TEST_F(ScrollableMapTest, SnapToPixelsFloorsThePosition) {
    auto layer = MakeLayer(2048, 1536);
    layer->SetPosition(10.7f, -3.2f);
    layer->SnapToPixels();
    EXPECT_EQ(layer->GetPosition(), Vector2(10, -4));
}

TEST_F(ScrollableMapTest, CullingJudgesThePositionBeforeTheMoveAndOnlyAfterTheLayerHasMoved) {
    auto layer = MakeLayer(4048, 768);
    // Pieces of the picture: one on the screen, one off it with an
    // off-screen child of its own (one level only is judged).
    auto piece = Box::Create(100, 100, 10, 10);
    auto farPiece = CContainer::Create();
    auto farBox = Box::Create(-500, 100, 10, 10);
    farPiece->AddChild(farBox);
    auto onPiece = CContainer::Create();
    auto deepBox = Box::Create(-900, 100, 10, 10);
    onPiece->AddChild(Box::Create(200, 100, 10, 10));
    onPiece->AddChild(deepBox);
    picture->AddChild(piece);
    picture->AddChild(farPiece);
    picture->AddChild(onPiece);
    // Children of the layer: one off the screen, one just off the right, hidden.
    auto left = Box::Create(-100, 300, 10, 10);
    auto right = Box::Create(1040, 300, 10, 10);
    right->SetVisible(false);
    layer->AddChild(left);
    layer->AddChild(right);

    layer->BeginPress(Vector2(1010, 300));
    Step(layer, 1005, 300);
    Step(layer, 5, 300);  // speed -20: the layer moves to x -20
    EXPECT_FLOAT_EQ(layer->GetPosition().x, -20.0f);
    // Still at (0, 0) before that move: nothing culled yet.
    EXPECT_TRUE(left->IsVisible());
    EXPECT_FALSE(right->IsVisible());
    EXPECT_TRUE(farPiece->IsVisible());

    Step(layer);  // culls at x -20
    EXPECT_FALSE(left->IsVisible());
    EXPECT_TRUE(right->IsVisible());
    EXPECT_TRUE(piece->IsVisible());
    EXPECT_FALSE(farPiece->IsVisible());
    EXPECT_TRUE(onPiece->IsVisible());
    EXPECT_TRUE(deepBox->IsVisible());
    EXPECT_TRUE(picture->IsVisible());
}

}  // namespace
