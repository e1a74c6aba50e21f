#pragma once
// What becomes of the heap's freed memory. While a screen runs it stays for
// reuse: frames free and take back the same few MiB. When a screen closes it
// goes back to the system: the allocator keeps what is freed, and where a big
// screen's pictures were freed between blocks still in use it cannot give
// them back by itself, so each change of screen would leave more resident.

#include <cstdint>

namespace Platform {

// Once, before the first frame: freed memory up to 64 MiB stays for reuse.
void KeepFreedHeapForReuse();
// Called once a closed screen's pictures are gone, so that the next screen
// holds what it uses.
void ReturnFreedMemory();
// How many times the memory was handed back so far (tests).
std::uint64_t FreedMemoryReturns();

}  // namespace Platform
