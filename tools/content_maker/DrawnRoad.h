#pragma once
// The survey of the drawn picture along the road: the frame the running
// game draws now (RecordedFrame), painted into pixels and judged as a player
// sees it. Where the survey of the screens (DrawnSurvey.h) builds each
// screen alone, this one looks at a state the road has reached, with every
// screen, dialog, tip and pop-up the game has opened over one another.
//
// The texts a player must read are those of letters or digits drawn at
// half alpha or more on a screen that takes input now (or among the notices
// above every screen), unless a picture over the whole window (a dialog's
// shade, a screen's backdrop) is drawn after them: a player is not meant to
// read what lies under it. A notice (a trophy won) passes in a few seconds:
// what it lies over is not judged covered by it.
// On the pixels it checks that
// - no text runs outside the window;
// - no text is drawn over another text, nor one line of a text touching
//   its next, and no text is covered by a picture drawn over it (a hidden
//   object's name, painted on its picture, included);
// - every text's capitals (and digits, and the tall strokes of b, d, h, k,
//   l) are drawn at least ReadableCapHeight pixels high and its letters
//   stand out from what lies beneath them by ReadableContrast, the fixed
//   yardsticks of LegibleText.h; a text at rest (no pop-up on its way, no
//   bobbing mark) also tells its letters' fill from its ground by
//   DistinctFill, not by its rim alone, and on a panel (a picture of one
//   colour made to carry texts) by ReadableFillContrast, with a pixel of
//   the panel's colour between its letters and the panel's edge or border;
// - no two neighbouring letters of a line run together into one;
// - no text of no control lies half on a captioned button's face;
// - a control's own caption lies on its face, in its middle from top to
//   bottom where its scene centres it, and a caption that belongs to a
//   picture (a photo of the outro) lies within that picture;
// - every enabled control and every icon of those screens shows (not
//   hidden under pictures drawn over it), a control with its caption (its
//   own, or a text of no control on or beside it) or a symbol of more than
//   one colour; on the rooms map every open room whose look shows its
//   name (under the mouse, or lit as the next level's room) shows it,
//   inside the room's frame;
// - a catalog open on the mansion's map lies whole in view, under nothing
//   drawn after it; a quest's pop-up rises over the button it was raised
//   for (the reward over the hand-in button).
// Each offence names the state and what is at fault.

#include <filesystem>
#include <functional>
#include <string>

#include "platform/HeadlessEngine.h"

namespace Core {
class CComponent;
}

namespace ContentMaker {

class CheckReport;

struct RoadSurveyOptions {
    // When set, the frame is written there as "<state>.png" (the 1024 x 768
    // window) and "<state>, full screen.png" (as a 1280 x 1024 display shows
    // it full screen).
    std::filesystem::path shots;
    // Drawables the survey passes over, as it does the mouse cursor: those
    // in motion (a pop-up growing or shrinking, surveyed at rest) and those
    // kept under what replaced them (the outro's earlier pictures).
    std::function<bool(const Core::CComponent&)> passOver;
};

// Judges the frame the running game draws now; offences go to the report,
// each naming `state`.
void SurveyDrawnRoadState(CheckReport& report, Platform::HeadlessEngine& engine, const std::string& state,
                          const RoadSurveyOptions& options = {});

}  // namespace ContentMaker
