/*
 * Builds the interleaved id list of tips and facts and moves a position over it. Ids are looked up
 * in the "FunFactsAndTips" document only when text or a title is asked for.
 */
#include "game/FunFactsAndTips.h"

#include "core/text/Format.h"
#include "core/text/StringUtils.h"
#include "core/text/TextStore.h"

namespace {

const std::wstring kDocument = L"FunFactsAndTips";

}  // namespace

CFunFactsAndTips::CFunFactsAndTips(int32_t startCount) {
    int32_t tip = 1;
    int32_t fact = 1;
    // Below 46, there are 11 rounds of A,A,B until the tips run out, then B12 to B24 alone, 46 ids
    // in all. Otherwise there are 12 rounds of B,B,A until the facts run out, then A13 to A22. A
    // negative count takes the first branch and leaves the position outside the list.
    if (startCount < kEntryCount) {
        for (int round = 0; round < 25; ++round) {
            AddTip(tip);
            AddTip(tip);
            AddFact(fact);
        }
        m_position = startCount;
    } else {
        for (int round = 0; round < 23; ++round) {
            AddFact(fact);
            AddFact(fact);
            AddTip(tip);
        }
        m_position = startCount % kEntryCount;
    }
}

void CFunFactsAndTips::AddTip(int32_t& counter) {
    // Past the limit the counter stays put, so every later call for that kind adds nothing.
    if (counter > kTipCount) return;
    m_ids.push_back(Core::Format(std::wstring(L"A{0}"), counter));
    ++counter;
}

void CFunFactsAndTips::AddFact(int32_t& counter) {
    if (counter > kFactCount) return;
    m_ids.push_back(Core::Format(std::wstring(L"B{0}"), counter));
    ++counter;
}

const std::wstring* CFunFactsAndTips::CurrentId() const {
    // A start count from a damaged save may lie outside the list.
    if (m_position < 0 || m_position >= static_cast<int32_t>(m_ids.size())) return nullptr;
    return &m_ids[static_cast<size_t>(m_position)];
}

std::wstring CFunFactsAndTips::GetText() const {
    const std::wstring* id = CurrentId();
    return id ? Core::GetText(*id, kDocument) : std::wstring();
}

std::wstring CFunFactsAndTips::GetTitle() const {
    const std::wstring* id = CurrentId();
    if (!id) return std::wstring();
    const bool isTip = Core::StartsWith(*id, std::wstring(L"A"), false);
    return Core::GetText(isTip ? L"GameTipTitle" : L"FunFuctsTitle", kDocument);
}

void CFunFactsAndTips::Next() {
    // On an empty list size - 1 is -1, so the position never moves.
    if (m_position < static_cast<int32_t>(m_ids.size()) - 1) ++m_position;
}

void CFunFactsAndTips::Previous() {
    if (m_position > 0) --m_position;
}
