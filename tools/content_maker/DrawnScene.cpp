#include "DrawnScene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <vector>

#include "DrawnSurvey.h"
#include "SelfCheck.h"
#include "core/render/ClipRect.h"
#include "core/tree/Container.h"

namespace ContentMaker {

bool IsUnder(const Core::CComponent& node, const Core::CComponent& ancestor) {
    if (&node == &ancestor) return true;
    for (Core::THolder<Core::CContainer> parent = node.GetParent(); parent; parent = parent->GetParent())
        if (parent.Get() == &ancestor) return true;
    return false;
}

bool ShownInTree(const Core::CComponent& node) {
    if (!node.IsVisible()) return false;
    for (Core::THolder<Core::CContainer> parent = node.GetParent(); parent; parent = parent->GetParent())
        if (!parent->IsVisible()) return false;
    return true;
}

std::string NodeName(const Core::CComponent& node) {
    int status = 0;
    const char* mangled = typeid(node).name();
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string text = status == 0 && name ? name.get() : mangled;
    return text.rfind("Anims::", 0) == 0 ? text.substr(7) : text;
}

void PaintScene(Platform::HeadlessEngine& engine, Core::CScene& scene, DrawnFrame& frame, const PixelBox& region,
                const std::function<bool(Core::CDrawableBase&)>& keep) {
    frame.Clear();
    engine.ClearCalls();
    // A copy: drawing never changes the list, but a drawable may leave it.
    const std::vector<Core::THolder<Core::CDrawableBase>> drawables = scene.GetDrawables();
    for (const auto& drawable : drawables)
        if (!keep || dynamic_cast<Core::CClipRect*>(drawable.Get()) || keep(*drawable)) drawable->Render();
    frame.Paint(engine.Calls(), engine.Textures(), region);
    engine.ClearCalls();
}

void PaintNode(Platform::HeadlessEngine& engine, Core::CComponent& node, DrawnFrame& frame, const PixelBox& region) {
    const Core::THolder<Core::CScene> scene = node.GetScene();
    if (!scene) {
        frame.Clear();
        return;
    }
    PaintScene(engine, *scene, frame, region, [&](Core::CDrawableBase& drawable) { return IsUnder(drawable, node); });
}

void WriteShot(CheckReport& report, const DrawnFrame& frame, const std::filesystem::path& folder, const std::string& name) {
    std::string file = name;
    for (char& c : file)
        if (c == '/' || c == '\\' || c == ',' || c == '\'') c = '_';
    std::string error;
    if (!frame.WritePng(folder / (file + ".png"), error)) report.Fail((folder / (file + ".png")).string(), error);
}

Core::Rect DrawnBounds(Core::CComponent& node) {
    Core::Rect bounds = Core::Rect::EmptyBounds();
    const Core::THolder<Core::CScene> scene = node.GetScene();
    if (!scene) return bounds;
    for (const auto& drawable : scene->GetDrawables()) {
        if (dynamic_cast<Core::CClipRect*>(drawable.Get()) || !IsUnder(*drawable, node)) continue;
        const Core::Rect b = drawable->GetBounds();
        if (b.IsEmpty()) continue;
        bounds.Extend(b.minX, b.minY);
        bounds.Extend(b.maxX, b.maxY);
    }
    return bounds;
}

}  // namespace ContentMaker
