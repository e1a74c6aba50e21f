/*
 * Builds the sample content's game data, checks it and writes it to "gamedata.bin".
 * MakeSampleGameData fills one CGameData from the small builders below and from the level tables
 * of the level headers. FindGameDataErrors then walks the finished record and gathers one message
 * per broken rule, without stopping at the first. AddGameDataJobs queues a serial job that builds,
 * checks and writes in that order, so a record with any error is never written.
 */
#include "SampleGameData.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "GameNames.h"
#include "Levels.h"
#include "levels/BoardPuzzleLevels.h"
#include "levels/ClassicPuzzleLevels.h"
#include "levels/GearsSquidTangramLevels.h"
#include "levels/MatchDigTriviaLevels.h"
#include "levels/PathAndCardLevels.h"
#include "levels/LightLevels.h"
#include "levels/PaintingLevels.h"
#include "core/io/DataOutputStream.h"
#include "minigames/MiniGameKinds.h"
#include "game/trophies/TrophyNumbers.h"
#include "platform/ScreenSize.h"
#include "platform/WideString.h"

namespace ContentMaker {

namespace {

// The leading true marks the range as set; both ends are kept as given.
COptionalRange Range(int first, int second) { return {true, first, second}; }

// A reward of KindGems paying `count`.
CRewardInfo Gems(int count) {
    CRewardInfo reward;
    reward.Amount = count;
    reward.Kind = CRewardInfo::KindGems;
    return reward;
}

// The caustic light of the main menu: an 8 x 6 grid over the window whose
// middle frame wobbles. Displacements are absolute vertex positions.
CDeformAnimInfo CausticAnimation() {
    CDeformAnimInfo animation;
    animation.Name = "causticMain";
    constexpr int Columns = 8, Rows = 6;
    // Three key frames at 0, 0.5 and 1. Only the middle one (f == 1) is displaced, so the grid
    // starts and ends flat and wobbles in between.
    const float times[3] = {0, 0.5f, 1};
    for (int f = 0; f < 3; ++f) {
        CDeformKeyFrame frame;
        frame.Columns = Columns;
        frame.Rows = Rows;
        frame.Time = times[f];
        frame.DisplacementGrid.resize(Columns);
        for (int i = 0; i < Columns; ++i) {
            for (int j = 0; j < Rows; ++j) {
                // Offsets of at most 4 pixels on each axis. For example, vertex (0, 0) of the
                // middle frame gets wx = 4·sin(0) = 0 and wy = 4·cos(0) = 4.
                const float wx = f == 1 ? 4 * std::sin(0.8f * i + j) : 0;
                const float wy = f == 1 ? 4 * std::cos(0.8f * j + i) : 0;
                // The grid is filled column by column, Columns vectors of Rows points each, which
                // is the shape FindGameDataErrors checks. Column i sits at i·ScreenWidth/7, so
                // columns 0 and 7 lie on the window's left and right edges.
                frame.DisplacementGrid[i].push_back({i * float(Platform::ScreenWidth) / (Columns - 1) + wx,
                                                  j * float(Platform::ScreenHeight) / (Rows - 1) + wy});
            }
        }
        animation.Frames.push_back(frame);
    }
    return animation;
}

// The aggregate takes the points first and the name second.
CFlyPathInfo Path(const std::string& name, std::vector<Core::Vector2> points) { return {std::move(points), name}; }

// Copies each argument into the definition unchanged; nothing here is derived.
CRainbowFishInfo Swimmer(const std::string& name, const std::string& animation, float interval, COptionalRange start,
                         COptionalRange end, int layer, int count, COptionalRange spread, float scale, float flight) {
    CRainbowFishInfo info;
    info.Animation = animation;
    info.Interval = interval;
    info.End = end;
    info.Layer = layer;
    info.Name = name;
    info.Count = count;
    info.Spread = spread;
    info.Scale = scale;
    info.FlightTime = flight;
    info.Start = start;
    return info;
}

// Every quest goes in group 1, with "Bill" as Text2. The item name fills both Item and Text3, and
// the texts are converted from UTF-8 to wide strings.
CQuestInfo Quest(int index, const std::string& title, const std::string& item, int required, const std::string& reward,
                 const std::string& description) {
    CQuestInfo quest;
    quest.Text5 = Platform::Utf8ToWide(description);
    quest.Group = 1;
    quest.Index = index;
    quest.Item = Platform::Utf8ToWide(item);
    quest.Required = required;
    quest.Text2 = L"Bill";
    quest.Text1 = Platform::Utf8ToWide(title);
    quest.Text3 = Platform::Utf8ToWide(item);
    quest.Reward = Platform::Utf8ToWide(reward);
    return quest;
}

}  // namespace

CGameData MakeSampleGameData() {
    CGameData data;
    // Expressions, text records and transition rules: none.
    data.DeformAnimations["causticMain"] = CausticAnimation();

    // The coin's two trails from the hint button to the money counter bow to
    // either side; level flights likewise. Points are in the flight's own
    // frame ((0, 0) the start, (1, 0) the end), so they bend the way between.
    for (CFlyPathInfo path : {Path("MoneyRewardClock", {{0, 0}, {0.5f, 0.25f}, {1, 0}}),
                              Path("MoneyRewardClock2", {{0, 0}, {0.5f, -0.25f}, {1, 0}}),
                              Path("DiamondMove", {{0, 0}, {0.5f, -0.3f}, {1, 0}}),
                              Path("FairyMove", {{0, 0}, {0.3f, 0.25f}, {0.7f, -0.25f}, {1, 0}}),
                              Path("FairyOutMove", {{0, 0}, {0.5f, 0.35f}, {1, 0}}),
                              Path("RainbowFishMove", {{0, 0}, {0.35f, 0.08f}, {0.7f, -0.08f}, {1, 0}})})
        data.FlyPaths[path.Name] = path;

    // Flip-book flights: the main menu's fish (centre origin), the market's
    // customers and the levels' rainbow fish.
    for (int k = 1; k <= 12; ++k) {
        // Spreads the twelve fish over lanes: k = 1 gives -170, k = 7 gives 10 and k = 12 gives
        // 160. Each fish starts and ends at the same y, so it crosses level from x -620 to 620.
        // Its interval of 8 + k staggers the fish from 9 to 20.
        const int y = -200 + (30 * k) % 400;
        data.RainbowFish["MainMenuFish" + std::to_string(k)] =
            Swimmer("MainMenuFish" + std::to_string(k), "Images\\MainMenu\\Fish\\fish_", 8.0f + k, Range(-620, y),
                    Range(620, y), 20, 1, Range(40, 120), 0.8f, 14);
    }
    // Each customer crosses from x 160 to -160 at y 10. The spread of (1, 1) is kept nonzero
    // because the zero-spread check rejects 0.
    for (int k = 1; k <= 7; ++k) {
        data.RainbowFish["marketCustomer" + std::to_string(k)] =
            Swimmer("marketCustomer" + std::to_string(k), "Images\\MarketWindow\\Customers\\customer_", 5,
                    Range(160, 10), Range(-160, 10), 0, 1, Range(1, 1), 1, 3);
    }
    // Crosses from x -120 to 1144 at height 360 on layer 250. The vertical spread of 80 meets the
    // positive-spread rule for names containing "Rainbow".
    data.RainbowFish["FullScreen_Rainbow1"] = Swimmer("FullScreen_Rainbow1", "Images\\Effects\\RainbowFish\\Rainbow_", 60,
                                                      Range(-120, 360), Range(1144, 360), 250, 1, Range(40, 80), 1, 20);
    // The same flight with scale -0.6. It passes the scale check because int(-0.6 × 10) is -6, not
    // 0.
    data.RainbowFish["Entryway_Rainbow"] = Swimmer("Entryway_Rainbow", "Images\\Effects\\RainbowFish\\Rainbow_", 60,
                                                   Range(-120, 360), Range(1144, 360), 250, 1, Range(40, 80), -0.6f, 20);

    data.Gameplay.ComboStep = 10;
    data.Gameplay.ComboWindow = 4;
    data.Gameplay.NoHintsBonus = 30;
    data.Gameplay.SpecialCardRewards = {{9999, 1, 25}};
    data.Gameplay.CardTips = {{15, 20, 0}, {45, 10, 16}};

    const auto& upgrades = UpgradeItems();
    // Each item's index is its position in UpgradeItems(), so indices run 0, 1, 2… without
    // repeats. The check later wants exactly 31 of them.
    for (std::size_t i = 0; i < upgrades.size(); ++i)
        data.UpgradeItems.push_back({Platform::Utf8ToWide(upgrades[i].name), static_cast<int32_t>(i), upgrades[i].price});

    data.LevelRewards["Entryway_1_add"] = Gems(10);

    data.Lists.LocationNames = {"Entryway"};
    // The gems that open each room after the first stage on the rooms map.
    std::int32_t number = 1;
    // Pictures of stage 0 are skipped without using up a number, so the thresholds are numbered 1,
    // 2, 3… with no gaps.
    for (const LevelPicture& picture : LevelPictures())
        if (picture.stage > 0) data.Lists.LocationThresholds.push_back({number++, picture.location, picture.gems});
    // FindGameDataErrors looks each listed index up again to find its level table, so an index
    // with no kind behind it is reported.
    for (const CMiniGameKind& kind : MiniGameKinds()) data.Lists.MiniGameList.push_back({kind.name, kind.index});
    data.MiniGameTables.Memory = MemoryLevels();
    data.MiniGameTables.Sudoku = SudokuLevels();
    data.MiniGameTables.Jigsaw = JigsawLevels();
    data.MiniGameTables.Difference = DifferenceLevels();
    data.MiniGameTables.SliderPuzzle = SliderLevels();
    data.MiniGameTables.PianoMemory = PianoLevels();
    data.MiniGameTables.BusPuzzle = BusLevels();
    data.MiniGameTables.CarpetSamples = CarpetSamplesLevels();
    data.MiniGameTables.CardsPuzzle = CardsLevels();
    data.MiniGameTables.Pipe = PipeLevels();
    data.MiniGameTables.PartyPuzzle = PartyLevels();
    data.MiniGameTables.CornerBlocks = CornerBlocksLevels();
    data.MiniGameTables.Gears2 = GearsLevels();
    data.MiniGameTables.SquidTentacles = SquidTentaclesLevels();
    data.MiniGameTables.Tanagram = TanagramLevels();
    data.MiniGameTables.TwoMach = TwoMachLevels();
    data.MiniGameTables.LightPuzzle = LightLevels();
    data.MiniGameTables.InvisiblePainting = PaintingLevels();
    data.MiniGameTables.TreasureDig = TreasureDigLevels();
    data.MiniGameTables.TriviaPuzzle = TriviaLevels();

    // An accepted quest counts the copies of its item the player already
    // holds (they leave the market's goods): the texts say so, so that a
    // quest for two is not taken to want two more.
    data.Quests = {
        Quest(0, "Lost vases", "vase", 2, "100", "Bill misses two vases from the hall: bring him two, and any you already have count"),
        Quest(1, "The old clock", "clock", 1, "60", "The entry hall needs one clock back: one you already have counts"),
        Quest(2, "Light for the stairs", "lamp", 2, "120", "Two lamps would light the stairs nicely: any you already have count"),
    };

    // The key must be a room id, which FindGameDataErrors checks.
    data.Ambience["Entryway"] = {"EntrywayLoop", {"Creak", "Drip"}, "Entryway", 20};

    // One step per trophy; the money trophies and the trophy of trophies need
    // more. Only those are counted levels (progress shown, named by the plural
    // text with their threshold): a one-step level is named by its own text.
    const std::pair<uint32_t, std::pair<int, int>> special[] = {{Trophy::GemsGained, {50, 100}},
                                                                {Trophy::SalesEarnings, {500, 100}},
                                                                {Trophy::MoneyEarned, {1000, 200}},
                                                                {Trophy::MoneyReached, {2000, 200}},
                                                                {Trophy::LevelsUnlocked, {5, 50}}};
    // Each trophy from 0 to Count - 1 gets exactly one level with the default values. A matching
    // entry of `special` overrides Threshold and Reward and sets Flag. For example, MoneyEarned
    // becomes threshold 1000 and reward 200. Because the whole table is scanned, a number listed
    // twice would take its later entry.
    for (uint32_t trophy = 0; trophy < Trophy::Count; ++trophy) {
        CTrophyLevel level{1, static_cast<int32_t>(trophy), 10, false};
        for (const auto& [number, values] : special) {
            if (number != trophy) continue;
            level.Threshold = values.first;
            level.Reward = values.second;
            level.Flag = true;
        }
        data.TrophyLevels.push_back(level);
    }
    // No players: a fresh game starts with the intro and the welcome.
    return data;
}

// An unknown index returns the default result (known false, 0 levels, no error). A known one takes
// its count and first error from the kind's own checkLevels.
MiniGameTableCheck CheckMiniGameTable(const CMiniGameTables& t, int gameIndex) {
    const CMiniGameKind* kind = FindMiniGameKind(gameIndex);
    if (!kind) return {};
    const CMiniGameLevelsCheck check = kind->checkLevels(t);
    return {true, check.levels, check.error};
}

std::vector<std::string> FindGameDataErrors(const CGameData& data) {
    std::vector<std::string> errors;
    auto fail = [&](const std::string& message) { errors.push_back(message); };

    for (const auto& [key, info] : data.RainbowFish) {
        if (key != info.Name) fail("animation definition '" + key + "' is filed under another name");
        // Both ends of the spread must be nonzero; negative ends pass.
        if (info.Spread.First == 0 || info.Spread.Second == 0) fail("animation definition '" + key + "' has a zero spread");
        // The cast truncates, so 0.09 gives int(0.9) = 0 and fails, while 0.1 gives 1 and passes.
        // Small negatives such as -0.05 also fail.
        if (static_cast<int>(info.Scale * 10) == 0) fail("animation definition '" + key + "' has a scale below 0.1");
        // The halved time is truncated: 1.9 s gives 0 and fails, while 2 s gives 1 and passes.
        if (static_cast<int>(info.FlightTime / 2) == 0) fail("animation definition '" + key + "' flies less than 2 seconds");
        if (key.find("Rainbow") != std::string::npos && info.Spread.Second <= 0)
            fail("rainbow fish '" + key + "' needs a positive vertical spread");
    }

    for (const CMiniGameInfo& game : data.Lists.MiniGameList) {
        // "Memory_1" passes; "Memory" and "a_b_c" fail.
        if (std::count(game.Name.begin(), game.Name.end(), '_') != 1)
            fail("mini-game '" + game.Name + "' must hold exactly one '_'");
        const MiniGameTableCheck check = CheckMiniGameTable(data.MiniGameTables, game.Index);
        if (!check.known) {
            fail("mini-game '" + game.Name + "' has the unknown game index " + std::to_string(game.Index));
            // An unknown index has no table, so its level count and content error are skipped.
            continue;
        }
        if (check.levels < 8)
            fail("mini-game '" + game.Name + "' has " + std::to_string(check.levels) + " levels; the gallery shows 8");
        if (!check.error.empty()) fail("mini-game '" + game.Name + "', " + check.error);
    }

    for (const std::string& location : data.Lists.LocationNames)
        if (!IsRoomId(location)) fail("location '" + location + "' is not a room id");
    for (const CLocationThreshold& threshold : data.Lists.LocationThresholds)
        if (!IsRoomId(threshold.Location)) fail("location threshold of '" + threshold.Location + "' is not a room id");
    for (const auto& [location, ambience] : data.Ambience)
        if (!IsRoomId(location)) fail("ambience of '" + location + "' is not a room id");

    std::set<int> trophies;
    for (const CTrophyLevel& level : data.TrophyLevels) {
        // The number is still inserted, so an out-of-range trophy does not also raise a
        // missing-level message.
        if (level.Trophy < 0 || level.Trophy >= static_cast<int32_t>(Trophy::Count)) fail("a trophy level has the trophy number " + std::to_string(level.Trophy));
        trophies.insert(level.Trophy);
    }
    // Their first levels are read as they are counted.
    for (uint32_t needed : {Trophy::GemsGained, Trophy::SalesEarnings, Trophy::MoneyEarned, Trophy::MoneyReached})
        if (!trophies.count(static_cast<int>(needed))) fail("trophy " + std::to_string(needed) + " has no level");

    std::set<int> indices;
    for (const CUpgradeItemInfo& item : data.UpgradeItems)
        if (!indices.insert(item.Index).second) fail("upgrade index " + std::to_string(item.Index) + " is used twice");
    // Together, a size of 31, 31 distinct values, a minimum of 0 and a maximum of 30 force exactly
    // the indices 0 to 30. The size tests come first, so begin() is never read on an empty set.
    if (data.UpgradeItems.size() != 31 || indices.size() != 31 || *indices.begin() != 0 || *indices.rbegin() != 30)
        fail("the upgrade items must be indices 0 to 30, each once");

    for (const auto& [key, animation] : data.DeformAnimations) {
        for (const CDeformKeyFrame& frame : animation.Frames) {
            // The grid must have Columns entries, each of exactly Rows points.
            bool whole = static_cast<int>(frame.DisplacementGrid.size()) == frame.Columns;
            for (const auto& column : frame.DisplacementGrid) whole = whole && static_cast<int>(column.size()) == frame.Rows;
            if (!whole) fail("deform animation '" + key + "' has a frame without Columns x Rows points");
        }
    }
    return errors;
}

void AddGameDataJobs(const MakeContext& context, std::vector<Job>& jobs) {
    // The job captures `context` by reference, so the context must outlive the job. The job
    // returns an empty string on success; otherwise it returns the file name and the first error
    // only.
    Job job{GameDataFile, 0, [&context] {
                const CGameData data = MakeSampleGameData();
                const auto errors = FindGameDataErrors(data);
                if (!errors.empty()) return std::string(GameDataFile) + ": " + errors.front();
                const std::string path = context.tree.RealPath(GameDataFile).string();
                auto stream = Core::CDataOutputStream::Create();
                // The path is converted to a wide string for the game's stream.
                if (!stream->Open(Platform::Utf8ToWide(path))) return std::string(GameDataFile) + ": cannot be created";
                data.Write(stream);
                if (!stream->Close()) return std::string(GameDataFile) + ": cannot be written";
                return std::string();
            }};
    job.serial = true;  // written through the game's stream
    jobs.push_back(std::move(job));
}

}  // namespace ContentMaker
