/*
 * Runs the sudoku. Start builds the wallpaper and article, sets the level's texts and lays out 81
 * cells, and the flagged cells get fixed given digits. A click near a free cell opens a
 * CSudokuNumbersScreen over it and subscribes to that screen's destroy event. When the picker
 * closes, OnNumberChosen finds the cell again from the picker's position, stores the chosen value
 * or clears the cell, and calls CheckBoard. CheckBoard walks every cell, marks repeats in a row,
 * column or box red, and sets Won on a full board with no repeat.
 */
#include "minigames/sudoku/SudokuMiniGameCore.h"

#include <cmath>

#include "core/UI/CreateScreen.h"
#include "core/fonts/Label.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "game/data/GameData.h"
#include "game/transitions/RubberEffect.h"
#include "game/transitions/TransitionQueue.h"
#include "core/tree/ScreenCentre.h"

namespace {

// The picker is a screen of its own, placed in window pixels; the cells
// stand in the root's coordinates, whose origin is the window's centre.

constexpr float kArticleTextWrap = 350;
// These are the wrap widths of the article's text and caption labels.
constexpr float kArticleCaptionWrap = 320;

}  // namespace

CSudokuMiniGameCore::CSudokuMiniGameCore(int32_t level, Core::THolder<Core::UI::CScreenBase> owner)
    : CMiniGameCoreBase(level), m_owner(owner.Get()) {}

CSudokuMiniGameCore::~CSudokuMiniGameCore() {
    // The handler is taken off so that a picker outliving the core does not call into it.
    if (m_picker) m_picker->GetDestroyEvent().Remove(Core::MakeDelegate(this, &CSudokuMiniGameCore::OnNumberChosen));
}

const CSudokuLevelInfo* CSudokuMiniGameCore::GetLevelInfo() {
    return FindLevelRecord(CGameData::Instance().MiniGameTables.Sudoku, "Sudoku");
}

CRewardInfo CSudokuMiniGameCore::GetReward() { return RewardOf(GetLevelInfo()); }

void CSudokuMiniGameCore::Start() {
    const CSudokuLevelInfo* level = GetLevelInfo();
    if (!level) return;
    m_wallpaper = Anims::CsudokuWallpaperAnim::Create();
    m_article = Anims::CSudokuArticle1::Create();
    SetupArticleTexts();
    m_wallpaper->AddChild(m_article);
    GetRoot()->AddChild(m_wallpaper);

    // The board is fixed at 9 x 9 with 3 x 3 boxes and is not read from the level.
    m_columns = 9;
    m_rows = 9;
    m_boxWidth = 3;
    m_boxHeight = 3;
    m_boardOrigin = m_wallpaper->GetPlace()->GetPosition();
    // GivenCells needs an entry for each of the 81 cells, and GivenDigits one digit for each entry
    // equal to 1.
    m_givenDigits = level->GivenDigits;
    m_givenFlags = level->GivenCells;
    CreateCells();
    CMiniGameCoreBase::Start();
}

void CSudokuMiniGameCore::SetupArticleTexts() {
    if (!m_article) return;
    Core::THolder<Core::CLabel> text = m_article->GetTextLabel();
    Core::THolder<Core::CLabel> caption = m_article->GetCaptionLabel();
    Core::THolder<Core::CLabel> footer = m_article->GetFooterLabel();
    text->SetWrapWidth(kArticleTextWrap);
    caption->SetWrapWidth(kArticleCaptionWrap);
    // Levels count from 0 and articles from 1, so level 0 reads SudokuArticle1Text,
    // SudokuArticle1CaptionText and SudokuArticle1FooterText.
    const int32_t n = GetLevel() + 1;
    auto articleText = [n](const wchar_t* id) {
        return Core::GetText(Core::Format(std::wstring(id), n), L"Minigames");
    };
    text->SetText(articleText(L"SudokuArticle{0}Text"));
    caption->SetText(articleText(L"SudokuArticle{0}CaptionText"));
    footer->SetText(articleText(L"SudokuArticle{0}FooterText"));
}

void CSudokuMiniGameCore::CreateCells() {
    Core::Vector2 pen = m_boardOrigin;
    int32_t column = 0;
    std::size_t given = 0;
    // Cells go left to right and top to bottom, so slot k is index k for IndexToCell and
    // CellToIndex.
    for (int32_t k = 0; k < kCells; ++k) {
        Core::THolder<Core::CAnimation> cell = Anims::CSudokuEmptycell::Create();
        Slot slot(new CSudokuSlot(cell, pen.x, pen.y));
        m_slots.push_back(slot);
        GetRoot()->AddChild(cell);
        if (m_givenFlags[static_cast<std::size_t>(k)] == 1) {
            // The next given digit is taken only for a flagged cell, so the digits are listed in
            // the order of the flagged cells.
            const int32_t digit = m_givenDigits[given++];
            slot->SetNumber(MakeGivenDigit(digit));
            slot->SetValue(digit);
            slot->SetFixed(true);
        }
        // Every cell takes the size of its own scene.
        const Core::Rect bounds = cell->GetBounds();
        // The x advance drops the fraction of the width, while y advances by the full height.
        pen.x += std::trunc(bounds.GetWidth());
        if (++column == m_columns) {
            pen.x = m_boardOrigin.x;
            pen.y += bounds.GetHeight();
            // After every third row there is one gap: k 26 ends row 2, and (2 + 1) % 3 == 0 adds
            // kBoxGap.
            if ((k / m_columns + 1) % m_boxHeight == 0) pen.y += kBoxGap;
            column = 0;
        }
        // In the same way, a gap comes before columns 3 and 6 of a row; a new row starts at the
        // origin with no gap.
        if (column % m_boxWidth == 0 && column != 0) pen.x += kBoxGap;
    }
}

CSudokuMiniGameCore::Slot CSudokuMiniGameCore::FindSlotAt(Core::Vector2 point, float radius) {
    for (const Slot& slot : m_slots)
        if (slot->GetCell()->GetPosition().Distance(point) <= radius) return slot;
    return nullptr;
}

void CSudokuMiniGameCore::OnClick(Core::Vector2 position) {
    // The click comes in window coordinates and is taken into root coordinates. A fixed cell or a
    // missing owner opens nothing.
    Slot slot = FindSlotAt(GetRoot()->WorldToLocal(position), kCellRadius);
    if (!slot || slot->IsFixed() || !m_owner) return;
    Core::THolder<Core::UI::CScreenBase> owner(m_owner);
    m_picker = Core::UI::CreateChildScreen<CSudokuNumbersScreen>(owner);
    // The picker stands in window pixels, so ScreenCentre is added to the cell's root position;
    // OnNumberChosen subtracts it again to find the cell.
    m_picker->SetPosition(slot->GetCell()->GetPosition() + Core::ScreenCentre);
    m_picker->GetDestroyEvent().Add(Core::MakeDelegate(this, &CSudokuMiniGameCore::OnNumberChosen));
    // The owner stays open and disabled, so the core gets nothing, until the
    // picker's closing transition shows it again.
    CTransitionQueue::Instance().SwitchTo(owner, m_picker,
                                          CRubberEffect::Create(false, true, CSudokuNumbersScreen::kPopSeconds, true),
                                          false, false);
}

void CSudokuMiniGameCore::OnNumberChosen(Core::THolder<Core::UI::CControlBase> closing) {
    Core::THolder<CSudokuNumbersScreen> picker = Core::HolderDynamicCast<CSudokuNumbersScreen>(closing);
    // m_picker is cleared only when the closing control is the stored picker; a control that is
    // not a picker returns next.
    if (picker && picker == m_picker) m_picker = nullptr;
    if (!picker) return;
    const int32_t value = picker->GetChosenValue();
    if (value == CSudokuNumbersScreen::kNoChoice) return;
    Slot slot = FindSlotAt(picker->GetPosition() - Core::ScreenCentre, kCellRadius);
    // Picking the value already there changes nothing and skips the check.
    if (!slot || value == slot->GetValue()) return;
    if (value == CSudokuNumbersScreen::kClear) {
        slot->Clear();
    } else {
        slot->SetValue(value);
        slot->SetNumber(MakePlayerDigit(value));
    }
    CheckBoard();
}

bool CSudokuMiniGameCore::CheckBoard() {
    bool complete = true;
    for (int32_t k = 0; k < static_cast<int32_t>(m_slots.size()); ++k) {
        const Slot& slot = m_slots[static_cast<std::size_t>(k)];
        // An empty cell makes the board incomplete but is never marked.
        if (slot->IsEmpty()) {
            complete = false;
            continue;
        }
        // A repeat is found from both of its cells, so every repeated player
        // digit ends red whatever the order of the walk.
        bool conflict = false;
        for (const SlotList& matches : {CollectRowMatches(slot->GetValue(), k), CollectColumnMatches(slot->GetValue(), k),
                                        CollectBoxMatches(slot->GetValue(), k)}) {
            // The lists include the slot itself, so more than one entry means a repeat.
            if (matches.size() <= 1) continue;
            MarkConflicts(matches);
            conflict = true;
        }
        if (conflict) complete = false;
        else slot->SetRed(false);
    }
    // Won is set only with no empty and no repeated cell, and the state is never set back here.
    if (complete) SetState(Won);
    return complete;
}

CSudokuMiniGameCore::SlotList CSudokuMiniGameCore::CollectMatches(int32_t digit, const std::vector<int32_t>& cells) {
    SlotList matches;
    for (int32_t cell : cells) {
        const Slot& slot = m_slots[static_cast<std::size_t>(cell)];
        if (!slot->IsEmpty() && slot->GetValue() == digit) matches.push_back(slot);
    }
    return matches;
}

CSudokuMiniGameCore::SlotList CSudokuMiniGameCore::CollectRowMatches(int32_t digit, int32_t index) {
    std::vector<int32_t> cells;
    const int32_t row = IndexToCell(index).second;
    for (int32_t column = 0; column < m_columns; ++column) cells.push_back(CellToIndex(column, row));
    return CollectMatches(digit, cells);
}

CSudokuMiniGameCore::SlotList CSudokuMiniGameCore::CollectColumnMatches(int32_t digit, int32_t index) {
    std::vector<int32_t> cells;
    const int32_t column = IndexToCell(index).first;
    for (int32_t row = 0; row < m_rows; ++row) cells.push_back(CellToIndex(column, row));
    return CollectMatches(digit, cells);
}

// Column by column, each column of the box top to bottom.
CSudokuMiniGameCore::SlotList CSudokuMiniGameCore::CollectBoxMatches(int32_t digit, int32_t index) {
    std::vector<int32_t> cells;
    const auto [column, row] = IndexToCell(index);
    // The box corner comes from integer division: column 5 gives 5 / 3 * 3 = 3.
    const int32_t left = column / m_boxWidth * m_boxWidth;
    const int32_t top = row / m_boxHeight * m_boxHeight;
    for (int32_t c = left; c < left + m_boxWidth; ++c)
        for (int32_t r = top; r < top + m_boxHeight; ++r) cells.push_back(CellToIndex(c, r));
    return CollectMatches(digit, cells);
}

void CSudokuMiniGameCore::MarkConflicts(const SlotList& slots) {
    for (const Slot& slot : slots) slot->SetRed(true);
}

std::pair<int32_t, int32_t> CSudokuMiniGameCore::IndexToCell(int32_t index) const {
    // Row-major: on 9 columns, index 40 is row 4, column 4.
    const int32_t row = index / m_columns;
    return {index - m_columns * row, row};
}

int32_t CSudokuMiniGameCore::CellToIndex(int32_t column, int32_t row) const { return m_columns * row + column; }

void CSudokuMiniGameCore::Reset() {
    ClearWorkers();
    // Releasing a slot takes its digit out of its cell.
    m_slots.clear();
    // The workers go first and the slots before the scene tree, and then Start rebuilds everything
    // from the level.
    GetRoot()->DestroyChildren();
    Start();
}
