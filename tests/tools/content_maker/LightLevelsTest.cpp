// The sample light levels can be won: each, played with the mirror turns of
// its solution, leads the ray to the gem.
#include <gtest/gtest.h>

#include <vector>

#include "levels/LightLevels.h"
#include "minigames/light/LightPuzzleMiniGameCore.h"
#include "platform/Random.h"
#include "support/MiniGameHost.h"

namespace {

class LightLevelsTest : public TestSupport::MiniGameHostTest {};

TEST_F(LightLevelsTest, EverySampleLevelIsWonWithItsSolution) {
    const auto levels = ContentMaker::LightLevels();
    const auto solutions = ContentMaker::LightSolutions();
    ASSERT_EQ(levels.size(), 8u);
    ASSERT_EQ(solutions.size(), levels.size());
    Tables().LightPuzzle = levels;
    OpenScreen();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        std::vector<int> draws;
        // The draw that gives each mirror its quarter turns.
        for (int turns : solutions[i]) draws.push_back(turns * 8192);
        Platform::ScriptRandom(draws);
        auto core = Host(Core::THolder<CLightPuzzleMiniGameCore>(new CLightPuzzleMiniGameCore(static_cast<int32_t>(i))));
        EXPECT_FALSE(core->HasContentError()) << i;
        EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won) << "level " << i;
        EXPECT_EQ(core->GetSegments().size(), solutions[i].size()) << "level " << i;  // a piece per corner, and the last
        core->GetRoot()->Destroy();
    }
}

}  // namespace
