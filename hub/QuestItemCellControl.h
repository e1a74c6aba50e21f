#pragma once
// CQuestItemCellControl: the inventory row of an item that an accepted
// quest asks for: its name, the quest's progress while it still lacks
// items, the hand-in button (enabled once the quest has all its items), a
// dotted leader and the quest's money reward with a coin. A click on the
// enabled button disables it and fires the row's hand-in event once.

#include <cstdint>

#include "anims/hud/ItemCells.h"
#include "core/input/InputKey.h"
#include "core/tree/Event.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"

class CQuestItemCellControl : public Anims::CQuestItemCell {
public:
    // The pressed hand-in button and the row's quest index.
    using HandInEvent = Core::CEvent2<void, Core::THolder<Core::UI::CControlBase>, int>;

    // A rest counts only on a button whose world alpha is above this.
    static constexpr float VisibleAlpha = 0.5f;

    // The quest-text mode words the progress with the "UI" text
    // "QuestItemText" instead of the label's own "{0}/{1}".
    static Core::THolder<CQuestItemCellControl> Create(bool questTextMode);

    // Reads the quest index (-1 when no accepted quest asks for the item),
    // fills the texts and lays the parts out after the name.
    void SetItem(const CItemCellInfo& item) override;
    // Fires the rest event when the mouse rests on the enabled, visible button.
    void OnMouseRest() override;

    void OnHandInClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse,
                         Core::Input::Key key);

    HandInEvent& GetHandInEvent() { return m_handInEvent; }
    std::int32_t GetQuestIndex() const { return m_questIndex; }

private:
    explicit CQuestItemCellControl(bool questTextMode) : m_questTextMode(questTextMode) {}

    HandInEvent m_handInEvent;
    std::int32_t m_questIndex = -1;
    bool m_questTextMode = false;
};
