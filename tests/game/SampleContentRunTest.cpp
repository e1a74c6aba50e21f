// The game as the README's first command starts it: the real engine under
// the offscreen driver, in (a copy of) the sample content tree the build
// makes, for 300 frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "tests/app/ShellTestSupport.h"
#include "app/shell/GameEntry.h"
#include "platform/GlEngine.h"

namespace {

// Notes how many screens are open when the loop starts.
class ObservedGlEngine : public Platform::GlEngine {
public:
    explicit ObservedGlEngine(size_t& screensAtStart) : m_screensAtStart(screensAtStart) {}
    bool Start() override {
        m_screensAtStart = Core::UI::CScreenManager::Instance().GetScreenCount();
        return GlEngine::Start();
    }

private:
    size_t& m_screensAtStart;
};

class SampleContentRunTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // A copy, so that whatever the game did write there could not reach the build's tree.
        std::filesystem::remove_all(content);
        std::filesystem::copy(TestSupport::ContentDir(), content, std::filesystem::copy_options::recursive);
        root.emplace(content);
    }
};

TEST_F(SampleContentRunTest, ThreeHundredFramesOnTheSampleTreeEndCleanly) {
    size_t screensAtStart = 0;
    std::vector<std::string> errors;
    CGameRunOptions options;
    options.MakeEngine = [&] { return std::make_unique<ObservedGlEngine>(screensAtStart); };
    options.ShowError = [&](const std::string& message) { errors.push_back(message); };

    ::testing::internal::CaptureStderr();
    const int exitCode = RunGame({"--frames", "300"}, options);
    const std::string written = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(written, "");
    EXPECT_EQ(debug.Joined(), "");
    EXPECT_EQ(screensAtStart, 1u);
    // The profiles, the scene project and the prices were read, the profiles saved.
    EXPECT_FALSE(Store().GetStages().empty());
    EXPECT_EQ(Store().GetItemPrice("vase"), 40);
    EXPECT_TRUE(std::filesystem::exists(SettingFile()));
    EXPECT_TRUE(std::filesystem::exists(SettingFile().parent_path() / "Game.log"));
}

}  // namespace
