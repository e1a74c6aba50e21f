#include "MiniGameScenes.h"

#include <cxxabi.h>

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
#include "anims/minigames2/Piano.h"
#include "anims/minigames2/Slider.h"
#include "core/render/Sprite.h"
#include "game/objects/Dragable.h"
#include "minigames/sudoku/SudokuMiniGameCore.h"
#include "platform/ContentReport.h"
#include "platform/DebugSink.h"

namespace ContentMaker {

namespace {

using Core::THolder;

DrawnBox BoxOf(const Core::CTransformParent& object) {
    return {object.GetPosition().x, object.GetPosition().y, object.GetScale().x, object.GetScale().y};
}

// Child `index` of a scene, which its data makes a picture.
DrawnBox PictureAt(Core::CContainer& scene, std::size_t index, const std::string& what) {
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
    return {at.x + box.x * scale.x, at.y + box.y * scale.y, box.width * scale.x, box.height * scale.y};
}

std::string ClassName(const Core::CComponent& component) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status),
                                                     &std::free);
    const std::string text = status == 0 && name ? name.get() : typeid(component).name();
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
    const float width = std::trunc(cell->GetBounds().GetWidth()), height = cell->GetBounds().GetHeight();
    const Core::Vector2 origin = page->GetPlace()->GetPosition();
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 9; ++column)
            sudoku.cells.push_back({origin.x + width * column + CSudokuMiniGameCore::kBoxGap * (column / 3),
                                    origin.y + height * row + CSudokuMiniGameCore::kBoxGap * (row / 3), width, height});
    page->Destroy();
    cell->Destroy();

    const THolder<Anims::CSudokuNumbersScreen> picker(new Anims::CSudokuNumbersScreen);
    sudoku.pickerDigits = PictureAt(*picker, 1, "the sudoku picker's digits");
    for (const auto& field : picker->GetFrames()) sudoku.pickerFields.push_back(BoxOf(*field));
    if (sudoku.pickerFields.size() != 10) throw std::runtime_error("the sudoku picker has no ten fields");
    picker->Destroy();
    return sudoku;
}

SliderScene ReadSlider() {
    SliderScene slider;
    const THolder<Anims::CslidingBoxAnim> box = Anims::CslidingBoxAnim::Create();
    slider.back = PictureAt(*box, 0, "the slider box's back");
    const auto cover = box->GetCover();
    const Core::Vector2 grid = cover->GetGridPlace()->GetPosition(), exit = cover->GetExitPlace()->GetPosition();
    slider.gridX = cover->GetPosition().x + grid.x;
    slider.gridY = cover->GetPosition().y + grid.y;
    slider.exitX = exit.x - grid.x;
    slider.exitY = exit.y - grid.y;
    box->Destroy();
    return slider;
}

PianoScene ReadPiano() {
    PianoScene piano;
    const THolder<Anims::CpianoAnim> scene = Anims::CpianoAnim::Create();
    piano.front = PictureAt(*scene, 6, "the music box's front");
    piano.cabinet = PictureAt(*scene, 7, "the music box's cabinet");
    for (const auto& drawer : scene->GetDrawers()) piano.drawers.push_back(NestedPicture(drawer, "a piano drawer"));
    for (const auto& candle : scene->GetCandleLights()) piano.candles.push_back(BoxOf(*candle));
    if (piano.candles.empty()) throw std::runtime_error("the music box has no candles");
    auto candle = Core::HolderDynamicCast<Core::CContainer>(scene->GetCandleLights().front());
    if (!candle) throw std::runtime_error("a piano candle is not a scene");
    piano.unlit = PictureAt(*candle, 0, "a piano candle's unlit picture");
    piano.lit = PictureAt(*candle, 1, "a piano candle's lit picture");
    scene->Destroy();
    return piano;
}

JigsawBoard ReadJigsaw(const THolder<CLelevAnim>& level) {
    JigsawBoard board;
    const Anims::PartList& parts = level->GetParts();
    board.pieces.resize(parts.size());
    for (const auto& part : parts) {
        if (!Core::HolderDynamicCast<CDragable>(part)) throw std::runtime_error("a jigsaw part is no piece");
        // The class names the piece: <word><number>.
        const std::string name = ClassName(*part);
        const std::size_t digits = name.find_first_of("0123456789");
        const std::size_t number = digits == std::string::npos ? 0 : std::stoul(name.substr(digits));
        if (number < 1 || number > parts.size()) throw std::runtime_error("the jigsaw piece " + name + " has no number in its level");
        board.word = name.substr(0, digits);
        board.pieces[number - 1] = NestedPicture(part, "the jigsaw piece " + name);
    }
    for (const auto& child : level->GetChildren())
        if (ClassName(*child) == board.word + "Shadow") board.shadow = NestedPicture(child, "the jigsaw board " + board.word);
    if (board.shadow.width <= 0) throw std::runtime_error("the jigsaw level of " + board.word + " has no board");
    level->Destroy();
    return board;
}

TwoMatchScene ReadTwoMatch() {
    const THolder<Anims::CTwoMachWallpaper> wallpaper = Anims::CTwoMachWallpaper::Create();
    const Core::Vector2 board = wallpaper->GetBoardPlace()->GetPosition(), orders = wallpaper->GetOrdersPlace()->GetPosition();
    wallpaper->Destroy();
    return {board.x, board.y, orders.x, orders.y};
}

MiniGameScenes Read() {
    MiniGameScenes scenes;
    scenes.sudoku = ReadSudoku();
    scenes.slider = ReadSlider();
    scenes.piano = ReadPiano();
    const std::array<THolder<CLelevAnim>, 8> levels = {
        Anims::CJigsawLevel0::Create(), Anims::CJigsawLevel1::Create(), Anims::CJigsawLevel2::Create(),
        Anims::CJigsawLevel3::Create(), Anims::CJigsawLevel4::Create(), Anims::CJigsawLevel5::Create(),
        Anims::CJigsawLevel6::Create(), Anims::CJigsawLevel7::Create(),
    };
    for (const auto& level : levels) scenes.jigsaw.push_back(ReadJigsaw(level));
    scenes.twoMatch = ReadTwoMatch();
    return scenes;
}

}  // namespace

const MiniGameScenes& ReadMiniGameScenes() {
    static const MiniGameScenes scenes = [] {
        // The scenes are built before the fonts are written: a label that
        // finds no font is no fault of the tree, and its place is all we read.
        const Platform::DebugCapture quiet;
        MiniGameScenes read = Read();
        Platform::ResetContentReports();
        return read;
    }();
    return scenes;
}

}  // namespace ContentMaker
