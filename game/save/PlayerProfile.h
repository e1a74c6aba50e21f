#pragma once
// One player's saved progress and options, a plain value record written
// and read member by member in this order.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/save/PlayerRecords.h"

class CPlayerProfile {
public:
    // The length the game indexes: one state per upgrade item (the trophy
    // counters are as many as Trophy::Count).
    static constexpr size_t kUpgradeStateCount = 31;
    static constexpr int32_t kUpgradeStateList = 1;

    std::unordered_map<int32_t, std::vector<int16_t>> UpgradeStates;  // list 1: 0 locked, -1 open, v bought
    std::unordered_map<std::string, CLevelResult> LevelResults;         // keyed by the result's Key
    float AmbientVolume = 0;
    std::vector<CQuestState> QuestStates;
    std::unordered_set<int32_t> ShownHints;
    std::unordered_map<int32_t, std::vector<std::wstring>> FlagLists;  // kinds: game/save/FlagLists.h
    std::vector<std::vector<std::string>> LevelPlans;
    std::unordered_map<std::string, CNamedInt> NamedInts;               // keyed by the entry's Name
    std::unordered_map<int32_t, std::string> StringVariables;
    std::unordered_map<std::string, CStatValue> Statistics;             // keyed by the entry's Name
    std::unordered_map<int32_t, float> NumericVariables;
    bool OfferQuestsPending = false;
    int32_t LastCatalogLevel = 0;
    bool CatalogFound = false;
    int32_t LevelsPlayed = 0;
    int32_t RegularLevelsCompleted = 0;
    int64_t CreatedTime = 0;  // seconds since 1970
    std::string NextLevel;
    int32_t MiniGamePosition = 0;
    int32_t QuestGroup = 0;
    int32_t ReservedInt = 0;
    bool CustomCursor = false;
    bool ShowTutorial = false;
    bool FullScreen = false;
    bool OutroReached = false;
    int32_t LastDiamondLevel = 0;
    int32_t Gems = 0;
    int32_t LevelsWithoutHint = 0;
    std::vector<std::string> PlayedScenes;
    std::vector<CInventoryItem> Inventory;
    std::vector<std::string> MiniGameLevels;
    float Money = 0;
    float MusicVolume = 0;
    std::wstring Name;
    std::vector<std::string> OpenedRooms;
    int32_t LastRainbowFishLevel = 0;
    bool RelaxedMode = false;
    float SoundVolume = 0;
    std::vector<int32_t> TrophyCounters;
    bool WideScreen = false;

    // The statistic of that key, created when missing; its Name always
    // carries the key, so a save and reload files it back under the key.
    CStatValue& Statistic(const std::string& key);

    // Extends the trophy counters and the upgrade-state list to the lengths
    // the game indexes, with zeros. Done on every read and insert.
    void ExtendIndexedLists();
    // A trophy counter or an upgrade state by index; null past the list.
    int32_t* TrophyCounter(int32_t trophy);
    int16_t* UpgradeState(int32_t index);

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CPlayerProfile&) const = default;
};
