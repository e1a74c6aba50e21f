#pragma once
// Constants of the hidden-object level and of the shopper cards.

#include <cstdint>
#include <vector>

#include "game/data/RecordStream.h"

// Money for a completed special shopper card, for levels First to Last.
struct CSpecialCardReward {
    int32_t Last = 0;
    int32_t First = 0;
    float Money = 0;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CSpecialCardReward&) const = default;
};

// Tip percentage for a card completed within Lower to Upper seconds.
struct CCardTip {
    int32_t Upper = 0;
    float Percent = 0;
    int32_t Lower = 0;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CCardTip&) const = default;
};

struct CGameplaySettings {
    float ComboStep = 0;
    float ComboWindow = 0;
    int32_t NoHintsBonus = 0;
    std::vector<CSpecialCardReward> SpecialCardRewards;
    std::vector<CCardTip> CardTips;

    // Money of the first row whose range holds the level count; 0 when none does.
    float FindSpecialCardMoney(int32_t levelNumber) const;
    // Percentage of the first row whose range holds the seconds; 0 when none does.
    float FindCardTipPercent(float seconds) const;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CGameplaySettings&) const = default;
};
