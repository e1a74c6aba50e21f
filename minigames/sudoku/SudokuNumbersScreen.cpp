/*
 * Drives the number picker's hover and closing. Each Update hit-tests the pointer against the
 * picker's frames through FindItemAt, which also records the hovered frame's position + 1 as the
 * chosen value, so a later click closes with whatever the pointer last rested on. A change of
 * hovered frame starts side-by-side fades, and both closing paths go through Close.
 */
#include "minigames/sudoku/SudokuNumbersScreen.h"

#include "core/input/InputManager.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "game/transitions/RubberEffect.h"
#include "game/transitions/TransitionQueue.h"

Core::THolder<Core::CComponent> CSudokuNumbersScreen::FindItemAt(const Core::Vector2& point) {
    const Anims::PartList& items = GetFrames();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i]->HitTest(point)) continue;
        // Frame 0 gives 1 and frame 8 gives 9; the value is not reset when the pointer then leaves
        // every frame.
        m_chosenValue = static_cast<int32_t>(i) + 1;
        return items[i];
    }
    return nullptr;
}

void CSudokuNumbersScreen::Close() {
    CTransitionQueue::Instance().SwitchTo(Core::THolder<Core::UI::CScreenBase>(this), GetOwnerScreen(),
                                          CRubberEffect::Create(true, false, kPopSeconds, true), true, false);
}

void CSudokuNumbersScreen::Init() {
    Anims::CSudokuNumbersScreen::Init();
    SetLayer(kLayer);
}

void CSudokuNumbersScreen::Update(const float& dt) {
    Anims::CSudokuNumbersScreen::Update(dt);
    Core::THolder<Core::CComponent> item = FindItemAt(Core::CInputManager::Instance().GetMousePos());
    // Same frame as before, or still none: no fade starts.
    if (item == m_hoveredItem) return;
    // Fades run side by side: an item left quickly keeps fading out.
    if (m_hoveredItem)
        RunAction(Core::CreateFadeAction(m_hoveredItem, kFadeSeconds,
                                         Core::DoLineStrategy<float>::Create(m_hoveredItem->GetWorldAlpha(), 0), false));
    if (item)
        RunAction(Core::CreateFadeAction(item, kFadeSeconds, Core::DoLineStrategy<float>::Create(item->GetWorldAlpha(), 1),
                                         false));
    m_hoveredItem = item;
}

void CSudokuNumbersScreen::OnMouseDownOutside(const Core::Vector2&, Core::Input::Key) {
    // Overrides any value left from hovering, so the owner reads no choice.
    m_chosenValue = kNoChoice;
    Close();
}

void CSudokuNumbersScreen::OnClick(const Core::Vector2& mouse, Core::Input::Key key) {
    Anims::CSudokuNumbersScreen::OnClick(mouse, key);
    Close();
}
