#pragma once
// The command line: words beginning "--" are the program's own options
// ("--frames N": draw N frames, then shut down as usual); every other word
// belongs to the game, and they are kept whole, joined by blanks, in the
// profile store (a level named there is opened directly, in test mode).

#include <string>
#include <vector>

struct CCommandLine {
    std::string GameText;  // the game's words, joined by blanks
    int Frames = 0;        // 0: run until the game ends
    std::string Error;     // not empty when an option is wrong
};

// The arguments without the program's own name.
CCommandLine ParseCommandLine(const std::vector<std::string>& arguments);
