#pragma once
// The copies kept beside a save file: the last good copy ("<file>.bak"),
// made from the file each save replaces, and damaged files kept aside
// ("<file>.damaged", then "<file>.damaged.1", ...) so that none is lost.

#include <cstdint>
#include <string>
#include <vector>

// The previous file becomes path + ".bak", itself replaced atomically (a
// hard link renamed over it, or a copy where links are refused). True when
// there was nothing to keep or it was kept; false with the reason in `error`.
bool KeepPreviousCopy(const std::string& path, std::string& error);

// Keeps the damaged file at `path` under the first free "<path>.damaged"
// name without taking it from its own name, which keeps it until a whole
// file replaces it: a hard link, or a copy of `bytes` (the file as read;
// null when it could not be read) where links are refused. A file kept
// there already by a load cut short keeps that name. Gives the name; ""
// with the reason in `error` when it cannot be kept.
std::string KeepDamagedCopy(const std::string& path, const std::vector<std::uint8_t>* bytes, std::string& error);

// The last of the "<path>.damaged" names in use; "" when none is.
std::string NewestDamagedCopy(const std::string& path);

// Removes the temporary files a save killed half-way leaves behind.
void RemoveLeftoverTemporaries(const std::string& path);
