#include "ClockLooks.h"

#include <algorithm>
#include <cmath>

namespace ContentMaker {

namespace {

const Colour kFace{246, 240, 222, 255};
const Colour kRing{92, 84, 130, 255};
const Colour kInk{35, 30, 45, 255};

bool InDisc(float x, float y, float cx, float cy, float r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

}  // namespace

RgbaImage PaintClockDial(int width, int height) {
    RgbaImage image(width, height);
    const float cx = width / 2.0f, cy = height / 2.0f, r = std::min(width, height) / 2.0f;
    FillShape(image, Shade(kRing, 0.6f), [&](float x, float y) { return InDisc(x, y, cx, cy, r); });
    FillShape(image, kRing, [&](float x, float y) { return InDisc(x, y, cx, cy, r - 4); });
    // Twelve ticks on the ring, so the turning hand reads against them.
    for (int hour = 0; hour < 12; ++hour) {
        const float a = hour * 3.14159265f / 6, s = std::sin(a), c = -std::cos(a);
        const float inner = r * 0.62f, outer = r * 0.86f;
        FillShape(image, kFace, [&](float x, float y) {
            const float u = x - cx, v = y - cy, along = u * s + v * c, across = u * c - v * s;
            return along >= inner && along <= outer && std::abs(across) <= (hour % 3 == 0 ? 3.0f : 1.5f);
        });
    }
    return image;
}

RgbaImage PaintClockMask(int width, int height) {
    RgbaImage image(width, height);
    const float cx = width / 2.0f, cy = height / 2.0f, r = std::min(width, height) / 2.0f;
    FillShape(image, kFace, [&](float x, float y) { return x <= cx && InDisc(x, y, cx, cy, r); });
    return image;
}

RgbaImage PaintClockWedge(int width, int height) {
    RgbaImage image(width, height);
    const float cx = width / 2.0f, cy = height / 2.0f, r = std::min(width, height) / 2.0f;
    FillShape(image, {255, 255, 255, 255}, [&](float x, float y) { return x >= cx && InDisc(x, y, cx, cy, r); });
    return image;
}

RgbaImage PaintClockHand(int width, int height) {
    RgbaImage image(width, height);
    // The sprite's centre lies 14 pixels above the pivot; the pivot is 12
    // pixels above the foot.
    const float cx = width / 2.0f, pivotY = height - 12.0f, tipY = 2.0f, half = std::max(2.0f, width / 8.0f);
    FillShape(image, kInk, [&](float x, float y) {
        if (y < tipY || y > height - 1.0f) return false;
        // A needle narrowing to the tip, a round boss at the pivot.
        const float w = y < pivotY ? half * (y - tipY) / (pivotY - tipY) + 0.8f : half;
        return std::abs(x - cx) <= w || InDisc(x, y, cx, pivotY, half * 2.2f);
    });
    return image;
}

ClockWindow ClockTopWindow(int width, int height) {
    // The dial (146 pixels across) shows through its middle: the face and
    // the inner half of the ring.
    return {width / 2.0f + 33, height / 2.0f + 4, 64};
}

}  // namespace ContentMaker
