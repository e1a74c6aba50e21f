#pragma once
// OpenGL entry points beyond 1.1 that the engine needs (framebuffer
// objects), fetched from the context once it exists.

#include <SDL_opengl.h>

namespace Platform {

struct GlFunctions {
    PFNGLGENFRAMEBUFFERSPROC GenFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC DeleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC BindFramebuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC FramebufferTexture2D = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC CheckFramebufferStatus = nullptr;

    // False when the context lacks one of them.
    bool Load();
};

}  // namespace Platform
