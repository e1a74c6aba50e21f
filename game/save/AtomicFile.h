#pragma once
// Replacing a file whole: the bytes go into a temporary file in the same
// folder, which is flushed, synced and renamed over the target, so the
// target is at every moment either the old file or the new one.

#include <cstdint>
#include <string>
#include <vector>

// False when any step failed: the reason is in `error`, the temporary file
// is removed and the target is untouched.
bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error);

// Puts a whole file written earlier in the same folder in place of `path`
// the same way: synced, then renamed over it. False with the reason in
// `error`, and `path` untouched, when a step failed.
bool MoveFileIntoPlace(const std::string& from, const std::string& path, std::string& error);
