/*
 * Draws the engine's 2D sprites, batches and points through the OpenGL fixed-function pipeline,
 * either to the screen or to render targets built from framebuffer objects. Drawing calls append
 * vertices to one queue tied to a key made of texture, blend and primitive. Flush draws that
 * queue, and every change of key, scene, clip, address mode or texture runs Flush first, so queued
 * vertices keep the state they were queued under. Textures live as images in the texture store.
 * They are uploaded on the first draw that uses them and their CPU pixels are then dropped; locks
 * and alpha reads fetch the pixels back. Init must succeed first: m_ready gates every OpenGL call.
 */
#include "platform/GlRenderer.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

// Modes 2, 3 and 4 pick mirrored, clamp-to-edge and clamp-to-border; every other value falls to
// GL_REPEAT.
GLint AddressModeToGl(int mode) {
    switch (mode) {
        case 2: return GL_MIRRORED_REPEAT;
        case 3: return GL_CLAMP_TO_EDGE;
        case 4: return GL_CLAMP_TO_BORDER;
        default: return GL_REPEAT;
    }
}

}  // namespace

// Fails before touching any OpenGL state when the framebuffer functions are missing. A 4-byte pack
// and unpack alignment fits the 32-bit pixels, so rows never carry padding. The three client
// arrays stay enabled for good, and Flush points them into m_queue.
bool GlRenderer::Init(std::string& error) {
    if (!m_gl.Load()) {
        error = "the OpenGL driver offers no framebuffer objects";
        return false;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    m_ready = true;
    return true;
}

// The queue and any open batch are dropped without being drawn. OpenGL objects are deleted only
// when Init had succeeded, but the maps and the store are cleared either way, so every handle
// becomes invalid.
void GlRenderer::Shutdown() {
    m_queued = 0;
    m_batchOpen = false;
    if (m_ready) {
        for (auto& [handle, target] : m_targets) m_gl.DeleteFramebuffers(1, &target.framebuffer);
        for (auto& [handle, texture] : m_glTextures)
            if (texture.id) glDeleteTextures(1, &texture.id);
    }
    m_targets.clear();
    m_glTextures.clear();
    m_textures.Clear();
    m_ready = false;
}

// --- scenes ---

bool GlRenderer::BeginScene(Target target) {
    // Target 0 is the screen. An unknown target, or a renderer that is not ready, refuses the
    // scene and leaves the old binding in place.
    if (!m_ready) return false;
    // The vertices already queued belong to the previous scene and must reach its framebuffer
    // before the binding changes.
    Flush();
    if (target != 0 && !FindTarget(target)) return false;
    m_sceneTarget = target;
    BindSceneFramebuffer();
    // A new scene starts unclipped, whatever the last one left.
    m_clip[0] = m_clip[1] = m_clip[2] = m_clip[3] = 0;
    ApplyClipping();
    return true;
}

void GlRenderer::EndScene() {
    // Vertices written into an unfinished batch are never queued; they are lost here.
    if (m_batchOpen) m_batchOpen = false;
    Flush();
}

void GlRenderer::BindSceneFramebuffer() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (const GlTarget* t = FindTarget(m_sceneTarget)) {
        m_gl.BindFramebuffer(GL_FRAMEBUFFER, t->framebuffer);
        glViewport(0, 0, t->width, t->height);
        // Picture row 0 goes to framebuffer row 0: texture rows run top first.
        glOrtho(0, t->width, 0, t->height, -1, 1);
    } else {
        // For the screen the viewport is the layout's view rectangle, flipped so its rows count
        // from the bottom. With drawableHeight 1080, viewY 60 and viewHeight 960, the viewport's
        // bottom edge sits at 1080 − 60 − 960 = 60.
        m_gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        // OpenGL counts rows from the bottom.
        glViewport(m_screen.viewX, m_screen.drawableHeight - m_screen.viewY - m_screen.viewHeight, m_screen.viewWidth,
                   m_screen.viewHeight);
        // The layout's left, right, bottom and top bounds become the game coordinates that map
        // onto that view.
        glOrtho(m_screen.left, m_screen.right, m_screen.bottom, m_screen.top, -1, 1);
    }
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void GlRenderer::Clear(std::uint32_t colour) {
    if (!m_ready) return;
    Flush();
    // Without this, glClear would fill only the clip rectangle; ApplyClipping restores the scissor
    // afterwards.
    glDisable(GL_SCISSOR_TEST);
    // The colour is ARGB. For example, 0x80FF0000 clears to red 1.0, green 0, blue 0 and alpha
    // 128/255 ≈ 0.5.
    glClearColor(((colour >> 16) & 0xFF) / 255.0f, ((colour >> 8) & 0xFF) / 255.0f, (colour & 0xFF) / 255.0f,
                 ((colour >> 24) & 0xFF) / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    ApplyClipping();
}

void GlRenderer::SetClipping(int x, int y, int width, int height) {
    // Vertices queued earlier keep the old clip. The rectangle is stored even before Init, and an
    // all-zero rectangle means no clipping.
    Flush();
    m_clip[0] = x;
    m_clip[1] = y;
    m_clip[2] = width;
    m_clip[3] = height;
    if (m_ready) ApplyClipping();
}

void GlRenderer::ApplyClipping() {
    if (m_clip[0] == 0 && m_clip[1] == 0 && m_clip[2] == 0 && m_clip[3] == 0) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // A negative width or height becomes 0, so the scissor then lets nothing through.
    int w = std::max(m_clip[2], 0), h = std::max(m_clip[3], 0);
    glEnable(GL_SCISSOR_TEST);
    // On a target, game pixels are already framebuffer pixels.
    if (FindTarget(m_sceneTarget)) {
        glScissor(m_clip[0], m_clip[1], w, h);  // target rows are top first already
        return;
    }
    // Game pixels to drawable pixels; OpenGL counts rows from the bottom.
    int left = static_cast<int>(std::lround(m_screen.ToDrawableX(float(m_clip[0]))));
    // Both edges are converted and rounded, rather than a converted origin plus a scaled size, so
    // two clips meeting at one game edge meet at the same drawable pixel.
    int right = static_cast<int>(std::lround(m_screen.ToDrawableX(float(m_clip[0] + w))));
    int top = static_cast<int>(std::lround(m_screen.ToDrawableY(float(m_clip[1]))));
    int bottom = static_cast<int>(std::lround(m_screen.ToDrawableY(float(m_clip[1] + h))));
    // For example, with drawableHeight 1080 and drawable top 100 and bottom 300, the scissor
    // starts at row 780 and is 200 rows high.
    glScissor(left, m_screen.drawableHeight - bottom, right - left, bottom - top);
}

void GlRenderer::SetTextureAddress(AddressAxis axis, int mode) {
    // The address modes are read when Flush binds the texture, so queued vertices must be drawn
    // under the old modes. Any axis other than U sets V.
    Flush();
    if (axis == AddressAxis::U) m_addressU = mode;
    else m_addressV = mode;
}

// --- queued drawing ---

void GlRenderer::Queue(const BatchKey& key) {
    // Same key: the new vertices simply extend the queue. A new key first draws what is queued
    // under the old one.
    if (m_batchOpen) m_batchOpen = false;  // an unfinished batch is dropped
    if (!(key == m_queueKey)) {
        Flush();
        m_queueKey = key;
    }
}

GlRenderer::GlVertex GlRenderer::ToGl(const Vertex& v) {
    // The ARGB colour becomes bytes R, G, B, A for glColorPointer. For example, 0xFF102030 gives
    // 0x10, 0x20, 0x30, 0xFF.
    return {v.x, v.y, v.u, v.v,
            {static_cast<std::uint8_t>(v.colour >> 16), static_cast<std::uint8_t>(v.colour >> 8),
             static_cast<std::uint8_t>(v.colour), static_cast<std::uint8_t>(v.colour >> 24)}};
}

// The queue's size at least doubles, or jumps straight to the count asked for when that is larger,
// so long frames do not regrow the queue on every sprite.
void GlRenderer::Grow(std::size_t vertices) { m_queue.resize(std::max(m_queue.size() * 2, vertices)); }

void GlRenderer::Append(const Vertex& v) { *Extend(1) = ToGl(v); }

void GlRenderer::AppendQuad(const Vertex* v) {
    // Each corner converted once and written straight into the queue: this
    // runs for every sprite of every frame.
    GlVertex* out = Extend(6);
    out[0] = ToGl(v[0]);
    out[1] = ToGl(v[1]);
    out[2] = ToGl(v[2]);
    // The corners 0 to 3 run around the quad and become the triangles 0,1,2 and 0,2,3, since the
    // queue holds only GL_TRIANGLES.
    out[3] = out[0];
    out[4] = out[2];
    out[5] = ToGl(v[3]);
}

void GlRenderer::RenderQuad(const Quad& quad) {
    // Most quads continue the queue: only a change of key goes through Queue.
    const BatchKey key{quad.texture, ResolveBlend(quad.blendSrc, quad.blendDst), GL_TRIANGLES};
    // An open batch also forces the call through Queue, which drops that batch.
    if (m_batchOpen || !(key == m_queueKey)) Queue(key);
    AppendQuad(quad.v);
}

Vertex* GlRenderer::StartBatch(Primitive kind, Texture texture, int blendSrc, int blendDst, int& capacity) {
    Flush();
    // The Primitive value serves as the vertex count of one primitive. Only 2 to 4 are accepted;
    // any other value gets capacity 0 and a null buffer.
    int perPrimitive = static_cast<int>(kind);
    if (perPrimitive < 2 || perPrimitive > 4) {
        capacity = 0;
        return nullptr;
    }
    m_batchOpen = true;
    m_batchKind = kind;
    // Quads are expanded into triangles by FinishBatch, so only lines keep their own OpenGL
    // primitive.
    m_batchKey = {texture, ResolveBlend(blendSrc, blendDst), kind == Primitive::Lines ? GLenum(GL_LINES) : GLenum(GL_TRIANGLES)};
    // Kept from batch to batch and never cleared: only the vertices the
    // caller writes are read (an empty batch, which only flushes, costs nothing).
    const auto size = static_cast<std::size_t>(BatchCapacity) * perPrimitive;
    if (m_batch.size() < size) m_batch.resize(size);
    capacity = BatchCapacity;
    return m_batch.data();
}

void GlRenderer::FinishBatch(int count) {
    // Without a StartBatch this does nothing. The count is clamped to the capacity handed out, so
    // it never reads past m_batch, and 0 only closes the batch.
    if (!m_batchOpen) return;
    m_batchOpen = false;
    count = std::clamp(count, 0, BatchCapacity);
    if (count == 0) return;
    Queue(m_batchKey);
    int per = static_cast<int>(m_batchKind);
    for (int p = 0; p < count; ++p) {
        // Primitive p starts at p × per in the buffer. For triangles (3), primitive 2 starts at
        // vertex 6.
        const Vertex* v = &m_batch[static_cast<std::size_t>(p) * per];
        if (m_batchKind == Primitive::Quads) {
            AppendQuad(v);
        } else {
            for (int i = 0; i < per; ++i) Append(v[i]);
        }
    }
}

void GlRenderer::RenderPoints(Texture texture, int blendSrc, int blendDst, const PointVertex* points, int count) {
    // Each point becomes a quad of side `size` centred on it, with texture coordinates covering 0
    // to 1. A point at (100, 50) with size 8 spans 96 to 104 and 46 to 54.
    if (!points || count <= 0) return;
    // Squares of the whole texture: no point-size limit of the driver applies.
    Queue({texture, ResolveBlend(blendSrc, blendDst), GL_TRIANGLES});
    for (int i = 0; i < count; ++i) {
        const PointVertex& p = points[i];
        float h = p.size * 0.5f;
        const Vertex c[4] = {{p.x - h, p.y - h, 0, p.colour, 0, 0},
                             {p.x + h, p.y - h, 0, p.colour, 1, 0},
                             {p.x + h, p.y + h, 0, p.colour, 1, 1},
                             {p.x - h, p.y + h, 0, p.colour, 0, 1}};
        AppendQuad(c);
    }
}

void GlRenderer::ApplyBlend(const BlendMode& blend) {
    // The source alpha always weights the incoming colour. Additive blending adds the colour onto
    // the destination instead of mixing it in.
    glBlendFunc(GL_SRC_ALPHA, blend.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    // In this case the texture colour and the vertex colour are summed instead of multiplied,
    // while alpha is still their product.
    if (blend.addColour) {
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
        glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_ADD);  // clamped by the fixed pipeline
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_TEXTURE);
        glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_RGB, GL_SRC_COLOR);
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB, GL_PRIMARY_COLOR);
        glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_RGB, GL_SRC_COLOR);
        glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_MODULATE);
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_ALPHA, GL_TEXTURE);
        glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_ALPHA, GL_SRC_ALPHA);
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_ALPHA, GL_PRIMARY_COLOR);
        glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_ALPHA, GL_SRC_ALPHA);
    } else {
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    }
}

void GlRenderer::Flush() {
    // When the renderer is not ready, queued vertices are discarded and never drawn later.
    if (m_queued == 0 || !m_ready) {
        m_queued = 0;
        return;
    }
    ApplyBlend(m_queueKey.blend);
    BindTexture(m_queueKey.texture);
    const GLsizei stride = sizeof(GlVertex);
    // The pointers are taken at draw time because growing m_queue can move it. All three arrays
    // share the GlVertex stride.
    glVertexPointer(2, GL_FLOAT, stride, &m_queue[0].x);
    glTexCoordPointer(2, GL_FLOAT, stride, &m_queue[0].u);
    glColorPointer(4, GL_UNSIGNED_BYTE, stride, &m_queue[0].rgba[0]);
    glDrawArrays(m_queueKey.primitive, 0, static_cast<GLsizei>(m_queued));
    // Only the count resets; the vector keeps its size for the next vertices.
    m_queued = 0;
}

// --- textures ---

void GlRenderer::BindTexture(Texture texture) {
    Image* image = m_textures.Get(texture);
    // An unknown handle or a zero-sized image draws untextured.
    if (!image || image->width == 0 || image->height == 0) {
        // No picture: the vertex colours alone.
        glDisable(GL_TEXTURE_2D);
        return;
    }
    GlTexture& gt = m_glTextures[texture];
    if (gt.id == 0) {
        glGenTextures(1, &gt.id);
        gt.dirty = true;
    }
    glBindTexture(GL_TEXTURE_2D, gt.id);
    // A target's texture is never uploaded from the CPU: its picture comes from the scenes drawn
    // on it. Empty pixels allocate the texture with undefined contents.
    if (gt.dirty && gt.target == 0) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                     image->pixels.empty() ? nullptr : image->pixels.data());
        gt.dirty = false;
        // The driver holds the picture now; a lock or an alpha read fetches it back.
        m_textures.DropPixels(texture);
    }
    // These are set on every bind because the address modes belong to the renderer, not to the
    // texture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, AddressModeToGl(m_addressU));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, AddressModeToGl(m_addressV));
    static const GLfloat border[4] = {0, 0, 0, 0};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    glEnable(GL_TEXTURE_2D);
}

Texture GlRenderer::CreateTexture(int width, int height) {
    // A non-positive size gives handle 0. The image exists only in the store until it is first
    // drawn.
    if (width <= 0 || height <= 0) return 0;
    return m_textures.Create(width, height);
}

Texture GlRenderer::LoadTexture(const std::string& fileName, std::string& error) {
    return m_textures.Load(fileName, error);
}

void GlRenderer::FreeTexture(Texture texture) {
    // A target's texture goes with its target.
    auto it = m_glTextures.find(texture);
    if (it != m_glTextures.end()) {
        // Freeing a target's texture directly is ignored; FreeTarget frees it.
        if (it->second.target != 0) return;
        // Queued vertices may still use this texture, so they are drawn before it is deleted.
        Flush();
        if (m_ready && it->second.id) {
            glDeleteTextures(1, &it->second.id);
            // A driver frees a deleted texture only once the commands that
            // use it have run: without a flush, a frame that frees pictures
            // as it draws (a warm-up) would hold them all to its end.
            glFlush();
        }
        m_glTextures.erase(it);
    }
    // Every texture reaches this line, including one that was never uploaded.
    m_textures.Free(texture);
}

void GlRenderer::FetchPixels(Texture texture) {
    Image* image = m_textures.Get(texture);
    // The pixels are brought back into the store when OpenGL holds the only copy.
    if (!image || image->width <= 0 || image->height <= 0 || !m_ready) return;
    auto it = m_glTextures.find(texture);
    if (it == m_glTextures.end()) return;  // not uploaded yet: the pixels are still here
    const GlTexture& gt = it->second;
    // An ordinary texture needs no fetch when it still has its pixels or has no OpenGL name. A
    // target's texture is always read anew, because drawing changes it.
    if (gt.target == 0 && (!image->pixels.empty() || gt.id == 0)) return;
    image->pixels.resize(static_cast<std::size_t>(image->width) * image->height);
    if (gt.target != 0) {
        ReadFramebuffer(gt.target, 0, 0, image->width, image->height, image->pixels.data());
        return;
    }
    Flush();  // the queue binds its own texture when drawn
    glBindTexture(GL_TEXTURE_2D, gt.id);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, image->pixels.data());
}

std::uint32_t* GlRenderer::LockTexture(Texture texture, bool readOnly, int left, int top, int width, int height) {
    // The lock must see the current picture, not an empty buffer left after the pixels were
    // dropped.
    FetchPixels(texture);
    return m_textures.Lock(texture, readOnly, left, top, width, height);
}

void GlRenderer::UnlockTexture(Texture texture) {
    const bool changed = m_textures.Unlock(texture);
    auto it = m_glTextures.find(texture);
    if (it == m_glTextures.end()) return;  // not uploaded yet: drawing sends the pixels
    if (it->second.target == 0) {
        // A change is uploaded when next drawn, and the pixels dropped then.
        if (changed) it->second.dirty = true;
        else if (!it->second.dirty) m_textures.DropPixels(texture);
        return;
    }
    Image* image = m_textures.Get(texture);
    // BindTexture never uploads a target's texture, so a change to it is sent whole right away.
    if (changed && image && m_ready && !image->pixels.empty()) {
        Flush();
        glBindTexture(GL_TEXTURE_2D, it->second.id);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image->width, image->height, GL_BGRA, GL_UNSIGNED_BYTE,
                        image->pixels.data());
    }
    m_textures.DropPixels(texture);
}

const std::uint8_t* GlRenderer::TextureAlpha(Texture texture) {
    auto it = m_glTextures.find(texture);
    const bool ofTarget = it != m_glTextures.end() && it->second.target != 0;
    // A target's picture changes with every scene drawn on it: read it anew.
    if (ofTarget) m_textures.ForgetAlpha(texture);
    else if (const std::uint8_t* alpha = m_textures.Alpha(texture)) return alpha;
    const Image* image = m_textures.Get(texture);
    const bool hadPixels = image && !image->pixels.empty();
    FetchPixels(texture);
    const std::uint8_t* alpha = m_textures.Alpha(texture);
    // Pixels fetched only for this read are dropped again when OpenGL holds the same picture. A
    // dirty texture keeps them for its upload.
    if (!hadPixels && it != m_glTextures.end() && !it->second.dirty) m_textures.DropPixels(texture);
    return alpha;
}

// --- render targets ---

const GlRenderer::GlTarget* GlRenderer::FindTarget(Target target) const {
    // The screen and an unknown handle both give null, so callers that must tell them apart test
    // for 0 first.
    if (target == 0) return nullptr;
    auto it = m_targets.find(target);
    return it == m_targets.end() ? nullptr : &it->second;
}

Target GlRenderer::CreateTarget(int width, int height) {
    if (!m_ready || width <= 0 || height <= 0) return 0;
    Flush();
    GlTarget t;
    t.width = width;
    t.height = height;
    // The store image provides the texture handle and the initial content. Its pixels are uploaded
    // once and then dropped.
    t.texture = m_textures.Create(width, height);
    GlTexture& gt = m_glTextures[t.texture];
    glGenTextures(1, &gt.id);
    gt.dirty = false;
    glBindTexture(GL_TEXTURE_2D, gt.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 m_textures.Get(t.texture)->pixels.data());
    m_textures.DropPixels(t.texture);  // the picture lives in OpenGL
    m_gl.GenFramebuffers(1, &t.framebuffer);
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    m_gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gt.id, 0);
    bool complete = m_gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Restores the framebuffer and projection of the scene in progress, which the completeness
    // check had replaced.
    BindSceneFramebuffer();
    // An incomplete framebuffer is undone entirely, and handle 0 is returned.
    if (!complete) {
        m_gl.DeleteFramebuffers(1, &t.framebuffer);
        glDeleteTextures(1, &gt.id);
        m_glTextures.erase(t.texture);
        m_textures.Free(t.texture);
        return 0;
    }
    Target handle = m_nextTarget++;
    // Linking the texture back to its target is what FreeTexture, FetchPixels, UnlockTexture and
    // TextureAlpha test for.
    gt.target = handle;
    m_targets[handle] = t;
    return handle;
}

void GlRenderer::FreeTarget(Target target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;
    Flush();
    // Freeing the target being drawn sends later drawing to the screen.
    if (m_sceneTarget == target) {
        m_sceneTarget = 0;
        BindSceneFramebuffer();
    }
    if (m_ready) m_gl.DeleteFramebuffers(1, &it->second.framebuffer);
    Texture texture = it->second.texture;
    m_targets.erase(it);
    auto gt = m_glTextures.find(texture);
    if (gt != m_glTextures.end()) {
        if (m_ready && gt->second.id) glDeleteTextures(1, &gt->second.id);
        m_glTextures.erase(gt);
    }
    m_textures.Free(texture);
}

Texture GlRenderer::GetTargetTexture(Target target) const {
    const GlTarget* t = FindTarget(target);
    return t ? t->texture : 0;
}

void GlRenderer::ReadFramebuffer(Target target, int x, int y, int width, int height, std::uint32_t* out) {
    if (!m_ready || width <= 0 || height <= 0) return;
    Flush();
    const GlTarget* t = FindTarget(target);
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, t ? t->framebuffer : 0);
    if (t) {
        // Target rows are already top first, so they are read as they are.
        glReadPixels(x, y, width, height, GL_BGRA, GL_UNSIGNED_BYTE, out);
    } else {
        // The screen's rows count from the bottom.
        std::vector<std::uint32_t> rows(static_cast<std::size_t>(width) * height);
        // For example, with drawableHeight 600, y 10 and height 20, the read starts at row 570.
        // Output row r then comes from read row height − 1 − r.
        glReadPixels(x, m_screen.drawableHeight - y - height, width, height, GL_BGRA, GL_UNSIGNED_BYTE, rows.data());
        for (int r = 0; r < height; ++r)
            std::copy_n(&rows[static_cast<std::size_t>(height - 1 - r) * width], width,
                        out + static_cast<std::size_t>(r) * width);
    }
    // Back to the framebuffer of the scene being drawn.
    const GlTarget* scene = FindTarget(m_sceneTarget);
    // Reading binds the source framebuffer, so the scene's binding is restored here, including
    // after a read from another target.
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, scene ? scene->framebuffer : 0);
}

void GlRenderer::CopyTargetRect(Target source, Texture destination, int width, int height, int x, int y) {
    const GlTarget* t = FindTarget(source);
    Image* dst = m_textures.Get(destination);
    if (!t || !dst) return;
    // Only the part that lies inside both the target and the texture moves.
    int w = std::min({width, t->width, dst->width - x});
    int h = std::min({height, t->height, dst->height - y});
    int skipX = std::max(0, -x), skipY = std::max(0, -y);
    if (w - skipX <= 0 || h - skipY <= 0) return;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    ReadFramebuffer(source, 0, 0, w, h, pixels.data());
    // The destination's picture changes, so any alpha held for it is stale.
    m_textures.ForgetAlpha(destination);
    auto gt = m_glTextures.find(destination);
    const bool intoTarget = gt != m_glTextures.end() && gt->second.target != 0;
    if (!intoTarget) {
        // Into the CPU pixels (fetched back if they were dropped), uploaded when next drawn.
        FetchPixels(destination);
        for (int row = skipY; row < h; ++row)
            std::copy_n(&pixels[static_cast<std::size_t>(row) * w + skipX], w - skipX,
                        &dst->pixels[static_cast<std::size_t>(y + row) * dst->width + x + skipX]);
        if (gt != m_glTextures.end()) gt->second.dirty = true;
        return;
    }
    // Into another target's texture: its picture lives in OpenGL, so only
    // the copied rectangle is sent.
    glBindTexture(GL_TEXTURE_2D, gt->second.id);
    // These settings make glTexSubImage2D pick the clipped sub-rectangle out of the w-wide buffer.
    // They are reset afterwards so later uploads read tightly packed rows.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, w);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, skipX);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, skipY);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x + skipX, y + skipY, w - skipX, h - skipY, GL_BGRA, GL_UNSIGNED_BYTE,
                    pixels.data());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
}

std::vector<std::uint32_t> GlRenderer::ReadPixels(Target target, int x, int y, int width, int height) {
    // A negative size gives an empty vector, and ReadFramebuffer then reads nothing.
    std::vector<std::uint32_t> out(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0));
    ReadFramebuffer(target, x, y, width, height, out.data());
    return out;
}

}  // namespace Platform
