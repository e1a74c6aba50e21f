/*
 * Rand hands out scripted values first, then steps a linear congruential state.
 */
#include "platform/Random.h"

namespace Platform {
namespace {
std::uint32_t g_state = 1;
// Stored reversed, so pop_back yields them in the order given.
std::vector<int> g_script;  // waiting values, the next one last
}

void SeedRandom(std::uint32_t seed) {
    g_state = seed;
    g_script.clear();
}

void ScriptRandom(std::vector<int> values) { g_script.assign(values.rbegin(), values.rend()); }

size_t ScriptedDrawsLeft() { return g_script.size(); }

int Rand() {
    if (!g_script.empty()) {
        const int value = g_script.back();
        g_script.pop_back();
        // Wraps negatives into range: -1 becomes 32767.
        return ((value % (RandMax + 1)) + RandMax + 1) % (RandMax + 1);
    }
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7FFF);
}

float RandomFloat(float min, float max) {
    return min + (max - min) * (static_cast<float>(Rand()) / static_cast<float>(RandMax));
}

}  // namespace Platform
