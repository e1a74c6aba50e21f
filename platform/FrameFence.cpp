#include "platform/FrameFence.h"

#include <SDL_video.h>

namespace Platform {

namespace {

// A frame that takes longer than this has hung the driver; the loop goes on
// rather than freezing with it.
constexpr GLuint64 kLongestWaitNs = 2'000'000'000ull;

template <typename F>
F Fetch(const char* name) {
    return reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

}  // namespace

void FrameFence::Init() {
    Shutdown();
    // Sync objects are core from OpenGL 3.2 and offered to older contexts
    // as GL_ARB_sync under the same names.
    if (!SDL_GL_ExtensionSupported("GL_ARB_sync")) {
        m_fenceSync = nullptr;
        return;
    }
    m_fenceSync = Fetch<PFNGLFENCESYNCPROC>("glFenceSync");
    m_clientWaitSync = Fetch<PFNGLCLIENTWAITSYNCPROC>("glClientWaitSync");
    m_deleteSync = Fetch<PFNGLDELETESYNCPROC>("glDeleteSync");
    if (!m_clientWaitSync || !m_deleteSync) m_fenceSync = nullptr;
}

void FrameFence::AfterPresent() {
    if (!m_fenceSync) {
        glFinish();
        return;
    }
    GLsync current = m_fenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (m_previous) {
        // The flush makes sure the previous fence reaches the driver, so the
        // wait can end.
        m_clientWaitSync(m_previous, GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWaitNs);
        m_deleteSync(m_previous);
    }
    m_previous = current;
}

void FrameFence::Shutdown() {
    if (m_previous && m_deleteSync) m_deleteSync(m_previous);
    m_previous = nullptr;
}

}  // namespace Platform
