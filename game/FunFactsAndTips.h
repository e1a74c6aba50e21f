#pragma once
// The game tips and fun facts shown after a hidden-object level: 22 tips
// ("A1" to "A22") and 24 fun facts ("B1" to "B24") of the text document
// "FunFactsAndTips", interleaved, with the entry shown. The start moves on
// with the player's completed levels, so each screen starts elsewhere.

#include <cstdint>
#include <string>
#include <vector>

class CFunFactsAndTips {
public:
    static constexpr int32_t kTipCount = 22;
    static constexpr int32_t kFactCount = 24;
    static constexpr int32_t kEntryCount = kTipCount + kFactCount;

    // Empty, position 0; given content by assignment.
    CFunFactsAndTips() = default;
    // Below 46 completed levels tips come first and the count is the start;
    // from 46 on facts come first and the start is the count modulo 46.
    explicit CFunFactsAndTips(int32_t startCount);

    // The entry's text and its title ("GameTipTitle" for a tip, else
    // "FunFuctsTitle"); empty when the position lies outside the list.
    std::wstring GetText() const;
    std::wstring GetTitle() const;

    bool IsFirst() const { return m_position == 0; }
    bool IsLast() const { return m_position == static_cast<int32_t>(m_ids.size()) - 1; }
    // Neither wraps around.
    void Next();
    void Previous();

    const std::vector<std::wstring>& GetIds() const { return m_ids; }
    int32_t GetPosition() const { return m_position; }

    // Building steps: append the counter's id unless past its limit.
    void AddTip(int32_t& counter);
    void AddFact(int32_t& counter);

private:
    const std::wstring* CurrentId() const;

    std::vector<std::wstring> m_ids;
    int32_t m_position = 0;
};
