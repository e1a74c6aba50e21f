#pragma once
// The data side of the quests: the quest table (the game data's quest list,
// read from ".\\Texts\\quests.xml" when "gamedata.bin" brings none) and the
// rules that move the current player's quests from hidden to offered,
// accepted and completed, and count the quest items the player has found.
// It keeps no progress of its own: the player's CQuestState list is the
// progress. Reached as CQuestsData::Instance().
//
// Saved quest states come from outside: a state whose QuestIndex is not a
// quest of the table is left out of the lists, the offers and the recounts.
// Positions refer to the offered or accepted list as rebuilt by the call;
// a position outside it does nothing (or gives false).

#include <cstdint>
#include <string>
#include <vector>

#include "core/tree/RefCount.h"
#include "game/data/QuestInfo.h"
#include "game/save/PlayerRecords.h"

class CPlayerProfile;
struct CProfileHooks;

class CQuestsData : public Core::CRefCount {
public:
    static constexpr const char* QuestsFile = ".\\Texts\\quests.xml";
    static constexpr int32_t MaxOpenQuests = 10;

    // The game's one quests data.
    static CQuestsData& Instance();

    CQuestsData() = default;
    ~CQuestsData() override = default;

    // ---- The quest table -------------------------------------------------------
    // Reads the quests file into the table when the table is empty.
    void LoadQuestsFile();
    // Appends the file's quests. A missing or malformed file, or a quest of
    // fewer than nine children, is reported naming the file and appends nothing.
    void LoadQuests(const std::string& path);
    std::vector<CQuestInfo>& GetQuestTable();

    // ---- A player's states -------------------------------------------------------
    // One state per quest of the table, in table order; the table's size.
    int32_t InitPlayerQuests(CPlayerProfile& player);
    // Appends a hidden state for the quest at that position of the table
    // when the player has none for it.
    void EnsureQuestState(int32_t index, CPlayerProfile& player);

    // ---- Lists, rebuilt from the current player's states on every call -----------
    // Copies, so a caller's list stays whole while it moves quests on.
    std::vector<CQuestInfo> GetOfferedQuests();
    std::vector<CQuestInfo> GetAcceptedQuests();

    // ---- Offers ----------------------------------------------------------------------
    // After a level: from two completed levels on, a chance by the number of
    // open quests to offer one, then a 60 % chance of a second.
    void MaybeOfferQuests();
    // Offers the first hidden quest of the current group whose item no
    // accepted quest asks for; an exhausted group moves on (1, 2, then 0).
    void OfferNextQuest();
    // True with that chance, drawn from the project generator.
    bool RollChance(int32_t percent);

    // ---- Moving quests on ------------------------------------------------------------
    void AcceptQuest(int32_t position);
    void CompleteQuest(int32_t index);
    bool IsAcceptedQuestDone(int32_t position);

    // ---- Queries -------------------------------------------------------------------------
    // Whether an accepted quest asks for the item, letter case ignored.
    bool IsItemNeeded(const std::wstring& itemName);
    // The first accepted quest asking for exactly that item, else a default record.
    CQuestInfo FindAcceptedQuestByItem(const std::wstring& itemName);
    // Its Index, else -1.
    int32_t GetQuestIndexByItem(const std::wstring& itemName);
    // The first quest of the table with that Index, else a default record.
    CQuestInfo GetQuestByIndex(int32_t index);
    std::vector<std::wstring> GetAcceptedItemNames();
    // Completed levels since the oldest still-offered quest was offered
    // (the counter minus 1000 when none is).
    int32_t GetOldestOfferLevel();

    // Merges further found copies of accepted quests' items into their
    // counts: the first copy stays and stands for the count, copies up to
    // the required number leave the found items, later ones get a trailing
    // blank and become ordinary items.
    void UpdateQuestItems();

private:
    // The table record at a state's QuestIndex, or null when the table has none there.
    const CQuestInfo* QuestAt(int32_t index);
    void RebuildList(std::vector<CQuestInfo>& list, int32_t status);
    int32_t CountOpenQuests();
    // Every state of the quest gets the status, each followed by a recount.
    void MoveQuest(int32_t index, int32_t status);
    bool TryOfferFromGroup(CPlayerProfile& player);

    std::vector<CQuestInfo> m_offered;
    std::vector<CQuestInfo> m_accepted;
};

// The money a quest pays: its reward text read as a decimal number (0
// when it starts with no digits).
int32_t GetQuestReward(const CQuestInfo& quest);

// Fills the profile store's quest hooks: a new player's quest states and
// the quest table read while the store loads. The store sits below the
// quests, so it only asks through these hooks; the game's parts are wired
// once at start-up (InstallGameParts), before CProfileManager::Load.
void InstallQuestHooks(CProfileHooks& hooks);
