#pragma once
// CPlacementGroupStrategy: decides once, as the level starts, which of the
// scene's items are put into the room. Items are named "i_<item>_<group>",
// a group being a variant letter and a slot number ("a3", "b3", "a10"). A
// layout (a list of groups) is picked by how often the player has won this
// level; on regular levels the groups holding items that accepted quests
// ask for take the place of their slot's other variant. Every item whose
// name contains no group of the list leaves the scene with its shadow.
// It is the first rule of the board, so the others see only what stays.

#include <string>
#include <vector>

#include "core/tree/Holder.h"
#include "game/objects/ISpyGameObject.h"
#include "ispy/BoardStrategyBase.h"

namespace ISpy {

class CPlacementGroupStrategy : public CBoardStrategyBase {
public:
    static constexpr int LayoutCount = 9;
    static constexpr int SpecialTaskLayout = 2;
    // From this many wins on, a layout of 2 to 7 is drawn at random.
    static constexpr int RandomFirstLayout = 2;
    static constexpr int RandomLayoutCount = 6;

    explicit CPlacementGroupStrategy(const std::string& levelName) : m_levelName(levelName) {}

    std::vector<int> GetEvents() override;
    // Removes the items that do not stay; always true.
    bool Init() override;
    void OnDetach() override {}

    // Takes the shadow of a removed item out of the scene, when it has one.
    void RemoveShadow(const Core::THolder<CISpyGameObject>& item);

    // The groups of the layout, by index 0 to 8.
    static std::vector<std::string> Layout(int index);
    // The layout entries once the quest groups have taken their slots;
    // `objects`: the scene's items in scene order.
    static std::vector<std::string> AdjustForQuests(std::vector<std::string> entries,
                                                    const std::vector<Core::THolder<CISpyGameObject>>& objects,
                                                    const std::vector<std::wstring>& questItems);

private:
    void RemoveFromScene(const Core::THolder<CISpyGameObject>& object);

    std::string m_levelName;
};

}  // namespace ISpy
