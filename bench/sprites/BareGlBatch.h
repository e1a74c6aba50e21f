#pragma once
// The baseline of the sprite benchmark: the least OpenGL that draws the
// sprite field. Its own window and context (made as the engine makes
// them), one texture, and per frame one vertex array of all the quads as
// triangles, drawn by one call with alpha blending and modulated colour:
// what the engine's renderer sends for the same frame, without the
// framework in between.

#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_opengl.h>

#include "sprites/SpriteField.h"

namespace Bench {

class BareGlBatch {
public:
    BareGlBatch() = default;
    ~BareGlBatch();
    BareGlBatch(const BareGlBatch&) = delete;
    BareGlBatch& operator=(const BareGlBatch&) = delete;

    // False, with the reason, when no window or context can be made.
    bool Open(std::string& error);
    // Clears, draws the field as posed in `frame`, and waits for OpenGL to finish.
    void DrawFrame(const SpriteField& field, int frame);

private:
    struct GlVertex {
        float x, y, u, v;
        std::uint8_t rgba[4];
    };

    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
    bool m_videoStarted = false;
    GLuint m_texture = 0;
    std::vector<GlVertex> m_vertices;
};

}  // namespace Bench
