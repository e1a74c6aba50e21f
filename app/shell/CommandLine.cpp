/*
 * Splits the program's arguments into its own options and the game's free words, stopping at the
 * first wrong option. Each word not starting with "--" is appended to GameText with one blank
 * between words, and "--frames" consumes the next argument as its count. On an error, Error is set
 * and the result returns at once, with GameText holding only the words read so far.
 */
#include "app/shell/CommandLine.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

// A whole number from 1 to INT_MAX, written in decimal and nothing else.
bool ReadFrameCount(const std::string& word, int& frames) {
    // Only digits pass, so "+5", "-1" and " 5" are refused before strtoll runs.
    if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    const long long value = std::strtoll(word.c_str(), nullptr, 10);
    // errno catches a number too large for long long; "0" fails the lower bound and "3000000000"
    // the upper one.
    if (errno != 0 || value < 1 || value > INT_MAX) return false;
    frames = static_cast<int>(value);
    return true;
}

}  // namespace

CCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CCommandLine result;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (word.rfind("--", 0) != 0) {
            if (!result.GameText.empty()) result.GameText += ' ';
            result.GameText += word;
            continue;
        }
        if (word == "--frames") {
            // A "--frames" with nothing after it reads an empty word, which ReadFrameCount
            // refuses, so the message quotes ''.
            const std::string count = i + 1 < arguments.size() ? arguments[++i] : std::string();
            if (!ReadFrameCount(count, result.Frames)) {
                result.Error = "The option --frames needs a number of frames from 1 up, not '" + count + "'.";
                return result;
            }
            continue;
        }
        result.Error = "Unknown option '" + word + "'. The game knows only --frames N.";
        return result;
    }
    return result;
}
