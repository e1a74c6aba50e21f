/*
 * Tests the platform's seeded generator: a fixed sequence from seed 1, draws within 0..32767,
 * floats within range, a shuffle that is a permutation, and scripted draws served before the
 * seeded sequence. The generator's state is global, so each case seeds before drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/Random.h"

TEST(Random, ClassicSequenceFromSeedOne) {
    Platform::SeedRandom(1);
    // Fixing the first three draws from seed 1 makes any change to the generator's formula fail
    // here.
    EXPECT_EQ(Platform::Rand(), 41);
    EXPECT_EQ(Platform::Rand(), 18467);
    EXPECT_EQ(Platform::Rand(), 6334);
}

TEST(Random, StaysWithinFifteenBits) {
    Platform::SeedRandom(12345);
    int highest = 0;
    for (int i = 0; i < 200000; ++i) highest = std::max(highest, Platform::Rand());
    EXPECT_LE(highest, 32767);
    // 200000 draws are enough to come near the top of the range, so a generator limited to fewer
    // bits would fail.
    EXPECT_GE(highest, 32000);  // the whole range is reached
}

TEST(Random, FloatInRangeAndShuffleIsAPermutation) {
    Platform::SeedRandom(7);
    for (int i = 0; i < 1000; ++i) {
        float f = Platform::RandomFloat(2.0f, 3.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 3.0f);
    }
    std::vector<int> v(50);
    std::iota(v.begin(), v.end(), 0);
    auto shuffled = v;
    Platform::Shuffle(shuffled.begin(), shuffled.end());
    // The seed is fixed, so the order is the same every run; with 50 elements, getting back the
    // input order would mean the shuffle did nothing.
    EXPECT_NE(shuffled, v);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, v);
}

TEST(Random, ScriptedDrawsComeFirstThenTheSequenceCarriesOn) {
    Platform::SeedRandom(1);
    Platform::ScriptRandom({5, 32767, 32768, -1});
    EXPECT_EQ(Platform::ScriptedDrawsLeft(), 4u);
    EXPECT_EQ(Platform::Rand(), 5);
    EXPECT_EQ(Platform::Rand(), 32767);
    // 32768 gives 0 and -1 gives 32767, as keeping only the low fifteen bits would.
    EXPECT_EQ(Platform::Rand(), 0);      // kept within the range
    EXPECT_EQ(Platform::Rand(), 32767);
    // Scripted draws do not advance the seeded sequence, which carries on from its first value.
    EXPECT_EQ(Platform::Rand(), 41);     // the seeded sequence, untouched
    Platform::ScriptRandom({7});
    // Seeding throws away the scripted draw still waiting.
    Platform::SeedRandom(1);             // a seed drops what is left
    EXPECT_EQ(Platform::ScriptedDrawsLeft(), 0u);
    EXPECT_EQ(Platform::Rand(), 41);
}
