// The catalog shows an item's three designs in portholes: each design's icon
// must show through its porthole, differ from the other two, and match the
// picture the design puts on the mansion's map.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "PictureLooks.h"

namespace {

using ContentMaker::PictureLook;

// Paints the catalogue picture at `path` in the given size, with the look its picture rule names,
// or the panel look when `FindPictureRule` finds no rule; the static painter is built on the first
// call and shared by every later one.
ContentMaker::RgbaImage Paint(const std::string& path, int width, int height) {
    static ContentMaker::GlyphPainter painter("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    const ContentMaker::PictureRule* rule = ContentMaker::FindPictureRule(path);
    return ContentMaker::PaintCataloguePicture(path, width, height, 1, rule ? rule->look : PictureLook::Panel, painter);
}

// Sum of the absolute red, green and blue differences, alpha ignored, so it runs from 0 to 765;
// for example (255,0,0) against (0,0,255) gives 255+0+255 = 510.
int Distance(const std::uint8_t* a, const std::uint8_t* b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

TEST(DesignLooksTest, EachDesignsIconDiffersAndMatchesItsPictureOnTheMap) {
    const struct {
        const char* icons[3];
        const char* pictures[4];  // before any purchase, then designs 1 to 3
    } items[] = {
        {{"BuildingChimney_icon_1", "BuildingChimney_icon_2", "BuildingChimney_icon_3"},
         {"BuildingChimney1", "BuildingChimney2", "BuildingChimney3", "BuildingChimney4"}},
        {{"GardenGate_1_icon", "GardenGate_2_icon", "GardenGate_3_icon"},
         {"GardenGate1", "GardenGate2", "GardenGate3", "GardenGate4"}},
        {{"BuildingBalcony_icon_1", "BuildingBalcony_icon_2", "BuildingBalcony_icon_3"},
         {"balcony1", "balcony2", "balcony3", "balcony4"}},
    };
    for (const auto& item : items) {
        ContentMaker::RgbaImage icons[3] = {
            Paint(std::string("Images/MainScreen/UpdateIcons/") + item.icons[0] + ".png", 82, 82),
            Paint(std::string("Images/MainScreen/UpdateIcons/") + item.icons[1] + ".png", 82, 82),
            Paint(std::string("Images/MainScreen/UpdateIcons/") + item.icons[2] + ".png", 82, 82)};
        // Each icon's centre pixel (41,41) of its 82x82 picture must be opaque, and the inner loop
        // starting at a+1 compares each of the three pairs once, needing more than 120 apart at
        // the centre.
        for (int a = 0; a < 3; ++a) {
            EXPECT_EQ(icons[a].At(41, 41)[3], 255) << item.icons[a];
            for (int b = a + 1; b < 3; ++b)
                EXPECT_GT(Distance(icons[a].At(41, 41), icons[b].At(41, 41)), 120) << item.icons[a] << " / " << item.icons[b];
        }
        for (int picture = 0; picture < 4; ++picture) {
            const auto image = Paint(std::string("Images/MainScreen/UpdateAnims/") + item.pictures[picture] + ".png", 120, 90);
            // How much of the picture shows the design's colour itself.
            const auto share = [&](const ContentMaker::RgbaImage& icon) {
                // Counts only opaque pixels whose colour equals the icon's centre colour exactly,
                // so blended or shaded pixels never count.
                int same = 0;
                for (int y = 0; y < image.height; ++y)
                    for (int x = 0; x < image.width; ++x)
                        if (image.At(x, y)[3] == 255 && Distance(image.At(x, y), icon.At(41, 41)) == 0) ++same;
                return same;
            };
            // The picture before any purchase must hold no pixel of any design's colour, while
            // picture k shows design k, whose icon is icons[k-1], on at least a twentieth of its
            // pixels: 120*90/20 = 540.
            if (picture == 0) {
                for (const auto& icon : icons) EXPECT_EQ(share(icon), 0) << item.pictures[0] << ": not like a design";
            } else {
                EXPECT_GE(share(icons[picture - 1]), image.width * image.height / 20) << item.pictures[picture];
            }
        }
    }
}

TEST(DesignLooksTest, APortholeLetsItsIconShowThrough) {
    const auto porthole = Paint("Images/MainScreen/Porthole.png", 102, 102);
    // The porthole's centre is clear, so the icon beneath shows through it, while near its top
    // edge the rim is opaque.
    EXPECT_EQ(porthole.At(51, 51)[3], 0);
    EXPECT_EQ(porthole.At(51, 1)[3], 255);
}

}  // namespace
