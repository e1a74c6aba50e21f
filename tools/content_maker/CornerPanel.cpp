#include "CornerPanel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "anims/menus/PuzzlesScreen.h"
#include "anims/panels/MainScreenPictures.h"
#include "core/render/Sprite.h"

namespace ContentMaker {

namespace {

using Core::THolder;

// The screen box of the pictures under a node.
Core::Rect PicturesOf(Core::CComponent& node) {
    Core::Rect box = Core::Rect::EmptyBounds();
    if (dynamic_cast<Core::CSprite*>(&node)) {
        const Core::Rect b = node.GetBounds();
        box.Extend(b.minX, b.minY);
        box.Extend(b.maxX, b.maxY);
    }
    if (auto* container = dynamic_cast<Core::CContainer*>(&node))
        for (const auto& child : container->GetChildren()) {
            const Core::Rect b = PicturesOf(*child);
            if (b.IsEmpty()) continue;
            box.Extend(b.minX, b.minY);
            box.Extend(b.maxX, b.maxY);
        }
    return box;
}

// How much of the panel's height lies above every game button that reaches
// under it, as a share of that height.
float ReadFreeShare() {
    const THolder<Anims::CPuzzlesScreen> gallery(new Anims::CPuzzlesScreen);
    Core::Rect panel = Core::Rect::EmptyBounds();
    for (const auto& child : gallery->GetChildren())
        if (dynamic_cast<Anims::CmenuCornerControl*>(child.Get())) panel = PicturesOf(*child);
    if (panel.IsEmpty()) {
        gallery->Destroy();
        throw std::runtime_error("the puzzles gallery has no corner panel");
    }
    float free = panel.maxY;
    for (const auto& [name, button] : gallery->GetButtonMap()) {
        // At its full size: the look the mouse over it plays.
        if (auto* animation = dynamic_cast<Core::CAnimation*>(button.Get())) animation->SetProgress(0.2f);
        const Core::Rect b = PicturesOf(*button);
        if (b.IsEmpty() || b.maxX <= panel.minX || b.minX >= panel.maxX || b.minY <= panel.minY) continue;
        free = std::min(free, b.minY);
    }
    gallery->Destroy();
    return (free - panel.minY) / panel.GetHeight();
}

}  // namespace

int CornerPanelRows(int height) {
    static const float share = ReadFreeShare();
    return std::clamp(static_cast<int>(std::floor(share * static_cast<float>(height))), 1, height);
}

}  // namespace ContentMaker
