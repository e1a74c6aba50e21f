#pragma once
// The user's home folder, for the folders the game keeps or finds there.

#include <cstdlib>
#include <string>

// $HOME when it is an absolute path; "" otherwise. A relative or empty
// value would put the player's files below whatever the working folder
// happens to be, so it counts as no home at all.
inline std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    return home && home[0] == '/' ? std::string(home) : std::string();
}
