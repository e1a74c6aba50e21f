#pragma once
// A quest for tests: appended to the game data's quest table and accepted
// by the current player with the counts given. Its texts name the item.

#include <string>
#include <vector>

#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "hub/quests/QuestsData.h"

namespace QuestFixtures {

// The quest's index.
inline int AcceptQuest(const std::wstring& item, int collected, int required, const std::wstring& reward = L"250") {
    std::vector<CQuestInfo>& table = CGameData::Instance().Quests;
    CQuestInfo quest;
    quest.Index = static_cast<int>(table.size());
    quest.Item = item;
    quest.Required = required;
    quest.Text1 = L"Title " + item;
    quest.Text2 = L"Giver " + item;
    quest.Text3 = L"Needs " + item;
    quest.Text5 = L"Story of " + item;
    quest.Reward = reward;
    table.push_back(quest);
    CPlayerProfile& player = CProfileManager::Instance().GetCurrentPlayer();
    CQuestsData::Instance().EnsureQuestState(quest.Index, player);
    CQuestState& state = player.QuestStates.back();
    state.Status = QuestAccepted;
    state.Collected = collected;
    state.Required = required;
    return quest.Index;
}

}  // namespace QuestFixtures
