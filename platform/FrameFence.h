#pragma once
// Bounds the frames the OpenGL driver may hold in its queue. Nothing else in
// the loop waits for the renderer once a frame is presented (without vsync,
// or on a driver that does not throttle, the swap returns at once), and a
// driver then queues frame after frame with all their memory. After each
// present a fence goes into the command stream and the loop waits on the
// previous frame's, so at most one presented frame is still being drawn.
// A context without sync objects waits for the frame itself (glFinish).

#include <SDL_opengl.h>

namespace Platform {

class FrameFence {
public:
    // Needs the context current; fetches the sync entry points.
    void Init();
    // Call right after presenting a frame.
    void AfterPresent();
    // Deletes the fence still pending; the context must still be current.
    void Shutdown();

    bool UsesSyncObjects() const { return m_fenceSync != nullptr; }

private:
    PFNGLFENCESYNCPROC m_fenceSync = nullptr;
    PFNGLCLIENTWAITSYNCPROC m_clientWaitSync = nullptr;
    PFNGLDELETESYNCPROC m_deleteSync = nullptr;
    GLsync m_previous = nullptr;
};

}  // namespace Platform
