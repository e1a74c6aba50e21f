#pragma once
// Particle tests: a device over a headless engine with a temporary content
// root, particle files written byte by byte at the header offsets, and a
// deterministic emitter (no spread, long life, at the origin).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/particles/Particle2.h"
#include "platform/PathResolver.h"
#include "platform/Random.h"
#include "support/DeviceFixture.h"

namespace CoreTest {

// Header offsets of a version-2 particle file.
namespace ParticleOffset {
constexpr std::size_t Kxx = 0x00, Kyy = 0x10, BlendSrc = 0x18, BlendDst = 0x1C, Bounce = 0x20;
constexpr std::size_t StartVelocityX = 0x24, StartVelocityY = 0x28, SpreadX = 0x2C, SpreadY = 0x30;
constexpr std::size_t LifeMin = 0x34, LifeMax = 0x38, ExtentX = 0x3C, ExtentY = 0x40;
constexpr std::size_t StartSizeA = 0x44, StartSizeB = 0x48, EndSize = 0x4C;
constexpr std::size_t StartRed = 0x54, StartAlpha = 0x60, EndAlpha = 0x70, Flicker = 0x74;
constexpr std::size_t Rate = 0x84, TextureNumber = 0x88, ShapeAngle = 0x8C, ShapeKind = 0x90;
constexpr std::size_t LineCount = 0x94, SegmentCount = 0x98, PathCount = 0x9C, SpreadKind = 0xA0;
}  // namespace ParticleOffset

// The bytes of a particle file: a header holding the emitter's defaults,
// then whatever table floats are appended.
class ParticleFileBuilder {
public:
    explicit ParticleFileBuilder(int version = 2) : m_version(version), m_bytes(version == 2 ? 164 : 160, 0) {
        using namespace ParticleOffset;
        Float(Kxx, 1).Float(Kyy, 1).Float(Bounce, 2).Float(StartVelocityY, -200).Float(SpreadY, 100);
        Float(LifeMin, 1).Float(LifeMax, 6).Float(StartSizeA, 32).Float(StartSizeB, 32).Float(Rate, 10);
        if (version == 2) Int(BlendSrc, 5).Int(BlendDst, 6);
    }

    // By the version-2 offset; a version-1 file has every field from 0x20 on 4 bytes earlier.
    ParticleFileBuilder& Float(std::size_t offset, float value) { return Put(offset, &value); }
    ParticleFileBuilder& Int(std::size_t offset, std::int32_t value) { return Put(offset, &value); }
    // Version 1: the one blend mode at 0x18.
    ParticleFileBuilder& BlendMode(std::int32_t mode) {
        std::memcpy(m_bytes.data() + 0x18, &mode, 4);
        return *this;
    }
    ParticleFileBuilder& Append(std::initializer_list<float> values) {
        for (float v : values) {
            unsigned char b[4];
            std::memcpy(b, &v, 4);
            m_bytes.insert(m_bytes.end(), b, b + 4);
        }
        return *this;
    }
    ParticleFileBuilder& Truncate(std::size_t size) {
        m_bytes.resize(size);
        return *this;
    }
    std::string Bytes() const { return std::string(m_bytes.begin(), m_bytes.end()); }

private:
    ParticleFileBuilder& Put(std::size_t offset, const void* value) {
        if (m_version == 1 && offset >= 0x20) offset -= 4;
        std::memcpy(m_bytes.data() + offset, value, 4);
        return *this;
    }

    int m_version;
    std::vector<unsigned char> m_bytes;
};

class ParticleTest : public TestSupport::TempRootDeviceTest {
protected:
    void SetUp() override {
        TempRootDeviceTest::SetUp();
        Platform::SeedRandom(1234);
    }

    void WriteFile(const std::string& relative, const std::string& bytes) {
        dir.Write(relative, bytes);
        Platform::ClearPathCache();
    }

    // An effect without life time whose particles start on the emitter at
    // rest, opaque white, size 8, living 100 s; the emitter is at (0, 0).
    Core::THolder<Core::CParticle2> QuietEffect(float rate) {
        Core::THolder<Core::CParticle2> effect(new Core::CParticle2(-1));
        auto& s = effect->GetSettings();
        s.startVelocityY = 0;
        s.velocitySpreadY = 0;
        s.lifeMin = s.lifeMax = 100;
        s.startSizeA = s.startSizeB = s.endSize = 8;
        s.startRed = s.startGreen = s.startBlue = s.startAlpha = 255;
        s.endRed = s.endGreen = s.endBlue = s.endAlpha = 255;
        s.emissionRate = rate;
        effect->SetPosition(0.5f, 0.5f);
        return effect;
    }
};

}  // namespace CoreTest
