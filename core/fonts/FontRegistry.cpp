#include "core/fonts/FontRegistry.h"

#include "core/fonts/BitmapFont.h"

namespace Core {

std::unordered_map<std::string, THolder<CFontBase>>& FontRegistry() {
    static std::unordered_map<std::string, THolder<CFontBase>> registry;
    return registry;
}

THolder<CFontBase> GetFont(const std::string& fileName) {
    auto& registry = FontRegistry();
    auto found = registry.find(fileName);
    if (found != registry.end()) return found->second;
    THolder<CFontBase> font = CBitmapFont::Create(fileName);
    registry.emplace(fileName, font);
    return font;
}

void ClearFonts() {
    // Moved out first, so a font's destructor never sees a half-cleared map.
    auto fonts = std::move(FontRegistry());
    FontRegistry().clear();
}

}  // namespace Core
