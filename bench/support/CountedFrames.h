#pragma once
// The instruction count of a benchmark: run under
//   valgrind --tool=callgrind --collect-atstart=no
// only the code inside a CountedFrames scope is counted, so the total in
// callgrind's output divided by the frames is the cost of one frame, free
// of set-up and of the machine's load. Outside valgrind it costs nothing.

#include <valgrind/callgrind.h>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace Bench {

class CountedFrames {
public:
    CountedFrames() { CALLGRIND_TOGGLE_COLLECT; }
    ~CountedFrames() { CALLGRIND_TOGGLE_COLLECT; }
    CountedFrames(const CountedFrames&) = delete;
    CountedFrames& operator=(const CountedFrames&) = delete;
};

// The value after `name` on the command line ("--frames 50"), if given.
inline std::optional<const char*> OptionValue(int argc, char** argv, const char* name) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
    return std::nullopt;
}

}  // namespace Bench
