#pragma once
// The profile store: the one object through which the game reaches the
// players and the current player. The players themselves live in the saved
// data of the game data (CGameData::Instance().SaveData); the store works on
// them in place, applies a player's options to the engine, the sound system
// and the input manager, records level results, answers the progression
// questions and reads and writes the "Setting" save file.
//
// The "Setting" file is written only when another player becomes current,
// when a level result is recorded outside test mode, when a one-time flag is
// consumed and at shut-down; every other change reaches it with the next.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/data/GameLists.h"
#include "game/data/UpgradeItemInfo.h"
#include "game/profile/LevelRequest.h"
#include "game/profile/ProfileHooks.h"
#include "game/save/SaveData.h"

namespace Platform {
class IEngine;
}

class CProfileManager {
public:
    // A stage of the scene project: its scene names, each once, in no order.
    using CStage = std::unordered_set<std::string>;
    using Clock = std::function<int64_t()>;

    static constexpr int32_t SaveFileVersion = 45;
    static constexpr const char* SaveFileName = "Setting";
    static constexpr const char* SceneProjectFile = "Scenes\\QuorvantProject.xml";
    static constexpr const char* ItemPricesFile = ".\\Texts\\itemsPrices.xml";
    static constexpr const char* ProductFolder = "Vantorelle";
    // The days in a row of play that count for a trophy.
    static constexpr int32_t DaysInARowForTrophy = 3;

    static CProfileManager& Instance();
    // Tests: back to the state after construction (hooks and clock too).
    static void ResetForTests();

    // ---- Players ----------------------------------------------------------
    std::unordered_map<std::wstring, CPlayerProfile>& GetPlayers();
    // The current player's record, inserted (carrying the name) when missing.
    CPlayerProfile& GetCurrentPlayer();
    bool PlayerExists(const std::wstring& name) const;
    // Appends every non-empty name, in the map's order or sorted by code unit.
    void GetPlayerNames(std::vector<std::wstring>& names, bool sort) const;
    bool CreatePlayer(const std::wstring& name, bool selectIfTaken);
    bool RenamePlayer(const std::wstring& oldName, const std::wstring& newName);
    bool DeletePlayer(const std::wstring& name);
    bool SelectPlayer(const std::wstring& name, bool applySettings);

    // ---- Options ------------------------------------------------------------
    void ApplyPlayerSettings();
    void SetFullScreen(bool on);
    void SetWideScreen(bool on);
    void SetCustomCursor(bool on);
    // A rule that shows its own cursor for a while (the hint choice) turns
    // the game's cursor off, and the option reads off, until it ends; a
    // save meanwhile still stores the option on. The end puts the game's
    // cursor back, or (`installCursor` false, another cursor being up) only
    // the option.
    void SuspendCustomCursor();
    void ResumeCustomCursor(bool installCursor);
    bool IsCustomCursorSuspended() const { return m_customCursorSuspended; }
    // Kind 0 effects, 1 music, 2 ambient; other kinds do nothing.
    void SetVolume(int32_t kind, float volume);

    // ---- New players and results -------------------------------------------
    void InitNewPlayer(const std::wstring& name);
    void InitMiniGameLevels(CPlayerProfile& player);
    // Inserts the first count names of the stage, shuffled, before the list's first entry.
    void InsertRandomScenes(std::vector<std::string>& list, const CStage& stage, size_t count);
    void AddLevelResult(const CLevelResult& result);
    // Whether the flag list of that kind holds the name; consume removes it and saves.
    bool TestFlag(int32_t kind, std::wstring name, bool consume);

    // ---- Shared run-time values ----------------------------------------------
    // Not empty while a level was named on the command line (test mode).
    std::string& GetCommandLine() { return m_commandLine; }
    CLevelRequest& GetLevelRequest() { return m_levelRequest; }
    float* GetSessionPlayTime() { return &m_sessionPlayTime; }
    void OnCheatModeChanged(bool) {}

    CProfileHooks& GetHooks() { return m_hooks; }
    // Seconds since 1970; the system clock unless a test sets another.
    void SetClock(Clock clock);
    int64_t Now() const;

    // ---- Save folder and scene project -------------------------------------
    // The save folder, ending in "/", created when missing: "$XDG_DATA_HOME/
    // Vantorelle/" (else "~/.local/share/Vantorelle/" for an absolute $HOME),
    // else "./Save/", else "" (the working folder).
    std::string GetSaveFolder();
    // The product folder inside the user's data folder, else the fallback;
    // "" when neither can be created.
    std::string GetSpecialFolder(const std::string& fallback);
    // True when every folder of the path exists or was created.
    bool CreateDirectoryPath(const std::string& path);
    // Fills the stage list once. False (list left empty) when the file is
    // missing or malformed; the line naming it is kept for the start-up
    // error (GetContentError), which shows it.
    bool LoadSceneProject();
    std::vector<CStage>& GetStages() { return m_stages; }

    // ---- The "Setting" file --------------------------------------------------
    // Writes the file atomically; false (reported, the old file kept) on
    // failure. The file it replaces becomes "Setting.bak" first.
    bool Save();
    // Reads the file when it is there, then loads item prices and the scene
    // project and applies the current player's settings. A file that cannot
    // be read whole is moved aside as "Setting.damaged" and the last good copy
    // ("Setting.bak") is taken when it reads whole, else what the damaged file
    // held up to the damage (nothing of a wrong version); see TakeSaveNotice. False
    // when a content file the game cannot start without failed; see
    // GetContentError.
    bool Load();
    // Forgets every player: the file and its last good copy go too.
    void ResetSaveData();
    // What the player must be told about the save at the start (a damaged
    // file moved aside), once; "" when all is well.
    std::string TakeSaveNotice();
    // The message for the start-up error box after a failed Load.
    const std::string& GetContentError() const { return m_contentError; }

    // ---- Progression queries ---------------------------------------------------
    CUpgradeItemInfo FindUpgradeItemByName(const std::wstring& name) const;
    CUpgradeItemInfo FindUpgradeItemByIndex(int32_t index) const;
    int32_t CountOpenUpgradeItems();
    int32_t GetUpgradeItemPrice(int32_t index, int32_t variant);
    bool AllUpgradeItemsBought();
    int32_t FindFirstLockedUpgradeItem();
    CMiniGameInfo FindMiniGameByName(const std::string& name) const;
    CMiniGameInfo FindMiniGameByIndex(int32_t index) const;
    std::string GetNextScene();
    std::string PickNextScene(const std::vector<std::string>& rooms, const std::vector<std::string>& played,
                              int32_t limit);
    std::string GetExtraLevel();
    std::string GetNextLevelName();
    std::string GetNextMiniGame();
    bool AllMiniGamesDone();
    bool IsMiniGameDone(int32_t index);
    bool IsMiniGameEntryDone(const std::string& name);
    bool GetSceneResultState(const std::string& name);
    // Whether the room of the scene name is the room of an opened-rooms entry.
    bool GetSceneResultState2(const std::string& name);
    bool IsRoomOpened(const std::string& name);
    bool AllRoomsOpened();
    int32_t CountNameListEntries();
    void LogNameLists();
    int32_t CountPlayedSteps();
    int32_t CountStepsOfKind(int32_t kind, int32_t lastPosition);
    // Reads the item prices; a missing or malformed file is reported and
    // leaves the table empty.
    bool LoadItemPrices();
    int32_t GetItemPrice(const std::string& itemName) const;
    std::vector<std::string> GetAllStageScenes() const;
    void UpdateDaysInARow();

    // ---- Desktop wallpapers --------------------------------------------------
    // Copies source folder + file name into the user's pictures folder under
    // the game's own name, WallpaperCopyName(file name), so a picture of the
    // player's is never replaced (an earlier copy of the game's is); when
    // that fails, into "Wallpaper/" + file name under the save folder,
    // created when missing. A source that is missing or no whole picture
    // is named (Platform::ReportContentFile) and not copied.
    // The copy's full path, or "" when no copy was made.
    std::wstring CopyWallpaper(const std::wstring& fileName, const std::wstring& sourceFolder);
    // The picture named as CopyWallpaper names it (a non-empty folder is
    // joined to the file name as it stands). Always false: there is no
    // desktop to hand the picture to.
    bool SetDesktopWallpaper(const std::wstring& fileName, const std::wstring& folder);
    bool SetActiveDesktopWallpaper(const std::wstring& path);
    // "Vantorelle" + "Wallpaper" + the file name ("Attic.jpg" gives
    // "VantorelleWallpaperAttic.jpg").
    static std::wstring WallpaperCopyName(const std::wstring& fileName);
    // The user's pictures folder: XDG_PICTURES_DIR of "user-dirs.dirs", else
    // ~/Pictures, created when missing; "" when there is none to create.
    static std::string GetPicturesFolder();

    // The room of a level name: its text up to the first "_".
    static std::string RoomOf(const std::string& levelName);

private:
    CProfileManager() = default;
    CProfileManager(const CProfileManager&) = delete;
    CProfileManager& operator=(const CProfileManager&) = delete;

    static CSaveData& SaveData();
    static Platform::IEngine* Engine();
    int32_t FirstStageSize() const;

    std::vector<CStage> m_stages;
    std::string m_commandLine;
    CLevelRequest m_levelRequest;
    std::unordered_map<std::string, int32_t> m_itemPrices;
    float m_sessionPlayTime = 0;
    CProfileHooks m_hooks;
    Clock m_clock;
    std::string m_contentError;
    bool m_customCursorSuspended = false;
    std::string m_saveNotice;
    // The damaged "Setting" is still in place (it could not be kept aside or
    // written over): it must not become the last good copy at the next save.
    bool m_damagedSettingInPlace = false;
};

// The current player's record, through the one profile manager.
inline CPlayerProfile& CurrentPlayer() { return CProfileManager::Instance().GetCurrentPlayer(); }
