#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "../PlayDriver.h"
#include "MiniGameWins.h"
#include "core/text/TextStore.h"
#include "minigames/treasuredig/TreasureDigMiniGameCore.h"

namespace MiniGameWins {

namespace {

using Slot = CTreasureDigMiniGameCore::Slot;

// What the open cells' counts say about the closed cells: the ones no
// layout can give a jellyfish, and the ones every layout gives one. Each
// group of closed cells tied by counts is laid out every possible way.
struct Deductions {
    std::set<CTreasureDigSlot*> safe, jellyfish;
};

class BoardReader {
public:
    BoardReader(const CTreasureDigMiniGameCore& dig, std::pair<int32_t, int32_t> firstDig) {
        for (const Slot& slot : dig.GetSlots()) {
            const auto [c, r] = slot->GetCellIndex();
            // The first dig's row and column never hold a jellyfish.
            if (!slot->IsOpened() && (c == firstDig.first || r == firstDig.second)) m_known[slot.Get()] = 0;
        }
        for (const Slot& slot : dig.GetSlots()) {
            if (!slot->IsOpened()) continue;
            const auto [c, r] = slot->GetCellIndex();
            Count count{dig.GetValue(c, r), {}};
            for (int dc = -1; dc <= 1; ++dc)
                for (int dr = -1; dr <= 1; ++dr) {
                    const Slot near = dig.FindSlot(c + dc, r + dr);
                    if ((dc || dr) && near && !near->IsOpened()) count.closed.push_back(near.Get());
                }
            if (!count.closed.empty()) m_counts.push_back(count);
        }
    }

    Deductions Deduce() {
        Deductions found;
        for (const auto& [cell, value] : m_known) (value ? found.jellyfish : found.safe).insert(cell);
        std::set<CTreasureDigSlot*> done;
        for (const Count& count : m_counts)
            for (CTreasureDigSlot* cell : count.closed) {
                if (done.count(cell) || m_known.count(cell)) continue;
                const std::vector<CTreasureDigSlot*> group = GroupOf(cell);
                done.insert(group.begin(), group.end());
                Enumerate(group, found);
            }
        return found;
    }

private:
    struct Count {
        int32_t value;
        std::vector<CTreasureDigSlot*> closed;
    };

    // The unknown cells that share a count with `start`, and theirs, and so on.
    std::vector<CTreasureDigSlot*> GroupOf(CTreasureDigSlot* start) const {
        std::vector<CTreasureDigSlot*> group{start};
        std::set<CTreasureDigSlot*> in{start};
        for (std::size_t i = 0; i < group.size(); ++i)
            for (const Count& count : m_counts) {
                if (std::find(count.closed.begin(), count.closed.end(), group[i]) == count.closed.end()) continue;
                for (CTreasureDigSlot* other : count.closed)
                    if (!m_known.count(other) && in.insert(other).second) group.push_back(other);
            }
        return group;
    }

    void Enumerate(const std::vector<CTreasureDigSlot*>& group, Deductions& found) {
        std::map<CTreasureDigSlot*, int> value = m_known;
        std::vector<int> seen(group.size(), 0);  // bit 1: safe in some layout, bit 2: a jellyfish in some
        long budget = 200000;
        auto consistent = [&] {
            for (const Count& count : m_counts) {
                int sure = 0, open = 0;
                for (CTreasureDigSlot* cell : count.closed) {
                    const auto at = value.find(cell);
                    if (at == value.end()) ++open;
                    else sure += at->second;
                }
                if (sure > count.value || sure + open < count.value) return false;
            }
            return true;
        };
        std::function<void(std::size_t)> place = [&](std::size_t i) {
            if (--budget < 0) return;
            if (i == group.size()) {
                for (std::size_t k = 0; k < group.size(); ++k) seen[k] |= value[group[k]] ? 2 : 1;
                return;
            }
            for (int v = 0; v <= 1; ++v) {
                value[group[i]] = v;
                if (consistent()) place(i + 1);
            }
            value.erase(group[i]);
        };
        place(0);
        if (budget < 0) return;  // too many layouts to be sure of anything
        for (std::size_t k = 0; k < group.size(); ++k) {
            if (seen[k] == 1) found.safe.insert(group[k]);
            if (seen[k] == 2) found.jellyfish.insert(group[k]);
        }
    }

    std::map<CTreasureDigSlot*, int> m_known;
    std::vector<Count> m_counts;
};

bool Playing(const CTreasureDigMiniGameCore& dig) { return dig.GetState() == CMiniGameCoreBase::Playing; }

void ClickCell(PlayDriver& play, const Slot& slot) {
    if (const auto point = PlayDriver::PointOn(Core::THolder<Core::CComponent>(slot->GetCell()))) play.Click(*point);
}

// Takes up the tool unless it is in hand: its icon beside the board shows
// while the other tool is.
void UseTool(PlayDriver& play, CTreasureDigMiniGameCore& dig, bool shovel) {
    if (dig.IsShovelMode() == shovel) return;
    const Core::THolder<Core::CComponent> icon =
        shovel ? Core::THolder<Core::CComponent>(dig.GetShovelIcon()) : Core::THolder<Core::CComponent>(dig.GetFlagIcon());
    if (const auto point = PlayDriver::PointOn(icon)) play.Click(*point);
}

// Digs what the counts show safe and flags what they show to be jellyfish,
// until the board is won or tells nothing more: true when won.
bool PlayBoard(PlayDriver& play, CTreasureDigMiniGameCore& dig) {
    const std::vector<Slot>& slots = dig.GetSlots();
    if (slots.empty()) return false;
    const auto [lastColumn, lastRow] = slots.back()->GetCellIndex();
    UseTool(play, dig, true);
    const std::pair<int32_t, int32_t> first{(lastColumn + 1) / 2, (lastRow + 1) / 2};
    ClickCell(play, dig.FindSlot(first.first, first.second));
    while (Playing(dig)) {
        const Deductions found = BoardReader(dig, first).Deduce();
        std::vector<Slot> open, flag;
        for (const Slot& slot : dig.GetSlots()) {
            if (!slot->IsOpened() && found.safe.count(slot.Get())) open.push_back(slot);
            if (!slot->IsFlagged() && found.jellyfish.count(slot.Get())) flag.push_back(slot);
        }
        if (open.empty() && flag.empty()) return false;
        UseTool(play, dig, true);
        for (const Slot& slot : open)
            if (Playing(dig) && !slot->IsOpened()) ClickCell(play, slot);
        if (flag.empty() || !Playing(dig)) continue;
        UseTool(play, dig, false);
        for (const Slot& slot : flag)
            if (Playing(dig) && !slot->IsFlagged()) ClickCell(play, slot);
    }
    return true;
}

}  // namespace

// Digs the middle cell first, then plays what the counts tell; where they
// leave only guesses, starts the level again with the Reset button, as a
// careful player would rather than dig at random.
bool WinTreasureDig(PlayDriver& play, const Core_& core) {
    const auto dig = Core::HolderDynamicCast<CTreasureDigMiniGameCore>(core);
    if (!dig) return false;
    for (int attempt = 0; attempt < 40 && Playing(*dig); ++attempt) {
        if (PlayBoard(play, *dig) || !Playing(*dig)) break;
        // The first reset asks first; the board is dug afresh once the dialog has gone.
        play.ClickCaption(Core::GetText(L"BtnReset", L"UI"));
        const std::wstring yes = Core::GetText(L"BtnYes", L"UI");
        play.Until([&] { return dig->GetOpenedCount() == 0 || PlayDriver::ControlWithCaption(yes); }, 3);
        if (dig->GetOpenedCount() > 0) play.ClickCaption(yes);
        play.Until([&] { return dig->GetOpenedCount() == 0 && !dig->IsInputLocked(); }, 5);
    }
    play.Until([&] { return !Playing(*dig); }, 2);
    return true;
}

}  // namespace MiniGameWins
