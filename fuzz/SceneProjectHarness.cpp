// The scene project: the stages of the game and their scenes.
#include "FuzzSupport.h"
#include "game/profile/ProfileManager.h"

VT_FUZZ_ENTRY {
    Fuzz::Prepare();
    CProfileManager::ResetForTests();
    Fuzz::WriteContent("Scenes/QuorvantProject.xml", Fuzz::AsString(data, size));
    CProfileManager::Instance().LoadSceneProject();
    return 0;
}
