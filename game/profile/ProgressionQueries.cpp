// The questions the screens ask about the current player's progress.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "core/render/Device.h"
#include "core/text/StringUtils.h"
#include "game/data/GameData.h"
#include "game/data/GameLists.h"
#include "game/profile/MansionRooms.h"
#include "game/profile/ProfileManager.h"
#include "game/trophies/TrophyNumbers.h"
#include "platform/Engine.h"
#include "platform/Random.h"

namespace {

// A mini-game counts as done only when results exist for every one of its levels, numbered 1 to
// this count.
constexpr int32_t kMiniGameLevelCount = 8;
// Price of changing an upgrade already bought to another variant.
constexpr int32_t kVariantChangePrice = 50;
// Divisor that turns the elapsed seconds since the recorded start into days for the days-in-a-row
// count.
constexpr double kSecondsPerDay = 86400.0;
// Recent levels whose rooms are not offered again, at most.
constexpr int32_t kMaxRecentLevels = 9;

// Linear scan by exact string equality; only presence matters, so duplicates in the list change
// nothing.
bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

int32_t Size(const std::vector<std::string>& list) { return static_cast<int32_t>(list.size()); }

}  // namespace

// The room part is everything before the first underscore, e.g. "Attic_1_add" gives "Attic"; a
// name with no underscore is returned whole.
std::string CProfileManager::RoomOf(const std::string& levelName) { return levelName.substr(0, levelName.find('_')); }

int32_t CProfileManager::FirstStageSize() const {
    // Zero while the scene project has filled no stage.
    return m_stages.empty() ? 0 : static_cast<int32_t>(m_stages.front().size());
}

// ---- Upgrade items ---------------------------------------------------------------

CUpgradeItemInfo CProfileManager::FindUpgradeItemByName(const std::wstring& name) const {
    // The first item whose name matches wins; a miss returns a default-constructed item rather
    // than failing.
    for (const CUpgradeItemInfo& item : CGameData::Instance().UpgradeItems)
        if (item.Name == name) return item;
    return CUpgradeItemInfo();
}

CUpgradeItemInfo CProfileManager::FindUpgradeItemByIndex(int32_t index) const {
    // Same search keyed on Index, which need not equal the item's position in the list.
    for (const CUpgradeItemInfo& item : CGameData::Instance().UpgradeItems)
        if (item.Index == index) return item;
    return CUpgradeItemInfo();
}

int32_t CProfileManager::CountOpenUpgradeItems() {
    CPlayerProfile& player = GetCurrentPlayer();
    int32_t count = 0;
    for (const CUpgradeItemInfo& item : CGameData::Instance().UpgradeItems) {
        // A negative state counts as open; items with no state slot are skipped.
        const int16_t* state = player.UpgradeState(item.Index);
        if (state && *state < 0) ++count;
    }
    return count;
}

int32_t CProfileManager::GetUpgradeItemPrice(int32_t index, int32_t variant) {
    const float price = FindUpgradeItemByIndex(index).Price;
    const int16_t* state = GetCurrentPlayer().UpgradeState(index);
    // A missing state slot counts as variant 0. The variant already owned is free, owning another
    // one (state above zero) costs the flat change price, and anything else pays the catalogue
    // price; e.g. state 2 asking for variant 3 gives 50.
    const int32_t current = state ? *state : 0;
    if (current == variant) return 0;
    if (current > 0) return kVariantChangePrice;
    // Truncated toward zero; a price from a damaged file must not overflow.
    if (std::isnan(price)) return 0;
    // 2147483520 is the largest float below 2^31, so the cast to int32 stays defined; 19.9 becomes
    // 19.
    return static_cast<int32_t>(std::clamp(price, -2147483520.0f, 2147483520.0f));
}

bool CProfileManager::AllUpgradeItemsBought() {
    CPlayerProfile& player = GetCurrentPlayer();
    // Every state is read by position, not through the item list.
    for (size_t position = 0; position < CPlayerProfile::kUpgradeStateCount; ++position) {
        const int16_t* state = player.UpgradeState(static_cast<int32_t>(position));
        // A missing slot, a locked state (0) or a merely opened state (negative) each mean not
        // everything is bought.
        if (!state || *state < 1) return false;
    }
    return true;
}

int32_t CProfileManager::FindFirstLockedUpgradeItem() {
    CPlayerProfile& player = GetCurrentPlayer();
    const auto& items = CGameData::Instance().UpgradeItems;
    for (size_t position = 0; position < items.size(); ++position) {
        const int16_t* state = player.UpgradeState(items[position].Index);
        // Returns the position in UpgradeItems, not the item's Index; items without a state slot
        // are passed over, and -1 means none is at 0.
        if (state && *state == 0) return static_cast<int32_t>(position);
    }
    return -1;
}

// ---- Mini-games ------------------------------------------------------------------

CMiniGameInfo CProfileManager::FindMiniGameByName(const std::string& name) const {
    // The first entry with that name wins; a miss gives a default-constructed entry.
    for (const CMiniGameInfo& game : CGameData::Instance().Lists.MiniGameList)
        if (game.Name == name) return game;
    return CMiniGameInfo();
}

CMiniGameInfo CProfileManager::FindMiniGameByIndex(int32_t index) const {
    for (const CMiniGameInfo& game : CGameData::Instance().Lists.MiniGameList)
        if (game.Index == index) return game;
    return CMiniGameInfo();
}

bool CProfileManager::IsMiniGameDone(int32_t index) {
    const std::string name = FindMiniGameByIndex(index).Name;
    const auto& results = GetCurrentPlayer().LevelResults;
    for (int32_t level = 1; level <= kMiniGameLevelCount; ++level)
        if (!results.count(name + "_" + std::to_string(level))) return false;
    return true;
}

bool CProfileManager::AllMiniGamesDone() {
    // Checks indices 0 to MiniGameIndexCount - 1; the first unfinished game stops the loop.
    for (int32_t index = 0; index < MiniGameIndexCount; ++index)
        if (!IsMiniGameDone(index)) return false;
    return true;
}

bool CProfileManager::IsMiniGameEntryDone(const std::string& name) {
    const std::vector<std::string> parts = Core::Split(name, "_", -1);
    // The first two parts name the game and the third its level; the entry is done once the
    // following level has a result, e.g. "Mini_Cards_3" is done when "Mini_Cards_4" exists.
    if (parts.size() < 3) return false;
    errno = 0;
    long long level = std::strtoll(parts[2].c_str(), nullptr, 10);
    // An out-of-range number becomes 0, as text that is no number already does, so both look for
    // level 1; this also keeps level + 1 from overflowing.
    if (errno == ERANGE) level = 0;
    const std::string done = parts[0] + "_" + parts[1] + "_" + std::to_string(level + 1);
    return GetCurrentPlayer().LevelResults.count(done) != 0;
}

std::string CProfileManager::GetNextMiniGame() {
    if (AllMiniGamesDone()) return std::string();
    CPlayerProfile& player = GetCurrentPlayer();
    const int32_t count = Size(player.MiniGameLevels);
    int32_t position = player.MiniGamePosition;
    // A position from a damaged file before the list gives nothing either.
    if (position < 0 || position >= count - 1) return std::string();
    if (IsMiniGameEntryDone(player.MiniGameLevels[static_cast<size_t>(position)])) {
        position += 1;
        // The advance is written back, so the next call starts from the new entry; each call moves
        // at most one step.
        player.MiniGamePosition = position;
    }
    return player.MiniGameLevels[static_cast<size_t>(position)];
}

// ---- Rooms and scenes --------------------------------------------------------------

bool CProfileManager::GetSceneResultState(const std::string& name) {
    const std::string room = RoomOf(name);
    const auto& results = GetCurrentPlayer().LevelResults;
    // A room counts as played once its first scene or its extra scene has a result.
    return results.count(room + "_1_1") || results.count(room + "_1_add");
}

bool CProfileManager::IsRoomOpened(const std::string& name) {
    const std::string room = RoomOf(name);
    // Compared by room part only, so any opened level of the same room matches.
    for (const std::string& opened : GetCurrentPlayer().OpenedRooms)
        if (RoomOf(opened) == room) return true;
    return false;
}

bool CProfileManager::GetSceneResultState2(const std::string& name) { return IsRoomOpened(name); }

// Compares the list's length, not which rooms it holds.
bool CProfileManager::AllRoomsOpened() { return Size(GetCurrentPlayer().OpenedRooms) == MansionRoomCount; }

std::string CProfileManager::GetNextScene() {
    const int32_t firstStage = FirstStageSize();
    // limit is how many recent levels keep their rooms out of the draw: 9 when the first stage has
    // at least 9 scenes, otherwise one fewer than its size, e.g. 6 scenes give 5.
    const int32_t limit = firstStage >= kMaxRecentLevels ? kMaxRecentLevels : firstStage - 1;
    CPlayerProfile& player = GetCurrentPlayer();
    // A player with nothing played always starts in the entryway.
    if (player.LevelsPlayed == 0) return "Entryway_1_1";
    // The room opened last, or the last of the first stage's rooms, is played first.
    const auto& rooms = player.OpenedRooms;
    // Once more rooms are open than the limit, a newest room whose first scene has no result comes
    // before any draw.
    if (!rooms.empty() && Size(rooms) > limit && !GetSceneResultState(rooms.back())) return rooms.back();
    // A choice stays until it has been played.
    if (!player.PlayedScenes.empty() && player.NextLevel != player.PlayedScenes.back()) return player.NextLevel;
    return PickNextScene(rooms, player.PlayedScenes, limit);
}

std::string CProfileManager::PickNextScene(const std::vector<std::string>& rooms,
                                           const std::vector<std::string>& played, int32_t limit) {
    // Clamped to the played list's size and to zero, so a negative limit (an empty first stage)
    // takes no recent levels and the iterator below stays in range.
    const int32_t recentCount = std::max(0, std::min(limit, Size(played)));
    std::vector<std::string> recentRooms;
    // E.g. limit 2 with Attic_1_1, Garage_1_2 and Library_1_1 played keeps Garage and Library out.
    for (auto it = played.end() - recentCount; it != played.end(); ++it) recentRooms.push_back(RoomOf(*it));
    std::vector<std::string> candidates;
    for (const std::string& room : rooms)
        if (!Contains(recentRooms, RoomOf(room))) candidates.push_back(room);
    if (candidates.empty()) return std::string();
    // The empty check above keeps the modulo from dividing by zero.
    return candidates[static_cast<size_t>(Platform::Rand()) % candidates.size()];
}

std::string CProfileManager::GetExtraLevel() {
    CPlayerProfile& player = GetCurrentPlayer();
    const size_t count = player.PlayedScenes.size();
    // Offered only when the played count is 4, 9, 14 and so on, one short of each multiple of
    // five.
    if (count == 0 || (count + 1) % 5 != 0) return std::string();
    for (const std::string& location : CGameData::Instance().Lists.LocationNames) {
        const std::string extra = location + "_1_add";
        if (Contains(player.PlayedScenes, extra)) continue;
        // Only the first location whose extra scene is unplayed is considered: if its room is not
        // open, no later location is tried.
        return IsRoomOpened(extra) ? extra : std::string();
    }
    return std::string();
}

std::string CProfileManager::GetNextLevelName() {
    std::string extra = GetExtraLevel();
    // An extra level, when offered, wins over the regular next scene.
    return extra.empty() ? GetNextScene() : extra;
}

std::vector<std::string> CProfileManager::GetAllStageScenes() const {
    std::vector<std::string> names;
    // Each stage is inserted at the front, so later stages' scenes come first, each stage's scenes
    // in their own order.
    for (const CStage& stage : m_stages) names.insert(names.begin(), stage.begin(), stage.end());
    return names;
}

// ---- Level plans ---------------------------------------------------------------------

int32_t CProfileManager::CountNameListEntries() {
    int32_t count = 0;
    // Total over every plan, not just the first.
    for (const auto& plan : GetCurrentPlayer().LevelPlans) count += Size(plan);
    return count;
}

void CProfileManager::LogNameLists() {
    Platform::IEngine* engine = Core::CDevice::CurrentEngine();
    if (!engine) return;
    for (const auto& plan : GetCurrentPlayer().LevelPlans)
        for (size_t i = 0; i < plan.size(); ++i)
            engine->Logf("%3d) %s", static_cast<int>(i + 1), plan[i].c_str());
}

int32_t CProfileManager::CountStepsOfKind(int32_t kind, int32_t lastPosition) {
    const auto& plans = GetCurrentPlayer().LevelPlans;
    int32_t count = 0;
    if (!plans.empty()) {
        // Only the first plan is counted.
        const auto& plan = plans.front();
        // lastPosition is inclusive and is also bounded by the plan's length.
        for (int32_t position = 0; position <= lastPosition && position < Size(plan); ++position) {
            const std::string& entry = plan[static_cast<size_t>(position)];
            int32_t entryKind = 0;
            // Kinds are 2 for Minigame, 1 for names ending in add, 3 for Shop and 0 otherwise; the
            // tests run in this order, so "Minigame_add" is kind 2.
            if (Core::StartsWith(entry, "Minigame", false))
                entryKind = 2;
            else if (Core::StringEndsWith(entry, "add", false))
                entryKind = 1;
            else if (Core::StartsWith(entry, "Shop", false))
                entryKind = 3;
            if (entryKind == kind) ++count;
        }
    }
    // One is taken off the match count, so a plan with no match gives -1.
    return count - 1;
}

int32_t CProfileManager::CountPlayedSteps() {
    const int32_t played = GetCurrentPlayer().LevelsPlayed;
    // Minigame steps (kind 2) are left out; each of the three counts carries its own minus one.
    return CountStepsOfKind(0, played) + CountStepsOfKind(1, played) + CountStepsOfKind(3, played);
}

// ---- Days in a row ------------------------------------------------------------------

void CProfileManager::UpdateDaysInARow() {
    CPlayerProfile& player = GetCurrentPlayer();
    const int64_t now = Now();
    CStatValue& lastTime = player.Statistic("LastTimePlayed");
    // A value from a damaged file that no time can be is a fresh start.
    if (lastTime.Value == 0 || !std::isfinite(lastTime.Value)) {
        lastTime.Value = static_cast<float>(now);
        return;
    }
    const int64_t start = static_cast<int64_t>(lastTime.Value);
    // Days since that start, not since the last session: the start is rewritten only on a fresh
    // start or after a reset.
    const double elapsedDays = static_cast<double>(now - start) / kSecondsPerDay;
    // Clamped so the int32 cast is defined for any gap.
    const int32_t days = static_cast<int32_t>(std::clamp(elapsedDays, -2147483648.0, 2147483647.0));
    CStatValue& daysInARow = player.Statistic("DaysInARowPlaying");
    // The count moves on only when it is within one day of the elapsed days; e.g. a count of 2
    // with 3.4 days elapsed becomes 3, while a count of 2 with 5.1 days resets.
    if (std::fabs(daysInARow.Value - static_cast<float>(days)) <= 1.0f) {
        daysInARow.Value = static_cast<float>(days);
        // The trophy fires on the call that lands exactly on the threshold, and only when a hook
        // is set.
        if (daysInARow.Value == static_cast<float>(DaysInARowForTrophy) && m_hooks.IncrementTrophy) m_hooks.IncrementTrophy(Trophy::ThreeDaysInARow);
    } else {
        daysInARow.Value = 0;
        // Both go to zero, so the next call starts a new run from its own time.
        lastTime.Value = 0;
    }
}
