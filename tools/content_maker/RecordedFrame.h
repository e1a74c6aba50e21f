#pragma once
// The frame the running game would draw now, recorded drawable by drawable
// in the device's order (the screens' layers, then the root scene), so that
// any part of it can be painted alone or left out: what a text leaves on
// the screen before later pictures are drawn, what lies beneath it, what
// covers it. Each drawable keeps the clipping and texture addressing it is
// drawn with, so a part paints as it does within the whole frame.
// Scenes drawn into render targets are not the screen and are left out.

#include <cstddef>
#include <functional>
#include <vector>

#include "DrawnFrame.h"
#include "core/tree/DrawableBase.h"
#include "core/tree/Holder.h"
#include "core/tree/Rect.h"
#include "core/tree/Scene.h"
#include "platform/DrawCall.h"
#include "platform/HeadlessEngine.h"

namespace ContentMaker {

class RecordedFrame {
public:
    struct Entry {
        Core::THolder<Core::CDrawableBase> drawable;
        Core::THolder<Core::CScene> scene;  // the device layer's scene, or its root scene
        std::vector<Platform::DrawCall> calls;
        Core::Rect reach;  // where its calls' vertices lie, off the screen too
        PixelBox box;      // the pixels of the screen they can reach
    };

    // Records the device's layers as they stand.
    explicit RecordedFrame(Platform::HeadlessEngine& engine);

    const std::vector<Entry>& Entries() const { return m_entries; }

    // Clears the region of the frame and paints there the entries `keep`
    // accepts (all without it), in drawing order.
    void Paint(DrawnFrame& frame, const PixelBox& region, const std::function<bool(std::size_t)>& keep = {}) const;
    // The same over what the region shows already.
    void PaintOver(DrawnFrame& frame, const PixelBox& region, const std::function<bool(std::size_t)>& keep = {}) const;

private:
    void Record(const Core::THolder<Core::CScene>& scene);

    Platform::HeadlessEngine& m_engine;
    std::vector<Entry> m_entries;
    // The state the next drawable starts from.
    Platform::DrawCall m_clip, m_addressU, m_addressV;
};

}  // namespace ContentMaker
