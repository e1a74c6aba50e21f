/*
 * Paints the memory game's card pictures, choosing by the path's name after the Memory folder.
 * Names starting "Back" get the card back, "ShellOpened" an open lit shell, any other "Shell" name
 * a shut grey shell, and every other path is a card face. A face's number is its place in the
 * sorted list of catalogue paths under the folder. That number picks one of eight shapes and a hue
 * spread evenly over all faces. A face path missing from that list throws.
 */
#include "MemoryPictures.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "PieceDrawing.h"
#include "platform/PathResolver.h"
#include "registry/TextureCatalogue.h"

namespace ContentMaker {

namespace {

constexpr const char* Folder = "Images/Minigames/Memory/";

bool IsFace(const std::string& path) {
    const std::string name = path.substr(std::string(Folder).size());
    return name.rfind("Back", 0) != 0 && name.rfind("Shell", 0) != 0;
}

// The faces in the catalogue, in path order: face k gets shape k and hue k.
const std::vector<std::string>& Faces() {
    // Built once, on the first call, from the whole catalogue.
    static const std::vector<std::string> faces = [] {
        std::vector<std::string> found;
        for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries()) {
            const std::string path = Platform::NormaliseContentPath(entry.path);
            if (path.rfind(Folder, 0) == 0 && IsFace(path)) found.push_back(path);
        }
        // Sorting makes each face's number, and so its shape and hue, independent of the
        // catalogue's order.
        std::sort(found.begin(), found.end());
        return found;
    }();
    return faces;
}

RgbaImage PaintFace(int face, int faces, int width, int height) {
    constexpr Shape Shapes[] = {Shape::Circle, Shape::Star,    Shape::Triangle, Shape::Diamond,
                                Shape::Heart,  Shape::Moon,    Shape::Hexagon,  Shape::Cross};
    // Faces eight apart share a shape but not a hue: with 16 faces, face 0 and face 8 are both
    // circles, at hues 0 and 0.5.
    const Shape shape = Shapes[face % 8];
    // The max keeps an empty face count from dividing by zero.
    const Colour ink = HueColour(static_cast<float>(face) / static_cast<float>(std::max(faces, 1)), 0.85f, 0.85f);
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Paint(image, [&](float, float y) { return Mix(Colour{250, 246, 232, 255}, Colour{232, 224, 204, 255}, y / h); },
          RoundedBox(0, 0, w, h, 10));
    Paint(image, Shade(ink, 0.8f), RoundedBand(0, 0, w, h, 10, 5));
    const float side = std::min(w, h) * 0.72f;
    const Figure mark = InBox(shape, (w - side) / 2, (h - side) / 2, side, side);
    Paint(image, ink, mark);
    Paint(image, Shade(ink, 0.55f), Rim(mark, 3));
    // The same mark small in two corners, as on a playing card.
    for (const float corner : {0.0f, 1.0f}) {
        // The small marks are 20 pixels square, 10 pixels in from the top left and bottom right
        // corners: on a card 120 wide, the second stands at x = 120 - 10 - 20 = 90.
        const float small = 20, x = corner == 0 ? 10 : w - 10 - small, y = corner == 0 ? 10 : h - 10 - small;
        Paint(image, ink, InBox(shape, x, y, small, small));
    }
    return image;
}

RgbaImage PaintBack(int width, int height) {
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const Colour deep{36, 58, 120, 255}, light{62, 92, 170, 255}, gold{222, 184, 86, 255};
    Paint(image, [&](float x, float y) {
        // A lattice of diamonds.
        const float u = std::fmod(std::fabs(x - w / 2 + y), 24.0f), v = std::fmod(std::fabs(x - w / 2 - y) + 1000, 24.0f);
        return u < 3 || v < 3 ? light : deep;
    }, RoundedBox(0, 0, w, h, 10));
    Paint(image, gold, RoundedBand(0, 0, w, h, 10, 6));
    const float side = std::min(w, h) * 0.4f;
    Paint(image, gold, InBox(Shape::Diamond, (w - side) / 2, (h - side) / 2, side, side));
    return image;
}

// A scallop shell: ribs fanning from its hinge at the bottom. Open and lit,
// it is pale with a shining pearl and a glow around; shut, it is grey.
RgbaImage PaintShell(int width, int height, bool open) {
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // The hinge sits at 90% of the height, and the radius is the largest that fits both the width
    // and the height above the hinge.
    const float cx = w / 2, hinge = h * 0.9f, radius = std::min(w * 0.48f, h * 0.8f);
    if (open) PaintGlow(image, Colour{255, 236, 150, 150}, cx, h * 0.55f, std::min(w, h) * 0.5f, std::min(w, h) * 0.5f);
    const float reach = open ? radius : radius * 0.7f;
    const Figure fan = Anywhere(image, [=](float x, float y) {
        const float dx = x - cx, dy = hinge - y;
        // The fan spans 1.25 radians either side of straight up; dy > -4 lets it reach a little
        // below the hinge.
        return dy > -4 && std::hypot(dx, dy) <= reach && std::fabs(std::atan2(dx, dy)) <= 1.25f;
    });
    const Colour shell = open ? Colour{250, 190, 170, 255} : Colour{120, 118, 130, 255};
    const Colour rib = open ? Colour{214, 130, 120, 255} : Colour{82, 80, 92, 255};
    Paint(image, [&](float x, float y) {
        const float angle = std::atan2(x - cx, hinge - y);
        // Ribs lie where the angle is a multiple of pi/9. Within ±1.25 radians those are k =
        // -3..3, so seven ribs.
        return std::fabs(std::sin(angle * 9)) < 0.22f ? rib : shell;
    }, fan);
    Paint(image, rib, Rim(fan, 3));
    if (open) {
        const float pearl = radius * 0.22f, py = hinge - reach * 0.45f;
        Paint(image, [&](float x, float y) {
            // The highlight sits up and left of the pearl's centre, white there and fading towards
            // lavender with the distance.
            const float t = std::hypot(x - cx + pearl * 0.3f, y - py + pearl * 0.3f) / pearl;
            return Mix(Colour{255, 255, 255, 255}, Colour{220, 215, 235, 255}, t);
        }, Disc(cx, py, pearl));
    }
    return image;
}

}  // namespace

RgbaImage PaintMemoryPicture(const std::string& path, int width, int height, GlyphPainter&) {
    const std::string name = path.substr(std::string(Folder).size());
    if (name.rfind("Back", 0) == 0) return PaintBack(width, height);
    // Checked before the plain "Shell" prefix, which would also match these names.
    if (name.rfind("ShellOpened", 0) == 0) return PaintShell(width, height, true);
    if (name.rfind("Shell", 0) == 0) return PaintShell(width, height, false);
    const std::vector<std::string>& faces = Faces();
    // The lookup compares whole paths, so the path must be in the same normalised form as the
    // catalogue's.
    const auto face = std::find(faces.begin(), faces.end(), path);
    if (face == faces.end()) throw std::runtime_error(path + ": no memory card face of the catalogue");
    return PaintFace(static_cast<int>(face - faces.begin()), static_cast<int>(faces.size()), width, height);
}

}  // namespace ContentMaker
