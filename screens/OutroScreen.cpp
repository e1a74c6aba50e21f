/*
 * Plays the outro pictures in number order, then switches to the credits. ShowPicture creates the
 * numbered picture, fills any greeting and adds it as a child. It then queues a wait on its
 * animation, followed by PictureFinished, which advances. NextPicture falls through to ShowCredits
 * when the next name is not registered.
 */
#include "screens/OutroScreen.h"

#include "anims/intro/OutroPages.h"
#include "anims/intro/OutroPhotos.h"
#include "core/actions/AnimationWaitAction.h"
#include "core/actions/ExecuteAction.h"
#include "core/fonts/Label.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "game/profile/ProfileManager.h"
#include "game/Navigation.h"
#include "game/transitions/FadeEffect.h"
#include "game/transitions/TransitionQueue.h"
#include "registry/ResourceFolders.h"
#include "screens/DialogRules.h"

namespace {

// The label that greets the player on the pictures that carry one.
Core::THolder<Core::CLabel> GreetingLabel(const Core::THolder<Core::CContainer>& picture, int number) {
    // A greeting needs both the number and the picture's class to match; a failed cast or any
    // other number gives null, and the picture shows untouched.
    if (number == 6)
        if (auto six = Core::HolderDynamicCast<Anims::COutroAnim_6>(picture)) return six->GetBase()->GetLabel();
    if (number == 15)
        if (auto fifteen = Core::HolderDynamicCast<Anims::COutroAnim_15>(picture)) return fifteen->GetLabel();
    return nullptr;
}

}  // namespace

Core::THolder<COutroScreen> COutroScreen::Create() { return Core::THolder<COutroScreen>(new COutroScreen()); }

void COutroScreen::Init() {
    Core::UI::CControlBase::Init();
    SetPosition(ScreenCentreX, ScreenCentreY);
}

void COutroScreen::FireShown() { ShowPicture(); }

// Picture 3 gives "OutroAnim_3".
std::string COutroScreen::GetPictureName() const { return Core::Format(std::string("OutroAnim_{0}"), m_picture); }

bool COutroScreen::PictureExists() const { return Anims::OutroVec::Contains(GetPictureName()); }

bool COutroScreen::ShowPicture() {
    if (!PictureExists()) return false;
    Core::THolder<Core::CContainer> made = Anims::OutroVec::Get(GetPictureName())->Create();
    m_current = Core::HolderDynamicCast<Core::CAnimation>(made);
    if (Core::THolder<Core::CLabel> label = GreetingLabel(made, m_picture)) {
        // Key Outro_6 or Outro_15, looked up under Intro; the player's name fills its {0}.
        const std::wstring text = Core::GetText(L"Outro_" + std::to_wstring(m_picture), L"Intro");
        label->SetText(Core::Format(text, CProfileManager::Instance().GetCurrentPlayer().Name));
    }
    m_clickable = true;
    AddChild(made);
    QueueAction(Core::CAnimationWaitAction::Create(m_current, nullptr, false, false, 1.0f))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &COutroScreen::PictureFinished)));
    return true;
}

void COutroScreen::PictureFinished() {
    NextPicture();
    m_clickable = true;
}

void COutroScreen::NextPicture() {
    ++m_picture;
    if (!ShowPicture()) ShowCredits();
}

void COutroScreen::OnClick(const Core::Vector2& mouse, Core::Input::Key key) {
    Anims::COutroAnim::OnClick(mouse, key);
    // Pictures 1 to 6 ignore clicks and play through; later ones cut to the next only while
    // m_clickable holds.
    if (m_picture <= LastUncutPicture || !m_clickable) return;
    Clear();
    // The cut picture is stopped but stays a child under the next one.
    if (m_current) m_current->Stop();
    NextPicture();
}

void COutroScreen::ShowCredits() {
    Core::THolder<Core::UI::CScreenBase> credits = Navigation::Open(Navigation::Screen::CreditsAfterOutro);
    // Swaps this screen for the credits with a fade; the credits come from the CreditsAfterOutro
    // route, which marks them as following the outro.
    CTransitionQueue::Instance().SwitchTo(Core::THolder<Core::UI::CScreenBase>(this), credits, CFadeEffect::Create(),
                                          true, true);
}
