#include "MiniGameWins.h"

namespace MiniGameWins {

namespace {

using Winner = bool (*)(PlayDriver&, const Core_&);

// By the mini-game screen's game index; 5 has no game.
constexpr Winner kWinners[] = {
    WinMemory, WinSudoku,      WinJigsaw,    WinDifference,    WinSlider,   nullptr, WinPiano,
    WinPipes,  WinGears,       WinParty,     WinPainting,      WinTreasureDig, WinTwoMatch, WinCarpetSamples,
    WinBusLines, WinSquid,     WinCornerBlocks, WinLight,      WinTrivia,   WinCards, WinTangram,
};

}  // namespace

bool Win(PlayDriver& play, const Core_& core) {
    const int32_t index = core ? core->GetGameIndex() : -1;
    if (index < 0 || index >= static_cast<int32_t>(std::size(kWinners)) || !kWinners[index]) return false;
    return kWinners[index](play, core);
}

}  // namespace MiniGameWins
