#pragma once
// Reading "gamedata.bin" at start-up.

#include <string>

class CGameData;

// The file the game's static data comes from, in the working folder.
inline constexpr const wchar_t* kGameDataFile = L"gamedata.bin";

// Fills the game data from the file. False when the game cannot run on it:
// missing, empty, cut short or damaged; the data is left empty then (never
// half read) and the file is named in one line: in `error` when given (the
// caller shows it), else reported.
bool ReadGameDataFile(CGameData& data, const std::wstring& path, std::string* error = nullptr);
