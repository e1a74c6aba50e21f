#include "DesignColours.h"

#include <cctype>

namespace ContentMaker {

namespace {

constexpr const char* IconFolder = "Images/MainScreen/UpdateIcons/";
constexpr const char* StageFolder = "Images/MainScreen/UpdateAnims/";

// Far apart in hue and brightness: told apart side by side in the catalog.
constexpr Colour kWorn{150, 140, 128, 255};
constexpr Colour kDesigns[] = {{205, 75, 60, 255}, {60, 120, 215, 255}, {235, 190, 45, 255}};

// The first digit of the file name, or -1.
int FirstDigitOfFileName(const std::string& path, std::size_t folderLength) {
    for (std::size_t i = folderLength; i < path.size(); ++i)
        if (std::isdigit(static_cast<unsigned char>(path[i]))) return path[i] - '0';
    return -1;
}

std::optional<Colour> ColourOfDesign(int design) {
    if (design == 0) return kWorn;
    if (design >= 1 && design <= 3) return kDesigns[design - 1];
    return std::nullopt;
}

}  // namespace

std::optional<Colour> DesignColour(const std::string& path) {
    const std::string icons = IconFolder, stages = StageFolder;
    if (path.compare(0, icons.size(), icons) == 0) {
        const int design = FirstDigitOfFileName(path, icons.size());
        return design >= 1 ? ColourOfDesign(design) : std::nullopt;
    }
    if (path.compare(0, stages.size(), stages) == 0) {
        // The lamps' third stage is the one picture named after two digits.
        if (path.compare(stages.size(), std::string::npos, "GardenLamps43.png") == 0) return ColourOfDesign(2);
        const int picture = FirstDigitOfFileName(path, stages.size());
        return picture >= 1 ? ColourOfDesign(picture - 1) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace ContentMaker
