#pragma once
// A look at the save folder after every step that changes it: a kill right
// after a step leaves the folder as the probe sees it then. Tests set a
// probe to keep each of those states and load from every one; the game
// never sets one.

#include <functional>
#include <string>

using SaveStepProbe = std::function<void(const std::string& step)>;

// Replaces the probe; an empty one looks at nothing.
void SetSaveStepProbe(SaveStepProbe probe);

// Called by the save's file steps once the step is done.
void SaveStepDone(const std::string& step);
