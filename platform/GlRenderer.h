#pragma once
// The drawing half of the OpenGL engine: textures (decoded into a
// TextureStore, uploaded to OpenGL when first bound after a change; the CPU
// keeps their pixels only until that upload, or while they are locked), quads
// and batches queued and drawn together while texture, blend pair and
// primitive stay the same, clipping as a scissor box, texture address
// modes, and render targets as framebuffer objects.
//
// Scenes on a render target are drawn upside down into the framebuffer so
// that its texture rows run top first, like every other texture; reading
// a target back therefore needs no flip.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_opengl.h>

#include "platform/BlendPair.h"
#include "platform/Engine.h"
#include "platform/GlFunctions.h"
#include "platform/ScreenLayout.h"
#include "platform/TextureStore.h"

namespace Platform {

class GlRenderer {
public:
    static constexpr int BatchCapacity = 1000;

    // Needs the OpenGL context current; false (with the reason) when it lacks what we use.
    bool Init(std::string& error);
    // Frees every texture and target; the context must still be current.
    void Shutdown();
    void SetScreen(const ScreenLayout& layout) { m_screen = layout; }

    bool BeginScene(Target target);
    void EndScene();
    void Clear(std::uint32_t colour);
    void RenderQuad(const Quad& quad);
    Vertex* StartBatch(Primitive kind, Texture texture, int blendSrc, int blendDst, int& capacity);
    void FinishBatch(int count);
    void RenderPoints(Texture texture, int blendSrc, int blendDst, const PointVertex* points, int count);
    void SetClipping(int x, int y, int width, int height);
    void SetTextureAddress(AddressAxis axis, int mode);

    Target CreateTarget(int width, int height);
    void FreeTarget(Target target);
    Texture GetTargetTexture(Target target) const;
    void CopyTargetRect(Target source, Texture destination, int width, int height, int x, int y);

    Texture CreateTexture(int width, int height);
    Texture LoadTexture(const std::string& fileName, std::string& error);
    void FreeTexture(Texture texture);
    int GetTextureWidth(Texture texture) const { return m_textures.Width(texture); }
    int GetTextureHeight(Texture texture) const { return m_textures.Height(texture); }
    std::uint32_t* LockTexture(Texture texture, bool readOnly, int left, int top, int width, int height);
    void UnlockTexture(Texture texture);
    const std::uint8_t* TextureAlpha(Texture texture);

    // ARGB pixels of a rectangle of the screen's drawable (target 0) or of a
    // render target, rows top first; what is queued is drawn first.
    std::vector<std::uint32_t> ReadPixels(Target target, int x, int y, int width, int height);

    TextureStore& Textures() { return m_textures; }

private:
    struct GlVertex {
        float x, y, u, v;
        std::uint8_t rgba[4];
    };
    struct GlTexture {
        GLuint id = 0;
        bool dirty = true;   // the CPU pixels changed since the last upload
        Target target = 0;   // a target's texture lives in OpenGL, not in its CPU copy
    };
    struct GlTarget {
        GLuint framebuffer = 0;
        Texture texture = 0;
        int width = 0, height = 0;
    };
    struct BatchKey {
        Texture texture = 0;
        BlendMode blend;
        GLenum primitive = GL_TRIANGLES;
        bool operator==(const BatchKey&) const = default;
    };

    void Queue(const BatchKey& key);
    static GlVertex ToGl(const Vertex& v);
    // Room for `count` more queued vertices, written in place by the caller.
    GlVertex* Extend(std::size_t count) {
        if (m_queued + count > m_queue.size()) Grow(m_queued + count);
        GlVertex* out = m_queue.data() + m_queued;
        m_queued += count;
        return out;
    }
    void Grow(std::size_t vertices);
    void Append(const Vertex& v);
    // The quad's corners (top-left, top-right, bottom-right, bottom-left) as two triangles.
    void AppendQuad(const Vertex* v);
    void Flush();
    void BindTexture(Texture texture);
    // Brings a texture's CPU pixels back from OpenGL when they were dropped
    // after the upload (or, for a target, always: its picture is drawn there).
    void FetchPixels(Texture texture);
    void ApplyBlend(const BlendMode& blend);
    void BindSceneFramebuffer();
    void ApplyClipping();
    // Reads a rectangle of a framebuffer into `out` (rows top first).
    void ReadFramebuffer(Target target, int x, int y, int width, int height, std::uint32_t* out);
    const GlTarget* FindTarget(Target target) const;

    GlFunctions m_gl;
    bool m_ready = false;
    ScreenLayout m_screen;
    TextureStore m_textures;
    std::unordered_map<Texture, GlTexture> m_glTextures;
    std::unordered_map<Target, GlTarget> m_targets;
    Target m_nextTarget = 1;

    Target m_sceneTarget = 0;
    int m_clip[4] = {0, 0, 0, 0};
    int m_addressU = 1, m_addressV = 1;  // wrap until told otherwise

    // The queue's storage only grows (a grown part is zero-filled once, not
    // every frame); its first m_queued vertices are drawn at the next flush.
    std::vector<GlVertex> m_queue;
    std::size_t m_queued = 0;
    BatchKey m_queueKey;

    bool m_batchOpen = false;
    BatchKey m_batchKey;
    Primitive m_batchKind = Primitive::Quads;
    std::vector<Vertex> m_batch;
};

}  // namespace Platform
