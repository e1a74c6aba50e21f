/*
 * Holds the application singleton and its start-up load: game data first, then the profiles, whose
 * result alone is returned.
 */
#include "game/Application.h"
#include "game/data/GameData.h"
#include "game/data/GameDataFile.h"
#include "game/profile/ProfileManager.h"

Application& Application::Instance() {
    static Application application;
    return application;
}

bool Application::LoadData() {
    ReadGameData(CGameData::Instance(), kGameDataFile);
    return CProfileManager::Instance().Load();
}

void Application::ReadGameData(CGameData& data, const std::wstring& path) { ReadGameDataFile(data, path); }
