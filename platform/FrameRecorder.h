#pragma once
// Records drawing calls in call order instead of drawing them, with the
// engine's own batch protocol (a batch buffer handed out, then closed with
// its count). The record can be digested, to tell whether a frame draws
// exactly what another drew, and replayed into a renderer.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/DrawCall.h"

namespace Platform {

class FrameRecorder {
public:
    static constexpr int BatchCapacity = 1000;

    void BeginScene(Target target);
    void EndScene();
    void Clear(std::uint32_t colour);
    void RenderQuad(const Quad& quad);
    // nullptr (capacity 0) for a primitive the engines do not draw.
    Vertex* StartBatch(Primitive kind, Texture texture, int blendSrc, int blendDst, int& capacity);
    void FinishBatch(int count);
    void RenderPoints(Texture texture, int blendSrc, int blendDst, const PointVertex* points, int count);
    void SetClipping(int x, int y, int width, int height);
    void SetTextureAddress(AddressAxis axis, int mode);
    void CopyTargetRect(Target source, Texture destination, int width, int height, int x, int y);

    const std::vector<DrawCall>& Calls() const { return m_calls; }
    std::size_t Size() const { return m_calls.size(); }
    // Drops the calls from `size` on (all of them by default).
    void Truncate(std::size_t size = 0);

    // A digest of every field of the calls from `first` on: equal records
    // give equal digests, whatever the run.
    std::uint64_t Digest(std::size_t first = 0) const;

    // Makes the recorded calls on a renderer with the engine's drawing methods.
    template <class Renderer>
    void Replay(Renderer& renderer) const;

private:
    std::vector<DrawCall> m_calls;
    // An open batch.
    bool m_batchOpen = false;
    DrawCall m_batch;
    std::vector<Vertex> m_batchBuffer;
};

template <class Renderer>
void FrameRecorder::Replay(Renderer& renderer) const {
    for (const DrawCall& c : m_calls) {
        switch (c.kind) {
            case DrawCall::Kind::BeginScene: renderer.BeginScene(c.target); break;
            case DrawCall::Kind::EndScene: renderer.EndScene(); break;
            case DrawCall::Kind::Clear: renderer.Clear(c.colour); break;
            case DrawCall::Kind::Quad: renderer.RenderQuad(c.quad); break;
            case DrawCall::Kind::Batch: {
                int capacity = 0;
                Vertex* out = renderer.StartBatch(c.primitive, c.texture, c.blendSrc, c.blendDst, capacity);
                const std::size_t per = static_cast<std::size_t>(c.primitive);
                std::size_t count = c.vertices.size() / per;
                if (!out) count = 0;
                if (count > static_cast<std::size_t>(capacity)) count = static_cast<std::size_t>(capacity);
                for (std::size_t i = 0; i < count * per; ++i) out[i] = c.vertices[i];
                renderer.FinishBatch(static_cast<int>(count));
                break;
            }
            case DrawCall::Kind::Points:
                renderer.RenderPoints(c.texture, c.blendSrc, c.blendDst, c.points.data(),
                                      static_cast<int>(c.points.size()));
                break;
            case DrawCall::Kind::Clip: renderer.SetClipping(c.x, c.y, c.width, c.height); break;
            case DrawCall::Kind::Address: renderer.SetTextureAddress(c.axis, c.mode); break;
            case DrawCall::Kind::CopyRect:
                renderer.CopyTargetRect(c.target, c.texture, c.width, c.height, c.x, c.y);
                break;
        }
    }
}

}  // namespace Platform
