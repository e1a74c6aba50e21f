#include "screens/GameParts.h"

#include "game/profile/ProfileManager.h"
#include "hub/quests/QuestsData.h"

void InstallGameParts() { InstallQuestHooks(CProfileManager::Instance().GetHooks()); }
