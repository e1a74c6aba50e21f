/*
 * Paints a built scene, or only the drawables under one node, through the headless engine into a
 * DrawnFrame, and supplies the helpers the drawn survey shares: tree tests, report names, drawn
 * bounds, catalogue paths and screenshot files. Each paint clears the engine's recorded calls
 * before and after, so a frame holds only its own draws.
 */
#include "DrawnScene.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <vector>

#include "DrawnSurvey.h"
#include "SelfCheck.h"
#include "core/render/ClipRect.h"
#include "core/tree/Container.h"
#include "registry/TextureCatalogue.h"

namespace ContentMaker {

// Walks up the parent chain; a node counts as under itself.
bool IsUnder(const Core::CComponent& node, const Core::CComponent& ancestor) {
    if (&node == &ancestor) return true;
    for (Core::THolder<Core::CContainer> parent = node.GetParent(); parent; parent = parent->GetParent())
        if (parent.Get() == &ancestor) return true;
    return false;
}

bool ShownInTree(const Core::CComponent& node) {
    if (!node.IsVisible()) return false;
    // One hidden ancestor hides the node even when its own flag is set.
    for (Core::THolder<Core::CContainer> parent = node.GetParent(); parent; parent = parent->GetParent())
        if (!parent->IsVisible()) return false;
    return true;
}

std::string NodeName(const Core::CComponent& node) {
    int status = 0;
    const char* mangled = typeid(node).name();
    // The unique_ptr frees the buffer that __cxa_demangle allocates; if demangling fails, the
    // mangled name is used.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string text = status == 0 && name ? name.get() : mangled;
    // Strips only a leading "Anims::", so "Anims::CFoo" gives "CFoo".
    return text.rfind("Anims::", 0) == 0 ? text.substr(7) : text;
}

void PaintScene(Platform::HeadlessEngine& engine, Core::CScene& scene, DrawnFrame& frame, const PixelBox& region,
                const std::function<bool(Core::CDrawableBase&)>& keep) {
    frame.Clear();
    // Drops calls left over from earlier renders, so only this scene's draws get painted.
    engine.ClearCalls();
    // A copy: drawing never changes the list, but a drawable may leave it.
    const std::vector<Core::THolder<Core::CDrawableBase>> drawables = scene.GetDrawables();
    for (const auto& drawable : drawables)
        if (!keep || dynamic_cast<Core::CClipRect*>(drawable.Get()) || keep(*drawable)) drawable->Render();
    frame.Paint(engine.Calls(), engine.Textures(), region);
    // Clears again so the next paint starts from no calls.
    engine.ClearCalls();
}

void PaintNode(Platform::HeadlessEngine& engine, Core::CComponent& node, DrawnFrame& frame, const PixelBox& region) {
    const Core::THolder<Core::CScene> scene = node.GetScene();
    // With no scene there is nothing to paint, and the frame is left empty.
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
        // Clip rectangles and drawables outside the node add nothing, and empty bounds are
        // skipped, so a node that draws nothing keeps EmptyBounds.
        if (dynamic_cast<Core::CClipRect*>(drawable.Get()) || !IsUnder(*drawable, node)) continue;
        const Core::Rect b = drawable->GetBounds();
        if (b.IsEmpty()) continue;
        bounds.Extend(b.minX, b.minY);
        bounds.Extend(b.maxX, b.maxY);
    }
    return bounds;
}

std::map<const Core::CTextureResource*, std::string> CataloguePaths() {
    std::map<const Core::CTextureResource*, std::string> paths;
    for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries())
        if (*entry.holder) paths[entry.holder->Get()] = entry.path;
    return paths;
}

bool StandsForSomething(const std::string& path) {
    std::string lower(path);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // With no separator, find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
    // the file name.
    const std::string file = lower.substr(lower.find_last_of("\\/") + 1);
    // In the help folder, every picture counts except scrolls and arrows.
    if (lower.find("\\help\\") != std::string::npos) return file.rfind("scroll", 0) != 0 && file.rfind("arrow", 0) != 0;
    if (file.find("icon") != std::string::npos) return true;
    // The gem and the coin beside a count say what it counts; a mini-game's are its pieces.
    if (lower.find("\\minigames\\") == std::string::npos && (file.rfind("gem", 0) == 0 || file.rfind("coin", 0) == 0))
        return true;
    // A trophy counts, but its back and fill pictures do not.
    return file.rfind("trophy", 0) == 0 && file.find("back") == std::string::npos && file.find("fill") == std::string::npos;
}

std::string Narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text) out += c == L'\n' ? ' ' : c < 128 ? static_cast<char>(c) : '?';
    // Longer texts keep 37 characters plus "...", 40 in all.
    return out.size() > 40 ? out.substr(0, 37) + "..." : out;
}

}  // namespace ContentMaker
