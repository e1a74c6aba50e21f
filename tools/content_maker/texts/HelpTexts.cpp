// Document "Help": the tutorial hints ("tutorial_<n>": level hints 1-10,
// 23 and 25-29, mansion hints 11-22, 24 and 30-38), the hint scroll's own
// captions and the help of every mini-game.
#include "TextDocuments.h"
#include "minigames/MiniGameKinds.h"

namespace ContentMaker {

// Builds the document in two parts. The fixed entries in the initializer come first, in the order
// written. After them comes one help entry per mini-game, in the order MiniGameKinds returns the
// games. MiniGameTexts builds the games' names from that same list, so the Help and Minigames
// documents hold matching ids for each game.
TextDocument HelpTexts() {
    // The tutorial ids run without a gap from tutorial_1 to tutorial_38. tutorial_33 and
    // tutorial_37 carry the same text, so changing one leaves the other as it was. The values of
    // dontShowTutorials and dontShowTutorials2 read as the two halves of one phrase, "Don't show"
    // and "tips again". Rewording one therefore means checking that it still reads on into, or
    // follows from, the other.
    TextDocument document{"Help",
                          {
                              {"tutorial_1", "Customers want the items on their cards: find them in the picture and click them"},
                              {"tutorial_2", "Stuck? Click the hint button, then a name on a card: sea stars close in on that item"},
                              {"tutorial_3", "Hints refill with time, so use them wisely"},
                              {"tutorial_4", "A gem! Collect gems to open new rooms of the mansion"},
                              {"tutorial_5", "Watch for the rainbow fish: click it for a surprise"},
                              {"tutorial_6", "A gem is hidden somewhere in this room, look closely!"},
                              {"tutorial_7", "Half of the time is gone, hurry up!"},
                              {"tutorial_8", "Relaxed mode: there is no clock, so take your time"},
                              {"tutorial_9", "Gems wait in every room: keep your eyes open"},
                              {"tutorial_10", "There it is: click the rainbow fish!"},
                              {"tutorial_11", "These are your gems: collect them in the rooms to open more of the mansion"},
                              {"tutorial_12", "Drag the picture to look around the mansion"},
                              {"tutorial_13", "That's it! Now click Play to explore a room"},
                              {"tutorial_14", "Customers buy your finds at the market: watch your money grow"},
                              {"tutorial_15", "Click an upgrade to see its designs"},
                              {"tutorial_16", "Well done! Buy every upgrade on offer: once all are bought, each room hides a catalog page"},
                              {"tutorial_17", "Quests bring extra rewards: open the quest list"},
                              {"tutorial_18", "Click a quest to read what it asks for"},
                              {"tutorial_19", "Accept a quest, then find its items in the rooms"},
                              {"tutorial_20", "A quest is waiting for you in the quest list"},
                              {"tutorial_21", "These are the items you found and what each one is worth at the market"},
                              {"tutorial_22", "This quest is done: click Complete to collect the reward"},
                              {"tutorial_23", "A catalog page! Click it: it opens the next upgrade of the mansion"},
                              {"tutorial_24", "Pick a wallpaper for your desktop: rooms you have played open more of them"},
                              {"tutorial_25", "Some places change when clicked: look for them in the room"},
                              {"tutorial_26", "Something moved! Click again to see what happened"},
                              {"tutorial_27", "Opened places may hide more items"},
                              {"tutorial_28", "Try clicking closed doors and drawers"},
                              {"tutorial_29", "Every room has places that open"},
                              {"tutorial_30", "You can afford an upgrade: click it to see its designs, and buy every one on offer"},
                              {"tutorial_31", "Hold the mouse button and drag to see the whole mansion"},
                              {"tutorial_32", "Click Play to explore a room"},
                              {"tutorial_33", "Buy what the mansion offers, then play the rooms: each catalog page opens the next upgrade"},
                              // The end hints: every mini-game level has a result (won or
                              // skipped), and then every upgrade item is bought as well.
                              {"tutorial_34", "You have been through every puzzle: play them again any time in the gallery"},
                              {"tutorial_35", "Every puzzle played and every upgrade bought: well done!"},
                              {"tutorial_36", "The whole mansion is restored: well done!"},
                              {"tutorial_37", "Buy what the mansion offers, then play the rooms: each catalog page opens the next upgrade"},
                              {"tutorial_38", "Click the eye to see the whole mansion and every upgrade on offer"},
                              {"clickheretext", "Click here to close"},
                              {"dontShowTutorials", "Don't show"},
                              {"dontShowTutorials2", "tips again"},
                              {"Conversation1_Three", "Bill has something to tell you"},
                          }};
    // Each id takes the game's index field, not its place in the list: a game with index 3 yields
    // "minigame_3_help", matching "minigame_3_name" in the Minigames document. Two games sharing
    // an index would give two entries with one id. An empty list adds no help entries, leaving
    // only the fixed ones above. The text is the game's help field as it stands.
    for (const CMiniGameKind& game : MiniGameKinds())
        document.entries.push_back({"minigame_" + std::to_string(game.index) + "_help", game.help});
    return document;
}

}  // namespace ContentMaker
