/*
 * Shows a rectangle of one sheet as a unit quad under a world matrix, with its own address modes
 * and an alpha threshold for hit tests. File resources share the device's cached sheet; blank ones
 * get an uncached sheet, and CreateFromTexture reuses another resource's. Each draw asks the sheet
 * for its texture, refreshes texture coordinates only when sheet size or source changed, and sets
 * address modes before queuing.
 */
#include "core/render/TextureResource.h"

#include <algorithm>
#include <cmath>

#include "core/render/Device.h"
#include "core/tree/FloatToInt.h"

namespace Core {

CTextureResource::CTextureResource(THolder<CSheet> sheet, const Rect& source, int hitMode, int threshold,
                                   int addressU, int addressV)
    : m_addressU(addressU),
      m_addressV(addressV),
      m_alphaThreshold(threshold),
      m_hitMode(hitMode),
      m_source(source),
      m_sheet(std::move(sheet)) {}

THolder<CTextureResource> CTextureResource::CreateFromFile(const std::string& fileName, float left, float top,
                                                           float right, float bottom, int hitMode, int addressU,
                                                           int addressV) {
    return CreateFromName(fileName, Rect(left, top, right, bottom), hitMode, addressU, addressV);
}

THolder<CTextureResource> CTextureResource::CreateFromName(const std::string& fileName, const Rect& source,
                                                           int hitMode, int addressU, int addressV) {
    // The sheet is the cached one for this file name, so all resources of one file draw the same
    // pixels.
    return THolder<CTextureResource>(
        new CTextureResource(CDevice::Instance().GetSheet(fileName), source, hitMode, 64, addressU, addressV));
}

THolder<CTextureResource> CTextureResource::Create(int width, int height, const Rect& source, int hitMode) {
    return THolder<CTextureResource>(
        new CTextureResource(CDevice::Instance().CreateSheet(width, height), source, hitMode, 128, 3, 3));
}

THolder<CTextureResource> CTextureResource::CreateFromTexture(THolder<CTextureResource> texture, const Rect& source,
                                                              int hitMode) {
    THolder<CSheet> sheet = texture ? texture->m_sheet : THolder<CSheet>();
    return THolder<CTextureResource>(new CTextureResource(sheet, source, hitMode, 128, 3, 3));
}

// The absolute span, so a source given right to left still has a positive size: minX 40 and maxX
// 10 give 30.
int CTextureResource::GetWidth() const { return TruncateToInt(std::fabs(m_source.maxX - m_source.minX)); }

int CTextureResource::GetHeight() const { return TruncateToInt(std::fabs(m_source.maxY - m_source.minY)); }

// GetTexture may load the file first; null without a sheet, texture or engine. Flag 0 is passed on
// as false, as the sheet does when rewriting pixels.
std::uint32_t* CTextureResource::Lock(int flag) {
    if (!m_sheet) return nullptr;
    Platform::Texture texture = m_sheet->GetTexture();
    Platform::IEngine* engine = CDevice::CurrentEngine();
    if (!texture || !engine) return nullptr;
    if (flag == 0) m_sheet->KeepTexture();  // its file cannot give the new pixels back
    return engine->LockTexture(texture, flag != 0, 0, 0, 0, 0);
}

void CTextureResource::Unlock() {
    if (m_sheet) m_sheet->Unlock();
}

// Needs a sheet; called after GetTexture, so a sheet just loaded already has its size. A source
// for which IsZero holds becomes the whole sheet, e.g. (0, 0, 512, 256), and is cached as that.
void CTextureResource::UpdateTextureCoordinates() {
    const int sheetWidth = m_sheet->GetWidth(), sheetHeight = m_sheet->GetHeight();
    if (m_uvKnown && sheetWidth == m_uvSheetWidth && sheetHeight == m_uvSheetHeight && m_source == m_uvSource)
        return;
    float w = static_cast<float>(sheetWidth);
    float h = static_cast<float>(sheetHeight);
    if (m_source.IsZero()) m_source = Rect(0, 0, w, h);
    m_uvKnown = true;
    m_uvSource = m_source;
    m_uvSheetWidth = sheetWidth;
    m_uvSheetHeight = sheetHeight;
    // A sheet without a size (its image is missing) gets zero coordinates, not a division by zero.
    float iw = w != 0 ? 1.0f / w : 0.0f;
    float ih = h != 0 ? 1.0f / h : 0.0f;
    Platform::Vertex* v = m_quad.v;
    // A source (64, 0, 128, 32) on a 256 × 128 sheet gives u from 0.25 to 0.5 and v from 0 to
    // 0.25.
    v[0].u = m_source.minX * iw; v[0].v = m_source.minY * ih;
    v[1].u = m_source.maxX * iw; v[1].v = m_source.minY * ih;
    v[2].u = m_source.maxX * iw; v[2].v = m_source.maxY * ih;
    v[3].u = m_source.minX * iw; v[3].v = m_source.maxY * ih;
}

void CTextureResource::RenderQuad(const Matrix3& world, int srcBlend, int dstBlend, std::uint32_t colour) {
    Platform::IEngine* engine = CDevice::CurrentEngine();
    if (!engine || !m_sheet) return;
    // Asked every draw: marks the sheet used this frame, so undrawn-sheet release keeps it, and
    // reloads it if freed.
    m_quad.texture = m_sheet->GetTexture();
    UpdateTextureCoordinates();
    m_quad.blendSrc = srcBlend;
    m_quad.blendDst = dstBlend;
    // z is never written: it stays 0 from the start.
    static constexpr Vector2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    // The unit square centred on the origin, so the world matrix's scale sets the drawn size.
    for (int i = 0; i < 4; ++i) {
        Vector2 p = world.Transform(corners[i]);
        m_quad.v[i].x = p.x;
        m_quad.v[i].y = p.y;
        m_quad.v[i].colour = colour;
    }
    // Before queuing: the device flushes the batch only when these modes differ from the last set.
    CDevice::Instance().ApplyTextureAddress(m_addressU, m_addressV);
    engine->RenderQuad(m_quad);
}

bool CTextureResource::IsOpaqueAt(const Vector2& uv) {
    if (!m_sheet) return true;
    Platform::IEngine* engine = CDevice::CurrentEngine();
    const std::uint8_t* alpha = m_sheet->GetAlphaMask();
    if (!alpha || !engine) return false;
    // Index only inside the texture really there: a missing image has no pixels at all.
    Platform::Texture texture = m_sheet->GetTexture();
    int width = std::min(m_sheet->GetWidth(), engine->GetTextureWidth(texture));
    int height = std::min(m_sheet->GetHeight(), engine->GetTextureHeight(texture));
    if (width <= 0 || height <= 0) return false;
    // uv runs 0 to 1 across the source; source (100, 0, 164, 64) with uv (0.5, 0.25) gives texel
    // (132, 16), clamped into the texture.
    int x = TruncateToInt(std::fabs(m_source.maxX - m_source.minX) * uv.x + m_source.minX);
    int y = TruncateToInt(std::fabs(m_source.maxY - m_source.minY) * uv.y + m_source.minY);
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const int rowPixels = engine->GetTextureWidth(texture);
    return alpha[static_cast<std::size_t>(y) * rowPixels + x] >= m_alphaThreshold;
}

}  // namespace Core
