#pragma once
// The open screen of a kind, for the benchmarks that lead the real game
// through its screens; empty when none is open.

#include "core/UI/ScreenManager.h"

namespace Bench {

template <class Screen>
Core::THolder<Screen> OpenScreen() {
    for (const auto& screen : Core::UI::CScreenManager::Instance().GetScreens())
        if (auto found = Core::HolderDynamicCast<Screen>(screen)) return found;
    return {};
}

}  // namespace Bench
