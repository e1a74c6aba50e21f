// The "Setting" file: format version 45, the rebuild mark, then the saved data.
#include <cstdio>

#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "game/save/AtomicFile.h"
#include "game/save/SaveFileStreams.h"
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

    Core::THolder<CByteOutputStream> bytes = CByteOutputStream::Create();
    bytes->WriteInt32(SaveFileVersion);
    bytes->WriteInt32(0);  // files written here never ask for a rebuild
    SaveData().Write(OutStream(bytes));
    player.CustomCursor = cursorShown;

    std::string error;
    if (WriteFileAtomically(path, bytes->Bytes(), error)) return true;
    Platform::DebugOutput("The players could not be saved (" + error + "); the previous save is kept.\n");
    return false;
}

bool CProfileManager::Load() {
    const std::string path = GetSaveFolder() + SaveFileName;
    bool rebuild = false;
    {
        Core::THolder<CSaveFileInputStream> in = CSaveFileInputStream::Create();
        if (in->OpenPath(path)) {
            const int32_t version = in->ReadInt32();
            if (version != SaveFileVersion) {
                Platform::DebugOutput("The save file '" + path + "' has format " + std::to_string(version) +
                                      ", not " + std::to_string(SaveFileVersion) + "; it is ignored.\n");
            } else {
                rebuild = in->ReadInt32() != 0;
                CSaveData read;
                read.Read(InStream(in));
                // What could be read is kept, the rest stays at its defaults;
                // the file itself is only replaced by the next save.
                if (in->IsDamaged() || in->EndMet())
                    Platform::DebugOutput("The save file '" + path +
                                          "' is damaged or incomplete; the players keep what could be read.\n");
                SaveData() = std::move(read);
            }
        }
    }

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

void CProfileManager::ResetSaveData() {
    std::remove((GetSaveFolder() + SaveFileName).c_str());
    SaveData() = CSaveData();
    Load();
}
