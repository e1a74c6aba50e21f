#pragma once
// Placeholder pictures drawn for the place they take in their scenes: a
// picture that lies above a control, label, card or item is see-through
// over it, and keeps its own name off the labels that lie above it. Read
// from the surveyed screens, so a scene that moves a button moves the cut.

#include <map>
#include <string>
#include <vector>

#include "PictureLooks.h"
#include "ScreenSurvey.h"

namespace ContentMaker {

// The cut of every catalogue picture some screen draws over or under
// something, by catalogue path (forward slashes).
std::map<std::string, PictureCut> PictureCuts(const std::vector<ScreenLayout>& layouts);

}  // namespace ContentMaker
