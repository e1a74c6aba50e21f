#pragma once
// Records with every field set to a value other than its default, for the
// round-trip tests of the game data and the save data.

#include "game/data/AmbienceInfo.h"
#include "game/data/DeformAnimInfo.h"
#include "game/data/ExpressionNode.h"
#include "game/data/FlyPathInfo.h"
#include "game/data/GameLists.h"
#include "game/data/GameplaySettings.h"
#include "game/data/QuestInfo.h"
#include "game/data/RainbowFishInfo.h"
#include "game/data/TextRecord.h"
#include "game/data/TransitionInfo.h"
#include "game/data/TrophyLevel.h"
#include "game/data/UpgradeItemInfo.h"
#include "game/data/GameData.h"
#include "game/data/minigames/MiniGameTables.h"
#include "game/save/PlayerProfile.h"

namespace Samples {

COptionalRange Range(int32_t seed);
CRewardInfo Reward(int32_t seed);
CExpressionNode Expression();
CDeformAnimInfo DeformAnim();
CTextRecord TextRecord();
CTransitionInfo Transition();
CFlyPathInfo FlyPath(const std::string& name);
CRainbowFishInfo RainbowFish(const std::string& name);
CGameplaySettings Gameplay();
CUpgradeItemInfo UpgradeItem(int32_t index);
CGameLists Lists();
CQuestInfo Quest(int32_t index);
CAmbienceInfo Ambience(const std::string& location);
CTrophyLevel TrophyLevel(int32_t trophy);
CMiniGameTables MiniGameTables();
CPlayerProfile Player(const std::wstring& name);
CGameData GameData();

}  // namespace Samples
