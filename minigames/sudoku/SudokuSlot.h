#pragma once
// One cell of the sudoku board: its cell scene (a child of the core's root),
// the digit scene shown in it, and its value. A fixed slot holds a given
// digit: it cannot be opened and never turns red.

#include <cstdint>

#include "core/anim/Animation.h"
#include "core/tree/Container.h"
#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"
#include "core/tree/Vector2.h"

class CSudokuSlot : public Core::CRefCount {
public:
    static constexpr int32_t kEmpty = -1;

    // Moves the cell scene to (x, y).
    CSudokuSlot(Core::THolder<Core::CAnimation> cell, float x, float y);
    // Clears the slot, so its digit scene leaves the cell.
    ~CSudokuSlot() override;

    Core::THolder<Core::CAnimation> GetCell() const { return m_cell; }
    Core::THolder<Core::CContainer> GetDigit() const { return m_digit; }
    const Core::Vector2& GetPosition() const { return m_position; }
    int32_t GetValue() const { return m_value; }
    bool IsEmpty() const { return m_value == kEmpty; }
    bool IsFixed() const { return m_fixed; }
    bool IsRed() const { return m_red; }

    // Stores the digit and clears the red flag; the shown scene stays.
    void SetValue(int32_t digit);
    void SetFixed(bool fixed) { m_fixed = fixed; }
    // Shows a new digit scene in the cell in place of the old one.
    void SetNumber(Core::THolder<Core::CContainer> digit);
    // Empties the cell; the red flag stays as it is.
    void Clear();
    // Shows the value's red or normal digit when the look changes; never
    // on a fixed slot.
    void SetRed(bool red);

private:
    Core::THolder<Core::CAnimation> m_cell;
    Core::THolder<Core::CContainer> m_digit;
    Core::Vector2 m_position;
    int32_t m_value = kEmpty;
    bool m_fixed = false;
    bool m_red = false;
};

// The digit scene of a digit (1 to 9) as given, as the player's, or red.
Core::THolder<Core::CContainer> MakeGivenDigit(int32_t digit);
Core::THolder<Core::CContainer> MakePlayerDigit(int32_t digit);
Core::THolder<Core::CContainer> MakeRedDigit(int32_t digit);
