#pragma once
// The core's name for decoding UTF-8 into a wide text; the one converter
// lives beside its inverse in platform/WideString.h.

#include <string>

#include "platform/WideString.h"

namespace Core {

inline std::wstring Utf8ToWide(const std::string& text) { return Platform::Utf8ToWide(text); }

}  // namespace Core
