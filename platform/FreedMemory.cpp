#include "platform/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Platform {

namespace {
std::uint64_t g_returns = 0;
}

void ReturnFreedMemory() {
    ++g_returns;
#if defined(__GLIBC__)
    // Every arena, and the free pages inside the heap too, not only its top.
    malloc_trim(0);
#endif
}

std::uint64_t FreedMemoryReturns() { return g_returns; }

}  // namespace Platform
