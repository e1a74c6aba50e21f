#include "platform/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Platform {

namespace {

// Mesa's software renderer frees a few MiB at the top of the heap after
// each busy frame; by default glibc hands anything above 128 KiB back to the
// system at once, so every frame faulted fresh pages in again (seven times
// the main thread's time at 2,000 sprites). Freed memory up to this much
// stays for reuse instead.
constexpr int HeapTrimThreshold = 64 << 20;

std::uint64_t g_returns = 0;

}  // namespace

void KeepFreedHeapForReuse() {
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, HeapTrimThreshold);
#endif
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
