/*
 * Pause cover that draws itself as soon as it is created. OnCreate centres it, adds a fader at
 * FaderAlpha on layer -1 so it lies under the board, then DrawNow renders the scene once.
 */
#include "screens/PauseScreen.h"

#include "anims/intro/Fader.h"
#include "core/render/Device.h"
#include "core/tree/Scene.h"
#include "core/UI/CreateScreen.h"
#include "screens/DialogRules.h"

Core::THolder<CPauseScreen> CPauseScreen::Create() { return Core::THolder<CPauseScreen>(new CPauseScreen()); }

void CPauseScreen::Destroy() { Anims::CPauseScreen::Destroy(); }

void CPauseScreen::OnCreate() {
    Anims::CPauseScreen::OnCreate();
    SetPosition(ScreenCentreX, ScreenCentreY);
    Core::THolder<Anims::CfaderAnim> fader = Anims::CfaderAnim::Create();
    fader->SetAlpha(FaderAlpha);
    fader->SetLayer(-1);
    AddChild(fader);
    DrawNow();
}

void CPauseScreen::Init() { Anims::CPauseScreen::Init(); }

void CPauseScreen::Update(const float& dt) { Anims::CPauseScreen::Update(dt); }

// Over the last frame as it stands (no clearing), presented at once.
void CPauseScreen::DrawNow() {
    Platform::IEngine* engine = Core::CDevice::Instance().GetEngine();
    Core::THolder<Core::CScene> scene = GetScene();
    if (!engine || !scene) return;
    // A missing engine, a missing scene or a failed BeginScene skips the draw without error.
    if (!engine->BeginScene(0)) return;
    scene->Render();
    engine->SetClipping(0, 0, 0, 0);
    engine->EndScene();
}

Core::THolder<CPauseScreen> ShowPauseScreen() { return Core::UI::CreateScreen<CPauseScreen>(); }
