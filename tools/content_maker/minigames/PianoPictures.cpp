#include "PianoPictures.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "MiniGameScenes.h"
#include "PieceDrawing.h"

namespace ContentMaker {

namespace {

// A mid-brown wood: "Puzzle complete!" grows over the front on a white glow
// copy, and its letters' dark rim must stand out from the wood both lit by
// the glow and bare; a near-black wood, lit, reads against neither the
// orange fill nor the rim.
constexpr Colour Wood{164, 104, 66, 255};
constexpr Colour DarkWood{110, 66, 44, 255};
constexpr Colour Brass{214, 172, 80, 255};
constexpr Colour Ivory{246, 240, 222, 255};
constexpr Colour Wax{244, 238, 224, 255};

// A picture's pixel as a point of its drawn box, in the coordinates of the
// box's parent (for a candle: around the candle's place).
struct Mapping {
    DrawnBox box;
    int width, height;
    float X(float px) const { return box.Left() + px / static_cast<float>(width) * box.width; }
    float Y(float py) const { return box.Top() + py / static_cast<float>(height) * box.height; }
    float PixelX(float x) const { return (x - box.Left()) / box.width * static_cast<float>(width); }
    float PixelY(float y) const { return (y - box.Top()) / box.height * static_cast<float>(height); }
};

// The candle in screen pixels around its place: body, wick and dish; a lit
// one has its flame above.
constexpr float BodyHalf = 8, BodyTop = -10, BodyBottom = 20;

RgbaImage PaintCandle(int width, int height, bool lit) {
    const PianoScene& scene = ReadMiniGameScenes().piano;
    const Mapping at{lit ? scene.lit : scene.unlit, width, height};
    RgbaImage image(width, height);
    if (lit) {
        PaintEach(image, [&](float px, float py) {
            const float glow = std::hypot(at.X(px), (at.Y(py) + 20) * 0.9f) / 36;
            if (glow >= 1) return Colour{0, 0, 0, 0};
            return Colour{255, 214, 110, static_cast<std::uint8_t>(std::lround(220 * (1 - glow) * (1 - glow)))};
        });
    }
    Paint(image, [&](float px, float) { return Mix(Wax, Colour{206, 196, 176, 255}, (at.X(px) + BodyHalf) / (2 * BodyHalf)); },
          Anywhere(image, [&](float px, float py) {
              const float x = at.X(px), y = at.Y(py);
              return std::fabs(x) <= BodyHalf && y >= BodyTop && y <= BodyBottom;
          }));
    Paint(image, Brass, Anywhere(image, [&](float px, float py) {
              const float u = at.X(px) / 15, v = (at.Y(py) - BodyBottom - 2) / 4;
              return u * u + v * v <= 1;
          }));
    Paint(image, Colour{30, 26, 24, 255}, Anywhere(image, [&](float px, float py) {
              const float x = at.X(px), y = at.Y(py);
              return std::fabs(x) <= 1.2f && y >= BodyTop - 6 && y <= BodyTop;
          }));
    if (lit) {
        // The flame: a drop pointing up, white at its heart.
        Paint(image, [&](float px, float py) {
            const float d = std::hypot(at.X(px), at.Y(py) - (BodyTop - 10)) / 10;
            return Mix(Colour{255, 252, 220, 255}, Colour{255, 140, 30, 255}, d);
        }, Anywhere(image, [&](float px, float py) {
            return ShapeContains(Shape::Drop, at.X(px) / 7, (at.Y(py) - (BodyTop - 16)) / 13);
        }));
    }
    return image;
}

RgbaImage PaintFront(int width, int height) {
    const PianoScene& scene = ReadMiniGameScenes().piano;
    const Mapping at{scene.front, width, height};
    RgbaImage image(width, height);
    // The box keeps to the play area; clear around it.
    const PictureSpan box = InsidePlayArea(scene.front, width, height);
    Paint(image, [&](float, float py) { return Mix(Wood, DarkWood, (py - box.top) / box.Height()); },
          RoundedBox(box.left, box.top, box.right, box.bottom, 24));
    Paint(image, Brass, RoundedBand(box.left, box.top, box.right, box.bottom, 24, 8));
    // The ledge under the candles.
    float left = scene.candles.front().x, right = left, low = scene.candles.front().y;
    for (const DrawnBox& candle : scene.candles) {
        left = std::min(left, candle.x);
        right = std::max(right, candle.x);
        low = std::max(low, candle.y);
    }
    const float ledge = at.PixelY(low + BodyBottom + 6);
    Paint(image, Brass, RoundedBox(at.PixelX(left - 40), ledge, at.PixelX(right + 40), ledge + 8, 0));
    // A brass edge round the cabinet, and open over it.
    const DrawnBox& cabinet = scene.cabinet;
    const float cl = at.PixelX(cabinet.Left()), ct = at.PixelY(cabinet.Top());
    const float cr = at.PixelX(cabinet.Left() + cabinet.width), cb = at.PixelY(cabinet.Top() + cabinet.height);
    Paint(image, Brass, RoundedBox(cl - 6, ct - 6, cr + 6, cb + 6, 0));
    ClearRectangle(image, static_cast<int>(std::ceil(cl)), static_cast<int>(std::ceil(ct)), static_cast<int>(std::floor(cr)),
                   static_cast<int>(std::floor(cb)));
    return image;
}

// The inside of the cabinet: dark compartments, one behind each drawer.
RgbaImage PaintCabinet(int width, int height) {
    const PianoScene& scene = ReadMiniGameScenes().piano;
    const Mapping at{scene.cabinet, width, height};
    RgbaImage image(width, height);
    PaintEach(image, [&](float px, float py) {
        const float x = at.X(px), y = at.Y(py);
        for (const DrawnBox& drawer : scene.drawers)
            if (std::fabs(x - drawer.x) <= drawer.width / 2 - 3 && std::fabs(y - drawer.y) <= drawer.height / 2 - 3)
                return Colour{24, 16, 14, 255};
        return DarkWood;
    });
    return image;
}

// A drawer front with its number ("Top<n>"): level n - 1 opens drawer n.
RgbaImage PaintDrawer(const std::string& file, GlyphPainter& painter, int width, int height) {
    const std::string number = file.substr(3, file.find('.') - 3);
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Paint(image, [&](float, float py) { return Mix(Colour{176, 112, 66, 255}, Colour{132, 80, 46, 255}, py / h); },
          RoundedBox(2, 2, w - 2, h - 2, 6));
    Paint(image, DarkWood, RoundedBand(2, 2, w - 2, h - 2, 6, 3));
    painter.DrawFitted(image, number, Colour{250, 232, 190, 255}, width / 2, static_cast<int>(std::lround(h * 0.38f)),
                       width / 2, static_cast<int>(h * 0.36f), true);
    Paint(image, Brass, Disc(w / 2, h * 0.74f, std::min(w, h) * 0.08f));
    return image;
}

RgbaImage PaintGem(int width, int height) {
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const Figure gem = InBox(Shape::Diamond, w * 0.15f, h * 0.1f, w * 0.7f, h * 0.8f);
    Paint(image, [&](float x, float y) {
        const bool upper = y < h / 2, left = x < w / 2;
        return upper == left ? Colour{230, 50, 80, 255} : Colour{170, 20, 52, 255};
    }, gem);
    Paint(image, Colour{255, 210, 220, 255}, Rim(gem, 2));
    return image;
}

// The key bed: the game stretches it to the keyboard's width, so it is
// made of bands across.
RgbaImage PaintKeyBed(int width, int height) {
    RgbaImage image(width, height);
    const float h = static_cast<float>(height);
    PaintEach(image, [&](float, float y) {
        if (y < 6 || y > h - 6) return Brass;
        return Mix(DarkWood, Colour{30, 14, 10, 255}, y / h);
    });
    return image;
}

RgbaImage PaintWhiteKey(int width, int height, bool down) {
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const Colour face = down ? Colour{196, 190, 172, 255} : Ivory;
    Paint(image, [&](float, float y) {
        // Pressed, the key's top lies in the shadow of the keys beside it.
        return Shade(face, down ? std::min(1.0f, 0.7f + 0.3f * y / (h * 0.3f)) : 1.0f);
    }, RoundedBox(1, 0, w - 1, h - 1, 6));
    Paint(image, Colour{90, 84, 76, 255}, RoundedBand(1, 0, w - 1, h - 1, 6, 2));
    return image;
}

RgbaImage PaintBlackKey(int width, int height, bool down) {
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Paint(image, [&](float x, float) {
        const float t = std::fabs(x - w / 2) / (w / 2);
        return down ? Mix(Colour{92, 88, 100, 255}, Colour{52, 50, 58, 255}, t)
                    : Mix(Colour{58, 56, 62, 255}, Colour{12, 12, 14, 255}, t);
    }, RoundedBox(4, 0, w - 4, h - 2, 6));
    if (!down) Paint(image, Colour{110, 108, 118, 255}, RoundedBox(w * 0.4f, 6, w * 0.6f, 6 + h * 0.6f, 3));
    return image;
}

}  // namespace

RgbaImage PaintPianoPicture(const std::string& path, int width, int height, GlyphPainter& painter) {
    const std::string file = path.substr(path.rfind('/') + 1);
    if (file == "BigButton.png") return PaintCandle(width, height, false);
    if (file == "BigButtonLight.png") return PaintCandle(width, height, true);
    if (file == "MusicBoxBack.png") return PaintFront(width, height);
    if (file == "PianoBack.dds") return PaintCabinet(width, height);
    if (file == "Gems.png") return PaintGem(width, height);
    if (file == "PianoPart.png") return PaintKeyBed(width, height);
    if (file == "Key.png" || file == "Key_down.png") return PaintWhiteKey(width, height, file == "Key_down.png");
    if (file == "BlackKey.png" || file == "BlackKey_down.png") return PaintBlackKey(width, height, file == "BlackKey_down.png");
    if (file.rfind("Top", 0) == 0) return PaintDrawer(file, painter, width, height);
    throw std::runtime_error(path + ": no piano picture of that name");
}

}  // namespace ContentMaker
