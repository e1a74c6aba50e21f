#pragma once
// The shared fonts, one per file name as the caller spells it
// (".\\Fonts\\A.bin" and "Fonts/A.bin" are two fonts). A registered font
// stays loaded until ClearFonts, even when its file failed to load.

#include <string>
#include <unordered_map>

#include "core/fonts/FontBase.h"
#include "core/tree/Holder.h"

namespace Core {

std::unordered_map<std::string, THolder<CFontBase>>& FontRegistry();

// The shared font of the file, loaded on its first request.
THolder<CFontBase> GetFont(const std::string& fileName);
// Releases the registry's fonts (at shutdown, and between tests).
void ClearFonts();

}  // namespace Core
