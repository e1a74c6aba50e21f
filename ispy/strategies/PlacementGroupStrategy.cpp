/*
 * Decides once, in Init, which of the scene's items stay for this play of the level, and removes
 * the rest together with their shadows. Init picks a layout from the number of times the level
 * name appears among the player's played scenes. Special-task levels override that choice, and a
 * count past the last layout draws one at random. On regular levels AdjustForQuests reshapes the
 * layout so the groups holding quest items are in it, each replacing its slot's other variant. An
 * item stays when its name contains any remaining entry, or when it is an additional item on a
 * special-task level.
 */
#include "ispy/strategies/PlacementGroupStrategy.h"

#include <algorithm>
#include <cwctype>
#include <map>

#include "core/text/StringUtils.h"
#include "core/text/TextConvert.h"
#include "game/profile/ProfileManager.h"
#include "hub/quests/QuestsData.h"
#include "ispy/BoardEvent.h"
#include "ispy/ISpyBoard.h"
#include "ispy/ObjectKinds.h"
#include "platform/Random.h"

namespace ISpy {

namespace {

constexpr int RegularLevel = 0;
constexpr int SpecialTaskLevel = 1;
constexpr const char* AdditionalItem = "AdditionalItem";

bool SameWideIgnoringCase(const std::wstring& a, const std::wstring& b) {
    // Compares character by character after towupper, so the case folding of non-ASCII letters
    // follows the current C locale.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
               return std::towupper(static_cast<wint_t>(x)) == std::towupper(static_cast<wint_t>(y));
           });
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    // Equal sizes make the case-ignoring prefix test a whole-string test.
    return a.size() == b.size() && Core::StartsWith(a, b, true);
}

// Removes the first entry equal to the code, ignoring case.
void EraseFirst(std::vector<std::string>& list, const std::string& code) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const std::string& entry) { return SameIgnoringCase(entry, code); });
    if (found != list.end()) list.erase(found);
}

// Codes of one slot are equal after their variant letter.
std::string SlotOf(const std::string& code) { return code.empty() ? code : code.substr(1); }

}  // namespace

// Subscribes to no real event: all of its work is done in Init.
std::vector<int> CPlacementGroupStrategy::GetEvents() { return {BE_None}; }

std::vector<std::string> CPlacementGroupStrategy::Layout(int index) {
    // Index 0 and 1 use only "a" groups; the later layouts turn some slots to their "b" variant.
    static const char* const layouts[LayoutCount] = {
        "a1,a2,a3,a4,a5,a6,a7,a8",
        "a1,a2,a3,a4,a5,a6,a7,a8,a9",
        "b1,a2,a3,a4,a5,a6,a7,a8,a9,a10",
        "b1,b2,a3,a4,a5,a6,a7,a8,a9,a10",
        "b1,b2,b3,a4,a5,a6,a7,a8,a9,a10",
        "b1,b2,b3,b4,a5,a6,a7,a8,a9,a10",
        "b1,b2,b3,b4,b5,a6,a7,a8,a9,a10",
        "b1,a2,b3,a4,b5,a6,a7,a8,a9,a10",
        "a1,b2,a3,b4,a5,a6,a7,a8,a9,a10",
    };
    // Example: index 2 gives ten entries, "b1" through "a10".
    return Core::Split(std::string(layouts[index]), ",", -1);
}

std::vector<std::string> CPlacementGroupStrategy::AdjustForQuests(
    std::vector<std::string> entries, const std::vector<Core::THolder<CISpyGameObject>>& objects,
    const std::vector<std::wstring>& questItems) {
    // The adjusted list is cut back toward this size when the quest groups would make it longer.
    const std::size_t wanted = entries.size();

    // The groups holding wanted items, in order of first appearance, with how
    // many wanted items each holds (an item two quests ask for counts twice).
    std::vector<std::string> questGroups;
    std::map<std::string, int> counts;
    for (const auto& object : objects) {
        // Example: "i_Cup_b3" splits into "i", "Cup" and "b3", that is item Cup in group b3.
        const std::vector<std::string> parts = Core::Split(object->GetObjectName(), "_", -1);
        // An item name without its group cannot place anything.
        if (parts.size() < 3 || parts[0] != "i") continue;
        const std::wstring item = Core::Utf8ToWide(parts[1]);
        for (const std::wstring& questItem : questItems) {
            if (!SameWideIgnoringCase(item, questItem)) continue;
            // A group is recorded on its first match only, which keeps the order of appearance;
            // later matches only raise its count.
            if (counts[parts[2]]++ == 0) questGroups.push_back(parts[2]);
        }
    }

    // One variant per slot: a later group wins only with strictly more items.
    std::map<std::string, std::string> slotGroups;
    std::vector<std::string> losers;
    // Example: a3 holds one wanted item and then b3 holds two, so b3 wins and a3 is a loser; on a
    // tie the earlier group stays.
    for (const std::string& group : questGroups) {
        const auto held = slotGroups.find(SlotOf(group));
        if (held == slotGroups.end()) {
            slotGroups[SlotOf(group)] = group;
            continue;
        }
        losers.push_back(counts[group] > counts[held->second] ? held->second : group);
    }
    // Losers are removed after the loop, so the loop over questGroups is not disturbed.
    for (const std::string& loser : losers) EraseFirst(questGroups, loser);

    // The quest groups take their slots: their own entries and their slot's
    // other variant leave the layout.
    for (const std::string& group : questGroups) EraseFirst(entries, group);
    std::map<std::string, std::string> slotEntries;
    // Each slot maps to its first remaining entry, because emplace keeps the first one on a
    // duplicate slot.
    for (const std::string& entry : entries) slotEntries.emplace(SlotOf(entry), entry);
    for (const std::string& group : questGroups) {
        const auto taken = slotEntries.find(SlotOf(group));
        // Example: quest group b3 against layout entry a3 removes a3, so b3 alone covers slot 3.
        if (taken != slotEntries.end()) EraseFirst(entries, taken->second);
    }
    // Example: a ten-entry layout and one quest group whose slot is not in it make eleven, so the
    // layout is cut to nine from its end and the group is appended, giving ten.
    if (entries.size() + questGroups.size() > wanted) {
        // When the quest groups alone reach the wanted size, every layout entry goes.
        const std::size_t keep = wanted > questGroups.size() ? wanted - questGroups.size() : 0;
        entries.resize(std::min(entries.size(), keep));
    }
    entries.insert(entries.end(), questGroups.begin(), questGroups.end());
    return entries;
}

bool CPlacementGroupStrategy::Init() {
    CISpyBoard& board = *GetBoard();
    const int levelType = board.GetLevelType();
    const std::vector<std::string>& won = CProfileManager::Instance().GetCurrentPlayer().PlayedScenes;
    // Counts the level's own name among the played scenes: a level listed twice uses layout 2.
    int index = static_cast<int>(std::count(won.begin(), won.end(), m_levelName));
    // SpecialTaskLayout is 2, below LayoutCount, so a special task skips the random draw.
    if (levelType == SpecialTaskLevel) index = SpecialTaskLayout;
    if (index >= LayoutCount) index = Platform::Rand() % RandomLayoutCount + RandomFirstLayout;
    std::vector<std::string> entries = Layout(index);

    const auto items = board.GetScene()->CollectObjectsWith(Kinds::Item);
    if (levelType == RegularLevel)
        entries = AdjustForQuests(entries, items, CQuestsData::Instance().GetAcceptedItemNames());

    for (const auto& item : items) {
        const std::string& name = item->GetObjectName();
        const bool listed = std::any_of(entries.begin(), entries.end(),
                                        [&](const std::string& entry) { return name.find(entry) != std::string::npos; });
        if (listed || (item->HasAttribute(AdditionalItem) && levelType == SpecialTaskLevel)) continue;
        // The item leaves the scene first; its shadow is then looked up by the item's name.
        RemoveFromScene(item);
        RemoveShadow(item);
    }
    return true;
}

void CPlacementGroupStrategy::RemoveFromScene(const Core::THolder<CISpyGameObject>& object) {
    const auto& scene = GetBoard()->GetScene();
    scene->RemoveObject(object);
    // The object is both removed as a scene object and detached from the tree.
    scene->DetachObject(object);
}

void CPlacementGroupStrategy::RemoveShadow(const Core::THolder<CISpyGameObject>& item) {
    // Only the first shadow with exactly this name is removed; an item without one leaves the
    // scene unchanged.
    const std::string shadowName = ShadowNameOf(item->GetObjectName());
    for (const auto& shadow : GetBoard()->GetScene()->CollectObjectsWith(Kinds::Shadow)) {
        if (shadow->GetObjectName() != shadowName) continue;
        RemoveFromScene(shadow);
        return;
    }
}

}  // namespace ISpy
