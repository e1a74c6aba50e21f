#pragma once
// CCrashDumpHandler: when the game crashes (a fatal signal, or an exception
// that nothing catches, which ends in std::terminate) it writes a crash
// report with a backtrace into the folder "dump" of its folder (the game
// gives the save folder, so an installed, read-only game tree stays as it
// is), names the file on standard error and ends the process with a
// failure code. The entry point creates it before anything else; the
// handlers stay installed until the process ends.
//
// The report's name: folder + "dump/" + kept name + "_" + day-month-year + "_" +
// hour-minute-second (UTC, no leading zeros) + ".dmp"; a crash in the same
// second as an earlier one replaces that file.

#include <ctime>
#include <string>

class CCrashDumpHandler {
public:
    // The kept name becomes "_" + suffix for a non-empty suffix; the game
    // passes none. The folder ends in "/"; empty is the working folder.
    explicit CCrashDumpHandler(const std::wstring& suffix, const std::string& folder = std::string());
    ~CCrashDumpHandler() = default;
    CCrashDumpHandler(const CCrashDumpHandler&) = delete;
    CCrashDumpHandler& operator=(const CCrashDumpHandler&) = delete;

    // The report's path for a moment given in UTC.
    static std::string DumpFileName(const std::tm& utc);
    // Writes the report now, for the reason given, and tells standard error
    // where it went or why it could not be written. True when it was saved.
    // Safe to call from a signal handler.
    static bool WriteDump(const char* reason);
};
