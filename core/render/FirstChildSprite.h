#pragma once
// A scene's picture is its first child: the sprite that stands for it in
// hit tests, glows and tints.

#include "core/render/Sprite.h"
#include "core/tree/Container.h"
#include "core/tree/Holder.h"

namespace Core {

// The node's first child when that is a sprite; null for no node, no
// children, or a first child of another kind.
inline THolder<CSprite> FirstChildSprite(const THolder<CContainer>& node) {
    if (!node || node->GetChildren().empty()) return nullptr;
    return HolderDynamicCast<CSprite>(node->GetChildren().front());
}

}  // namespace Core
