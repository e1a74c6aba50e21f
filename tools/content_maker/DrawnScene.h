#pragma once
// What the drawn-picture survey needs of a built scene: painting it (or the
// part of it under one node) into a DrawnFrame, and the node names,
// bounds and kinds its reports use.

#include <functional>
#include <map>
#include <string>

#include "DrawnFrame.h"
#include "core/render/TextureResource.h"
#include "core/tree/Component.h"
#include "core/tree/DrawableBase.h"
#include "core/tree/Rect.h"
#include "core/tree/Scene.h"
#include "platform/HeadlessEngine.h"

namespace ContentMaker {

// Whether `node` is `ancestor` or lies below it.
bool IsUnder(const Core::CComponent& node, const Core::CComponent& ancestor);
// Whether the node and every parent are visible.
bool ShownInTree(const Core::CComponent& node);
// The scene class's name without the generated classes' namespace.
std::string NodeName(const Core::CComponent& node);

// Draws the scene's drawables that `keep` accepts (every one without it)
// through the engine and paints them into `frame`, cleared first, within
// `region`. Clip rectangles always take effect.
void PaintScene(Platform::HeadlessEngine& engine, Core::CScene& scene, DrawnFrame& frame, const PixelBox& region,
                const std::function<bool(Core::CDrawableBase&)>& keep = {});
// The same for the drawables under `node` alone.
void PaintNode(Platform::HeadlessEngine& engine, Core::CComponent& node, DrawnFrame& frame, const PixelBox& region);

// The screen box of the node's visible drawables; empty when it draws nothing.
Core::Rect DrawnBounds(Core::CComponent& node);

// The catalogue path of each catalogue picture loaded, by its resource.
std::map<const Core::CTextureResource*, std::string> CataloguePaths();
// Whether the catalogue picture stands for something a player must tell
// (icons, rewards, trophies, tips' pictures, the gems and coins beside
// their counts, by their names).
bool StandsForSomething(const std::string& cataloguePath);
// A text for a report: ASCII, cut at 40 characters.
std::string Narrow(const std::wstring& text);

}  // namespace ContentMaker
