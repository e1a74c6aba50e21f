/*
 * Keeps a sudoku cell's value, its flags and its shown digit scene in step, and builds digit
 * scenes from three resource folders through one template. SetNumber swaps the scene under the
 * cell, while SetRed rebuilds it from the stored value, so the value set last decides which digit
 * a colour change shows.
 */
#include "minigames/sudoku/SudokuSlot.h"

#include "registry/ResourceFolders.h"

namespace {

// Entry digit - 1 of a digit folder; nothing for a digit outside 1 to 9.
template <class Folder>
Core::THolder<Core::CContainer> MakeDigit(int32_t digit) {
    // Digit 5 reads entry 4; 0 or 10 gives null, and so does a missing entry.
    if (digit < 1 || digit > 9) return nullptr;
    Core::THolder<Core::IContainerR> factory = Folder::At(static_cast<std::size_t>(digit - 1));
    return factory ? factory->Create() : nullptr;
}

}  // namespace

Core::THolder<Core::CContainer> MakeGivenDigit(int32_t digit) { return MakeDigit<Anims::SudokuRightNumbers>(digit); }
Core::THolder<Core::CContainer> MakePlayerDigit(int32_t digit) { return MakeDigit<Anims::SudokuGameNumbers>(digit); }
Core::THolder<Core::CContainer> MakeRedDigit(int32_t digit) { return MakeDigit<Anims::SudokuRedNumbers>(digit); }

CSudokuSlot::CSudokuSlot(Core::THolder<Core::CAnimation> cell, float x, float y)
    : m_cell(std::move(cell)), m_position(x, y) {
    m_cell->SetPosition(x, y);
}

CSudokuSlot::~CSudokuSlot() { Clear(); }

void CSudokuSlot::SetValue(int32_t digit) {
    m_value = digit;
    m_red = false;
}

void CSudokuSlot::SetNumber(Core::THolder<Core::CContainer> digit) {
    // The old scene is destroyed before the holder lets go of it, so the cell holds one digit
    // scene at a time.
    if (m_digit) m_digit->Destroy();
    m_digit = std::move(digit);
    if (m_digit) m_cell->AddChild(m_digit);
}

void CSudokuSlot::Clear() {
    m_value = kEmpty;
    if (m_digit) m_digit->Destroy();
    m_digit = nullptr;
}

void CSudokuSlot::SetRed(bool red) {
    // No change in look, or a given digit, keeps the current scene.
    if (red == m_red || m_fixed) return;
    SetNumber(red ? MakeRedDigit(m_value) : MakePlayerDigit(m_value));
    m_red = red;
}
