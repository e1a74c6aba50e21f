/*
 * Fetches the five framebuffer-object entry points through SDL_GL_GetProcAddress into GlFunctions.
 * Load keeps trying after a miss, so every pointer is attempted, and returns false when any of
 * them is null.
 */
#include "platform/GlFunctions.h"

#include <SDL_video.h>

namespace Platform {

namespace {

template <typename F>
bool Fetch(F& f, const char* name) {
    f = reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
    return f != nullptr;
}

}  // namespace

bool GlFunctions::Load() {
    bool ok = true;
    ok &= Fetch(GenFramebuffers, "glGenFramebuffers");
    ok &= Fetch(DeleteFramebuffers, "glDeleteFramebuffers");
    ok &= Fetch(BindFramebuffer, "glBindFramebuffer");
    ok &= Fetch(FramebufferTexture2D, "glFramebufferTexture2D");
    ok &= Fetch(CheckFramebufferStatus, "glCheckFramebufferStatus");
    return ok;
}

}  // namespace Platform
