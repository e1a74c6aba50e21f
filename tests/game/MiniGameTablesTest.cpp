/*
 * Tests how the table of mini-game levels is written and read, how each kind of level is checked
 * for content, and how a level is looked up before play. Records are made with WriteRecord and
 * parsed back with ReadRecord, and the expected bytes are built by hand with PutU32. The tables
 * are written as twenty counts in a fixed order, each count followed at once by its records.
 * Reading has to cope with a file that ends partway through or with a count that cannot fit.
 * FindLevelContentError returns an empty string for a sound level and a message otherwise, and
 * FindPlayableLevel builds on that check.
 */
#include <gtest/gtest.h>

#include "GameDataSamples.h"
#include "RecordFiles.h"
#include "game/data/minigames/MiniGameLevelCheck.h"
#include "platform/DebugSink.h"

namespace {

// RecordFiles is mixed in as a second base; the fixture has no state of its own.
class MiniGameTablesTest : public ::testing::Test, public RecordFiles {};

// The card puzzle table is second in order, so its count must come straight after the bus table's
// zero.
TEST_F(MiniGameTablesTest, EmptyTableIsFollowedDirectlyByTheNextCount) {
    CMiniGameTables tables;
    tables.CardsPuzzle = {{CRewardInfo(), CRewardInfo(), 7}};
    Bytes bytes = WriteRecord(tables);
    Bytes expected;
    PutU32(expected, 0);  // bus lines
    PutU32(expected, 1);  // card puzzle
    ASSERT_GE(bytes.size(), 8u);
    // There is no padding and no marker for an empty table: byte 4 already holds the next table's
    // count.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), expected);
    // 20 counts, of which one is 1, plus two empty rewards and the target.
    EXPECT_EQ(bytes.size(), 20 * 4 + 2 * 18 + 4);
}

// The jigsaw table is eighth in order and the tangram table is seventeenth; apart from that they
// share one record layout.
TEST_F(MiniGameTablesTest, JigsawAndTangramReadAlike) {
    CMiniGameTables jigsaw;
    jigsaw.Jigsaw = {{12, 34, Samples::Reward(1)}};
    CMiniGameTables tangram;
    tangram.Tanagram = jigsaw.Jigsaw;
    Bytes a = WriteRecord(jigsaw);
    Bytes b = WriteRecord(tangram);
    ASSERT_EQ(a.size(), b.size());
    // Only the position of the one record differs: after 7 counts, or after 16.
    Bytes recordA(a.begin() + 8 * 4, a.begin() + 8 * 4 + (a.size() - 80));
    // Both records are as long as the whole stream minus the 80 bytes of its twenty counts, and
    // each starts just after its own table's count.
    Bytes recordB(b.begin() + 17 * 4, b.begin() + 17 * 4 + (b.size() - 80));
    EXPECT_EQ(recordA, recordB);
    // The record is read back into Tanagram, so only its position tells the reader which table it
    // belongs to.
    EXPECT_EQ(ReadRecord<CMiniGameTables>(b).Tanagram, jigsaw.Jigsaw);
}

TEST_F(MiniGameTablesTest, FileEndingInsideTheBlockGivesEmptyRecordsFromThere) {
    // The sample fills every table, the pipes table included, so the cut below falls inside real
    // data.
    CMiniGameTables full = Samples::MiniGameTables();
    Bytes bytes = WriteRecord(full);
    // Cut inside the pipes table (position 12): everything before it is whole.
    CMiniGameTables head;
    head.BusPuzzle = full.BusPuzzle;
    head.CardsPuzzle = full.CardsPuzzle;
    head.CarpetSamples = full.CarpetSamples;
    head.CornerBlocks = full.CornerBlocks;
    head.Difference = full.Difference;
    head.Gears2 = full.Gears2;
    head.InvisiblePainting = full.InvisiblePainting;
    head.Jigsaw = full.Jigsaw;
    head.LightPuzzle = full.LightPuzzle;
    head.Memory = full.Memory;
    head.PartyPuzzle = full.PartyPuzzle;
    head.PianoMemory = full.PianoMemory;
    size_t pipesStart = WriteRecord(head).size() - 8 * 4;  // minus the eight empty counts after
    bytes.resize(pipesStart + 4 + 13);  // count, board size, flag and part of the end marker

    // Tables that ended before the cut are read whole. The pipes record is kept with the fields
    // that arrived before the cut, and its later fields stay empty. Every table after it stays
    // empty.
    CMiniGameTables read = ReadRecord<CMiniGameTables>(bytes);
    // PianoMemory is the last table before pipes, so it shows the part before the cut survived
    // intact.
    EXPECT_EQ(read.PianoMemory, full.PianoMemory);
    ASSERT_EQ(read.Pipe.size(), 1u);
    EXPECT_EQ(read.Pipe[0].BoardSize, full.Pipe[0].BoardSize);
    EXPECT_TRUE(read.Pipe[0].Slots.empty());
    EXPECT_TRUE(read.Pipe[0].Reward.Item.empty());
    EXPECT_TRUE(read.SliderPuzzle.empty());
    EXPECT_TRUE(read.TwoMach.empty());
}

// The bus table reads as empty and the card puzzle count is 0xFFFFFFFF. The 200 zero bytes after
// it are far too few to hold that many records.
TEST_F(MiniGameTablesTest, ImpossibleCountAllocatesNothing) {
    Platform::DebugCapture capture;
    Bytes bytes;
    PutU32(bytes, 0);
    PutU32(bytes, 0xFFFFFFFF);
    bytes.resize(200, 0);
    InStream in = Reader(bytes, "gamedata.bin");
    CMiniGameTables tables;
    // Reading must stop at the bad count: every table stays default, the stream is marked damaged,
    // and exactly one debug line names the file.
    tables.Read(in);
    EXPECT_EQ(tables, CMiniGameTables());
    EXPECT_TRUE(in->IsDamaged());
    EXPECT_EQ(capture.Count("gamedata.bin"), 1);
}

// Each table's check: a good level passes, each fault is named.
TEST_F(MiniGameTablesTest, LevelChecksFindWhatWouldCrashACore) {
    // Each case begins from a sample that passes the check and changes a single field.
    CMiniGameTables good = Samples::MiniGameTables();
    struct Case {
        const char* what;
        std::string error;
        bool expectError;
    };
    // The level is taken by value, so each change applies to a copy and good stays the same for
    // the next case.
    auto withLevel = [](auto level, auto change) {
        change(level);
        return FindLevelContentError(level);
    };
    // All the checks run while the array is built. An empty error string means the level passed.
    const Case cases[] = {
        {"bus sample", FindLevelContentError(good.BusPuzzle[0]), false},
        {"bus link past the points",
         withLevel(good.BusPuzzle[0], [](auto& l) { l.Points[0].Links.push_back(3); }), true},
        {"squid negative link", withLevel(good.SquidTentacles[0], [](auto& l) { l.Points[1].Links = {-1}; }), true},
        {"carpet sample", FindLevelContentError(good.CarpetSamples[0]), false},
        {"carpet zero rows", withLevel(good.CarpetSamples[0], [](auto& l) { l.BoardSize.Second = 0; }), true},
        {"carpet too many samples", withLevel(good.CarpetSamples[0], [](auto& l) { l.Pairs = 1000; }), true},
        {"carpet no room for penalty samples",
         withLevel(good.CarpetSamples[0], [](auto& l) { l.SingleSamples = 4; }), true},
        {"carpet more patterns than samples", withLevel(good.CarpetSamples[0], [](auto& l) {
             // A 10 by 10 board with 30 pairs is expected to fail as having more patterns than
             // samples.
             l.BoardSize = {true, 10, 10};
             l.Pairs = 30;
         }), true},
        {"corner blocks sample", FindLevelContentError(good.CornerBlocks[0]), false},
        {"corner blocks zero columns", withLevel(good.CornerBlocks[0], [](auto& l) { l.BoardSize = {}; }), true},
        {"corner blocks no kind", withLevel(good.CornerBlocks[0], [](auto& l) { l.HighestKind = 0; }), true},
        {"corner blocks five kinds", withLevel(good.CornerBlocks[0], [](auto& l) { l.HighestKind = 5; }), true},
        {"gears sample", FindLevelContentError(good.Gears2[0]), false},
        {"gear on a pin without pins", withLevel(good.Gears2[0], [](auto& l) { l.Pins.clear(); }), true},
        {"gears without a driving gear", withLevel(good.Gears2[0], [](auto& l) { l.Gears.pop_back(); }), true},
        {"gear of size 5", withLevel(good.Gears2[0], [](auto& l) { l.Gears[0].Size = 5; }), true},
        {"gear of size 0", withLevel(good.Gears2[0], [](auto& l) { l.Gears[0].Size = 0; }), true},
        {"gear of look 3", withLevel(good.Gears2[0], [](auto& l) { l.Gears[1].Variant = 3; }), true},
        {"treasure dig sample", FindLevelContentError(good.TreasureDig[0]), false},
        {"treasure dig 3 columns", withLevel(good.TreasureDig[0], [](auto& l) { l.BoardSize.First = 3; }), false},
        {"treasure dig 3 rows", withLevel(good.TreasureDig[0], [](auto& l) { l.BoardSize.Second = 3; }), false},
        {"treasure dig no columns", withLevel(good.TreasureDig[0], [](auto& l) { l.BoardSize.First = 0; }), true},
        {"treasure dig fewer than 9 safe cells",
         withLevel(good.TreasureDig[0], [](auto& l) { l.Jellyfish = 22; }), false},
        {"treasure dig full off the first row and column",
         withLevel(good.TreasureDig[0], [](auto& l) { l.Jellyfish = 20; }), false},
        {"treasure dig one jellyfish too many", withLevel(good.TreasureDig[0], [](auto& l) { l.Jellyfish = 21; }), true},
        {"treasure dig negative jellyfish", withLevel(good.TreasureDig[0], [](auto& l) { l.Jellyfish = -1; }), true},
        {"trivia of two questions", FindLevelContentError(good.TriviaPuzzle[0]), true},
        {"trivia of three questions", withLevel(good.TriviaPuzzle[0], [](auto& l) { l.Questions.push_back({{1}}); }),
         false},
        {"painting sample", FindLevelContentError(good.InvisiblePainting[0]), false},
        {"painting short grid", withLevel(good.InvisiblePainting[0], [](auto& l) { l.Picture.Cells.pop_back(); }),
         true},
        {"painting run of 10", withLevel(good.InvisiblePainting[0], [](auto& l) {
             // Twenty cells with 2 and 10 are expected to pass as a run of 10. Eleven cells with
             // 11 and 1 are expected to fail as a run of 11, so the limit lies between the two.
             l.Picture = {std::vector<int32_t>(20, 1), 2, 10};
         }), false},
        {"painting run of 11", withLevel(good.InvisiblePainting[0], [](auto& l) {
             l.Picture = {std::vector<int32_t>(11, 1), 11, 1};
         }), true},
        {"light sample", FindLevelContentError(good.LightPuzzle[0]), false},
        {"light ray without direction",
         withLevel(good.LightPuzzle[0], [](auto& l) { l.Board.RayDirection = {true, 0, 0}; }), true},
        {"jigsaw sample", FindLevelContentError(good.Jigsaw[0]), false},
        {"jigsaw zero side band", withLevel(good.Jigsaw[0], [](auto& l) { l.SideBand = 0; }), true},
        {"tangram negative band", withLevel(good.Tanagram[0], [](auto& l) { l.TopBottomBand = -1; }), true},
        {"party sample", FindLevelContentError(good.PartyPuzzle[0]), false},
        {"party no area", withLevel(good.PartyPuzzle[0], [](auto& l) { l.StartAreas.clear(); }), true},
        {"party fewer chips than areas", withLevel(good.PartyPuzzle[0], [](auto& l) { l.Chips.resize(1); }), true},
        {"party unknown chip", withLevel(good.PartyPuzzle[0], [](auto& l) { l.Chips[0].Kind = 5; }), true},
        {"party short board", withLevel(good.PartyPuzzle[0], [](auto& l) { l.Cells.resize(2); }), true},
        {"pipes sample", FindLevelContentError(good.Pipe[0]), false},
        {"pipes more slot cells than slots", withLevel(good.Pipe[0], [](auto& l) { l.Cells = {1, 1, 1, 0}; }), true},
        {"pipes short board", withLevel(good.Pipe[0], [](auto& l) { l.Cells.resize(3); }), true},
        {"pipes no slot", withLevel(good.Pipe[0], [](auto& l) { l.Cells = {0, 0, 0, 0}; }), true},
        {"pipes unknown piece", withLevel(good.Pipe[0], [](auto& l) { l.Slots[1].PieceName = "pipe4"; }), true},
        {"pipes loose piece's name", withLevel(good.Pipe[0], [](auto& l) { l.Slots[0].PieceName = "pipe0_t"; }),
         true},
        {"slider sample", FindLevelContentError(good.SliderPuzzle[0]), false},
        {"slider short shape", withLevel(good.SliderPuzzle[0], [](auto& l) { l.Pieces[0].Shape.resize(1); }), true},
        {"slider zero board", withLevel(good.SliderPuzzle[0], [](auto& l) { l.BoardSize.First = 0; }), true},
        {"slider block leaves the board at its start",
         withLevel(good.SliderPuzzle[0], [](auto& l) { l.Pieces[0].StartCell.First = 3; }), true},
        {"slider block above the board", withLevel(good.SliderPuzzle[0], [](auto& l) { l.Pieces[0].StartCell.Second = -1; }),
         true},
        {"slider target off the board", withLevel(good.SliderPuzzle[0], [](auto& l) { l.Pieces[0].TargetCell = {true, 2, 3}; }),
         true},
        {"slider target on the board", withLevel(good.SliderPuzzle[0], [](auto& l) { l.Pieces[0].TargetCell = {true, 2, 2}; }),
         false},
        {"slider blocks overlapping", withLevel(good.SliderPuzzle[0], [](auto& l) {
             // This second block starts on cell 2,3 and is expected to fail as an overlap. The
             // next case starts it on 1,3, the key's gap, and expects a pass.
             l.Pieces.push_back({"sliderpuzzle1", 0, {1}, {true, 2, 3}, {false, -1, -1}, {true, 1, 1}});
         }), true},
        {"slider block on the key's gap", withLevel(good.SliderPuzzle[0], [](auto& l) {
             l.Pieces.push_back({"sliderpuzzle1", 0, {1}, {true, 1, 3}, {false, -1, -1}, {true, 1, 1}});
         }), false},
        {"slider unknown scene", withLevel(good.SliderPuzzle[0], [](auto& l) { l.Pieces[0].SceneName = "sliderpuzzle5"; }),
         true},
        {"slider without key", withLevel(good.SliderPuzzle[0], [](auto& l) { l.Pieces[0].Size = {true, 1, 2}; }), true},
        {"sudoku sample", FindLevelContentError(good.Sudoku[0]), false},
        {"sudoku 80 cells", withLevel(good.Sudoku[0], [](auto& l) { l.GivenCells.resize(80); }), true},
        {"sudoku fewer digits than givens", withLevel(good.Sudoku[0], [](auto& l) { l.GivenDigits.pop_back(); }),
         true},
        {"sudoku digit 0", withLevel(good.Sudoku[0], [](auto& l) { l.GivenDigits[0] = 0; }), true},
        {"memory pair between gaps", FindLevelContentError(CMemoryLevelInfo{{2, 1, -1, 1}, {}}), false},
        {"memory no card", FindLevelContentError(CMemoryLevelInfo{{2, -1}, {}}), true},
        {"memory three cards", FindLevelContentError(CMemoryLevelInfo{{1, 1, 0, 1}, {}}), true},
        {"memory 18 cards", FindLevelContentError(CMemoryLevelInfo{std::vector<int32_t>(18, 1), {}}), true},
    };
    // Each case's expected outcome is compared with whether the error string is non-empty. The
    // case name and the error text go into any failure.
    for (const Case& c : cases) EXPECT_EQ(!c.error.empty(), c.expectError) << c.what << ": " << c.error;
}

// Indexing is left to FindPlayableLevel. It hands back a pointer into the table or null, and it
// reports each rejection.
TEST_F(MiniGameTablesTest, FindPlayableLevelReportsInsteadOfIndexing) {
    CMiniGameTables tables = Samples::MiniGameTables();
    Platform::DebugCapture capture;
    // A good index gives the address of the table's own element, not a copy.
    EXPECT_EQ(FindPlayableLevel(tables.Jigsaw, 0, "Jigsaw"), &tables.Jigsaw[0]);
    // The sample holds a single jigsaw level, so index 1 is past the end and -1 is below the
    // start.
    EXPECT_EQ(FindPlayableLevel(tables.Jigsaw, 1, "Jigsaw"), nullptr);
    EXPECT_EQ(FindPlayableLevel(tables.Jigsaw, -1, "Jigsaw"), nullptr);
    // With its given cells cleared, the Sudoku level fails its content check. An index inside the
    // table is then rejected too.
    tables.Sudoku[0].GivenCells.clear();
    EXPECT_EQ(FindPlayableLevel(tables.Sudoku, 0, "Sudoku"), nullptr);
    // Each rejection is logged once, and the message names the mini-game and the index asked for,
    // negative ones included.
    EXPECT_EQ(capture.Count("Content error in mini-game Jigsaw level 1"), 1);
    EXPECT_EQ(capture.Count("Content error in mini-game Jigsaw level -1"), 1);
    EXPECT_EQ(capture.Count("mini-game Sudoku level 0"), 1);
}

}  // namespace
