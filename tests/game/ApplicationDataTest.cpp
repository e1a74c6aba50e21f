#include <gtest/gtest.h>

#include "GameDataSamples.h"
#include "ProfileTestSupport.h"
#include "core/io/DataOutputStream.h"
#include "game/Application.h"
#include "game/data/RecordStream.h"
#include "platform/DebugSink.h"

namespace {

// Start-up loading over a content folder that holds the profile fixtures
// and a "gamedata.bin" written by the game's own writer.
class ApplicationDataTest : public ProfileTest {
protected:
    TestSupport::TempDir content;
    std::optional<TestSupport::ContentRootScope> root;

    void SetUp() override {
        ProfileTest::SetUp();
        std::filesystem::copy(TestSupport::FixturesDir() / "profile", content.Path(),
                              std::filesystem::copy_options::recursive);
        root.emplace(content.Path());
    }

    void WriteGameData(const CGameData& data) {
        OutStream out = Core::CDataOutputStream::Create();
        ASSERT_TRUE(out->Open(L"gamedata.bin"));
        data.Write(out);
        ASSERT_TRUE(out->Close());
    }
};

TEST_F(ApplicationDataTest, LoadDataReadsTheGameDataThenTheProfiles) {
    CGameData written = Samples::GameData();
    WriteGameData(written);
    EXPECT_TRUE(Application::Instance().LoadData());
    EXPECT_TRUE(CGameData::Instance() == written);
    EXPECT_FALSE(CProfileManager::Instance().GetCurrentPlayer().Name.empty());
}

TEST_F(ApplicationDataTest, MissingGameDataIsQuietAndDamagedIsReportedAndEmpty) {
    Platform::DebugCapture capture;
    CGameData data;
    Application::Instance().ReadGameData(data, L"gamedata.bin");
    EXPECT_TRUE(data == CGameData());
    EXPECT_TRUE(capture.Messages().empty()) << capture.Joined();

    content.Write("gamedata.bin", std::string("\xFF\xFF\xFF\xFF", 4));
    data = Samples::GameData();
    Application::Instance().ReadGameData(data, L"gamedata.bin");
    EXPECT_TRUE(data == CGameData());
    EXPECT_GE(capture.Count("'gamedata.bin'"), 1) << capture.Joined();
}

}  // namespace
