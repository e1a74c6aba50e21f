/*
 * Creates and fills an inventory row for a quest item. SetItem looks up the accepted quest for the
 * item, writes the name, reward and progress, and lays out the progress, hand-in button and dots
 * to the right of the name. OnMouseRest raises the row's rest event only over the enabled, visible
 * button. OnHandInClicked turns the button's click into one hand-in event carrying the quest
 * index.
 */
#include "hub/QuestItemCellControl.h"

#include "anims/SceneBuild.h"
#include "core/fonts/Label.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "core/tree/Delegate.h"
#include "game/profile/ProfileManager.h"
#include "hub/quests/QuestsData.h"

Core::THolder<CQuestItemCellControl> CQuestItemCellControl::Create(bool questTextMode) {
    Core::THolder<CQuestItemCellControl> row(new CQuestItemCellControl(questTextMode));
    Anims::CompleteCreation(*row);
    return row;
}

void CQuestItemCellControl::SetItem(const CItemCellInfo& item) {
    // The index of a default record would name quest 0, a quest the row
    // has nothing to do with: without an accepted quest the row hands in nothing.
    const CQuestInfo quest = CQuestsData::Instance().FindAcceptedQuestByItem(item.name);
    // An empty title marks the default record returned when no accepted quest asks for the item.
    const bool hasQuest = !quest.Text1.empty();
    m_questIndex = hasQuest ? quest.Index : -1;

    auto name = GetNameLabel();
    name->SetText(item.name);
    auto reward = GetPriceLabel();
    // The label's own text serves as the pattern for the value.
    reward->SetText(Core::Format(reward->GetText(), item.value));

    const float nameWidth = name->GetBounds().GetWidth();
    // Parts are laid out left to right from 10 px past the name's right edge. E.g. a name at x 20
    // and 100 wide puts the progress at 130, and a progress 40 wide then puts the dots at 175.
    float x = name->GetPosition().x + nameWidth + 10;
    auto progress = GetProgressLabel();
    // Progress shows only for items needing more than one that are not done. Otherwise the dots
    // take its place at the 10 px mark.
    if (item.required <= 1 || item.done) {
        progress->SetAlpha(0);
        progress->SetVisible(false);
    } else {
        const std::wstring text = m_questTextMode ? Core::GetText(L"QuestItemText", L"UI") : progress->GetText();
        progress->SetText(Core::Format(text, item.count, item.required));
        progress->SetPosition(x, progress->GetPosition().y);
        x += progress->GetBounds().GetWidth() + 5;
    }

    auto button = GetCompleteButton();
    // Enabled only when the item is done and an accepted quest exists, so a row whose index is -1
    // never hands in.
    button->SetEnabled(item.done && hasQuest);
    button->GetClickEvent().Add(Core::MakeDelegate(this, &CQuestItemCellControl::OnHandInClicked));
    // The button sits 5 px past the name, its position offset by half its width.
    button->SetPosition(name->GetPosition().x + nameWidth + 5 + button->GetBounds().GetWidth() / 2,
                        button->GetPosition().y);

    auto dots = GetDotsLabel();
    dots->SetPosition(x, dots->GetPosition().y);
}

void CQuestItemCellControl::OnMouseRest() {
    auto button = GetCompleteButton();
    if (!button->IsEnabled()) return;
    const Core::Rect bounds = button->GetBounds();
    const Core::Vector2& at = GetRestPoint();
    // The rest point must lie inside the button's bounds, edges included.
    if (at.x < bounds.minX || at.x > bounds.maxX || at.y < bounds.minY || at.y > bounds.maxY) return;
    if (button->GetWorldAlpha() <= VisibleAlpha) return;
    GetRestEvent().Invoke(Core::THolder<Core::UI::CControlBase>(this));
}

void CQuestItemCellControl::OnHandInClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2&,
                                            Core::Input::Key) {
    // One hand-in per row: a second click would pay the reward again.
    if (!sender->IsEnabled()) return;
    // Disabled before the event fires, so the handler sees the button already spent.
    sender->SetEnabled(false);
    // Keeps the row alive if a hand-in handler destroys it.
    Core::THolder<CQuestItemCellControl> self(this);
    m_handInEvent.Invoke(sender, m_questIndex);
}
