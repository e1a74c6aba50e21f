/*
 * Tests the debug overlay that Application creates: where its five labels sit, which texts refresh
 * only while it is shown, the cheat line, and the level line built from the command line or the
 * player's scenes. The fixture starts from ShellTest's fresh content and reset singletons,
 * initialises only the device the overlay draws into, hides the overlay and keeps a handle to it.
 * Update advances it by one frame of 1/60 s.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/app/ShellTestSupport.h"
#include "app/debug/DebugInfo.h"

namespace {

class DebugInfoTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        InitDevice();
        // Starting hidden lets the second test check that a hidden overlay does not refresh.
        App().ShowDebugInfo(false);
        overlay = App().GetDebugInfo();
    }
    void Update() {
        const float dt = 1.0f / 60;
        overlay->Update(&dt);
    }

    Core::THolder<CDebugInfo> overlay;
};

TEST_F(DebugInfoTest, TheLabelsStandWhereTheDesignPutsThem) {
    struct Case {
        Core::THolder<Core::CLabel> label;
        float x, y;
    } cases[] = {{overlay->GetFpsLabel(), 874, 15},      {overlay->GetCheatLabel(), 512, 15},
                 {overlay->GetLevelLabel(), 10, 15},     {overlay->GetVersionLabel(), 824, 753},
                 {overlay->GetMessageLabel(), 10, 753}};
    for (const Case& c : cases) {
        ASSERT_TRUE(c.label);
        EXPECT_FLOAT_EQ(c.label->GetPosition().x, c.x);
        EXPECT_FLOAT_EQ(c.label->GetPosition().y, c.y);
        EXPECT_FLOAT_EQ(c.label->GetAlpha(), 0.8f);
    }
    EXPECT_EQ(overlay->GetVersionLabel()->GetText(), Core::GetText(L"ID", L"Version"));
    EXPECT_EQ(overlay->GetChildren().size(), 5u);
}

TEST_F(DebugInfoTest, AHiddenOverlayKeepsItsTextsAndAShownOneRefreshes) {
    engine.BeginFrame();
    Update();
    // The hidden overlay keeps its initial texts "FPS: " and "LevelName".
    EXPECT_EQ(overlay->GetFpsLabel()->GetText(), L"FPS: ");
    EXPECT_EQ(overlay->GetLevelLabel()->GetText(), L"LevelName");

    App().ShowDebugInfo(true);
    Update();
    EXPECT_EQ(overlay->GetFpsLabel()->GetText(), L"FPS: 60");
    EXPECT_EQ(overlay->GetCheatLabel()->GetText(), L"CHEATMODE");
    // The cheat text is set but stays hidden while cheats are off.
    EXPECT_FALSE(overlay->GetCheatLabel()->IsVisible());

    // With the trailing '*', the cheat label names autoplay and shows.
    for (wchar_t c : std::wstring(L"QUIRKSO*")) CCheatClass::Instance().OnChar(c);
    Update();
    EXPECT_EQ(overlay->GetCheatLabel()->GetText(), L"CHEATMODE(autoplay)");
    EXPECT_TRUE(overlay->GetCheatLabel()->IsVisible());
}

TEST_F(DebugInfoTest, TheLevelLineShowsTheTestLevelOrTheLastFiveScenes) {
    // A level given on the command line is shown with "(test)".
    Store().GetCommandLine() = "Attic_1_1";
    App().ShowDebugInfo(true);
    Update();
    EXPECT_EQ(overlay->GetLevelLabel()->GetText(), L"Attic_1_1 (test)");

    Store().GetCommandLine().clear();
    Player().MiniGameLevels = {"Memory_Game_0", "Memory_Game_1"};
    Player().MiniGamePosition = 0;
    Player().PlayedScenes = {"Attic_1_1", "Hall_1_1", "Garden_1_2"};
    Update();
    // Scenes are numbered from 1, followed by the mini-game at MiniGamePosition 0.
    EXPECT_EQ(overlay->GetLevelLabel()->GetText(), L"1)Attic_1_1\n2)Hall_1_1\n3)Garden_1_2\nMemory_Game_0");

    Player().PlayedScenes.clear();
    for (int i = 1; i <= 12; ++i) Player().PlayedScenes.push_back("S" + std::to_string(i));
    // Of twelve scenes only the last five appear, numbered by their place in the whole list: 8 to
    // 12.
    EXPECT_EQ(CDebugInfo::LevelLine(), "8)S8\n9)S9\n10)S10\n11)S11\n12)S12\nMemory_Game_0");
}

}  // namespace
