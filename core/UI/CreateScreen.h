#pragma once
// Opening screens. A top-level screen gets a scene of its own; a child
// screen (a dialog) shares its owner's scene and remembers its owner. Both
// are attached to the scene, registered with the screen manager (which
// makes the scene a device layer), then run OnCreate (unless it has run:
// a generated screen class runs it in its own Create, so a factory of one
// hands over a created screen; a hand-written screen's Create only
// constructs) and Init.

#include "core/tree/ContainerR.h"
#include "core/tree/Holder.h"
#include "core/UI/ScreenBase.h"

namespace Core::UI {

// Attaches, registers and initialises a constructed screen. An empty owner
// opens it top-level with a new scene.
void OpenScreen(THolder<CScreenBase> screen, THolder<CScreenBase> owner);

template <class Screen>
THolder<Screen> CreateScreen() {
    THolder<Screen> screen(new Screen());
    OpenScreen(screen, nullptr);
    return screen;
}

template <class Screen>
THolder<Screen> CreateChildScreen(THolder<CScreenBase> owner) {
    THolder<Screen> screen(new Screen());
    OpenScreen(screen, std::move(owner));
    return screen;
}

// The factory must build a screen class; anything else opens nothing and
// gives an empty holder.
THolder<CScreenBase> CreateScreen(THolder<IContainerR> factory);
THolder<CScreenBase> CreateChildScreen(THolder<IContainerR> factory, THolder<CScreenBase> owner);

}  // namespace Core::UI
