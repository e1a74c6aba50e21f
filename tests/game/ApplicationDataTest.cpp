#include <gtest/gtest.h>

#include <optional>

#include "GameDataSamples.h"
#include "ProfileTestSupport.h"
#include "app/Application.h"
#include "core/io/DataOutputStream.h"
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

// Without its data the game cannot run: the start ends with a message naming
// the file, and the tables are never left half read.
TEST_F(ApplicationDataTest, MissingEmptyOrDamagedGameDataEndsTheStartWithTheFilesName) {
    struct Case {
        const char* what;
        std::optional<std::string> bytes;
        const char* reason;
    };
    const Case cases[] = {{"missing", std::nullopt, "missing"},
                          {"empty", std::string(), "empty"},
                          {"damaged", std::string("\xFF\xFF\xFF\xFF", 4), "byte(s) remain"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(content.Path() / "gamedata.bin");
        if (c.bytes) content.Write("gamedata.bin", *c.bytes);
        CGameData::Instance() = Samples::GameData();
        EXPECT_FALSE(Application::Instance().LoadData());
        const std::string error = Application::Instance().GetStartError();
        EXPECT_NE(error.find("'gamedata.bin'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_TRUE(CGameData::Instance() == CGameData());
    }
    // Read without a start, the file is reported once however often it is asked for.
    Platform::DebugCapture capture;
    CGameData data;
    Application::Instance().ReadGameData(data, L"missing.bin");
    Application::Instance().ReadGameData(data, L"missing.bin");
    EXPECT_EQ(capture.Count("'missing.bin' cannot be read: the file is missing"), 1) << capture.Joined();
}

}  // namespace
