// The "Setting" file: format version 45, the rebuild mark, then the saved data.
// A file that cannot be read whole is never saved over: it is moved aside and
// the last good copy taken instead, or, without one, what the file held up to
// the damage.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>

#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "game/save/AtomicFile.h"
#include "game/save/SaveCopies.h"
#include "game/save/SaveFileStreams.h"
#include "platform/ContentFile.h"
#include "platform/ContentReport.h"
#include "platform/DebugSink.h"
#include "platform/Engine.h"

namespace {

// One copy of the file as read: whole, missing, or damaged with the reason.
// `dataRead`: the format was right and the saved data read, whole or up to
// the damage (past it every value reads as 0, false or empty).
struct SettingRead {
    enum Outcome { Missing, Whole, Damaged } outcome = Missing;
    std::string reason;
    bool dataRead = false;
    bool rebuild = false;
    CSaveData data;
    std::vector<std::uint8_t> bytes;
};

SettingRead ReadSetting(const std::string& path, int32_t expectedVersion) {
    SettingRead read;
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return read;
    read.outcome = SettingRead::Damaged;
    std::string readError;
    if (!Platform::ReadWholeFile(path, read.bytes, readError)) {
        read.reason = readError;
        return read;
    }
    Core::THolder<CSaveFileInputStream> in = CSaveFileInputStream::Create();
    // The damage is told once, in the notice that says what became of the file.
    in->KeepFaultsQuiet();
    in->OpenBytes(read.bytes, path);
    const int32_t version = in->ReadInt32();
    if (in->EndMet()) {
        read.reason = "cut short";
        return read;
    }
    if (version != expectedVersion) {
        read.reason = "format " + std::to_string(version) + ", not " + std::to_string(expectedVersion);
        return read;
    }
    read.dataRead = true;
    read.rebuild = in->ReadInt32() != 0;
    read.data.Read(InStream(in));
    if (in->IsDamaged()) {
        read.reason = "a count runs past the end";
    } else if (in->EndMet()) {
        read.reason = "cut short";
    } else {
        read.outcome = SettingRead::Whole;
    }
    return read;
}

// The file's bytes for the saved data: the format, the rebuild mark, the data.
std::vector<std::uint8_t> SettingBytes(const CSaveData& data, bool rebuild, int32_t version) {
    Core::THolder<CByteOutputStream> bytes = CByteOutputStream::Create();
    bytes->WriteInt32(version);
    bytes->WriteInt32(rebuild ? 1 : 0);
    data.Write(OutStream(bytes));
    return bytes->Bytes();
}

}  // namespace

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
    const std::string copyPath = path + ".bak";
    RemoveLeftoverTemporaries(path);

    SettingRead read = ReadSetting(path, SaveFileVersion);
    if (read.outcome == SettingRead::Damaged) {
        std::string error;
        const std::string aside = MoveDamagedAside(path, error);
        m_damagedSettingInPlace = aside.empty();
        // The notice shown to the player puts each path on a line of its
        // own, so the dialog's lines stay short; the report is one line.
        std::string notice = "The saved game\n'" + path + "'\nis damaged (" + read.reason + ").\n";
        std::string reason = read.reason;
        if (aside.empty()) {
            notice += "It could not be moved aside (" + error + ").\n";
            reason += "; it cannot be moved aside (" + error + ")";
        } else {
            notice += "It is kept as\n'" + aside + "'.\n";
            reason += "; it is kept as '" + aside + "'";
        }
        // What the game goes on from becomes the file again at once, so a
        // run ended before its first save still finds it next time.
        std::vector<std::uint8_t> restored;
        SettingRead copy = ReadSetting(copyPath, SaveFileVersion);
        if (copy.outcome == SettingRead::Whole) {
            notice += "The game goes on from the last good copy\n'" + copyPath + "'.";
            reason += "; the game goes on from the last good copy '" + copyPath + "'";
            restored = copy.bytes;
            read = std::move(copy);
        } else if (read.dataRead) {
            notice += "There is no good copy; the game goes on from what could be read of it.";
            reason += "; there is no good copy, and the game goes on from what could be read of it";
            restored = SettingBytes(read.data, read.rebuild, SaveFileVersion);
        } else {
            notice += "There is no good copy; the game starts anew.";
            reason += "; there is no good copy, and the game starts anew";
            read = SettingRead();
        }
        // Not over a damaged file that could not be moved aside: it is the only copy of itself.
        if (!restored.empty() && !aside.empty() && !WriteFileAtomically(path, restored, error)) {
            notice += "\nIt could not be written back (" + error + "); the next save writes it.";
            reason += "; it cannot be written back (" + error + ")";
        }
        // Every load that meets a damaged file tells it: each is a new file.
        const std::string line = Platform::ContentFileLine(path, reason);
        Platform::DebugOutput(line + "\n");
        Platform::LogContentLine(line);
        m_saveNotice = notice;
    }
    const bool rebuild = read.rebuild;
    if (read.dataRead) SaveData() = std::move(read.data);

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
    SaveData() = CSaveData();
    Load();
}
