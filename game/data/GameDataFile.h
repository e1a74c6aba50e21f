#pragma once
// Reading "gamedata.bin" at start-up.

#include <string>

class CGameData;

// The file the game's static data comes from, in the working folder.
inline constexpr const wchar_t* kGameDataFile = L"gamedata.bin";

// Fills the game data from the file. False when the game cannot run on it:
// missing, empty or damaged; the data is left empty then (never half read)
// and the file is reported by name, the line also in `error` when given. A
// file cut short keeps what it held, is reported the same way and reads true.
bool ReadGameDataFile(CGameData& data, const std::wstring& path, std::string* error = nullptr);
