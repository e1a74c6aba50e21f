// The main menu's ambience: swaying leaves, rippling background and coral,
// rising bubbles, passing fish and two drifting layers of caustic light.

#include <string>

#include "core/render/Sprite.h"
#include "game/actions/DangleMoveAction.h"
#include "game/data/GameData.h"
#include "platform/DebugSink.h"
#include "registry/TextureCatalogue.h"
#include "screens/DialogRules.h"
#include "screens/MainMenuScreen.h"

using Core::THolder;

namespace {

constexpr const char* kBubbles = "bubblesUpCenter";
constexpr const char* kCaustic = "causticMain";
// Passed to every bubble emitter as its second argument.
constexpr float kEndless = -1;
// The leaves' swing: a 4-second cycle, one way, never dying down.
constexpr float kLeafQuarterPeriod = 1.0f;
constexpr int32_t kLeafDirection = 1;
constexpr float kLeafDecay = 1.0f;
// Where each caustic layer's window lies in the picture, and its size.
constexpr float kCausticWindow = 256;
// The second layer's window starts 300 pixels down the picture, so the two layers show different
// parts of it.
constexpr float kSecondCausticRow = 300;
// The 200-pixel starting rectangle holds only until the first UpdateTree, which sets the 256-pixel
// window.
constexpr float kCausticFirstRect = 200;

}  // namespace

void CMainMenuScreen::StartBubbles() {
    // One emitter for each bubble place, copying that place's position and layer.
    for (const THolder<Core::CComponent>& place : GetBubblePlaces()) {
        THolder<Core::CParticle2> bubbles = Core::CParticle2::Create(kBubbles, kEndless);
        bubbles->SetPosition(place->GetPosition());
        bubbles->SetLayer(place->GetLayer());
        bubbles->SetFollowEmitter(true);
        AddChild(bubbles);
        m_bubbles.push_back(bubbles);
    }
}

void CMainMenuScreen::StartLeavesAndWaves() {
    for (const THolder<Core::CComponent>& leaves : GetLeaves())
        RunAction(CDangleMoveAction::Create(leaves, LeafSwing, kLeafQuarterPeriod, kLeafDirection, kLeafDecay));
    for (const THolder<Core::CComponent>& part : GetWaveSprites()) {
        THolder<Core::CSprite> sprite = Core::HolderDynamicCast<Core::CSprite>(part);
        // Parts that are not sprites get no wave.
        if (!sprite) continue;
        // The sprite is hidden, and the wave built from its texture is drawn in its place.
        sprite->SetAlpha(0);
        THolder<CWaveAnim> wave = CWaveAnim::Create(sprite->GetTexture());
        // The sprite stands on its centre; the wave is drawn from its corner.
        const Core::Vector2 at = sprite->GetPosition();
        // Maps the sprite's centre to the wave's corner. With a centre x of 400, a sprite at x 500
        // puts the wave at x 600.
        wave->SetPosition(2 * at.x - ScreenCentreX, 2 * at.y - ScreenCentreY);
        wave->amplitude = WaveAmplitude;
        wave->SetLayer(sprite->GetLayer());
        AddChild(wave);
        m_waves.push_back(wave);
    }
}

void CMainMenuScreen::StartFishAndCaustics() {
    m_fish = CBackAnimationPlayer::Create();
    for (int fish = 1; fish <= FishCount; ++fish) m_fish->Add("MainMenuFish" + std::to_string(fish), true);
    AddChild(m_fish);

    const auto& animations = CGameData::Instance().DeformAnimations;
    const auto caustic = animations.find(kCaustic);
    // Without the deformation or a key frame, both grids stay null. UpdateTree checks them, so the
    // menu runs without caustic light.
    if (caustic == animations.end() || caustic->second.Frames.empty()) {
        Platform::DebugOutput(std::string("Main menu: the game data has no deformation '") + kCaustic +
                              "' with a key frame; the menu shows no caustic light.\n");
        return;
    }
    // Both layers get identical setups; only their windows' rows and drift directions in
    // UpdateTree differ.
    for (THolder<CDeformGrid>* grid : {&m_grid1, &m_grid2}) {
        *grid = CDeformGrid::Create();
        (*grid)->Setup(CausticLayer, Textures::Effects_caust01, &caustic->second, CausticCycleSeconds);
        (*grid)->SetTextureRect(0, 0, kCausticFirstRect, kCausticFirstRect);
        (*grid)->SetAlpha(CausticAlpha);
        AddChild(*grid);
    }
}

void CMainMenuScreen::Update(const float& dt) {
    Anims::CMainMenuScreen::Update(dt);
    for (const THolder<CWaveAnim>& wave : m_waves) wave->Update(dt);
}

void CMainMenuScreen::UpdateTree(const float& dt) {
    THolder<CMainMenuScreen> self(this);
    Anims::CMainMenuScreen::UpdateTree(dt);
    // Bubbles, caustics and fish advance here after the base update, so they keep moving while the
    // menu is disabled.
    for (const THolder<Core::CParticle2>& bubbles : m_bubbles) bubbles->Update(dt);
    if (m_grid1) {
        // The window is placed before the offset advances, so each frame shows the previous
        // frame's offset. After 2 seconds, the first layer's offset is 20 and the second's is -20,
        // and neither is ever wrapped.
        m_grid1->SetTextureRect(m_grid1Offset, 0, kCausticWindow, kCausticWindow);
        m_grid1Offset += CausticDrift * dt;
        m_grid1->Update(dt);
    }
    if (m_grid2) {
        m_grid2->SetTextureRect(m_grid2Offset, kSecondCausticRow, kCausticWindow, kCausticWindow);
        m_grid2Offset -= CausticDrift * dt;
        m_grid2->Update(dt);
    }
    // The fish player exists once StartFishAndCaustics has run, and this check covers any update
    // before that.
    if (m_fish) m_fish->Update(dt);
}
