/*
 * Quest rules over a quest table that lives in CGameData and over the current player's CQuestState
 * list. The offered and accepted lists are rebuilt from those states on each call and returned as
 * copies. MaybeOfferQuests rolls chances and calls OfferNextQuest, which walks the player's
 * QuestGroup. MoveQuest changes statuses and calls UpdateQuestItems after each change.
 * UpdateQuestItems folds extra inventory copies of accepted quests' items into their Collected
 * counts. A state's QuestIndex is read as a table position by QuestAt, while GetQuestByIndex
 * searches the records' Index field.
 */
#include "hub/quests/QuestsData.h"

#include <array>
#include <unordered_set>

#include "core/sound/SoundActions.h"
#include "core/text/StringUtils.h"
#include "core/text/TextConvert.h"
#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "game/trophies/Trophies.h"
#include "platform/Random.h"
#include "game/save/FoundItems.h"

namespace {

// The chance of a first offer after a level, by the number of open quests.
constexpr std::array<int32_t, 11> kOfferChance = {100, 90, 80, 70, 60, 50, 40, 30, 20, 0, 0};
constexpr int32_t kSecondOfferChance = 60;
constexpr int32_t kFirstOfferLevel = 2;
// A group number past this one wraps back to 0.
constexpr int32_t kLastQuestGroup = 2;
// The starting value of GetOldestOfferLevel's minimum search. When it survives, 5 completed levels
// give 5 - 1000 = -995.
constexpr int32_t kNoOfferYet = 1000;

// Upper case one 16-bit unit at a time, a to z only, as the item names compare.
std::wstring UpperLetters(std::wstring text) {
    // Only ASCII a to z change; other letters, such as accented ones, compare as they are.
    for (wchar_t& c : text)
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    return text;
}

}  // namespace

std::vector<CQuestInfo>& CQuestsData::GetQuestTable() { return CGameData::Instance().Quests; }

// A table position, not the Index field. The two agree only while every record's Index equals its
// position.
const CQuestInfo* CQuestsData::QuestAt(int32_t index) {
    const std::vector<CQuestInfo>& table = GetQuestTable();
    if (index < 0 || static_cast<size_t>(index) >= table.size()) return nullptr;
    return &table[static_cast<size_t>(index)];
}

// ---- A player's states -------------------------------------------------------

int32_t CQuestsData::InitPlayerQuests(CPlayerProfile& player) {
    const int32_t count = static_cast<int32_t>(GetQuestTable().size());
    // EnsureQuestState skips quests that already have a state, so a second call adds nothing but
    // still returns the table size.
    for (int32_t index = 0; index < count; ++index) EnsureQuestState(index, player);
    return count;
}

void CQuestsData::EnsureQuestState(int32_t index, CPlayerProfile& player) {
    const CQuestInfo* quest = QuestAt(index);
    if (!quest) return;
    for (const CQuestState& state : player.QuestStates)
        if (state.QuestIndex == index) return;
    CQuestState state;
    state.QuestIndex = index;
    state.Status = QuestHidden;
    // The required count is copied once, when the state is made; later changes to the table do not
    // reach it.
    state.Required = quest->Required;
    player.QuestStates.push_back(state);
}

// ---- Lists ---------------------------------------------------------------------

void CQuestsData::RebuildList(std::vector<CQuestInfo>& list, int32_t status) {
    // The list follows the order of the player's states, not table order. Two states for one quest
    // give two entries.
    list.clear();
    for (const CQuestState& state : CurrentPlayer().QuestStates) {
        if (state.Status != status) continue;
        if (const CQuestInfo* quest = QuestAt(state.QuestIndex)) list.push_back(*quest);
    }
}

std::vector<CQuestInfo> CQuestsData::GetOfferedQuests() {
    RebuildList(m_offered, QuestOffered);
    return m_offered;
}

std::vector<CQuestInfo> CQuestsData::GetAcceptedQuests() {
    RebuildList(m_accepted, QuestAccepted);
    return m_accepted;
}

int32_t CQuestsData::CountOpenQuests() {
    // Rebuilds both lists, so the count reflects the states at this moment.
    return static_cast<int32_t>(GetOfferedQuests().size() + GetAcceptedQuests().size());
}

// ---- Offers ----------------------------------------------------------------------

void CQuestsData::MaybeOfferQuests() {
    // With 0 or 1 regular levels completed, nothing is offered.
    if (CurrentPlayer().RegularLevelsCompleted < kFirstOfferLevel) return;
    const int32_t open = CountOpenQuests();
    // For example, 3 open quests give 70. From 9 open quests on the chance is 0, and 0 never
    // passes RollChance.
    const int32_t chance = open < static_cast<int32_t>(kOfferChance.size()) ? kOfferChance[static_cast<size_t>(open)] : 0;
    if (!RollChance(chance)) return;
    OfferNextQuest();
    // The second draw is made however many quests are open now.
    const int32_t openAfter = CountOpenQuests();
    // RollChance is drawn before the limit is tested, so a draw is used even when 10 quests are
    // already open.
    if (RollChance(kSecondOfferChance) && openAfter < MaxOpenQuests) OfferNextQuest();
}

bool CQuestsData::TryOfferFromGroup(CPlayerProfile& player) {
    for (CQuestState& state : player.QuestStates) {
        // Skips states that are not hidden and states whose QuestIndex lies outside the table.
        if (state.Status != QuestHidden || !QuestAt(state.QuestIndex)) continue;
        const CQuestInfo quest = GetQuestByIndex(state.QuestIndex);
        // Only accepted quests block an item; an offered quest with the same item does not.
        if (quest.Group != player.QuestGroup || IsItemNeeded(quest.Item)) continue;
        state.Status = QuestOffered;
        // GetOldestOfferLevel treats an OfferedAt of 0 as never offered.
        state.OfferedAt = player.RegularLevelsCompleted;
        return true;
    }
    return false;
}

void CQuestsData::OfferNextQuest() {
    CPlayerProfile& player = CurrentPlayer();
    // Walk-through: if group 1 has nothing to offer, it moves to 2. If 2 has nothing, 3 wraps to 0
    // and the call returns before trying group 0, so group 0's first offer comes on a later call.
    // An empty group 0 stops the walk.
    while (!TryOfferFromGroup(player)) {
        // Groups run 1, 2, then 0; group 0 is the last.
        if (player.QuestGroup == 0) return;
        player.QuestGroup += 1;
        if (player.QuestGroup > kLastQuestGroup) {
            player.QuestGroup = 0;
            return;
        }
    }
}

bool CQuestsData::RollChance(int32_t percent) {
    const int draw = Platform::Rand();
    // Compares fractions: 60 is true when the draw is below 0.6 of RandMax.
    return static_cast<double>(percent) / 100.0 > static_cast<double>(draw) / static_cast<double>(Platform::RandMax);
}

// ---- Moving quests on ------------------------------------------------------------

void CQuestsData::MoveQuest(int32_t index, int32_t status) {
    std::vector<CQuestState>& states = CurrentPlayer().QuestStates;
    for (size_t i = 0; i < states.size(); ++i) {
        // Every state with that QuestIndex changes, with a recount after each one.
        if (states[i].QuestIndex != index) continue;
        states[i].Status = status;
        UpdateQuestItems();  // the found items count at once
    }
}

void CQuestsData::AcceptQuest(int32_t position) {
    // The copy is taken before MoveQuest changes any state, so the position refers to the list as
    // it was on entry.
    const std::vector<CQuestInfo> offered = GetOfferedQuests();
    if (position < 0 || static_cast<size_t>(position) >= offered.size()) return;
    MoveQuest(offered[static_cast<size_t>(position)].Index, QuestAccepted);
    Core::PlaySound("congrat_1", false, 0.0f);
}

void CQuestsData::CompleteQuest(int32_t index) {
    MoveQuest(index, QuestCompleted);
    Core::PlaySound("congrat_2", false, 0.0f);
    CTrophies::Instance().Increment(Trophy::QuestCompleted);
}

bool CQuestsData::IsAcceptedQuestDone(int32_t position) {
    const std::vector<CQuestInfo> accepted = GetAcceptedQuests();
    if (position < 0 || static_cast<size_t>(position) >= accepted.size()) return false;
    const int32_t index = accepted[static_cast<size_t>(position)].Index;
    for (const CQuestState& state : CurrentPlayer().QuestStates)
        // At least: a count past the required one (saved data) still hands in.
        if (state.QuestIndex == index) return IsQuestComplete(state);
    return false;
}

// ---- Queries -------------------------------------------------------------------------

bool CQuestsData::IsItemNeeded(const std::wstring& itemName) {
    // Both sides are upper-cased, so "key" matches "KEY".
    const std::wstring wanted = UpperLetters(itemName);
    for (const CQuestInfo& quest : GetAcceptedQuests())
        if (UpperLetters(quest.Item) == wanted) return true;
    return false;
}

CQuestInfo CQuestsData::FindAcceptedQuestByItem(const std::wstring& itemName) {
    for (const CQuestInfo& quest : GetAcceptedQuests())
        if (quest.Item == itemName) return quest;
    return CQuestInfo();
}

int32_t CQuestsData::GetQuestIndexByItem(const std::wstring& itemName) {
    for (const CQuestInfo& quest : GetAcceptedQuests())
        if (quest.Item == itemName) return quest.Index;
    return -1;
}

CQuestInfo CQuestsData::GetQuestByIndex(int32_t index) {
    for (const CQuestInfo& quest : GetQuestTable())
        if (quest.Index == index) return quest;
    return CQuestInfo();
}

std::vector<std::wstring> CQuestsData::GetAcceptedItemNames() {
    std::vector<std::wstring> names;
    for (const CQuestInfo& quest : GetAcceptedQuests()) names.push_back(quest.Item);
    return names;
}

int32_t CQuestsData::GetOldestOfferLevel() {
    CPlayerProfile& player = CurrentPlayer();
    int32_t oldest = kNoOfferYet;
    for (const CQuestInfo& quest : GetOfferedQuests()) {
        for (const CQuestState& state : player.QuestStates) {
            if (state.QuestIndex != quest.Index) continue;
            // Only the first state of each offered quest is read.
            if (state.OfferedAt != 0 && state.OfferedAt < oldest) oldest = state.OfferedAt;
            break;
        }
    }
    // For example, 12 completed levels with the oldest offer made at level 7 give 5.
    return player.RegularLevelsCompleted - oldest;
}

// ---- Recount -------------------------------------------------------------------------

void CQuestsData::UpdateQuestItems() {
    CPlayerProfile& player = CurrentPlayer();
    // Names whose standing copy has already been met in this pass.
    std::unordered_set<std::wstring> met;
    std::vector<std::wstring> removals;
    for (CInventoryItem& item : player.Inventory) {
        // Copied because item.Name may gain a trailing blank below.
        const std::wstring name = item.Name;
        if (!IsItemNeeded(name)) continue;
        const int32_t index = GetQuestIndexByItem(name);
        if (index < 0) continue;  // needed only by letter case: no quest owns the copy
        for (CQuestState& state : player.QuestStates) {
            if (state.QuestIndex != index) continue;
            // Trace with required 3 and Collected 0 for four "Key" copies. Copy 1 sets Collected
            // to 1 and stays. Copies 2 and 3 are queued for removal and raise Collected to 2 and
            // then 3. Copy 4, once IsQuestComplete holds, becomes "Key ", which no longer matches
            // the quest's item name.
            if (state.Collected == 0) {
                state.Collected = 1;
                met.insert(name);
            } else if (met.count(name) == 0) {
                met.insert(name);  // the copy that stands for the count stays
            } else if (IsQuestComplete(state)) {
                // At least, not equal: a count already past the required one
                // (saved data) must not swallow found items.
                item.Name += L" ";
            } else {
                removals.push_back(name);
                state.Collected += 1;
            }
        }
    }
    // Erasing waits until the loop over Inventory ends, because removing elements inside that loop
    // would invalidate its iteration.
    for (const std::wstring& name : removals) EraseFirstFoundItem(player.Inventory, name);
}

// For example, the reward text "250 gold" pays 250.
int32_t GetQuestReward(const CQuestInfo& quest) { return Core::LeadingInt(Core::WideToNarrow(quest.Reward)); }
