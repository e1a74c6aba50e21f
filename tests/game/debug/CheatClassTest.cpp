/*
 * Checks the cheat switch, which is fed one character at a time. Typing the code in any letter
 * case toggles cheat mode, and a wrong letter drops the partial match without starting a new one.
 * The code can also come from a setting. Only in cheat mode does the grave accent toggle the debug
 * overlay, and the star toggle autoplay while flipping the tutorial flag the other way.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/app/ShellTestSupport.h"

namespace {

class CheatClassTest : public ShellTest {
protected:
    static void Type(const std::wstring& text) {
        for (wchar_t c : text) CCheatClass::Instance().OnChar(c);
    }
    static bool Cheating() { return CCheatClass::Instance().IsCheatMode(); }
};

TEST_F(CheatClassTest, TheCodeInAnyCaseSwitchesTheModeOnAndOff) {
    Type(L"quirkso");
    EXPECT_TRUE(Cheating());
    Type(L"QuIrKsO");
    EXPECT_FALSE(Cheating());
}

TEST_F(CheatClassTest, AWrongLetterEndsTheMatchAndIsNotANewStart) {
    // The second Q breaks the match begun by the first and does not count as a new start, so the
    // mode stays off.
    Type(L"QQUIRKSO");
    EXPECT_FALSE(Cheating());
    Type(L"QUIR*KSO");
    EXPECT_FALSE(Cheating());
    Type(L"QUIRKSO");
    EXPECT_TRUE(Cheating());
}

TEST_F(CheatClassTest, TheCodeIsASetting) {
    TestSupport::EnvScope code(CCheatClass::CodeSetting, "opensesame");
    // The switch is reset after the setting is in place, so the code from the setting takes
    // effect.
    CCheatClass::ResetForTests();
    Type(L"QUIRKSO-");
    EXPECT_FALSE(Cheating());
    Type(L"OpenSesame");
    EXPECT_TRUE(Cheating());
}

TEST_F(CheatClassTest, TheGraveAccentTogglesTheOverlayOnlyInTheMode) {
    InitDevice();
    App().ShowDebugInfo(false);
    Type(L"`");
    EXPECT_FALSE(App().IsDebugInfoVisible());
    Type(L"QUIRKSO`");
    EXPECT_TRUE(App().IsDebugInfoVisible());
    EXPECT_FLOAT_EQ(App().GetDebugInfo()->GetAlpha(), 1.0f);
    Type(L"`");
    EXPECT_FALSE(App().IsDebugInfoVisible());
    EXPECT_FLOAT_EQ(App().GetDebugInfo()->GetAlpha(), 0.0f);
}

TEST_F(CheatClassTest, StarTwiceLeavesAutoplayOffAndHintsOn) {
    Player().ShowTutorial = false;
    Type(L"*");
    EXPECT_FALSE(*CCheatClass::Instance().AutoplayFlag());
    EXPECT_FALSE(Player().ShowTutorial);  // the mode is off: no effect

    Type(L"QUIRKSO*");
    EXPECT_TRUE(*CCheatClass::Instance().AutoplayFlag());
    EXPECT_FALSE(Player().ShowTutorial);
    Type(L"*");
    EXPECT_FALSE(*CCheatClass::Instance().AutoplayFlag());
    EXPECT_TRUE(Player().ShowTutorial);

    // Switching the mode off leaves autoplay as it stands.
    Type(L"*QUIRKSO");
    EXPECT_FALSE(Cheating());
    EXPECT_TRUE(*CCheatClass::Instance().AutoplayFlag());
}

}  // namespace
