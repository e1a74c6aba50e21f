#pragma once
// The screens of the player's road (main menu, its dialogs and tips, trophy notices, the
// mansion, its controls, story dialog and panels, rooms map, level,
// statistics, mini-game frame, puzzles gallery, credits, loading) built from their scene classes on a
// headless device over a content tree, and read back as plain data: what
// each draws where, in drawing order, and what lies at the centre of each
// control and item. The placeholder pictures are cut to it and the
// reachability check reads it.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/tree/Holder.h"
#include "core/tree/Rect.h"
#include "core/tree/Vector2.h"
#include "platform/ScreenSize.h"

namespace Core {
class CComponent;
}

namespace ContentMaker {

// One drawable of a screen, in drawing order (the first is drawn first).
struct SurveyedDrawable {
    std::string picture;  // the catalogue picture (forward slashes), empty for glyphs and others
    Core::Rect bounds;    // on the screen
    int pictureWidth = 0, pictureHeight = 0;
    float alpha = 1;  // as drawn, the parents' alpha included
    // The whole picture, parts off the screen or outside its clip included:
    // its pixels map onto this. Empty: the same as `bounds`.
    Core::Rect whole = Core::Rect::EmptyBounds();
    // Drawn mirrored left to right or top to bottom: a note written on the
    // picture would read backwards there.
    bool flipX = false, flipY = false;
    // How far the player may move it across the screen (the mansion's map
    // layer scrolls): its offsets lie between these, (0, 0) for what stands still.
    Core::Vector2 scrollMin{}, scrollMax{};
    // Part of a tool tip, which covers what lies beneath it on purpose for
    // as long as the mouse rests on its button.
    bool overlay = false;
};

// A control, a label, an item, a part of the level screen (the outermost
// scene class below the screen that is no control: a card, the clock), or
// an icon: a picture that stands for a thing the player counts or wins (a
// gem beside the gem count, a coin beside the money).
struct SurveyedTarget {
    enum class Kind { Control, Label, Item, Part, Icon };
    Kind kind = Kind::Control;
    std::string name;
    Core::Rect bounds{};
    std::vector<std::size_t> drawables{};  // its own, by index into the screen's drawables
    bool enabled = true;                   // controls only; the check passes over disabled ones
    bool captioned = false;                // controls only: a label with a text shows in it
    // Controls only: a button, what the player clicks to make something
    // happen; other controls are panels that catch the clicks on them,
    // sliders and the like.
    bool button = false;
    // The drawables that show an opaque pixel at the centre of `bounds`
    // and are not see-through as a whole (alpha 0.5 or more), the topmost last.
    std::vector<std::size_t> atCentre{};
    // Labels only: the drawables drawn after some glyph of the label that
    // show an opaque pixel over that glyph's ink (and are not see-through
    // as a whole), by index.
    std::vector<std::size_t> coveredBy{};
};

// The level screen only: how its tutorial's tips stand, the help rules'
// placement read from their scenes, so that the items keep out of them.
struct LevelTips {
    Core::Vector2 arrow;                   // the slanted arrow's size
    Core::Rect scroll;                     // the scroll's bounds about its position
    std::vector<Core::Vector2> pointedAt;  // the HUD's places arrowed tips point at
    std::vector<Core::Vector2> standAt;    // where the arrowless tips' scrolls stand
    // The HUD texts the arrowed tips must leave readable: the items counter.
    std::vector<Core::Rect> keepClear;
    // Where a find's bonus pop-ups pass, each about the point it shows at
    // (the chain's below the skill's), the widest amount along the whole
    // rise, and how far from the screen's middle that point may stand.
    struct BonusSweep {
        Core::Rect box;
        float reach = 0;
    };
    std::vector<BonusSweep> bonusSweeps;
    // The won level's caption at its largest (screen points).
    Core::Rect wonCaption;
    // The scroll of a tip pointing at the point, and the arrow's bounds
    // (screen points).
    Core::Rect ScrollPointingAt(Core::Vector2 point) const;
    Core::Rect ArrowAt(Core::Vector2 point) const;
    Core::Rect ScrollAt(Core::Vector2 position) const;
};

struct ScreenLayout {
    std::string screen;     // what the player calls it
    bool scrolls = false;   // its labels roll past the screen's edges (the credits)
    std::vector<SurveyedDrawable> drawables;
    std::vector<SurveyedTarget> targets;
    // The level screen only: whether each 8 x 8 cell of the screen (128 per
    // row) is clear of every opaque picture and target of the HUD.
    std::vector<bool> freeCells;
    LevelTips tips;
};

constexpr int FreeCellSize = 8, FreeCellColumns = Platform::ScreenWidth / FreeCellSize,
              FreeCellRows = Platform::ScreenHeight / FreeCellSize;

// An item to put on the level screen beneath its HUD.
struct SurveyItem {
    std::string name;
    Core::Rect bounds;
};

// One screen of the road as the survey builds it.
struct SurveyScreenRecipe {
    std::string name;
    std::function<Core::THolder<Core::CComponent>()> build;
    // Whether the screen's parts (scene classes that are no controls) are
    // targets too: on the level screen every part is something to read.
    bool partsMatter = false;
    bool scrolls = false;
    // What the screen's own start adds once it stands on its scene, as the
    // game's screens fill themselves after joining theirs: drawables that
    // share a layer draw in the order they joined the scene.
    std::function<void(Core::CComponent&)> onScene{};
};

// Every screen the survey visits, in its order; built on a survey device.
const std::vector<SurveyScreenRecipe>& SurveyScreenRecipes();

// Builds every screen with the content root set to `root`; `items` are laid
// beneath the level screen's HUD as the level's pictures are. Errors (a
// screen that cannot be built) go to `errors`, each naming the screen.
std::vector<ScreenLayout> SurveyScreens(const std::filesystem::path& root, const std::vector<SurveyItem>& items,
                                        std::vector<std::string>& errors);

}  // namespace ContentMaker
