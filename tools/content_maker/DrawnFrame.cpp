/*
 * Paints the game's recorded draw calls into a fixed-size frame of packed 32-bit pixels (alpha in
 * the top byte, then red, green and blue), then measures or saves the result. Paint walks the call
 * list and keeps the clip box and the texture address modes as it goes; quads, batches and point
 * sprites become triangles or lines. PaintTriangle and PaintLine sample the texture, shade it with
 * the vertex colour and hand each pixel to Blend. The query methods then count covered pixels,
 * find their bounds, test for more than one colour or compare two frames, all counting a pixel as
 * covered only from an alpha of 64.
 */
#include "DrawnFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ImageFiles.h"
#include "platform/BlendPair.h"
#include "platform/ScreenLayout.h"

namespace ContentMaker {

namespace {

// Channels farther apart than this read as different colours.
constexpr int ClearStep = 48;
// Pixels with less alpha than this count as bare.
constexpr int CoverAlpha = 64;

// Extracts one 8-bit channel; a shift of 24 gives alpha, 16 red, 8 green and 0 blue.
int Channel(std::uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

// Each channel is clamped to 0..255 before packing, so sums and products that overflow a byte
// saturate instead of spilling into the next channel.
std::uint32_t Pack(int a, int r, int g, int b) {
    const auto clamp = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); };
    return clamp(a) << 24 | clamp(r) << 16 | clamp(g) << 8 | clamp(b);
}

// Texture address modes: 1 wraps, 2 mirrors, anything else clamps.
float Address(float t, int mode) {
    // Wrap keeps the fractional part: 1.25 becomes 0.25 and -0.25 becomes 0.75.
    if (mode == 1) return t - std::floor(t);
    // Mirror folds every two units back on themselves: 1.25 becomes 0.75, and -0.25 becomes 0.25
    // through the absolute value.
    if (mode == 2) {
        const float m = std::fmod(std::fabs(t), 2.0f);
        return m > 1 ? 2 - m : m;
    }
    return std::clamp(t, 0.0f, 1.0f);
}



std::uint32_t Sample(const Platform::Image* image, float u, float v, int addressU, int addressV) {
    // Opaque white makes Shade return the vertex colour unchanged, so an untextured draw paints in
    // flat colour.
    if (!image || image->width <= 0 || image->pixels.empty()) return 0xFFFFFFFF;  // no texture: the colour alone
    u = Address(u, addressU);
    v = Address(v, addressV);
    // Nearest texel. Clamping the index keeps u or v of exactly 1.0 on the last texel instead of
    // one past it.
    const int x = std::clamp(static_cast<int>(u * static_cast<float>(image->width)), 0, image->width - 1);
    const int y = std::clamp(static_cast<int>(v * static_cast<float>(image->height)), 0, image->height - 1);
    return image->pixels[static_cast<std::size_t>(y) * image->width + x];
}

// The texel met with the vertex colour as the blend pair's second value says.
std::uint32_t Shade(std::uint32_t texel, std::uint32_t colour, bool addColour) {
    // Modulating by opaque white changes nothing, so the texel is returned as is and the
    // per-channel arithmetic is skipped.
    if (!addColour && colour == 0xFFFFFFFFu) return texel;
    // Alpha is always multiplied; only red, green and blue are added when the blend pair asks for
    // an added colour, saturating at 255 through Pack.
    const int a = Channel(texel, 24) * Channel(colour, 24) / 255;
    if (addColour)
        return Pack(a, Channel(texel, 16) + Channel(colour, 16), Channel(texel, 8) + Channel(colour, 8),
                    Channel(texel, 0) + Channel(colour, 0));
    return Pack(a, Channel(texel, 16) * Channel(colour, 16) / 255, Channel(texel, 8) * Channel(colour, 8) / 255,
                Channel(texel, 0) * Channel(colour, 0) / 255);
}

// Colours meet channel by channel along the barycentric weights.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t c, float wa, float wb, float wc) {
    const auto mix = [&](int shift) {
        // The 0.5 rounds to nearest, so weights of 0.5 and 0.5 between channel values 10 and 11
        // give 11, not 10.
        return static_cast<int>(wa * Channel(a, shift) + wb * Channel(b, shift) + wc * Channel(c, shift) + 0.5f);
    };
    return Pack(mix(24), mix(16), mix(8), mix(0));
}

bool Differs(std::uint32_t p, std::uint32_t q) {
    const int pa = Channel(p, 24), qa = Channel(q, 24);
    // A covered pixel and a bare one always differ. Two bare pixels never differ, whatever their
    // colour bytes hold.
    if ((pa >= CoverAlpha) != (qa >= CoverAlpha)) return true;
    if (pa < CoverAlpha) return false;
    // Example: (200,100,50) against (200,160,50) differ, because green is 60 apart, more than
    // ClearStep.
    for (int shift : {16, 8, 0})
        if (std::abs(Channel(p, shift) - Channel(q, shift)) > ClearStep) return true;
    return false;
}

}  // namespace

PixelBox PixelBox::Of(const Core::Rect& r) {
    // The empty box is returned as it comes from default construction.
    if (r.IsEmpty()) return {};
    // Outward rounding keeps every partly touched pixel: x from 10.4 to 20.2 gives left 10 and
    // right 21. The box is then clamped to the frame.
    PixelBox box{static_cast<int>(std::floor(r.minX)), static_cast<int>(std::floor(r.minY)),
                 static_cast<int>(std::ceil(r.maxX)), static_cast<int>(std::ceil(r.maxY))};
    box.left = std::clamp(box.left, 0, DrawnFrame::Width);
    box.right = std::clamp(box.right, 0, DrawnFrame::Width);
    box.top = std::clamp(box.top, 0, DrawnFrame::Height);
    box.bottom = std::clamp(box.bottom, 0, DrawnFrame::Height);
    return box;
}

DrawnFrame::DrawnFrame() : m_pixels(static_cast<std::size_t>(Width) * Height, 0) {}

void DrawnFrame::Clear() { std::fill(m_pixels.begin(), m_pixels.end(), 0); }

void DrawnFrame::Clear(const PixelBox& box) {
    // The box is clamped to the frame first, so a box reaching past an edge clears only the part
    // inside.
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, Height); ++y) {
        const auto row = m_pixels.begin() + static_cast<std::ptrdiff_t>(y) * Width;
        std::fill(row + std::max(box.left, 0), row + std::min(box.right, Width), 0u);
    }
}

void DrawnFrame::Paint(const std::vector<Platform::DrawCall>& calls, Platform::TextureStore& textures,
                       const PixelBox& region) {
    using Kind = Platform::DrawCall::Kind;
    PixelBox clip = region;
    bool intoTarget = false;
    // The address modes start at 3 (clamp) on every Paint, so a mode set in one call list does not
    // carry into the next.
    m_addressU = m_addressV = 3;
    for (const Platform::DrawCall& call : calls) {
        switch (call.kind) {
            case Kind::BeginScene:
                // A scene begun with a non-zero target draws off screen; quads, batches and points
                // are skipped until EndScene. Each new scene also drops any earlier clip.
                intoTarget = call.target != 0;
                clip = region;
                break;
            case Kind::EndScene: intoTarget = false; break;
            case Kind::Clip:
                // An all-zero clip rectangle lifts the clip back to the region. Any other
                // rectangle is intersected with the region, and a negative width or height counts
                // as zero, which leaves an empty clip that skips drawing.
                if (call.x == 0 && call.y == 0 && call.width == 0 && call.height == 0) {
                    clip = region;
                } else {
                    clip = {std::max(region.left, call.x), std::max(region.top, call.y),
                            std::min(region.right, call.x + std::max(call.width, 0)),
                            std::min(region.bottom, call.y + std::max(call.height, 0))};
                }
                break;
            case Kind::Address:
                if (call.axis == Platform::AddressAxis::U) m_addressU = call.mode;
                else m_addressV = call.mode;
                break;
            case Kind::Quad: {
                if (intoTarget || clip.Empty()) break;
                const Platform::BlendMode blend = Platform::ResolveBlend(call.quad.blendSrc, call.quad.blendDst);
                const Platform::Image* image = textures.Get(call.quad.texture);
                const Platform::Vertex* v = call.quad.v;
                // The quad is split along its v0–v2 diagonal into two triangles.
                PaintTriangle(v[0], v[1], v[2], image, blend.additive, blend.addColour, clip);
                PaintTriangle(v[0], v[2], v[3], image, blend.additive, blend.addColour, clip);
                break;
            }
            case Kind::Batch: {
                if (intoTarget || clip.Empty()) break;
                const Platform::BlendMode blend = Platform::ResolveBlend(call.blendSrc, call.blendDst);
                const Platform::Image* image = textures.Get(call.texture);
                // The primitive's enum value is used as its vertex count and stride. Trailing
                // vertices too few for a whole primitive are dropped.
                const std::size_t per = static_cast<std::size_t>(call.primitive);
                for (std::size_t i = 0; i + per <= call.vertices.size(); i += per) {
                    const Platform::Vertex* v = &call.vertices[i];
                    if (call.primitive == Platform::Primitive::Lines) {
                        PaintLine(v[0], v[1], image, blend.additive, blend.addColour, clip);
                    } else {
                        PaintTriangle(v[0], v[1], v[2], image, blend.additive, blend.addColour, clip);
                        if (call.primitive == Platform::Primitive::Quads)
                            PaintTriangle(v[0], v[2], v[3], image, blend.additive, blend.addColour, clip);
                    }
                }
                break;
            }
            // Particles sparkle over what is there; they show nothing a player
            // must read, so only a frame asked to paints them: squares of the
            // whole texture, as the OpenGL engine draws them.
            case Kind::Points: {
                if (!m_paintsParticles || intoTarget || clip.Empty()) break;
                const Platform::BlendMode blend = Platform::ResolveBlend(call.blendSrc, call.blendDst);
                const Platform::Image* image = textures.Get(call.texture);
                for (const Platform::PointVertex& p : call.points) {
                    // Each point becomes a square of side p.size centred on the point, with UVs
                    // from 0 to 1 so the whole texture is drawn.
                    const float h = p.size * 0.5f;
                    const Platform::Vertex v[4] = {{p.x - h, p.y - h, 0, p.colour, 0, 0},
                                                   {p.x + h, p.y - h, 0, p.colour, 1, 0},
                                                   {p.x + h, p.y + h, 0, p.colour, 1, 1},
                                                   {p.x - h, p.y + h, 0, p.colour, 0, 1}};
                    PaintTriangle(v[0], v[1], v[2], image, blend.additive, blend.addColour, clip);
                    PaintTriangle(v[0], v[2], v[3], image, blend.additive, blend.addColour, clip);
                }
                break;
            }
            case Kind::Clear:
            // Clear and CopyRect leave the frame as it is.
            case Kind::CopyRect: break;
        }
    }
}

void DrawnFrame::PaintTriangle(const Platform::Vertex& a, const Platform::Vertex& b, const Platform::Vertex& c,
                               const Platform::Image* texture, bool additive, bool addColour, const PixelBox& box) {
    // Twice the signed area. Dividing the edge terms by it below gives barycentric weights that
    // are positive inside for either winding, and a near-zero area means a degenerate triangle
    // with nothing to draw.
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (std::fabs(area) < 1e-6f) return;
    // Only the triangle's bounding box, cut to the clip box, is scanned.
    const int left = std::max(box.left, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int right = std::min(box.right, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int top = std::max(box.top, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int bottom = std::min(box.bottom, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    const bool plain = a.colour == b.colour && b.colour == c.colour;
    for (int y = top; y < bottom; ++y) {
        // Coverage is tested at pixel centres, so a triangle thinner than half a pixel between
        // centres may paint nothing.
        const float py = static_cast<float>(y) + 0.5f;
        for (int x = left; x < right; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float wa = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
            const float wb = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
            const float wc = 1 - wa - wb;
            // Pixel centres on a shared edge belong to one of the two triangles.
            if (wa < 0 || wb < 0 || wc < 0 || (wa == 0 && wb == 0)) continue;
            const float u = wa * a.u + wb * b.u + wc * c.u, v = wa * a.v + wb * b.v + wc * c.v;
            // One vertex colour for all three corners skips the per-pixel Mix.
            const std::uint32_t colour = plain ? a.colour : Mix(a.colour, b.colour, c.colour, wa, wb, wc);
            Blend(x, y, Shade(Sample(texture, u, v, m_addressU, m_addressV), colour, addColour), additive);
        }
    }
}

void DrawnFrame::PaintLine(const Platform::Vertex& a, const Platform::Vertex& b, const Platform::Image* texture,
                           bool additive, bool addColour, const PixelBox& box) {
    // Steps follow the longer axis, so each step moves at most one pixel. A line from (0,0) to
    // (3.5,1) takes 4 steps and 5 samples, both end points included.
    const float length = std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    const int steps = std::max(1, static_cast<int>(std::ceil(length)));
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const int x = static_cast<int>(std::floor(a.x + (b.x - a.x) * t));
        const int y = static_cast<int>(std::floor(a.y + (b.y - a.y) * t));
        if (x < box.left || x >= box.right || y < box.top || y >= box.bottom) continue;
        // Colour and UVs are interpolated linearly from a to b; c's weight is zero.
        const std::uint32_t colour = Mix(a.colour, b.colour, b.colour, 1 - t, t, 0);
        Blend(x, y, Shade(Sample(texture, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t, m_addressU, m_addressV), colour, addColour), additive);
    }
}

void DrawnFrame::Blend(int x, int y, std::uint32_t source, bool additive) {
    std::uint32_t& target = m_pixels[static_cast<std::size_t>(y) * Width + x];
    const int sa = Channel(source, 24);
    // A fully transparent source leaves the pixel untouched in both modes.
    if (sa == 0) return;
    const int da = Channel(target, 24);
    if (additive) {
        // Light adds to what is there and covers as much as was covered.
        const auto add = [&](int shift) { return Channel(target, shift) + Channel(source, shift) * sa / 255; };
        // Additive: the source colour, scaled by its alpha, is added and saturates through Pack,
        // and coverage becomes the larger alpha. Example: source (100,0,0) at alpha 128 over red
        // 200 gives red 250.
        target = Pack(std::max(da, sa), add(16), add(8), add(0));
        return;
    }
    // Straight-alpha over. Example: red at alpha 128 over opaque blue gives outA 128 + 127 = 255,
    // red (255·128)/255 = 128 and blue (255·255·127/255)/255 = 127.
    const int outA = sa + da * (255 - sa) / 255;
    if (outA == 0) return;
    const auto over = [&](int shift) {
        return (Channel(source, shift) * sa + Channel(target, shift) * da * (255 - sa) / 255) / outA;
    };
    target = Pack(outA, over(16), over(8), over(0));
}

bool DrawnFrame::WritePng(const std::filesystem::path& path, std::string& error) const {
    ImageFiles::RgbaImage image;
    image.width = Width;
    image.height = Height;
    image.pixels.reserve(m_pixels.size() * 4);
    // Each pixel is composited over black and written opaque, so a bare pixel saves as black.
    for (std::uint32_t p : m_pixels) {
        const int a = Channel(p, 24);
        for (int shift : {16, 8, 0}) image.pixels.push_back(static_cast<std::uint8_t>(Channel(p, shift) * a / 255));
        image.pixels.push_back(255);
    }
    ImageFiles::Bytes bytes;
    return ImageFiles::EncodePng(image, bytes, error) && ImageFiles::WriteFileBytes(path, bytes, error);
}

bool DrawnFrame::WriteFullScreenPng(const std::filesystem::path& path, int displayWidth, int displayHeight,
                                    std::string& error) const {
    // Finds where the frame sits in the display: the view rectangle, with bars around it.
    const Platform::ScreenLayout layout =
        Platform::ComputeScreenLayout(displayWidth, displayHeight, Width, Height, true, false);
    ImageFiles::RgbaImage image(displayWidth, displayHeight);
    // Over black, as the window's bars are.
    const auto over = [&](int x, int y, int shift) {
        // Reads are clamped to the frame's edges, so the bilinear filter repeats the border pixels
        // instead of reading outside.
        const std::uint32_t p = At(std::clamp(x, 0, Width - 1), std::clamp(y, 0, Height - 1));
        return static_cast<float>(Channel(p, shift) * Channel(p, 24) / 255);
    };
    for (int y = 0; y < displayHeight; ++y)
        for (int x = 0; x < displayWidth; ++x) {
            std::uint8_t* out = image.At(x, y);
            // Pixels outside the view are only made opaque; their colour stays as the image was
            // created.
            out[3] = 255;
            if (x < layout.viewX || y < layout.viewY || x >= layout.viewX + layout.viewWidth ||
                y >= layout.viewY + layout.viewHeight)
                continue;
            // The display pixel's centre is mapped back to frame coordinates; the 0.5 offsets
            // centre the filter. At twice the scale, display x 0 maps to -0.25, blending the
            // clamped pixel 0 with itself.
            const float fx = (static_cast<float>(x - layout.viewX) + 0.5f) * Width / layout.viewWidth - 0.5f;
            const float fy = (static_cast<float>(y - layout.viewY) + 0.5f) * Height / layout.viewHeight - 0.5f;
            const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
            const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
            for (int c = 0; c < 3; ++c) {
                const int shift = 16 - 8 * c;
                // Bilinear: two horizontal mixes along tx, then one vertical mix along ty, rounded
                // and clamped to a byte.
                const float top = over(x0, y0, shift) * (1 - tx) + over(x0 + 1, y0, shift) * tx;
                const float bottom = over(x0, y0 + 1, shift) * (1 - tx) + over(x0 + 1, y0 + 1, shift) * tx;
                out[c] = static_cast<std::uint8_t>(std::clamp(top * (1 - ty) + bottom * ty + 0.5f, 0.0f, 255.0f));
            }
        }
    ImageFiles::Bytes bytes;
    return ImageFiles::EncodePng(image, bytes, error) && ImageFiles::WriteFileBytes(path, bytes, error);
}

void DrawnFrame::Copy(const DrawnFrame& other, const PixelBox& box) {
    // Copies the box's rows from the other frame into the same place in this one, clamped to the
    // frame.
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, Height); ++y) {
        const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(y) * Width;
        std::copy(other.m_pixels.begin() + row + std::max(box.left, 0), other.m_pixels.begin() + row + std::min(box.right, Width),
                  m_pixels.begin() + row + std::max(box.left, 0));
    }
}

int DrawnFrame::CoveredPixels(const PixelBox& box) const {
    int count = 0;
    // Unlike Clear and Copy, this does not clamp the box to the frame.
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (Channel(At(x, y), 24) >= CoverAlpha) ++count;
    return count;
}

PixelBox DrawnFrame::CoveredBounds(const PixelBox& box) const {
    // The search box starts inside out, so the first covered pixel sets every side. When nothing
    // is covered, an empty box is returned.
    PixelBox found{box.right, box.bottom, box.left, box.top};
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (Channel(At(x, y), 24) >= CoverAlpha) {
                found.left = std::min(found.left, x);
                found.right = std::max(found.right, x + 1);
                found.top = std::min(found.top, y);
                found.bottom = std::max(found.bottom, y + 1);
            }
    return found.Empty() ? PixelBox{} : found;
}

bool DrawnFrame::ShowsMoreThanOneColour(const PixelBox& box, float share) const {
    // First pass: the mean colour of the covered pixels only. Bare pixels count neither in the
    // mean nor in the share.
    long long sum[3] = {0, 0, 0};
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const std::uint32_t p = At(x, y);
            if (Channel(p, 24) < CoverAlpha) continue;
            sum[0] += Channel(p, 16), sum[1] += Channel(p, 8), sum[2] += Channel(p, 0);
            ++count;
        }
    if (count == 0) return false;
    const std::uint32_t mean = Pack(255, static_cast<int>(sum[0] / count), static_cast<int>(sum[1] / count),
                                    static_cast<int>(sum[2] / count));
    int apart = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const std::uint32_t p = At(x, y);
            // The pixel is forced opaque so Differs compares colour alone against the opaque mean.
            if (Channel(p, 24) >= CoverAlpha && Differs(p | 0xFF000000u, mean)) ++apart;
        }
    // With 100 covered pixels and a share of 0.1, at least 10 must differ from the mean. Even a
    // share of 0 needs one differing pixel.
    return static_cast<float>(apart) >= share * static_cast<float>(count) && apart > 0;
}

// Compares box a of frame x with a box of the same size at b's corner in frame y, pixel by pixel.
// The result is the share of compared pixels that differ.
float ShareDiffering(const DrawnFrame& x, const PixelBox& a, const DrawnFrame& y, const PixelBox& b) {
    int differing = 0, total = 0;
    for (int row = 0; row < a.Height(); ++row)
        for (int column = 0; column < a.Width(); ++column) {
            const int ax = a.left + column, ay = a.top + row, bx = b.left + column, by = b.top + row;
            const std::uint32_t p = x.At(ax, ay);
            // Positions past b's extent or outside the frame read as bare. A pixel covered in x
            // there therefore counts as differing.
            const bool inB = bx >= b.left && bx < b.right && by >= b.top && by < b.bottom && bx >= 0 && by >= 0 && bx < DrawnFrame::Width &&
                             by < DrawnFrame::Height;
            const std::uint32_t q = inB ? y.At(bx, by) : 0;
            // Pixels bare in both frames are left out of the count. When every pixel is bare, the
            // share is 0.
            if (Channel(p, 24) < CoverAlpha && Channel(q, 24) < CoverAlpha) continue;
            ++total;
            if (Differs(p, q)) ++differing;
        }
    return total == 0 ? 0.0f : static_cast<float>(differing) / static_cast<float>(total);
}

}  // namespace ContentMaker
