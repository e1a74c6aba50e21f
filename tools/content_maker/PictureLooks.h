#pragma once
// How each catalogue picture looks. Most are panels: a tint per folder (per
// design for the upgrade items, DesignColours.h) and a darker border (a vertical gradient on backgrounds), with no name on them;
// pictures hit by pixel alpha get transparent rounded corners. Only a
// control with no caption of its own says what it does (ControlSymbols.h).
// Overlays that lie over the whole screen are transparent where the game
// must see or click through them; the mansion's upgrade items and the
// telegraph's buttons stand clear in their pictures. The rules are a table, first match wins.

#include <cstdint>
#include <string>
#include <vector>

#include "GlyphPainter.h"
#include "PicturePainter.h"
#include "minigames/MiniGameScenes.h"

namespace ContentMaker {

enum class PictureLook {
    Panel,                // the default
    Frame,                // alpha 0 inside an opaque band along the edges
    Outline,              // a frame round a button's fill, its band wide enough to meet the fill
    FrameWithBottomBand,  // a frame that is also opaque 150 pixels up from the bottom
    MiniGameFrame,        // the mini-game frame: thin, with a see-through band under its help line (MiniGameFrameOpening)
    Vignette,             // black, clear in the middle, dark in the corners
    Water,                // blue at alpha 40
    Black,                // opaque black (the fader)
    Caustic,              // a tileable light pattern
    Star,                 // a small star on transparent ground
    CatalogPage,          // the levels' catalog page (Levels.h), clear around it
    Item,                 // a panel cut to an ellipse, clear around it
    Knob,                 // a panel cut to a small disc at its centre and to its own caption, clear around them
    TangramPiece,         // a panel cut to the piece's share of the tangram square (TangramPieces.h)
    HungPanel,            // a tips panel hung below a board: clear over the top rows the board takes, dark below them
    CornerPanel,          // the menu button's corner panel, clear below the rows CornerPanel.h gives
    TextBack,             // a panel under light text (tips, their scroll): dark enough for it
    CutTextBack,          // the same, over labels its scenes draw beneath it: cut over them
    GaugePanel,           // the same, lighter: a dark gauge's fill rising over it stands out
    NoticeCard,           // the trophy notice's card: dark, rimmed but along its top edge, where its title stands
    Table,                // the mini-games' table: a background panel lighter than most, for the dark rims of the white texts on it
    RoomPlan,             // a room of the rooms map: its frame, its picture and its dark double (RoomPlans.h)
    RoomsMapGround,       // the ground the rooms map's rooms lie on (RoomPlans.h)
    Arrow,                // a slim arrow pointing left, clear around it, its tip short of the left edge
    ClockDial,            // the level clock's pictures (ClockLooks.h)
    ClockMask,
    ClockWedge,
    ClockHand,
    ClockTop,             // a plate with a round window over the dial
    CheckMark,            // a dark tick on transparent ground, grey for a disabled box's
    Padlock,              // a padlock open inside its shackle and its body: what it locks shows through
    // Mini-games painted from their levels (minigames/): what the rules compare shows.
    PipesPicture,         // pieces with their openings, the start, the end, the board's cells
    PartyPicture,         // chips with their edge colours, the seats of each level
    CornerBlocksPicture,  // four jellyfish told apart, the net, the field
    BusLinesPicture,      // stops and lines the path colours, a map beneath
    CarpetSample,         // 32 patterns told apart
    CardPicture,          // faces with rank and suit, the back
    PuzzleTile,           // a puzzles-menu tile: its mini-game's name from the texts
    GearsPicture,         // toothed gears, their pins, the clock (GearsPictures.h)
    LightPicture,         // the lamp, one-sided mirrors, the gem and its suns (LightPictures.h)
    SquidPicture,         // the squid, its suckers and light tentacles (SquidPictures.h)
    TangramBoard,         // the tangram's background and the box showing its square (TangramPieces.h)
    // Mini-games whose pictures show what their rules read, painted from
    // their level data and scenes (minigames/<Game>Pictures.h).
    MemoryPicture,
    SudokuPicture,
    JigsawPicture,
    DifferencePicture,
    SliderPicture,
    PianoPicture,
    // Mini-game pictures drawn by what each shows (tools/content_maker/minigames/).
    InvisiblePaintPicture,
    TreasureDigPicture,
    TwoMatchPicture,
    TriviaPicture,
    // Controls with no caption of their own (ControlSymbols.h).
    EyeButton,            // a panel with an eye on it
    ArrowButton,          // a panel with an arrow on it, pointing the way its name says
    TrophyCup,            // a cup on clear ground, named below
    TrophyCupNotWon,      // the same cup, grey: a trophy not won yet
    GaugeFill,            // the hint button's charge: bright, rising over the panel beneath
    Pointer,              // a mouse pointer, its point on its scene's hot spot (PointerPictures.h)
    // Button backs under white captions: dark enough for the caption in
    // every look. A glow back is also drawn additively over itself when the
    // button lights up, so it is darker still: doubled, it stays well below
    // the caption's white.
    ButtonFill,
    ButtonGlow,
    GlowBack,
    // A glow back that also carries a small coloured caption (the market's
    // sale notice, the sold item's name in light orange): deeper still.
    DeepGlowBack,
    // The parts of the mansion on the main screen's map (MansionPictures.h).
    Mansion,
    // Pictures that stand for a thing (SymbolPictures.h).
    Coin,
    CoinPile,
    Gem,
    Gems,
    Present,
    RainbowFish,
    SeaStar,
    Grass,
    PhotoCorners,
    PreviewShadow,        // clear over the wallpaper preview it lies round
    SoftLight,            // a translucent light over what it lights up
    RoomLight,            // a room's lamp light: a faint warm glow over the items
    EyeLight,             // the eye button's hover light: a warm glow the eye reads through
    RoomBack,             // a room's view waving over its picture: a wash it reads through (SymbolPictures.h)
    Logo,                 // the game's name on clear ground
};

struct PictureRule {
    const char* pattern;  // a content path with forward slashes; "*" matches any run of characters
    PictureLook look;
    int width = 0;        // the size of a catalogue row that has none
    int height = 0;
};

// A rectangle of picture pixels, [left, right) x [top, bottom).
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Overlaps(const PixelBox& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// Where a picture's scenes need it see-through (what they place beneath
// it), where they write over it (labels above it) and where other pictures
// hide it, in its pixels. A control's name keeps off all three: a name half
// under a panel or beside a caption reads as part of the game.
struct PictureCut {
    std::vector<PixelBox> clear;
    std::vector<PixelBox> captions;
    std::vector<PixelBox> covered;
    // A hung panel's top rows where the board it hangs from lies: clear
    // across the width, the panel with its border painted below them.
    int hungRows = 0;
    // Some scene draws it mirrored, where its name would read backwards: it
    // carries none.
    bool mirrored = false;
    // A knob's own caption, glyph by glyph, written over it on the dial: the
    // knob reaches under it, so the caption stands on its knob.
    std::vector<PixelBox> ownCaption;
    // Read from the screens surveyed: the picture is drawn as the game shows
    // it (LookAfterSurvey), not as the survey read it.
    bool surveyed = false;
};

// The look a picture is drawn with once the screens are surveyed. The
// level's frame keeps its band along the foot only while they are: there
// it stands for the HUD's strip, which the levels' items keep out of. As the
// game shows it, it is a hairline round the window like the mansion's: the
// main menu and the puzzles gallery draw it too, where a band cut round the
// level's HUD would stand as stray bars and posts. Any other look stays.
PictureLook LookAfterSurvey(PictureLook look);

// The clear middle of a frame look's picture of that size, in its pixels.
PixelBox FrameOpening(PictureLook look, int width, int height);
// The clear middle of a mini-game frame, given the play area it opens over
// and the y of its help line (in the coordinates of the picture's centre):
// the frame is a thin edge along the picture's sides, and below the opening
// a see-through band under the help line. The scattering games place a
// piece by its centre anywhere on the play area, its edges included, so a
// piece may reach well past them: there the frame must let it show.
PixelBox MiniGameFrameOpening(int width, int height, const DrawnBox& playArea, float helpLine);
// The alpha of the mini-game frame's band under the help line, within its
// thin edge: see-through, so a piece under it shows, also where the two
// frames lie one over the other (spot-the-difference's lies under the
// other in every other game).
constexpr std::uint8_t MiniGameHelpBandAlpha = 110;

// The first rule matching the path (forward slashes, no leading "./"), or null.
const PictureRule* FindPictureRule(const std::string& path);

// The picture of a catalogue row. Width and height must be positive.
// With a cut, the picture is clear over its boxes and its name keeps off
// them, the captions and what covers it.
RgbaImage PaintCataloguePicture(const std::string& path, int width, int height, int hitMode, PictureLook look,
                                GlyphPainter& painter, const PictureCut& cut = {});

// A panel of that size for any picture the game shows: folder tint and
// border. A control's `name`, when given, is written on it where no caption
// lies (centred if it can, else along its bottom or top, else in a corner,
// else nowhere).
RgbaImage PaintPanel(const std::string& path, int width, int height, GlyphPainter& painter,
                     const std::vector<PixelBox>& captions = {}, const std::string& name = {});

// True when `pattern` ("*" for any run of characters) matches the whole text.
bool MatchesPattern(const std::string& pattern, const std::string& text);

}  // namespace ContentMaker
