#pragma once
// The codes of the board's events. The level's rules talk to each other only
// through these: a rule subscribes to codes, and the board delivers each
// event first to the code's own subscribers, then to those of BE_Any.
// Codes 2 and 14 are not used.

namespace ISpy {

enum BoardEvent : int {
    BE_None = 0,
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
    BE_ClickPenalty = 12,
    BE_HintRequested = 13,
    BE_Code15 = 15,              // object: a card's first item; extras: the card's position
    BE_LevelComplete = 16,
    BE_TimeOut = 17,
    BE_AddMoney = 18,            // number: the amount
    BE_CardItemFound = 19,       // point: the item; extras: price and bonus
    BE_HudClicked = 20,          // point: a click on the HUD
    BE_Code21 = 21,
    BE_FindRandomItem = 22,
    BE_LevelStarted = 23,
    BE_Code24 = 24,
    BE_HalfTimePassed = 25,      // point: the HUD clock
    BE_SkillBonus = 26,          // number: the bonus
    BE_ChainBonus = 27,          // number: the bonus
    BE_MouseMove = 28,           // point: the cursor
    BE_InteractiveOn = 29,
    BE_InteractiveOff = 30,
    BE_Code31 = 31,
    BE_Code32 = 32,
    BE_CatalogFound = 33,        // object: the catalog page
    BE_Code34 = 34,              // point
    BE_Code35 = 35,
    BE_GoodSold = 36,            // number: the amount
    BE_Code37 = 37,
    BE_Code38 = 38,              // object: the zone clicked
    BE_Code39 = 39,              // number: the tutorial page
    BE_RainbowFishClicked = 40,  // object: the fish
};

}  // namespace ISpy
