#pragma once
// Every mini-game once: its game index (the host's, the gallery's and the
// save's), its name in the mini-game list of "gamedata.bin" (which its scene
// keys and result keys carry), its level table there and the core that
// plays it. The mini-game screen, the sample content and the tests read it;
// nothing else writes a mini-game's identity. Index 5 has no game.

#include <cstdint>
#include <string>
#include <typeindex>
#include <vector>

#include "core/tree/Holder.h"

struct CMiniGameTables;
class CMiniGameCoreBase;
namespace Core::UI {
class CScreenBase;
}

// What a level table holds: its level count and the first level that
// cannot be played, named with its number ("" when there is none).
struct CMiniGameLevelsCheck {
    std::size_t levels = 0;
    std::string error;
};

struct CMiniGameKind {
    int32_t index = 0;
    const char* name = "";
    std::type_index core = typeid(void);
    // A new core at the level; the screen is the host, which two cores
    // keep to open its controls.
    Core::THolder<CMiniGameCoreBase> (*create)(int32_t level, const Core::THolder<Core::UI::CScreenBase>& screen) =
        nullptr;
    CMiniGameLevelsCheck (*checkLevels)(const CMiniGameTables& tables) = nullptr;
};

// In index order.
const std::vector<CMiniGameKind>& MiniGameKinds();
// The mini-game of an index, or null.
const CMiniGameKind* FindMiniGameKind(int32_t index);
// The mini-game a core plays, by its class, or null.
const CMiniGameKind* FindMiniGameKind(const CMiniGameCoreBase& core);
// A new core of the mini-game of an index, at the level, that knows its
// index; null for an index without a game.
Core::THolder<CMiniGameCoreBase> CreateMiniGameCore(int32_t index, int32_t level,
                                                    const Core::THolder<Core::UI::CScreenBase>& screen);
