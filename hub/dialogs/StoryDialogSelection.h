#pragma once
// Choosing the story dialog to play: one item of the dialogs file and its
// Before or After lines, by the item's Id. Level screens ask by a level key
// ("MGT_" keys of the mini-games, "_add" keys of the extra levels), the
// mansion asks by Id and by the number of bought upgrades. The player's
// seen dialogs are marks in FlagList::SeenStoryDialogs: the key + "_before" or "_after".
//
// A selection lasts until the next one; a failed selection leaves nothing
// selected and an empty current key but keeps the before flag.

#include <string>

// Selects the item whose Id equals the key exactly, with its Before lines
// (before) or its After lines; false when there is no such item or no such lines.
bool SelectStoryDialog(const std::wstring& key, bool before);

// Resolves a level key and selects its dialog. "MGT_<alias>_<suffix>" gives
// the text of the alias in "DNAliases" followed by the suffix; a key ending
// in "_add" gives the text of the next (before) or last (after) "EHO<n>"
// counter key. The current key is then the "MGT_" key or the counter key.
// Other keys select nothing and give false.
bool StartStoryDialog(const std::string& key, bool before);

// The kind of the key last given to StartStoryDialog: 2 "MGT_", 1 "_add", 0 other.
int GetStoryDialogKind();

// Selects the Before lines of "Conversation<n / 3>".
bool SelectConversation(int n);

const std::wstring& GetCurrentDialogKey();
bool IsCurrentDialogBefore();

// Appends the seen mark to the current player's FlagList::SeenStoryDialogs (not saved here).
void MarkStoryDialogSeen(const std::wstring& key, bool before);
bool WasStoryDialogSeen(const std::wstring& key, bool before);

// Back to the state at start: no keys, the before flag set (tests).
void ResetStoryDialogSelection();
