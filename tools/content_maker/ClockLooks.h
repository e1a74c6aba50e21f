#pragma once
// The level clock's pictures, drawn so that its scene reads as a clock: the
// scene lays a light face of two half-disc masks over the dial, turns
// tinted half-disc wedges between and above them so the elapsed part fills
// like a pie chart from twelve o'clock, turns a dark hand over the pie, and
// lays its top plate over it all. Each picture is centred on the dial's
// centre, as its sprite is.

#include <string>

#include "PicturePainter.h"

namespace ContentMaker {

// The dial: a ring in the folder's tint, clear outside its circle.
RgbaImage PaintClockDial(int width, int height);
// A mask: the left half of a disc in the face's colour, clear elsewhere.
// The scene mirrors it to cover either half.
RgbaImage PaintClockMask(int width, int height);
// A wedge: the right half of a white disc, clear elsewhere; the scene tints
// and turns it.
RgbaImage PaintClockWedge(int width, int height);
// The hand: a dark needle pointing up, its pivot 12 pixels above its foot.
RgbaImage PaintClockHand(int width, int height);

// The top plate's round window over the dial, in its pixels: the plate
// lies 33 pixels left and 4 up of the dial's centre.
struct ClockWindow {
    float centreX = 0, centreY = 0, radius = 0;
};
ClockWindow ClockTopWindow(int width, int height);

}  // namespace ContentMaker
