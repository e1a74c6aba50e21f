#include "PictureLooks.h"


#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "ClockLooks.h"
#include "ControlSymbols.h"
#include "CornerPanel.h"
#include "DesignColours.h"
#include "Levels.h"
#include "MansionPictures.h"
#include "PointerPictures.h"
#include "RoomPlans.h"
#include "Shapes.h"
#include "SymbolPictures.h"
#include "TangramPieces.h"
#include "app/Application.h"
#include "platform/ScreenSize.h"
#include "minigames/BusLinesPictures.h"
#include "minigames/CardPictures.h"
#include "minigames/MiniGameScenes.h"
#include "minigames/CarpetSamplePictures.h"
#include "minigames/CornerBlocksPictures.h"
#include "minigames/DifferencePictures.h"
#include "minigames/GearsPictures.h"
#include "minigames/JigsawPictures.h"
#include "minigames/LightPictures.h"
#include "minigames/MemoryPictures.h"
#include "minigames/PaintingPictures.h"
#include "minigames/PartyPictures.h"
#include "minigames/PieceDrawing.h"
#include "minigames/PianoPictures.h"
#include "minigames/PipesPictures.h"
#include "minigames/PuzzleTiles.h"
#include "minigames/SliderPictures.h"
#include "minigames/SquidPictures.h"
#include "minigames/SudokuPictures.h"
#include "minigames/TreasureDigPictures.h"
#include "minigames/TriviaPictures.h"
#include "minigames/TwoMatchPictures.h"

namespace ContentMaker {

namespace {

const PictureRule kPictureRules[] = {
    // Mini-games painted from their levels.
    {"Images/Minigames/PipesPuzzle/*", PictureLook::PipesPicture},
    {"Images/Minigames/PartyPuzzle/*", PictureLook::PartyPicture},
    {"Images/Minigames/CornerBlocks/*", PictureLook::CornerBlocksPicture},
    {"Images/Minigames/BusLines/*", PictureLook::BusLinesPicture},
    {"Images/Minigames/CarpetSamples/CarpetSample/*", PictureLook::CarpetSample},
    {"Images/Minigames/CardPuzzle/*", PictureLook::CardPicture},
    // A level tile's frame lies over its digit.
    {"Images/MainMenu/PuzzlesScreen/TBFrame.png", PictureLook::Frame},
    // Lies over a locked level tile's digit.
    {"Images/MainMenu/PuzzlesScreen/lock.png", PictureLook::Padlock},
    {"Images/MainMenu/PuzzlesScreen/*", PictureLook::PuzzleTile},
    {"Images/Minigames/GearsPuzzle/*", PictureLook::GearsPicture},
    {"Images/Minigames/LightPuzzle/*", PictureLook::LightPicture},
    {"Images/Minigames/SquidTentacles/*", PictureLook::SquidPicture},
    {"Images/Minigames/Tanagram/tanagram_*", PictureLook::TangramBoard},
    // The level's HUD frame: its centre must let clicks through to the board.
    // While the screens are surveyed its band along the bottom takes the
    // HUD's strip from the items; as drawn, it is a hairline round the
    // window, cut where the scenes put anything beneath it (LookAfterSurvey,
    // PictureCuts.h).
    {"Images/Ui/ISpyScreen/MainFrame.png", PictureLook::FrameWithBottomBand},
    {"Images/MainScreen/MainFrame.png", PictureLook::Frame},
    {"Images/MainScreen/TopPanel.png", PictureLook::CornerPanel},
    // Over the mini-games: a thin edge, see-through under the help line, so
    // a piece scattered onto the play area's edge shows past it. The second
    // lies under the first, showing alone in the spot-the-difference game.
    {"Images/Minigames/MinigameScreen/UI.png", PictureLook::MiniGameFrame},
    {"Images/Minigames/Difference/Difrences_UI_Frame.png", PictureLook::MiniGameFrame},
    {"Images/MainMenu/Glass.png", PictureLook::Frame},
    {"Images/MainScreen/Map/Building/Shadow.png", PictureLook::Frame},
    // The wallpaper preview lies between the album's photo corners, under
    // its shadow: both leave the whole preview to be seen.
    {"Images/MainMenu/WallpaperScreen/Corners.png", PictureLook::PhotoCorners},
    {"Images/MainMenu/WallpaperScreen/Shadow.png", PictureLook::PreviewShadow},
    // The loading bar's frame lies over its filler.
    {"Images/Ui/NameBox.png", PictureLook::Frame},
    {"Images/TrophyScreen/BigFrameTop.png", PictureLook::Frame},
    // The rooms' lamp lights lie over the hidden items: their names read
    // through them and clicks pass through them.
    {"Images/Rooms/AnimatedObjects/*Light*.png", PictureLook::RoomLight},
    // What the rooms show through their openings waves over their pictures,
    // at the room's corner or its back place, smaller than the room most
    // often: the room's picture reads through it to the window's edges.
    {"Images/Rooms/AnimatedObjects/*Back*", PictureLook::RoomBack},
    // The light that pulses over the cards while the player picks a hint's
    // item: the cards read through it.
    {"Images/Ui/ISpyScreen/Light.png", PictureLook::SoftLight},
    // A check box's mark lies over its box, the same size: a tick that lets
    // the box show round it.
    {"Images/MainMenu/fill_g_s.png", PictureLook::CheckMark},
    {"Images/MainMenu/fill_g_s_gr.png", PictureLook::CheckMark},
    {"Images/Minigames/Trivia/checked.png", PictureLook::CheckMark},
    // The level clock: a pie chart of the time gone, a hand, a plate over it.
    {"Images/Ui/ISpyScreen/ClockCorner.png", PictureLook::ClockDial},
    {"Images/Ui/ISpyScreen/ClockPart.png", PictureLook::ClockMask},
    {"Images/Ui/ISpyScreen/ClockWhite.png", PictureLook::ClockWedge},
    {"Images/Ui/ISpyScreen/clock_arrow.png", PictureLook::ClockHand},
    {"Images/Ui/ISpyScreen/ClockTop.png", PictureLook::ClockTop},
    // A button's frame, drawn over its fill and its caption.
    {"Images/Ui/Button.png", PictureLook::Frame},
    // The outlines and frames of the button bodies and counters lie over
    // their fills and glows: the looks of every state show through them.
    {"Images/MainMenu/stroke_g.png", PictureLook::Outline},
    {"Images/MainMenu/long_stroke.png", PictureLook::Outline},
    {"Images/MainMenu/stroke_long.png", PictureLook::Outline},
    {"Images/MainScreen/MCFrame.png", PictureLook::Frame},
    {"Images/MainScreen/QFrame.png", PictureLook::Frame},
    {"Images/Ui/ISpyScreen/ICFrame.png", PictureLook::Frame},
    // Lies above every intro page.
    {"Images/Intro/Intro/black.png", PictureLook::Vignette},
    {"Images/MainScreen/Water.png", PictureLook::Water},
    {"Images/Ui/black_hole.png", PictureLook::Black},
    // Sampled with wrapping through sliding windows: any size works, 512 tiles.
    {"Images/Effects/caust01.png", PictureLook::Caustic, 512, 512},
    {"Images/Effects/star.png", PictureLook::Star, 32, 32},
    {"Images/Ui/Catalog.png", PictureLook::CatalogPage},
    // The mansion's parts lie over one another on the main screen's map:
    // each is drawn as its part of one house, clear elsewhere.
    {"Images/MainScreen/UpdateAnims/Building*", PictureLook::Mansion},
    {"Images/MainScreen/UpdateAnims/balcony*", PictureLook::Mansion},
    {"Images/MainScreen/Map/Building/green.png", PictureLook::Mansion},
    {"Images/MainScreen/Map/Building/greenRoof.png", PictureLook::Mansion},
    {"Images/MainScreen/Map/Building/Layer 4.png", PictureLook::Mansion},
    {"Images/MainScreen/Map/Building/BuildingWood4.png", PictureLook::Mansion},
    {"Images/MainScreen/Map/Building/veranda.png", PictureLook::Mansion},
    // The upgrade items' stage pictures overlap on the main screen's map,
    // which picks the item under the mouse by pixel alpha.
    {"Images/MainScreen/UpdateAnims/*", PictureLook::Item},
    // A design's icon looks like the design on the map (DesignColours.h),
    // seen through the round window of its porthole.
    {"Images/MainScreen/UpdateIcons/*", PictureLook::Item},
    {"Images/MainScreen/Porthole.png", PictureLook::Frame},
    // The tips' arrow stands with its left end on what it points at.
    {"Images/Help/Arrow.png", PictureLook::Arrow},
    // The rooms map: its ground and its rooms, each room drawn as its plan
    // (RoomPlans.h), its frame, its coloured picture and the dark double
    // over it.
    {"Images/Map/Map.dds", PictureLook::RoomsMapGround},
    // The gem count's panel in the rooms map's corner: its white count and
    // caption read on it by their letters.
    {"Images/Map/MapGemsPanel.png", PictureLook::TextBack},
    {"Images/Map/Rooms/*", PictureLook::RoomPlan},
    // The telegraph's buttons lie about 63 pixels apart on the dial, closer
    // than their pictures are wide, and each takes the mouse by pixel alpha.
    {"Images/MainMenu/TelegraphButtons/*", PictureLook::Knob},
    // The pieces of each tangram set fill the square between them.
    {"Images/Minigames/Tanagram/tanagram*/tanagram_element_*", PictureLook::TangramPiece},
    // Controls with no caption of their own say what they do; the frames of
    // the mansion's round buttons lie over their fills and pictures.
    {"Images/MainScreen/EyeButton.png", PictureLook::EyeButton},
    {"Images/MainScreen/ELight.png", PictureLook::EyeLight},
    {"Images/TrophyScreen/ArrowUp.png", PictureLook::ArrowButton},
    {"Images/TrophyScreen/ArrowDown.png", PictureLook::ArrowButton},
    {"Images/MainMenu/WallpaperScreen/ArrowLeft.png", PictureLook::ArrowButton},
    {"Images/MainMenu/WallpaperScreen/ArrowRight.png", PictureLook::ArrowButton},
    // The arrows' hover looks: the same arrow, lit.
    {"Images/TrophyScreen/ArrowGlow.png", PictureLook::ArrowButton},
    {"Images/TrophyScreen/ArrowGlowUp.png", PictureLook::ArrowButton},
    {"Images/MainMenu/WallpaperScreen/ArrowLeftGlow.png", PictureLook::ArrowButton},
    {"Images/MainMenu/WallpaperScreen/ArrowRightGlow.png", PictureLook::ArrowButton},
    {"Images/MainScreen/TBPicture.png", PictureLook::TrophyCup},
    // The trophies themselves: won gold, not yet won grey (the gold one
    // fills it as the count rises).
    {"Images/TrophyScreen/TrophyGold.png", PictureLook::TrophyCup},
    {"Images/TrophyScreen/TrophyFill.png", PictureLook::TrophyCup},
    {"Images/TrophyScreen/TrophyBack.png", PictureLook::TrophyCupNotWon},
    {"Images/MainScreen/TBFrame.png", PictureLook::Frame},
    {"Images/MainScreen/PBFrame.png", PictureLook::Frame},
    {"Images/MainScreen/MBFrame.png", PictureLook::Frame},
    // The hint button's gauge fills as the hint recharges, inside its frame;
    // its back lies under the market window's clipping and never shows, so
    // the gauge rises over the corner panel beneath the button.
    {"Images/Ui/ISpyScreen/HBFrame.png", PictureLook::Frame},
    {"Images/Ui/ISpyScreen/HBFill.png", PictureLook::GaugeFill},
    // The statistics' tips panel hangs below the board, its top over the
    // board's bottom edge and the send button: it starts where the board
    // and its frame end.
    {"Images/MainMenu/LevelSummaryWindow.png", PictureLook::HungPanel},
    // The scroll of the tips, the hint's tool tip, the quest pop-up, the
    // reward and the catalog: their texts are white, yellow and orange.
    {"Images/Help/Scroll.dds", PictureLook::TextBack},
    // The story dialogs' balloon: the spoken line and the click hint on it
    // are white.
    {"Images/Dialogs/TextBox.png", PictureLook::TextBack},
    // The quest panel's blackboard: its list and the chosen quest's lines
    // are small letters in white, yellow, orange and green, read at leisure:
    // a dark board, on which each colour stands out by itself.
    {"Images/MainScreen/Blackboard.png", PictureLook::TextBack},
    // The table the card puzzle's record and score lie on, white with dark rims.
    {"Images/Minigames/MinigameScreen/MinigamesBackground.dds", PictureLook::Table},
    // The outro's photos carry its white captions, high and low.
    {"Images/Intro/Outro/*", PictureLook::TextBack},
    // The trophy notice: a white title and name, a green "Reward", an
    // orange sum, over whatever screen it slides onto. Its title stands
    // close under its top edge.
    {"Images/TrophyScreen/PopUp1.png", PictureLook::NoticeCard},
    // The boards and the dialog panel of the menus, the statistics and the
    // inventory, and the frame round each board (drawn over it on the
    // statistics): white titles, captions, names and prices, and the small
    // item names at 0.8 of the tips' font, whose letters read by their
    // own light fill only on a dark ground.
    {"Images/MainMenu/BigBoard.png", PictureLook::TextBack},
    {"Images/MainMenu/ExitMenu.png", PictureLook::TextBack},
    {"Images/MainMenu/Frame.png", PictureLook::CutTextBack},
    // The statistics' title plate over the top of the board's frame, and
    // the reward's caption frame round its white caption.
    {"Images/MainMenu/Layer 143.png", PictureLook::TextBack},
    {"Images/Ui/RewardCaptionFrame.png", PictureLook::CutTextBack},
    // The level's corner panel under the hint button: the hint's dark
    // charge rises over it, and while the hint recharges its white caption
    // lies on the panel.
    {"Images/Ui/ISpyScreen/MenuPanel.png", PictureLook::GaugePanel},
    // Memory, sudoku, jigsaw, spot-the-difference, slider and piano: the
    // pictures their players read the game from.
    {"Images/Minigames/Memory/*", PictureLook::MemoryPicture},
    {"Images/Minigames/Sudoku/*", PictureLook::SudokuPicture},
    {"Images/Minigames/JigsawPuzzle/*", PictureLook::JigsawPicture},
    {"Images/Minigames/Difference/DiffPuzzle*", PictureLook::DifferencePicture},
    {"Images/Minigames/Difference/stick.png", PictureLook::DifferencePicture},
    {"Images/Minigames/SliderPuzzle/SliderBack.dds", PictureLook::SliderPicture},
    {"Images/Minigames/SliderPuzzle/top.png", PictureLook::SliderPicture},
    {"Images/Minigames/SliderPuzzle/block_*", PictureLook::SliderPicture},
    {"Images/Minigames/PianoMemory/*", PictureLook::PianoPicture},
    // Mini-game pieces, boards and marks that show what the game's rules read.
    {"Images/Minigames/InvisiblePaint/*", PictureLook::InvisiblePaintPicture},
    {"Images/Minigames/TreasureDig/*", PictureLook::TreasureDigPicture},
    {"Images/Minigames/TwoMach/*", PictureLook::TwoMatchPicture},
    {"Images/Minigames/Trivia/*", PictureLook::TriviaPicture},
    // Button backs under white captions. Those that light up by being
    // drawn additively over themselves are the darkest.
    {"Images/MainScreen/PBBack.png", PictureLook::GlowBack},
    {"Images/MainScreen/TBFill.png", PictureLook::GlowBack},
    {"Images/MainScreen/MCBack.png", PictureLook::GlowBack},
    {"Images/MainScreen/MBBack.png", PictureLook::DeepGlowBack},
    {"Images/MainScreen/QBack.png", PictureLook::GlowBack},
    {"Images/MainMenu/button_fill_g.png", PictureLook::GlowBack},
    {"Images/Ui/ISpyScreen/CopperPlate.png", PictureLook::GlowBack},
    // The items counter's small white line.
    {"Images/Ui/ISpyScreen/ICBack.png", PictureLook::GlowBack},
    {"Images/MainMenu/button_fill_y.png", PictureLook::ButtonFill},
    {"Images/MainMenu/long_fill_y.png", PictureLook::ButtonFill},
    {"Images/MainMenu/long_fill_g.png", PictureLook::ButtonFill},
    {"Images/Ui/design_fill_on.png", PictureLook::ButtonGlow},
    {"Images/Ui/money_fill_on.png", PictureLook::ButtonGlow},
    {"Images/MainMenu/long_fill_y_light.png", PictureLook::ButtonGlow},
    {"Images/MainMenu/long_fill_g_light.png", PictureLook::ButtonGlow},
    // What a reward, a price or a tip stands for, drawn as that thing.
    {"Images/MainScreen/Coin.png", PictureLook::Coin},
    {"Images/TrophyScreen/Coin.png", PictureLook::Coin},
    {"Images/Ui/RewardMoneyIcon.png", PictureLook::CoinPile},
    {"Images/Ui/RewardItemIcon.png", PictureLook::Present},
    {"Images/Map/Gem.png", PictureLook::Gem},
    {"Images/Help/gems.png", PictureLook::Gems},
    {"Images/Help/rainbowfish.png", PictureLook::RainbowFish},
    // The hint's ring of sea stars closes in on the item it shows.
    {"Images/Ui/ISpyScreen/SeastarForHint.png", PictureLook::SeaStar},
    {"Images/MainScreen/SeaStar.png", PictureLook::SeaStar},
    // The mansion's corner tuft: a decoration that takes no click.
    {"Images/MainScreen/GrassRight.png", PictureLook::Grass},
    {"Images/MainMenu/Logo.png", PictureLook::Logo},
    {"Images/MainMenu/Logo_big.png", PictureLook::Logo},
    // The mouse pointers: clear round their shape, so they hide little of what they point at.
    {"Images/MainMenu/Cursor.png", PictureLook::Pointer},
    {"Images/MainMenu/HintCursor.png", PictureLook::Pointer},
    {"Images/Ui/handCursor.png", PictureLook::Pointer},
    {"Images/Ui/blockedCursor.png", PictureLook::Pointer},
};

// The wallpaper the gallery shows in the middle of its shadow, in pixels.
constexpr int PreviewWidth = 740, PreviewHeight = 556;

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

RgbaImage PaintVignette(int width, int height) {
    RgbaImage image(width, height);
    const float cx = width / 2.0f, cy = height / 2.0f, halfDiagonal = std::hypot(cx, cy);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float r = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / halfDiagonal;
            const float t = std::clamp((r - 0.6f) / 0.4f, 0.0f, 1.0f);
            image.At(x, y)[3] = static_cast<std::uint8_t>(std::lround(t * t * (3 - 2 * t) * 255));
        }
    }
    return image;
}

// Sines with whole periods across 512 pixels, so the pattern tiles.
RgbaImage PaintCaustic(int width, int height) {
    RgbaImage image(width, height);
    const float k = 2 * std::numbers::pi_v<float> / 512;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float v = std::sin(k * (3 * x + 2 * y)) + std::sin(k * (-2 * x + 5 * y)) + std::sin(k * (4 * x - 3 * y));
            const float light = std::pow(std::clamp((v + 3) / 6, 0.0f, 1.0f), 3.0f);
            std::uint8_t* p = image.At(x, y);
            p[0] = static_cast<std::uint8_t>(60 + 195 * light);
            p[1] = static_cast<std::uint8_t>(110 + 145 * light);
            p[2] = static_cast<std::uint8_t>(170 + 85 * light);
            p[3] = 255;
        }
    }
    return image;
}

// A tick from the lower left up to the upper right, thick enough to read
// at the size of a check box; dark grey for the mark of a disabled box, far
// enough from its box's light ground to read.
RgbaImage PaintCheckMark(const std::string& path, int width, int height) {
    RgbaImage image(width, height);
    const bool grey = path.find("_gr.") != std::string::npos;
    const Colour ink = grey ? Colour{64, 64, 64, 255} : Colour{20, 95, 35, 255};
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float ax = 0.16f * w, ay = 0.55f * h, bx = 0.42f * w, by = 0.82f * h, cx = 0.86f * w, cy = 0.16f * h;
    const float half = std::max(1.5f, 0.09f * std::min(w, h));
    auto nearSegment = [half](float x, float y, float x0, float y0, float x1, float y1) {
        const float dx = x1 - x0, dy = y1 - y0;
        const float t = std::clamp(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        return std::hypot(x - x0 - t * dx, y - y0 - t * dy) <= half;
    };
    FillShape(image, ink, [&](float x, float y) {
        return nearSegment(x, y, ax, ay, bx, by) || nearSegment(x, y, bx, by, cx, cy);
    });
    return image;
}

// A shackle over a body, both drawn as bands round clear middles, a dark
// rim round each: the digit of the tile it locks reads through it.
RgbaImage PaintPadlock(int width, int height) {
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float band = std::max(2.0f, w * 0.12f), rim = std::max(1.0f, w * 0.05f);
    const float bodyTop = h * 0.42f, cx = w / 2, radius = w * 0.32f, shackleY = bodyTop;
    const auto shackle = [=](float grow) {
        return [=](float x, float y) {
            const float r = y <= shackleY - radius * 0.6f ? std::hypot(x - cx, y - (shackleY - radius * 0.6f)) : std::fabs(x - cx);
            return y < bodyTop && y >= shackleY - radius * 1.6f - grow && r >= radius - band / 2 - grow && r <= radius + band / 2 + grow;
        };
    };
    const auto body = [=](float grow) {
        return [=](float x, float y) {
            const bool outer = x >= 1 - grow && x <= w - 1 + grow && y >= bodyTop - grow && y <= h - 1 + grow;
            const bool inner = x > 1 + band + grow && x < w - 1 - band - grow && y > bodyTop + band + grow && y < h - 1 - band - grow;
            return outer && !inner;
        };
    };
    FillShape(image, {40, 30, 20, 255}, shackle(rim));
    FillShape(image, {40, 30, 20, 255}, body(rim));
    FillShape(image, {255, 255, 255, 255}, shackle(0));
    FillShape(image, {255, 255, 255, 255}, body(0));
    return image;
}

// The look alone, before the scenes' cuts.
RgbaImage PaintLook(const std::string& path, int width, int height, int hitMode, PictureLook look,
                    GlyphPainter& painter, const std::vector<PixelBox>& captions);

}  // namespace

bool MatchesPattern(const std::string& pattern, const std::string& text) {
    const auto star = pattern.find('*');
    if (star == std::string::npos) return pattern == text;
    const std::string head = pattern.substr(0, star);
    if (text.compare(0, head.size(), head) != 0) return false;
    const std::string rest = pattern.substr(star + 1);
    for (std::size_t at = head.size(); at <= text.size(); ++at)
        if (MatchesPattern(rest, text.substr(at))) return true;
    return false;
}

namespace {

// A frame the size of the window lies round it.
bool RoundsTheWindow(PictureLook look, int width, int height) {
    return look == PictureLook::Frame && width == Platform::ScreenWidth && height == Platform::ScreenHeight;
}

}  // namespace

PixelBox FrameOpening(PictureLook look, int width, int height) {
    if (look == PictureLook::MiniGameFrame) {
        const MiniGameScenes& scenes = ReadMiniGameScenes();
        return MiniGameFrameOpening(width, height, scenes.playArea, scenes.helpLine);
    }
    // The level's frame as the screens are surveyed is thin at the top and
    // sides: a bonus pop-up held 80 pixels from the window's edge shows its
    // whole text inside it. Any frame round the whole window as the game
    // draws it (the mansion's, the level's) is a hairline
    // along the top and sides, for the catalogs its map glides up to the
    // window's very edges, and none along the foot, where the quest panel
    // slides in and out.
    // A button's outline is a few pixels larger than its fill all round:
    // its band reaches the fill, so the outline reads as the button's edge.
    const bool roundTheWindow = RoundsTheWindow(look, width, height);
    const float share = look == PictureLook::FrameWithBottomBand ? 0.02f
                        : roundTheWindow                         ? 0.005f
                        : look == PictureLook::Outline           ? 0.1f
                                                                 : 0.06f;
    const int band = std::max(1, static_cast<int>(std::lround(std::min(width, height) * share)));
    const int bottom = look == PictureLook::FrameWithBottomBand ? std::max(band, 150) : roundTheWindow ? 0 : band;
    return {band, band, width - band, height - bottom};
}

PixelBox MiniGameFrameOpening(int width, int height, const DrawnBox& playArea, float helpLine) {
    // A frame's edge and no more; the help line's band reaches half its
    // text's height and a margin above it.
    constexpr int Band = 6;
    constexpr float HelpLineReach = 22;
    // The play area and the help line count from the picture's centre, where
    // the frame stands; the opening takes in the whole play area.
    const float cx = width / 2.0f, cy = height / 2.0f;
    PixelBox opening{Band, Band, width - Band, static_cast<int>(std::floor(cy + helpLine - HelpLineReach))};
    opening.left = std::max(0, std::min(opening.left, static_cast<int>(std::floor(cx + playArea.Left()))));
    opening.top = std::max(0, std::min(opening.top, static_cast<int>(std::floor(cy + playArea.Top()))));
    opening.right = std::min(width, std::max(opening.right, static_cast<int>(std::ceil(cx + playArea.Left() + playArea.width))));
    opening.bottom =
        std::min(height, std::max(opening.bottom, static_cast<int>(std::ceil(cy + playArea.Top() + playArea.height))));
    return opening;
}

PictureLook LookAfterSurvey(PictureLook look) {
    return look == PictureLook::FrameWithBottomBand ? PictureLook::Frame : look;
}

const PictureRule* FindPictureRule(const std::string& path) {
    for (const PictureRule& rule : kPictureRules)
        if (MatchesPattern(rule.pattern, path)) return &rule;
    return nullptr;
}

RgbaImage PaintPanel(const std::string& path, int width, int height, GlyphPainter& painter,
                     const std::vector<PixelBox>& captions, const std::string& name) {
    RgbaImage image(width, height);
    const float hue = static_cast<float>(NameHash(FolderOf(path)) % 360) / 360.0f;
    const Colour base = DesignColour(path).value_or(HueColour(hue, 0.35f, 0.8f));
    const bool background = width >= 640 && height >= 480;
    if (background) FillVerticalGradient(image, Shade(base, 1.15f), Shade(base, 0.6f));
    else Fill(image, base);
    DrawBorder(image, 2, Shade(base, 0.55f));

    // A control's name stands in for the caption it lacks: as plain as one.
    if (name.empty()) return image;
    const int size = painter.FitSize(name, width - 8, 8, std::min(16, height * 2 / 5));
    if (size <= 0) return image;
    const Colour ink = Brightness(base) > 140 ? Colour{25, 25, 35, 255} : Colour{250, 250, 250, 255};
    const int textWidth = painter.Measure(name, size), textHeight = size + 2, margin = 4;
    const int left = margin + textWidth / 2, right = width - margin - (textWidth + 1) / 2;
    const int top = margin + textHeight / 2, bottom = height - margin - (textHeight + 1) / 2;
    const std::pair<int, int> spots[] = {{width / 2, height / 2}, {width / 2, bottom}, {width / 2, top},
                                         {left, top},             {left, bottom},      {right, top},
                                         {right, bottom}};
    for (const auto& [x, y] : spots) {
        const PixelBox box{x - textWidth / 2 - 2, y - textHeight / 2 - 2, x + (textWidth + 1) / 2 + 2, y + (textHeight + 1) / 2 + 2};
        if (std::any_of(captions.begin(), captions.end(), [&](const PixelBox& c) { return c.Overlaps(box); })) continue;
        painter.DrawCentred(image, name, size, ink, x, y);
        break;
    }
    return image;
}

namespace {

// A panel under light text: the folder's tint at the given value, dark
// enough for it whatever its colour, in a lighter rim.
RgbaImage PaintTextBack(const std::string& path, int width, int height, float value) {
    RgbaImage image(width, height);
    const Colour base = HueColour(static_cast<float>(NameHash(FolderOf(path)) % 360) / 360.0f, 0.45f, value);
    Fill(image, base);
    DrawBorder(image, std::max(2, std::min(width, height) / 60), Shade(base, 1.9f));
    return image;
}

// The convex hull of the points, counter-clockwise (monotone chain).
std::vector<std::pair<float, float>> ConvexHull(std::vector<std::pair<float, float>> points) {
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return points;
    auto cross = [](const auto& o, const auto& a, const auto& b) {
        return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
    };
    std::vector<std::pair<float, float>> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

bool InsideConvex(const std::vector<std::pair<float, float>>& hull, float x, float y) {
    if (hull.size() < 3) return false;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const auto& a = hull[i];
        const auto& b = hull[(i + 1) % hull.size()];
        if ((b.first - a.first) * (y - a.second) - (b.second - a.second) * (x - a.first) < 0) return false;
    }
    return true;
}

// A small disc at the middle, and under its own caption with a margin
// round the caption's glyphs: the caption reads on its knob, dark under
// its white letters. Clear elsewhere, so that the knobs, closer than their
// pictures are wide, keep apart.
RgbaImage PaintKnob(const std::string& path, int width, int height, const std::vector<PixelBox>& caption) {
    constexpr float Margin = 4;
    RgbaImage image = PaintTextBack(path, width, height, 0.3f);
    const float diameter = std::min(56.0f, static_cast<float>(std::min(width, height)));
    const auto disc = ShapeInBox(Shape::Circle, (width - diameter) / 2, (height - diameter) / 2, diameter, diameter);
    std::vector<std::pair<float, float>> corners;
    for (const PixelBox& g : caption)
        for (const float x : {g.left - Margin, g.right + Margin})
            for (const float y : {g.top - Margin, g.bottom + Margin}) corners.emplace_back(x, y);
    const auto under = ConvexHull(corners);
    ClearOutside(image, [&](float x, float y) { return disc(x, y) || InsideConvex(under, x, y); });
    return image;
}

}  // namespace

RgbaImage PaintCataloguePicture(const std::string& path, int width, int height, int hitMode, PictureLook look,
                                GlyphPainter& painter, const PictureCut& cut) {
    if (cut.surveyed) look = LookAfterSurvey(look);
    if (look == PictureLook::Knob) {
        RgbaImage image = PaintKnob(path, width, height, cut.ownCaption);
        for (const PixelBox& box : cut.clear) ClearRectangle(image, box.left, box.top, box.right, box.bottom);
        return image;
    }
    std::vector<PixelBox> offLimits = cut.captions;
    offLimits.insert(offLimits.end(), cut.clear.begin(), cut.clear.end());
    offLimits.insert(offLimits.end(), cut.covered.begin(), cut.covered.end());
    if (cut.mirrored) offLimits.push_back({0, 0, width, height});
    const int hung = std::clamp(cut.hungRows, 0, height - 1);
    if (hung == 0) {
        RgbaImage image = PaintLook(path, width, height, hitMode, look, painter, offLimits);
        for (const PixelBox& box : cut.clear) ClearRectangle(image, box.left, box.top, box.right, box.bottom);
        return image;
    }
    // The panel itself fills the rows below the hung ones, its name kept off
    // the same places, moved into its own pixels.
    for (PixelBox& box : offLimits) box.top -= hung, box.bottom -= hung;
    const RgbaImage panel = PaintLook(path, width, height - hung, hitMode, look, painter, offLimits);
    RgbaImage image(width, height);
    std::copy(panel.pixels.begin(), panel.pixels.end(), image.pixels.begin() + static_cast<std::ptrdiff_t>(hung) * width * 4);
    for (const PixelBox& box : cut.clear) ClearRectangle(image, box.left, box.top, box.right, box.bottom);
    return image;
}

namespace {

RgbaImage PaintLook(const std::string& path, int width, int height, int hitMode, PictureLook look,
                    GlyphPainter& painter, const std::vector<PixelBox>& captions) {
    const int shorter = std::min(width, height);
    switch (look) {
        case PictureLook::Vignette: return PaintVignette(width, height);
        case PictureLook::Caustic: return PaintCaustic(width, height);
        case PictureLook::Water: {
            RgbaImage image(width, height);
            Fill(image, {40, 110, 170, 40});
            return image;
        }
        case PictureLook::Black: {
            RgbaImage image(width, height);
            Fill(image, {0, 0, 0, 255});
            return image;
        }
        case PictureLook::Star: {
            RgbaImage image(width, height);
            FillShape(image, {255, 250, 210, 255}, ShapeInBox(Shape::Star, 0, 0, static_cast<float>(width), static_cast<float>(height)));
            return image;
        }
        case PictureLook::CatalogPage: return PaintCatalogPage(width, height, painter);
        case PictureLook::Frame:
        case PictureLook::Outline:
        case PictureLook::FrameWithBottomBand:
        case PictureLook::MiniGameFrame: {
            RgbaImage image = PaintPanel(path, width, height, painter, captions);
            // A hairline round the whole window is the window's dark edge:
            // the level's lies over the main menu and the puzzles gallery
            // too, where a tint of its own would stand out as a stray line.
            if (RoundsTheWindow(look, width, height)) Fill(image, {34, 38, 42, 255});
            const PixelBox opening = FrameOpening(look, width, height);
            ClearRectangle(image, opening.left, opening.top, opening.right, opening.bottom);
            if (look == PictureLook::MiniGameFrame) {
                // The band under the help line darkens what lies beneath it,
                // for the line to read, and lets it show: a piece at the play
                // area's bottom edge reaches under it. It is a deep shade of
                // the frame's colour: a light one would leave the ground of
                // a light game (sand, paper) too light for the white line.
                for (int y = opening.bottom; y < height - opening.top; ++y)
                    for (int x = opening.left; x < opening.right; ++x) {
                        std::uint8_t* pixel = image.At(x, y);
                        for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>(pixel[c] / 5);
                        pixel[3] = MiniGameHelpBandAlpha;
                    }
            }
            return image;
        }
        case PictureLook::Item: {
            RgbaImage image = PaintPanel(path, width, height, painter, captions);
            const float margin = std::max(2.0f, shorter * 0.1f);
            ClearOutside(image, ShapeInBox(Shape::Circle, margin, margin, width - 2 * margin, height - 2 * margin));
            return image;
        }
        case PictureLook::Knob: return PaintKnob(path, width, height, {});
        case PictureLook::TangramPiece: return PaintTangramPiece(path, width, height);
        case PictureLook::Arrow: {
            // A head and a slim shaft, and no name: a panel there would hide
            // the control or caption the tip is about. The head short and
            // narrower than the picture, so that beside a control its wings
            // leave the texts next to it (the level's items counter) readable.
            RgbaImage image(width, height);
            const float w = static_cast<float>(width), h = static_cast<float>(height);
            const float tip = 0.18f * w, neck = tip + 0.2f * w, shaft = 0.12f * h, wing = 0.36f * h;
            FillShape(image, {240, 196, 70, 255}, [=](float x, float y) {
                const float dy = std::fabs(y - h / 2);
                if (x < tip) return false;
                if (x < neck) return dy <= (x - tip) / (neck - tip) * wing;
                return dy <= shaft && x <= w - 1;
            });
            return image;
        }
        case PictureLook::RoomPlan: return PaintRoomPlanPicture(path, width, height, hitMode);
        case PictureLook::RoomsMapGround: return PaintRoomsMapGround(width, height);
        case PictureLook::CheckMark: return PaintCheckMark(path, width, height);
        case PictureLook::Padlock: return PaintPadlock(width, height);
        case PictureLook::ClockDial: return PaintClockDial(width, height);
        case PictureLook::ClockMask: return PaintClockMask(width, height);
        case PictureLook::ClockWedge: return PaintClockWedge(width, height);
        case PictureLook::ClockHand: return PaintClockHand(width, height);
        case PictureLook::ClockTop: {
            const ClockWindow window = ClockTopWindow(width, height);
            std::vector<PixelBox> offLimits = captions;
            offLimits.push_back({static_cast<int>(window.centreX - window.radius), static_cast<int>(window.centreY - window.radius),
                                 static_cast<int>(window.centreX + window.radius) + 1,
                                 static_cast<int>(window.centreY + window.radius) + 1});
            RgbaImage image = PaintPanel(path, width, height, painter, offLimits);
            ClearRoundedCorners(image, std::min(16, shorter / 6));
            const float r2 = window.radius * window.radius;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const float dx = x + 0.5f - window.centreX, dy = y + 0.5f - window.centreY;
                    if (dx * dx + dy * dy <= r2) image.At(x, y)[3] = 0;
                }
            return image;
        }
        case PictureLook::PipesPicture: return PaintPipesPicture(path, width, height);
        case PictureLook::PartyPicture: return PaintPartyPicture(path, width, height);
        case PictureLook::CornerBlocksPicture: return PaintCornerBlocksPicture(path, width, height);
        case PictureLook::BusLinesPicture: return PaintBusLinesPicture(path, width, height);
        case PictureLook::CarpetSample: return PaintCarpetSample(path, width, height);
        case PictureLook::CardPicture: return PaintCardPicture(path, width, height, painter);
        case PictureLook::PuzzleTile:
            if (PuzzleTileGame(path) >= 0) return PaintPuzzleTile(path, width, height, painter);
            break;
        case PictureLook::GearsPicture: return PaintGearsPicture(path, width, height);
        case PictureLook::LightPicture: return PaintLightPicture(path, width, height);
        case PictureLook::SquidPicture: return PaintSquidPicture(path, width, height);
        case PictureLook::TangramBoard: return PaintTangramBoard(path, width, height);
        case PictureLook::MemoryPicture: return PaintMemoryPicture(path, width, height, painter);
        case PictureLook::SudokuPicture: return PaintSudokuPicture(path, width, height, painter);
        case PictureLook::JigsawPicture: return PaintJigsawPicture(path, width, height, painter);
        case PictureLook::DifferencePicture: return PaintDifferencePicture(path, width, height, painter);
        case PictureLook::SliderPicture: return PaintSliderPicture(path, width, height, painter);
        case PictureLook::PianoPicture: return PaintPianoPicture(path, width, height, painter);
        case PictureLook::InvisiblePaintPicture: return PaintInvisiblePaintPicture(path, width, height, painter);
        case PictureLook::TreasureDigPicture: return PaintTreasureDigPicture(path, width, height, painter);
        case PictureLook::TwoMatchPicture: return PaintTwoMatchPicture(path, width, height);
        case PictureLook::TriviaPicture: return PaintTriviaPicture(path, width, height);
        case PictureLook::EyeButton: {
            // The eye alone, clear round it: a plate under it would hide
            // what the map glides up to the window's top edge beneath it
            // (the name of a catalog opened there).
            RgbaImage image(width, height);
            DrawEye(image);
            return image;
        }
        case PictureLook::ArrowButton: {
            RgbaImage image = PaintPanel(path, width, height, painter);
            // A hover glow is the lit arrow: its panel brighter.
            if (path.find("Glow") != std::string::npos)
                for (std::size_t i = 0; i < image.pixels.size(); i += 4)
                    BlendPixel(&image.pixels[i], {255, 255, 235, 255}, 90);
            DrawArrow(image, path);
            if (hitMode == 2 && shorter >= 8) ClearRoundedCorners(image, std::min(16, shorter / 6));
            return image;
        }
        case PictureLook::TrophyCup:
        case PictureLook::TrophyCupNotWon: {
            const bool won = look == PictureLook::TrophyCup;
            const std::string name = won ? ControlNameOf(path) : std::string();
            // The trophies screen stacks its rows as tall as their cups'
            // pictures: a cup drawn short of the picture's top and bottom
            // keeps clear of the rows above and below it.
            const int margin = path.rfind("Images/TrophyScreen/", 0) == 0 ? height / 8 : 0;
            if (margin == 0) return PaintTrophyCup(width, height, name, painter, won);
            const RgbaImage cup = PaintTrophyCup(width, height - 2 * margin, name, painter, won);
            RgbaImage image(width, height);
            std::copy(cup.pixels.begin(), cup.pixels.end(), image.pixels.begin() + static_cast<std::ptrdiff_t>(margin) * width * 4);
            return image;
        }
        case PictureLook::GaugeFill: {
            // Far from the panels' pale tints, and dark enough for a white
            // caption drawn small, whose letters blur into their rim.
            RgbaImage image(width, height);
            const Colour colour{12, 72, 38, 255};
            Fill(image, colour);
            DrawBorder(image, 2, Shade(colour, 0.6f));
            return image;
        }
        case PictureLook::Pointer: return PaintPointerPicture(path, width, height);
        case PictureLook::ButtonFill:
        case PictureLook::ButtonGlow:
        case PictureLook::GlowBack:
        case PictureLook::DeepGlowBack: {
            // The folder's tint at a value that keeps a white caption clear
            // of it in every look of its button.
            const float value = look == PictureLook::DeepGlowBack ? 0.22f
                                : look == PictureLook::GlowBack   ? 0.34f
                                : look == PictureLook::ButtonFill ? 0.4f
                                                                  : 0.6f;
            // No border line of its own: its caption or count, placed near
            // an edge by its scene, would sit on it; the outline or frame
            // round it is its edge.
            RgbaImage image(width, height);
            const Colour base = HueColour(static_cast<float>(NameHash(FolderOf(path)) % 360) / 360.0f, 0.45f, value);
            Fill(image, base);
            if (hitMode == 2 && shorter >= 8) ClearRoundedCorners(image, std::min(16, shorter / 6));
            // The quests button's scene hangs its new-quest mark at the left
            // end of its back: the back starts past the mark.
            if (path == "Images/MainScreen/QBack.png") {
                const int mark = width / 10;
                ClearRectangle(image, 0, 0, mark, height);
                FillShape(image, Shade(base, 0.6f), [mark](float x, float) { return x >= mark && x < mark + 2; });
            }
            return image;
        }
        case PictureLook::Mansion: return PaintMansionPicture(path, width, height);
        case PictureLook::Coin: return PaintCoin(width, height);
        case PictureLook::CoinPile: return PaintCoinPile(width, height);
        case PictureLook::Gem: return PaintGem(width, height);
        case PictureLook::Gems: return PaintGems(width, height);
        case PictureLook::Present: return PaintPresent(width, height);
        case PictureLook::RainbowFish: return PaintRainbowFish(width, height);
        case PictureLook::SeaStar: return PaintSeaStar(width, height);
        case PictureLook::Grass: return PaintGrass(width, height);
        case PictureLook::PhotoCorners: return PaintPhotoCorners(width, height);
        case PictureLook::SoftLight: return PaintSoftLight(width, height);
        case PictureLook::RoomLight: return PaintRoomLight(width, height);
        case PictureLook::EyeLight: return PaintEyeLight(width, height);
        case PictureLook::RoomBack:
            return PaintRoomBack(width, height, HueColour(static_cast<float>(NameHash(path) % 360) / 360.0f, 0.45f, 0.7f));
        case PictureLook::PreviewShadow:
            return PaintShadowRound(width, height, std::min(width, PreviewWidth), std::min(height, PreviewHeight));
        case PictureLook::Logo: {
            // The title large, on a ribbon, with clear ground round them, in
            // the widest stretch of the middle rows that nothing lies over.
            RgbaImage image(width, height);
            const float w = static_cast<float>(width), h = static_cast<float>(height);
            const int top = height * 22 / 100, bottom = height * 78 / 100;
            std::vector<bool> free(static_cast<std::size_t>(width), true);
            for (const PixelBox& box : captions)
                if (box.top < bottom && box.bottom > top)
                    for (int x = std::max(0, box.left); x < std::min(width, box.right); ++x) free[static_cast<std::size_t>(x)] = false;
            int bestLeft = 0, bestRight = 0;
            for (int x = 0; x < width;) {
                if (!free[static_cast<std::size_t>(x)]) { ++x; continue; }
                int end = x;
                while (end < width && free[static_cast<std::size_t>(end)]) ++end;
                if (end - x > bestRight - bestLeft) bestLeft = x, bestRight = end;
                x = end;
            }
            const float left = bestLeft + w * 0.02f, right = bestRight - w * 0.02f;
            if (right - left < h * 0.5f) return image;
            const Figure ribbon = RoundedBox(left, static_cast<float>(top), right, static_cast<float>(bottom), h * 0.12f);
            Paint(image, {40, 70, 110, 235}, ribbon);
            Paint(image, {240, 200, 90, 255}, Rim(ribbon, std::max(2.0f, h * 0.02f)));
            painter.DrawFitted(image, Application::Title, {250, 240, 215, 255}, static_cast<int>((left + right) / 2),
                               height / 2, static_cast<int>((right - left) * 0.85f), std::max(8, height * 2 / 5), true);
            return image;
        }
        case PictureLook::CornerPanel: {
            // The panel's look in its rows, clear below them.
            const int rows = CornerPanelRows(height);
            const RgbaImage panel = PaintLook(path, width, rows, hitMode, PictureLook::Panel, painter, captions);
            RgbaImage image(width, height);
            std::copy(panel.pixels.begin(), panel.pixels.end(), image.pixels.begin());
            return image;
        }
        case PictureLook::Table: {
            // The folder's tint as a background panel has it, a shade lighter
            // and less dark below.
            RgbaImage image(width, height);
            const Colour base = HueColour(static_cast<float>(NameHash(FolderOf(path)) % 360) / 360.0f, 0.35f, 0.8f);
            FillVerticalGradient(image, Shade(base, 1.25f), Shade(base, 0.85f));
            DrawBorder(image, 2, Shade(base, 0.55f));
            return image;
        }
        case PictureLook::HungPanel:
        case PictureLook::CutTextBack:
        case PictureLook::GaugePanel:
        case PictureLook::TextBack: {
            // Darkest under the quest panel's small letters (the giver, the
            // wanted items in orange, the new quests' green mark at 0.7),
            // whose thin strokes blend with what lies beneath them. Lighter
            // under a gauge's dark fill, and under the dialogs' panel, which
            // also backs the upgrade panel's dark red price of a stage out of
            // reach: the price's dark rim reads on it, the white titles' fill
            // still stands out.
            const float value = path == "Images/MainScreen/Blackboard.png" ? 0.12f
                                : path == "Images/MainMenu/ExitMenu.png"     ? 0.6f
                                : look == PictureLook::GaugePanel            ? 0.65f
                                                                             : 0.3f;
            return PaintTextBack(path, width, height, value);
        }
        case PictureLook::NoticeCard: {
            // Its title's line is 9 pixels under the card's top edge, its
            // letters close under it: the rim runs round the other sides
            // only, leaving the title the card's own dark above it.
            RgbaImage image = PaintTextBack(path, width, height, 0.2f);
            const int rim = std::max(2, shorter / 60);
            for (int y = 0; y < rim; ++y)
                for (int x = rim; x < width - rim; ++x) std::copy_n(image.At(x, rim), 4, image.At(x, y));
            return image;
        }
        case PictureLook::Panel: break;
    }
    RgbaImage image = PaintPanel(path, width, height, painter, captions, ControlNameOf(path));
    // Pictures hit by pixel alpha: opaque, with clear rounded corners.
    if (hitMode == 2 && shorter >= 8) ClearRoundedCorners(image, std::min(16, shorter / 6));
    return image;
}

}  // namespace

}  // namespace ContentMaker
