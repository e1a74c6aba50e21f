#include "platform/Random.h"

namespace Platform {
namespace {
std::uint32_t g_state = 1;
}

void SeedRandom(std::uint32_t seed) { g_state = seed; }

int Rand() {
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7FFF);
}

float RandomFloat(float min, float max) {
    return min + (max - min) * (static_cast<float>(Rand()) / static_cast<float>(RandMax));
}

}  // namespace Platform
