/*
 * Table-driven check of ParseCommandLine. "--frames" takes a positive count and rejects a missing,
 * zero, negative, partly numeric or overflowing value. Any other "--" option is an error, while
 * every other argument, single-dash ones included, is joined with spaces into GameText.
 */
#include <gtest/gtest.h>

#include "app/shell/CommandLine.h"

TEST(CommandLine, OurOptionsAreTakenAndTheRestIsKeptWhole) {
    struct Case {
        std::vector<std::string> arguments;
        std::string gameText;
        int frames;
        std::string errorPart;  // empty: no error
    } cases[] = {
        {{}, "", 0, ""},
        {{"Attic_1_1"}, "Attic_1_1", 0, ""},
        {{"a", "--frames", "300", "b c"}, "a b c", 300, ""},
        {{"--frames", "1"}, "", 1, ""},
        {{"--frames"}, "", 0, "not ''"},
        {{"--frames", "0"}, "", 0, "not '0'"},
        {{"--frames", "-5"}, "", 0, "not '-5'"},
        {{"--frames", "12x"}, "", 0, "not '12x'"},
        {{"--frames", "99999999999"}, "", 0, "not '99999999999'"},
        {{"--window"}, "", 0, "Unknown option '--window'"},
        {{"-frames", "3"}, "-frames 3", 0, ""},  // one dash is the game's
    };
    for (const Case& c : cases) {
        const CCommandLine line = ParseCommandLine(c.arguments);
        if (c.errorPart.empty()) {
            EXPECT_EQ(line.Error, "");
            EXPECT_EQ(line.GameText, c.gameText);
            EXPECT_EQ(line.Frames, c.frames);
        } else {
            EXPECT_NE(line.Error.find(c.errorPart), std::string::npos) << line.Error;
        }
    }
}
