/*
 * Checks the item cell's rest detection. A test subclass records the point given to each
 * OnMouseRest call. The fixture's Step begins a frame with the given input and then updates the
 * cell's tree by 0.1 s. The first test expects one rest two still steps after a move, at the point
 * moved to, and another only after a new move. The second expects the base class to log nothing
 * and fire no rest event.
 */
#include <gtest/gtest.h>

#include "core/UI/ControlFixture.h"
#include "hub/ItemCellControl.h"

using namespace Core;
using CoreTest::Log;

namespace {

class TestCell : public CItemCellControl {
public:
    // The rest point is stored on each call, so a test can check both how many rests fired and
    // where each was.
    void OnMouseRest() override { rests.push_back(GetRestPoint()); }
    std::vector<Vector2> rests;
};

class ItemCellTest : public CoreTest::ControlTest {
protected:
    void Step(const THolder<TestCell>& cell, const Platform::FrameInput& input = {}) {
        BeginFrame(input);
        // Every step advances exactly 0.1 s, so two steps after the moving one make the 0.2 s of
        // stillness a rest needs.
        cell->UpdateTree(0.1f);
    }
};

TEST_F(ItemCellTest, ARestIsReportedOnceTwoTenthsAfterTheMouseStopsAndAgainOnlyAfterAMove) {
    THolder<TestCell> cell(new TestCell);
    Record(cell, "c");
    Step(cell, At(30, 40));  // moved: the rest starts here
    Step(cell);
    EXPECT_TRUE(cell->rests.empty());
    Step(cell);  // 0.2 s still
    EXPECT_EQ(cell->rests, std::vector<Vector2>{Vector2(30, 40)});
    for (int i = 0; i < 5; ++i) Step(cell);
    EXPECT_EQ(cell->rests.size(), 1u);

    // A one-pixel move is enough to start a new rest, reported two steps later at the new point.
    Step(cell, At(31, 40));
    Step(cell);
    Step(cell);
    EXPECT_EQ(cell->rests, (std::vector<Vector2>{Vector2(30, 40), Vector2(31, 40)}));
    // The rest detection replaces the control's update: no update event.
    EXPECT_TRUE(log.empty());
}

TEST_F(ItemCellTest, TheBaseFillsNothingAndIgnoresRests) {
    THolder<CItemCellControl> cell(new CItemCellControl);
    Record(cell, "c");
    cell->SetItem(CItemCellInfo{L"Vase", 120, false, false, 0, 0});
    for (int i = 0; i < 4; ++i) {
        BeginFrame();
        cell->UpdateTree(0.1f);
    }
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(cell->GetRestEvent().GetCount(), 0);
}

}  // namespace
