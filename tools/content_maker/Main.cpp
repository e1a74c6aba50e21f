// make_content <output folder> [--fonts <folder>] [--jobs <n>]
// Makes the sample content tree; on failure prints each error (naming its
// file) and exits with 1.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ContentMaker.h"

// Reads the command line, makes the content and reports the result. "--fonts" and "--jobs" each
// take the next argument. The job count is raised to at least 1, so "--jobs abc" (atoi gives 0)
// runs one thread. The first argument not starting with "--" is the output folder. A second such
// argument, an unknown option, an option with nothing after it, or no output folder at all prints
// the usage and returns 2. Each error from MakeContent is printed and the program returns 1; on
// success it prints the folder and the elapsed seconds.
int main(int argc, char** argv) {
    ContentMaker::MakeOptions options;
    options.fontFolder = "/usr/share/fonts/truetype/dejavu";
    options.threads = ContentMaker::DefaultThreadCount();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--fonts" && i + 1 < argc) options.fontFolder = argv[++i];
        else if (arg == "--jobs" && i + 1 < argc) options.threads = std::max(1, std::atoi(argv[++i]));
        else if (options.output.empty() && arg.rfind("--", 0) != 0) options.output = arg;
        else {
            std::fprintf(stderr, "usage: %s <output folder> [--fonts <folder>] [--jobs <n>]\n", argv[0]);
            return 2;
        }
    }
    if (options.output.empty()) {
        std::fprintf(stderr, "usage: %s <output folder> [--fonts <folder>] [--jobs <n>]\n", argv[0]);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const auto errors = ContentMaker::MakeContent(options);
    for (const std::string& error : errors) std::fprintf(stderr, "make_content: %s\n", error.c_str());
    if (!errors.empty()) return 1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("make_content: the sample content is in %s (%.1f s)\n", options.output.string().c_str(), seconds);
    return 0;
}
