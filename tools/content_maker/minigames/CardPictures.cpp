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

RgbaImage PaintFace(int suit, int rank, int width, int height, GlyphPainter& painter) {
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Paint(image, {120, 120, 128, 255}, RoundedBox(0, 0, w, h, 10));
    Paint(image, {252, 250, 244, 255}, RoundedBox(2, 2, w - 2, h - 2, 8));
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
// under the deck's count.
RgbaImage PaintBack(int width, int height) {
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Paint(image, {240, 240, 246, 255}, RoundedBox(0, 0, w, h, 10));
    Paint(image, {34, 64, 140, 255}, RoundedBox(6, 6, w - 6, h - 6, 6));
    for (int y = 8; y < height - 8; ++y)
        for (int x = 8; x < width - 8; ++x)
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
