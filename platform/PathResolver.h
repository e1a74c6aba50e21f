#pragma once
// Content paths are written as the game writes them: backslashes, a leading
// ".\\", any letter case. The resolver turns them into real paths below the
// content root: separators normalised, "./" dropped, an exact match tried
// first, then a case-blind match per segment from cached directory listings.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/ContentPathName.h"

namespace Platform {

// The folder content paths are relative to; the working folder by default.
void SetContentRoot(const std::filesystem::path& root);
std::filesystem::path GetContentRoot();

// The real path of an existing file or folder, or nothing. A miss is
// reported once per path on the debug sink. Absolute paths are tried as given;
// a relative one whose ".." segments climb above the content root is a miss.
std::optional<std::filesystem::path> ResolvePath(const std::string& path);
std::optional<std::filesystem::path> ResolvePath(const std::wstring& path);

// Same as ResolvePath but silent on a miss (for optional files such as
// fallbacks the caller tries in turn).
std::optional<std::filesystem::path> FindPath(const std::string& path);

// Whether a content file is there, answered from the cached listing of its
// folder (case-blind, silent): one check that the folder has not changed,
// no probe of the file. For series of numbered files, whose end is the
// first number missing.
bool IsListedContentFile(const std::string& path);

// A path to write to: the folders that exist are matched case-blind, the
// rest (and the file name) are kept as written. Empty for a relative path
// that climbs above the content root.
std::filesystem::path PathForWriting(const std::string& path);

// Forgets cached listings and reported misses (tests, and after the game
// writes into its content tree).
void ClearPathCache();

}  // namespace Platform
