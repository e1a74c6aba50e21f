#pragma once
// CTestScreen: a test bed for the rainbow fish. A flip-book fish trailing
// bubbles swims over the main menu's sea to every point clicked, facing its
// way and tilting up or down on the way; clicks while it swims are
// ignored. Nothing in the game opens it.

#include "core/input/InputKey.h"
#include "core/particles/Particle2.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"
#include "core/UI/ScreenBase.h"
#include "game/effects/FramedAnimation.h"

class CTestScreen : public Core::UI::CScreenBase {
public:
    static constexpr const char* FishPictures = "Images\\Effects\\RainbowFish\\Rainbow_";
    static constexpr const char* BubblesEffect = "RainbowFishBubbles";
    static constexpr const char* SwimPath = "RainbowFishMove";
    static constexpr int FishLayer = 10;
    // Swims go at 100 pixels a second and last at least 2 seconds.
    static constexpr float SecondsPerPixel = 0.01f;
    static constexpr float ShortestSwim = 2.0f;

    // Constructs only; opening the screen runs OnCreate and Init.
    static Core::THolder<CTestScreen> Create();
    ~CTestScreen() override;

    // The fish with its bubbles above the sea.
    void Init() override;
    // The screen's actions, the fish's frames and the bubbles, which follow the fish.
    void Update(const float& dt) override;
    // Starts a swim to the point unless one is under way.
    void OnClick(const Core::Vector2& mouse, Core::Input::Key key) override;

    // One swim to a window point; a point on the fish itself starts none.
    void MoveFishTo(const Core::Vector2& mouse);

    const Core::THolder<CFramedAnimation>& GetFish() const { return m_fish; }
    const Core::THolder<Core::CParticle2>& GetBubbles() const { return m_bubbles; }

private:
    Core::THolder<CFramedAnimation> m_fish;
    Core::THolder<Core::CParticle2> m_bubbles;
};
