#pragma once
// The copies kept beside a save file: the last good copy ("<file>.bak"),
// made from the file each save replaces, and damaged files moved aside
// ("<file>.damaged", then "<file>.damaged.1", ...) so that none is lost.

#include <string>

// The previous file becomes path + ".bak", itself replaced atomically (a
// hard link renamed over it, or a copy where links are refused). True when
// there was nothing to keep or it was kept; false with the reason in `error`.
bool KeepPreviousCopy(const std::string& path, std::string& error);

// Renames the file to the first free "<path>.damaged" name and gives that
// name; "" with the reason in `error` when it cannot be moved.
std::string MoveDamagedAside(const std::string& path, std::string& error);

// Removes the temporary files a save killed half-way leaves behind.
void RemoveLeftoverTemporaries(const std::string& path);
