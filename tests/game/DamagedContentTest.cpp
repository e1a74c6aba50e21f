// Every kind of content file the game reads, and the players' save, damaged
// in each way a player's copy may be (cut to half, random bytes, zero length,
// deleted), is named in one line on the debug sink and in the engine's log,
// once, in the reporter's one form; on the road of a whole start those the
// game cannot start without end it with code 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>

#include "tests/app/ShellTestSupport.h"
#include "app/shell/GameEntry.h"
#include "app/shell/UrlLink.h"
#include "core/Xml/SheetTable.h"
#include "core/fonts/BitmapFont.h"
#include "core/particles/Particle2.h"
#include "core/render/Device.h"
#include "core/render/Sheet.h"
#include "core/sound/GameSound.h"
#include "core/text/TextStore.h"
#include "core/UI/CreateScreen.h"
#include "game/data/GameDataFile.h"
#include "game/effects/FramedAnimation.h"
#include "hub/quests/QuestsData.h"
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

    // Lines that name the file by its last part, each checked to be one
    // line in the reporter's form, naming the whole path as `shown`.
    static int LinesNaming(const std::vector<std::string>& lines, const std::string& file,
                           const std::string& shown = {}) {
        return LinesStarting(lines, file, shown.empty() ? std::string() : "The file '" + shown + "' cannot be read: ");
    }
    // The same for lines in a form of their own, each beginning with `start`.
    static int LinesStarting(const std::vector<std::string>& lines, const std::string& file, const std::string& start) {
        int count = 0;
        for (const std::string& line : lines) {
            if (line.find(file) == std::string::npos) continue;
            ++count;
            const std::string body = line.back() == '\n' ? line.substr(0, line.size() - 1) : line;
            EXPECT_EQ(body.find('\n'), std::string::npos) << line;
            EXPECT_EQ(body.rfind(start, 0), 0u) << line;
        }
        return count;
    }

    // The sample tree's file, damaged, in the test's content folder.
    void PlaceDamaged(const std::string& file, Damage damage) {
        PlaceDamaged(TestSupport::ContentDir() / file, content / file, damage);
    }
    void PlaceDamaged(const std::filesystem::path& source, const std::filesystem::path& target, Damage damage) {
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing);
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

    // Wallpaper copies go to a pictures folder of the test's own.
    const TestSupport::EnvScope home{"HOME", (temp.Path() / "home").string()};
    const TestSupport::EnvScope userFolders{"XDG_CONFIG_HOME", std::nullopt};

    // The players' save, as the game writes it: three players.
    const std::filesystem::path goodSetting = temp.Path() / "good-setting";
    for (const wchar_t* name : {L"Ann", L"Bob", L"Cid"}) ASSERT_TRUE(Store().CreatePlayer(name, false));
    ASSERT_TRUE(Store().SelectPlayer(L"Ann", false));  // saves
    std::filesystem::copy_file(SettingFile(), goodSetting);

    // A picture table beside a level's layers, which the sample does not ship.
    const std::filesystem::path goodSheets = temp.Path() / "good-sheetData.xml";
    std::ofstream(goodSheets) << "<Sheets><Sheet FileName=\"vase.png\" SheetName=\"sheet.png\" Group=\"0\" "
                                 "Width=\"10\" Height=\"10\" X=\"0\" Y=\"0\"/></Sheets>\n";

    // A font that names a companion kerning file, which the sample's fonts
    // do not: the sample font with the companion's name in front.
    std::vector<char> font;
    {
        std::ifstream in(TestSupport::ContentDir() / "Fonts/Boris_15.bin", std::ios::binary);
        font.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_FALSE(font.empty());
    ASSERT_EQ(font[0], 0) << "the sample font names no companion";
    const std::string companion = "Companion_kerning.bin";
    std::filesystem::create_directories(content / "Fonts");
    {
        std::ofstream out(content / "Fonts/Companion.bin", std::ios::binary);
        out.put(static_cast<char>(companion.size()));
        out << companion;
        out.write(font.data() + 1, static_cast<std::streamsize>(font.size() - 1));
    }
    const std::filesystem::path goodCompanion = temp.Path() / "good-kerning";
    {
        // Two pairs, each first, amount, second.
        const std::int32_t pairs[] = {2, 'A', -1, 'V', 'V', -1, 'A'};
        std::ofstream(goodCompanion, std::ios::binary).write(reinterpret_cast<const char*>(pairs), sizeof pairs);
    }

    struct Kind {
        std::string file;
        std::function<void()> read;  // as the game reads it, asked twice
        std::filesystem::path source{}, target{};  // not a sample file: where it comes from and goes
        bool deletedIsNamed = true;  // false: the file is optional, or its absence ends a series
        std::vector<std::string> beside{};  // sample files the reader needs whole
        // A format with no signature: random bytes may read as a file whole
        // (the picture they name is then what is missing), so they are named
        // at most once.
        bool hasSignature = true;
    };
    const std::vector<Kind> kinds = {
        {"Texts/UI.xml", [] { Core::GetText(L"BtnOk", L"UI"); }},
        // Read only while the game data holds no quests.
        {"Texts/quests.xml", [] { CQuestsData::Instance().LoadQuestsFile(); }},
        {"Texts/Url.xml",
         [] {
             std::string link;
             ReadUrlFileLink(link);
         }},
        {"Images/Splashs/splashdata.xml",
         [] { Core::UI::CreateScreen<CSplashScreen>(); }},
        {"Fonts/Boris_15.bin", [] { Core::CBitmapFont::Create("Fonts/Boris_15.bin"); }},
        // Optional: without it the font keeps the pairs it holds itself.
        {"Fonts/" + companion, [] { Core::CBitmapFont::Create("Fonts/Companion.bin"); }, goodCompanion,
         content / "Fonts" / companion, false},
        {"gamedata.bin",
         [] {
             CGameData data;
             ReadGameDataFile(data, kGameDataFile);
         }},
        {"Images/MainScreen/Map/pole_2_3.jpg",
         [] { Core::CDevice::Instance().GetSheet("Images/MainScreen/Map/pole_2_3.jpg")->GetTexture(); }},
        {"Images/Splashs/splash1.png",
         [] { Core::CDevice::Instance().GetSheet("Images/Splashs/splash1.png")->GetTexture(); }},
        {"Images/Intro/Outro/outro_01.dds",
         [] { Core::CDevice::Instance().GetSheet("Images/Intro/Outro/outro_01.dds")->GetTexture(); }},
        {"Images/Wallpapers/Attic.jpg",
         [] { Core::CDevice::Instance().GetSheet("Images/Wallpapers/Attic.jpg")->GetTexture(); }},
        // The same picture as the source of the player's wallpaper copy.
        {"Images/Wallpapers/Attic.jpg",
         [] { CProfileManager::Instance().CopyWallpaper(L"Attic.jpg", L"Images\\Wallpapers\\"); }},
        {"Particles/bubblesUp.fgp2", [] { Core::CParticle2::Create("bubblesUp", 1.0f); }, {}, {}, true, {}, false},
        {"Images/Particles/0.png", [] { Core::CParticle2::Create("bubblesUp", 1.0f); }, {}, {}, true,
         {"Particles/bubblesUp.fgp2"}},
        // A series ends at its first missing frame.
        {"Images/Effects/RainbowFish/Rainbow_1.png",
         [] { CFramedAnimation::Create("Images\\Effects\\RainbowFish\\Rainbow_"); }, {}, {}, false,
         {"Images/Effects/RainbowFish/Rainbow_2.png"}},
        // Optional, and not in the sample: the one written above.
        {"Scenes/Entryway/Entryway_1/sheetData.xml",
         [] {
             Core::Xml::SheetTable table;
             Core::Xml::ReadSheetTable(".\\Scenes\\Entryway\\Entryway_1\\sheetData.xml", table);
         },
         goodSheets, content / "Scenes/Entryway/Entryway_1/sheetData.xml", false},
        {"Sounds/Tutorial.ogg",
         [&library] {
             Core::CGameSound::Instance().PlaySound("Tutorial", false);
             library->FinishLoading();  // Ogg files decode on the library's worker
         }},
        // A music track, kept compressed and decoded as it plays.
        {"Sounds/Main_Final.ogg",
         [&library] {
             Core::CGameSound::Instance().PlayMusic("Main_Final", true);
             library->FinishLoading();
         }},
        // Read at every start; a start without one is a first start.
        {SettingFile().string(), [] { Store().Load(); }, goodSetting, SettingFile(), false},
    };
    for (const Kind& kind : kinds) {
        const std::string base = std::filesystem::path(kind.file).filename().string();
        for (Damage damage : {Damage::Half, Damage::Random, Damage::Empty, Damage::Deleted}) {
            SCOPED_TRACE(kind.file + ", " + Name(damage));
            for (const std::string& whole : kind.beside) {
                std::filesystem::create_directories((content / whole).parent_path());
                std::filesystem::copy_file(TestSupport::ContentDir() / whole, content / whole,
                                           std::filesystem::copy_options::overwrite_existing);
            }
            if (kind.source.empty()) PlaceDamaged(kind.file, damage);
            else PlaceDamaged(kind.source, kind.target, damage);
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

            const int expected = damage != Damage::Deleted || kind.deletedIsNamed ? 1 : 0;
            const int onScreen = LinesNaming(debug.Messages(), base, kind.file);
            const int inLog = LinesNaming(
                {engine.LogLines().begin() + static_cast<std::ptrdiff_t>(logStart), engine.LogLines().end()}, base,
                kind.file);
            if (damage == Damage::Random && !kind.hasSignature) {
                EXPECT_LE(onScreen, 1) << debug.Joined();
                EXPECT_EQ(inLog, onScreen);
            } else {
                EXPECT_EQ(onScreen, expected) << debug.Joined();
                EXPECT_EQ(inLog, expected);
            }
        }
    }
}

// The engine of a whole start, whose log outlives it.
class KeptLogEngine : public Platform::HeadlessEngine {
public:
    explicit KeptLogEngine(std::vector<std::string>& log) : m_log(log) {}
    void Log(const std::string& line) override { m_log.push_back(line); }

private:
    std::vector<std::string>& m_log;
};

// A file read on the road to a level.
struct RoadFile {
    const char* name;  // of the case
    const char* file;
    bool stopsTheStart;
    // An optional file: deleted, it is noted in the log alone, in a line beginning so.
    const char* deletedNote = nullptr;
};

const RoadFile RoadFiles[] = {
    {"SceneProject", "Scenes/QuorvantProject.xml", true},
    {"GameData", "gamedata.bin", true},
    {"LevelScene", "Scenes/Entryway/Entryway_1.xml", false},
    {"LevelData", "Scenes/Entryway/Entryway_1(data).xml", false},
    // The level files: the loading screen's level and the one opened.
    {"LoadingScreensLevelFile", "Scenes/Entryway/Entryway_1_1.xml", false},
    {"OpenedLevelFile", "Scenes/Entryway/Entryway_1_add.xml", false},
    // A layer's picture and its cut log; without a cut log the picture is
    // drawn whole, which the log alone notes.
    {"LayerPicture", "Scenes/Entryway/Entryway_1/i_bell_a4_p1.png", false},
    {"CutLog", "Scenes/Entryway/Entryway_1/i_bell_a4_p1_cut_log.xml", false, "No cut log beside pictures in '"},
    {"ItemPrices", "Texts/itemsPrices.xml", false},
    {"Dialogs", "Texts/Dialogs.xml", false},
};

// In the case's full name: the file it damages.
void PrintTo(const RoadFile& kind, std::ostream* out) { *out << kind.file; }

class DamagedFileOnTheRoadTest : public DamagedContentTest, public ::testing::WithParamInterface<RoadFile> {};

// "vantorelle Entryway_1_add" on the sample tree: the start reads the game
// data, the prices and the scene project, the loading screen builds the
// level and opens it again, and the shown level (an extra one) asks the
// story dialogs for its talk. One case a file, so that they run side by side.
TEST_P(DamagedFileOnTheRoadTest, IsNamedOnceOnStandardErrorAndInTheLog) {
    const RoadFile& kind = GetParam();
    std::filesystem::remove_all(content);
    std::filesystem::copy(TestSupport::ContentDir(), content, std::filesystem::copy_options::recursive);
    const std::string base = std::filesystem::path(kind.file).filename().string();
    for (Damage damage : {Damage::Half, Damage::Random, Damage::Empty, Damage::Deleted}) {
        SCOPED_TRACE(std::string(kind.file) + ", " + Name(damage));
        PlaceDamaged(kind.file, damage);
        ResetShell();
        std::filesystem::remove_all(SettingFile().parent_path());
        debug.Clear();

        std::vector<std::string> log;
        CGameRunOptions options;
        options.MakeEngine = [&log] { return std::make_unique<KeptLogEngine>(log); };
        // As the game shows it: on standard error, where the debug sink writes too.
        options.ShowError = [](const std::string& message) { Platform::DebugOutput(message + "\n"); };
        const int exitCode = RunGame({"Entryway_1_add", "--frames", "400"}, options);

        EXPECT_EQ(exitCode, kind.stopsTheStart ? 1 : 0);
        if (damage == Damage::Deleted && kind.deletedNote) {
            EXPECT_EQ(LinesNaming(debug.Messages(), base), 0) << debug.Joined();
            EXPECT_EQ(LinesStarting(log, base, kind.deletedNote), 1) << ::testing::PrintToString(log);
        } else {
            EXPECT_EQ(LinesNaming(debug.Messages(), base, kind.file), 1) << debug.Joined();
            EXPECT_EQ(LinesNaming(log, base, kind.file), 1) << ::testing::PrintToString(log);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedFileOnTheRoadTest, ::testing::ValuesIn(RoadFiles),
                         [](const ::testing::TestParamInfo<RoadFile>& info) { return std::string(info.param.name); });

}  // namespace
