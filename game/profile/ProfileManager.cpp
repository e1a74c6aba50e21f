/*
 * Runs the single profile store over the players in the game data's save data, finding the current
 * one by name through CurrentPlayerName. Player changes edit that map in place; only a change of
 * current player saves, and it also zeroes the session play time. Option setters write the current
 * record first, then push the value to the sound system, the engine or the input manager, so
 * ApplyPlayerSettings replays a record by calling them.
 */
#include "game/profile/ProfileManager.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "core/render/Device.h"
#include "core/text/Format.h"
#include "core/sound/GameSound.h"
#include "core/input/InputManager.h"
#include "game/data/GameData.h"
#include "game/save/FlagLists.h"
#include "game/trophies/TrophyNumbers.h"
#include "platform/Random.h"

namespace {

// Upgrade items open (but not bought) for a new player.
constexpr int kFirstOpenUpgrades = 3;
// Mini-game levels after level 0 in a new player's order.
constexpr int kMiniGameRounds = 7;

// Volumes are 0 to 100; a value from a damaged file must not reach the
// integer conversion out of range.
int VolumeForSound(float volume) {
    // Clamping NaN would give NaN, and casting that to int is undefined, so NaN is caught first;
    // other values are clamped and truncated: 150.7 gives 100, -3 gives 0 and 42.9 gives 42.
    if (std::isnan(volume)) return 0;
    return static_cast<int>(std::clamp(volume, 0.0f, 100.0f));
}

}  // namespace

CProfileManager& CProfileManager::Instance() {
    static CProfileManager store;
    return store;
}

void CProfileManager::ResetForTests() {
    CProfileManager& store = Instance();
    store.m_stages.clear();
    store.m_commandLine.clear();
    store.m_levelRequest = CLevelRequest();
    store.m_itemPrices.clear();
    store.m_sessionPlayTime = 0;
    store.m_hooks = CProfileHooks();
    store.m_clock = nullptr;
    store.m_contentError.clear();
    store.m_customCursorSuspended = false;
    store.m_saveNotice.clear();
    store.m_damagedSettingInPlace = false;
}

CSaveData& CProfileManager::SaveData() { return CGameData::Instance().SaveData; }

Platform::IEngine* CProfileManager::Engine() { return Core::CDevice::CurrentEngine(); }

void CProfileManager::SetClock(Clock clock) { m_clock = std::move(clock); }

int64_t CProfileManager::Now() const {
    return m_clock ? m_clock() : static_cast<int64_t>(std::time(nullptr));
}

// ---- Players ------------------------------------------------------------------

std::unordered_map<std::wstring, CPlayerProfile>& CProfileManager::GetPlayers() { return SaveData().Players; }

CPlayerProfile& CProfileManager::GetCurrentPlayer() {
    CSaveData& data = SaveData();
    return data.FindOrAddPlayer(data.CurrentPlayerName);
}

bool CProfileManager::PlayerExists(const std::wstring& name) const { return SaveData().Players.count(name) != 0; }

// Names already in the vector stay, and with sort they are sorted together with the appended ones;
// the player with the empty name is never listed.
void CProfileManager::GetPlayerNames(std::vector<std::wstring>& names, bool sort) const {
    for (const auto& entry : SaveData().Players)
        if (!entry.first.empty()) names.push_back(entry.first);
    if (sort) std::stable_sort(names.begin(), names.end());
}

// A taken or empty name fails; selectIfTaken then passes the name to SelectPlayer, which does
// nothing for a name absent from the map.
bool CProfileManager::CreatePlayer(const std::wstring& name, bool selectIfTaken) {
    if (name.empty() || PlayerExists(name)) {
        if (selectIfTaken) SelectPlayer(name, false);
        return false;
    }
    // The record is inserted before InitNewPlayer fills it with defaults; CreatePlayer itself does
    // not make the new player current.
    SaveData().FindOrAddPlayer(name);
    InitNewPlayer(name);
    return true;
}

bool CProfileManager::RenamePlayer(const std::wstring& oldName, const std::wstring& newName) {
    if (oldName == newName) return true;
    if (oldName.empty() || newName.empty() || !PlayerExists(oldName) || PlayerExists(newName)) return false;
    auto& players = GetPlayers();
    const bool wasCurrent = SaveData().CurrentPlayerName == oldName;
    // operator[] inserts the new record, at() copies the old one over it, and then the old key is
    // erased; references into an unordered_map survive both changes, so renamed stays valid.
    CPlayerProfile& renamed = players[newName];
    renamed = players.at(oldName);
    renamed.Name = newName;
    players.erase(oldName);
    // CurrentPlayerName still holds the old name, so SelectPlayer sees a change, saves and zeroes
    // the session play time.
    if (wasCurrent) SelectPlayer(newName, false);
    return true;
}

bool CProfileManager::DeletePlayer(const std::wstring& name) {
    if (name.empty() || !PlayerExists(name)) return false;
    std::vector<std::wstring> names;
    GetPlayerNames(names, false);
    // At least two named players must exist; the empty-named player does not count, so the last
    // named player cannot be deleted even when the empty-named one is present.
    if (names.size() <= 1) return false;
    names.erase(std::find(names.begin(), names.end(), name));
    // The first other named player becomes current, whoever was current before.
    SelectPlayer(names.front(), false);
    GetPlayers().erase(name);
    return true;
}

bool CProfileManager::SelectPlayer(const std::wstring& name, bool applySettings) {
    if (!PlayerExists(name)) return false;
    CSaveData& data = SaveData();
    if (name == data.CurrentPlayerName) return false;
    data.CurrentPlayerName = name;
    m_sessionPlayTime = 0;
    if (applySettings) ApplyPlayerSettings();
    Save();
    return true;
}

// ---- Options --------------------------------------------------------------------

void CProfileManager::ApplyPlayerSettings() {
    // With no players at all, a player with the empty name first gets the new-player defaults, and
    // only then is the current player read.
    if (GetPlayers().empty()) InitNewPlayer(std::wstring());
    CPlayerProfile& player = GetCurrentPlayer();
    Core::CGameSound& sound = Core::CGameSound::Instance();
    sound.SetMusicVolume(VolumeForSound(player.MusicVolume));
    sound.SetSoundVolume(VolumeForSound(player.SoundVolume));
    sound.SetAmbientVolume(VolumeForSound(player.AmbientVolume));
    SetFullScreen(player.FullScreen);
    SetWideScreen(player.WideScreen);
    SetCustomCursor(player.CustomCursor);
}

void CProfileManager::SetFullScreen(bool on) {
    Platform::IEngine* engine = Engine();
    // Without native resolution the option is forced on; with no engine the value is stored as
    // given and nothing is applied.
    if (engine && !engine->GetState(Platform::BoolState::NativeResolution)) on = true;
    GetCurrentPlayer().FullScreen = on;
    if (engine) engine->SetState(Platform::BoolState::Windowed, !on);
}

void CProfileManager::SetWideScreen(bool on) {
    Platform::IEngine* engine = Engine();
    if (engine && !engine->GetState(Platform::BoolState::NativeResolution)) on = true;
    GetCurrentPlayer().WideScreen = on;
    if (engine) engine->SetState(Platform::BoolState::WideScreen, on);
}

void CProfileManager::SetCustomCursor(bool on) {
    GetCurrentPlayer().CustomCursor = on;
    Core::THolder<Core::CComponent> cursor;
    // The input manager gets an empty holder when the option is off or no cursor hook is set;
    // whether the system cursor is hidden follows the option alone.
    if (on && m_hooks.MakeCursor) cursor = m_hooks.MakeCursor();
    Core::CInputManager::Instance().SetCursor(cursor);
    if (Platform::IEngine* engine = Engine()) engine->SetState(Platform::BoolState::HideCursor, on);
}

void CProfileManager::SuspendCustomCursor() {
    // SetCustomCursor writes the option off before the flag is set, so the flag records that the
    // option must be turned back on.
    SetCustomCursor(false);
    m_customCursorSuspended = true;
}

void CProfileManager::ResumeCustomCursor(bool installCursor) {
    // A resume with no suspend pending, including a second resume, does nothing.
    if (!m_customCursorSuspended) return;
    m_customCursorSuspended = false;
    if (installCursor) SetCustomCursor(true);
    else GetCurrentPlayer().CustomCursor = true;
}

void CProfileManager::SetVolume(int32_t kind, float volume) {
    // The record keeps the raw value while the sound system gets the clamped one: 120 is stored as
    // 120 and played at 100.
    CPlayerProfile& player = GetCurrentPlayer();
    Core::CGameSound& sound = Core::CGameSound::Instance();
    switch (kind) {
        case 0:
            player.SoundVolume = volume;
            sound.SetSoundVolume(VolumeForSound(volume));
            break;
        case 1:
            player.MusicVolume = volume;
            sound.SetMusicVolume(VolumeForSound(volume));
            break;
        case 2:
            player.AmbientVolume = volume;
            sound.SetAmbientVolume(VolumeForSound(volume));
            break;
        default:
            break;
    }
}

// ---- New players and results ------------------------------------------------------

void CProfileManager::InitNewPlayer(const std::wstring& name) {
    // Measured before the insert below, so only a call made on an empty map counts as first and
    // forces full screen; every other player follows the engine's current windowed state.
    const bool firstPlayer = GetPlayers().empty();
    CPlayerProfile& player = SaveData().FindOrAddPlayer(name);
    player.CreatedTime = Now();
    player.MusicVolume = 50.0f;
    player.SoundVolume = 60.0f;
    player.AmbientVolume = 50.0f;
    Platform::IEngine* engine = Engine();
    player.FullScreen = firstPlayer || (engine && !engine->GetState(Platform::BoolState::Windowed));
    player.WideScreen = false;
    player.CustomCursor = true;
    player.ShowTutorial = true;
    std::vector<std::wstring>& startFlags = player.FlagLists[FlagList::StartMarkers];
    startFlags.push_back(L"IntroScreen");
    startFlags.push_back(L"FirstPlay");
    player.ExtendIndexedLists();
    std::vector<int16_t>& upgrades = player.UpgradeStates[CPlayerProfile::kUpgradeStateList];
    player.QuestGroup = 1;
    for (int i = 0; i < kFirstOpenUpgrades; ++i) upgrades[static_cast<size_t>(i)] = -1;
    InitMiniGameLevels(player);
    // Each trophy gets one zeroed counter; the quests hook runs last, on a profile that is
    // otherwise finished.
    player.TrophyCounters.assign(Trophy::Count, 0);
    if (m_hooks.InitPlayerQuests) m_hooks.InitPlayerQuests(player);
}

void CProfileManager::InitMiniGameLevels(CPlayerProfile& player) {
    // Without a scene project there are no rooms to open.
    if (!m_stages.empty()) InsertRandomScenes(player.OpenedRooms, m_stages.front(), m_stages.front().size());

    CStage names;
    for (const CMiniGameInfo& game : CGameData::Instance().Lists.MiniGameList) {
        player.MiniGameLevels.push_back(game.Name + "_0");
        names.insert(game.Name);
    }
    std::vector<std::string> order;
    InsertRandomScenes(order, names, names.size());
    // Every round uses the same shuffled order: games A and B give A_0 and B_0, then, for example,
    // B_1, A_1 through B_7, A_7, sixteen names in all.
    for (int round = 1; round <= kMiniGameRounds; ++round)
        for (const std::string& name : order) player.MiniGameLevels.push_back(Core::Format("{0}_{1}", name, round));
}

void CProfileManager::InsertRandomScenes(std::vector<std::string>& list, const CStage& stage, size_t count) {
    std::vector<std::string> shuffled(stage.begin(), stage.end());
    Platform::Shuffle(shuffled.begin(), shuffled.end());
    // A count above the stage size takes the whole stage, and a count of zero inserts nothing.
    count = std::min(count, shuffled.size());
    // Inserting at the front places the new names before the list's earlier entries.
    list.insert(list.begin(), shuffled.begin(), shuffled.begin() + static_cast<std::ptrdiff_t>(count));
}

void CProfileManager::AddLevelResult(const CLevelResult& result) {
    if (!m_commandLine.empty()) return;  // test mode records nothing
    CPlayerProfile& player = GetCurrentPlayer();
    // A result whose key is already recorded replaces the earlier result, yet LevelsPlayed and
    // Money grow on every call.
    player.LevelResults[result.Key] = result;
    player.LevelsPlayed += 1;
    player.Money += result.Money;
    if (m_hooks.AddTrophyProgress) m_hooks.AddTrophyProgress(Trophy::MoneyEarned, result.Money);
    if (result.Kind == 0) player.RegularLevelsCompleted += 1;
    Save();
}

bool CProfileManager::TestFlag(int32_t kind, std::wstring name, bool consume) {
    std::vector<std::wstring>& flags = GetCurrentPlayer().FlagLists[kind];
    auto found = std::find(flags.begin(), flags.end(), name);
    if (found == flags.end()) return false;
    if (consume) {
        // Only the first matching entry is removed, and the file is saved only when a flag was
        // actually consumed.
        flags.erase(found);
        Save();
    }
    return true;
}
