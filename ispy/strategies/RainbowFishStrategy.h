#pragma once
// CRainbowFishStrategy: now and then a rainbow fish swims once across the
// room, trailing bubbles. A clicked fish sparkles, swims to an item still to
// be found, finds it for the player (as a click on it would) and swims out.
// At most three fish come per level, none on the player's first regular
// level. While the player has neither clicked a fish nor seen the tutorial
// step about it, the fish of the fifth regular level on is the large
// full-screen one, and the tutorial points at it (BE_Code34), freezing it
// until that step closes.
//
// The fish's moves run on the board's effects worker (which lock 128
// stops); the tutorial's timer runs on the rule's own worker.

#include <string>
#include <vector>

#include "core/actions/ActionBase.h"
#include "core/actions/ActionWorker.h"
#include "core/particles/Particle2.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"
#include "game/effects/FramedAnimation.h"
#include "game/objects/ISpyGameObject.h"
#include "ispy/BoardStrategyBase.h"

namespace ISpy {

class CRainbowFishStrategy : public CBoardStrategyBase, public Core::CActionWorker {
public:
    static constexpr int MaxFish = 3;
    static constexpr float FirstRollSeconds = 5.0f;
    static constexpr float RollSeconds = 10.0f;
    static constexpr float RollSecondsAfterFish = 60.0f;
    static constexpr float Chance = 0.1f;
    static constexpr float TutorialDelay = 3.0f;
    static constexpr int TutorialStep = 10;
    static constexpr int TutorialLevels = 4;  // regular levels since the last fish click
    static constexpr int ClickedLayer = 301;
    static inline const char* FullScreenRecord = "FullScreen_Rainbow1";

    // The level's location: the first "_"-separated piece of its name.
    explicit CRainbowFishStrategy(std::string location);

    // Only from the player's second regular level on.
    bool Init() override;
    std::vector<int> GetEvents() override;
    void OnEvent(int code, const CBoardValueData& value) override;
    void OnDetach() override;
    void Update(float dt) override;

    void SpawnFish();
    // Turns the fish towards the target and starts its tilt; returns the
    // move there (not yet run), taking the longer of minSeconds and the
    // distance at secondsPerPixel.
    Core::THolder<Core::CActionBase> StartSwim(Core::Vector2 target, float minSeconds, float secondsPerPixel);
    // The swim out after a find; the fish is removed at its end.
    void SwimTo(Core::Vector2 target);
    // Removes the fish, unless it was clicked and this is not the end of its swim out.
    void OnFishGone(bool forced);
    void FaceTowards(Core::Vector2 target);
    // Tells the tutorial where the fish is (relative to the screen centre).
    void SendFishPosition();

    const Core::THolder<CISpyGameObject>& GetFish() const { return m_fish; }
    const Core::THolder<CFramedAnimation>& GetFrames() const { return m_frames; }
    const Core::THolder<Core::CParticle2>& GetBubbles() const { return m_bubbles; }
    int GetAppearances() const { return m_appearances; }
    bool IsClickable() const { return m_clickable; }
    bool IsPaused() const { return m_paused; }

private:
    void OnFishClicked();
    void ClearFound(Core::THolder<CISpyGameObject> item);

    std::string m_location;
    int m_appearances = 0;
    Core::THolder<CFramedAnimation> m_frames;
    Core::THolder<CISpyGameObject> m_fish;
    Core::THolder<Core::CActionBase> m_move;
    bool m_clickable = true;
    Core::THolder<Core::CParticle2> m_bubbles;
    float m_spawnTimer = FirstRollSeconds;
    float m_spawnPeriod = RollSeconds;
    bool m_paused = false;
};

}  // namespace ISpy
