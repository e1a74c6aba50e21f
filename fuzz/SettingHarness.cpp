// "Setting": the players' save file, read at start-up, then the players'
// options applied as the game does after loading; read again as the next
// start reads it.
#include <cstdlib>
#include <filesystem>

#include "FuzzSupport.h"
#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"

VT_FUZZ_ENTRY {
    Fuzz::Prepare();
    CGameData::Instance() = CGameData();
    CProfileManager::ResetForTests();
    CProfileManager& store = CProfileManager::Instance();
    Fuzz::WriteContent("data/Vantorelle/" + std::string(CProfileManager::SaveFileName), Fuzz::AsString(data, size));
    store.Load();
    store.GetCurrentPlayer();
    // What the game went on from is the file again, and it reads whole: the
    // next start has nothing to tell.
    CProfileManager::ResetForTests();
    store.Load();
    if (!store.TakeSaveNotice().empty()) std::abort();
    // A damaged file is moved aside under a new name each time: none may pile up.
    std::filesystem::remove_all(store.GetSaveFolder());
    return 0;
}
