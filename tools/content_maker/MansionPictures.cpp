/*
 * Paints placeholder pictures of the mansion's parts on the main screen's map. kEntries ties each
 * known picture path to a part and to the map spot its centre sits at. PaintMansionPicture looks
 * the path up and builds a MapCanvas that turns map pixels into the picture's pixels. It takes the
 * colour from DesignColour, or a grey when there is none, and runs the part's Draw function. Every
 * part is drawn against the shared house constants in map coordinates, so pictures of different
 * sizes and centres line up when each is placed at its spot. A path missing from the table gets no
 * spot and an untouched image.
 */
#include "MansionPictures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "DesignColours.h"
#include "minigames/PieceDrawing.h"

namespace ContentMaker {

namespace {

// Each value has its own Draw function, and the switch in PaintMansionPicture handles every one of
// them.
enum class Part { Roof, Walls, Windows, Balcony, Chimney, Door, Columns, Steps, Ivy, Moss, CornerBoards, Trim, Porch };

// path is matched exactly by Find; spot is where the picture's centre lies on the map, and
// MapCanvas offsets every drawing by it.
struct Entry {
    const char* path;
    Part part;
    MapSpot spot;
};

// The centres the stage scenes give their sprites (the upgrade stage
// scenes of the mansion; a test holds the two together), and the three
// pictures of the map's own that lie over the house: they keep to its
// edges and trims, so that they hide none of the parts a purchase changes.
const Entry kEntries[] = {
    {"Images/MainScreen/Map/Building/Layer 4.png", Part::CornerBoards, {14, -267}},
    {"Images/MainScreen/Map/Building/BuildingWood4.png", Part::Trim, {0, -122}},
    {"Images/MainScreen/Map/Building/veranda.png", Part::Porch, {1, 18}},
    {"Images/MainScreen/UpdateAnims/balcony1.png", Part::Balcony, {0, -204}},
    {"Images/MainScreen/UpdateAnims/balcony2.png", Part::Balcony, {0, -204}},
    {"Images/MainScreen/UpdateAnims/balcony3.png", Part::Balcony, {0, -204}},
    {"Images/MainScreen/UpdateAnims/balcony4.png", Part::Balcony, {0, -204}},
    {"Images/MainScreen/UpdateAnims/BuildingChimney1.png", Part::Chimney, {281, -465}},
    {"Images/MainScreen/UpdateAnims/BuildingChimney2.png", Part::Chimney, {281, -465}},
    {"Images/MainScreen/UpdateAnims/BuildingChimney3.png", Part::Chimney, {281, -465}},
    {"Images/MainScreen/UpdateAnims/BuildingChimney4.png", Part::Chimney, {281, -465}},
    {"Images/MainScreen/UpdateAnims/BuildingColumns2.png", Part::Columns, {50, 108}},
    {"Images/MainScreen/UpdateAnims/BuildingColumns3.png", Part::Columns, {51, 108}},
    {"Images/MainScreen/UpdateAnims/BuildingColumns4.png", Part::Columns, {51, 108}},
    {"Images/MainScreen/UpdateAnims/BuildingDoor1.png", Part::Door, {23, 43}},
    {"Images/MainScreen/UpdateAnims/BuildingDoor2.png", Part::Door, {24, 44}},
    {"Images/MainScreen/UpdateAnims/BuildingDoor3.png", Part::Door, {24, 38}},
    {"Images/MainScreen/UpdateAnims/BuildingDoor4.png", Part::Door, {24, 38}},
    {"Images/MainScreen/UpdateAnims/BuildingPaint1.png", Part::Walls, {16, -136}},
    {"Images/MainScreen/UpdateAnims/BuildingPaint2.png", Part::Walls, {1, -136}},
    {"Images/MainScreen/UpdateAnims/BuildingPaint3.png", Part::Walls, {1, -136}},
    {"Images/MainScreen/UpdateAnims/BuildingPaint4.png", Part::Walls, {1, -136}},
    {"Images/MainScreen/Map/Building/green.png", Part::Ivy, {-4, -20}},
    {"Images/MainScreen/UpdateAnims/BuildingRoof1.png", Part::Roof, {-10, -290}},
    {"Images/MainScreen/Map/Building/greenRoof.png", Part::Moss, {12, -262}},
    {"Images/MainScreen/UpdateAnims/BuildingRoof2.png", Part::Roof, {-12, -265}},
    {"Images/MainScreen/UpdateAnims/BuildingRoof3.png", Part::Roof, {-10, -290}},
    {"Images/MainScreen/UpdateAnims/BuildingRoof4.png", Part::Roof, {-12, -265}},
    {"Images/MainScreen/UpdateAnims/BuildingSteps1.png", Part::Steps, {49, 127}},
    {"Images/MainScreen/UpdateAnims/BuildingSteps2.png", Part::Steps, {50, 129}},
    {"Images/MainScreen/UpdateAnims/BuildingSteps3.png", Part::Steps, {51, 129}},
    {"Images/MainScreen/UpdateAnims/BuildingSteps4.png", Part::Steps, {50, 129}},
    {"Images/MainScreen/UpdateAnims/BuildingWindows1.png", Part::Windows, {2, -144}},
    {"Images/MainScreen/UpdateAnims/BuildingWindows2.png", Part::Windows, {2, -144}},
    {"Images/MainScreen/UpdateAnims/BuildingWindows3.png", Part::Windows, {2, -144}},
    {"Images/MainScreen/UpdateAnims/BuildingWindows4.png", Part::Windows, {2, -144}},
};

// The house, in the map's pixels: the walls between their two edges, the
// roof's eaves along the walls' top and its ridge above.
constexpr float WallLeft = -388, WallRight = 390, WallTop = -362, WallBottom = 95;
// EavesY lies 12 pixels below WallTop, so the roof overlaps the walls' top edge instead of leaving
// a gap; the ridge's span is narrower than the eaves', which gives the trapezoid.
constexpr float EavesY = -350, EavesLeft = -372, EavesRight = 350, RidgeY = -524, RidgeLeft = -200, RidgeRight = 180;
// The door's opening, which nothing in front of the house may cover.
constexpr float DoorLeft = -6, DoorRight = 54;
// Window rows: above the balcony and below it.
constexpr float UpperTop = -326, UpperBottom = -232, LowerTop = -138, LowerBottom = -48;
// The balcony, from its rail at -214 down to its floor slab ending at -164, lies between the upper
// window row (bottom -232) and the lower one (top -138).
constexpr float BalconyRail = -214, BalconyFloor = -176, BalconyLeft = -330, BalconyRight = 330;

// The outline colour of every Solid figure.
constexpr Colour kInk{40, 32, 26, 255};
constexpr Colour kGlass{170, 210, 235, 255};

// A linear search by exact path; the pointer refers into the static table, and it is null for any
// path not listed.
const Entry* Find(const std::string& path) {
    for (const Entry& entry : kEntries)
        if (path == entry.path) return &entry;
    return nullptr;
}

// The stage digit of the file name (1 before any purchase), 1 when none.
int StageOf(const std::string& path) {
    // Reads only the first digit after the last '/': "BuildingDoor3.png" gives 3, "Layer 4.png"
    // gives 4, "veranda.png" gives 1. With no '/', rfind returns npos and npos + 1 wraps to 0, so
    // the whole string is scanned.
    for (std::size_t i = path.rfind('/') + 1; i < path.size(); ++i)
        if (std::isdigit(static_cast<unsigned char>(path[i]))) return path[i] - '0';
    return 1;
}

// Draws in the map's pixels on a picture centred at `spot`.
class MapCanvas {
public:
    // m_left and m_top are the map coordinates of the picture's top-left corner. For a 100 x 120
    // picture at spot (281, -465) they are (231, -525), so the spot maps to (50, 60), the
    // picture's centre.
    MapCanvas(RgbaImage& image, MapSpot spot) : m_image(image), m_left(spot.x - image.width / 2.0f), m_top(spot.y - image.height / 2.0f) {}

    std::pair<float, float> P(float x, float y) const { return {x - m_left, y - m_top}; }
    Figure Box(float left, float top, float right, float bottom, float radius = 0) const {
        return RoundedBox(left - m_left, top - m_top, right - m_left, bottom - m_top, radius);
    }
    // The corners are taken by value and moved into picture coordinates in place before the
    // polygon is built.
    Figure Poly(std::vector<std::pair<float, float>> corners) const {
        for (auto& corner : corners) corner = P(corner.first, corner.second);
        return Polygon(std::move(corners));
    }
    Figure Line(float x0, float y0, float x1, float y1, float half) const {
        return Bar(x0 - m_left, y0 - m_top, x1 - m_left, y1 - m_top, half);
    }
    Figure Round(float x, float y, float radius) const { return Disc(x - m_left, y - m_top, radius); }
    // A figure filled and outlined.
    void Solid(Colour fill, const Figure& figure, float outline = 2) {
        Paint(m_image, fill, figure);
        Paint(m_image, kInk, Rim(figure, outline));
    }
    void Fill(Colour fill, const Figure& figure) { Paint(m_image, fill, figure); }

private:
    // A reference to the caller's image: drawing goes straight into it, so the canvas must not
    // outlive that image.
    RgbaImage& m_image;
    float m_left, m_top;
};

// Draws the wall box, then siding lines every 24 pixels, then a darker plinth. The lines start at
// -338 and stop at 70, while the plinth starts at 77, so no line crosses it.
void DrawWalls(MapCanvas& c, Colour colour) {
    c.Solid(colour, c.Box(WallLeft, WallTop, WallRight, WallBottom));
    // Boards of the siding, and a plinth along the ground.
    for (float y = WallTop + 24; y < WallBottom - 24; y += 24) c.Fill(Shade(colour, 0.85f), c.Line(WallLeft + 3, y, WallRight - 3, y, 1));
    c.Solid(Shade(colour, 0.7f), c.Box(WallLeft, WallBottom - 18, WallRight, WallBottom));
}

// The roof's tile lines run every 22 pixels down from the ridge. Each line's ends are interpolated
// between the ridge's span and the eaves' span and pulled in by 4 pixels.
void DrawRoof(MapCanvas& c, Colour colour) {
    const Colour tiles = Shade(colour, 0.75f);
    const Figure roof = c.Poly({{RidgeLeft, RidgeY}, {RidgeRight, RidgeY}, {EavesRight, EavesY}, {EavesLeft, EavesY}});
    c.Solid(tiles, roof, 2.5f);
    for (float y = RidgeY + 22; y < EavesY - 8; y += 22) {
        // t is how far down the roof a line lies. At y = -502, t = 22/174 ≈ 0.126, so the line
        // runs from about -221.7 to 201.5 before the 4-pixel inset.
        const float t = (y - RidgeY) / (EavesY - RidgeY);
        const float left = RidgeLeft + (EavesLeft - RidgeLeft) * t, right = RidgeRight + (EavesRight - RidgeRight) * t;
        c.Fill(Shade(tiles, 0.75f), c.Line(left + 4, y, right - 4, y, 1.2f));
    }
}

// A frame 68 pixels wide with its corners rounded, glass inset by 7 pixels, and a cross of glazing
// bars through the glass's middle.
void DrawWindow(MapCanvas& c, float cx, float top, float bottom, Colour frame) {
    const float half = 34;
    c.Solid(frame, c.Box(cx - half, top, cx + half, bottom, 3));
    c.Fill(kGlass, c.Box(cx - half + 7, top + 7, cx + half - 7, bottom - 7));
    c.Fill(frame, c.Line(cx, top + 7, cx, bottom - 7, 2.5f));
    c.Fill(frame, c.Line(cx - half + 7, (top + bottom) / 2, cx + half - 7, (top + bottom) / 2, 2.5f));
}

void DrawWindows(MapCanvas& c, Colour frame) {
    // Five windows in each row, ten in all; the one at 24 is centred above the door's opening,
    // from -6 to 54.
    for (const float x : {-300.0f, -150.0f, 24.0f, 180.0f, 310.0f}) DrawWindow(c, x, UpperTop, UpperBottom, frame);
    for (const float x : {-300.0f, -150.0f, 24.0f, 180.0f, 310.0f}) DrawWindow(c, x, LowerTop, LowerBottom, frame);
}

void DrawBalcony(MapCanvas& c, Colour colour) {
    // A solid parapet behind the balusters: the balcony is clicked anywhere
    // along its front, not only on a rail or a post.
    c.Solid(Shade(colour, 0.6f), c.Box(BalconyLeft, BalconyRail + 8, BalconyRight, BalconyFloor), 1);
    // The floor slab stands out 10 pixels past the parapet at each end.
    c.Solid(Shade(colour, 0.8f), c.Box(BalconyLeft - 10, BalconyFloor, BalconyRight + 10, BalconyFloor + 12));
    c.Solid(colour, c.Box(BalconyLeft, BalconyRail, BalconyRight, BalconyRail + 8));
    // Balusters are drawn last, over the parapet and the rail, every 24 pixels from -318 up to
    // 306: twenty-seven in all.
    for (float x = BalconyLeft + 12; x < BalconyRight; x += 24) c.Solid(colour, c.Box(x - 3, BalconyRail + 8, x + 3, BalconyFloor), 1);
}

// The chimney scales with its picture: the stack is 64% of the picture's width, centred on the
// spot. Its top stays 14 pixels below the picture's top to leave room for the cap, which rises 12
// pixels and reaches 8 pixels out on each side.
void DrawChimney(MapCanvas& c, const RgbaImage& image, MapSpot spot, Colour colour) {
    const float left = spot.x - image.width * 0.32f, right = spot.x + image.width * 0.32f;
    const float top = spot.y - image.height / 2.0f + 14, bottom = spot.y + image.height / 2.0f - 2;
    c.Solid(colour, c.Box(left, top, right, bottom));
    // Brick courses every 16 pixels down the stack.
    for (float y = top + 16; y < bottom; y += 16) c.Fill(Shade(colour, 0.8f), c.Line(left + 3, y, right - 3, y, 1));
    c.Solid(Shade(colour, 0.7f), c.Box(left - 8, top - 12, right + 8, top));
}

// The door fills its picture less a small inset. For a 60-pixel-wide picture at x 24 it runs from
// -3 to 51, so the arch's radius at stage 3 is 27.
void DrawDoor(MapCanvas& c, const RgbaImage& image, MapSpot spot, Colour colour, int stage) {
    const float left = spot.x - image.width / 2.0f + 3, right = spot.x + image.width / 2.0f - 3;
    const float top = spot.y - image.height / 2.0f + 3, bottom = spot.y + image.height / 2.0f - 2;
    // The later designs are taller, under an arch.
    const float radius = stage >= 3 ? (right - left) / 2 : 3;
    c.Solid(colour, c.Box(left, top, right, bottom, radius));
    // The upper panel starts radius + 8 below the top, so under an arch it stays inside the curve;
    // the two panels are split 8 pixels apart around the middle.
    c.Fill(Shade(colour, 0.8f), c.Box(left + 8, top + radius + 8, right - 8, (top + bottom) / 2 - 4, 2));
    c.Fill(Shade(colour, 0.8f), c.Box(left + 8, (top + bottom) / 2 + 4, right - 8, bottom - 8, 2));
    c.Solid({235, 200, 80, 255}, c.Round(right - 10, (top + bottom) / 2 + 6, 4), 1);
}

// Two columns, each 12% of the picture's width, at 2% and 86% across, so the right one ends 2%
// from the picture's right edge, mirroring the left. Each capital is 10 pixels tall and 3 pixels
// wider on each side.
void DrawColumns(MapCanvas& c, const RgbaImage& image, MapSpot spot, Colour colour) {
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const float left = spot.x - w / 2, top = spot.y - h / 2;
    for (const float at : {0.02f, 0.86f}) {
        const float x0 = left + w * at, x1 = x0 + w * 0.12f;
        c.Solid(colour, c.Box(x0, top + 12, x1, top + h - 2));
        c.Solid(Shade(colour, 0.8f), c.Box(x0 - 3, top + 2, x1 + 3, top + 12));
    }
}

void DrawSteps(MapCanvas& c, const RgbaImage& image, MapSpot spot, Colour colour) {
    // From the door's sill down, each step wider than the one above.
    const float bottom = spot.y + image.height / 2.0f - 1, cx = spot.x;
    const float sill = WallBottom + 2;
    const int count = 4;
    // Four equal rises from the sill, 2 pixels below the walls, down to the picture's bottom.
    const float rise = (bottom - sill) / count;
    for (int i = 0; i < count; ++i) {
        // Each step's half-width grows linearly from the door's half (30) plus 12, up to half the
        // picture's width less 16. For a 200-pixel-wide picture the steps' half-widths are 42, 60,
        // 78 and 96.
        const float half = (DoorRight - DoorLeft) / 2 + 12 + i * (image.width / 2.0f - 16 - (DoorRight - DoorLeft) / 2) / (count - 1);
        c.Solid(i % 2 ? Shade(colour, 0.88f) : colour, c.Box(cx - half, sill + i * rise, cx + half, sill + (i + 1) * rise), 1.5f);
    }
}

// Ivy hangs from the eaves down both ends of the house, clear of the door
// and of the middle windows.
void DrawIvy(MapCanvas& c) {
    const Colour stem{60, 90, 40, 255}, leaf{70, 140, 55, 255};
    const float strands[] = {-400, -370, -335, -250, 250, 330, 365, 395};
    for (std::size_t i = 0; i < std::size(strands); ++i) {
        // (i * 5) % 4 equals i % 4, so the lengths cycle 150, 195, 240, 285 across the eight
        // strands, four at each end of the house.
        const float x = strands[i], length = 150 + 45 * static_cast<float>((i * 5) % 4);
        const float top = WallTop + 4;
        for (float y = top; y < top + length; y += 14) {
            const float sway = 6 * std::sin((y - top) / 26 + static_cast<float>(i));
            // Each stem segment runs from this point's sway to the next point's sway, so the
            // strand stays continuous. The phase i differs per strand, so no two strands sway
            // alike.
            c.Fill(stem, c.Line(x + sway, y, x + 6 * std::sin((y + 14 - top) / 26 + static_cast<float>(i)), y + 14, 1.5f));
            // The leaf alternates sides with each 14-pixel segment.
            const float side = (static_cast<int>((y - top) / 14) % 2) ? 8.0f : -8.0f;
            c.Solid(leaf, c.Round(x + sway + side, y + 7, 6), 1);
        }
    }
}

// Moss on the roof only: patches between the ridge and the eaves.
void DrawMoss(MapCanvas& c) {
    const Colour moss{85, 130, 55, 255};
    // Each patch is {x, y, radius}.
    const float patches[][3] = {{-250, -385, 30}, {-120, -450, 24}, {-30, -395, 34}, {90, -470, 22}, {200, -400, 30}, {-300, -372, 18}};
    for (const auto& p : patches) {
        c.Solid(moss, c.Round(p[0], p[1], p[2]), 1);
        // A lighter highlight, 40% of the patch's radius, shifted up and left by 30% of it.
        c.Fill(Shade(moss, 1.2f), c.Round(p[0] - p[2] * 0.3f, p[1] - p[2] * 0.3f, p[2] * 0.4f));
    }
}

// Shared by the corner boards, the trim and the porch.
constexpr Colour kWood{120, 85, 55, 255};

void DrawCornerBoards(MapCanvas& c) {
    // Each board is 14 pixels wide and straddles its wall edge, 4 pixels outside it and 10 inside,
    // for the walls' full height.
    c.Solid(kWood, c.Box(WallLeft - 4, WallTop, WallLeft + 10, WallBottom));
    c.Solid(kWood, c.Box(WallRight - 10, WallTop, WallRight + 4, WallBottom));
}

// A board under the eaves and one between the two floors, broken where the
// balcony stands out from the wall.
void DrawTrim(MapCanvas& c) {
    c.Solid(kWood, c.Box(WallLeft, WallTop, WallRight, WallTop + 9));
    // The lower boards lie from -162 to -156 and stop 12 pixels short of the balcony's ends, 2
    // pixels beyond its floor slab.
    c.Solid(kWood, c.Box(WallLeft, BalconyFloor + 14, BalconyLeft - 12, BalconyFloor + 20), 1);
    c.Solid(kWood, c.Box(BalconyRight + 12, BalconyFloor + 14, WallRight, BalconyFloor + 20), 1);
}

// A little roof over the door on two posts either side of it.
void DrawPorch(MapCanvas& c, const RgbaImage& image, MapSpot spot) {
    const float left = spot.x - image.width / 2.0f + 2, right = spot.x + image.width / 2.0f - 2;
    const float top = spot.y - image.height / 2.0f + 2;
    c.Solid(kWood, c.Poly({{left + 14, top}, {right - 14, top}, {right, top + 22}, {left, top + 22}}));
    // Posts 5 pixels wide, from -22 and from 66, run from under the porch roof down to the walls'
    // bottom. The door's opening, from -6 to 54, lies between them.
    for (const float x : {DoorLeft - 16, DoorRight + 12}) c.Solid(kWood, c.Box(x, top + 22, x + 5, WallBottom));
}

}  // namespace

// Lets callers tell the mansion's pictures from others and place each picture at its centre.
std::optional<MapSpot> MansionPictureSpot(const std::string& path) {
    const Entry* entry = Find(path);
    if (!entry) return std::nullopt;
    return entry->spot;
}

RgbaImage PaintMansionPicture(const std::string& path, int width, int height) {
    RgbaImage image(width, height);
    const Entry* entry = Find(path);
    // An unknown path gets the image of the requested size with nothing drawn on it.
    if (!entry) return image;
    MapCanvas canvas(image, entry->spot);
    // Walls, roof, windows and the other fixed parts use the house constants and need no picture
    // size. Chimney, door, columns, steps and porch take the image and spot because their shapes
    // scale with their pictures.
    const Colour colour = DesignColour(path).value_or(Colour{150, 140, 128, 255});
    switch (entry->part) {
        case Part::Roof: DrawRoof(canvas, colour); break;
        case Part::Walls: DrawWalls(canvas, colour); break;
        case Part::Windows: DrawWindows(canvas, colour); break;
        case Part::Balcony: DrawBalcony(canvas, colour); break;
        case Part::Chimney: DrawChimney(canvas, image, entry->spot, colour); break;
        // Only the door changes shape with the stage digit.
        case Part::Door: DrawDoor(canvas, image, entry->spot, colour, StageOf(path)); break;
        case Part::Columns: DrawColumns(canvas, image, entry->spot, colour); break;
        case Part::Steps: DrawSteps(canvas, image, entry->spot, colour); break;
        case Part::Ivy: DrawIvy(canvas); break;
        case Part::Moss: DrawMoss(canvas); break;
        case Part::CornerBoards: DrawCornerBoards(canvas); break;
        case Part::Trim: DrawTrim(canvas); break;
        case Part::Porch: DrawPorch(canvas, image, entry->spot); break;
    }
    return image;
}

}  // namespace ContentMaker
