/*
 * Builds each mini-game's generated scene, reads the centres and sizes of its pictures and the
 * positions of its layout places into one MiniGameScenes, and destroys each scene once it has been
 * read. Read calls the readers in a fixed order. The frame comes first, because ReadDifference
 * clips everything against the play area it stores. Then come spot-the-difference, sudoku, slider,
 * piano, the eight jigsaw levels and the two-match wallpaper. ReadMiniGameScenes keeps the result
 * in a function-local static, which InsidePlayArea reads. A scene that lacks a picture where a
 * reader expects it throws std::runtime_error naming that picture.
 */
#include "MiniGameScenes.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "anims/jigsaw/Levels.h"
#include "anims/minigames1/Sudoku.h"
#include "anims/minigames1/SudokuPicker.h"
#include "anims/minigames1/TwoMatch.h"
#include "anims/minigames2/Frame.h"
#include "anims/minigames3/Difference.h"
#include "anims/minigames2/Piano.h"
#include "anims/minigames2/Slider.h"
#include "core/render/Sprite.h"
#include "game/objects/Dragable.h"
#include "minigames/sudoku/SudokuMiniGameCore.h"
#include "platform/PathResolver.h"
#include "registry/TextureCatalogue.h"

namespace ContentMaker {

namespace {

using Core::THolder;

// Position becomes the box's centre and scale its width and height; no parent transform is applied
// here.
DrawnBox BoxOf(const Core::CTransformParent& object) {
    return {object.GetPosition().x, object.GetPosition().y, object.GetScale().x, object.GetScale().y};
}

// Child `index` of a scene, which its data makes a picture.
DrawnBox PictureAt(Core::CContainer& scene, std::size_t index, const std::string& what) {
    // Both the index and the sprite type are checked, so a scene whose children are reordered
    // throws instead of yielding some other object's box.
    const auto& children = scene.GetChildren();
    if (index >= children.size() || !Core::HolderDynamicCast<Core::CSprite>(children[index]))
        throw std::runtime_error(what + " is not where the mini-game painters read it");
    return BoxOf(*children[index]);
}

// A nested scene's picture (its first child), moved by the nested scene's pose.
DrawnBox NestedPicture(const THolder<Core::CComponent>& nested, const std::string& what) {
    auto container = Core::HolderDynamicCast<Core::CContainer>(nested);
    if (!container) throw std::runtime_error(what + " is not a scene");
    DrawnBox box = PictureAt(*container, 0, what);
    const Core::Vector2 at = nested->GetPosition(), scale = nested->GetScale();
    // Scales the inner box, then offsets it by the nested scene's position. Example: nested at
    // (100, 50) with scale (2, 2), inner centre (10, -5) and size 30x20, gives centre (120, 40)
    // and size 60x40.
    return {at.x + box.x * scale.x, at.y + box.y * scale.y, box.width * scale.x, box.height * scale.y};
}

std::string ClassName(const Core::CComponent& component) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status),
                                                     &std::free);
    // If demangling fails, the raw typeid name is used.
    const std::string text = status == 0 && name ? name.get() : typeid(component).name();
    // Strips the eight-character "Anims::C" prefix, so "Anims::CCar3" becomes "Car3"; other names
    // stay whole.
    return text.rfind("Anims::C", 0) == 0 ? text.substr(8) : text;
}

SudokuScene ReadSudoku() {
    SudokuScene sudoku;
    const THolder<Anims::CsudokuWallpaperAnim> page = Anims::CsudokuWallpaperAnim::Create();
    sudoku.page = PictureAt(*page, 1, "the sudoku's newspaper");
    sudoku.masthead = PictureAt(*page, 2, "the sudoku's newspaper name");
    // The core's walk: each cell as wide and high as its scene, a gap after
    // every third column and row.
    const THolder<Anims::CSudokuEmptycell> cell = Anims::CSudokuEmptycell::Create();
    // The width is truncated to a whole number while the height is kept as it is.
    const float width = std::trunc(cell->GetBounds().GetWidth()), height = cell->GetBounds().GetHeight();
    const Core::Vector2 origin = page->GetPlace()->GetPosition();
    // Example: row 5, column 7 gets x = origin.x + 7 * width + 2 * kBoxGap and y = origin.y + 5 *
    // height + 1 * kBoxGap; row 0, column 0 sits at the place itself.
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 9; ++column)
            sudoku.cells.push_back({origin.x + width * column + CSudokuMiniGameCore::kBoxGap * (column / 3),
                                    origin.y + height * row + CSudokuMiniGameCore::kBoxGap * (row / 3), width, height});
    // The page's place was read above, so both builds can go now.
    page->Destroy();
    cell->Destroy();

    const THolder<Anims::CSudokuNumbersScreen> picker(new Anims::CSudokuNumbersScreen);
    sudoku.pickerDigits = PictureAt(*picker, 1, "the sudoku picker's digits");
    for (const auto& field : picker->GetFrames()) sudoku.pickerFields.push_back(BoxOf(*field));
    // The header promises digits 1 to 9 and then clear, so any other count throws.
    if (sudoku.pickerFields.size() != 10) throw std::runtime_error("the sudoku picker has no ten fields");
    picker->Destroy();
    return sudoku;
}

SliderScene ReadSlider() {
    SliderScene slider;
    const THolder<Anims::CslidingBoxAnim> box = Anims::CslidingBoxAnim::Create();
    slider.back = PictureAt(*box, 0, "the slider box's back");
    const auto cover = box->GetCover();
    // The rim is the cover's first picture.
    slider.rim = PictureAt(*cover, 0, "the slider box's rim");
    // The rim was read in the cover's coordinates; adding the cover's position (not its scale)
    // moves it into the box's.
    slider.rim.x += cover->GetPosition().x;
    slider.rim.y += cover->GetPosition().y;
    const Core::Vector2 grid = cover->GetGridPlace()->GetPosition(), exit = cover->GetExitPlace()->GetPosition();
    slider.gridX = cover->GetPosition().x + grid.x;
    slider.gridY = cover->GetPosition().y + grid.y;
    // The exit is made relative to the grid place. Example: grid (40, 60) and exit (240, 60) give
    // exit (200, 0).
    slider.exitX = exit.x - grid.x;
    slider.exitY = exit.y - grid.y;
    box->Destroy();
    return slider;
}

PianoScene ReadPiano() {
    PianoScene piano;
    const THolder<Anims::CpianoAnim> scene = Anims::CpianoAnim::Create();
    // The front and cabinet are expected at fixed child indices 6 and 7.
    piano.front = PictureAt(*scene, 6, "the music box's front");
    piano.cabinet = PictureAt(*scene, 7, "the music box's cabinet");
    for (const auto& drawer : scene->GetDrawers()) piano.drawers.push_back(NestedPicture(drawer, "a piano drawer"));
    for (const auto& candle : scene->GetCandleLights()) piano.candles.push_back(BoxOf(*candle));
    // Checked before front() below, which an empty list would make invalid.
    if (piano.candles.empty()) throw std::runtime_error("the music box has no candles");
    // The unlit and lit pictures come from the first candle only and are stored once for all
    // candles.
    auto candle = Core::HolderDynamicCast<Core::CContainer>(scene->GetCandleLights().front());
    if (!candle) throw std::runtime_error("a piano candle is not a scene");
    piano.unlit = PictureAt(*candle, 0, "a piano candle's unlit picture");
    piano.lit = PictureAt(*candle, 1, "a piano candle's lit picture");
    scene->Destroy();
    return piano;
}

// Builds one board from a level's parts. Each part's class name gives the board's word and the
// piece's number. Example: "Car3" finds its first digit at index 3, so the number is 3, the word
// is "Car" and the box goes to pieces[2]. The level is destroyed before returning.
JigsawBoard ReadJigsaw(const THolder<CLelevAnim>& level) {
    JigsawBoard board;
    const Anims::PartList& parts = level->GetParts();
    board.pieces.resize(parts.size());
    for (const auto& part : parts) {
        if (!Core::HolderDynamicCast<CDragable>(part)) throw std::runtime_error("a jigsaw part is no piece");
        // The class names the piece: <word><number>.
        const std::string name = ClassName(*part);
        const std::size_t digits = name.find_first_of("0123456789");
        // A name without digits gives 0, which the range check below rejects. Two parts with one
        // number leave the later part's box.
        const std::size_t number = digits == std::string::npos ? 0 : std::stoul(name.substr(digits));
        if (number < 1 || number > parts.size()) throw std::runtime_error("the jigsaw piece " + name + " has no number in its level");
        // Set again by each piece, so the last piece's word is kept.
        board.word = name.substr(0, digits);
        board.pieces[number - 1] = NestedPicture(part, "the jigsaw piece " + name);
    }
    for (const auto& child : level->GetChildren())
        if (ClassName(*child) == board.word + "Shadow") board.shadow = NestedPicture(child, "the jigsaw board " + board.word);
    // An unset shadow keeps width 0, which marks a level with no board.
    if (board.shadow.width <= 0) throw std::runtime_error("the jigsaw level of " + board.word + " has no board");
    level->Destroy();
    return board;
}

// The frame is a screen: built bare, as the sudoku's picker is, since only
// its layout is read.
void ReadFrame(MiniGameScenes& scenes) {
    const THolder<Anims::CMiniGameScreenParent> frame(new Anims::CMiniGameScreenParent);
    scenes.playArea = NestedPicture(frame->GetPlayArea(), "the mini-game frame's play area");
    // Only the help label's y is kept.
    scenes.helpLine = frame->GetHelpLabel()->GetPosition().y;
    frame->Destroy();
}

Core::Rect RectOf(const DrawnBox& box) { return Core::Rect(box.Left(), box.Top(), box.Left() + box.width, box.Top() + box.height); }

// Disjoint rects give min > max on some axis, so a negative width or height. Example: x spans [0,
// 10] and [20, 30] give minX 20, maxX 10. Callers clamp such sizes to 0 with std::max.
Core::Rect Intersection(const Core::Rect& a, const Core::Rect& b) {
    return Core::Rect(std::max(a.minX, b.minX), std::max(a.minY, b.minY), std::min(a.maxX, b.maxX), std::min(a.maxY, b.maxY));
}

// What lies over the pictures of the spot-the-difference game: the
// counter plate's pictures, in the root's coordinates.
std::vector<Core::Rect> ReadDifferencePlates() {
    std::vector<Core::Rect> plates;
    const THolder<Anims::CDifferenceUI> counter = Anims::CDifferenceUI::Create();
    for (const auto& child : counter->GetChildren())
        if (Core::HolderDynamicCast<Core::CSprite>(child)) plates.push_back(RectOf(BoxOf(*child)));
    counter->Destroy();
    return plates;
}

// The largest part of `seen` that `cover` leaves: one of the four strips
// beside it.
Core::Rect Uncovered(const Core::Rect& seen, const Core::Rect& cover) {
    // The four strips are left of, right of, above and below the cover, each clipped to `seen`.
    // Example: seen x 0..100, y 0..50 and cover x 80..120 give a left strip of 0..80 (area 4000),
    // while the other three have zero or negative extent, so the left strip is kept.
    if (!Core::Rect::Intersects(seen, cover)) return seen;
    const Core::Rect parts[] = {
        Core::Rect(seen.minX, seen.minY, std::min(seen.maxX, cover.minX), seen.maxY),
        Core::Rect(std::max(seen.minX, cover.maxX), seen.minY, seen.maxX, seen.maxY),
        Core::Rect(seen.minX, seen.minY, seen.maxX, std::min(seen.maxY, cover.minY)),
        Core::Rect(seen.minX, std::max(seen.minY, cover.maxY), seen.maxX, seen.maxY),
    };
    // A strip with zero or negative extent never beats this zero area, so a cover that hides all
    // of `seen` yields the zero rect.
    Core::Rect best(0, 0, 0, 0);
    for (const Core::Rect& part : parts)
        if (!part.IsEmpty() && part.GetWidth() * part.GetHeight() > best.GetWidth() * best.GetHeight()) best = part;
    return best;
}

// The pair's overlay pictures by size: a picture's overlays all differ in size.
std::map<std::pair<int, int>, std::string> PairOverlays(const std::string& folder) {
    std::map<std::pair<int, int>, std::string> overlays;
    for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries()) {
        const std::string path = Platform::NormaliseContentPath(entry.path);
        // Takes only paths that start with `folder`, and skips the "Left." base pictures.
        if (path.rfind(folder, 0) != 0 || path.find("Left.") != std::string::npos) continue;
        // Size is the overlay's only key, so two overlays of one size throw rather than letting
        // one silently replace the other.
        if (!overlays.emplace(std::make_pair(entry.width, entry.height), path).second)
            throw std::runtime_error(folder + " has two overlays of one size");
    }
    return overlays;
}

// One side of a spot-the-difference level: the picture, its base picture's
// box (around the picture's origin) and catalogue path.
struct DifferenceSide {
    THolder<CLelevAnim> picture;
    DrawnBox base;
    std::string basePath;
};

// Below this many pixels a part of an overlay is too small to show its thing.
constexpr float LeastShown = 8;

DifferenceSide ReadDifferenceSide(const THolder<Core::CComponent>& child) {
    DifferenceSide side;
    side.picture = Core::HolderDynamicCast<CLelevAnim>(child);
    if (!side.picture || side.picture->GetChildren().empty()) throw std::runtime_error("a spot-the-difference picture is no picture");
    // The base picture is the one child not among the parts; its size names the pair.
    const auto& parts = side.picture->GetParts();
    for (const auto& part : side.picture->GetChildren())
        if (std::none_of(parts.begin(), parts.end(), [&](const auto& p) { return p.Get() == part.Get(); })) side.base = BoxOf(*part);
    for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries()) {
        const std::string path = Platform::NormaliseContentPath(entry.path);
        // The base is the "Left.dds" catalogue entry whose size equals the base box's size
        // truncated to int; the last such entry wins.
        if (path.size() > 8 && path.compare(path.size() - 8, 8, "Left.dds") == 0 &&
            entry.width == static_cast<int>(side.base.width) && entry.height == static_cast<int>(side.base.height))
            side.basePath = path;
    }
    if (side.basePath.empty()) throw std::runtime_error("no spot-the-difference base picture is that size");
    return side;
}

// A level's two pictures, then its divider. Both pictures draw one base
// picture, so the base keeps its art to what lies inside the play area in
// both places; each overlay keeps to that, less what the divider and the
// counter plate hide.
void ReadDifferenceLevel(const THolder<Core::CContainer>& level, const Core::Rect& playArea, const std::vector<Core::Rect>& plates,
                         MiniGameScenes& scenes) {
    const auto& children = level->GetChildren();
    // Children 0 and 1 are the two pictures and child 2 is the divider.
    if (children.size() < 3) throw std::runtime_error("a spot-the-difference level has no two pictures and divider");
    // Each overlay's covers are the plates plus this level's divider.
    std::vector<Core::Rect> over = plates;
    const DrawnBox divider = BoxOf(*children[2]);
    over.push_back(RectOf(divider));
    const Core::Rect dividerShown = Intersection(RectOf(divider), playArea);
    // Moves the shown divider into the divider's own pixels, measured from its top-left. Example:
    // centre (0, 0) and size 20x400 put the top at -200, so a play area spanning y -180..180 gives
    // own y 20..380.
    const Core::Rect dividerOwn(dividerShown.minX - divider.Left(), dividerShown.minY - divider.Top(), dividerShown.maxX - divider.Left(),
                                dividerShown.maxY - divider.Top());
    const DrawnBox& sofar = scenes.differenceDivider;
    // The first level, whose stored width is still 0, takes its own part; later levels intersect
    // with what earlier levels kept.
    const Core::Rect kept = sofar.width > 0 ? Intersection(RectOf(sofar), dividerOwn) : dividerOwn;
    scenes.differenceDivider = {(kept.minX + kept.maxX) / 2, (kept.minY + kept.maxY) / 2, std::max(0.0f, kept.GetWidth()),
                                std::max(0.0f, kept.GetHeight())};
    const DifferenceSide sides[] = {ReadDifferenceSide(children[0]), ReadDifferenceSide(children[1])};
    // Both pictures must draw one base picture, since a single differenceBases entry is written
    // per level.
    if (sides[0].basePath != sides[1].basePath) throw std::runtime_error("a spot-the-difference level shows two base pictures");
    // The base's shown part around the picture's origin.
    Core::Rect shown = RectOf(sides[0].base);
    for (const DifferenceSide& side : sides) {
        const Core::Vector2 at = side.picture->GetPosition();
        // Moves the play area into each picture's coordinates before intersecting. Example: a
        // picture at x -200 with play-area minX -300 gives -100.
        shown = Intersection(shown, Core::Rect(playArea.minX - at.x, playArea.minY - at.y, playArea.maxX - at.x, playArea.maxY - at.y));
    }
    const DrawnBox& base = sides[0].base;
    // Shifts the centre into the base's own pixels by subtracting its left and top. The map key is
    // the base path, so a later level with the same base overwrites it.
    scenes.differenceBases[sides[0].basePath] = {(shown.minX + shown.maxX) / 2 - base.Left(), (shown.minY + shown.maxY) / 2 - base.Top(),
                                                 std::max(0.0f, shown.GetWidth()), std::max(0.0f, shown.GetHeight())};
    // The folder includes the trailing slash, so the prefix test in PairOverlays matches whole
    // folders.
    const std::string folder = sides[0].basePath.substr(0, sides[0].basePath.rfind('/') + 1);
    const auto overlays = PairOverlays(folder);
    for (const DifferenceSide& side : sides) {
        const Core::Vector2 at = side.picture->GetPosition();
        for (const auto& part : side.picture->GetParts()) {
            DrawnBox box = BoxOf(*part);
            // A part's overlay is found by its integer-truncated drawn size.
            const auto found = overlays.find({static_cast<int>(box.width), static_cast<int>(box.height)});
            if (found == overlays.end()) throw std::runtime_error(folder + " has no overlay of a part's size");
            const Core::Rect own = RectOf(box);
            // From here `box` and `whole` are in the root's coordinates, while `own` stays in the
            // picture's.
            box.x += at.x, box.y += at.y;
            const Core::Rect whole = RectOf(box);
            Core::Rect visible = Intersection(own, shown);
            // A difference by the base's shown edge whose spot in the other
            // copy lies beyond the play area: drawn wherever the play area
            // shows it, beside the base if need be, rather than not at all.
            if (visible.GetWidth() < LeastShown || visible.GetHeight() < LeastShown) visible = own;
            visible = Intersection(Core::Rect(visible.minX + at.x, visible.minY + at.y, visible.maxX + at.x, visible.maxY + at.y), playArea);
            // Each cover in turn cuts `visible` down to its largest uncovered strip, so the result
            // depends on the order of the covers.
            for (const Core::Rect& cover : over) visible = Uncovered(visible, cover);
            // Stored relative to the part's top-left in the root. The key is the overlay path, so
            // a later part or level using the same overlay overwrites it.
            scenes.differenceOverlays[found->second] = {(visible.minX + visible.maxX) / 2 - whole.minX,
                                                        (visible.minY + visible.maxY) / 2 - whole.minY,
                                                        std::max(0.0f, visible.GetWidth()), std::max(0.0f, visible.GetHeight())};
        }
    }
}

// Needs scenes.playArea already read, which Read ensures by calling ReadFrame first.
void ReadDifference(MiniGameScenes& scenes) {
    const std::vector<Core::Rect> plates = ReadDifferencePlates();
    const Core::Rect playArea = RectOf(scenes.playArea);
    const std::array<THolder<Core::CContainer>, 8> levels = {
        Anims::CDifferenceLevel0::Create(), Anims::CDifferenceLevel1::Create(), Anims::CDifferenceLevel2::Create(),
        Anims::CDifferenceLevel3::Create(), Anims::CDifferenceLevel4::Create(), Anims::CDifferenceLevel5::Create(),
        Anims::CDifferenceLevel6::Create(), Anims::CDifferenceLevel7::Create(),
    };
    for (const auto& level : levels) {
        ReadDifferenceLevel(level, playArea, plates, scenes);
        // Each level is destroyed right after its read.
        level->Destroy();
    }
}

TwoMatchScene ReadTwoMatch() {
    const THolder<Anims::CTwoMachWallpaper> wallpaper = Anims::CTwoMachWallpaper::Create();
    const Core::Vector2 board = wallpaper->GetBoardPlace()->GetPosition(), orders = wallpaper->GetOrdersPlace()->GetPosition();
    wallpaper->Destroy();
    // Only the two places' positions are kept; the wallpaper is already destroyed by this point.
    return {board.x, board.y, orders.x, orders.y};
}

MiniGameScenes Read() {
    MiniGameScenes scenes;
    ReadFrame(scenes);
    ReadDifference(scenes);
    scenes.sudoku = ReadSudoku();
    scenes.slider = ReadSlider();
    scenes.piano = ReadPiano();
    const std::array<THolder<CLelevAnim>, 8> levels = {
        Anims::CJigsawLevel0::Create(), Anims::CJigsawLevel1::Create(), Anims::CJigsawLevel2::Create(),
        Anims::CJigsawLevel3::Create(), Anims::CJigsawLevel4::Create(), Anims::CJigsawLevel5::Create(),
        Anims::CJigsawLevel6::Create(), Anims::CJigsawLevel7::Create(),
    };
    // ReadJigsaw destroys each level as it reads it.
    for (const auto& level : levels) scenes.jigsaw.push_back(ReadJigsaw(level));
    scenes.twoMatch = ReadTwoMatch();
    return scenes;
}

}  // namespace

PictureSpan InsidePlayArea(const DrawnBox& placed, int width, int height) {
    const DrawnBox& area = ReadMiniGameScenes().playArea;
    // These are pixels per drawn unit. Example: a 400x200 picture drawn 200x100 gives sx = sy = 2.
    const float sx = static_cast<float>(width) / placed.width, sy = static_cast<float>(height) / placed.height;
    // Whole pixels, rounded inwards: a soft edge stays inside too.
    const auto x = [&](float at, bool low) {
        const float px = (at - placed.Left()) * sx;
        // Low edges round up and high edges round down, then are clamped to the picture. Example:
        // placed left -100 and play-area left -80 give (20) * 2 = 40. A play-area right of 90.3
        // gives 380.6, which floors to 380.
        return std::clamp(low ? std::ceil(px) : std::floor(px), 0.0f, static_cast<float>(width));
    };
    const auto y = [&](float at, bool low) {
        const float py = (at - placed.Top()) * sy;
        return std::clamp(low ? std::ceil(py) : std::floor(py), 0.0f, static_cast<float>(height));
    };
    return {x(area.Left(), true), y(area.Top(), true), x(area.Left() + area.width, false), y(area.Top() + area.height, false)};
}

const MiniGameScenes& ReadMiniGameScenes() {
    // Built on the first call; every later call returns this same object.
    static const MiniGameScenes scenes = Read();
    return scenes;
}

}  // namespace ContentMaker
