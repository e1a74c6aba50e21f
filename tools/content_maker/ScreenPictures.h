#pragma once
// Pictures outside the texture catalogue: the flip-books of the animation
// definitions ("<prefix><n>.png", n from 1), the splash pages with their
// "splashdata.xml", and a wallpaper with its icon for every location of the
// scene project. To add a flip-book, add its prefix (the one its definition
// in "gamedata.bin" names) to FlipBooks.

#include <string>
#include <vector>

#include "MakeContext.h"
#include "platform/ScreenSize.h"
#include "Shapes.h"

namespace ContentMaker {

struct FlipBook {
    std::string prefix;
    int width = 0, height = 0;
    int frames = 4;
};

struct SplashPage {
    std::string file;  // in the splash folder
    int seconds = 2;
    bool skip = true;
};

const std::vector<FlipBook>& FlipBooks();
std::string FlipBookFrame(const FlipBook& book, int number);

constexpr const char* SplashFolder = "Images\\Splashs\\";
const std::vector<SplashPage>& SplashPages();
std::string SplashDataFile();

// The wallpaper and its icon of a location.
std::string WallpaperFile(const std::string& location);
std::string WallpaperIconFile(const std::string& location);
// The locations of the scene project's scenes, each once, in order.
std::vector<std::string> WallpaperLocations();
constexpr int WallpaperWidth = Platform::ScreenWidth, WallpaperHeight = Platform::ScreenHeight, WallpaperIconWidth = 140, WallpaperIconHeight = 106;

void AddScreenPictureJobs(const MakeContext& context, std::vector<Job>& jobs);

}  // namespace ContentMaker
