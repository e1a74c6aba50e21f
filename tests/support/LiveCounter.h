#pragma once
// Test objects that count how many of them are alive, to show that trees
// and lists free what they should.

#include "core/tree/RefCount.h"

namespace CoreTest {

struct LiveCount {
    static int& Value() {
        static int live = 0;
        return live;
    }
};

// Mixed into a test class: counts while the object lives.
struct Counted {
    Counted() { ++LiveCount::Value(); }
    Counted(const Counted&) { ++LiveCount::Value(); }
    ~Counted() { --LiveCount::Value(); }
};

}  // namespace CoreTest
