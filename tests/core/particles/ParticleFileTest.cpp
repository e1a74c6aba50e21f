/*
 * Checks how a particle file is read: the version taken from the name, and the version-1 blend
 * mode turned into a source and destination pair. It also checks the tables read after the header,
 * counts clamped to forty and to what the file holds, and short files being refused. Files are
 * built with ParticleFileBuilder, whose header carries the emitter defaults. They are written
 * through WriteFile, which also clears the path cache so LoadFile sees them.
 */
#include <gtest/gtest.h>

#include "core/particles/ParticleImplement.h"
#include "ParticleFixture.h"

using namespace Core;
using CoreTest::ParticleFileBuilder;
using CoreTest::ParticleTest;
namespace Off = CoreTest::ParticleOffset;

TEST_F(ParticleTest, FileVersionComesFromTheLastCharacterOfTheName) {
    // Only a final '2' gives version 2; a 2 elsewhere in the name, or an empty name, gives 1.
    EXPECT_EQ(CParticleImplement::GetFileVersion("Particles\\fire.fgp2"), 2);
    EXPECT_EQ(CParticleImplement::GetFileVersion("Particles\\fire.fgp"), 1);
    EXPECT_EQ(CParticleImplement::GetFileVersion("x2.fgp"), 1);
    EXPECT_EQ(CParticleImplement::GetFileVersion(""), 1);
}

TEST_F(ParticleTest, VersionOneBlendModeBecomesTheBlendPair) {
    struct Case {
        int mode, src, dst;
    } cases[] = {{1, 5, 1}, {2, 1, 6}, {0, 5, 6}, {7, 5, 6}};
    // Mode 1 maps to (5, 1) and mode 2 to (1, 6); other modes, 0 and 7 here, fall back to (5, 6).
    for (const auto& c : cases) {
        WriteFile("v1.fgp", ParticleFileBuilder(1)
                                .BlendMode(c.mode)
                                .Float(Off::Bounce, 0.5f)
                                .Float(Off::Rate, 33)
                                .Int(Off::TextureNumber, 7)
                                .Int(Off::SpreadKind, 2)
                                .Bytes());
        CParticle2 e(-1);
        ASSERT_TRUE(e.LoadFile("v1.fgp")) << c.mode;
        const auto& s = e.GetSettings();
        EXPECT_EQ(e.GetFileVersion(), 1);
        EXPECT_EQ(s.blendSrc, c.src) << c.mode;
        EXPECT_EQ(s.blendDst, c.dst) << c.mode;
        // The fields after the blend mode move up by 4 bytes unchanged.
        EXPECT_EQ(s.bounce, 0.5f);
        // StartVelocityY of −200 comes from the builder's header defaults, read at its shifted
        // offset.
        EXPECT_EQ(s.startVelocityY, -200);
        EXPECT_EQ(s.emissionRate, 33);
        EXPECT_EQ(s.textureNumber, 7);
        EXPECT_EQ(s.spreadKind, 2);
    }
}

TEST_F(ParticleTest, ANameEndingInTwoIsReadAsVersionTwo) {
    // A version-1 layout under a version-2 name: the mode is taken for the
    // source code and the bounce factor's bits for the destination code.
    WriteFile("odd.fgp2", ParticleFileBuilder(1).BlendMode(1).Float(Off::Rate, 33).Truncate(164).Bytes());
    CParticle2 e(-1);
    // The version-1 file keeps the bounce 2.0 at 0x1C, where a version-2 read expects the
    // destination code, so its raw bits land there as an integer. Truncate(164) pads the file to
    // the version-2 header length so the load succeeds.
    ASSERT_TRUE(e.LoadFile("odd.fgp2"));
    EXPECT_EQ(e.GetFileVersion(), 2);
    EXPECT_EQ(e.GetSettings().blendSrc, 1);
    EXPECT_EQ(e.GetSettings().blendDst, 0x40000000);  // 2.0f
    // Every later field is read 4 bytes off, so the rate is no longer 33.
    EXPECT_NE(e.GetSettings().emissionRate, 33);
}

TEST_F(ParticleTest, TablesFollowTheHeaderInOrder) {
    WriteFile("tables.fgp2", ParticleFileBuilder(2)
                                 .Int(Off::LineCount, 1)
                                 .Int(Off::SegmentCount, 2)
                                 .Int(Off::PathCount, 1)
                                 .Append({1, 2, 3, 4, 0, 0})
                                 .Append({5, 6, 7, 8, 0, 1})
                                 .Append({9, 10, 11, 12, 1, 0})
                                 .Append({13, 14, 0.5f, 15, 16})
                                 .Bytes());
    CParticle2 e(-1);
    ASSERT_TRUE(e.LoadFile("tables.fgp2"));
    // Lines and segments each take six floats and guide points five, read as lines, then segments,
    // then path: the line's third float 3 is x2, and the second segment starts at 9.
    ASSERT_EQ(e.GetEmitLineCount(), 1);
    ASSERT_EQ(e.GetCollisionSegmentCount(), 2);
    ASSERT_EQ(e.GetPathPointCount(), 1);
    EXPECT_EQ(e.GetEmitLine(0).x2, 3);
    EXPECT_EQ(e.GetCollisionSegment(1).x1, 9);
    EXPECT_EQ(e.GetCollisionSegment(1).nx, 1);  // the stored normal, not recomputed
    EXPECT_EQ(e.GetPathPoint(0).x, 13);         // replaces the emitter's initial point
    EXPECT_EQ(e.GetPathPoint(0).duration, 0.5f);
    EXPECT_EQ(e.GetPathPoint(0).vy, 16);

    // Negative counts are empty tables; the file's guide path may be empty too.
    WriteFile("none.fgp2", ParticleFileBuilder(2).Int(Off::LineCount, -3).Bytes());
    ASSERT_TRUE(e.LoadFile("none.fgp2"));
    EXPECT_EQ(e.GetEmitLineCount(), 0);
    EXPECT_EQ(e.GetCollisionSegmentCount(), 0);
    // A path count of 0 leaves no guide point at all, unlike ClearPath.
    EXPECT_EQ(e.GetPathPointCount(), 0);
    e.AddPathPoint(30, 40, 10);  // starts again from the emitter's point
    EXPECT_EQ(e.GetPathPointCount(), 2);
    EXPECT_TRUE(debug.Messages().empty()) << debug.Joined();
}

TEST_F(ParticleTest, CountsAreClampedToFortyAndToTheEntriesTheFileHolds) {
    ParticleFileBuilder big(2);
    big.Int(Off::LineCount, 45).Int(Off::SegmentCount, 3).Int(Off::PathCount, 2);
    for (int i = 0; i < 45; ++i) big.Append({static_cast<float>(i), 0, 0, 0, 0, 0});
    // One whole segment and half of another; no guide points.
    big.Append({100, 0, 0, 0, 0, 0}).Append({200, 0, 0});
    WriteFile("big.fgp2", big.Bytes());
    CParticle2 e(-1);
    ASSERT_TRUE(e.LoadFile("big.fgp2"));
    EXPECT_EQ(e.GetEmitLineCount(), 40);
    // The first 40 of the 45 lines are kept, so x1 of the last kept line is 39.
    EXPECT_EQ(e.GetEmitLine(39).x1, 39);
    // The segments start after all 45 lines the file holds.
    ASSERT_EQ(e.GetCollisionSegmentCount(), 1);
    // Only the whole first segment is read; the three-float remainder is dropped.
    EXPECT_EQ(e.GetCollisionSegment(0).x1, 100);
    // Neither of the two announced guide points is present in the file.
    EXPECT_EQ(e.GetPathPointCount(), 0);
    // One line for the file, with its first clipped table.
    EXPECT_EQ(debug.Count("big.fgp2"), 1) << debug.Joined();
    EXPECT_EQ(debug.Count("45 emission lines given, 40 read"), 1);
}

TEST_F(ParticleTest, AShortOrMissingFileIsRejectedAndChangesNothing) {
    struct Case {
        const char* name;
        int version;
        std::size_t size;
    } cases[] = {{"short.fgp2", 2, 163}, {"short.fgp", 1, 159}, {"empty.fgp2", 2, 0}};
    // 163 and 159 are one byte under the version-2 and version-1 header lengths of 164 and 160.
    for (const auto& c : cases) {
        debug.Clear();
        WriteFile(c.name, ParticleFileBuilder(c.version).Float(Off::Rate, 33).Truncate(c.size).Bytes());
        CParticle2 e(-1);
        e.AddEmitLine(1, 2, 3, 4);
        EXPECT_FALSE(e.LoadFile(c.name)) << c.name;
        // Constructor defaults survive a refused load: rate 10, the emit line added above, the one
        // initial path point and version 0.
        EXPECT_EQ(e.GetSettings().emissionRate, 10) << c.name;
        EXPECT_EQ(e.GetEmitLineCount(), 1) << c.name;
        EXPECT_EQ(e.GetPathPointCount(), 1) << c.name;
        EXPECT_EQ(e.GetFileVersion(), 0) << c.name;
        EXPECT_EQ(debug.Count(c.name), 1) << debug.Joined();
        EXPECT_EQ(debug.Count("shorter than its"), 1) << debug.Joined();
    }
    CParticle2 e(-1);
    // A file that does not exist fails the load too and leaves the version at 0.
    EXPECT_FALSE(e.LoadFile("nothing.fgp2"));
    EXPECT_EQ(e.GetFileVersion(), 0);
}
