#pragma once
// Where the scenes of some mini-games draw their pictures, read from the
// generated scene classes themselves (built without pictures, which they do
// not need for their layout): the painters fit each picture to what its
// scene lays over it, under it and beside it, and nothing here is a copy of
// a scene's numbers. Read once, on the first call, which must come from the
// main thread (AddCataloguePictureJobs makes it): scene builds are not made
// for worker threads. Afterwards the result is shared read-only.

#include <map>
#include <string>
#include <vector>

namespace ContentMaker {

// A picture as its scene draws it: centre and drawn size, in the
// coordinates the comment of each field names.
struct DrawnBox {
    float x = 0, y = 0, width = 0, height = 0;
    float Left() const { return x - width / 2; }
    float Top() const { return y - height / 2; }
};

struct SudokuScene {
    DrawnBox page;                   // the newspaper picture, in the root's coordinates
    DrawnBox masthead;               // the newspaper's name, likewise
    std::vector<DrawnBox> cells;     // the 81 cells in reading order, as the core lays them out
    DrawnBox pickerDigits;           // the picker's picture of the digits, around the picker's origin
    std::vector<DrawnBox> pickerFields;  // its ten fields: digits 1 to 9, then clear
};

struct SliderScene {
    DrawnBox back;          // the box's back picture, in the box's coordinates
    DrawnBox rim;           // the box's rim over it (its top), likewise
    float gridX = 0, gridY = 0;  // the block grid's place in the box's coordinates
    float exitX = 0, exitY = 0;  // where the key leaves, in the grid place's coordinates
};

struct PianoScene {
    DrawnBox front;                 // the music box's front, in the piano scene's coordinates
    DrawnBox cabinet;               // the drawers' cabinet behind it
    std::vector<DrawnBox> drawers;  // the drawer fronts, drawer 1 first
    std::vector<DrawnBox> candles;  // the candles' places, left to right
    DrawnBox unlit, lit;            // a candle's two pictures, around its place
};

struct JigsawBoard {
    std::string word;              // the object word: piece n shows "<word><n>.png"
    std::vector<DrawnBox> pieces;  // at their places in the whole object, piece n at [n - 1]
    DrawnBox shadow;               // the board under them
};

struct TwoMatchScene {
    float boardX = 0, boardY = 0;    // the board's first chip, in the root's coordinates
    float ordersX = 0, ordersY = 0;  // the first order, likewise
};

struct MiniGameScenes {
    DrawnBox playArea;  // the frame's play area, in the coordinates of a game's root (the screen's centre)
    float helpLine = 0;  // the y of the frame's help line, likewise
    // Where each spot-the-difference overlay can be seen: the part of its
    // picture that lies on its pair's base (as differenceBases keeps it) and
    // that neither its level's divider nor the counter plate hides, in the
    // overlay picture's own pixels; by catalogue path (forward slashes, no
    // leading "./").
    std::map<std::string, DrawnBox> differenceOverlays;
    // The part of each pair's base picture that lies inside the play area in
    // both places its level draws it, in the base picture's own pixels; by
    // catalogue path, as above.
    std::map<std::string, DrawnBox> differenceBases;
    // The part of the divider between the pictures that lies inside the play
    // area in every level, in the divider picture's own pixels.
    DrawnBox differenceDivider;
    SudokuScene sudoku;
    SliderScene slider;
    PianoScene piano;
    std::vector<JigsawBoard> jigsaw;  // by level
    TwoMatchScene twoMatch;
};

const MiniGameScenes& ReadMiniGameScenes();

// Pixel columns [left, right) and rows [top, bottom) of a picture.
struct PictureSpan {
    float left = 0, top = 0, right = 0, bottom = 0;
    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
};

// The part of a picture `width` x `height` pixels, drawn at `placed` in the
// coordinates of a game's root, that lies inside the frame's play area, in
// whole pixels of the picture. A picture the player must see keeps its art
// to it: beyond it lie the frame's band, the help line and the buttons.
PictureSpan InsidePlayArea(const DrawnBox& placed, int width, int height);

}  // namespace ContentMaker
