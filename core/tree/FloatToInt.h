#pragma once
// Float to int32 toward zero, where a plain conversion would be undefined:
// values beyond the range saturate and NaN gives 0. Every float that comes
// from a file, or from arithmetic on one, goes through it on its way to an
// integer.

#include <cmath>
#include <cstdint>
#include <limits>

namespace Core {

inline std::int32_t TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

}  // namespace Core
