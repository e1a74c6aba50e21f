// The sample pictures of the gears, light and squid puzzles show what their
// rules read: a gear's teeth round its meshing radius and a solid hub to
// pick it up by; a mirror silvered on the side it reflects from; the gem
// seen through its sun symbol; the lamp where every level's light starts;
// a tentacle light enough to be seen darkened.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "anims/minigames2/Light.h"
#include "levels/LightLevels.h"
#include "minigames/gears/Gear2Item.h"
#include "minigames/light/LightPuzzleMirror.h"
#include "platform/ContentFile.h"
#include "platform/Image.h"
#include "support/ContentPicture.h"
#include "support/TestSupport.h"

namespace {

std::uint32_t PixelAt(const Platform::Image& image, float x, float y) {
    const int px = std::clamp(static_cast<int>(x), 0, image.width - 1), py = std::clamp(static_cast<int>(y), 0, image.height - 1);
    return image.pixels[static_cast<std::size_t>(py) * image.width + px];
}

int Alpha(std::uint32_t pixel) { return static_cast<int>(pixel >> 24); }
int Brightness(std::uint32_t pixel) {
    return static_cast<int>(((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF)) / 3;
}

TEST(MiniGamePicturesTest, GearsHaveTeethRoundTheirMeshingRadiusAndASolidHub) {
    for (int size = 1; size <= 4; ++size) {
        for (int look = 1; look <= 4; ++look) {
            const std::string name = "Images/Minigames/GearsPuzzle/Gear" + std::to_string(size) + "_" + std::to_string(look) + ".png";
            SCOPED_TRACE(name);
            const Platform::Image gear = TestSupport::ReadContentPicture(name);
            ASSERT_GT(gear.width, 0);
            const float cx = gear.width / 2.0f, cy = gear.height / 2.0f;
            EXPECT_EQ(Alpha(PixelAt(gear, cx, cy)), 255) << "the hub takes a press";
            // Round a circle between the meshing radius and the picture's
            // edge: tooth, gap, tooth...
            const float r = (CGear2Item::RadiusOfSize(size) + gear.width / 2.0f - 1) / 2;
            int changes = 0;
            bool solid = Alpha(PixelAt(gear, cx + r, cy)) > 128;
            for (int step = 1; step <= 720; ++step) {
                const float a = step * std::numbers::pi_v<float> / 360;
                const bool now = Alpha(PixelAt(gear, cx + r * std::cos(a), cy + r * std::sin(a))) > 128;
                changes += now != solid;
                solid = now;
            }
            EXPECT_GE(changes / 2, 6) << "teeth";
            // The teeth stand as far inside the meshing radius as outside it.
            const float root = 2 * CGear2Item::RadiusOfSize(size) - (gear.width / 2.0f - 1);
            EXPECT_EQ(Alpha(PixelAt(gear, cx + root - 2, cy)), 255) << "the rim";
        }
    }
}

TEST(MiniGamePicturesTest, AMirrorIsSilveredOnTheSideItReflectsFrom) {
    const Platform::Image mirror = TestSupport::ReadContentPicture("Images/Minigames/LightPuzzle/Mirror.png");
    ASSERT_GT(mirror.width, 0);
    const Core::THolder<Anims::CLightPuzzleMirror> scene = Anims::CLightPuzzleMirror::Create();
    const CLightPuzzleMirror rule(scene, 0);
    const Core::Vector2 n = rule.GetNormal();
    const float cx = mirror.width / 2.0f, cy = mirror.height / 2.0f, unit = mirror.width / 64.0f;
    const std::uint32_t front = PixelAt(mirror, cx + n.x * 2 * unit, cy + n.y * 2 * unit);
    const std::uint32_t back = PixelAt(mirror, cx - n.x * 4 * unit, cy - n.y * 4 * unit);
    EXPECT_GT(Brightness(front), 200);
    EXPECT_LT(Brightness(back), 120);
    scene->Destroy();
}

TEST(MiniGamePicturesTest, TheGemShowsThroughItsSunSymbolAndTheLampStandsWhereTheLightStarts) {
    const Platform::Image symbol = TestSupport::ReadContentPicture("Images/Minigames/LightPuzzle/SunSymbol.png");
    ASSERT_GT(symbol.width, 0);
    // The gem's picture lies off the end's origin as the end scene puts it.
    const Core::THolder<Anims::CLightPuzzleEnd> end = Anims::CLightPuzzleEnd::Create();
    const Core::Vector2 gem = end->GetChildren().front()->GetPosition();
    EXPECT_EQ(Alpha(PixelAt(symbol, symbol.width / 2.0f + gem.x, symbol.height / 2.0f + gem.y)), 0);
    EXPECT_EQ(Alpha(PixelAt(symbol, symbol.width / 2.0f + gem.x + 20, symbol.height / 2.0f + gem.y)), 0);
    end->Destroy();

    const Platform::Image back = TestSupport::ReadContentPicture("Images/Minigames/LightPuzzle/LightBack.dds");
    ASSERT_GT(back.width, 0);
    for (const CLightPuzzleLevelInfo& level : ContentMaker::LightLevels()) {
        const COptionalRange& start = level.Board.StartPosition;
        EXPECT_GT(Brightness(PixelAt(back, static_cast<float>(start.First), static_cast<float>(start.Second))), 200);
    }
    EXPECT_LT(Brightness(PixelAt(back, 512, 600)), 80) << "the room is dark, so the light reads";
}

// The game draws a crossing tentacle's picture dark grey: only a light
// picture shows the difference.
TEST(MiniGamePicturesTest, ATentacleIsLightSoThatOneDarkenedForCrossingStandsOut) {
    const Platform::Image line = TestSupport::ReadContentPicture("Images/Minigames/SquidTentacles/line.png");
    ASSERT_GT(line.height, 0);
    const std::uint32_t middle = PixelAt(line, 0, line.height / 2.0f);
    EXPECT_EQ(Alpha(middle), 255);
    EXPECT_GT(Brightness(middle), 150);
}

}  // namespace
