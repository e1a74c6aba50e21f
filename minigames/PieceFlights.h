#pragma once
// The steps the drag-piece games chain on their workers: a straight flight
// of a piece's position (its scale, angle and alpha left alone, eased only
// when asked) and switching its dragging on or off.

#include "core/actions/ExecuteAction.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/DoNothingStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/tree/Delegate.h"
#include "game/objects/Dragable.h"

inline Core::THolder<Core::CFlyAction> MakePositionFlight(Core::THolder<Core::CTransformParent> node, float seconds,
                                                          Core::Vector2 to, bool smooth = false) {
    const Core::Vector2 from = node->GetPosition();
    return Core::CFlyAction::Create(std::move(node), seconds, Core::MakeLineStrategy(from, to),
                                    Core::MakeDoNothingStrategy<Core::Vector2>(), Core::MakeDoNothingStrategy<float>(),
                                    Core::MakeDoNothingStrategy<float>(), smooth);
}

inline Core::THolder<Core::CActionBase> MakeSetDragEnabled(CDragable* piece, bool enabled) {
    return Core::CreateExecuteAction<bool>(Core::MakeDelegate(piece, &CDragable::SetDragEnabled), enabled);
}
