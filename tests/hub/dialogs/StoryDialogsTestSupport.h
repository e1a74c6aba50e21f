#pragma once
// The story dialogs under test: a dialogs file and a "DNAliases" document
// in a temporary content root, the holder and the selection as at start,
// and an empty profile store whose current player is "Ann".

#include <gtest/gtest.h>

#include <string>

#include "core/text/TextStore.h"
#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "game/save/FlagLists.h"
#include "hub/dialogs/DialogsData.h"
#include "hub/dialogs/StoryDialogSelection.h"
#include "support/TestSupport.h"

class StoryDialogsTest : public ::testing::Test {
protected:
    TestSupport::TempDir temp;
    TestSupport::ContentRootScope root{temp.Path()};

    void SetUp() override {
        Reset();
        CGameData::Instance().SaveData.CurrentPlayerName = L"Ann";
        temp.Write("Texts/DNAliases.xml",
                   "<TextDocument><texts>"
                   "<t ID=\"EHO1\" Text=\"Extra1\"/><t ID=\"EHO3\" Text=\"Extra3\"/><t ID=\"EHO4\" Text=\"Extra4\"/>"
                   "<t ID=\"Pond\" Text=\"Garden\"/>"
                   "</texts></TextDocument>");
    }
    void TearDown() override { Reset(); }

    static void Reset() {
        CDialogsData::ResetForTests();
        ResetStoryDialogSelection();
        Core::TextStore::Instance().Clear();
        CProfileManager::ResetForTests();
        CGameData::Instance() = CGameData();
    }

    void WriteDialogs(const std::string& items) const {
        temp.Write("Texts/Dialogs.xml", "<DialogData><Dialogs>" + items + "</Dialogs></DialogData>");
    }

    // An item whose Before and After lines each name the item and the side.
    static std::string Item(const std::string& id) {
        return "<DialogItem Id=\"" + id + "\"><Before><Dialog Speaker=\"Bill\" Text=\"" + id +
               " before\" Anim=\"lookforward\"/></Before><After><Dialog Speaker=\"Zoz\" Text=\"" + id +
               " after\" Anim=\"looksaway\"/></After></DialogItem>";
    }

    static std::vector<std::wstring>& Seen() {
        return CProfileManager::Instance().GetCurrentPlayer().FlagLists[FlagList::SeenStoryDialogs];
    }
};
