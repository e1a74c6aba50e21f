#pragma once
// The picture a frame shows, painted in memory from the headless engine's
// record of drawing calls: quads and batches with their blend pair, vertex
// colour and clipping, over the engine's decoded textures. It answers what a
// player sees at a pixel, which the record of calls alone cannot (a caption
// drawn white on white, a picture clear where its scene shows something).
//
// Pixels are ARGB. Painting starts on a clear canvas (alpha 0), so what a
// few drawables paint alone can be told from where nothing was painted.
// Textures are sampled at the nearest texel; the OpenGL engine filters,
// which moves an edge by less than a pixel.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/tree/Rect.h"
#include "platform/DrawCall.h"
#include "platform/ScreenSize.h"
#include "platform/TextureStore.h"

namespace ContentMaker {

// A box of whole pixels, right and bottom edges excluded.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
    // The pixels `r` touches, cut to the screen.
    static PixelBox Of(const Core::Rect& r);
};

class DrawnFrame {
public:
    static constexpr int Width = Platform::ScreenWidth, Height = Platform::ScreenHeight;

    DrawnFrame();

    // Paints the calls over what is there, only inside `region` (the whole
    // screen by default). Scenes drawn into a target are skipped: they are
    // not the screen.
    void Paint(const std::vector<Platform::DrawCall>& calls, Platform::TextureStore& textures,
               const PixelBox& region = {0, 0, Width, Height});
    void Clear();
    // Whether Paint paints particles too (not by default: they sparkle over
    // what is there and carry nothing a player must read).
    void SetPaintsParticles(bool paints) { m_paintsParticles = paints; }
    // Clears the pixels of the box alone.
    void Clear(const PixelBox& box);
    // The pixels of the box as `other` has them.
    void Copy(const DrawnFrame& other, const PixelBox& box);

    std::uint32_t At(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * Width + x]; }

    // Pixels painted with some cover (alpha above a quarter) in the box.
    int CoveredPixels(const PixelBox& box) const;
    // The bounding box of the covered pixels in `box`; empty when none.
    PixelBox CoveredBounds(const PixelBox& box) const;
    // The frame as a PNG file over black, for a person to look at; false with a reason.
    bool WritePng(const std::filesystem::path& path, std::string& error) const;
    // The frame as a display of that size shows it full screen: enlarged
    // and placed as the engine places it, filtered between pixels as the
    // engine's textures are.
    bool WriteFullScreenPng(const std::filesystem::path& path, int displayWidth, int displayHeight,
                            std::string& error) const;

    // Whether the covered pixels of the box show more than one colour: at
    // least `share` of them lie farther than a clear step from their mean.
    bool ShowsMoreThanOneColour(const PixelBox& box, float share = 0.02f) const;

private:
    void PaintTriangle(const Platform::Vertex& a, const Platform::Vertex& b, const Platform::Vertex& c,
                       const Platform::Image* texture, bool additive, bool addColour, const PixelBox& box);
    void PaintLine(const Platform::Vertex& a, const Platform::Vertex& b, const Platform::Image* texture, bool additive,
                   bool addColour, const PixelBox& box);
    void Blend(int x, int y, std::uint32_t source, bool additive);

    std::vector<std::uint32_t> m_pixels;
    int m_addressU = 3, m_addressV = 3;  // 1 wraps, 2 mirrors, else clamps
    bool m_paintsParticles = false;
};

// The share of the pixels of box `a` in frame `x` that differ clearly from
// the pixel at the same offset in box `b` of frame `y` (sizes taken from
// `a`; pixels outside `b` or the screen count as differing when the other
// is covered).
float ShareDiffering(const DrawnFrame& x, const PixelBox& a, const DrawnFrame& y, const PixelBox& b);

}  // namespace ContentMaker
