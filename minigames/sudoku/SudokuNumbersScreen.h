#pragma once
// The sudoku's number picker: a small child screen over the clicked cell.
// The frame under the pointer lights up; a click on the picker closes it
// with the value of the frame the pointer was last over (1 to 9, 10 for
// clear), a press outside closes it with -1. Its owner learns the value
// from the picker's destroy event.

#include <cstdint>

#include "anims/minigames1/SudokuPicker.h"
#include "core/tree/Component.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"

class CSudokuNumbersScreen : public Anims::CSudokuNumbersScreen {
public:
    static constexpr int32_t kNoChoice = -1;
    static constexpr int32_t kClear = 10;
    // Above every ordinary layer of the shared scene.
    static constexpr int kLayer = 20000;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kPopSeconds = 0.4f;

    CSudokuNumbersScreen() = default;

    // The first frame hit by the point (window pixels); finding one makes its
    // position in the list + 1 the chosen value.
    Core::THolder<Core::CComponent> FindItemAt(const Core::Vector2& point);
    // Pops out and goes back to the owner screen; destroyed half way.
    void Close();

    int32_t GetChosenValue() const { return m_chosenValue; }
    Core::THolder<Core::CComponent> GetHoveredItem() const { return m_hoveredItem; }

    void Init() override;
    // Follows the pointer over the frames, fading them in and out.
    void Update(const float& dt) override;
    void OnMouseDownOutside(const Core::Vector2& mouse, Core::Input::Key key) override;
    void OnClick(const Core::Vector2& mouse, Core::Input::Key key) override;

private:
    Core::THolder<Core::CComponent> m_hoveredItem;
    int32_t m_chosenValue = kNoChoice;
};
