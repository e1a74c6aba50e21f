#pragma once
// The resident set of a process, from /proc.

#include <sys/types.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace Bench {

// In MiB, or a negative number once the process is gone.
inline double ResidentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return -1;
}

}  // namespace Bench
