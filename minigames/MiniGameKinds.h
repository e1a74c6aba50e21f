#pragma once
// Every mini-game once: its game index (the host's, the gallery's and the
// save's), its name in the mini-game list of "gamedata.bin" (which its scene
// keys and result keys carry), its level table there, the core that plays
// it, and what the sample content shows of it: its caption, its help line
// and its tile in the gallery. The screens, the sample content, its survey
// and the tests read it; nothing else writes a mini-game's identity. The
// indices stand below MiniGameIndexCount (game/data/GameLists.h), which the
// table is checked against when it compiles; index 5 has no game.

#include <cstdint>
#include <span>
#include <string>
#include <typeinfo>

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
    // The sample's texts "minigame_<index>_name" (the gallery's caption) and
    // "minigame_<index>_help" (the line over the game), and the picture file
    // of the game's face in the gallery, as the gallery's scene data names it.
    const char* caption = "";
    const char* help = "";
    const char* tile = "";
    const std::type_info* core = nullptr;
    // A new core at the level; the screen is the host, which two cores
    // keep to open its controls.
    Core::THolder<CMiniGameCoreBase> (*create)(int32_t level, const Core::THolder<Core::UI::CScreenBase>& screen) =
        nullptr;
    CMiniGameLevelsCheck (*checkLevels)(const CMiniGameTables& tables) = nullptr;
};

// In index order.
std::span<const CMiniGameKind> MiniGameKinds();
// The mini-game of an index, or null.
const CMiniGameKind* FindMiniGameKind(int32_t index);
// The mini-game a core plays, by its class, or null.
const CMiniGameKind* FindMiniGameKind(const CMiniGameCoreBase& core);
// Whether the game of an index is the one the core class Game plays.
template <class Game>
bool IsPlayedBy(int32_t index) {
    const CMiniGameKind* kind = FindMiniGameKind(index);
    return kind && *kind->core == typeid(Game);
}
// A new core of the mini-game of an index, at the level, that knows its
// index; null for an index without a game.
Core::THolder<CMiniGameCoreBase> CreateMiniGameCore(int32_t index, int32_t level,
                                                    const Core::THolder<Core::UI::CScreenBase>& screen);
