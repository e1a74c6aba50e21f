// Where the profile store meets the quests: the one quests data and the
// hooks through which the store asks for a new player's quests and the table.
#include "game/profile/ProfileManager.h"
#include "hub/quests/QuestsData.h"

CQuestsData& CQuestsData::Instance() {
    // Holds only lists it rebuilds on every call, so it needs no reset.
    static CQuestsData quests;
    return quests;
}

void InstallQuestHooks(CProfileHooks& hooks) {
    hooks.InitPlayerQuests = [](CPlayerProfile& player) { CQuestsData::Instance().InitPlayerQuests(player); };
    hooks.LoadQuestsFile = [] { CQuestsData::Instance().LoadQuestsFile(); };
}
