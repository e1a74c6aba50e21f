#include "minigames/CardPictures.h"

#include <cstdio>

#include "minigames/PieceDrawing.h"

namespace ContentMaker {

std::string CardRankMark(int rank) {
    static const char* const faces[] = {"J", "Q", "K", "A"};
    if (rank >= 2 && rank <= 10) return std::to_string(rank);
    if (rank >= 11 && rank <= 14) return faces[rank - 11];
    return {};
}

std::string CardSuitSign(int suit) {
    static const char* const signs[] = {"\u2660", "\u2665", "\u2663", "\u2666"};
    return suit >= 1 && suit <= 4 ? signs[suit - 1] : "";
}

namespace {

// A card's face and back are drawn within a clear rim: at the game's end the
// score's caption slides to end 25 pixels right of the last pile's place,
// and the rim keeps that pile's card clear of it.
constexpr float Rim = 4;

RgbaImage PaintFace(int suit, int rank, int width, int height, GlyphPainter& painter) {
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Paint(image, {120, 120, 128, 255}, RoundedBox(Rim, Rim, w - Rim, h - Rim, 10));
    Paint(image, {252, 250, 244, 255}, RoundedBox(Rim + 2, Rim + 2, w - Rim - 2, h - Rim - 2, 8));
    const Colour ink = suit == 2 || suit == 4 ? Colour{200, 28, 36, 255} : Colour{24, 24, 30, 255};
    const std::string mark = CardRankMark(rank), sign = CardSuitSign(suit);
    // The corners: rank over suit, top left and (the same way up) bottom right.
    for (const bool top : {true, false}) {
        const int x = top ? 17 : width - 17, y = top ? 20 : height - 42;
        painter.DrawCentred(image, mark, 22, ink, x, y);
        painter.DrawCentred(image, sign, 20, ink, x, y + 22);
    }
    // The middle: the suit large, with the rank on it for the court cards and the ace.
    painter.DrawCentred(image, sign, 64, ink, width / 2, height / 2);
    if (rank >= 11) {
        Paint(image, {252, 250, 244, 230}, Disc(w / 2, h / 2 + 2, 17));
        painter.DrawCentred(image, mark, 28, ink, width / 2, height / 2 + 2);
    }
    return image;
}

// The back: a lattice in two blues inside a white edge, its middle dark
// under the deck's count; within the same clear rim as the faces.
RgbaImage PaintBack(int width, int height) {
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Paint(image, {240, 240, 246, 255}, RoundedBox(Rim, Rim, w - Rim, h - Rim, 10));
    Paint(image, {34, 64, 140, 255}, RoundedBox(Rim + 6, Rim + 6, w - Rim - 6, h - Rim - 6, 6));
    const int lattice = static_cast<int>(Rim) + 8;
    for (int y = lattice; y < height - lattice; ++y)
        for (int x = lattice; x < width - lattice; ++x)
            if ((x + y) % 12 < 2 || (x - y + 1200) % 12 < 2) BlendPixel(image.At(x, y), {90, 130, 210, 255}, 255);
    Paint(image, {16, 30, 70, 255}, RoundedBox(w / 2 - 32, h / 2 - 24, w / 2 + 32, h / 2 + 24, 12));
    return image;
}

}  // namespace

RgbaImage PaintCardPicture(const std::string& path, int width, int height, GlyphPainter& painter) {
    int suit = 0, rank = 0;
    const std::size_t slash = path.rfind('/');
    if (std::sscanf(path.c_str() + slash + 1, "Card_%d_%d.png", &suit, &rank) == 2 && !CardRankMark(rank).empty() &&
        !CardSuitSign(suit).empty())
        return PaintFace(suit, rank, width, height, painter);
    if (path.find("rubashka") != std::string::npos) return PaintBack(width, height);
    // The card places, never seen: a faint outline.
    RgbaImage image(width, height);
    Paint(image, {255, 255, 255, 90},
              Without(RoundedBox(0, 0, static_cast<float>(width), static_cast<float>(height), 10),
                      RoundedBox(3, 3, width - 3.0f, height - 3.0f, 8)));
    return image;
}

}  // namespace ContentMaker
