#pragma once
// The players as the "Setting" file in the save folder holds them right now,
// read apart from the store the game plays with.

#include <gtest/gtest.h>

#include "game/profile/ProfileManager.h"
#include "game/save/SaveData.h"
#include "game/save/SaveFileStreams.h"

namespace HubTest {

inline CSaveData ReadSavedPlayers() {
    CSaveData saved;
    Core::THolder<CSaveFileInputStream> in = CSaveFileInputStream::Create();
    if (!in->OpenPath(CProfileManager::Instance().GetSaveFolder() + CProfileManager::SaveFileName)) {
        ADD_FAILURE() << "no save file";
        return saved;
    }
    EXPECT_EQ(in->ReadInt32(), CProfileManager::SaveFileVersion);
    in->ReadInt32();
    saved.Read(InStream(in));
    EXPECT_FALSE(in->IsDamaged());
    return saved;
}

}  // namespace HubTest
