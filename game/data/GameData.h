#pragma once
// The game's static content, read once at start from "gamedata.bin": fifteen
// members one after another in this order, with no header. The saved data
// is the last member and is the live save block of the game.

#include <string>
#include <unordered_map>
#include <vector>

#include "game/data/AmbienceInfo.h"
#include "game/data/DeformAnimInfo.h"
#include "game/data/ExpressionNode.h"
#include "game/data/FlyPathInfo.h"
#include "game/data/GameLists.h"
#include "game/data/GameplaySettings.h"
#include "game/data/QuestInfo.h"
#include "game/data/RainbowFishInfo.h"
#include "game/data/RewardInfo.h"
#include "game/data/TextRecord.h"
#include "game/data/TransitionInfo.h"
#include "game/data/TrophyLevel.h"
#include "game/data/UpgradeItemInfo.h"
#include "game/data/minigames/MiniGameTables.h"
#include "game/save/SaveData.h"

class CGameData {
public:
    std::unordered_map<std::string, CExpressionNode> Expressions;      // key stored after the node
    std::unordered_map<std::string, CDeformAnimInfo> DeformAnimations;  // key: Name
    std::vector<CTextRecord> TextRecords;
    std::vector<CTransitionInfo> Transitions;
    std::unordered_map<std::string, CFlyPathInfo> FlyPaths;             // key: Name
    std::unordered_map<std::string, CRainbowFishInfo> RainbowFish;      // key: Name
    CGameplaySettings Gameplay;
    std::vector<CUpgradeItemInfo> UpgradeItems;
    std::unordered_map<std::string, CRewardInfo> LevelRewards;          // key stored after the reward
    CGameLists Lists;
    CMiniGameTables MiniGameTables;
    std::vector<CQuestInfo> Quests;
    std::unordered_map<std::string, CAmbienceInfo> Ambience;            // key: Location
    std::vector<CTrophyLevel> TrophyLevels;
    CSaveData SaveData;

    // The one game data object of the process.
    static CGameData& Instance();

    // Reads all fifteen members. A damaged stream (IsDamaged afterwards) has
    // been reported with its file's name; the caller decides what to keep.
    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CGameData&) const = default;
};
