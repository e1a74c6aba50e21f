#pragma once
// The headless engine without its record of the drawing calls: a benchmark
// that counts what the game's frame costs must not count the tests' copy of
// every quad (some 90 instructions a quad, about a quarter of what an item
// on a level's board cost a frame with it). Each drawing call is taken and
// dropped; a batch is written into a buffer kept here, as a renderer would
// hand one out. Textures, targets, input and the loop stay the headless
// engine's.
// Meant for a focused window: the headless engine tells unfocused frames
// apart by their record, which stays empty here.

#include <cstdint>
#include <vector>

#include "platform/FrameRecorder.h"
#include "platform/HeadlessEngine.h"

namespace Bench {

class UnrecordedHeadlessEngine : public Platform::HeadlessEngine {
public:
    bool BeginScene(Platform::Target) override { return true; }
    void EndScene() override {}
    void Clear(std::uint32_t) override {}
    void RenderQuad(const Platform::Quad&) override {}
    // The recorder's protocol: lines, triangles and quads, up to its capacity.
    Platform::Vertex* StartBatch(Platform::Primitive kind, Platform::Texture, int, int, int& capacity) override {
        const int perPrimitive = static_cast<int>(kind);
        if (perPrimitive < 2 || perPrimitive > 4) {
            capacity = 0;
            return nullptr;
        }
        capacity = Platform::FrameRecorder::BatchCapacity;
        return m_batch.data();
    }
    void FinishBatch(int) override {}
    void RenderPoints(Platform::Texture, int, int, const Platform::PointVertex*, int) override {}
    void SetClipping(int, int, int, int) override {}
    void SetTextureAddress(Platform::AddressAxis, int) override {}

private:
    std::vector<Platform::Vertex> m_batch =
        std::vector<Platform::Vertex>(static_cast<std::size_t>(Platform::FrameRecorder::BatchCapacity) * 4);
};

}  // namespace Bench
