/*
 * Draws the sprite field with as little OpenGL as possible. Open starts video, makes a GL 2.1
 * window and context, sets a pixel projection, turns on the client arrays once and uploads the
 * texture. DrawFrame then builds every quad on the CPU, sends them in one draw call and waits for
 * OpenGL to finish. The destructor undoes only the steps Open reached.
 */
#include "sprites/BareGlBatch.h"

#include <cmath>

namespace Bench {

BareGlBatch::~BareGlBatch() {
    if (m_context) {
        // The texture belongs to this context, and another context may be current at this point,
        // so this context is made current before the texture is deleted.
        SDL_GL_MakeCurrent(m_window, m_context);
        if (m_texture) glDeleteTextures(1, &m_texture);
        SDL_GL_DeleteContext(m_context);
    }
    // Each step is guarded, so a failed Open is still undone.
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool BareGlBatch::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("the video system cannot start: ") + SDL_GetError();
        return false;
    }
    m_videoStarted = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // No depth buffer is requested: the sprites are drawn in order and depth testing is turned off
    // below.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    m_window = SDL_CreateWindow("bare batch", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SpriteField::ScreenWidth,
                                SpriteField::ScreenHeight, SDL_WINDOW_OPENGL);
    if (m_window) m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        error = std::string("no OpenGL window: ") + SDL_GetError();
        return false;
    }
    SDL_GL_SetSwapInterval(1);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glViewport(0, 0, SpriteField::ScreenWidth, SpriteField::ScreenHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Bottom is ScreenHeight and top is 0, so y grows downwards in pixels with (0, 0) at the top
    // left, as in the framework.
    glOrtho(0, SpriteField::ScreenWidth, SpriteField::ScreenHeight, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // These arrays are turned on once here and stay on for every DrawFrame.
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);

    const std::vector<std::uint32_t> texels = SpriteField::Texels();
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    // On a little-endian machine a 0xAARRGGBB word is stored as the bytes B, G, R, A, which is why
    // the format is GL_BGRA.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, SpriteField::TextureSize, SpriteField::TextureSize, 0, GL_BGRA,
                 GL_UNSIGNED_BYTE, texels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping stops linear filtering at a quad's edge from blending in texels from the opposite
    // edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

void BareGlBatch::DrawFrame(const SpriteField& field, int frame) {
    glClearColor(0.125f, 0.125f, 0.125f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    // The unit quad through each sprite's matrix (size, turn, place), as
    // row vectors like the framework's: x' = x·m00 + y·m10 + m20.
    static constexpr float corners[4][4] = {{-0.5f, -0.5f, 0, 0}, {0.5f, -0.5f, 1, 0}, {0.5f, 0.5f, 1, 1}, {-0.5f, 0.5f, 0, 1}};
    const std::uint32_t c = SpriteField::VertexColour;
    // Turns ARGB into RGBA bytes: 0x80FF4020 becomes {0xFF, 0x40, 0x20, 0x80}.
    const std::uint8_t rgba[4] = {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c), std::uint8_t(c >> 24)};
    // Six vertices per sprite (two triangles and no index buffer), so 1,000 sprites make 6,000
    // vertices.
    m_vertices.resize(static_cast<std::size_t>(field.Count()) * 6);
    GlVertex* out = m_vertices.data();
    for (int i = 0; i < field.Count(); ++i) {
        const SpriteField::Pose p = field.At(i, frame);
        const float cs = std::cos(p.angle), sn = std::sin(p.angle), s = SpriteField::SpriteSize;
        GlVertex q[4];
        for (int k = 0; k < 4; ++k) {
            const float x = corners[k][0], y = corners[k][1];
            // At angle 0, corner 1 lands at (p.x + 0.5 s, p.y − 0.5 s).
            q[k] = {x * s * cs - y * s * sn + p.x, x * s * sn + y * s * cs + p.y, corners[k][2], corners[k][3],
                    {rgba[0], rgba[1], rgba[2], rgba[3]}};
        }
        // Splits the quad along the diagonal from corner 0 to corner 2.
        for (int k : {0, 1, 2, 0, 2, 3}) *out++ = q[k];
    }

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Modulate multiplies each texel by the vertex colour.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glEnable(GL_TEXTURE_2D);
    const GLsizei stride = sizeof(GlVertex);
    // These pointers stay valid until the next resize, which only happens in a later frame.
    glVertexPointer(2, GL_FLOAT, stride, &m_vertices[0].x);
    glTexCoordPointer(2, GL_FLOAT, stride, &m_vertices[0].u);
    glColorPointer(4, GL_UNSIGNED_BYTE, stride, &m_vertices[0].rgba[0]);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
    // Waits until OpenGL has drawn, so the frame's time includes the drawing and not just the
    // submission.
    glFinish();
}

}  // namespace Bench
