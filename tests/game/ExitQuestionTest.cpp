// The window's close request over the welcome's name dialog, played by
// input on the sample game: the exit question is the last thing drawn and
// fully opaque, No leaves the name dialog as it was, Yes saves and ends.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "SampleGameTest.h"
#include "core/render/Device.h"
#include "core/tree/Scene.h"
#include "screens/ConfirmScreen.h"
#include "screens/NewPlayerScreen.h"

namespace {

using Quads = std::vector<Platform::Quad>;

bool SameQuads(const Quads& a, std::size_t from, const Quads& b) {
    if (from + b.size() > a.size()) return false;
    for (std::size_t i = 0; i < b.size(); ++i)
        if (std::memcmp(&a[from + i], &b[i], sizeof(Platform::Quad)) != 0) return false;
    return true;
}

class ExitQuestionTest : public SampleGameTest {
protected:
    // One frame kept whole; the quads it drew.
    Quads DrawnFrame() {
        engine.ClearCalls();
        engine.RunFrames(1);
        return engine.Quads();
    }
    // The quads of one scene drawn alone.
    Quads DrawnAlone(const Core::THolder<Core::CScene>& scene) {
        engine.ClearCalls();
        scene->Render();
        return engine.Quads();
    }
    // Whether the frame ends with the question's scene, only the root
    // scene (the cursor, the hidden overlay) after it, and draws it opaque.
    ::testing::AssertionResult DrawnOnTopAndWhole(const Core::THolder<CConfirmScreen>& question) {
        const Quads frame = DrawnFrame();
        const Quads own = DrawnAlone(question->GetScene());
        const Quads root = DrawnAlone(Core::CDevice::Instance().GetRootScene());
        if (own.empty()) return ::testing::AssertionFailure() << "the question draws nothing";
        const std::size_t start = frame.size() - root.size() - own.size();
        if (frame.size() < own.size() + root.size() || !SameQuads(frame, start, own) ||
            !SameQuads(frame, start + own.size(), root))
            return ::testing::AssertionFailure() << "something is drawn over the question";
        for (const Platform::Quad& quad : own)
            for (const Platform::Vertex& vertex : quad.v)
                if (vertex.colour >> 24 != 0xFF) return ::testing::AssertionFailure() << "a part is see-through";
        return ::testing::AssertionSuccess();
    }
    Core::THolder<CConfirmScreen> AskToClose() {
        engine.FireExitRequest();
        play.Seconds(0.2f);
        return App().GetExitDialog();
    }
};

TEST_F(ExitQuestionTest, OverTheNameDialogTheQuestionIsOnTopNoLeavesTheDialogAndYesSavesAndEnds) {
    ASSERT_NO_FATAL_FAILURE(SkipIntroToNameDialog());
    play.Seconds(1);  // its pop-in
    play.Type(L"Tes");
    const Core::THolder<CNewPlayerScreen> names = PlayDriver::Top<CNewPlayerScreen>();
    const Core::Vector2 at = names->GetPosition(), scale = names->GetScale();

    Core::THolder<CConfirmScreen> question = AskToClose();
    ASSERT_TRUE(question);
    EXPECT_TRUE(DrawnOnTopAndWhole(question));
    ASSERT_TRUE(play.ClickCaption(Ui(L"BtnNo"))) << PlayDriver::Describe();
    EXPECT_TRUE(play.Until([] { return !App().GetExitDialog(); }, 1));

    // The name dialog is as it was, and takes the rest of the name.
    EXPECT_EQ(PlayDriver::OnTop<CNewPlayerScreen>(), names);
    EXPECT_TRUE(names->IsEnabled());
    EXPECT_EQ(names->GetPosition(), at);
    EXPECT_EQ(names->GetScale(), scale);
    EXPECT_EQ(names->GetWorldAlpha(), 1.0f);
    EXPECT_EQ(names->GetTextBox()->GetText(), L"Tes");
    play.Type(L"ter");
    EXPECT_EQ(names->GetTextBox()->GetText(), L"Tester");

    // Asked again, Yes ends the game, and the end saves.
    question = AskToClose();
    ASSERT_TRUE(question);
    EXPECT_TRUE(DrawnOnTopAndWhole(question));
    std::filesystem::remove(SettingFile());  // so that the save at the end shows
    ASSERT_TRUE(play.ClickCaption(Ui(L"BtnYes"))) << PlayDriver::Describe();
    EXPECT_TRUE(play.Until([] { return ScreenCount() == 0; }, 1));
    App().Shutdown();
    EXPECT_TRUE(std::filesystem::exists(SettingFile()));
}

}  // namespace
