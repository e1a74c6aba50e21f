#pragma once
// Hands the heap's free pages back to the system. The allocator keeps what
// is freed for reuse, and where a big screen's pictures were freed between
// blocks still in use it cannot give them back by itself: each change of
// screen would leave more of them resident. Called once a closed screen's
// pictures are gone, so that the next screen holds what it uses.

#include <cstdint>

namespace Platform {

void ReturnFreedMemory();
// How many times the memory was handed back so far (tests).
std::uint64_t FreedMemoryReturns();

}  // namespace Platform
