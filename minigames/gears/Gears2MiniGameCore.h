#pragma once
// The gears game: a clock with pins. The driving gear turns
// on the first pin from the start; the target gears stand on the last pin.
// The player drags loose gears onto free pins; a gear on a pin that meshes
// with a turning gear turns the other way, and so on along the chain. The
// level is won when every target gear turns. "Clock_loop" plays from the
// core's creation to its destruction.

#include <cstdint>
#include <list>
#include <vector>

#include "anims/minigames3/Gears.h"
#include "game/data/minigames/Gears2LevelInfo.h"
#include "minigames/MiniGameCoreBase.h"
#include "minigames/gears/Gear2Item.h"

class CDragable;

class CGears2MiniGameCore : public CMiniGameCoreBase {
public:
    using Gear = Core::THolder<CGear2Item>;
    using Pin = Core::THolder<Anims::CpinAnim>;

    static constexpr float kSnapDistance = 20;
    static constexpr float kMaxMeshGap = 5;
    static constexpr float kPinSeconds = 0.15f;
    static constexpr float kReturnSeconds = 0.2f;
    static constexpr float kRotateFadeIn = 0.5f;
    static constexpr float kRotateRestartSeconds = 3.0f;
    static constexpr float kAmbientFade = 2.0f;
    static constexpr int32_t kPinLayer = 9;
    static constexpr int32_t kHeldLayer = 200;
    static constexpr int32_t kDroppedLayer = 90;
    static constexpr int32_t kFlyingLayer = 40;

    explicit CGears2MiniGameCore(int32_t level);
    // Fades the ambient loop out.
    ~CGears2MiniGameCore() override;

    // Drags the gears, in gear-list order.
    void Update(float dt) override;
    void Reset() override;
    void OnExtraButton() override {}
    void Start() override;
    // The gears take all input themselves.
    void OnClick(Core::Vector2) override {}
    // The winning sound and its restart, once per core.
    void OnComplete() override;
    CRewardInfo GetReward() override;

    // Null when the level cannot be played.
    const CGears2LevelInfo* GetLevelInfo();

    void OnGearDragStart(CDragable* piece);
    void OnGearDragEnd(CDragable* piece);
    Gear FindGear(CDragable* piece) const;
    // Stops the gears whose driver no longer turns, starts those that can
    // turn, then checks for the win.
    void UpdateRotation();
    bool TryStartGear(const Gear& gear);
    // The first pin within the snap distance that no turning gear stands on exactly.
    Pin FindFreePin(Core::Vector2 point) const;
    // The first turning gear whose pitch circle lies 0 to 5 pixels from the gear's.
    Gear FindMeshingGear(const Gear& gear) const;
    bool IsRotating(const Gear& gear) const;
    void CheckComplete();
    void MoveGearToFront(Gear gear);
    void RestartRotateSound();

    const std::vector<Pin>& GetPins() const { return m_pins; }
    const std::list<Gear>& GetGears() const { return m_gears; }
    const std::vector<Gear>& GetRotatingGears() const { return m_rotating; }
    const std::vector<Gear>& GetTargetGears() const { return m_targets; }
    Core::THolder<Anims::CGearLevelAnim> GetClock() const { return m_clock; }

private:
    void BuildPins(const CGears2LevelInfo& level);
    void BuildGears(const CGears2LevelInfo& level);

    std::vector<Pin> m_pins;
    std::list<Gear> m_gears;  // the order gears are dragged in
    std::vector<Gear> m_rotating;  // the driving gear first
    std::vector<Gear> m_targets;
    Gear m_dragged;
    Core::THolder<Anims::CGearLevelAnim> m_clock;
    // The win plays out once: a later OnComplete (a flight landing after
    // the win, the cheat key) starts no second looping sound.
    bool m_completionStarted = false;
};
