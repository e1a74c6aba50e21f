/*
 * Tests CBonusStrategy on a board with one clickable item, using UI texts that fill {0} in the
 * skill and chain bonus labels. SetUp sets a chain step of 10 and a window of 3 s. Start writes
 * the level type and starts the board with the bonus rule and a recorder for money and bonus
 * events. Find sends the click and then the card-found event, which carries the position and the
 * price and skill as extras. The tests read the amounts paid, the chain percent, the pop-ups on
 * the overlay, and the recorded events, with their timing and position.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../BoardTestSupport.h"
#include "anims/hud/BonusPopups.h"
#include "core/actions/WaitActions.h"
#include "core/fonts/FontRegistry.h"
#include "core/fonts/Label.h"
#include "game/trophies/TrophyNumbers.h"
#include "ispy/strategies/BonusStrategy.h"

using namespace ISpy;
using IspyTest::BoardTest;
using IspyTest::Log;
using IspyTest::Recorder;

namespace {

class BonusStrategyTest : public BoardTest {
protected:
    // Made once per test; the same rule is handed to StartLevel each time Start runs.
    Core::THolder<CBonusStrategy> bonus{new CBonusStrategy};
    // Replaced on every Start, so the values it heard are only those of the current level.
    Core::THolder<IspyTest::RecordingStrategy> heard;  // the money and the bonus events

    void SetUp() override {
        BoardTest::SetUp();
        files.WriteScene({{"i_vase_a1_p1", 5, 0, 0}});
        files.WriteData({{"i_vase_a1_p1", {"ClickableObject", "GameObject"}}});
        files.Write(".\\Texts\\UI.xml",
                    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextDocument><texts>"
                    "<text ID=\"SkillBonus\" Text=\"Skill {0}\"/><text ID=\"ChainBonus\" Text=\"Chain {0}\"/>"
                    "</texts></TextDocument>\n");
        // Each quick find raises the chain by 10 percent of the price; e.g. the second find in a
        // row of a 100 price pays 10.
        CGameData::Instance().Gameplay.ComboStep = 10;
        // A find within 3 s of the last one keeps the chain; the tests use gaps of 2 s to keep it
        // and 4 or 5 s to restart it.
        CGameData::Instance().Gameplay.ComboWindow = 3;
    }
    void Start(const std::string& levelType = "LT_RegularLevel") {
        files.WriteLevel("LevelType=\"" + levelType + "\"");
        heard = Recorder("R", {BE_AddMoney, BE_SkillBonus, BE_ChainBonus}, log);
        // Keeps frame updates out of the log, so log and values grow index for index as TakeMoney
        // needs.
        heard->logUpdates = false;
        StartLevel({bonus, heard});
        // Drops whatever was logged while the level started, so each test sees only its own finds.
        log.clear();
    }
    // A find for a card, as the board and the cards' rules report it.
    void Find(float price, float skill, Core::Vector2 at = {0, 0}) {
        // The click comes first, then the find; the extras must stay in the order price, skill.
        board->SendEvent(BE_ItemClicked, CBoardValueData(Object("i_vase_a1_p1")));
        CBoardValueData found(at);
        found.extras = {Core::THolder<CBoardValueData>(new CBoardValueData(price)),
                        Core::THolder<CBoardValueData>(new CBoardValueData(skill))};
        board->SendEvent(BE_CardItemFound, found);
    }
    // The amounts of the BE_AddMoney events heard, taken.
    std::vector<float> TakeMoney() {
        std::vector<float> paid;
        // Walks values and log together; any entry logged without a value would shift the pairing.
        for (std::size_t i = 0; i < heard->values.size(); ++i)
            if (log[i] == "R 18") paid.push_back(heard->values[i].number);
        heard->values.clear();
        log.clear();
        return paid;
    }
    // Where the one pop-up of a find at x stands.
    float PopupXForFindAt(float x) {
        // Four seconds end any chain, so with price 0 this find earns no chain bonus and only the
        // skill pop-up shows.
        RunFrames(4);
        Find(0, 5, {x, 0});
        RunFrames(1);
        const auto popups = Popups();
        EXPECT_EQ(popups.size(), 1u);
        // NAN makes the caller's comparison fail when no pop-up was found, instead of reading an
        // empty vector.
        const float shown = popups.empty() ? NAN : popups[0]->GetPosition().x;
        EXPECT_EQ(popups.empty() ? 0 : popups[0]->GetPosition().y, 0);
        // Lets the pop-up play out, so the next call again finds exactly one.
        RunFrames(2);
        return shown;
    }
    // Pop-ups are looked for only among the overlay's direct children, by dynamic cast.
    std::vector<Core::THolder<Anims::CbonusAnim>> Popups() const {
        std::vector<Core::THolder<Anims::CbonusAnim>> popups;
        for (const auto& child : board->GetOverlay()->GetChildren())
            if (auto popup = Core::HolderDynamicCast<Anims::CbonusAnim>(child)) popups.push_back(popup);
        return popups;
    }
};

// Times of the finds are 0, 2, 4, 9, 11, 13, 15 and 17 s; the 5 s gap before 9 s starts a new
// chain that pays 0.
TEST_F(BonusStrategyTest, QuickFindsRaiseTheChainAndASlowOneRestartsIt) {
    Start();
    // Finds at 0, 2, 4 s, then 5 s later, then four more 2 s apart.
    const float gaps[] = {0, 2, 2, 5, 2, 2, 2, 2};
    const float chain[] = {0, 10, 20, 0, 10, 20, 30, 40};
    for (std::size_t i = 0; i < std::size(gaps); ++i) {
        SCOPED_TRACE(i);
        RunFrames(gaps[i]);
        // Price 100 and skill 0, so the amount paid equals the chain percent used for that find.
        Find(100, 0);
        const std::vector<float> paid = TakeMoney();
        ASSERT_EQ(paid.size(), 1u);
        EXPECT_FLOAT_EQ(paid[0], chain[i]);
        // The fifth quick find in a row reaches five steps.
        EXPECT_EQ(TrophyCount(Trophy::BonusChain), i >= 7 ? 1 : 0);
    }
    // Five chained finds since the restart make 50: the percent counts each find, while the amount
    // paid used the percent from before it, 40.
    EXPECT_EQ(bonus->GetChainPercent(), 50);
    // Six steps do not count the trophy again.
    RunFrames(1);
    Find(100, 0);
    EXPECT_EQ(TrophyCount(Trophy::BonusChain), 1);
}

// A first find arms the chain; a second find, queued behind a 1 s wait action, shows both pop-ups
// and sends both events in sequence.
TEST_F(BonusStrategyTest, BothBonusesShowOneAfterTheOtherBehindTheQueuedActions) {
    Start();
    // Shifting the scene by (10, 20) shows that pop-ups are placed in scene terms: the find at
    // (100, 50) shows at (110, 70).
    board->GetScene()->SetPosition(10, 20);
    Find(30, 0);
    RunFrames(1);
    ASSERT_TRUE(Popups().empty());  // nothing to show for the first find
    TakeMoney();

    // The pop-ups wait for this action to finish, which is why the first one shows only after
    // about 1.5 s.
    board->QueueAction(Core::CWaitAction::Create(1));
    Find(30, 12, {100, 50});  // chain: 10 % of 30
    // 15 is 3 of chain (10 % of 30) plus the skill of 12.
    EXPECT_EQ(TakeMoney(), std::vector<float>{15});

    // Frame by frame: when each pop-up appears and each event arrives.
    float skillShown = -1, chainShown = -1, skillEvent = -1, chainEvent = -1;
    // Steps of 2 ms give times fine enough for the 0.02 s tolerance below.
    const float dt = 0.002f;
    for (float t = dt; t < 3; t += dt) {
        RunFrames(dt, dt);
        for (const auto& popup : Popups()) {
            const std::wstring text = popup->GetLabel()->GetText();
            if (text == L"Skill 12" && skillShown < 0) {
                skillShown = t;
                EXPECT_EQ(popup->GetPosition(), Core::Vector2(110, 70));
                EXPECT_EQ(popup->GetLayer(), CBonusStrategy::PopupLayer);
                EXPECT_TRUE(popup->IsPlaying());
                EXPECT_TRUE(popup->IsDestroyOnStop());
            }
            if (text == L"Chain 3" && chainShown < 0) {
                chainShown = t;
                // The chain pop-up stands 10 below the skill one.
                EXPECT_EQ(popup->GetPosition(), Core::Vector2(110, 80));
            }
        }
        // Both bonus events carry the price of the find, not the bonus amount.
        for (const CBoardValueData& value : heard->values) EXPECT_EQ(value.number, 30);  // the price
        // The log must hold exactly the skill event, so this records when it arrives before the
        // chain event.
        if (log == Log{"R 26"} && skillEvent < 0) skillEvent = t;
        if (log == Log{"R 26", "R 27"} && chainEvent < 0) chainEvent = t;
    }
    // Give or take the frames each step of the chain waits for the next pass.
    EXPECT_NEAR(skillShown, 1.5f, 0.02f);
    EXPECT_NEAR(skillEvent, 1.9f, 0.02f);
    EXPECT_NEAR(chainShown, 2.1f, 0.02f);
    EXPECT_NEAR(chainEvent, 2.5f, 0.02f);
    // Each pop-up plays once and is gone.
    RunFrames(3);
    EXPECT_TRUE(Popups().empty());
}

// For each case a first find resets the chain, and a second find 1 s later runs at 10 %; a bonus
// of 0 gets no pop-up and no event.
TEST_F(BonusStrategyTest, OnlyTheNonZeroBonusesShow) {
    Start();
    struct Case {
        const char* name;
        float price, skill;
        std::vector<std::wstring> shown;
        Log events;
    };
    // The chain stands at 10 % after the first find of each pair.
    const Case cases[] = {
        {"nothing", 0, 0, {}, {}},
        {"chain only", 30, 0, {L"Chain 3"}, {"R 27"}},
        {"skill only", 0, 7, {L"Skill 7"}, {"R 26"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Four seconds exceed the 3 s window, so the find after it pays no chain.
        RunFrames(4);  // a new chain
        Find(0, 0);
        TakeMoney();
        RunFrames(1);
        Find(c.price, c.skill);
        EXPECT_EQ(TakeMoney().size(), 1u);  // paid even when it is 0
        std::vector<std::wstring> shown;
        // Samples 1.5 s in 0.1 s steps, noting each new label text once while it stays shown.
        for (int frame = 0; frame < 15; ++frame) {
            RunFrames(0.1f);
            for (const auto& popup : Popups())
                if (shown.empty() || shown.back() != popup->GetLabel()->GetText())
                    shown.push_back(popup->GetLabel()->GetText());
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(log, c.events);
        // Lets the pop-ups of this case end before the next case starts counting.
        RunFrames(2);
        log.clear();
        heard->values.clear();
    }
}

TEST_F(BonusStrategyTest, APopupNearAnEdgeStaysOnTheScreen) {
    Start();
    // Pairs of find x and expected pop-up x: a short label is held at most 432 from the middle
    // either way, and points inside that pass unchanged.
    const float xs[][2] = {{500, 432}, {-500, -432}, {432, 432}, {-100, -100}};
    for (const auto& [x, shown] : xs) {
        SCOPED_TRACE(x);
        EXPECT_EQ(PopupXForFindAt(x), shown);
    }
}

// A text too wide for that margin is held further in: all of it stays
// inside the window, at either edge.
TEST_F(BonusStrategyTest, AWideTextStaysWhollyInsideTheWindow) {
    // The font files are copied into the test's own folder so the label is measured with a real
    // font.
    std::filesystem::create_directories(dir.Path() / "Fonts");
    for (const char* file : {"Boris_15.bin", "Boris_15_0.png"})
        std::filesystem::copy_file(TestSupport::ContentDir() / "Fonts" / file, dir.Path() / "Fonts" / file);
    Core::ClearFonts();  // an earlier test may have missed it
    files.Write(".\\Texts\\UI.xml",
                "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextDocument><texts>"
                "<text ID=\"SkillBonus\" Text=\"A skill bonus for a find as quick as that one: {0}\"/>"
                "</texts></TextDocument>\n");
    Start();
    // Half the rendered width of the filled label, measured with the same font file the pop-up
    // uses.
    const float half = Core::GetFont(".\\Fonts\\Boris_15.bin")->GetTextWidth(L"A skill bonus for a find as quick as that one: 5") / 2;
    // A half width over 80 puts the label past the fixed margin that gives 432 for short text, so
    // the wide-text rule is the one under test.
    ASSERT_GT(half, 80.0f);
    for (const float x : {-500.0f, 500.0f}) {
        SCOPED_TRACE(x);
        const float shown = PopupXForFindAt(x);
        // The label's edge lands PopupEdgeGap inside the half width of 512, whichever side the
        // find was on.
        EXPECT_FLOAT_EQ(std::fabs(shown), 512 - half - CBonusStrategy::PopupEdgeGap);
        EXPECT_EQ(shown < 0, x < 0);
    }
    EndLevel();
    // Unloads the copied font so later tests do not keep it.
    Core::ClearFonts();
}

// A special task level still counts the chain, 20 after two finds, but pays only the skill, 4, and
// shows only the skill pop-up.
TEST_F(BonusStrategyTest, ASpecialTaskLevelPaysNoChainButShowsTheSkill) {
    Start("LT_SpecialTaskLevel");
    Find(100, 0);
    TakeMoney();
    RunFrames(1);
    Find(100, 4);
    EXPECT_EQ(TakeMoney(), (std::vector<float>{4}));
    EXPECT_EQ(bonus->GetChainPercent(), 20);
    RunFrames(1);
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Popups()[0]->GetLabel()->GetText(), L"Skill 4");
}

// On a shop level the bonus rule leaves the board, and only the recorder stays attached.
TEST_F(BonusStrategyTest, AShopLevelDropsTheRule) {
    Start("LT_Shop");
    ASSERT_EQ(board->GetStrategies().size(), 1u);
    EXPECT_EQ(board->GetStrategies()[0], heard);
}

}  // namespace
