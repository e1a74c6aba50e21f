// The gears game played through the test host: the chain from the driving
// gear to the target, snapping onto free pins, meshing gaps, the flight back
// from outside, the win played out once, refused levels and the ambient loop.
#include <gtest/gtest.h>

#include <vector>

#include "core/sound/GameSound.h"
#include "minigames/gears/Gears2MiniGameCore.h"
#include "platform/DebugSink.h"
#include "support/MiniGameHost.h"

namespace {

using Core::THolder;
using Core::Vector2;
using Gear = CGears2MiniGameCore::Gear;

// A gear record: placement (0 loose, 1 driving, 2 target), look, root position, size.
CGearItemInfo GearAt(int32_t placement, int32_t size, Vector2 at, int32_t look = 1) {
    return {placement, look, {true, static_cast<int32_t>(at.x), static_cast<int32_t>(at.y)}, size};
}

// Pins at window x 312, 437 and 512 on the middle line: root x -200, -75 and 0.
CGears2LevelInfo ThreePins(std::vector<CGearItemInfo> gears) {
    CGears2LevelInfo level;
    level.Gears = std::move(gears);
    level.Pins = {{true, 312, 384}, {true, 437, 384}, {true, 512, 384}};
    level.Reward.Amount = 7;
    return level;
}

class Gears2MiniGameCoreTest : public TestSupport::MiniGameHostTest {
protected:
    THolder<CGears2MiniGameCore> Play(const CGears2LevelInfo& level) {
        Tables().Gears2 = {level};
        return Host(THolder<CGears2MiniGameCore>(new CGears2MiniGameCore(0)));
    }
    // The core's gear made from the n-th record.
    static Gear GearOf(const THolder<CGears2MiniGameCore>& core, std::size_t n) {
        auto it = core->GetGears().begin();
        std::advance(it, static_cast<long>(n));
        return *it;
    }
    // Drags the gear from where it lies to `to` (root coordinates) and lets go.
    void Drag(const Gear& gear, Vector2 to) {
        const Vector2 from = gear->GetAnimation()->GetPosition();
        MoveMouse(ToWindow(from));
        Press(ToWindow(from));
        MoveMouse(ToWindow(to));
        Release();
    }
    bool ChannelsOfPlaying(const std::string& name, bool loop) const {
        bool any = false;
        for (int channel : Core::CGameSound::Instance().GetChannels(name)) {
            const auto& state = sound.Fake().Channels().at(channel);
            if (state.loop != loop || state.status != Platform::ChannelPlaying) return false;
            any = true;
        }
        return any;
    }
};

TEST_F(Gears2MiniGameCoreTest, ALooseGearOnTheMiddlePinCompletesTheChainAndTheWinPlaysOutOnce) {
    endSoundsEachFrame = false;
    auto core = Play(ThreePins({GearAt(1, 1, {0, 0}), GearAt(2, 4, {0, 0}), GearAt(0, 2, {200, 150})}));
    const Gear driver = GearOf(core, 0), target = GearOf(core, 1), loose = GearOf(core, 2);
    EXPECT_EQ(CGear2Item::SceneName({1, 1, {}, 1}), "Gear1_3Anim");
    EXPECT_EQ(CGear2Item::SceneName({2, 2, {}, 4}), "Gear4_4Anim");
    EXPECT_EQ(CGear2Item::SceneName({0, 2, {}, 4}), "Gear4_2Anim");
    EXPECT_EQ(core->GetReward().Amount, 7);
    EXPECT_TRUE(ChannelsOfPlaying("Clock_loop", true));

    EXPECT_EQ(driver->GetAnimation()->GetPosition(), Vector2(-200, 0));
    EXPECT_TRUE(driver->IsTurning());
    EXPECT_EQ(driver->GetAnimation()->GetSpeed(), 1.0f);
    // Set while the root stood at layer 0; the host then raised the root to 30.
    EXPECT_EQ(driver->GetAnimation()->GetLayer(), 30 + 45);
    EXPECT_EQ(target->GetAnimation()->GetPosition(), Vector2(0, 0));
    EXPECT_FALSE(target->IsTurning());
    EXPECT_FALSE(driver->GetAnimation()->IsDragEnabled());
    EXPECT_FALSE(target->GetAnimation()->IsDragEnabled());
    EXPECT_EQ(core->GetPins().size(), 3u);
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);

    // 20 pixels from the pin, edge included.
    Drag(loose, {-75 + 12, 16});
    EXPECT_EQ(PlayCount("Gear"), 1);
    EXPECT_EQ(PlayCount("EndDragDef"), 1);
    EXPECT_EQ(loose->GetAnimation()->GetLayer(), CGears2MiniGameCore::kFlyingLayer);
    EXPECT_FALSE(loose->IsTurning());
    RunSeconds(0.2f);
    EXPECT_EQ(loose->GetAnimation()->GetPosition(), Vector2(-75, 0));
    EXPECT_TRUE(loose->GetAnimation()->IsDragEnabled());
    EXPECT_TRUE(loose->IsTurning());
    EXPECT_EQ(loose->GetAnimation()->GetSpeed(), -1.0f);
    EXPECT_EQ(loose->GetDriver(), driver);
    // Gap 0 to the target: it turns forward again, and the level is won.
    EXPECT_TRUE(target->IsTurning());
    EXPECT_EQ(target->GetAnimation()->GetSpeed(), 1.0f);
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won);
    EXPECT_TRUE(core->IsInputLocked());
    EXPECT_TRUE(ChannelsOfPlaying("gear_rotate", true));
    EXPECT_EQ(loose, core->GetGears().front());

    // The cheat key's win starts nothing more.
    core->Complete();
    RunSeconds(2.5f);
    EXPECT_EQ(PlayCount("gear_rotate"), 1);
    EXPECT_FALSE(core->GetMainWorker().GetActions().empty());
    RunSeconds(0.6f);
    EXPECT_EQ(PlayCount("gear_rotate"), 2);
    EXPECT_TRUE(ChannelsOfPlaying("gear_rotate", false));
    EXPECT_TRUE(RunUntilIdle(4));
}

TEST_F(Gears2MiniGameCoreTest, ADropOutsideFliesBackStillAndAnUnpinnedDropStaysStill) {
    // The loose gear starts on the middle pin, driven; the target's pin is out of reach.
    CGears2LevelInfo level = ThreePins({GearAt(1, 1, {0, 0}), GearAt(0, 2, {-75, 0}), GearAt(2, 4, {0, 0})});
    level.Pins.push_back({true, 900, 384});
    auto core = Play(level);
    const Gear loose = GearOf(core, 1);
    ASSERT_TRUE(loose->IsTurning());
    ASSERT_EQ(core->GetRotatingGears().size(), 2u);

    Drag(loose, {kPlayRect.maxX + 1, 0});
    EXPECT_FALSE(loose->IsTurning());
    EXPECT_EQ(core->GetRotatingGears().size(), 1u);
    EXPECT_EQ(PlayCount("EndDragDef"), 1);
    EXPECT_EQ(PlayCount("Gear"), 0);
    RunSeconds(0.1f);
    EXPECT_NE(loose->GetAnimation()->GetPosition(), Vector2(-75, 0));
    RunSeconds(0.15f);
    // Back where the drag began, and still: no rotation update follows.
    EXPECT_EQ(loose->GetAnimation()->GetPosition(), Vector2(-75, 0));
    EXPECT_FALSE(loose->IsTurning());
    EXPECT_EQ(PlayCount("EndDragDef"), 1);

    // 21 pixels from every pin: it stays where it fell.
    Drag(loose, {-75, 21});
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(loose->GetAnimation()->GetPosition(), Vector2(-75, 21));
    EXPECT_FALSE(loose->IsTurning());
    EXPECT_EQ(PlayCount("Gear"), 0);
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);
}

TEST_F(Gears2MiniGameCoreTest, PinsAreTakenOnlyByATurningGearExactlyOnThemAndGearsMeshAtGapsOfZeroToFive) {
    CGears2LevelInfo level = ThreePins({GearAt(1, 1, {0, 0}), GearAt(0, 2, {300, 200}), GearAt(2, 4, {0, 0})});
    level.Pins.push_back({true, 900, 384});
    auto core = Play(level);
    const Gear driver = GearOf(core, 0), loose = GearOf(core, 1);
    const struct {
        Vector2 point;
        int pin;  // -1: none
    } pins[] = {{{-200, 0}, -1}, {{-75, 0}, 1}, {{-75 + 20, 0}, 1}, {{-75 + 20.5f, 0}, -1}, {{0, 20}, 2}};
    for (const auto& c : pins) {
        const auto pin = core->FindFreePin(c.point);
        EXPECT_EQ(pin, c.pin < 0 ? CGears2MiniGameCore::Pin() : core->GetPins()[static_cast<std::size_t>(c.pin)])
            << c.point.x << ", " << c.point.y;
    }
    // A still gear leaves its pin free; a turning one a pixel off does too.
    loose->GetAnimation()->SetPosition(-75, 0);
    EXPECT_EQ(core->FindFreePin({-75, 0}), core->GetPins()[1]);
    driver->GetAnimation()->SetPosition(-201, 0);
    EXPECT_EQ(core->FindFreePin({-200, 0}), core->GetPins()[0]);
    driver->GetAnimation()->SetPosition(-200, 0);

    // Radii 71 and 50: centres 121 to 126 apart mesh.
    const struct {
        float distance;
        bool meshes;
    } gaps[] = {{120, false}, {121, true}, {126, true}, {126.5f, false}};
    for (const auto& c : gaps) {
        loose->GetAnimation()->SetPosition(-200 + c.distance, 0);
        EXPECT_EQ(core->FindMeshingGear(loose), c.meshes ? driver : Gear()) << c.distance;
    }
}

TEST_F(Gears2MiniGameCoreTest, DraggingADrivingLinkStopsTheGearsItDrove) {
    // Driver, a loose size-2 gear on the middle pin and a loose size-4 gear on the last pin, all turning.
    CGears2LevelInfo level = ThreePins({GearAt(1, 1, {0, 0}), GearAt(0, 2, {-75, 0}), GearAt(0, 4, {0, 0}),
                                        GearAt(2, 4, {0, 0})});
    level.Pins.push_back({true, 900, 384});
    auto core = Play(level);
    const Gear middle = GearOf(core, 1), last = GearOf(core, 2);
    ASSERT_TRUE(last->IsTurning());
    EXPECT_EQ(last->GetDriver(), middle);
    EXPECT_EQ(last->GetAnimation()->GetSpeed(), 1.0f);

    MoveMouse(ToWindow({-75, 0}));
    Press(ToWindow({-75, 0}));
    MoveMouse(ToWindow({-75, 100}));
    EXPECT_FALSE(middle->IsTurning());
    EXPECT_FALSE(last->IsTurning());
    EXPECT_EQ(last->GetDriver(), middle);  // stopping keeps the driver
    EXPECT_EQ(core->GetRotatingGears().size(), 1u);
    Release();
}

TEST_F(Gears2MiniGameCoreTest, AWinningLevelWithoutTargetsAndRefusedLevels) {
    auto core = Play(ThreePins({GearAt(1, 1, {0, 0})}));
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won);
    screen->core = nullptr;
    core = nullptr;

    const struct {
        const char* name;
        CGears2LevelInfo level;
        const char* error;
    } refused[] = {
        {"no driving gear", ThreePins({GearAt(0, 2, {0, 0})}), "no driving gear"},
        {"size 5", ThreePins({GearAt(1, 5, {0, 0})}), "the size 5 is not 1 to 4"},
        {"look 3", ThreePins({GearAt(1, 1, {0, 0}, 3)}), "the look 3 is not 1 or 2"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        debug.Clear();
        auto refusedCore = Play(c.level);
        EXPECT_TRUE(refusedCore->HasContentError());
        EXPECT_TRUE(refusedCore->IsInputLocked());
        EXPECT_TRUE(refusedCore->GetGears().empty());
        EXPECT_NE(debug.Joined().find(c.error), std::string::npos) << debug.Joined();
        screen->core = nullptr;
    }
}

TEST_F(Gears2MiniGameCoreTest, DestroyingTheCoreFadesTheClockLoopOut) {
    endSoundsEachFrame = false;
    auto core = Play(ThreePins({GearAt(1, 1, {0, 0}), GearAt(2, 4, {0, 0})}));
    ASSERT_TRUE(ChannelsOfPlaying("Clock_loop", true));
    const std::list<int> channels = Core::CGameSound::Instance().GetChannels("Clock_loop");
    screen->core = nullptr;
    core = nullptr;
    RunSeconds(1.0f);
    for (int channel : channels) EXPECT_EQ(sound.Fake().Channels().at(channel).status, Platform::ChannelPlaying);
    RunSeconds(1.1f);
    for (int channel : channels) EXPECT_NE(sound.Fake().Channels().at(channel).status, Platform::ChannelPlaying);
}

}  // namespace
