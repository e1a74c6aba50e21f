// Where the profile store meets the quests: the store's one quests data and
// the hooks through which it asks for a new player's quests and the table.
#include "game/profile/ProfileManager.h"
#include "hub/quests/QuestsData.h"

CQuestsData& CProfileManager::GetQuests() {
    // Holds only lists it rebuilds on every call, so it needs no reset.
    static CQuestsData quests;
    return quests;
}

void InstallQuestHooks(CProfileHooks& hooks) {
    hooks.InitPlayerQuests = [](CPlayerProfile& player) { CProfileManager::Instance().GetQuests().InitPlayerQuests(player); };
    hooks.LoadQuestsFile = [] { CProfileManager::Instance().GetQuests().LoadQuestsFile(); };
}
