// Every kind of content file the game reads, damaged in each way a player's
// copy may be (cut to half, random bytes, zero length, deleted), is named in
// one line on the debug sink and in the engine's log, once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "ShellTestSupport.h"
#include "core/render/Device.h"
#include "core/render/Sheet.h"
#include "core/sound/GameSound.h"
#include "core/fonts/BitmapFont.h"
#include "core/text/TextStore.h"
#include "core/UI/CreateScreen.h"
#include "game/data/GameDataFile.h"
#include "platform/ContentReport.h"
#include "platform/MixerSoundLibrary.h"
#include "platform/Random.h"
#include "screens/SplashScreen.h"

namespace {

enum class Damage { Half, Random, Empty, Deleted };

const char* Name(Damage damage) {
    switch (damage) {
        case Damage::Half: return "cut to half";
        case Damage::Random: return "random bytes";
        case Damage::Empty: return "zero length";
        case Damage::Deleted: return "deleted";
    }
    return "";
}

class DamagedContentTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        InitDevice();
        Platform::SetContentReportLog(&engine);
        Platform::SeedRandom(11);
    }
    void TearDown() override {
        Platform::SetContentReportLog(nullptr);
        ShellTest::TearDown();
    }

    // The sample tree's file, damaged, in the test's content folder.
    void PlaceDamaged(const std::string& file, Damage damage) {
        const std::filesystem::path target = content / file;
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(TestSupport::ContentDir() / file, target,
                                   std::filesystem::copy_options::overwrite_existing);
        const auto size = std::filesystem::file_size(target);
        switch (damage) {
            case Damage::Half: std::filesystem::resize_file(target, size / 2); break;
            case Damage::Random: {
                std::ofstream out(target, std::ios::binary | std::ios::trunc);
                for (std::uintmax_t i = 0; i < size; ++i) out.put(static_cast<char>(Platform::Rand()));
                break;
            }
            case Damage::Empty: std::filesystem::resize_file(target, 0); break;
            case Damage::Deleted: std::filesystem::remove(target); break;
        }
    }
};

TEST_F(DamagedContentTest, EveryKindOfFileDamagedEveryWayIsNamedOnceOnItsOwnLineAndInTheLog) {
    // Sounds are decoded for real here (the fixture's fake would take any
    // file), each case by a sound system of its own, as at a start: a sample
    // once loaded stays with its name.
    Platform::MixerSoundLibrary* library = nullptr;
    const auto freshSound = [&library] {
        auto mixer = std::make_unique<Platform::MixerSoundLibrary>();
        library = mixer.get();
        Core::CGameSound::ResetInstance(std::move(mixer));
        Core::CGameSound::Instance().SetFolder("Sounds");
        return Core::CGameSound::Instance().IsInitialised();
    };
    ASSERT_TRUE(freshSound()) << "no audio output (SDL_AUDIODRIVER=dummy)";

    struct Kind {
        const char* file;
        std::function<void()> read;  // as the game reads it, asked twice
    };
    const std::vector<Kind> kinds = {
        {"Texts/UI.xml", [] { Core::GetText(L"BtnOk", L"UI"); }},
        {"Images/Splashs/splashdata.xml",
         [] { Core::UI::CreateScreen<CSplashScreen>(); }},
        {"Fonts/Boris_15.bin", [] { Core::CBitmapFont::Create("Fonts/Boris_15.bin"); }},
        {"gamedata.bin",
         [] {
             CGameData data;
             ReadGameDataFile(data, kGameDataFile);
         }},
        {"Images/MainScreen/Map/pole_2_3.jpg",
         [] { Core::CDevice::Instance().GetSheet("Images/MainScreen/Map/pole_2_3.jpg")->GetTexture(); }},
        {"Images/Splashs/splash1.png",
         [] { Core::CDevice::Instance().GetSheet("Images/Splashs/splash1.png")->GetTexture(); }},
        {"Sounds/Tutorial.ogg",
         [&library] {
             Core::CGameSound::Instance().PlaySound("Tutorial", false);
             library->FinishLoading();  // Ogg files decode on the library's worker
         }},
    };
    for (const Kind& kind : kinds) {
        const std::string base = std::filesystem::path(kind.file).filename().string();
        for (Damage damage : {Damage::Half, Damage::Random, Damage::Empty, Damage::Deleted}) {
            SCOPED_TRACE(std::string(kind.file) + ", " + Name(damage));
            PlaceDamaged(kind.file, damage);
            Platform::ResetContentReports();
            ASSERT_TRUE(freshSound());
            Core::TextStore::Instance().Clear();
            Core::CDevice::ResetForTests();  // no sheet kept from the round before
            InitDevice();
            const size_t logStart = engine.LogLines().size();
            debug.Clear();

            kind.read();
            kind.read();
            Core::UI::CScreenManager::Instance().CloseAll();

            int lines = 0;
            for (const std::string& message : debug.Messages()) {
                if (message.find(base) == std::string::npos) continue;
                ++lines;
                EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
            }
            EXPECT_EQ(lines, 1) << debug.Joined();
            int logged = 0;
            for (size_t i = logStart; i < engine.LogLines().size(); ++i)
                logged += engine.LogLines()[i].find(base) != std::string::npos;
            EXPECT_EQ(logged, 1);
        }
    }
}

}  // namespace
