#pragma once
// What the fuzz harnesses share. Each harness is one entry point,
// LLVMFuzzerTestOneInput, that hands its input to one reader of outside
// data the way the game does. Readers that open files by name get the
// input as a file below a scratch content root; readers that draw get a
// headless engine with a device over it. The debug sink is silenced, but
// every message is still formed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// libFuzzer's entry; the replay driver builds each harness under a name of
// its own (VT_FUZZ_ENTRY_NAME) so that one program holds them all.
#ifndef VT_FUZZ_ENTRY_NAME
#define VT_FUZZ_ENTRY_NAME LLVMFuzzerTestOneInput
#endif
#define VT_FUZZ_ENTRY extern "C" int VT_FUZZ_ENTRY_NAME(const std::uint8_t* data, std::size_t size)

namespace Fuzz {

// Once per process: a fresh scratch folder as content root (removed at
// exit), a headless engine and device, silent diagnostics, no audio.
void Prepare();

// The scratch folder, the content root.
const std::string& ScratchFolder();

// Writes the bytes to a file below the content root, folders made. A
// harness writes the same names on every input, so the resolver's cached
// folder listings stay true.
void WriteContent(const std::string& relative, const std::string& bytes);

std::string AsString(const std::uint8_t* data, std::size_t size);
std::vector<std::uint8_t> AsBytes(const std::uint8_t* data, std::size_t size);

// The input cut at its first `parts - 1` zero bytes (XML holds none): the
// parts of a harness that reads several files; missing parts are empty.
std::vector<std::string> SplitAtZeros(const std::uint8_t* data, std::size_t size, std::size_t parts);

}  // namespace Fuzz
