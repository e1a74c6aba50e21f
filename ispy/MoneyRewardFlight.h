#pragma once
// The flight of a money reward to the HUD's money counter: two sparkle
// trails ("MoneyReward", "MoneyReward2" along the paths "MoneyRewardClock"
// and "MoneyRewardClock2") and a coin fly from `from` to the counter in
// 1.5 s over the level; as the coin arrives it goes, and a pop-up showing
// `text` plays once 20 units above the counter and destroys itself. Runs on
// the board's main worker; the money itself is the caller's to send.

#include <string>

#include "anims/panels/MainScreenButtons.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"

namespace ISpy {

class CISpyBoard;

inline constexpr int MoneyRewardLayer = 2600;
inline constexpr float MoneyRewardSeconds = 1.5f;

void FlyMoneyReward(CISpyBoard& board, const Core::Vector2& from, const Core::THolder<Anims::CMoneyAnim>& money,
                    const std::wstring& text);

}  // namespace ISpy
