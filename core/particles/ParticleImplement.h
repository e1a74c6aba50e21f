#pragma once
// CParticleImplement: the particle emitter. A drawable with a fixed pool of
// 1000 particles that it emits at a rate from an emission shape, moves by
// their own velocity (steered along a guide path, bounced off collision
// segments), fades in colour and size over their life, and draws as one
// batch of engine points. Its parameters are one block, the settings, laid
// out exactly as the header of a version-2 particle file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/tree/DrawableBase.h"
#include "core/tree/Holder.h"
#include "core/render/TextureResource.h"
#include "core/tree/Vector2.h"
#include "platform/Engine.h"

namespace Core {

class CParticleImplement : public CDrawableBase {
public:
    static constexpr int MaxParticles = 1000;
    static constexpr int MaxTableEntries = 40;

    // The version-2 file header, byte for byte.
    struct Settings {
        // New velocity = (kxx·vx + kxy·vy + cx, kyx·vx + kyy·vy + cy), every 0.1 s.
        float velocityKxx = 1, velocityKxy = 0, velocityCx = 0;
        float velocityKyx = 0, velocityKyy = 1, velocityCy = 0;
        std::int32_t blendSrc = 5;
        std::int32_t blendDst = 6;
        float bounce = 2;
        float startVelocityX = 0, startVelocityY = -200;
        float velocitySpreadX = 0, velocitySpreadY = 100;
        float lifeMin = 1, lifeMax = 6;
        float emitExtentX = 0, emitExtentY = 0;
        float startSizeA = 32, startSizeB = 32, endSize = 0;
        float colourVariance = 0;
        float startRed = 0, startGreen = 0, startBlue = 0, startAlpha = 0;
        float endRed = 0, endGreen = 0, endBlue = 0, endAlpha = 0;
        float flickerRate = 0;
        float velocityJitterX = 0, velocityJitterY = 0, sizeJitter = 0;
        float emissionRate = 10;
        std::int32_t textureNumber = 0;
        float shapeAngle = 0;
        std::int32_t shapeKind = 0;
        std::int32_t emitLineCount = 0;
        std::int32_t segmentCount = 0;
        std::int32_t pathPointCount = 0;
        std::int32_t spreadKind = 0;
    };

    // Offsets from the emitter position.
    struct EmitLine {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        float unused[2] = {0, 0};
    };

    // (nx, ny) is the unit normal, used as stored.
    struct Segment {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        float nx = 0, ny = 0;
    };

    // The velocity runs from the previous point to this one.
    struct PathPoint {
        float x = 0, y = 0;
        float duration = 0;
        float vx = 0, vy = 0;
    };

    struct Particle {
        float x = 0, y = 0;
        float size = 0, sizeRate = 0;
        float vx = 0, vy = 0;
        float red = 0, green = 0, blue = 0, alpha = 0;
        float redRate = 0, greenRate = 0, blueRate = 0, alphaRate = 0;
        float life = 0, age = 0;
        bool alive = false;
    };

    using PointVertex = Platform::PointVertex;

    CParticleImplement();
    ~CParticleImplement() override;

    // Reads a particle file; the version follows from the name. False (and
    // nothing changed) when it is missing or shorter than its header.
    bool LoadFile(const std::string& path);
    // One step of dt seconds. The owner calls it; the tree does not.
    void Update(const float& dt);
    void Render() override;

    void SetEmitterPosition(float x, float y);
    Vector2 GetEmitterPosition() const { return m_emitterPosition; }
    // Also empties the emission accumulator.
    void SetEmitting(bool emitting);
    void SetEmittingFlag(bool emitting) { m_emitting = emitting; }
    bool IsEmitting() const { return m_emitting; }
    void SetActive(bool active) { m_active = active; }
    bool IsActive() const { return m_active; }
    void SetFollowEmitter(bool follow) { m_followEmitter = follow; }
    bool IsFollowEmitter() const { return m_followEmitter; }
    bool IsFinished() const { return !m_emitting && m_liveCount <= 0; }

    Settings& GetSettings() { return m_settings; }
    void SetTexture(Platform::Texture texture) { m_texture = texture; }
    Platform::Texture GetTexture() const { return m_texture; }
    int GetFileVersion() const { return m_fileVersion; }

    // Emits from the pixels whose alpha is above the threshold.
    void SetShapeFromTexture(THolder<CTextureResource> texture, unsigned int alphaThreshold);
    void ClearShapeMask();
    const std::vector<Vector2>& GetMaskPoints() const { return m_mask; }

    // Additions beyond MaxTableEntries are ignored.
    void AddEmitLine(float x1, float y1, float x2, float y2);
    void AddCollisionSegment(float x1, float y1, float x2, float y2);
    void AddPathPoint(float x, float y, float speed);
    void ClearEmitLines() { m_emitLineCount = 0; }
    void ClearCollisionSegments() { m_segmentCount = 0; }
    // Keeps guide point 0, the emitter's own.
    void ClearPath() { m_pathCount = 1; }

    int GetEmitLineCount() const { return m_emitLineCount; }
    int GetCollisionSegmentCount() const { return m_segmentCount; }
    int GetPathPointCount() const { return m_pathCount; }
    const EmitLine& GetEmitLine(int i) const { return m_emitLines.at(i); }
    const Segment& GetCollisionSegment(int i) const { return m_segments.at(i); }
    const PathPoint& GetPathPoint(int i) const { return m_path.at(i); }

    int GetLiveCount() const { return m_liveCount; }
    const Particle& GetParticle(int slot) const { return m_particles.at(slot); }
    // The vertices of the last update, one per live particle in slot order.
    const PointVertex* GetVertices() const { return m_vertices.data(); }

    // 2 when the name's last character is '2', else 1.
    static int GetFileVersion(const std::string& name);

protected:
    void SpawnParticle(Particle& p);
    void InitParticlePosition(Particle& p);
    void InitParticleVelocity(Particle& p);
    void PerturbParticle(Particle& p);
    void MoveParticle(Particle& p, float dt);

private:
    float Random(float min, float max);
    PointVertex MakeVertex(const Particle& p, float scaleX, float scaleY, float worldAlpha) const;

    bool m_active = true;
    bool m_emitting = true;
    bool m_followEmitter = false;
    Settings m_settings;
    Vector2 m_emitterPosition;
    std::array<PathPoint, MaxTableEntries> m_path{};
    int m_pathCount = 1;
    std::array<Segment, MaxTableEntries> m_segments{};
    int m_segmentCount = 0;
    std::array<EmitLine, MaxTableEntries> m_emitLines{};
    int m_emitLineCount = 0;
    std::vector<Vector2> m_mask;
    std::array<PointVertex, MaxParticles> m_vertices{};
    int m_liveCount = 0;
    std::array<Particle, MaxParticles> m_particles{};
    Platform::Texture m_texture = 0;
    float m_jitterTimer = 0;
    float m_accumulator = 0;
    int m_fileVersion = 0;
};

static_assert(sizeof(CParticleImplement::Settings) == 164);
static_assert(offsetof(CParticleImplement::Settings, blendSrc) == 0x18);
static_assert(offsetof(CParticleImplement::Settings, bounce) == 0x20);
static_assert(offsetof(CParticleImplement::Settings, textureNumber) == 0x88);
static_assert(offsetof(CParticleImplement::Settings, emitLineCount) == 0x94);
static_assert(offsetof(CParticleImplement::Settings, spreadKind) == 0xA0);
static_assert(sizeof(CParticleImplement::EmitLine) == 24);
static_assert(sizeof(CParticleImplement::Segment) == 24);
static_assert(sizeof(CParticleImplement::PathPoint) == 20);

}  // namespace Core
