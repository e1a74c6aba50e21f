/*
 * Checks each mini-game level type's content for values the game cannot play, with one
 * FindLevelContentError overload per type. Each overload returns an empty string when the level
 * passes, or a message for the first problem it meets. The helpers check board dimensions and, in
 * CheckBoard, that a cell list covers the board; the later checks index cells only after these
 * pass. ReportLevelContentError formats such a message with the game name and level number and
 * sends it to the platform's debug output.
 */
#include "game/data/minigames/MiniGameLevelCheck.h"

#include <algorithm>

#include "platform/DebugSink.h"

namespace {

// A board of at least one cell whose cell list covers it.
std::string CheckBoard(const COptionalRange& size, size_t cellCount, const char* what) {
    // Both dimensions must be at least 1. For example, 0 x 5 returns "the board size 0 x 5 is not
    // positive" without looking at the cells.
    if (size.First <= 0 || size.Second <= 0)
        return std::string(what) + " size " + std::to_string(size.First) + " x " + std::to_string(size.Second) +
               " is not positive";
    // Both factors are positive int32 values, so their product fits in 64 bits. For a 3 x 4 board,
    // 12 cells are needed: a list of 11 fails, and longer lists pass.
    uint64_t needed = static_cast<uint64_t>(size.First) * static_cast<uint64_t>(size.Second);
    if (cellCount < needed)
        return std::string(what) + " has " + std::to_string(cellCount) + " cells where " +
               std::to_string(needed) + " are needed";
    return {};
}

// Checks only the signs, for levels whose cells are not held in a list.
std::string CheckBoardSize(const COptionalRange& size, const char* what) {
    if (size.First <= 0 || size.Second <= 0)
        return std::string(what) + " size " + std::to_string(size.First) + " x " + std::to_string(size.Second) +
               " is not positive";
    return {};
}

}  // namespace

// Every link must index an existing point. With 5 points, a link of 5 or -1 fails, and a level
// with no points passes.
std::string FindLevelContentError(const CPuzzlePointsLevelInfo& level) {
    for (size_t i = 0; i < level.Points.size(); ++i)
        for (int32_t link : level.Points[i].Links)
            if (link < 0 || static_cast<size_t>(link) >= level.Points.size())
                return "point " + std::to_string(i) + " links to point " + std::to_string(link) + " of " +
                       std::to_string(level.Points.size());
    return {};
}

// Card puzzle levels have nothing checked here, and the same holds for the other overloads that
// return {} directly.
std::string FindLevelContentError(const CCardsPuzzleLevelInfo&) { return {}; }

std::string FindLevelContentError(const CCarpetSamplesLevelInfo& level) {
    // The board size is checked first because the cell count below multiplies its dimensions.
    if (std::string error = CheckBoardSize(level.BoardSize, "the board"); !error.empty()) return error;
    if (level.Pairs < 0 || level.SingleSamples < 0) return "a sample count is negative";
    // Every pair twice, every single sample once, and room for the three
    // samples that wrong clicks add.
    int64_t cells = 2 * static_cast<int64_t>(level.Pairs) + level.SingleSamples + 3;
    // For example, 5 pairs and 4 single samples need 2*5+4+3 = 17 cells, so a 4 x 4 board of 16
    // fails. The 64-bit arithmetic keeps large counts from overflowing.
    if (cells > static_cast<int64_t>(level.BoardSize.First) * level.BoardSize.Second)
        return std::to_string(cells) + " cells are needed and the board has fewer";
    // Pairs and single samples share the 32-sample limit: 20 pairs plus 13 singles gives 33, which
    // fails.
    if (static_cast<int64_t>(level.Pairs) + level.SingleSamples > 32)
        return "more patterns than the 32 samples";
    return {};
}

std::string FindLevelContentError(const CCornerBlocksLevelInfo& level) {
    if (std::string error = CheckBoardSize(level.BoardSize, "the net"); !error.empty()) return error;
    // The kind count must lie from 1 to 4 inclusive.
    if (level.HighestKind < 1 || level.HighestKind > 4)
        return "the kind count " + std::to_string(level.HighestKind) + " is not 1 to 4";
    return {};
}

std::string FindLevelContentError(const CDifferenceLevelInfo&) { return {}; }

std::string FindLevelContentError(const CGears2LevelInfo& level) {
    // Becomes true once any gear has Mount 1, so an empty gear list ends at the no-driving-gear
    // message.
    bool driver = false;
    for (size_t i = 0; i < level.Gears.size(); ++i) {
        const CGearItemInfo& gear = level.Gears[i];
        const std::string name = "gear " + std::to_string(i) + ": ";
        // Any positive mount needs at least one pin, while a loose gear with Mount 0 needs none.
        if (gear.Mount > 0 && level.Pins.empty()) return name + "it starts on a pin but the level has no pins";
        // Sizes and looks name the gear's scene.
        if (gear.Size < 1 || gear.Size > 4) return name + "the size " + std::to_string(gear.Size) + " is not 1 to 4";
        // Variant must be 1 or 2.
        if (gear.Variant < 1 || gear.Variant > 2)
            return name + "the look " + std::to_string(gear.Variant) + " is not 1 or 2";
        driver = driver || gear.Mount == 1;
    }
    // The turning chain starts at the driving gear.
    if (!driver) return "the level has no driving gear";
    // Gears are checked in order, and the first failing gear is the one reported.
    return {};
}

std::string FindLevelContentError(const CInvisiblePaintingLevelInfo& level) {
    const CInvisiblePaintGridInfo& grid = level.Picture;
    // Columns go in First and Rows in Second, as for the other boards. Passing this check
    // guarantees that painted never indexes past Cells.
    if (std::string error = CheckBoard(COptionalRange{false, grid.Columns, grid.Rows}, grid.Cells.size(), "the picture");
        !error.empty())
        return error;
    // The clue digits go from 1 to 10.
    constexpr int32_t kLongestRun = 10;
    // Cells are row-major: with 5 columns, cell (2, 3) is at index 3*5+2 = 17. Only the value 1
    // counts as painted.
    auto painted = [&](int32_t column, int32_t row) {
        return grid.Cells[static_cast<size_t>(row) * static_cast<size_t>(grid.Columns) + static_cast<size_t>(column)] == 1;
    };
    // Run counts consecutive painted cells and resets to 0 at a gap, so eleven painted cells in a
    // row fail.
    for (int32_t row = 0; row < grid.Rows; ++row)
        for (int32_t column = 0, run = 0; column < grid.Columns; ++column) {
            run = painted(column, row) ? run + 1 : 0;
            if (run > kLongestRun) return "row " + std::to_string(row) + " has a run longer than 10";
        }
    // The same run limit applies down each column.
    for (int32_t column = 0; column < grid.Columns; ++column)
        for (int32_t row = 0, run = 0; row < grid.Rows; ++row) {
            run = painted(column, row) ? run + 1 : 0;
            if (run > kLongestRun) return "column " + std::to_string(column) + " has a run longer than 10";
        }
    return {};
}

std::string FindLevelContentError(const CJigsawLevelInfo& level) {
    // The side band must be positive, while the top and bottom band may be zero.
    if (level.SideBand <= 0) return "the side band is not positive";
    if (level.TopBottomBand < 0) return "the top and bottom band is negative";
    return {};
}

// Only (0, 0) has no length to normalise; any other pair passes, whatever its size.
std::string FindLevelContentError(const CLightPuzzleLevelInfo& level) {
    // The ray's direction is normalised.
    if (level.Board.RayDirection.First == 0 && level.Board.RayDirection.Second == 0) return "the ray has no direction";
    return {};
}

std::string FindLevelContentError(const CMemoryLevelInfo& level) {
    // Two cards of each of the eight pictures at most; a card without a
    // partner could never be turned up for good.
    const auto cards = std::count(level.Layout.begin(), level.Layout.end(), 1);
    // For example, 6 cards pass, while 7 (odd), 18 (over 16) and 0 fail.
    if (cards == 0 || cards % 2 != 0 || cards > 16)
        return "the layout has " + std::to_string(cards) + " cards; pairs of up to 16 cards are needed";
    return {};
}

// The checks run in order: board coverage, at least one start area, no fewer chips than areas,
// non-empty areas, then chip kinds 0 to 4.
std::string FindLevelContentError(const CPartyPuzzleLevelInfo& level) {
    if (std::string error = CheckBoard(level.BoardSize, level.Cells.size(), "the board"); !error.empty())
        return error;
    if (level.StartAreas.empty()) return "the level has no start area";
    // For example, 3 start areas with 2 chips fail.
    if (level.Chips.size() < level.StartAreas.size())
        return std::to_string(level.Chips.size()) + " chips are fewer than the " +
               std::to_string(level.StartAreas.size()) + " start areas";
    for (const CPartyChipAreaInfo& area : level.StartAreas)
        if (area.Width <= 0 || area.Height <= 0) return "a start area is empty";
    for (const CPartyChipInfo& chip : level.Chips)
        if (chip.Kind < 0 || chip.Kind > 4) return "a chip has the unknown kind " + std::to_string(chip.Kind);
    return {};
}

std::string FindLevelContentError(const CPianoMemoryLevelInfo&) { return {}; }

std::string FindLevelContentError(const CPipeLevelInfo& level) {
    if (std::string error = CheckBoard(level.BoardSize, level.Cells.size(), "the board"); !error.empty())
        return error;
    // Only the first rows*columns entries count; entries past the board are ignored.
    size_t boardCells = static_cast<size_t>(level.BoardSize.First) * static_cast<size_t>(level.BoardSize.Second);
    size_t slotCells = 0;
    // Every non-zero cell needs a slot record, so 4 slot cells with 3 slots fail.
    for (size_t i = 0; i < boardCells; ++i)
        if (level.Cells[i] != 0) ++slotCells;
    if (slotCells > level.Slots.size())
        return "the board has " + std::to_string(slotCells) + " slot cells but " +
               std::to_string(level.Slots.size()) + " slots";
    // This runs after the slot comparison, which a board with no slot cells always passes.
    if (slotCells == 0) return "the board has no slot";
    // A piece name must be exactly five characters: "pipe" followed by a digit 0 to 3.
    for (const CPipeSlotInfo& slot : level.Slots)
        if (slot.PieceName.size() != 5 || slot.PieceName.compare(0, 4, "pipe") != 0 || slot.PieceName[4] < '0' ||
            slot.PieceName[4] > '3')
            return "a slot has the unknown pipe \"" + slot.PieceName + "\"";
    return {};
}

std::string FindLevelContentError(const CSliderPuzzleLevelInfo& level) {
    if (std::string error = CheckBoardSize(level.BoardSize, "the board"); !error.empty()) return error;
    // Widened to 64 bits so that cell plus size in fits cannot overflow.
    const int64_t columns = level.BoardSize.First, rows = level.BoardSize.Second;
    // The piece's rectangle of cells at that cell lies on the board.
    auto fits = [&](const CSliderItemInfo& piece, const COptionalRange& cell) {
        // On a 6-column board, a piece 2 cells wide fits at column 4 (4+2 = 6) and fails at column
        // 5.
        return cell.First >= 0 && cell.Second >= 0 && int64_t{cell.First} + piece.Size.First <= columns &&
               int64_t{cell.Second} + piece.Size.Second <= rows;
    };
    static const char* const kScenes[] = {"sliderpuzzle1", "sliderpuzzle2", "sliderpuzzle3", "sliderpuzzle4"};
    // Each entry is 0 for a free cell, or the index plus 1 of the piece covering it at the start.
    std::vector<size_t> owner(static_cast<size_t>(columns * rows), 0);  // piece + 1 over each cell at the start
    bool key = false;
    for (size_t i = 0; i < level.Pieces.size(); ++i) {
        const CSliderItemInfo& piece = level.Pieces[i];
        const std::string name = "piece " + std::to_string(i) + ": ";
        // This check also ensures the piece's size is positive before fits and the shape loops use
        // it.
        if (std::string error = CheckBoard(piece.Size, piece.Shape.size(), "a piece's shape"); !error.empty())
            return name + error;
        if (std::find(std::begin(kScenes), std::end(kScenes), piece.SceneName) == std::end(kScenes))
            return name + "the scene '" + piece.SceneName + "' is none of the slider's blocks";
        if (!fits(piece, piece.StartCell)) return name + "it leaves the board at its start";
        // A target of (-1, -1) means the piece has no target, and its target fit is skipped.
        const bool noTarget = piece.TargetCell.First == -1 && piece.TargetCell.Second == -1;
        if (!noTarget && !fits(piece, piece.TargetCell)) return name + "it leaves the board at its target";
        // At least one piece must measure exactly 2 x 2.
        key = key || (piece.Size.First == 2 && piece.Size.Second == 2);
        for (int32_t j = 0; j < piece.Size.Second; ++j) {
            for (int32_t c = 0; c < piece.Size.First; ++c) {
                // The shape is row-major with width Size.First, and zero entries are holes that
                // occupy no cell.
                if (piece.Shape[static_cast<size_t>(c + piece.Size.First * j)] == 0) continue;
                // The start cell has passed fits, so this index stays inside the owner grid.
                size_t& cell = owner[static_cast<size_t>((piece.StartCell.Second + j) * columns + piece.StartCell.First + c)];
                // Reports the earlier piece already covering this cell, since pieces claim cells
                // in list order.
                if (cell != 0) return name + "it overlaps piece " + std::to_string(cell - 1) + " at the start";
                cell = i + 1;
            }
        }
    }
    if (!key) return "no piece of 2 x 2 cells, the key";
    return {};
}

// GivenCells needs at least 81 entries, and only the first 81 are examined.
std::string FindLevelContentError(const CSudokuLevelInfo& level) {
    constexpr size_t kCells = 81;
    if (level.GivenCells.size() < kCells)
        return "the board has " + std::to_string(level.GivenCells.size()) + " cells where 81 are needed";
    size_t given = 0;
    // An entry equal to 1 marks a given cell.
    for (size_t i = 0; i < kCells; ++i)
        if (level.GivenCells[i] == 1) ++given;
    // Digits pair with given cells in order, so there must be at least as many digits as given
    // cells.
    if (level.GivenDigits.size() < given)
        return std::to_string(given) + " given cells but " + std::to_string(level.GivenDigits.size()) + " digits";
    // Only the first `given` digits are checked, and each must lie from 1 to 9.
    for (size_t i = 0; i < given; ++i)
        if (level.GivenDigits[i] < 1 || level.GivenDigits[i] > 9)
            return "the given digit " + std::to_string(level.GivenDigits[i]) + " is not 1 to 9";
    return {};
}

std::string FindLevelContentError(const CTreasureDigLevelInfo& level) {
    // Widened to 64 bits so that columns*rows and the room calculation cannot overflow.
    const int64_t columns = level.BoardSize.First, rows = level.BoardSize.Second;
    // For example, a 0 x 5 board fails here before the jellyfish count is looked at.
    if (columns <= 0 || rows <= 0)
        return "the board of " + std::to_string(columns) + " x " + std::to_string(rows) + " is not positive";
    if (level.Jellyfish < 0) return std::to_string(level.Jellyfish) + " jellyfish";
    // The game counts a board under 4 x 4, or one with fewer than 9 safe
    // cells, as won at once: nothing is laid out.
    if (columns < 4 || rows < 4 || level.Jellyfish > columns * rows - 9) return {};
    // Otherwise the jellyfish keep off the first dig's row and column, and
    // the layout would never end without room for them.
    const int64_t room = (columns - 1) * (rows - 1);
    // On an 8 x 8 board the room is 7*7 = 49, so 50 to 55 jellyfish fail here, while 56 or more
    // returned early as an instant win. On 4 x 4 the room of 9 exceeds the early limit of 7, so
    // nothing fails.
    if (level.Jellyfish > room)
        return std::to_string(level.Jellyfish) + " jellyfish where 0 to " + std::to_string(room) + " fit";
    return {};
}

// Fewer than three questions fail, and more than three pass.
std::string FindLevelContentError(const CTriviaPuzzleLevelInfo& level) {
    // The quiz plays three questions.
    if (level.Questions.size() < 3) return std::to_string(level.Questions.size()) + " questions where 3 are played";
    return {};
}

std::string FindLevelContentError(const CTwoMachLevelInfo&) { return {}; }

// Each message names the game, the level number and the data file, and ends with a newline.
void ReportLevelContentError(const std::string& gameName, int32_t levelNumber, const std::string& error) {
    Platform::DebugOutput("Content error in mini-game " + gameName + " level " + std::to_string(levelNumber) +
                          " of \"gamedata.bin\": " + error + "\n");
}
