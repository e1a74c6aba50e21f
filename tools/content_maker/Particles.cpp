/*
 * Builds the jobs that write the particle effect files and the sprite pictures they draw with.
 * Five template settings are built once in a static list, and each template is shared by a list of
 * effect names. AddParticleJobs queues one job per effect name, which writes that template's
 * Settings bytes to its file. It also queues one job per sprite, which paints that sprite and
 * writes it. A sprite's index in ParticlePictures chooses its shape in PaintParticlePicture, and
 * that index is the textureNumber the templates use, so the two lists must keep the same order.
 */
#include "Particles.h"

#include <cmath>
#include <cstring>

#include "PictureFiles.h"
#include "Shapes.h"

namespace ContentMaker {

namespace {

using Settings = Core::CParticleImplement::Settings;

// Channels are given on a 0–255 scale by every template, alpha included.
struct Rgba {
    float r, g, b, a;
};

// Start and end colours; unlisted settings keep the file format's defaults.
void SetColours(Settings& s, Rgba start, Rgba end) {
    s.startRed = start.r, s.startGreen = start.g, s.startBlue = start.b, s.startAlpha = start.a;
    s.endRed = end.r, s.endGreen = end.g, s.endBlue = end.b, s.endAlpha = end.a;
}

Settings Bubbles() {
    Settings s;
    s.textureNumber = 0;
    s.startVelocityX = 0, s.startVelocityY = -60;
    s.velocitySpreadX = 20, s.velocitySpreadY = 20;
    s.lifeMin = 1, s.lifeMax = 2.5f;
    s.startSizeA = 6, s.startSizeB = 14, s.endSize = 2;
    SetColours(s, {200, 230, 255, 200}, {200, 230, 255, 0});
    s.emissionRate = 6;
    s.emitExtentX = 20, s.emitExtentY = 0;
    return s;
}

Settings Dust() {
    Settings s;
    s.textureNumber = 1;
    s.startVelocityX = 5, s.startVelocityY = 8;
    s.velocitySpreadX = 6, s.velocitySpreadY = 6;
    s.lifeMin = 4, s.lifeMax = 8;
    s.startSizeA = 2, s.startSizeB = 4;
    SetColours(s, {255, 245, 220, 70}, {255, 245, 220, 0});
    s.emissionRate = 8;
    s.shapeKind = 0;
    s.emitExtentX = 500, s.emitExtentY = 380;
    return s;
}

Settings Sparkle() {
    Settings s;
    s.textureNumber = 2;
    s.startVelocityX = 0, s.startVelocityY = -20;
    s.velocitySpreadX = 30, s.velocitySpreadY = 30;
    s.lifeMin = 0.4f, s.lifeMax = 1;
    s.startSizeA = 8, s.startSizeB = 16, s.endSize = 0;
    SetColours(s, {255, 255, 200, 255}, {255, 200, 80, 0});
    s.emissionRate = 20;
    return s;
}

// Stars that twinkle where they are born and fade slowly: emitted in a
// picture's shape (the catalog page, the play button of the rooms map), they
// keep that shape and show several at a time even at the few a second that
// a small picture is given.
Settings Twinkle() {
    Settings s;
    s.textureNumber = 2;
    s.startVelocityX = 0, s.startVelocityY = -6;
    s.velocitySpreadX = 8, s.velocitySpreadY = 8;
    s.lifeMin = 2.4f, s.lifeMax = 4.0f;
    s.startSizeA = 22, s.startSizeB = 34, s.endSize = 8;
    SetColours(s, {255, 255, 235, 255}, {255, 215, 110, 0});
    // Four a second, each living 2.4 to 4 seconds, keeps about 10 to 16 stars alive at once.
    s.emissionRate = 4;
    return s;
}

Settings Burst() {
    Settings s;
    s.textureNumber = 3;
    s.spreadKind = 2;
    s.velocitySpreadX = 150, s.velocitySpreadY = 150;
    s.lifeMin = 0.4f, s.lifeMax = 0.8f;
    s.startSizeA = 12, s.startSizeB = 24, s.endSize = 0;
    SetColours(s, {255, 230, 120, 255}, {255, 230, 120, 0});
    s.emissionRate = 40;
    return s;
}

// White sprites whose alpha carries the shape; the effects colour them.
RgbaImage PaintParticlePicture(int number, int size) {
    RgbaImage image(size, size);
    const float c = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // u and v put each pixel's centre on a -1..1 scale, and r is its distance from the
            // middle. For example, with size 16, c is 8, so x = 0 gives u = (0.5 - 8) / 8 =
            // -0.9375.
            const float u = (x + 0.5f - c) / c, v = (y + 0.5f - c) / c, r = std::hypot(u, v);
            float alpha = 0;
            switch (number) {
                // Alpha peaks at r = 0.75 and falls to zero 0.2 either side, so r = 0.65 gives
                // 0.5.
                case 0: alpha = std::max(0.0f, 1 - std::fabs(r - 0.75f) / 0.2f); break;            // soft ring
                // Solid out to r = 2/3, then fading to zero at the rim.
                case 1: alpha = std::clamp((1 - r) * 3, 0.0f, 1.0f); break;                         // dot
                // Reaches 3 at the middle before the clamp below. Along an axis it hits zero at
                // the edge, and on the diagonal it hits zero at |u| = |v| = 0.25. Anything outside
                // goes negative and is clamped to clear.
                case 2: alpha = (1 - (std::sqrt(std::fabs(u)) + std::sqrt(std::fabs(v)))) * 3; break;  // four-point star
                // Picture 3, and any higher number, gets the glow.
                default: alpha = std::pow(std::max(0.0f, 1 - r), 2.0f); break;                    // glow
            }
            std::uint8_t* p = image.At(x, y);
            p[0] = p[1] = p[2] = 255;
            // Alpha is clamped before scaling, because the star and glow formulas can leave 0..1.
            p[3] = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
        }
    }
    return image;
}

}  // namespace

const std::vector<ParticleTemplate>& ParticleTemplates() {
    // The list is built on first call and lives for the whole program. That lifetime is what lets
    // the jobs below hold references into it.
    static const std::vector<ParticleTemplate> templates = {
        {"bubbles",
         {"bubblesUp", "bubblesUp1", "bubblesUp2", "bubblesUpCenter", "bubblesUpUpgrade", "marketBubblesUp",
          "RainbowFishBubbles"},
         Bubbles()},
        {"dust",
         {"AtticDust", "BackPorhDust", "BalconyDust", "BasementDust", "ChildQDust", "GeneralRoomDust", "GarageDust",
          "GardenShedDust", "KitchenDust", "LibraryDust", "PlayRoomDust", "TreehouseDust"},
         Dust()},
        {"twinkle", {"catalogSparkle"}, Twinkle()},
        {"sparkle",
         {"CrystalBlinks", "UpgradeBecomeUnlocked", "castleUpgradeCrystal", "hintStars", "hintFull",
          "starglow", "FindItemEffect"},
         Sparkle()},
        {"burst",
         {"diamondsFound", "diamondBlow", "hintFound", "hintFound1", "MoneyReward", "MoneyReward2", "fairyfly"},
         Burst()},
    };
    return templates;
}

const std::vector<ParticlePicture>& ParticlePictures() {
    static const std::vector<ParticlePicture> pictures = {
        {"Images\\Particles\\0.png", 32},
        {"Images\\Particles\\1.png", 16},
        {"Images\\Particles\\2.png", 16},
        {"Images\\Particles\\3.png", 32},
    };
    return pictures;
}

std::string ParticleFileName(const std::string& effect) { return "Particles\\" + effect + ".fgp2"; }

void AddParticleJobs(const MakeContext& context, std::vector<Job>& jobs) {
    for (const ParticleTemplate& kind : ParticleTemplates()) {
        for (const std::string& effect : kind.effects) {
            const std::string file = ParticleFileName(effect);
            // file is captured by copy because the local string ends with the loop iteration. kind
            // and context are captured by reference, so the context must outlive the jobs.
            jobs.push_back({file, 0, [&context, &kind, file] {
                                Bytes bytes(sizeof(Settings));
                                // The file is the struct's raw memory image, so any change to the
                                // layout of Settings changes the file format.
                                std::memcpy(bytes.data(), &kind.settings, sizeof(Settings));
                                return context.tree.Write(file, bytes);
                            }});
        }
    }
    for (std::size_t n = 0; n < ParticlePictures().size(); ++n) {
        const ParticlePicture& picture = ParticlePictures()[n];
        // picture is captured by copy. n is the sprite's index and picks its shape, so 0 is the
        // ring and 3 is the glow.
        jobs.push_back({picture.file, 0, [&context, picture, n] {
                            return WritePicture(context.tree, picture.file,
                                                PaintParticlePicture(static_cast<int>(n), picture.size));
                        }});
    }
}

}  // namespace ContentMaker
