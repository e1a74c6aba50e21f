#include "app/Application.h"
#include "game/data/GameData.h"
#include "game/data/GameDataFile.h"
#include "game/profile/ProfileManager.h"
#include "platform/ContentReport.h"

Application& Application::Instance() {
    static Application application;
    return application;
}

bool Application::LoadData() {
    m_startError.clear();
    if (ReadGameDataFile(CGameData::Instance(), kGameDataFile, &m_startError)) {
        if (CProfileManager::Instance().Load()) return true;
        m_startError = CProfileManager::Instance().GetContentError();
    }
    // The start-up error shows the line (on standard error too) and ends the
    // start; the log keeps it.
    Platform::LogContentLine(m_startError);
    return false;
}

void Application::ReadGameData(CGameData& data, const std::wstring& path) { ReadGameDataFile(data, path); }
