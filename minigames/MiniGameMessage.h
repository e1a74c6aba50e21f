#pragma once
// The big message a core shows when a game is stuck or lost: a text of the
// "Minigames" document in both labels of the level-won pop-up, over the
// core's scene, and a step that follows it after a wait on the main worker
// (the level starts again, or fails).

#include <string>

#include "anims/gamehud/LevelWon.h"
#include "core/tree/Delegate.h"
#include "core/tree/Holder.h"
#include "minigames/MiniGameCoreBase.h"

Core::THolder<Anims::CIspyWinAnim> ShowMiniGameMessage(CMiniGameCoreBase& core, const std::wstring& textId,
                                                       float seconds, Core::THolder<Core::IDelegate0<void>> then);
