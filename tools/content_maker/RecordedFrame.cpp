/*
 * Records the current frame by making each drawable render into the headless engine on its own and
 * keeping the calls it issues. The constructor walks the device's enabled screen layers, then the
 * root scene. Each entry starts with the clip and U/V addressing calls left by the drawables
 * before it, so replaying one entry alone gives what it draws in the whole frame. Paint clears a
 * region and then replays the chosen entries there, and PaintOver replays them over the region's
 * current pixels.
 */
#include "RecordedFrame.h"

#include <algorithm>
#include <cmath>

#include "core/render/Device.h"

namespace ContentMaker {

namespace {

Platform::DrawCall ClipCall(int x, int y, int width, int height) {
    Platform::DrawCall call;
    call.kind = Platform::DrawCall::Kind::Clip;
    call.x = x, call.y = y, call.width = width, call.height = height;
    return call;
}

Platform::DrawCall AddressCall(Platform::AddressAxis axis, int mode) {
    Platform::DrawCall call;
    call.kind = Platform::DrawCall::Kind::Address;
    call.axis = axis;
    call.mode = mode;
    return call;
}

// Where the calls' vertices lie.
Core::Rect Reach(const std::vector<Platform::DrawCall>& calls) {
    // Starts empty and grows only with Quad and Batch vertices, so an entry holding only clip or
    // addressing calls keeps an empty reach.
    Core::Rect r = Core::Rect::EmptyBounds();
    const auto extend = [&](const Platform::Vertex& v) { r.Extend(v.x, v.y); };
    for (const Platform::DrawCall& call : calls) {
        if (call.kind == Platform::DrawCall::Kind::Quad)
            for (const Platform::Vertex& v : call.quad.v) extend(v);
        else if (call.kind == Platform::DrawCall::Kind::Batch)
            for (const Platform::Vertex& v : call.vertices) extend(v);
    }
    return r;
}

bool Meet(const PixelBox& a, const PixelBox& b) {
    // Strict comparisons: boxes that only share an edge do not meet.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

// The starting state (clip 0, 0, 0, 0 and mode 3 on both axes) is what each entry before any
// change replays first.
RecordedFrame::RecordedFrame(Platform::HeadlessEngine& engine)
    : m_engine(engine),
      m_clip(ClipCall(0, 0, 0, 0)),
      m_addressU(AddressCall(Platform::AddressAxis::U, 3)),
      m_addressV(AddressCall(Platform::AddressAxis::V, 3)) {
    Core::CDevice& device = Core::CDevice::Instance();
    // The device sets the addressing again for the first drawable that needs any.
    device.ResetTextureAddress();
    // Drops calls issued before recording, so they do not land in the first entry.
    engine.ClearCalls();
    const std::vector<Core::CDevice::Layer> layers = device.GetLayers();
    for (const Core::CDevice::Layer& layer : layers) {
        // Scenes drawn into render targets and disabled scenes give no entries.
        if (layer.target || !layer.scene->IsEnabled()) continue;
        Record(layer.scene);
        m_clip = ClipCall(0, 0, 0, 0);  // as the device switches clipping off after each layer
    }
    if (device.GetRootScene()) Record(device.GetRootScene());
    // Resets the addressing and drops the recorded calls, so the state the recording left behind
    // does not reach the next real frame.
    device.ResetTextureAddress();
    engine.ClearCalls();
}

void RecordedFrame::Record(const Core::THolder<Core::CScene>& scene) {
    // A copy: drawing never changes the list, but a drawable may leave it.
    const std::vector<Core::THolder<Core::CDrawableBase>> drawables = scene->GetDrawables();
    for (const Core::THolder<Core::CDrawableBase>& drawable : drawables) {
        // Clearing before each Render keeps each entry to this drawable's own calls.
        m_engine.ClearCalls();
        drawable->Render();
        Entry entry{drawable, scene, {m_clip, m_addressU, m_addressV}, Core::Rect::EmptyBounds(), {}};
        for (const Platform::DrawCall& call : m_engine.Calls()) {
            entry.calls.push_back(call);
            // The last clip and addressing calls of this drawable become the state the next
            // drawable starts from.
            if (call.kind == Platform::DrawCall::Kind::Clip) m_clip = call;
            if (call.kind == Platform::DrawCall::Kind::Address)
                (call.axis == Platform::AddressAxis::U ? m_addressU : m_addressV) = call;
        }
        entry.reach = Reach(entry.calls);
        // A drawable that issued no vertices gets a default box instead of one taken from an empty
        // rectangle.
        entry.box = entry.reach.IsEmpty() ? PixelBox{} : PixelBox::Of(entry.reach);
        m_entries.push_back(std::move(entry));
    }
    m_engine.ClearCalls();
}

void RecordedFrame::Paint(DrawnFrame& frame, const PixelBox& region, const std::function<bool(std::size_t)>& keep) const {
    // Clearing first keeps the region's earlier pixels from showing under entries that leave
    // pixels clear.
    frame.Clear(region);
    PaintOver(frame, region, keep);
}

void RecordedFrame::PaintOver(DrawnFrame& frame, const PixelBox& region, const std::function<bool(std::size_t)>& keep) const {
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries[i];
        // Skips entries with an empty box, entries outside the region and entries `keep` rejects;
        // an empty `keep` accepts every entry.
        if (entry.box.Empty() || !Meet(entry.box, region) || (keep && !keep(i))) continue;
        frame.Paint(entry.calls, m_engine.Textures(), region);
    }
}

}  // namespace ContentMaker
