// Document "FunFactsAndTips": the loading screen's game tips (A1-A22) and
// fun facts (B1-B24) with their two titles (the second spelled as the code
// asks for it).
#include "TextDocuments.h"

namespace ContentMaker {

// Builds the document from two static arrays of string literals: the tips are appended first, then
// the facts, then the two titles, so the entries come in that order with 1-based ids.
TextDocument FunFactAndTipTexts() {
    // The loop below reads exactly 22 tips, so this bound, that loop's count and the number of
    // strings must change together; a string's position in the list decides its id.
    static const char* const tips[22] = {
        "Items on the cards glow once you hover over them",
        "Five quick clicks on items no card wants take your cursor away",
        "Use a hint when you are stuck: it refills with time",
        "Finish a level quickly for a bigger time bonus",
        "Find items quickly one after another for a chain bonus",
        "Gems open new rooms on the map",
        "Quests pay well: accept them whenever you can",
        "Sell items at the market to buy upgrades",
        "The rainbow fish brings good luck when clicked",
        "Catalog pages unlock new upgrade designs",
        "Replay puzzles from the gallery at any time",
        "Relaxed mode has no clock at all",
        "Rare items sell for more at the market",
        "Each upgrade has several designs to choose from",
        "Check the quest list after every level",
        "Open cupboards and drawers: items hide inside",
        "The fairy gives you a free hint",
        "Keep an eye on the clock in timed mode",
        "The map shows which rooms are still locked",
        "Trophies reward many different skills",
        "Your inventory keeps quest items safe",
        "Every room has an extra level to discover",
    };
    // Same rule as the tips: 24 facts, matched by the second loop's count, each numbered by its
    // position.
    static const char* const facts[24] = {
        "An octopus has three hearts",
        "Sea otters hold hands while they sleep",
        "A group of jellyfish is called a smack",
        "Starfish can grow back lost arms",
        "Seahorse fathers carry the babies",
        "Some lighthouses are more than a century old",
        "Old mansions often had secret passages",
        "Chimney sweeps were thought to bring luck",
        "Grandfather clocks were first made in the 1600s",
        "Stained glass gets its colour from metal in the glass",
        "Sea glass takes decades to become smooth",
        "Whales sing songs that change every year",
        "The oldest known key is about 4,000 years old",
        "Carpets were once hung on walls rather than laid on floors",
        "Pianos have more than 200 strings",
        "Sudoku puzzles became popular in newspapers",
        "The first jigsaw puzzles were maps",
        "A dolphin sleeps with one eye open",
        "Crabs can walk in every direction but most prefer sideways",
        "Tangram puzzles use seven flat shapes",
        "Pearls form around a grain inside an oyster",
        "Coral reefs are built by tiny animals",
        "A bell rings longer in cold air",
        "Kites were flown more than 2,000 years ago",
    };
    // Starts with no entries; every push below appends, keeping the order in which the loops and
    // pushes run.
    TextDocument document{"FunFactsAndTips", {}};
    // Ids count from 1: tips[0] becomes "A1" and tips[21] becomes "A22", each paired with that
    // tip's text.
    for (int i = 0; i < 22; ++i) document.entries.push_back({"A" + std::to_string(i + 1), tips[i]});
    // The facts follow the tips under their own letter, so facts[0] is "B1" and facts[23] is
    // "B24".
    for (int i = 0; i < 24; ++i) document.entries.push_back({"B" + std::to_string(i + 1), facts[i]});
    // The titles come after every numbered entry and use fixed ids rather than numbered ones.
    document.entries.push_back({"GameTipTitle", "Game tip"});
    document.entries.push_back({"FunFuctsTitle", "Fun fact"});
    return document;
}

}  // namespace ContentMaker
