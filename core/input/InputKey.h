#pragma once
// Key codes as the engine reports them: Windows virtual-key codes, with the
// left mouse button as 1.

#include <cstdint>

namespace Core::Input {

using Key = std::uint32_t;

}  // namespace Core::Input
