// The eye view: the eye button zooms the whole map into the screen's
// height and back, gliding for a second during which further presses are
// ignored. Also the map's hidden trophy, and the sparkle on the play button.
#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/actions/ExecuteAction.h"
#include "core/sound/SoundActions.h"
#include "game/profile/ProfileManager.h"
#include "game/trophies/Trophies.h"
#include "hub/MainScreen.h"
#include "ispy/SpriteShapedParticles.h"
#include "platform/ScreenSize.h"

void CMainScreen::OnEyeClicked(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    if (m_eyeToggleBusy) return;
    CurrentPlayer().Statistic(EyeStatistic).Value = 1.0f;
    Core::PlaySound(EyeSound, false, 0.0f);
    if (m_upgradePanel) CloseUpgradePanel(m_upgradePanel, Core::Vector2(0, 0), Core::Input::Key(0));
    m_eyeToggleBusy = true;

    Core::THolder<Anims::CMainScreenMapLayer> map = GetMapLayer();
    const float height = map->GetBounds().GetHeight();
    const float scale = height > 0 ? Platform::ScreenHeight / height : 1.0f;
    // The HUD's own handler ran first but changes its state only when its
    // fade ends: this is still the state before the press.
    Core::Vector2 to;
    if (m_hud->GetHudState() == CMainScreenUIController::HudShown) {
        m_eyeTarget = map->GetPosition();
        RunAction(Core::CreateScaleAction(map, EyeGlideSeconds,
                                          Core::MakeLineStrategy(map->GetScale(), Core::Vector2(scale, scale)), true));
        map->StopScroll();
        map->SetEnabled(false);
        map->ClampPosition(to.x, to.y);
    } else {
        // The map stays disabled; the screen's update enables it once it is
        // back at full size and the mouse is off the HUD.
        RunAction(Core::CreateScaleAction(map, EyeGlideSeconds,
                                          Core::MakeLineStrategy(map->GetScale(), Core::Vector2(1, 1)), true));
        to = m_eyeTarget;
    }
    RunAction(Core::CreateMoveAction(map, EyeGlideSeconds, Core::MakeLineStrategy(map->GetPosition(), to), true))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMainScreen::OnEyeToggleDone)));
}

void CMainScreen::OnEyeToggleDone() { m_eyeToggleBusy = false; }

void CMainScreen::OnMapTrophyClicked(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    CTrophies::Instance().Increment(Trophy::HiddenMapButtonClicked);
    UpdateMapTrophy();
}

void CMainScreen::UpdateMapTrophy() {
    const std::int32_t* found = CurrentPlayer().TrophyCounter(Trophy::HiddenMapButtonClicked);
    if (!found || *found <= 0) return;
    Core::THolder<Anims::CTrophyButtonClass> trophy = GetMapLayer()->GetTrophyButton();
    trophy->SetVisible(false);
    trophy->SetEnabled(false);
    trophy->SetAlpha(0);
}

void CMainScreen::ShowCatalogSparkle() {
    Core::THolder<Anims::CPlayButtonClass> play = m_hud->GetPlayButton();
    Core::THolder<Core::CParticle2> sparkle =
        ISpy::MakeSpriteShapedParticles(SparkleEffect, 1.0f, play->GetBackSprite(), SparkleRatePerTile);
    if (!sparkle) return;  // no back plate, or one without a picture
    // One glitter at a time: showings in quick succession must not pile up
    // systems on the button.
    if (m_sparkleAction) {
        if (m_sparkleAction->GetEffect()) m_sparkleAction->GetEffect()->Destroy();
        m_sparkleAction->Abort();
    }
    sparkle->SetLayer(play->GetLayer() + SparkleLayerOffset);
    play->AddChild(sparkle);
    sparkle->SetLifeTime(-1.0f);
    m_sparkleAction = Core::CPlayParticle2Action::CreateFromParticle(sparkle);
    RunAction(m_sparkleAction);
}

void CMainScreen::Step(const float& dt) {
    Core::THolder<CMainScreen> self(this);
    Anims::CMainScreen::Step(dt);
    Core::CActionWorker::Update(dt);
    if (m_sparkleAction) m_sparkleAction->Update(dt);
}

void CMainScreen::UpdateTree(const float& dt) { Anims::CMainScreen::UpdateTree(dt); }
