#pragma once
// The quests data under test: empty game data and profile store, the
// content root on a temporary folder, a recording sound library, fresh
// trophies, and a current player in quest group 1.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "game/trophies/Trophies.h"
#include "hub/quests/QuestsData.h"
#include "platform/Random.h"
#include "support/FakeSoundLibrary.h"
#include "support/TestSupport.h"

class QuestsTest : public ::testing::Test {
protected:
    TestSupport::TempDir temp;
    TestSupport::ContentRootScope root{temp.Path()};
    TestSupport::FakeSoundScope sound;

    void SetUp() override {
        CGameData::Instance() = CGameData();
        CProfileManager::ResetForTests();
        CTrophies::ResetForTests();
        Platform::SeedRandom(1);
        player().QuestGroup = 1;
    }

    void TearDown() override {
        CTrophies::ResetForTests();
        Platform::SeedRandom(1);
        CProfileManager::ResetForTests();
        CGameData::Instance() = CGameData();
    }

    static CProfileManager& store() { return CProfileManager::Instance(); }
    static CQuestsData& quests() { return CQuestsData::Instance(); }
    static CPlayerProfile& player() { return store().GetCurrentPlayer(); }
    static std::vector<CQuestState>& states() { return player().QuestStates; }

    // Appends a quest to the table and a state for it to the player. The
    // states keep their place (up to 64), so tests may hold them.
    static CQuestState& AddQuest(int32_t group, const std::wstring& item, int32_t required,
                                 int32_t status = QuestHidden) {
        std::vector<CQuestInfo>& table = CGameData::Instance().Quests;
        CQuestInfo quest;
        quest.Index = static_cast<int32_t>(table.size());
        quest.Group = group;
        quest.Item = item;
        quest.Required = required;
        quest.Text1 = L"Quest " + std::to_wstring(quest.Index);
        table.push_back(quest);
        states().reserve(64);
        quests().EnsureQuestState(quest.Index, player());
        states().back().Status = status;
        return states().back();
    }

    static int Count(int32_t status) {
        int count = 0;
        for (const CQuestState& state : states()) count += state.Status == status ? 1 : 0;
        return count;
    }

    static std::vector<std::wstring> Inventory() {
        std::vector<std::wstring> names;
        for (const CInventoryItem& item : player().Inventory) names.push_back(item.Name);
        return names;
    }

    // The sounds played so far, by file.
    std::vector<std::string> SoundsPlayed() const { return sound.Fake().LoadedPaths(); }
};
