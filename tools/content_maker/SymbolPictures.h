#pragma once
// Pictures that stand for a thing the player must recognise at a glance: a
// coin, a pile of coins, a gem or a heap of gems, a wrapped present (an item
// reward), the rainbow fish, a sea star, tufts of grass, photo corners and
// the soft shadow round the wallpaper preview. Each is drawn on clear ground
// with a dark outline, so that it reads over any panel beneath it.

#include "PicturePainter.h"

namespace ContentMaker {

RgbaImage PaintCoin(int width, int height);
RgbaImage PaintCoinPile(int width, int height);
RgbaImage PaintGem(int width, int height);
RgbaImage PaintGems(int width, int height);
RgbaImage PaintPresent(int width, int height);
RgbaImage PaintRainbowFish(int width, int height);
RgbaImage PaintSeaStar(int width, int height);
// Blades of grass along the bottom of the picture, clear above them: a
// corner decoration that hides little of what lies beneath it.
RgbaImage PaintGrass(int width, int height);
// An album's four photo corners, clear everywhere else: the picture they
// hold shows whole between them.
RgbaImage PaintPhotoCorners(int width, int height);
// A warm light, even over the picture and soft at its edges, that lets
// what lies beneath it read through.
RgbaImage PaintSoftLight(int width, int height);
// A room's lamp light: a warm glow, brightest in the middle and clear at the
// edges, faint enough everywhere that the items and their names beneath it
// read and take clicks through it.
RgbaImage PaintRoomLight(int width, int height);
// The mansion's eye button lit under the mouse: the same glow, brighter,
// over the eye it lights.
RgbaImage PaintEyeLight(int width, int height);
// A warm glow, `brightest` in alpha in the middle and clear at the edges.
RgbaImage PaintRadialLight(int width, int height, float brightest);
// What a room shows through its openings, waving over its picture (the sea,
// the sky): a wash of `tint` with soft bands the wave sways, the room's
// picture reading through it everywhere and clear at its edges, so that no
// edge of it stands on the room like the edge of a picture of its own.
RgbaImage PaintRoomBack(int width, int height, Colour tint);
// A shadow that lies round a picture of `innerWidth` x `innerHeight`
// centred in it, clear over that picture.
RgbaImage PaintShadowRound(int width, int height, int innerWidth, int innerHeight);

}  // namespace ContentMaker
