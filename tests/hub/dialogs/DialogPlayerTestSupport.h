#pragma once
// The dialog player under test: the sample content's pictures, fonts, sounds
// and texts, with a dialogs file (and, when a test wants one, a
// "CharsOrders" document) of the test's own in a temporary content root; a
// headless device with the texture catalogue loaded; a fake sound library;
// a fresh profile store whose current player is "Ann", fresh trophies and
// no dialog selected.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/fonts/FontRegistry.h"
#include "core/text/TextConvert.h"
#include "core/UI/ScreenManager.h"
#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "game/save/PlayerProfile.h"
#include "game/transitions/TransitionQueue.h"
#include "game/trophies/Trophies.h"
#include "hub/dialogs/DialogsData.h"
#include "hub/dialogs/StoryDialogSelection.h"
#include "registry/TextureCatalogue.h"
#include "support/DeviceFixture.h"
#include "support/FakeSoundLibrary.h"
#include "support/FrameworkState.h"

class DialogPlayerTest : public TestSupport::TempRootDeviceTest {
protected:
    // One dialog line as the dialogs file writes it.
    struct Line {
        std::string speaker, text, anim;
    };

    void SetUp() override {
        TempRootDeviceTest::SetUp();
        namespace fs = std::filesystem;
        const fs::path content = TestSupport::ContentDir();
        for (const fs::directory_entry& entry : fs::directory_iterator(content))
            if (entry.path().filename() != "Texts") fs::create_directory_symlink(entry.path(), dir.Path() / entry.path().filename());
        fs::create_directories(dir.Path() / "Texts");
        for (const fs::directory_entry& entry : fs::directory_iterator(content / "Texts"))
            if (entry.path().filename() != "Dialogs.xml" && entry.path().filename() != "CharsOrders.xml")
                fs::create_symlink(entry.path(), dir.Path() / "Texts" / entry.path().filename());
        Reset();
        Textures::LoadCatalogue();
        CGameData::Instance().SaveData.CurrentPlayerName = L"Ann";
    }
    void TearDown() override {
        CTransitionQueue::Instance().Clear();
        Core::UI::CScreenManager::Instance().CloseAll();
        Reset();
        Core::ClearFonts();
        for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries()) *entry.holder = nullptr;
        TempRootDeviceTest::TearDown();
    }
    static void Reset() {
        TestSupport::ResetFrameworkState();
        CDialogsData::ResetForTests();
        ResetStoryDialogSelection();
        CProfileManager::ResetForTests();
        CTrophies::ResetForTests();
        CGameData::Instance() = CGameData();
    }

    // Writes one dialog item with these Before lines and selects them.
    void Select(const std::string& id, const std::vector<Line>& lines) {
        CDialogsData::ResetForTests();
        ResetStoryDialogSelection();
        std::string xml = "<DialogData><Dialogs><DialogItem Id=\"" + id + "\"><Before>";
        for (const Line& line : lines) {
            xml += "<Dialog";
            if (!line.speaker.empty()) xml += " Speaker=\"" + line.speaker + "\"";
            xml += " Text=\"" + line.text + "\"";
            if (!line.anim.empty()) xml += " Anim=\"" + line.anim + "\"";
            xml += "/>";
        }
        dir.Write("Texts/Dialogs.xml", xml + "</Before></DialogItem></Dialogs></DialogData>");
        ASSERT_TRUE(SelectStoryDialog(Core::Utf8ToWide(id), true));
    }
    void WriteCharsOrder(const std::string& key, const std::string& order) const {
        dir.Write("Texts/CharsOrders.xml",
                  "<TextDocument><texts><t ID=\"" + key + "\" Text=\"" + order + "\"/></texts></TextDocument>");
    }

    // How often the sound of that name was started.
    int Plays(const std::string& name) const {
        const TestSupport::FakeSoundLibrary& fake = sound.Fake();
        int count = 0;
        for (const std::string& call : fake.Calls()) {
            if (call.rfind("Play ", 0) != 0) continue;
            const std::size_t sample = std::stoul(call.substr(5));
            const std::string& path = fake.LoadedPaths().at(sample - 1);
            if (std::filesystem::path(path).stem() == name) ++count;
        }
        return count;
    }

    static CPlayerProfile& Player() { return CProfileManager::Instance().GetCurrentPlayer(); }
    static int32_t MetCount() {
        const std::vector<int32_t>& counters = Player().TrophyCounters;
        return counters.size() > 22 ? counters[22] : 0;
    }

    TestSupport::FakeSoundScope sound;
};
