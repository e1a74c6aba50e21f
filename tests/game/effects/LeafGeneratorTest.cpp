/*
 * Checks CLeafGenerator, which collects fly path names from game data by a prefix and an unbroken
 * run of numbers from 0, then makes leaves with its factories under its root at an interval, flies
 * each along a path and removes it when its flight ends. SetUp seeds the random source with a
 * fixed value so factory and path choices repeat, and registers seven paths that share one set of
 * points. TearDown resets the shared game data, so the paths don't reach the next test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/GameData.h"
#include "game/effects/LeafGenerator.h"
#include "platform/Random.h"
#include "support/DeviceFixture.h"

using namespace Core;

namespace {

// A leaf factory that counts what it makes.
class LeafFactory : public IContainerR {
public:
    // Counts each leaf made, so a test can tell how many leaves came from its factories.
    THolder<CContainer> Create() override {
        ++made;
        return CContainer::Create();
    }
    int made = 0;
};

class LeafGeneratorTest : public TestSupport::DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        // A fixed seed makes the random picks the same on every run.
        Platform::SeedRandom(5);
        for (const char* name : {"leaf0", "leaf1", "leaf2", "leaf3", "leaf4", "leaf6", "other0"}) {
            CFlyPathInfo path;
            path.Name = name;
            // Every path starts at (0, 0) and ends at (1, 0); the flight test expects a leaf to
            // stand at the end point when its flight is over.
            path.Points = {Vector2(0, 0), Vector2(0.3f, 0.2f), Vector2(0.7f, -0.1f), Vector2(1, 0)};
            CGameData::Instance().FlyPaths[name] = path;
        }
    }
    void TearDown() override {
        CGameData::Instance() = CGameData();
        DeviceTest::TearDown();
    }

    THolder<CLeafGenerator> MakeGenerator(const CLeafGenerator::FactoryList& factories, const std::string& prefix) {
        // The flight test expects a generator built this way to make a leaf every 2 s, each flying
        // for 1 s.
        return CLeafGenerator::Create(factories, prefix, start, end, Vector2(1, 1), 2.0f, 7.0f, 1.0f);
    }

    const Vector2 start{100, 50};
    const Vector2 end{400, 500};
    THolder<LeafFactory> oak{new LeafFactory};
    THolder<LeafFactory> maple{new LeafFactory};
};

}  // namespace

TEST_F(LeafGeneratorTest, PathsAreTheUnbrokenRunFromZero) {
    auto generator = MakeGenerator({oak}, "leaf");
    // leaf5 is missing, so the run stops at leaf4 and leaf6 is not collected.
    EXPECT_EQ(generator->GetPathNames(), (std::vector<std::string>{"leaf0", "leaf1", "leaf2", "leaf3", "leaf4"}));
    generator->CollectPathNames("other");
    // Collecting again replaces the list instead of adding to it.
    EXPECT_EQ(generator->GetPathNames(), (std::vector<std::string>{"other0"}));
}

// Twelve updates of 0.25 s: the leaf made at update 1 reaches the end at update 5, one second
// later, is gone at update 6, and the next leaf comes at update 9, two seconds after the first.
TEST_F(LeafGeneratorTest, LeavesComeAtTheIntervalAndLeaveAfterTheirFlight) {
    auto generator = MakeGenerator({oak, maple}, "leaf");
    THolder<CContainer> root = generator->GetRoot();
    ASSERT_TRUE(root);
    std::vector<std::size_t> leaves;
    THolder<CComponent> first;
    for (int i = 1; i <= 12; ++i) {
        generator->Update(0.25f);
        if (i == 1) {
            ASSERT_EQ(root->GetChildren().size(), 1u);
            first = root->GetChildren().front();
            EXPECT_EQ(first->GetPosition(), start);  // placed, not yet moved
        }
        if (i == 5) {
            // One second of flight: at the end point, shrunk to three tenths.
            EXPECT_NEAR(first->GetPosition().x, end.x, 1e-3f);
            EXPECT_NEAR(first->GetPosition().y, end.y, 1e-3f);
            // The leaf's scale at the end of its flight is 0.3.
            EXPECT_NEAR(first->GetScale().x, 0.3f, 1e-5f);
        }
        leaves.push_back(root->GetChildren().size());
    }
    // A leaf every 2 s (updates 1 and 9), each gone the update after its 1 s flight.
    EXPECT_EQ(leaves, (std::vector<std::size_t>{1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1}));
    // A removed leaf no longer has a parent.
    EXPECT_FALSE(first->GetParent());
    // The factories made two leaves between them, whichever each one was picked.
    EXPECT_EQ(oak->made + maple->made, 2);
    EXPECT_TRUE(debug.Messages().empty()) << debug.Joined();
}

// Each case makes no leaf and logs its message exactly once, although it gets twenty updates.
TEST_F(LeafGeneratorTest, WithoutFactoriesOrPathsNothingIsSpawned) {
    struct Case {
        CLeafGenerator::FactoryList factories;
        std::string prefix;
        std::string message;
    } cases[] = {
        {{}, "leaf", "Leaf generator spawns no leaves: it has no leaf factories.\n"},
        {{oak}, "pine", "Leaf generator spawns no leaves: the game data has no path named by its prefix and 0.\n"},
        {{THolder<IContainerR>()}, "leaf", "Leaf generator spawns no leaves: a leaf factory made nothing.\n"},
    };
    for (const auto& c : cases) {
        // Clearing the log per case means each case is checked against its own message alone.
        debug.Clear();
        auto generator = MakeGenerator(c.factories, c.prefix);
        for (int i = 0; i < 20; ++i) generator->Update(0.5f);
        EXPECT_TRUE(generator->GetRoot()->GetChildren().empty()) << c.message;
        EXPECT_EQ(debug.Messages(), std::vector<std::string>{c.message});
    }
    // In the "pine" case the oak factory is never asked for a leaf, because no path pine0 exists.
    EXPECT_EQ(oak->made, 0);
}

// Dropping the generator takes its leaves in flight with it: the root, kept alive by the test's
// holder, is emptied and the leaf loses its parent.
TEST_F(LeafGeneratorTest, LeavesInFlightGoWithTheGenerator) {
    auto generator = MakeGenerator({oak}, "leaf");
    THolder<CContainer> root = generator->GetRoot();
    generator->Update(0.25f);
    THolder<CComponent> leaf = root->GetChildren().front();
    generator = nullptr;
    EXPECT_TRUE(root->GetChildren().empty());
    EXPECT_FALSE(leaf->GetParent());
}
