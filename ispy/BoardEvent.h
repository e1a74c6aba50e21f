#pragma once
// The codes of the board's events. The level's rules talk to each other only
// through these: a rule subscribes to codes, and the board delivers each
// event first to the code's own subscribers, then to those of BE_Any.
// Codes 2 and 14 are not used.

namespace ISpy {

enum BoardEvent : int {
    BE_None = 0,                 // never sent: the code of a rule that takes no events
    BE_Any = 1,                  // subscribing to it means every event
    BE_BoardClicked = 3,         // point: a click on the picture
    BE_ItemClicked = 4,          // object: the item found
    BE_ItemCollected = 5,        // object: the found item, faded out
    BE_HintFound = 6,            // object: the hint pick-up clicked
    BE_HintCollected = 7,        // object: the hint pick-up, flown away
    BE_FairyFound = 8,           // object: the fairy clicked
    BE_WrongClick = 9,           // object: what was clicked, or none
    BE_DiamondFound = 10,        // object: the diamond clicked
    BE_FoundItemClicked = 11,    // object: an item found before
    BE_ClickPenalty = 12,        // empty: a click penalty starts
    BE_HintRequested = 13,       // empty: the hint button (or its cheat key) pressed
    BE_Code15 = 15,              // object: the card item the hint is to show; extras: the card's position
    BE_LevelComplete = 16,       // empty: the level won (every card complete)
    BE_TimeOut = 17,             // empty: the level's time used up, the level lost
    BE_AddMoney = 18,            // number: the amount
    BE_CardItemFound = 19,       // point: the item; extras: price and bonus
    BE_HudClicked = 20,          // point: a click on the HUD
    BE_Code21 = 21,              // empty: a HUD click that chose no card item (ends a hint's choice)
    BE_FindRandomItem = 22,      // empty: the cheat key asks an item to be found
    BE_LevelStarted = 23,        // empty: the level set up and running
    BE_Code24 = 24,              // empty: a hint's stars have closed in on the item
    BE_HalfTimePassed = 25,      // point: the HUD clock
    BE_SkillBonus = 26,          // number: the bonus
    BE_ChainBonus = 27,          // number: the bonus
    BE_MouseMove = 28,           // point: the cursor
    BE_InteractiveOn = 29,       // empty: switch the room's switchable part on
    BE_InteractiveOff = 30,      // empty: switch it off
    BE_Code31 = 31,              // empty: a hint's choice starts, the cards light under the mouse
    BE_Code32 = 32,              // empty: the hint's choice ends
    BE_CatalogFound = 33,        // object: the catalog page
    BE_Code34 = 34,              // point: where the large rainbow fish is, for the tutorial to point at
    BE_Code35 = 35,              // empty: the tutorial step about the fish gone, the fish swims on
    BE_GoodSold = 36,            // number: the amount
    BE_Code37 = 37,              // empty: the switchable part switched on by a click or the fish
    BE_Code38 = 38,              // object: the switched-on zone clicked, switching it off
    BE_Code39 = 39,              // number: the tutorial step opened
    BE_RainbowFishClicked = 40,  // object: the fish
};

}  // namespace ISpy
