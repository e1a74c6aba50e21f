#pragma once
// Counts what the code under a test allocates through operator new while a
// watch lives: the largest single request, the peak of live bytes above
// the level the watch began at, and the bytes requested in all. The test
// binaries replace the global operator new and delete for this (a plain
// malloc and free that keep a count); one watch at a time.
//
// The total bounds the work a call can do with the memory it touches, which
// is how the tests show that damaged input finishes promptly without
// measuring time.

#include <cstddef>

namespace TestSupport {

class AllocationWatch {
public:
    AllocationWatch();
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;

    std::size_t LargestRequest() const;
    std::size_t PeakBytes() const;
    std::size_t TotalBytes() const;
};

}  // namespace TestSupport
