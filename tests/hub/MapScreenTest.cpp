// The rooms map on the sample content with stages of the test's own: locks
// and open rooms after opening, the current room and the play button, the
// zoom into the room, rooms opening when the gems reach their price, and
// buying gems.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "anims/gamehud/LevelWon.h"
#include "anims/hud/BonusPopups.h"
#include "anims/map/MapToolTips.h"
#include "core/particles/Particle2.h"
#include "core/sound/GameSound.h"
#include "core/text/TextStore.h"
#include "game/data/GameDataFile.h"
#include "game/debug/CheatClass.h"
#include "game/trophies/Trophies.h"
#include "hub/MainScreen.h"
#include "hub/MapScreen.h"
#include "ispy/GameScreen.h"
#include "platform/DebugSink.h"
#include "screens/ScreenTest.h"
#include "support/TestSupport.h"
#include "tests/hub/SavedPlayers.h"

namespace {

using Core::THolder;
using Core::Vector2;
using Stages = std::vector<std::vector<std::string>>;

// Fixture for the map screen: a player with only Entryway_1_1 opened and a single stage holding
// it. Tests replace the stages and prices before opening the map.
class MapScreenTest : public ScreensTest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        MakePlayer();
        player().ShowTutorial = true;
        player().OpenedRooms = {"Entryway_1_1"};
        SetStages({{"Entryway_1_1"}});
    }
    void TearDown() override {
        CTrophies::ResetForTests();
        ScreenTest::TearDown();
    }

    static CPlayerProfile& player() { return CProfileManager::Instance().GetCurrentPlayer(); }
    // Each stage is a list of scene names. The profile manager's list is replaced wholesale.
    static void SetStages(const Stages& stages) {
        auto& list = CProfileManager::Instance().GetStages();
        list.clear();
        for (const auto& names : stages) list.emplace_back(names.begin(), names.end());
    }
    // Each row is {0, room, price}. Clearing the table first means a room not listed has no price.
    static void SetPrices(const std::vector<std::pair<std::string, int>>& prices) {
        auto& table = CGameData::Instance().Lists.LocationThresholds;
        table.clear();
        for (const auto& [room, price] : prices) table.push_back({0, room, price});
    }
    // A player past the first level, whose next level is the room opened last.
    static void PastTheFirstLevel() {
        player().LevelsPlayed = 1;
        player().RegularLevelsCompleted = 1;
        player().PlayedScenes = {"Entryway_1_1"};
    }
    // The number of channels playing the named sound.
    static int Plays(const std::string& name) {
        return static_cast<int>(Core::CGameSound::Instance().GetChannels(name).size());
    }
    static int TrophyCount(int n) { return *player().TrophyCounter(n); }

    THolder<CMapScreen> Open() {
        // The screen is kept in map so Room and the helpers below can reach it.
        map = Core::UI::CreateScreen<CMapScreen>();
        return map;
    }
    THolder<CRoomButtonBase> Room(const std::string& room) { return map->FindRoomButton(room); }
    static Vector2 PointOf(const THolder<CRoomButtonBase>& button, const THolder<Core::CComponent>& part) {
        return button->GetPosition() + part->GetPosition();
    }
    // The room button's sprite whose picture's name ends so ("Pic.png", "Black.png").
    static THolder<Core::CSprite> RoomSprite(const THolder<CRoomButtonBase>& button, const std::string& ending) {
        // A sprite matches when its texture is the very one a catalogue entry holds and that
        // entry's path ends with the given text.
        for (const auto& sprite : ChildrenOf<Core::CSprite>(*button))
            for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries()) {
                const std::string path = entry.path;
                if (entry.holder->Get() == sprite->GetTexture().Get() && path.size() >= ending.size() &&
                    path.compare(path.size() - ending.size(), ending.size(), ending) == 0)
                    return sprite;
            }
        return nullptr;
    }
    // Children of a container that are of class T.
    template <class T>
    static std::vector<THolder<T>> ChildrenOf(Core::CContainer& parent) {
        std::vector<THolder<T>> found;
        for (const auto& child : parent.GetChildren())
            if (auto typed = Core::HolderDynamicCast<T>(child)) found.push_back(typed);
        return found;
    }
    // Frames until the condition holds (at most 10 s); the time since the
    // clock was last reset.
    float When(const std::function<bool()>& condition) {
        // At most 640 frames. clock starts at 0 in each test and nothing shown resets it, and
        // RunSeconds does not advance it. So successive When calls give the time since the first
        // frame run through When, not since the previous call.
        for (int i = 0; i < 640 && !condition(); ++i) {
            Frame();
            clock += kFrameTime;
        }
        // If the limit is reached the expectation fails, and the returned time covers all 640
        // frames.
        EXPECT_TRUE(condition());
        return clock;
    }

    THolder<CMapScreen> map;
    float clock = 0;
};

TEST_F(MapScreenTest, LockedRoomsGetALockWithTheirPriceAndOpenRoomsTheirName) {
    // Attic also lies in the first stage; Kitchen has two scenes, Library
    // lies in the third stage; Cellar has no button; "gallery" is misspelt.
    SetStages({{"Entryway_1_1", "Attic_1_1"}, {"Kitchen_1_1", "Kitchen_2_1", "Attic_2_1", "Cellar_1_1"}, {"Library_1_1"}});
    // Kitchen gets one lock for each of its two second-stage scenes. Attic gets one, Library one,
    // and Entryway, which is open, none.
    SetPrices({{"Kitchen", 20}, {"Attic", 25}, {"Library", 30}});
    player().OpenedRooms = {"Entryway_1_1", "gallery_1_1"};
    Open();

    const auto& groups = map->GetLockGroups();
    // Two lock groups, holding three locks and one.
    ASSERT_EQ(groups.size(), 2u);
    ASSERT_EQ(groups.at(0).size(), 3u);
    ASSERT_EQ(groups.at(1).size(), 1u);
    std::vector<std::string> locked;
    for (const auto& [group, locks] : groups) {
        for (const auto& lock : locks) {
            // The room whose picture the lock stands on.
            std::string room;
            for (const char* name : {"Kitchen", "Attic", "Library"})
                if (lock->GetPosition() == PointOf(Room(name), Room(name)->GetPicture())) room = name;
            ASSERT_FALSE(room.empty());
            SCOPED_TRACE(room);
            locked.push_back(room);
            const std::wstring price = std::to_wstring(map->GetRoomPrice(room));
            EXPECT_EQ(lock->GetPriceLabel()->GetText(), price);
            EXPECT_EQ(lock->GetHintText(), price);
            EXPECT_TRUE(lock->IsHintEnabled());
            EXPECT_EQ(lock->GetLayer(), Room(room)->GetLayer());
            EXPECT_EQ(lock->GetParent(), map->GetMapAnim().Get());
            // A locked room is invisible and disabled under its lock.
            EXPECT_EQ(Room(room)->GetAlpha(), 0);
            EXPECT_FALSE(Room(room)->IsEnabled());
        }
    }
    std::sort(locked.begin(), locked.end());
    EXPECT_EQ(locked, (std::vector<std::string>{"Attic", "Kitchen", "Kitchen", "Library"}));

    const auto entryway = Room("Entryway");
    const auto name = Core::HolderDynamicCast<Core::CLabel>(entryway->GetNameLabel());
    EXPECT_EQ(name->GetText(), Core::GetText(L"Entryway", L"Rooms"));
    // The name label wraps at 120.
    EXPECT_EQ(name->GetWrapWidth(), 120);
    // The current room sits ten layers above the other open rooms, Gallery among them, which sit
    // one above the map animation.
    EXPECT_EQ(entryway->GetLayer(), map->GetMapAnim()->GetLayer() + 1 + 10);
    EXPECT_EQ(entryway->GetAlpha(), 1);
    EXPECT_EQ(Room("Gallery")->GetLayer(), map->GetMapAnim()->GetLayer() + 1);
}

// An open room rests in its idle look, its dark double over its picture and
// its name hidden; the mouse over it, or the lit look of the current room,
// uncovers the picture and shows the name.
TEST_F(MapScreenTest, AnOpenRoomShowsItsNameOnlyUnderTheMouseOrLit) {
    SetStages({{"Entryway_1_1"}, {"Kitchen_1_1", "Pergola_1_1"}});
    player().OpenedRooms = {"Entryway_1_1", "Kitchen_1_1", "Pergola_1_1"};
    Open();
    // Half a second lets the rooms settle into their resting looks before they are read.
    RunSeconds(0.5f);
    ASSERT_EQ(map->GetCurrentRoom(), "Entryway");
    struct Look {
        float name, silhouette;
    };
    // Returns the name's and the double's alphas, or -1 for both when a sprite is missing, so
    // later checks fail without touching a null sprite.
    const auto look = [&](const std::string& room) {
        const auto button = Room(room);
        const THolder<Core::CComponent> name = button->GetNameLabel();
        const THolder<Core::CSprite> picture = RoomSprite(button, "Pic.png"), silhouette = RoomSprite(button, "Black.png");
        EXPECT_TRUE(picture && silhouette) << room;
        if (!picture || !silhouette) return Look{-1, -1};
        // The double covers the picture: same place and size, drawn over it.
        EXPECT_EQ(silhouette->GetPosition(), picture->GetPosition()) << room;
        EXPECT_EQ(silhouette->GetScale(), picture->GetScale()) << room;
        EXPECT_GE(silhouette->GetLayer(), picture->GetLayer()) << room;
        EXPECT_EQ(picture->GetAlpha(), 1) << room;
        return Look{name->GetAlpha(), silhouette->GetAlpha()};
    };
    // Kitchen's picture is its third part, Pergola's its double.
    for (const char* room : {"Kitchen", "Pergola"}) {
        SCOPED_TRACE(room);
        EXPECT_EQ(Room(room)->GetProgress(), 0);
        EXPECT_TRUE(Room(room)->IsEnabled());
        EXPECT_EQ(look(room).name, 0);
        EXPECT_EQ(look(room).silhouette, 1);
    }
    // The current room is held at LitProgress, which shows its name and clears its double.
    EXPECT_EQ(Room("Entryway")->GetProgress(), CMapScreen::LitProgress);
    EXPECT_EQ(look("Entryway").name, 1);
    EXPECT_EQ(look("Entryway").silhouette, 0);

    const auto kitchen = Room("Kitchen");
    // Mouse enter uncovers the picture and shows the name within 0.5 s, and leave restores the
    // idle look.
    kitchen->OnMouseEnter();
    RunSeconds(0.5f);
    EXPECT_EQ(look("Kitchen").name, 1);
    EXPECT_EQ(look("Kitchen").silhouette, 0);
    kitchen->OnMouseLeave();
    RunSeconds(0.5f);
    EXPECT_EQ(look("Kitchen").name, 0);
    EXPECT_EQ(look("Kitchen").silhouette, 1);
}

TEST_F(MapScreenTest, AtTheFirstLevelTheEntrywayIsCurrentAndBackLeadsToTheMainScreen) {
    Open();
    EXPECT_EQ(map->GetPosition(), Vector2(512, 384));
    EXPECT_EQ(map->GetCurrentRoom(), "Entryway");
    EXPECT_EQ(player().NextLevel, "Entryway_1_1");
    EXPECT_EQ(map->GetPlayButton()->GetLabel()->GetText(), Core::GetText(L"BtnPlay", L"UI"));
    EXPECT_EQ(map->GetBackButton()->GetCaptionLabel()->GetText(), Core::GetText(L"BtnBack", L"UI"));
    // A new player's gem counter reads 0.
    EXPECT_EQ(map->GetGemsInterface()->GetGemsLabel()->GetText(), L"0");
    // FireShown runs the map's on-shown handling, which here selects the gems hint.
    map->FireShown();
    EXPECT_EQ(map->GetHelp().GetCurrentHint(), CMapScreen::GemsHint);

    RunSeconds(2.0f);
    const auto entryway = Room("Entryway");
    // After 2 s the Entryway rests at progress 0.5 and is disabled. The play button sits on its
    // place point, enabled and fully drawn, with a sparkle.
    EXPECT_EQ(entryway->GetProgress(), 0.5f);
    EXPECT_FALSE(entryway->IsEnabled());
    const auto play = map->GetPlayButton();
    EXPECT_EQ(play->GetPosition(), PointOf(entryway, entryway->GetPlace()));
    EXPECT_TRUE(play->IsEnabled());
    EXPECT_EQ(play->GetAlpha(), 1);
    EXPECT_TRUE(map->GetPlaySparkle());

    // A second showing leaves one sparkle on the button.
    map->ShowPlayButton(play->GetPosition());
    Frame();
    EXPECT_EQ(ChildrenOf<Core::CParticle2>(*play).size(), 1u);

    // Back leads to the main screen within 2 s and closes the map.
    map->OnBackClicked(nullptr, Vector2(0, 0), 0);
    RunSeconds(2.0f);
    EXPECT_TRUE(OpenScreenOf<CMainScreen>());
    EXPECT_FALSE(OpenScreenOf<CMapScreen>());
}

TEST_F(MapScreenTest, WithTheGameCompletedNoRoomIsLitAndNoPlayButtonShows) {
    // Every item bought at stage 1 makes the game completed.
    for (int i = 0; i < static_cast<int>(CPlayerProfile::kUpgradeStateCount); ++i) *player().UpgradeState(i) = 1;
    Open();
    ASSERT_TRUE(map->IsGameCompleted());
    EXPECT_EQ(Room("Entryway")->GetProgress(), 0);
    EXPECT_FALSE(map->GetPlayButton()->IsEnabled());
    EXPECT_EQ(map->GetPlayButton()->GetAlpha(), 0);
    // With one level completed, the on-shown handling picks the game-completed hint.
    player().RegularLevelsCompleted = 1;
    map->FireShown();
    EXPECT_EQ(map->GetHelp().GetCurrentHint(), CMapScreen::GameCompletedHint);
}

TEST_F(MapScreenTest, PlayZoomsIntoTheCurrentRoomAndStartsItsLevel) {
    Open();
    RunSeconds(0.5f);
    const auto entryway = Room("Entryway");
    // With the map scaled by 5, this position brings the Entryway's point to where the map
    // animation stood.
    const Vector2 target = map->GetMapAnim()->GetPosition() - entryway->GetPosition() * 5;
    // The click disables the play button and the other rooms at once.
    map->OnPlayClicked(nullptr, Vector2(0, 0), 0);
    EXPECT_FALSE(map->GetPlayButton()->IsEnabled());
    EXPECT_FALSE(Room("Kitchen")->IsEnabled());

    // The zoom's timeline, measured from the click: the back button is faded by about 0.2 s, the
    // transition sound starts near 0.6 s, the fader is full at 2 s and the map reaches scale 5 at
    // 3.5 s.
    EXPECT_NEAR(When([&] { return map->GetBackButton()->GetAlpha() == 0; }), 0.2f, 0.04f);
    for (const THolder<Core::CComponent>& control :
         {THolder<Core::CComponent>(map->GetPlayButton()), THolder<Core::CComponent>(map->GetGemsInterface()),
          THolder<Core::CComponent>(map->GetCornerControl())})
        EXPECT_EQ(control->GetAlpha(), 0);
    EXPECT_NEAR(When([&] { return Plays("orphanage_transition") == 1; }), 0.6f, 0.04f);
    EXPECT_NEAR(When([&] { return map->GetFader()->GetAlpha() == 1; }), 2.0f, 0.04f);
    EXPECT_NEAR(When([&] { return map->GetMapAnim()->GetScale().x == 5; }), 3.5f, 0.05f);
    EXPECT_EQ(map->GetMapAnim()->GetPosition(), target);
    // The game screen replaces the map within two more seconds.
    EXPECT_FALSE(OpenScreenOf<ISpy::CGameScreen>());
    RunSeconds(2.0f);
    EXPECT_TRUE(OpenScreenOf<ISpy::CGameScreen>());
    EXPECT_FALSE(OpenScreenOf<CMapScreen>());
}

TEST_F(MapScreenTest, PlayDoesNothingDuringAnOpeningOrWithoutTheRoomsButton) {
    Open();
    // With play not ready, the click is ignored: the button stays enabled and the back button
    // drawn.
    map->SetPlayReady(false);
    map->OnPlayClicked(nullptr, Vector2(0, 0), 0);
    RunSeconds(0.5f);
    EXPECT_TRUE(map->GetPlayButton()->IsEnabled());
    EXPECT_EQ(map->GetBackButton()->GetAlpha(), 1);
    Core::UI::CScreenManager::Instance().CloseAll();

    // The next level lies in a room the map has no button for.
    player().OpenedRooms.clear();
    player().LevelsPlayed = 1;
    player().PlayedScenes = {"Entryway_1_1"};
    player().NextLevel = "Cellar_1_1";
    Open();
    EXPECT_EQ(map->GetCurrentRoom(), "Cellar");
    Platform::DebugCapture debug;
    // With no button for Cellar, one debug message names it, and the map neither zooms nor closes.
    map->OnPlayClicked(nullptr, Vector2(0, 0), 0);
    RunSeconds(4.0f);
    EXPECT_EQ(debug.Count("'Cellar'"), 1);
    EXPECT_EQ(map->GetBackButton()->GetAlpha(), 1);
    EXPECT_EQ(map->GetMapAnim()->GetScale().x, 1);
    EXPECT_TRUE(OpenScreenOf<CMapScreen>());
}

TEST_F(MapScreenTest, OpeningTakesEveryRoomWithinTheGemsCheapestFirstAndNeverAFreeOne) {
    PastTheFirstLevel();
    SetStages({{"Entryway_1_1"}, {"Library_1_1", "Attic_1_1", "Kitchen_1_1"}});
    SetPrices({{"Kitchen", 20}, {"Library", 25}});  // Attic has no price
    // With 30 gems both priced rooms are within reach, and opening them spends none.
    player().Gems = 30;
    Platform::DebugCapture debug;
    Open();
    // Kitchen at 20 is opened before Library at 25, although Library comes first in the stage.
    EXPECT_EQ(player().OpenedRooms, (std::vector<std::string>{"Entryway_1_1", "Kitchen_1_1", "Library_1_1"}));
    EXPECT_EQ(player().Gems, 30);
    EXPECT_TRUE(map->IsRoomOpenedOnShow());
    EXPECT_EQ(map->GetCurrentRoom(), "Kitchen");
    EXPECT_EQ(player().NextLevel, "Kitchen_1_1");
    // Attic has no price; it stays shut and is reported once.
    EXPECT_EQ(debug.Count("'Attic'"), 1);
    // The chosen room waits for its opening to end before it gets the play button.
    EXPECT_FALSE(map->GetPlayButton()->IsEnabled());
}

TEST_F(MapScreenTest, AnOpeningRunsThePadlockSequenceAndMakesTheRoomCurrent) {
    PastTheFirstLevel();
    SetStages({{"Entryway_1_1"}, {"Kitchen_1_1"}});
    SetPrices({{"Kitchen", 20}});
    player().Gems = 20;
    Open();
    // One lock, on the Kitchen. It is drawn on layer 30 with its hint off, and the trophy waits
    // until play is ready.
    ASSERT_EQ(map->GetLockGroups().at(0).size(), 1u);
    const auto lock = map->GetLockGroups().at(0).front();
    const auto padlock = lock->GetLock();
    const Vector2 padlockStart = padlock->GetPosition();
    const auto kitchen = Room("Kitchen");
    EXPECT_FALSE(map->IsPlayReady());
    EXPECT_FALSE(lock->IsHintEnabled());
    EXPECT_EQ(padlock->GetLayer(), 30);
    EXPECT_TRUE(map->IsTrophyPending());

    const auto texts = [&] { return ChildrenOf<Anims::CNewRoomUnlockedAnim>(*map->GetMapAnim()); };
    // The timeline from the first frame of When: the unlock sound plays at 1.5 s, the padlock
    // turns at 2.5, the text appears near 2.8, the lock fades from 3.3 to 4.0 and play is ready at
    // 4.5.
    EXPECT_NEAR(When([&] { return Plays("unlock") == 1; }), 1.5f, 0.05f);
    EXPECT_NEAR(When([&] { return padlock->GetAngle() > 0; }), 2.5f, 0.05f);
    // Each step of the queued chain starts one frame after the one before.
    EXPECT_NEAR(When([&] { return !texts().empty(); }), 2.8f, 0.1f);
    EXPECT_EQ(texts().front()->GetPosition(), lock->GetPosition());
    EXPECT_EQ(texts().front()->GetLabel()->GetText(), Core::GetText(L"NewRoomUnlocked", L"UI"));
    EXPECT_EQ(texts().front()->GetLayer(), 40);
    EXPECT_NEAR(When([&] { return lock->GetAlpha() < 1; }), 3.3f, 0.05f);
    EXPECT_NEAR(When([&] { return lock->GetAlpha() == 0; }), 4.0f, 0.05f);
    // The trophy is still not counted when the lock has faded; it is counted when play becomes
    // ready.
    EXPECT_EQ(TrophyCount(Trophy::RoomUnlocked), 0);
    EXPECT_NEAR(When([&] { return map->IsPlayReady(); }), 4.5f, 0.05f);
    // The padlock ends turned by 3 and moved 350 down from its start.
    EXPECT_EQ(padlock->GetAngle(), 3);
    EXPECT_EQ(padlock->GetPosition(), padlockStart + Vector2(0, 350));

    // The room is open and current: lit, with the play button on its place.
    EXPECT_EQ(kitchen->GetProgress(), 0.5f);
    EXPECT_FALSE(kitchen->IsEnabled());
    EXPECT_EQ(map->GetPlayButton()->GetPosition(), PointOf(kitchen, kitchen->GetPlace()));
    EXPECT_TRUE(map->GetPlayButton()->IsEnabled());
    EXPECT_EQ(TrophyCount(Trophy::RoomUnlocked), 1);
    EXPECT_FALSE(map->IsTrophyPending());
    // 0.6 s later the Kitchen and the play button are fully drawn and the text is gone.
    RunSeconds(0.6f);
    EXPECT_EQ(kitchen->GetAlpha(), 1);
    EXPECT_EQ(map->GetPlayButton()->GetAlpha(), 1);
    EXPECT_TRUE(texts().empty());
}

// By the window's edges as in the middle: the text rises from the point given.
TEST_F(MapScreenTest, TheNewRoomTextStandsAtTheLockWhereverTheLockStands) {
    Open();
    // Rooms across the map, so labels placed near the window's edges are covered too.
    for (const char* room : {"BackPorch", "Pergola", "Attic", "Treehouse", "GardenShed", "Kitchen"}) {
        SCOPED_TRACE(room);
        const auto button = Room(room);
        const Vector2 c = PointOf(button, button->GetPicture());
        // The label is added as the map animation's last child, at the given point, and it does
        // not move over a second.
        map->ShowNewRoomLabel(c);
        const auto text = Core::HolderDynamicCast<Anims::CNewRoomUnlockedAnim>(map->GetMapAnim()->GetChildren().back());
        ASSERT_TRUE(text);
        EXPECT_EQ(text->GetPosition(), c);
        RunSeconds(1.0f);
        EXPECT_EQ(text->GetPosition(), c);
    }
}

TEST_F(MapScreenTest, EveryLockOfARoomFadesWhicheverStageHoldsIt) {
    PastTheFirstLevel();
    // Kitchen's two second-stage scenes give it two locks, and Library has one.
    SetStages({{"Entryway_1_1"}, {"Kitchen_1_1", "Kitchen_2_1"}, {"Library_1_1"}});
    SetPrices({{"Kitchen", 20}, {"Library", 25}});
    player().Gems = 30;
    Open();
    std::vector<CMapScreen::LockHolder> locks;
    for (const auto& [group, list] : map->GetLockGroups()) locks.insert(locks.end(), list.begin(), list.end());
    ASSERT_EQ(locks.size(), 3u);
    // Every lock being opened has its hint off.
    for (const auto& lock : locks) EXPECT_FALSE(lock->IsHintEnabled());
    RunSeconds(5.0f);
    for (const auto& lock : locks) EXPECT_EQ(lock->GetAlpha(), 0);
    // After 5 s all three locks have faded, the unlock sound has played once per room and the
    // Library is drawn and enabled.
    EXPECT_EQ(Plays("unlock"), 2);
    EXPECT_EQ(Room("Library")->GetAlpha(), 1);
    EXPECT_TRUE(Room("Library")->IsEnabled());
}

TEST_F(MapScreenTest, AnOpeningWithoutALockStillOpensTheRoomOnTime) {
    PastTheFirstLevel();
    Open();
    const auto gallery = Room("Gallery");
    const int layer = gallery->GetLayer();
    // Gallery has no lock here. Opening it still appends its first scene and makes play ready at
    // 4.5 s, as an opening with a lock does. It also raises the room ten layers and places the
    // play button on it.
    map->OpenRoom("Gallery");
    EXPECT_EQ(player().OpenedRooms.back(), "Gallery_1_1");
    EXPECT_FALSE(map->IsPlayReady());
    EXPECT_NEAR(When([&] { return map->IsPlayReady(); }), 4.5f, 0.05f);
    EXPECT_EQ(gallery->GetLayer(), layer + 10);
    EXPECT_EQ(map->GetCurrentRoom(), "Gallery");
    EXPECT_EQ(map->GetPlayButton()->GetPosition(), PointOf(gallery, gallery->GetPlace()));

    // A room the map has no button for does not open.
    Platform::DebugCapture debug;
    // With no button for Cellar, nothing is appended and one debug message names it.
    map->OpenRoom("Cellar");
    EXPECT_EQ(player().OpenedRooms.back(), "Gallery_1_1");
    EXPECT_EQ(debug.Count("'Cellar'"), 1);
}

TEST_F(MapScreenTest, BuyingGemsTakesMoreThanAHundred) {
    const struct {
        float money;
        float moneyAfter;
        int gemsAfter;
    } cases[] = {{100.0f, 100.0f, 5}, {100.5f, 0.5f, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.money);
        player().Money = c.money;
        player().Gems = 5;
        Open();
        const auto buy = map->GetGemsInterface()->GetBuyButton();
        map->OnBuyGemsClicked(nullptr, Vector2(0, 0), 0);
        EXPECT_FLOAT_EQ(player().Money, c.moneyAfter);
        EXPECT_EQ(player().Gems, c.gemsAfter);
        EXPECT_EQ(map->GetGemsInterface()->GetGemsLabel()->GetText(), std::to_wstring(c.gemsAfter));
        const bool bought = c.gemsAfter > 5;
        const auto warning = Core::HolderDynamicCast<Anims::CBuyBtnToolTip>(buy->GetTip())->GetWrongLabel();
        // A failed purchase plays the tooltip's warning. A successful one plays the sale sound,
        // counts 10 on the gems trophy and shows a -100 popup at the buy button in map
        // coordinates.
        EXPECT_EQ(warning->IsPlaying(), !bought);
        EXPECT_EQ(Plays("new_goodsold"), bought ? 1 : 0);
        EXPECT_EQ(TrophyCount(Trophy::GemsGained), bought ? 10 : 0);
        const auto popups = ChildrenOf<Anims::CdiamondMoneyBonusAnim>(*map);
        ASSERT_EQ(popups.size(), bought ? 1u : 0u);
        if (bought) {
            EXPECT_EQ(popups[0]->GetLabel()->GetText(), L"-100");
            EXPECT_EQ(popups[0]->GetPosition(), buy->GetPosition() + map->GetGemsInterface()->GetPosition());
        }
        // The map is closed and trophies are reset so the next case starts from zero.
        Core::UI::CScreenManager::Instance().CloseAll();
        CTrophies::ResetForTests();
    }
}

TEST_F(MapScreenTest, BoughtGemsAndTheRoomTheyOpenAreInTheSaveFileAtOnce) {
    TestSupport::TempDir saves;
    TestSupport::EnvScope dataHome("XDG_DATA_HOME", saves.Path().string());
    PastTheFirstLevel();
    SetStages({{"Entryway_1_1"}, {"Kitchen_1_1"}});
    SetPrices({{"Kitchen", 10}});
    player().Money = 150;
    player().Gems = 0;
    Open();
    // 150 money buys 10 gems (50 left), which reach Kitchen's price of 10. So the save holds the
    // gems, the money and the newly opened room.
    map->OnBuyGemsClicked(nullptr, Vector2(0, 0), 0);

    const CPlayerProfile saved = HubTest::ReadSavedPlayers().Players.at(L"Ann");
    EXPECT_EQ(saved.Gems, 10);
    EXPECT_FLOAT_EQ(saved.Money, 50.0f);
    EXPECT_EQ(saved.OpenedRooms, (std::vector<std::string>{"Entryway_1_1", "Kitchen_1_1"}));
}

TEST_F(MapScreenTest, APurchaseThatOpensARoomMovesTheLitLookAndCountsTheTrophySoon) {
    PastTheFirstLevel();
    player().NextLevel = "Entryway_1_1";
    SetStages({{"Entryway_1_1"}, {"Kitchen_1_1", "Library_1_1"}});
    SetPrices({{"Kitchen", 10}, {"Library", 20}});
    player().Money = 150;
    Open();
    map->FireShown();
    ASSERT_EQ(map->GetCurrentRoom(), "Entryway");
    ASSERT_EQ(Room("Entryway")->GetProgress(), 0.5f);

    // The purchase opens Kitchen but not Library (20). The lit look leaves Entryway at once, which
    // drops to progress 0 and is enabled again, and Kitchen becomes current.
    map->OnBuyGemsClicked(nullptr, Vector2(0, 0), 0);
    EXPECT_EQ(player().OpenedRooms.back(), "Kitchen_1_1");
    EXPECT_TRUE(map->IsRoomOpenedByPurchase());
    EXPECT_EQ(Room("Entryway")->GetProgress(), 0);
    EXPECT_TRUE(Room("Entryway")->IsEnabled());
    EXPECT_EQ(map->GetCurrentRoom(), "Kitchen");
    // The trophy is counted about 2.5 s into the opening, and Kitchen is lit once play is ready at
    // 4.5 s.
    EXPECT_NEAR(When([&] { return TrophyCount(Trophy::RoomUnlocked) == 1; }), 2.5f, 0.05f);
    EXPECT_NEAR(When([&] { return map->IsPlayReady(); }), 4.5f, 0.05f);
    EXPECT_EQ(Room("Kitchen")->GetProgress(), 0.5f);
    EXPECT_EQ(TrophyCount(Trophy::RoomUnlocked), 1);
}

TEST_F(MapScreenTest, TheLastRoomsShowTheBannerAndAFullListHidesTheBuyButton) {
    // Fifteen open later-stage scenes: the next opening is the last one.
    Stages stages{{"Entryway_1_1"}, {"Kitchen_1_1"}};
    // Sixteen entries with the Entryway. Kitchen's ten gems make the next opening the last.
    for (int i = 1; i <= 15; ++i) {
        stages[1].push_back("Room" + std::to_string(i) + "_1_1");
        player().OpenedRooms.push_back("Room" + std::to_string(i) + "_1_1");
    }
    SetStages(stages);
    SetPrices({{"Kitchen", 10}});
    player().Gems = 10;
    Open();
    const auto banners = ChildrenOf<Anims::CIspyWinAnim>(*map);
    // One banner, whose caption and message both carry the all-rooms text, at scale 0.7 with
    // length 7. The buy button stays usable.
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0]->GetCaptionLabel()->GetText(), Core::GetText(L"AllRoomsOpened", L"UI"));
    EXPECT_EQ(banners[0]->GetMessageLabel()->GetText(), Core::GetText(L"AllRoomsOpened", L"UI"));
    EXPECT_EQ(banners[0]->GetScale(), Vector2(0.7f, 0.7f));
    EXPECT_EQ(banners[0]->GetLength(), 7);
    EXPECT_TRUE(map->GetGemsInterface()->GetBuyButton()->IsEnabled());
    Core::UI::CScreenManager::Instance().CloseAll();

    // Seventeen entries now; three more and the buy button goes.
    for (int i = 16; i <= 18; ++i) player().OpenedRooms.push_back("Room" + std::to_string(i) + "_1_1");
    Open();
    const auto buy = map->GetGemsInterface()->GetBuyButton();
    EXPECT_EQ(buy->GetAlpha(), 0);
    EXPECT_FALSE(buy->IsEnabled());
}

TEST_F(MapScreenTest, DeveloperKeysWorkOnlyInCheatModeWhileTheMapIsEnabled) {
    player().Money = 5;
    Open();
    // Without cheat mode '+' changes nothing.
    map->OnChar(L'+');
    EXPECT_EQ(player().Money, 5);
    // Typing each character of the cheat code turns cheat mode on.
    for (wchar_t c : CCheatClass::Instance().GetCode()) CCheatClass::Instance().OnChar(c);
    ASSERT_TRUE(CCheatClass::Instance().IsCheatMode());
    // While the map is disabled, neither key acts, even after a second.
    map->SetEnabled(false);
    map->OnChar(L'+');
    map->OnChar(L'c');
    RunSeconds(1.0f);
    EXPECT_EQ(player().Money, 5);
    EXPECT_TRUE(OpenScreenOf<CMapScreen>());
    map->SetEnabled(true);
    // Enabled, '+' adds 100 (5 to 105) and 'c' leads to the main screen within 2 s.
    map->OnChar(L'+');
    EXPECT_EQ(player().Money, 105);
    map->OnChar(L'c');
    RunSeconds(2.0f);
    EXPECT_TRUE(OpenScreenOf<CMainScreen>());
}

TEST_F(MapScreenTest, TheSampleSecondStageRoomOpensWithItsGemsAndItsLevelStarts) {
    CGameData sample;
    // The sample game data's lists and the scene project replace the test's stages and prices.
    ASSERT_TRUE(ReadGameDataFile(sample, L"gamedata.bin"));
    CGameData::Instance().Lists = sample.Lists;
    CProfileManager::Instance().GetStages().clear();
    ASSERT_TRUE(CProfileManager::Instance().LoadSceneProject());
    PastTheFirstLevel();
    player().Gems = 10;
    Open();
    // With 10 gems the second-stage Library opens and becomes the next level.
    ASSERT_EQ(player().OpenedRooms.back(), "Library_1_1");
    EXPECT_EQ(player().NextLevel, "Library_1_1");
    When([&] { return map->IsPlayReady(); });
    map->OnPlayClicked(nullptr, Vector2(0, 0), 0);
    // Capture begins after the click, so only messages from the transition and the level's loading
    // are counted.
    Platform::DebugCapture debug;
    RunSeconds(6.0f);
    const auto game = OpenScreenOf<ISpy::CGameScreen>();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->GetLevelName(), "Library_1_1");
    EXPECT_TRUE(game->GetBoard());
    // The game screen runs Library_1_1 with a board, and no captured message mentions Library.
    EXPECT_EQ(debug.Count("Library"), 0) << debug.Joined();
}

}  // namespace
