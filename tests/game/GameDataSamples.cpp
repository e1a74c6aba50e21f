/*
 * Builds sample records for the round-trip tests, with most fields set away from their defaults. A
 * field that the reader or writer drops, swaps or misreads then shows up as a difference. Seeds
 * and indices make instances of one type differ. The samples mix in empty lists, empty strings,
 * default-built entries, negative zero, a denormal float and non-ASCII wide text. GameData
 * combines the other builders into one full CGameData, including two players built by Player.
 */
#include "GameDataSamples.h"
#include "game/trophies/TrophyNumbers.h"

#include <cmath>
#include <limits>

namespace Samples {

// Range(3) gives {true, 3, -4}. The two numbers are never equal, so a swap between them is
// detected.
COptionalRange Range(int32_t seed) { return {true, seed, -seed - 1}; }

// Reward(4) gives "item4", 5, 6, 7, "second4" and 2, so each number field holds its own value.
CRewardInfo Reward(int32_t seed) {
    return {"item" + std::to_string(seed), seed + 1, seed + 2, seed + 3, "second" + std::to_string(seed), 2};
}

CExpressionNode Expression() {
    CExpressionNode leaf;
    leaf.Text = "leaf";
    leaf.Kind = 1;
    // -0.0f equals 0.0f under ==, so only RoundTrip's byte comparison notices a lost sign.
    leaf.Number = -0.0f;
    leaf.ValueType = 1;
    leaf.Variable = 3;
    CExpressionNode middle;
    middle.Children = {leaf, leaf};
    // The smallest denormal float, which a write that flushes denormals would turn into 0.
    middle.Children[1].Number = std::numeric_limits<float>::denorm_min();
    middle.Text = "mid";
    middle.Kind = 12;
    CExpressionNode root;
    root.Children = {middle, leaf};
    root.Text = "root";
    root.Kind = 7;
    root.Number = 2.5f;
    root.ValueType = 2;
    root.Variable = -4;
    return root;
}

CDeformAnimInfo DeformAnim() {
    CDeformKeyFrame frame;
    // The grids are ragged and include an empty row. Rows and Columns do not match the grids'
    // sizes (three value rows against Rows 2), so a round trip passes only if they are kept as
    // given.
    frame.ValueGrid = {{1, -2, 3}, {}, {4}};
    frame.DisplacementGrid = {{{0.5f, -1.25f}, {3.0f, 4.0f}}, {{-0.0f, 1e-30f}}};
    frame.Rows = 2;
    frame.Time = 0.75f;
    frame.Columns = 3;
    CDeformAnimInfo anim;
    // A default key frame next to the full one covers empty grids.
    anim.Frames = {frame, CDeformKeyFrame()};
    anim.Name = "causticMain";
    return anim;
}

// Wide text with characters outside ASCII, some above U+00FF, next to the narrow name and second
// text.
CTextRecord TextRecord() { return {L"Gr\u00fc\u00dfe \u0416\u4e2d", "name", Range(5), 42, "second"}; }

CTransitionInfo Transition() {
    CTransitionClause expression;
    expression.Node = Expression();
    expression.Operator = 3;
    expression.TextValue = "text";
    expression.ValueType = 1;
    expression.VariableId = 9;
    expression.NumberValue = 1.5f;
    CTransitionClause separator;
    separator.Operator = 7;
    CTransitionInfo rule;
    rule.Trigger = 4;
    rule.SecondFilter = 1;
    rule.Number = 77;
    rule.Enabled = true;
    rule.StateFilter = 2;
    // The full clause appears twice around a separator that sets only Operator, so full and nearly
    // empty trees are mixed.
    rule.Conditions = {expression, separator, expression};
    rule.Actions = {separator};
    rule.Options = {true, false, true, "options"};
    rule.KeepFlag = -1;
    return rule;
}

// Three points, the last with a negative-zero y.
CFlyPathInfo FlyPath(const std::string& name) { return {{{1.0f, 2.0f}, {-3.5f, 4.25f}, {0.0f, -0.0f}}, name}; }

CRainbowFishInfo RainbowFish(const std::string& name) {
    // Three Range fields with seeds 1, 2 and 3 hold distinct values, so a field read into the
    // wrong slot differs.
    return {"fishAnim", 3.5f, Range(1), 12, name, 4, Range(2), -0.8f, 6.25f, Range(3)};
}

CGameplaySettings Gameplay() {
    CGameplaySettings settings;
    settings.ComboStep = 5.0f;
    settings.ComboWindow = 1.5f;
    settings.NoHintsBonus = 150;
    // Two rows in each table, differing in every column.
    settings.SpecialCardRewards = {{10, 1, 100.0f}, {20, 11, 250.5f}};
    settings.CardTips = {{20, 10.0f, 0}, {40, 5.0f, 21}};
    return settings;
}

CUpgradeItemInfo UpgradeItem(int32_t index) {
    // UpgradeItem(2) gives L"Upgrade é2", 2 and 101.5f.
    return {L"Upgrade \u00e9" + std::to_wstring(index), index, 99.5f + static_cast<float>(index)};
}

CGameLists Lists() {
    CGameLists lists;
    // An empty location name is kept among the entries. Attic's threshold of 30 is the value the
    // Lookups test expects.
    lists.LocationNames = {"Entryway", "Attic", ""};
    lists.LocationThresholds = {{1, "Entryway", 0}, {2, "Attic", 30}};
    lists.MiniGameList = {{"Sudoku", 1}, {"Jigsaw", 2}};
    lists.Numbers = {7, -7, 0};
    return lists;
}

CQuestInfo Quest(int32_t index) {
    // The index lands in the third number and the seventh text, so quests in one list differ.
    return {L"five", 1, index, L"Vase \u00e4", 3, L"two", L"one " + std::to_wstring(index), L"three", L"250"};
}

CAmbienceInfo Ambience(const std::string& location) { return {"loop.ogg", {"a", "b", "c"}, location, 15}; }

// TrophyLevel(3) gives {31, 3, 100, true}.
CTrophyLevel TrophyLevel(int32_t trophy) { return {10 * trophy + 1, trophy, 100, true}; }

// Each table gets a Reward with its own seed, 1 to 23, so a table read into another table's slot
// does not compare equal. Empty lists and a default bus level sit among the filled ones.
CMiniGameTables MiniGameTables() {
    CMiniGameTables t;
    CBusPuzzleLevelInfo bus;
    bus.Points = {{{1, 2}, Range(10)}, {{0}, Range(11)}, {{}, Range(12)}};
    bus.Reward = Reward(1);
    t.BusPuzzle = {bus, CBusPuzzleLevelInfo()};
    t.CardsPuzzle = {{Reward(2), Reward(3), 1200}};
    t.CarpetSamples = {{{true, 6, 3}, 6, Reward(4), 3}};
    t.CornerBlocks = {{{true, 5, 6}, 4, Reward(5)}};
    t.Difference = {{Reward(6)}, {Reward(7)}};
    t.Gears2 = {{{{0, 1, Range(6), 2}, {1, 2, Range(7), 1}}, {Range(8), Range(9)}, Reward(8)}};
    t.InvisiblePainting = {{9, {{1, 0, 0, 1, 1, 0}, 2, 3}, Reward(9)}};
    t.Jigsaw = {{40, 60, Reward(10)}};
    t.LightPuzzle = {{{1.5707964f, Range(13), {Range(14), Range(15)}, Range(16), Range(17)}, Reward(11)}};
    t.Memory = {{{1, 1, 0, 2, -1, 1}, Reward(12)}};
    t.PartyPuzzle = {{{1, 0, 1, 1}, {true, 2, 2}, true, {{0}, {4}, {2}}, {{50, 60, 10, 20}, {5, 6, 7, 8}}, Reward(13)}};
    t.PianoMemory = {{{3, 1, 4}, Reward(14)}};
    t.Pipe = {{{true, 2, 2}, true, {Range(20), 3.14f}, {{"pipe0", Range(21), -1}, {"pipe1", Range(22), -3}},
               {0, 1, 1, 0}, Reward(15), {Range(23), -1.5f}}};
    t.SliderPuzzle = {{Range(24), {true, 4, 4}, true, Range(26),
                       {{"sliderpuzzle4", 5, {1, 1, 0, 1}, {true, 1, 2}, {false, -1, -1}, {true, 2, 2}}}, Reward(16)}};
    CSquidTentaclesLevelInfo squid;
    squid.Points = {{{1}, Range(29)}, {{}, Range(30)}};
    squid.Reward = Reward(17);
    t.SquidTentacles = {squid};
    CSudokuLevelInfo sudoku;
    sudoku.GivenDigits = {5, 3, 7};
    // All 81 cells are zero except three set to 1, as many as GivenDigits holds.
    sudoku.GivenCells.assign(81, 0);
    sudoku.GivenCells[0] = sudoku.GivenCells[1] = sudoku.GivenCells[80] = 1;
    sudoku.Reward = Reward(18);
    t.Sudoku = {sudoku};
    t.Tanagram = {{10, 20, Reward(19)}, {30, 40, Reward(20)}};
    t.TreasureDig = {{{true, 5, 6}, 7, Reward(21)}};
    t.TriviaPuzzle = {{{{{1, 0, 0}}, {{0, 0}}}, Reward(22)}};
    t.TwoMach = {{3, Reward(23)}};
    return t;
}

CPlayerProfile Player(const std::wstring& name) {
    CPlayerProfile p;
    // Upgrade states reach both ends of int16, 32767 here and -32768 below, so a narrower or
    // unsigned store would change them.
    std::vector<int16_t> states(CPlayerProfile::kUpgradeStateCount, 0);
    states[0] = states[1] = states[2] = -1;
    states[5] = 3;
    states[30] = 32767;
    p.UpgradeStates = {{1, states}, {4, {-32768}}};
    p.LevelResults = {{"Attic_1_1", {false, 0, 125.5f, "Attic_1_1", 0, 0}},
                      {"Sudoku_3", {true, 2, 0, "Sudoku_3", 3, -0.0f}}};
    p.AmbientVolume = 50;
    p.QuestStates = {{1, 2, 3, QuestAccepted, 5}, {}};
    p.ShownHints = {1, 7, -2};
    p.FlagLists = {{1, {L"IntroScreen", L"FirstPlay"}}, {5, {L"dialog_before", L"\u00c5ngstr\u00f6m"}}, {6, {}}};
    p.LevelPlans = {{"Attic_1_1", "Attic_1_2"}, {}};
    p.NamedInts = {{"count", {"count", -9}}};
    p.StringVariables = {{1, "one"}, {2, ""}};
    p.Statistic("PlayedTimeComulative").Value = 1234.5f;
    p.Statistic("p1").Value = 3;
    p.NumericVariables = {{0, 4.0f}, {1, 2.0f}};
    p.OfferQuestsPending = true;
    p.LastCatalogLevel = 6;
    p.CatalogFound = true;
    p.LevelsPlayed = 12;
    p.RegularLevelsCompleted = 10;
    // Every byte of this 64-bit value differs, so dropped or reordered bytes would not read back
    // equal.
    p.CreatedTime = 0x0123456789ABCDEFLL;
    p.NextLevel = "Attic_1_add";
    p.MiniGamePosition = 4;
    p.QuestGroup = 2;
    p.ReservedInt = -1;
    p.CustomCursor = true;
    p.ShowTutorial = true;
    p.FullScreen = true;
    p.OutroReached = true;
    p.LastDiamondLevel = 8;
    p.Gems = 70;
    p.LevelsWithoutHint = 3;
    p.PlayedScenes = {"Entryway_1_1", "Attic_1_1"};
    p.Inventory = {{L"Vase \u00e4", 40}, {L"Key", 0}};
    p.MiniGameLevels = {"Sudoku_0", "Jigsaw_0", "Sudoku_1"};
    p.Money = 99.25f;
    p.MusicVolume = 50;
    p.Name = name;
    p.OpenedRooms = {"Entryway_1_1"};
    p.LastRainbowFishLevel = 5;
    p.RelaxedMode = true;
    p.SoundVolume = 60;
    // Trophy counters are sized to Trophy::Count, with two entries set away from zero, one of them
    // negative.
    p.TrophyCounters.assign(Trophy::Count, 0);
    p.TrophyCounters[17] = 2;
    p.TrophyCounters[31] = -5;
    p.WideScreen = true;
    return p;
}

CGameData GameData() {
    // Keyed members pair a full entry with a default one. The save data holds two players, and the
    // current name matches one of their keys.
    CGameData d;
    d.Expressions = {{"expr", Expression()}, {"other", CExpressionNode()}};
    d.DeformAnimations = {{"causticMain", DeformAnim()}};
    d.TextRecords = {TextRecord(), CTextRecord()};
    d.Transitions = {Transition(), CTransitionInfo()};
    d.FlyPaths = {{"FairyMove", FlyPath("FairyMove")}, {"DiamondMove", FlyPath("DiamondMove")}};
    d.RainbowFish = {{"MainMenuFish11", RainbowFish("MainMenuFish11")}};
    d.Gameplay = Gameplay();
    d.UpgradeItems = {UpgradeItem(0), UpgradeItem(1)};
    d.LevelRewards = {{"Attic_1_1", Reward(1)}, {"Entryway_1_1", Reward(2)}};
    d.Lists = Lists();
    d.MiniGameTables = MiniGameTables();
    d.Quests = {Quest(0), Quest(1), Quest(2)};
    d.Ambience = {{"Attic", Ambience("Attic")}};
    d.TrophyLevels = {TrophyLevel(0), TrophyLevel(1)};
    // An empty-string key with a negative value sits among the named values.
    d.SaveData.NamedValues = {{"volume", 0.5f}, {"", -1.0f}};
    d.SaveData.IntValues = {1, 2, 3};
    d.SaveData.Players = {{L"Ann\u00e9e", Player(L"Ann\u00e9e")}, {L"Bob", Player(L"Bob")}};
    d.SaveData.CurrentPlayerName = L"Ann\u00e9e";
    d.SaveData.ReservedInt = 45;
    return d;
}

}  // namespace Samples
