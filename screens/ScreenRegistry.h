#pragma once
// Registers every screen that the navigation seam opens (game/Navigation.h).
// The shell calls it once at start-up; tests that open screens call it too.

void InstallScreens();
