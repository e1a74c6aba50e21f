#pragma once
// The quest information pop-up of the item lists (the inventory's tabs and
// the level statistics): a scroll with the quest's title, its giver, what it
// asks for, its description and its reward.

#include "anims/hud/PopUps.h"
#include "core/tree/Holder.h"
#include "game/data/QuestInfo.h"

// Layer of the pop-up, above the rows it belongs to.
inline constexpr int QuestInfoPopupLayer = 1000;

// A new pop-up filled from the quest; the caller places it.
Core::THolder<Anims::CquestInfoPopupBox> CreateQuestInfoPopup(const CQuestInfo& quest);
