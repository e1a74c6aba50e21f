// The "Setting" file: format version 45, the rebuild mark, then the saved data.
// A file that cannot be read whole is never saved over before it is kept
// aside: the last good copy is taken instead, or, without one, what the file
// held up to the damage, and that replaces it at once.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>

#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "game/save/AtomicFile.h"
#include "game/save/SaveCopies.h"
#include "game/save/SettingFile.h"
#include "game/save/SettingRecovery.h"
#include "platform/ContentFile.h"
#include "platform/ContentReport.h"
#include "platform/DebugSink.h"
#include "platform/Engine.h"

bool CProfileManager::Save() {
    const std::string path = GetSaveFolder() + SaveFileName;
    // The option follows the mode the engine really runs in.
    if (Platform::IEngine* engine = Engine())
        GetCurrentPlayer().FullScreen = !engine->GetState(Platform::BoolState::Windowed);

    // The option a rule turned off for a while is the player's still.
    CPlayerProfile& player = GetCurrentPlayer();
    const bool cursorShown = player.CustomCursor;
    if (m_customCursorSuspended) player.CustomCursor = true;

    // Files written here never ask for a rebuild.
    const std::vector<std::uint8_t> bytes = SettingBytes(SaveData(), false, SaveFileVersion);
    player.CustomCursor = cursorShown;

    // Losing the last good copy loses nothing of this save, which goes on;
    // when the save fails too, its own message says all.
    std::string copyError;
    const bool copyKept = m_damagedSettingInPlace || KeepPreviousCopy(path, copyError);
    std::string error;
    if (WriteFileAtomically(path, bytes, error)) {
        if (!copyKept) Platform::DebugOutput("The previous save could not be kept (" + copyError + ").\n");
        m_damagedSettingInPlace = false;
        return true;
    }
    Platform::DebugOutput("The players could not be saved (" + error + "); the previous save is kept.\n");
    return false;
}

bool CProfileManager::Load() {
    const std::string path = GetSaveFolder() + SaveFileName;
    SettingRead read = ReadSetting(path, SaveFileVersion);
    if (read.outcome != SettingRead::Whole) {
        SettingRecovery recovery = RecoverSetting(path, std::move(read), SaveFileVersion);
        read = std::move(recovery.read);
        if (recovery.recovered) {
            // Every load that meets a damaged file tells it: each is a new file.
            const std::string line = Platform::ContentFileLine(path, recovery.reason);
            Platform::DebugOutput(line + "\n");
            Platform::LogContentLine(line);
            m_saveNotice = std::move(recovery.notice);
            m_damagedSettingInPlace = recovery.damagedInPlace;
        }
    }
    // Only now: a temporary left whole by a cut write can be what the game goes on from.
    RemoveLeftoverTemporaries(path);
    if (read.dataRead) SaveData() = std::move(read.data);
    const bool rebuild = read.rebuild;

    if (m_hooks.LoadQuestsFile) m_hooks.LoadQuestsFile();
    LoadItemPrices();
    const bool contentRead = LoadSceneProject();

    if (rebuild) {
        for (auto& entry : GetPlayers()) {
            CPlayerProfile& player = entry.second;
            if (!player.LevelPlans.empty()) player.LevelPlans.front().clear();
            // Rebuilt from scratch: adding to the old lists would double every entry.
            player.MiniGameLevels.clear();
            player.OpenedRooms.clear();
            InitMiniGameLevels(player);
        }
    }
    ApplyPlayerSettings();
    return contentRead;
}

std::string CProfileManager::TakeSaveNotice() { return std::exchange(m_saveNotice, std::string()); }

void CProfileManager::ResetSaveData() {
    const std::string path = GetSaveFolder() + SaveFileName;
    std::remove(path.c_str());
    std::remove((path + ".bak").c_str());
    // Else the load would take a save that was being written for the one to go on from.
    RemoveLeftoverTemporaries(path);
    SaveData() = CSaveData();
    Load();
}
