// Replays files through the harnesses without libFuzzer, so that the
// normal build, with any compiler, runs every harness over its seeds and
// over the files fuzzing once found (CTest does, as FuzzReplay.<name>):
//
//     fuzz_replay <harness> <file or folder>...
//
// A harness that crashes fails the run; under the sanitizer build any
// report does.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/ReplayHarnesses.h"

namespace {

std::vector<std::filesystem::path> FilesOf(const std::filesystem::path& path) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(path)) {
        for (const auto& entry : std::filesystem::directory_iterator(path))
            if (entry.is_regular_file()) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
    } else if (std::filesystem::is_regular_file(path)) {
        files.push_back(path);
    }
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: fuzz_replay <harness> <file or folder>...\n");
        return 2;
    }
    const std::string name = argv[1];
    const auto* harness = std::find_if(std::begin(kReplayHarnesses), std::end(kReplayHarnesses),
                                       [&](const ReplayHarness& h) { return name == h.name; });
    if (harness == std::end(kReplayHarnesses)) {
        std::fprintf(stderr, "fuzz_replay: no harness '%s'\n", name.c_str());
        return 2;
    }
    int replayed = 0;
    for (int a = 2; a < argc; ++a) {
        const std::vector<std::filesystem::path> files = FilesOf(argv[a]);
        if (files.empty()) {
            std::fprintf(stderr, "fuzz_replay: nothing to replay in '%s'\n", argv[a]);
            return 2;
        }
        for (const auto& file : files) {
            std::ifstream in(file, std::ios::binary);
            const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            harness->run(bytes.data(), bytes.size());
            ++replayed;
        }
    }
    std::printf("%s: %d input(s) replayed\n", name.c_str(), replayed);
    return 0;
}
