/*
 * Tests each game data record's own Read and Write on in-memory streams. RoundTrip writes a record
 * and a sentinel word, reads the record back, then writes the result again. A field-order
 * mismatch, a lost value or a change in the stored bytes each fail it. The other tests build exact
 * byte layouts to pin down how flags, point lead bytes and expression trees are stored. They also
 * check that over-deep trees, huge counts and short data stop the read instead of running past the
 * input.
 */
#include <gtest/gtest.h>

#include "GameDataSamples.h"
#include "RecordFiles.h"
#include "platform/DebugSink.h"

namespace {

// Written after every record in RoundTrip. Reading it back right after the record shows the reader
// took exactly the bytes the writer produced.
constexpr uint32_t kSentinel = 0x5EA1C0DE;

class GameDataRecordsTest : public ::testing::Test, public RecordFiles {
public:
    // Write, read, write again: equal records, identical bytes, nothing left over.
    template <class T>
    void RoundTrip(const T& record) {
        Bytes first = Write([&](const OutStream& out) {
            record.Write(out);
            out->WriteUInt32(kSentinel);
        });
        InStream in = Reader(first);
        T read;
        read.Read(in);
        EXPECT_EQ(in->ReadUInt32(), kSentinel) << "reader and writer disagree on the field order";
        EXPECT_FALSE(in->IsDamaged());
        EXPECT_TRUE(read == record);
        // Comparing the second write with the first catches values that compare equal but are
        // stored differently, such as -0.0f read back as 0.0f.
        Bytes second = Write([&](const OutStream& out) {
            read.Write(out);
            out->WriteUInt32(kSentinel);
        });
        EXPECT_EQ(second, first);
    }
};

TEST_F(GameDataRecordsTest, EveryRecordTypeRoundTrips) {
    struct Case {
        const char* name;
        std::function<void(GameDataRecordsTest&)> run;
    };
    // Each case calls the template through a std::function that takes the fixture, so one loop
    // covers record types sharing no base. SCOPED_TRACE names the case that failed.
    const Case cases[] = {
        {"optional range", [](auto& t) { t.RoundTrip(Samples::Range(3)); }},
        {"reward", [](auto& t) { t.RoundTrip(Samples::Reward(4)); }},
        {"expression tree", [](auto& t) { t.RoundTrip(Samples::Expression()); }},
        {"deform animation", [](auto& t) { t.RoundTrip(Samples::DeformAnim()); }},
        {"text record", [](auto& t) { t.RoundTrip(Samples::TextRecord()); }},
        {"transition rule", [](auto& t) { t.RoundTrip(Samples::Transition()); }},
        {"fly path", [](auto& t) { t.RoundTrip(Samples::FlyPath("FairyMove")); }},
        {"rainbow fish", [](auto& t) { t.RoundTrip(Samples::RainbowFish("MainMenuFish11")); }},
        {"gameplay settings", [](auto& t) { t.RoundTrip(Samples::Gameplay()); }},
        {"upgrade item", [](auto& t) { t.RoundTrip(Samples::UpgradeItem(2)); }},
        {"lists block", [](auto& t) { t.RoundTrip(Samples::Lists()); }},
        {"quest", [](auto& t) { t.RoundTrip(Samples::Quest(1)); }},
        {"ambience", [](auto& t) { t.RoundTrip(Samples::Ambience("Attic")); }},
        {"trophy level", [](auto& t) { t.RoundTrip(Samples::TrophyLevel(3)); }},
        {"mini-game tables", [](auto& t) { t.RoundTrip(Samples::MiniGameTables()); }},
        {"empty records", [](auto& t) {
             // Default-built records check that empty lists and empty strings round-trip too.
             t.RoundTrip(CTransitionInfo());
             t.RoundTrip(CDeformAnimInfo());
             t.RoundTrip(CMiniGameTables());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.run(*this);
    }
}

TEST_F(GameDataRecordsTest, PointLeadByteIsIgnoredAndWrittenAsZero) {
    // Layout: a 4-byte point count, then for each point one lead byte and two floats, then the
    // name as a one-byte length, here 0.
    Bytes bytes;
    PutU32(bytes, 1);
    bytes.push_back(1);
    PutF32(bytes, 2.5f);
    PutF32(bytes, -4.0f);
    bytes.push_back(0);  // empty name
    CFlyPathInfo path = ReadRecord<CFlyPathInfo>(bytes);
    ASSERT_EQ(path.Points.size(), 1u);
    EXPECT_EQ(path.Points[0], Core::Vector2(2.5f, -4.0f));
    Bytes rewritten = WriteRecord(path);
    // The writer puts 0 where the input had 1, so the expected bytes are the input with that byte
    // cleared.
    bytes[4] = 0;
    EXPECT_EQ(rewritten, bytes);
}

TEST_F(GameDataRecordsTest, AnyNonZeroFlagByteReadsTrueAndWritesOne) {
    Bytes trophy;
    PutU32(trophy, 1);
    PutU32(trophy, 2);
    PutU32(trophy, 3);
    // Three words then the flag byte: 2 reads as true and is written back as 1.
    trophy.push_back(2);
    CTrophyLevel level = ReadRecord<CTrophyLevel>(trophy);
    EXPECT_TRUE(level.Flag);
    EXPECT_EQ(WriteRecord(level).back(), 1);

    // Rule: enabled byte and the three option bytes.
    Bytes rule;
    // Trigger, SecondFilter and Number fill bytes 0 to 11, so the enabled byte sits at offset 12.
    // StateFilter and the two list counts follow, which puts the option bytes at 25 to 27.
    for (int i = 0; i < 3; ++i) PutU32(rule, 0);
    rule.push_back(2);
    PutU32(rule, 0);
    PutU32(rule, 0);
    PutU32(rule, 0);
    rule.insert(rule.end(), {0x80, 0, 2, 0});  // options 0x80, 0, 2, empty text
    PutU32(rule, 0);
    CTransitionInfo read = ReadRecord<CTransitionInfo>(rule);
    EXPECT_TRUE(read.Enabled);
    EXPECT_EQ(read.Options, (CTransitionOptions{true, false, true, ""}));
    Bytes normalised = WriteRecord(read);
    EXPECT_EQ(normalised[12], 1);
    EXPECT_EQ(Bytes(normalised.begin() + 25, normalised.begin() + 28), (Bytes{1, 0, 1}));
}

TEST_F(GameDataRecordsTest, RuleWithEmptyListsWritesItsFieldsAndTwoZeroCounts) {
    CTransitionInfo rule;
    rule.Trigger = 1;
    rule.SecondFilter = 2;
    rule.Number = 3;
    rule.Enabled = true;
    rule.StateFilter = 5;
    rule.Options.Text = "x";
    rule.KeepFlag = 6;
    Bytes expected;
    PutU32(expected, 1);
    PutU32(expected, 2);
    PutU32(expected, 3);
    expected.push_back(1);
    PutU32(expected, 5);
    PutU32(expected, 0);
    PutU32(expected, 0);
    // The three option bytes are zero, then the text is written as length 1 followed by 'x'.
    expected.insert(expected.end(), {0, 0, 0, 1, 'x'});
    PutU32(expected, 6);
    EXPECT_EQ(WriteRecord(rule), expected);
}

TEST_F(GameDataRecordsTest, ClauseWritesItsWholeTreeDepthFirstBeforeItsFields) {
    CTransitionClause clause;
    clause.Node.Children.resize(1);
    clause.Node.Children[0].Children.resize(1);
    clause.Node.Children[0].Children[0].Text = "c";
    clause.Node.Children[0].Text = "b";
    clause.Node.Text = "a";
    clause.Operator = 4;
    // A node's own fields after its children: text, kind, number, value type, variable.
    auto fields = [](Bytes& b, char text) {
        b.push_back(1);
        b.push_back(static_cast<uint8_t>(text));
        for (int i = 0; i < 4; ++i) PutU32(b, 0);
    };
    Bytes expected;
    // Each node writes its child count, then its children, then its own fields. The counts
    // therefore run down the tree a, b, c, and the fields come back up c, b, a.
    PutU32(expected, 1);  // a's children
    PutU32(expected, 1);  // b's children
    PutU32(expected, 0);  // c's children
    fields(expected, 'c');
    fields(expected, 'b');
    fields(expected, 'a');
    // Then the clause's own fields: Operator 4, an empty text byte and three zero words.
    PutU32(expected, 4);
    expected.push_back(0);
    for (int i = 0; i < 3; ++i) PutU32(expected, 0);
    EXPECT_EQ(WriteRecord(clause), expected);
}

TEST_F(GameDataRecordsTest, ExpressionDepthIsBounded) {
    // Builds a chain of depth nodes, counting the root, each with one child, and marks the deepest
    // node's text.
    auto chain = [](int depth) {
        CExpressionNode root;
        CExpressionNode* node = &root;
        for (int i = 1; i < depth; ++i) {
            node->Children.resize(1);
            node = &node->Children[0];
        }
        node->Text = "deepest";
        return root;
    };
    CExpressionNode deepest = chain(CExpressionNode::kMaxDepth);
    RoundTrip(deepest);

    Platform::DebugCapture capture;
    // One level past kMaxDepth must mark the stream damaged and print exactly one message naming
    // deep.bin.
    InStream in = Reader(WriteRecord(chain(CExpressionNode::kMaxDepth + 1)), "deep.bin");
    CExpressionNode read;
    read.Read(in);
    EXPECT_TRUE(in->IsDamaged());
    EXPECT_EQ(capture.Count("deep.bin"), 1);
}

TEST_F(GameDataRecordsTest, HugeCountAllocatesNothingAndMarksTheFile) {
    Platform::DebugCapture capture;
    Bytes bytes;
    // A count of 0xFFFFFFFF with only 60 bytes after it must leave Frames empty. Name also stays
    // empty, since nothing after the failed count is read.
    PutU32(bytes, 0xFFFFFFFF);
    bytes.resize(64, 0x41);
    InStream in = Reader(bytes, "huge.bin");
    CDeformAnimInfo anim;
    anim.Read(in);
    EXPECT_TRUE(anim.Frames.empty());
    EXPECT_TRUE(anim.Name.empty());
    EXPECT_TRUE(in->IsDamaged());
    EXPECT_EQ(capture.Count("huge.bin"), 1);
}

TEST_F(GameDataRecordsTest, ShortDataLeavesTheRestEmpty) {
    Bytes full = WriteRecord(Samples::Ambience("Attic"));
    Bytes cut(full.begin(), full.begin() + 12);  // loop text and part of the sound list
    // Fields past the 12-byte cut keep their defaults instead of being filled from beyond the
    // input.
    CAmbienceInfo read = ReadRecord<CAmbienceInfo>(cut);
    EXPECT_EQ(read.Loop, "loop.ogg");
    EXPECT_TRUE(read.Location.empty());
    EXPECT_EQ(read.Delay, 0);
}

TEST_F(GameDataRecordsTest, Lookups) {
    CGameplaySettings settings;
    // 12.5 lies under the tip row's 20 and gets 10, while 20.5 is past every row and gets 0.
    // Likewise 21 is past both special-card rows, 10 and 20, and gets 0.
    settings.CardTips = {{20, 10.0f, 0}};
    settings.SpecialCardRewards = {{10, 1, 100.0f}, {20, 5, 200.0f}};
    EXPECT_FLOAT_EQ(settings.FindCardTipPercent(12.5f), 10.0f);
    EXPECT_FLOAT_EQ(settings.FindCardTipPercent(20.5f), 0.0f);
    EXPECT_FLOAT_EQ(settings.FindSpecialCardMoney(7), 100.0f);  // first matching row wins
    EXPECT_FLOAT_EQ(settings.FindSpecialCardMoney(21), 0.0f);

    CGameLists lists = Samples::Lists();
    // Attic's threshold in the sample lists is 30; a name that is not listed, like Cellar, gives
    // 0.
    EXPECT_EQ(lists.FindLocationThreshold("Attic"), 30);
    EXPECT_EQ(lists.FindLocationThreshold("Cellar"), 0);
}

}  // namespace
