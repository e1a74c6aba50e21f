#pragma once
// Wires the parts that live above the shell into the seams it asks through:
// the quests into the profile store's hooks, the screens into the
// navigation seam. The shell calls it once at start-up, before the store
// loads.

void InstallGameParts();
