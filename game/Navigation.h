#pragma once
// The navigation seam: a screen opens another by naming it here, never by
// including the other's header. The part that owns the screens registers
// each once at start-up (InstallScreens, screens/ScreenRegistry.h), so the
// screens of the hub, the level and the mini-games do not depend on each
// other. It lies in game/, below every area that opens a screen: the one
// way up the layers, with the registrations made from above.

#include <functional>
#include <string>

#include "core/tree/ContainerR.h"
#include "core/tree/Holder.h"
#include "core/UI/ScreenBase.h"

namespace Navigation {

enum class Screen {
    MainMenu,
    Mansion,   // the hub's main screen
    Map,       // the rooms map
    Level,     // the hidden-object game screen
    MiniGame,  // opened at a mini-game's scene key
    MiniGameReplay,  // a replay from the puzzles menu, key "<game index>_<level>"
    Puzzles,   // the mini-game menu
    MansionAfterEnd,  // the hub's main screen showing the end-of-game hints
    Intro,       // the story's opening pictures
    StoryDialog,  // the full-screen player of the selected story dialog
    Outro,       // the closing pictures
    Credits,
    CreditsAfterOutro,  // the credits as the outro ends them
    Trophies,
    Wallpapers,
};

using Factory = std::function<Core::THolder<Core::IContainerR>()>;
// Opens the screen (a new top-level screen) at the key; what the key names
// is the screen's own (a mini-game's scene key).
using Opener = std::function<Core::THolder<Core::UI::CScreenBase>(const std::string& key)>;

void RegisterFactory(Screen screen, Factory factory);
void RegisterOpener(Screen screen, Opener opener);

// The factory of the named screen, for the transition queue; null, and
// reported on the debug sink, when none was registered.
Core::THolder<Core::IContainerR> FactoryOf(Screen screen);
// The named screen opened at the key; null, and reported, when it has no opener.
Core::THolder<Core::UI::CScreenBase> Open(Screen screen, const std::string& key = {});

}  // namespace Navigation
