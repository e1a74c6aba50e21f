/*
 * Runs the emitter. Update takes the emitter position from the world matrix, turns the emission
 * rate into whole spawns through an accumulator, then walks the fixed pool once: it ages, kills,
 * perturbs and moves live particles, spawns into free slots, and writes one vertex per particle it
 * keeps. Render hands those vertices to the engine as one batch. Spawning reads the settings with
 * the emit-line, mask and guide tables; moving reads the guide and collision tables. LoadFile and
 * the Add and Clear methods fill those tables, at most 40 entries each.
 */
#include "core/particles/ParticleImplement.h"

#include <algorithm>
#include <cmath>

#include "core/render/Device.h"
#include "core/particles/ParticleFile.h"
#include "platform/Random.h"

namespace Core {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kJitterPeriod = 0.1f;

// Truncates towards zero without the undefined behaviour of a float beyond
// the int range; colours are not clamped, so the bits wrap as integers do.
std::uint32_t TruncatedBits(float value) {
    if (!(std::fabs(value) < 9.0e18f)) return 0;
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(value));
}

}  // namespace

CParticleImplement::CParticleImplement() {
    // Guide point 0 belongs to the emitter: SetEmitterPosition rewrites its x and y on every
    // update, and MoveParticle's walk of the path starts at point 1.
    m_path[0].duration = 0.1f;
}

CParticleImplement::~CParticleImplement() {
    ClearShapeMask();
}

int CParticleImplement::GetFileVersion(const std::string& name) {
    // For example "fire.fgp2" gives 2, while "fire.fgp" and an empty name give 1.
    return !name.empty() && name.back() == '2' ? 2 : 1;
}

float CParticleImplement::Random(float min, float max) {
    // Uses the current engine's generator when there is one, otherwise the platform's own.
    if (Platform::IEngine* engine = CDevice::CurrentEngine()) return engine->RandomFloat(min, max);
    return Platform::RandomFloat(min, max);
}

bool CParticleImplement::LoadFile(const std::string& path) {
    Platform::IEngine* engine = CDevice::CurrentEngine();
    std::vector<std::uint8_t> bytes;
    // No member changes unless both the load and the parse succeed.
    if (!engine || !engine->LoadResource(path, bytes)) return false;
    ParticleFileData file;
    if (!ParseParticleFile(path, bytes, file)) return false;
    m_fileVersion = file.version;
    m_settings = file.settings;
    // Tables are copied from index 0, so a file's guide points replace point 0 too; its x and y
    // are rewritten on the next update. The counts come from the parsed sizes, at most 40 each.
    std::copy(file.emitLines.begin(), file.emitLines.end(), m_emitLines.begin());
    m_emitLineCount = static_cast<int>(file.emitLines.size());
    std::copy(file.segments.begin(), file.segments.end(), m_segments.begin());
    m_segmentCount = static_cast<int>(file.segments.size());
    std::copy(file.pathPoints.begin(), file.pathPoints.end(), m_path.begin());
    m_pathCount = static_cast<int>(file.pathPoints.size());
    return true;
}

void CParticleImplement::SetEmitting(bool emitting) {
    // Clearing the accumulator means a restart owes no partial particle from before the stop.
    m_accumulator = 0;
    m_emitting = emitting;
}

void CParticleImplement::SetEmitterPosition(float x, float y) {
    // With follow on, every live particle moves by the same delta: an emitter going from (10, 0)
    // to (15, 0) shifts each particle 5 in x.
    if (m_followEmitter && (x != m_emitterPosition.x || y != m_emitterPosition.y)) {
        float dx = x - m_emitterPosition.x, dy = y - m_emitterPosition.y;
        for (Particle& p : m_particles) {
            p.x += dx;
            p.y += dy;
        }
    }
    m_emitterPosition = {x, y};
    m_path[0].x = x;
    m_path[0].y = y;
    if (m_pathCount > 1) {
        // The first guide segment starts at the moving emitter, so its velocity is recomputed:
        // point 1 at (100, 0) with duration 2 and the emitter at (20, 0) gives vx 40.
        PathPoint& next = m_path[1];
        next.vx = (next.x - x) / next.duration;
        next.vy = (next.y - y) / next.duration;
    }
}

void CParticleImplement::Update(const float& dt) {
    if (!m_active) return;
    // The emitter's x is the translation minus half of m00 + m10: a translation of 100 and an x
    // scale of 64 with no shear give x = 68.
    const Matrix3& m = GetWorldMatrix();
    // The emitter sits at the top-left corner of its unit square.
    SetEmitterPosition(m.m20 - 0.5f * (m.m00 + m.m10), m.m21 - 0.5f * (m.m01 + m.m11));
    const float scaleX = m.m00, scaleY = m.m11;
    const float worldAlpha = GetWorldAlpha();

    int toEmit = 0;
    if (m_emitting) {
        // A rate of 10 per second at dt 0.016 adds 0.16 a frame; on the seventh frame the total of
        // 1.12 emits one particle and keeps 0.12.
        m_accumulator += m_settings.emissionRate * dt;
        if (m_accumulator >= 1) {
            float whole = std::trunc(m_accumulator);
            // More than the pool cannot be placed; the cap keeps the conversion defined.
            toEmit = static_cast<int>(std::min(whole, static_cast<float>(MaxParticles)));
            m_accumulator -= whole;
        }
    }

    m_jitterTimer += dt;
    bool perturb = false;
    // The timer resets to zero rather than subtracting the period, so any time beyond 0.1 s is
    // dropped.
    if (m_jitterTimer > kJitterPeriod) {
        perturb = true;
        m_jitterTimer = 0;
    }

    // Emissions beyond the free slots met before the walk ends are lost.
    const int liveAtStart = m_liveCount;
    int seen = 0;
    int drawn = 0;
    // The walk stops once every particle live at the start has been seen and nothing is left to
    // emit, so a sparse pool is cheap to step.
    for (int slot = 0; slot < MaxParticles && (seen < liveAtStart || toEmit > 0); ++slot) {
        Particle& p = m_particles[slot];
        if (p.alive) {
            ++seen;
            p.age += dt;
            // A slot freed here is skipped by the continue: it gets no vertex and is not refilled
            // in this walk.
            if (p.age >= p.life) {
                p.alive = false;
                --m_liveCount;
                continue;
            }
            if (perturb) PerturbParticle(p);
            MoveParticle(p, dt);
        } else {
            if (toEmit <= 0) continue;
            --toEmit;
            ++m_liveCount;
            // A new particle gets a vertex in its spawn state and first moves on the next update.
            SpawnParticle(p);
        }
        // Vertices are packed from index 0, so afterwards the first m_liveCount vertices are
        // exactly the live particles, and Render depends on that.
        m_vertices[drawn++] = MakeVertex(p, scaleX, scaleY, worldAlpha);
    }
}

CParticleImplement::PointVertex CParticleImplement::MakeVertex(const Particle& p, float scaleX, float scaleY,
                                                               float worldAlpha) const {
    // The field is scaled about the emitter by the matrix diagonal; rotation is ignored.
    PointVertex v;
    v.x = (p.x - m_emitterPosition.x) * scaleX + m_emitterPosition.x;
    v.y = (p.y - m_emitterPosition.y) * scaleY + m_emitterPosition.y;
    v.z = 0;
    v.size = scaleX * p.size;
    // Alpha goes in the top byte and blue in the bottom. An alpha of 255 with a world alpha of 0.5
    // truncates to 127.
    v.colour = (TruncatedBits(p.alpha * worldAlpha) << 24) + (TruncatedBits(p.red) << 16) +
               (TruncatedBits(p.green) << 8) + TruncatedBits(p.blue);
    return v;
}

void CParticleImplement::SpawnParticle(Particle& p) {
    const Settings& s = m_settings;
    p.alive = true;
    // Life is drawn first because every rate below divides by it: a size of 32 fading to 0 over a
    // life of 2 gives a size rate of -16 per second.
    p.life = Random(s.lifeMin, s.lifeMax);
    p.vx = s.startVelocityX;
    p.vy = s.startVelocityY;
    InitParticleVelocity(p);
    p.size = Random(s.startSizeA, s.startSizeB);
    p.sizeRate = (s.endSize - p.size) / p.life;
    p.x = 0;
    p.y = 0;
    // The shape functions give offsets about the origin; the emitter position is added only after
    // them.
    InitParticlePosition(p);
    p.x += m_emitterPosition.x;
    p.y += m_emitterPosition.y;
    p.red = s.startRed;
    p.green = s.startGreen;
    p.blue = s.startBlue;
    p.alpha = s.startAlpha;
    if (s.colourVariance != 0) {
        const float v = s.colourVariance;
        // Each channel stays within 0-255 after its random shift, and the colour rates below start
        // from these clamped values.
        p.red = std::clamp(p.red + Random(-v, v), 0.0f, 255.0f);
        p.green = std::clamp(p.green + Random(-v, v), 0.0f, 255.0f);
        p.blue = std::clamp(p.blue + Random(-v, v), 0.0f, 255.0f);
    }
    p.redRate = (s.endRed - p.red) / p.life;
    p.greenRate = (s.endGreen - p.green) / p.life;
    p.blueRate = (s.endBlue - p.blue) / p.life;
    p.alphaRate = (s.endAlpha - p.alpha) / p.life;
    p.age = 0;
}

void CParticleImplement::InitParticlePosition(Particle& p) {
    const Settings& s = m_settings;
    const float ex = s.emitExtentX, ey = s.emitExtentY;
    switch (s.shapeKind) {
    case 0:
        // A zero extent leaves that axis at the emitter.
        if (ex != 0) p.x = Random(-ex, ex);
        if (ey != 0) p.y = Random(-ey, ey);
        break;
    case 1: {
        float angle = Random(0, kTwoPi), r = Random(0, 1);
        // Sine feeds x and cosine feeds y, so angle 0 points along +y; r scales the point inside
        // the ellipse with half-axes ex and ey.
        p.x = std::sin(angle) * ex * r;
        p.y = std::cos(angle) * ey * r;
        break;
    }
    case 2: {
        float angle = Random(0, kTwoPi);
        // Outline only: the radius is always the full extent.
        p.x = std::sin(angle) * ex;
        p.y = std::cos(angle) * ey;
        break;
    }
    case 3:
    case 4:
        // Kind 3 picks one emit line and a point on it (t = 1 gives its first end), then adds the
        // box jitter; kind 4 skips this step.
        if (s.shapeKind == 3 && m_emitLineCount > 0) {
            float t = Random(0, 1);
            const EmitLine& line = m_emitLines[Platform::Rand() % m_emitLineCount];
            p.x = line.x1 * t + line.x2 * (1 - t);
            p.y = line.y1 * t + line.y2 * (1 - t);
            if (ex != 0) p.x += Random(-ex, ex);
            if (ey != 0) p.y += Random(-ey, ey);
        }
        // For both kinds a non-empty mask overrides the line point with a pixel position relative
        // to the mask rect's corner. With neither a line nor a mask, the offset stays 0 and the
        // particle starts at the emitter.
        if (!m_mask.empty()) {
            const Vector2& point = m_mask[static_cast<std::size_t>(Platform::Rand()) % m_mask.size()];
            p.x = point.x;
            p.y = point.y;
        }
        break;
    default:
        p.x = 0;
        p.y = 0;
        break;
    }
    if (s.shapeAngle != 0) {
        // Rotates the offset by shapeAngle radians about the emitter, after every shape, the mask
        // included.
        const float c = std::cos(s.shapeAngle), sn = std::sin(s.shapeAngle);
        const float x = p.x, y = p.y;
        p.x = x * c - y * sn;
        p.y = x * sn + y * c;
    }
}

void CParticleImplement::InitParticleVelocity(Particle& p) {
    const float sx = m_settings.velocitySpreadX, sy = m_settings.velocitySpreadY;
    // Spread is added to the start velocity: kind 0 is a box, 1 a filled ellipse, 2 an ellipse
    // outline, and any other kind keeps the start velocity.
    switch (m_settings.spreadKind) {
    case 0:
        p.vx += Random(-sx, sx);
        p.vy += Random(-sy, sy);
        break;
    case 1: {
        float angle = Random(0, kTwoPi), r = Random(0, 1);
        p.vx += std::sin(angle) * sx * r;
        p.vy += std::cos(angle) * sy * r;
        break;
    }
    case 2: {
        float angle = Random(0, kTwoPi);
        p.vx += std::sin(angle) * sx;
        p.vy += std::cos(angle) * sy;
        break;
    }
    default:
        break;
    }
}

void CParticleImplement::PerturbParticle(Particle& p) {
    const Settings& s = m_settings;
    // Applied once per jitter period, not scaled by the step.
    const float vx = p.vx, vy = p.vy;
    // With the defaults (kxx = kyy = 1, all others 0) the map leaves the velocity unchanged, so
    // only the jitters act.
    p.vx = s.velocityKxx * vx + s.velocityKxy * vy + s.velocityCx;
    p.vy = s.velocityKyx * vx + s.velocityKyy * vy + s.velocityCy;
    if (s.velocityJitterX != 0) p.vx += Random(-s.velocityJitterX, s.velocityJitterX);
    if (s.velocityJitterY != 0) p.vy += Random(-s.velocityJitterY, s.velocityJitterY);
    if (s.sizeJitter != 0) p.size += Random(-s.sizeJitter, s.sizeJitter);
}

void CParticleImplement::MoveParticle(Particle& p, float dt) {
    // Steer towards the velocity of the guide segment the particle's age falls in.
    float t = p.age;
    // t is the age minus the durations of the guide segments passed so far. The first segment the
    // age has not outlived steers the particle; a particle older than the whole path keeps its
    // velocity.
    for (int i = 1; i < m_pathCount; ++i) {
        const PathPoint& point = m_path[i];
        t -= point.duration;
        if (t <= 0 && point.duration != 0) {
            // For dt 0.016 on a segment lasting 1 s, w is about 0.126, so the velocity moves that
            // fraction of the way towards the segment's velocity.
            const float w = std::sqrt(dt / point.duration);
            p.vx = w * point.vx + (1 - w) * p.vx;
            p.vy = w * point.vy + (1 - w) * p.vy;
            break;
        }
    }

    float nx = p.x + p.vx * dt;
    float ny = p.y + p.vy * dt;
    const float dx = nx - p.x, dy = ny - p.y;
    for (int i = 0; i < m_segmentCount; ++i) {
        const Segment& seg = m_segments[i];
        const float ex = seg.x2 - seg.x1, ey = seg.y2 - seg.y1;
        const float ax = p.x - seg.x1, ay = p.y - seg.y1;
        // Treats the step and the segment as two parametric lines; a zero den means they are
        // parallel, and the segment is skipped.
        const float den = dx * ey - dy * ex;
        if (den == 0) continue;
        const float u = (ex * ay - ey * ax) / den;
        const float s = (dx * ay - dy * ax) / den;
        // u is the fraction along this step and s the fraction along the segment; both within [0,
        // 1] means the step crosses the segment. Only the first such segment in table order is
        // handled.
        if (u >= 0 && u <= 1 && s >= 0 && s <= 1) {
            // Bounce: the particle stays where it was for this step.
            nx = p.x;
            ny = p.y;
            const float dot = p.vx * seg.nx + p.vy * seg.ny;
            // With the default bounce of 2 this mirrors the velocity about the segment: vy -100
            // against normal (0, 1) becomes 100.
            p.vx -= m_settings.bounce * dot * seg.nx;
            p.vy -= m_settings.bounce * dot * seg.ny;
            break;
        }
    }
    p.x = nx;
    p.y = ny;

    if (m_settings.flickerRate != 0) {
        // Flicker replaces the fade: alpha swings between 0 and 240, phase-shifted by the
        // particle's life, and no colour rate is applied while flicker is on.
        p.alpha = (std::sin(p.age * m_settings.flickerRate + p.life * 10) + 1) * 120;
    } else {
        p.alpha += p.alphaRate * dt;
        p.red += p.redRate * dt;
        p.green += p.greenRate * dt;
        p.blue += p.blueRate * dt;
    }
    // Size keeps changing at its rate whether or not flicker is on.
    p.size += p.sizeRate * dt;
}

void CParticleImplement::Render() {
    if (!m_active || m_liveCount <= 0) return;
    Platform::IEngine* engine = CDevice::CurrentEngine();
    if (!engine) return;
    // The count matches the vertices packed by the last Update.
    engine->RenderPoints(m_texture, m_settings.blendSrc, m_settings.blendDst, m_vertices.data(), m_liveCount);
}

void CParticleImplement::SetShapeFromTexture(THolder<CTextureResource> texture, unsigned int alphaThreshold) {
    if (!texture) return;
    THolder<CSheet> sheet = texture->GetSheet();
    Platform::IEngine* engine = CDevice::CurrentEngine();
    const std::uint8_t* alpha = sheet ? sheet->GetAlphaMask() : nullptr;
    if (!alpha || !engine) return;
    // Address only the texture really there, with its own row length.
    const Platform::Texture handle = sheet->GetTexture();
    const int width = engine->GetTextureWidth(handle);
    const int height = engine->GetTextureHeight(handle);
    Rect r = texture->GetRect();
    // A zero rect stands for the whole texture.
    if (r.IsZero()) r = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));

    // The kind is set to 4 even if no pixel passes; with an empty mask, particles start at the
    // emitter.
    m_settings.shapeKind = 4;
    // Clipping the rect to the texture keeps rows and columns outside it from being read.
    const int top = std::max(static_cast<int>(r.minY), 0), bottom = std::min(static_cast<int>(r.maxY), height);
    const int left = std::max(static_cast<int>(r.minX), 0), right = std::min(static_cast<int>(r.maxX), width);
    std::vector<Vector2> mask;
    if (bottom > top && right > left) mask.reserve(static_cast<std::size_t>(bottom - top) * (right - left));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // Rows in the alpha mask are width pixels apart. Only alpha strictly above the
            // threshold counts, and each point is stored relative to the rect's top-left corner.
            if (alpha[static_cast<std::size_t>(y) * width + x] > alphaThreshold)
                mask.push_back({x - r.minX, y - r.minY});
        }
    }
    m_mask = std::move(mask);
}

void CParticleImplement::ClearShapeMask() {
    m_mask.clear();
    // Frees the mask's memory and returns the shape to emit lines, kind 3.
    m_mask.shrink_to_fit();
    m_settings.shapeKind = 3;
}

void CParticleImplement::AddEmitLine(float x1, float y1, float x2, float y2) {
    if (m_emitLineCount >= MaxTableEntries) return;
    // Fills the fixed table directly; the counts in the settings block are left as they are.
    EmitLine& line = m_emitLines[m_emitLineCount++];
    line.x1 = x1;
    line.y1 = y1;
    line.x2 = x2;
    line.y2 = y2;
}

void CParticleImplement::AddCollisionSegment(float x1, float y1, float x2, float y2) {
    if (m_segmentCount >= MaxTableEntries) return;
    Segment& seg = m_segments[m_segmentCount++];
    const float length = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    seg.x1 = x1;
    seg.y1 = y1;
    seg.x2 = x2;
    seg.y2 = y2;
    // The normal is the segment's direction turned a quarter turn: (0, 0)-(10, 0) gives (0, -1).
    seg.nx = (y2 - y1) / length;
    seg.ny = (x1 - x2) / length;
}

void CParticleImplement::AddPathPoint(float x, float y, float speed) {
    if (m_pathCount >= MaxTableEntries) return;
    // Guide point 0 is the emitter's; a path emptied by a file starts there again.
    if (m_pathCount < 1) m_pathCount = 1;
    const PathPoint& previous = m_path[m_pathCount - 1];
    PathPoint& point = m_path[m_pathCount++];
    const float dx = x - previous.x, dy = y - previous.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    point.x = x;
    point.y = y;
    // The velocity points from the previous point at the given speed: from (0, 0) to (30, 40) at
    // speed 10 it is (6, 8), with a duration of 5.
    point.vx = dx * speed / length;
    point.vy = dy * speed / length;
    point.duration = length / speed;
}

}  // namespace Core
