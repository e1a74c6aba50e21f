#pragma once
// The project's one random generator: the classic linear congruential
// generator with results 0 to 32767, which the game's chance rolls assume.
// Never the C library's rand(), whose range on Linux is 2^31.

#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace Platform {

constexpr int RandMax = 32767;

void SeedRandom(std::uint32_t seed);        // also drops scripted draws
int Rand();                                 // 0 .. RandMax
float RandomFloat(float min, float max);    // min .. max

// Tests: the next draws of Rand give these values, in order (each taken
// modulo RandMax + 1), before the generator carries on where it stood.
// ScriptRandom({}) drops what is left; ScriptedDrawsLeft tells how many wait.
void ScriptRandom(std::vector<int> values);
size_t ScriptedDrawsLeft();

// Fisher-Yates over the project generator.
template <typename It>
void Shuffle(It first, It last) {
    auto n = std::distance(first, last);
    for (auto i = n - 1; i > 0; --i) {
        auto j = static_cast<decltype(i)>(Rand() % (i + 1));
        using std::swap;
        swap(*(first + i), *(first + j));
    }
}

}  // namespace Platform
