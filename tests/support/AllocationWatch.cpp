/*
 * Replaces every form of global operator new and delete with malloc and free, keeping a running
 * count of live usable bytes at all times so that frees always balance. While a watch exists, each
 * allocation also raises the largest request, the total requested and the peak of live bytes above
 * the level recorded when the watch began. A watch's constructor records that level and zeroes the
 * statistics; its destructor only lowers the watch count.
 */
#include "support/AllocationWatch.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// g_live counts malloc_usable_size, which can exceed the requested size; the same measure is used
// on free so the count returns to its level.
std::atomic<int> g_watches{0};
std::atomic<long long> g_live{0};
std::atomic<long long> g_start{0};
std::atomic<long long> g_peak{0};
std::atomic<std::size_t> g_largest{0};
std::atomic<std::size_t> g_total{0};

void NoteAllocation(void* block, std::size_t requested) {
    const long long size = static_cast<long long>(malloc_usable_size(block));
    const long long live = g_live.fetch_add(size, std::memory_order_relaxed) + size;
    // Outside a watch only the live count moves, so a later watch's starting level stays accurate.
    if (g_watches.load(std::memory_order_relaxed) == 0) return;
    std::size_t largest = g_largest.load(std::memory_order_relaxed);
    // compare_exchange_weak reloads largest on failure, so the loop ends once the stored value is
    // at least this request.
    while (requested > largest && !g_largest.compare_exchange_weak(largest, requested)) {
    }
    g_total.fetch_add(requested, std::memory_order_relaxed);
    long long peak = g_peak.load(std::memory_order_relaxed);
    // This can be negative when blocks from before the watch are freed; the peak starts at 0, so
    // it never records such a drop. For example, a start of 5000 and a live count of 7000 give a
    // peak of 2000.
    const long long above = live - g_start.load(std::memory_order_relaxed);
    while (above > peak && !g_peak.compare_exchange_weak(peak, above)) {
    }
}

}  // namespace

// Replacements of the global allocation functions, every form that a
// library or a sanitizer would otherwise pair with its own.
namespace {

void* Allocate(std::size_t size) {
    // malloc(0) may return null, so a zero-byte request takes one byte, but the statistics record
    // the 0 that was asked for.
    void* block = std::malloc(size ? size : 1);
    if (block) NoteAllocation(block, size);
    return block;
}

void Free(void* block) {
    if (!block) return;
    g_live.fetch_sub(static_cast<long long>(malloc_usable_size(block)), std::memory_order_relaxed);
    std::free(block);
}

}  // namespace

void* operator new(std::size_t size) {
    if (void* block = Allocate(size)) return block;
    // The throwing forms report failure with bad_alloc; the nothrow forms below return null
    // instead.
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* block) noexcept { Free(block); }
void operator delete[](void* block) noexcept { Free(block); }
void operator delete(void* block, std::size_t) noexcept { Free(block); }
void operator delete[](void* block, std::size_t) noexcept { Free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Free(block); }

namespace TestSupport {

AllocationWatch::AllocationWatch() {
    g_start = g_live.load();
    g_peak = 0;
    g_largest = 0;
    g_total = 0;
    ++g_watches;
}

AllocationWatch::~AllocationWatch() { --g_watches; }

std::size_t AllocationWatch::LargestRequest() const { return g_largest.load(); }
std::size_t AllocationWatch::PeakBytes() const { return static_cast<std::size_t>(std::max(g_peak.load(), 0ll)); }
std::size_t AllocationWatch::TotalBytes() const { return g_total.load(); }

}  // namespace TestSupport
