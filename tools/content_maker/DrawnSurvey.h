#pragma once
// The survey of the drawn picture: the screens of the player's road and the
// twenty mini-games at the start of their first level, built on the headless
// device over a content tree, stepped frame by frame and painted into pixels
// (DrawnFrame). What a player must see is judged on those pixels:
//
// - every button's look in each state it can show (normal, hover, pressed,
//   disabled; a check box checked and unchecked) carries its caption, or a
//   symbol of more than one colour when it has no caption;
// - one long first frame (0.45 s, 0.9 s) leaves every control showing the
//   look small frames give it, never another state's look;
// - a picture that stands for something (an icon, a reward, a trophy, a
//   tip's picture) is not one flat colour nor drawn as its neighbour is; two
//   stages of one upgrade item differ on the mansion where shown;
// - no label's text runs outside the window, and every label's capitals
//   are drawn at least ReadableCapHeight high (LegibleText.h);
// - in each mini-game every piece and panel lies wholly inside the play
//   area, but for the pieces a game scatters by their centres (jigsaw,
//   tangram, the pipes' loose pieces): each of those has its centre on the
//   play area, in the scatter's bands along its edges, and shows, the
//   screen's frame hiding little of it; pieces the rules tell apart draw
//   different pixels, and a dragged piece (the corner blocks' net) is drawn
//   while it is dragged.
//
// Each offence names the screen or game and what is at fault.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Core {
class CComponent;
}
class CMiniGameCoreBase;

namespace ContentMaker {

class CheckReport;
class DrawnFrame;

// Writes the frame as "<name>.png" into the folder; a failure goes to the report.
void WriteShot(CheckReport& report, const DrawnFrame& frame, const std::filesystem::path& folder, const std::string& name);

struct DrawnSurveyOptions {
    // Only these screens (by the survey's names) and mini-games (by game
    // index); everything when empty.
    std::vector<std::string> screens;
    std::vector<int> games;
    bool surveyScreens = true;
    bool surveyGames = true;
    // Faults planted by a test: called on each screen as it is built, and
    // on each mini-game once its first level is laid out.
    std::function<void(const std::string& screen, Core::CComponent& root)> plantOnScreen;
    std::function<void(CMiniGameCoreBase& core)> plantInGame;
    // Called on a button once each look ("normal", "hover", "pressed",
    // "disabled", a check box's four) has settled, before it is looked at.
    std::function<void(Core::CComponent& button, const std::string& look)> plantOnLook;
    // When set, each screen and game is written there as the survey saw it
    // ("<name>.png"), for a person to look at.
    std::filesystem::path shots;
};

void SurveyDrawnScreens(CheckReport& report, const std::filesystem::path& root, const DrawnSurveyOptions& options);
void SurveyDrawnMiniGames(CheckReport& report, const std::filesystem::path& root, const DrawnSurveyOptions& options);

// Both, with the content root at `root`.
void SurveyDrawnPicture(CheckReport& report, const std::filesystem::path& root, const DrawnSurveyOptions& options = {});

}  // namespace ContentMaker
