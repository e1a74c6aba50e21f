#pragma once
// Sudoku levels for tests and a fixture that plays them through the test
// host: clicking cells, choosing in the number picker, reading the digits.

#include <gtest/gtest.h>

#include <string>
#include <algorithm>
#include <typeinfo>
#include <vector>

#include "minigames/sudoku/SudokuMiniGameCore.h"
#include "support/MiniGameHost.h"

namespace SudokuTest {

// A solved grid: row r is the row above shifted by three (by four into a new band).
inline int Solution(int cell) {
    const int row = cell / 9, column = cell % 9;
    return (row * 3 + row / 3 + column) % 9 + 1;
}

// The solved grid with every cell given except `freeCells`.
inline CSudokuLevelInfo Level(const std::vector<int>& freeCells) {
    CSudokuLevelInfo level;
    for (int k = 0; k < 81; ++k) {
        const bool given = std::find(freeCells.begin(), freeCells.end(), k) == freeCells.end();
        level.GivenCells.push_back(given ? 1 : 0);
        if (given) level.GivenDigits.push_back(Solution(k));
    }
    return level;
}

// Every cell but those listed.
inline std::vector<int> AllBut(const std::vector<int>& cells) {
    std::vector<int> others;
    for (int k = 0; k < 81; ++k)
        if (std::find(cells.begin(), cells.end(), k) == cells.end()) others.push_back(k);
    return others;
}

class SudokuPlayTest : public TestSupport::MiniGameHostTest {
protected:
    // Hosts a sudoku core of the level, owned by the host screen.
    void Play(int level) {
        OpenScreen();
        core = Host(Core::THolder<CSudokuMiniGameCore>(new CSudokuMiniGameCore(level, screen)));
    }

    Core::Vector2 CellWindow(int cell) const {
        return core->GetSlots().at(static_cast<std::size_t>(cell))->GetCell()->LocalToWorld({0, 0});
    }
    static Core::Vector2 ItemWindow(const Core::THolder<CSudokuNumbersScreen>& picker, int value) {
        return picker->GetFrames().at(static_cast<std::size_t>(value - 1))->LocalToWorld({0, 0});
    }

    // Frames until the picker has popped in and takes the mouse.
    void WaitForPicker() {
        for (int i = 0; i < 200 && !(core->GetOpenPicker() && core->GetOpenPicker()->IsEnabled()); ++i) Frame();
        ASSERT_TRUE(core->GetOpenPicker() && core->GetOpenPicker()->IsEnabled());
    }
    // Frames until the picker is gone and the host takes clicks again.
    void WaitForHost() {
        for (int i = 0; i < 200 && !(screen->IsEnabled() && !core->GetOpenPicker()); ++i) Frame();
        ASSERT_TRUE(screen->IsEnabled() && !core->GetOpenPicker());
    }
    // Opens the cell's picker and clicks the item of the value (10: clear).
    void Choose(int cell, int value) {
        Click(CellWindow(cell));
        WaitForPicker();
        const Core::Vector2 item = ItemWindow(core->GetOpenPicker(), value);
        MoveMouse(item);
        Click(item);
        WaitForHost();
    }

    // "1_6" for the given 6, "2_6" for a red 6, "3_6" for the player's 6,
    // "" for an empty cell.
    static std::string DigitScene(const CSudokuMiniGameCore::Slot& slot) {
        Core::THolder<Core::CContainer> digit = slot->GetDigit();
        if (!digit) return "";
        const std::string name = typeid(*digit.Get()).name();
        const std::size_t at = name.find("CSudokuNumber");
        return at == std::string::npos ? "?" : name.substr(at + 13, 3);
    }

    Core::THolder<CSudokuMiniGameCore> core;
};

}  // namespace SudokuTest
