#pragma once
// Reading "gamedata.bin" at start-up.

#include <string>

class CGameData;

// The file the game's static data comes from, in the working folder.
inline constexpr const wchar_t* kGameDataFile = L"gamedata.bin";

// Fills the game data from the file. A missing file leaves the data as it
// is, silently; a damaged one is reported with its name and leaves the data
// empty, never half read. True when the file was read whole.
bool ReadGameDataFile(CGameData& data, const std::wstring& path);
