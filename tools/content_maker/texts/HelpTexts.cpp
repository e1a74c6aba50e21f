// Document "Help": the tutorial hints ("tutorial_<n>": level hints 1-10,
// 23 and 25-29, mansion hints 11-22, 24 and 30-38), the hint scroll's own
// captions and the help of every mini-game.
#include "GameNames.h"
#include "TextDocuments.h"

namespace ContentMaker {

TextDocument HelpTexts() {
    TextDocument document{"Help",
                          {
                              {"tutorial_1", "Customers want the items on their cards: find them in the picture and click them"},
                              {"tutorial_2", "Stuck? Click the hint button and a wanted item will sparkle"},
                              {"tutorial_3", "Hints refill with time, so use them wisely"},
                              {"tutorial_4", "A gem! Collect gems to open new rooms of the mansion"},
                              {"tutorial_5", "Watch for the rainbow fish: click it for a surprise"},
                              {"tutorial_6", "A gem is hidden somewhere in this room, look closely!"},
                              {"tutorial_7", "Half of the time is gone, hurry up!"},
                              {"tutorial_8", "Relaxed mode: there is no clock, so take your time"},
                              {"tutorial_9", "Gems wait in every room: keep your eyes open"},
                              {"tutorial_10", "There it is: click the rainbow fish!"},
                              {"tutorial_11", "Welcome to the mansion! This is where your adventure begins"},
                              {"tutorial_12", "Click Play to explore a room"},
                              {"tutorial_13", "Sell the items you found at the market"},
                              {"tutorial_14", "Spend your money on upgrades to restore the mansion"},
                              {"tutorial_15", "Click an upgrade to see its designs"},
                              {"tutorial_16", "Quests bring extra rewards: open the quest list"},
                              {"tutorial_17", "Accept a quest, then find its items in the rooms"},
                              {"tutorial_18", "Your inventory keeps every item you found"},
                              {"tutorial_19", "The map shows every room of the mansion"},
                              {"tutorial_20", "Open a new room with gems"},
                              {"tutorial_21", "These are your results: click Send to collect your earnings"},
                              {"tutorial_22", "This quest is done: click Complete to collect the reward"},
                              {"tutorial_23", "A catalog page! Click it to unlock a new design"},
                              {"tutorial_24", "Trophies show everything you achieved"},
                              {"tutorial_25", "Some places open when clicked: try the closed cupboard"},
                              {"tutorial_26", "Something moved! Click again to see what happened"},
                              {"tutorial_27", "Opened places may hide more items"},
                              {"tutorial_28", "Try clicking closed doors and drawers"},
                              {"tutorial_29", "Every room has places that open"},
                              {"tutorial_30", "A customer is waiting at the market"},
                              {"tutorial_31", "New designs are ready in the upgrade book"},
                              {"tutorial_32", "Puzzles wait in the gallery: play them again any time"},
                              {"tutorial_33", "A new room waits for you on the map"},
                              {"tutorial_34", "Visit the market often: prices change"},
                              {"tutorial_35", "Complete quests to meet the mansion's friends"},
                              {"tutorial_36", "Rare items fetch a better price"},
                              {"tutorial_37", "The more you restore, the more visitors come"},
                              {"tutorial_38", "Well done! The mansion is looking better every day"},
                              {"clickheretext", "Click here to close"},
                              {"dontShowTutorials", "Don't show"},
                              {"dontShowTutorials2", "tips again"},
                              {"Conversation1_Three", "Bill has something to tell you"},
                          }};
    for (const MiniGameKind& game : MiniGameKinds())
        document.entries.push_back({"minigame_" + std::to_string(game.index) + "_help", game.help});
    return document;
}

}  // namespace ContentMaker
