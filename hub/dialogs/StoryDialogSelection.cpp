/*
 * Selects one dialog item and its Before or After lines in CDialogsData, and keeps the requested
 * level key, the current key and the before flag in one shared state. StartStoryDialog records the
 * requested key and sorts it with GetStoryDialogKind. It then turns the key into an item Id,
 * through the "DNAliases" texts or the player's "EHO" counter marks, and hands that Id to
 * SelectStoryDialog. SelectStoryDialog clears the selection before it searches. Seen marks are
 * plain strings in the current player's SeenStoryDialogs flag list, and CounterKey reads them
 * back.
 */
#include "hub/dialogs/StoryDialogSelection.h"

#include <cstdint>
#include <vector>

#include "core/text/Format.h"
#include "core/text/StringUtils.h"
#include "core/text/TextConvert.h"
#include "core/text/TextStore.h"
#include "game/profile/ProfileManager.h"
#include "game/save/FlagLists.h"
#include "hub/dialogs/DialogsData.h"
#include "platform/WideString.h"

namespace {

constexpr const wchar_t* kAliasDocument = L"DNAliases";
constexpr const wchar_t* kCounterPrefix = L"EHO";

// Only StartStoryDialog writes requestedKey. Only a successful SelectStoryDialog or a reset
// changes before.
struct CSelectionState {
    std::string requestedKey;
    std::wstring currentKey;
    bool before = true;
};

// A function-local static, built on first use and shared by every function here.
CSelectionState& State() {
    static CSelectionState state;
    return state;
}

// For example, "Conversation2" with before gives "Conversation2_before".
std::wstring SeenMark(const std::wstring& key, bool before) { return key + (before ? L"_before" : L"_after"); }

// The lines of the item's first Before or After element; null when it has none.
const xml::Before::Dialog_sequence* FirstBefore(const xml::DialogItem& item) {
    return item.Before().empty() ? nullptr : &item.Before().front().Dialog();
}
const xml::After::Dialog_sequence* FirstAfter(const xml::DialogItem& item) {
    return item.After().empty() ? nullptr : &item.After().front().Dialog();
}

// Only the first Before or After element counts. An element whose Dialog sequence is empty counts
// as no lines.
bool HasLines(const xml::DialogItem& item, bool before) {
    if (before) {
        const auto* lines = FirstBefore(item);
        return lines && !lines->empty();
    }
    const auto* lines = FirstAfter(item);
    return lines && !lines->empty();
}

// The "EHO<n>" key of an "_add" dialog: the last "EHO" mark of the seen list
// names the last one shown, so Before asks for the next and After for it.
std::wstring CounterKey(bool before) {
    const std::vector<std::wstring>& seen =
        CProfileManager::Instance().GetCurrentPlayer().FlagLists[FlagList::SeenStoryDialogs];
    // The scan runs from the end, so the newest "EHO" mark wins. With "EHO3_after" as that mark,
    // first is "EHO3" and shown is 3, so before gives "EHO4" and after gives "EHO3". With no mark,
    // both give "EHO1".
    for (auto it = seen.rbegin(); it != seen.rend(); ++it) {
        if (!Core::StartsWith(*it, kCounterPrefix, false)) continue;
        // The key part of a mark sits before its first underscore.
        const std::wstring first = Core::Split(*it, L"_", -1).front();
        const int64_t shown = Core::LeadingInt(Platform::WideToUtf8(first.substr(3)));
        return kCounterPrefix + std::to_wstring(before ? shown + 1 : shown);
    }
    return std::wstring(kCounterPrefix) + L"1";
}

}  // namespace

bool SelectStoryDialog(const std::wstring& key, bool before) {
    CSelectionState& state = State();
    // Clearing first means every return false below leaves no selection and an empty current key.
    state.currentKey.clear();
    CDialogsData& dialogs = CDialogsData::Get();
    dialogs.Select(nullptr);
    const auto* items = dialogs.GetItems();
    if (!items) return false;
    // The first item with that Id decides. If it has no lines for this side, later items with the
    // same Id are not tried. Items without an Id are skipped.
    for (const xml::DialogItem& item : *items) {
        if (!item.Id() || *item.Id() != key) continue;
        if (!HasLines(item, before)) return false;
        state.before = before;
        dialogs.Select(&item);
        state.currentKey = key;
        return true;
    }
    return false;
}

int GetStoryDialogKind() {
    const std::string& key = State().requestedKey;
    // "MGT_" is tested first, so a key such as "MGT_x_add" is kind 2.
    if (Core::StartsWith(key, "MGT_", false)) return 2;
    if (Core::StringEndsWith(key, "_add", false)) return 1;
    return 0;
}

bool StartStoryDialog(const std::string& key, bool before) {
    CSelectionState& state = State();
    // The key is stored before any check, so GetStoryDialogKind reports this call's key even when
    // the selection fails.
    state.requestedKey = key;
    switch (GetStoryDialogKind()) {
        case 2: {
            const std::vector<std::string> parts = Core::Split(key, "_", -1);
            if (parts.size() < 3) {
                // A broken key fails like any failed selection: nothing stays selected.
                state.currentKey.clear();
                CDialogsData::Get().Select(nullptr);
                return false;
            }
            // For "MGT_Fish_2", this is the "Fish" text of the alias document followed by "2". Any
            // parts after the third are ignored.
            const std::wstring id = Core::GetText(Core::Utf8ToWide(parts[1]), kAliasDocument) + Core::Utf8ToWide(parts[2]);
            if (!SelectStoryDialog(id, before)) return false;
            // The current key becomes the whole level key, not the resolved Id.
            state.currentKey = Core::Utf8ToWide(key);
            return true;
        }
        case 1: {
            const std::wstring counterKey = CounterKey(before);
            // The counter key itself is looked up in the alias document, but the current key stays
            // the counter key.
            if (!SelectStoryDialog(Core::GetText(counterKey, kAliasDocument), before)) return false;
            state.currentKey = counterKey;
            return true;
        }
        default:
            return false;  // plain keys go through SelectStoryDialog
    }
}

// Integer division: n from 0 to 2 gives "Conversation0", and 5 gives "Conversation1".
bool SelectConversation(int n) { return SelectStoryDialog(Core::Format(L"Conversation{0}", n / 3), true); }

const std::wstring& GetCurrentDialogKey() { return State().currentKey; }

bool IsCurrentDialogBefore() { return State().before; }

void MarkStoryDialogSeen(const std::wstring& key, bool before) {
    // Appends on every call without looking for an existing mark, so repeated calls add
    // duplicates.
    CProfileManager::Instance().GetCurrentPlayer().FlagLists[FlagList::SeenStoryDialogs].push_back(SeenMark(key, before));
}

bool WasStoryDialogSeen(const std::wstring& key, bool before) {
    return CProfileManager::Instance().TestFlag(FlagList::SeenStoryDialogs, SeenMark(key, before), false);
}

// Empties both keys and sets before back to true. It does not touch the CDialogsData selection.
void ResetStoryDialogSelection() { State() = CSelectionState(); }
