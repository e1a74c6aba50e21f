#pragma once
// The state of a level's board, and the lock values that pause parts of it.

namespace ISpy {

enum BoardState : int {
    BS_NotStarted = 0,  // the rules are not updated yet
    BS_Playing = 1,
    BS_Won = 2,
    BS_Lost = 3,
};

// Lock values are held in a list (a value may be held several times) and
// ORed into the board's lock mask; these are the bits the board and the
// game screen test, and the values the level adds.
enum BoardLock : int {
    BL_MainWorker = 1,   // the main worker stands still
    BL_Strategies = 2,   // the rules get no update (the workers still run)
    BL_BoardInput = 4,   // no board clicks, no cursor moves
    BL_Buttons = 32,     // the hint and menu buttons do nothing
    BL_LevelWon = 36,    // BL_Buttons and BL_BoardInput together
    BL_Effects = 128,    // the effects worker stands still
};

}  // namespace ISpy
