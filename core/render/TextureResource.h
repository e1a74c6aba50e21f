#pragma once
// CTextureResource: a rectangle of a sheet, drawn as an engine quad, with
// its hit-test rule and texture addressing. Shared: every sprite of one
// catalogue image holds the same resource, and so the same source rectangle.

#include <cstdint>
#include <string>

#include "core/tree/Holder.h"
#include "core/tree/Matrix3.h"
#include "core/tree/Rect.h"
#include "core/tree/RefCount.h"
#include "core/render/Sheet.h"
#include "core/tree/Vector2.h"
#include "platform/Engine.h"

namespace Core {

class CTextureResource : public CRefCount {
public:
    enum HitMode { HitNever = 0, HitRect = 1, HitAlpha = 2 };

    // The rectangle is given corner by corner: left, top, right, bottom.
    static THolder<CTextureResource> CreateFromFile(const std::string& fileName, float left, float top, float right,
                                                    float bottom, int hitMode, int addressU, int addressV);
    // A resource of the device's shared sheet for that file.
    static THolder<CTextureResource> CreateFromName(const std::string& fileName, const Rect& source, int hitMode,
                                                    int addressU, int addressV);
    // A resource over a new blank sheet (render into a texture).
    static THolder<CTextureResource> Create(int width, int height, const Rect& source, int hitMode);
    // Another rectangle of the same sheet (font glyphs).
    static THolder<CTextureResource> CreateFromTexture(THolder<CTextureResource> texture, const Rect& source,
                                                       int hitMode);

    // All zero means the whole sheet (filled in at the next draw).
    void SetRect(const Rect& source) {
        if (source != m_source) ++s_hitChanges;
        m_source = source;
    }
    const Rect& GetRect() const { return m_source; }
    int GetWidth() const;
    int GetHeight() const;
    THolder<CSheet> GetSheet() const { return m_sheet; }
    int GetHitMode() const { return m_hitMode; }
    // Shared: every sprite of this resource hit-tests by the new rule.
    void SetHitMode(int hitMode) {
        if (hitMode != m_hitMode) ++s_hitChanges;
        m_hitMode = hitMode;
    }
    // Counts the changes of any resource's rectangle or hit rule: resources
    // are shared, so such a change can alter hit tests anywhere.
    static unsigned long long HitChanges() { return s_hitChanges; }
    int GetAlphaThreshold() const { return m_alphaThreshold; }

    // flag != 0 locks for reading only.
    std::uint32_t* Lock(int flag);
    void Unlock();

    void RenderQuad(const Matrix3& world, int srcBlend, int dstBlend, std::uint32_t colour);
    // uv (0, 0) is the rectangle's top-left, (1, 1) its bottom-right.
    bool IsOpaqueAt(const Vector2& uv);

private:
    CTextureResource(THolder<CSheet> sheet, const Rect& source, int hitMode, int threshold, int addressU,
                     int addressV);
    // Brings the quad's texture coordinates up to date with the rectangle and
    // the sheet's size; unchanged ones are not worked out again.
    void UpdateTextureCoordinates();

    static inline unsigned long long s_hitChanges = 0;

    int m_addressU = 3;
    int m_addressV = 3;
    int m_alphaThreshold = 64;
    int m_hitMode = HitRect;
    Platform::Quad m_quad{};
    Rect m_source;
    THolder<CSheet> m_sheet;
    // What the quad's texture coordinates were worked out from.
    bool m_uvKnown = false;
    Rect m_uvSource;
    int m_uvSheetWidth = 0;
    int m_uvSheetHeight = 0;
};

}  // namespace Core
