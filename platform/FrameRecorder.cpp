/*
 * Each drawing method appends one DrawCall to m_calls in call order. A batch is staged instead:
 * StartBatch hands out a reused vertex buffer, and FinishBatch copies the count of primitives
 * written into the pending m_batch and appends it. EndScene, RenderQuad, RenderPoints,
 * SetClipping, Truncate and a new StartBatch drop an open batch without recording it. Digest
 * hashes every field of the calls from a given index with FNV-1a, and Replay in the header issues
 * the same calls on a renderer.
 */
#include "platform/FrameRecorder.h"

#include <algorithm>

namespace Platform {

namespace {

// FNV-1a over bytes: cheap, and the same on every run.
class Fnv1a {
public:
    // Each byte is XORed into the hash, then the hash is multiplied by the 64-bit FNV prime. The
    // byte order of the input therefore changes the result.
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            m_hash ^= p[i];
            m_hash *= 0x100000001b3ull;
        }
    }
    template <class T>
    void Value(const T& value) { Bytes(&value, sizeof value); }
    std::uint64_t Result() const { return m_hash; }

private:
    // The FNV-1a 64-bit offset basis; a digest over no calls returns this value unchanged.
    std::uint64_t m_hash = 0xcbf29ce484222325ull;
};

}  // namespace

void FrameRecorder::BeginScene(Target target) {
    DrawCall c;
    c.kind = DrawCall::Kind::BeginScene;
    c.target = target;
    m_calls.push_back(std::move(c));
}

void FrameRecorder::EndScene() {
    m_batchOpen = false;  // an unclosed batch draws nothing
    DrawCall c;
    c.kind = DrawCall::Kind::EndScene;
    m_calls.push_back(std::move(c));
}

void FrameRecorder::Clear(std::uint32_t colour) {
    DrawCall c;
    c.kind = DrawCall::Kind::Clear;
    c.colour = colour;
    m_calls.push_back(std::move(c));
}

void FrameRecorder::RenderQuad(const Quad& quad) {
    m_batchOpen = false;
    DrawCall c;
    c.kind = DrawCall::Kind::Quad;
    c.quad = quad;
    c.texture = quad.texture;
    c.blendSrc = quad.blendSrc;
    c.blendDst = quad.blendDst;
    m_calls.push_back(std::move(c));
}

Vertex* FrameRecorder::StartBatch(Primitive kind, Texture texture, int blendSrc, int blendDst, int& capacity) {
    m_batchOpen = false;
    // The Primitive's value is taken as its vertex count, and only 2 to 4 are accepted.
    const int perPrimitive = static_cast<int>(kind);
    if (perPrimitive < 2 || perPrimitive > 4) {
        capacity = 0;
        return nullptr;
    }
    m_batchOpen = true;
    m_batch = DrawCall{};
    m_batch.kind = DrawCall::Kind::Batch;
    m_batch.primitive = kind;
    m_batch.texture = texture;
    m_batch.blendSrc = blendSrc;
    m_batch.blendDst = blendDst;
    capacity = BatchCapacity;
    // The buffer is kept from batch to batch and never cleared: only the
    // vertices the caller writes are read back (an empty batch costs nothing).
    const auto size = static_cast<std::size_t>(BatchCapacity) * perPrimitive;
    if (m_batchBuffer.size() < size) m_batchBuffer.resize(size);
    return m_batchBuffer.data();
}

void FrameRecorder::FinishBatch(int count) {
    if (!m_batchOpen) return;
    // A count of 1200 with 3 vertices a primitive is clamped to 1000, so 3000 vertices are copied.
    // A negative count records an empty batch.
    count = std::clamp(count, 0, BatchCapacity);
    const auto n = static_cast<std::size_t>(count) * static_cast<int>(m_batch.primitive);
    m_batch.vertices.assign(m_batchBuffer.begin(), m_batchBuffer.begin() + static_cast<std::ptrdiff_t>(n));
    // m_batch is left moved-from here; StartBatch resets it with DrawCall{} before its next use.
    m_calls.push_back(std::move(m_batch));
    m_batchOpen = false;
}

void FrameRecorder::RenderPoints(Texture texture, int blendSrc, int blendDst, const PointVertex* points, int count) {
    m_batchOpen = false;
    DrawCall c;
    c.kind = DrawCall::Kind::Points;
    c.texture = texture;
    c.blendSrc = blendSrc;
    c.blendDst = blendDst;
    // A null pointer or a count of zero or less still records a Points call, with no points.
    if (points && count > 0) c.points.assign(points, points + count);
    m_calls.push_back(std::move(c));
}

void FrameRecorder::SetClipping(int x, int y, int width, int height) {
    m_batchOpen = false;
    DrawCall c;
    c.kind = DrawCall::Kind::Clip;
    c.x = x;
    c.y = y;
    c.width = width;
    c.height = height;
    m_calls.push_back(std::move(c));
}

void FrameRecorder::SetTextureAddress(AddressAxis axis, int mode) {
    DrawCall c;
    c.kind = DrawCall::Kind::Address;
    c.axis = axis;
    c.mode = mode;
    m_calls.push_back(std::move(c));
}

void FrameRecorder::CopyTargetRect(Target source, Texture destination, int width, int height, int x, int y) {
    DrawCall c;
    c.kind = DrawCall::Kind::CopyRect;
    c.target = source;
    c.texture = destination;
    c.x = x;
    c.y = y;
    c.width = width;
    c.height = height;
    m_calls.push_back(std::move(c));
}

void FrameRecorder::Truncate(std::size_t size) {
    // A size at or above the current count keeps every call, but any open batch is still dropped.
    if (size < m_calls.size()) m_calls.resize(size);
    m_batchOpen = false;
}

std::uint64_t FrameRecorder::Digest(std::size_t first) const {
    Fnv1a h;
    for (std::size_t i = first; i < m_calls.size(); ++i) {
        const DrawCall& c = m_calls[i];
        // Vertex, Quad and PointVertex have no padding: their bytes are their fields.
        h.Value(c.kind);
        h.Value(c.quad);
        h.Value(c.primitive);
        h.Value(c.texture);
        h.Value(c.blendSrc);
        h.Value(c.blendDst);
        // Hashing each length before its contents keeps two calls distinct when their bytes would
        // otherwise run together. Fields a kind does not use are hashed too, at their defaults.
        h.Value(c.vertices.size());
        if (!c.vertices.empty()) h.Bytes(c.vertices.data(), c.vertices.size() * sizeof(Vertex));
        h.Value(c.points.size());
        if (!c.points.empty()) h.Bytes(c.points.data(), c.points.size() * sizeof(PointVertex));
        h.Value(c.x);
        h.Value(c.y);
        h.Value(c.width);
        h.Value(c.height);
        h.Value(c.axis);
        h.Value(c.mode);
        h.Value(c.target);
        h.Value(c.colour);
    }
    return h.Result();
}

}  // namespace Platform
