/*
 * Ties a screen's lifetime to the screen manager and the render device. Destroy undoes, in roughly
 * reverse order, what opening set up. Show and Hide queue, on the screen's own action worker, a
 * wait on its animation followed by the notification.
 */
#include "core/UI/ScreenBase.h"

#include "core/actions/AnimationWaitAction.h"
#include "core/render/Device.h"
#include "core/actions/ExecuteAction.h"
#include "core/tree/Scene.h"
#include "core/UI/ScreenManager.h"

namespace Core::UI {

CScreenBase::~CScreenBase() {
    RemoveInputHandlers();
    // The worker part outlives the control part; its actions stop while the
    // control part still exists.
    Clear();
}

void CScreenBase::Destroy() {
    THolder<CScreenBase> self(this);
    // Set before anything else so that TakesDialogResults turns false and dialogs closing after
    // this see their opener closing.
    m_closing = true;
    const THolder<CScreenBase> opener = m_openerScreen ? m_openerScreen : m_ownerScreen;
    if (CScreenManager::Instance().IsClosingAll() || (opener && opener->m_closing)) GetDestroyEvent().Clear();
    RemoveInputHandlers();
    Clear();
    CScreenManager::Instance().RemoveScreen(self);
    THolder<CScene> scene = GetScene();
    // Only a top-level screen owns its scene; a child leaves the shared scene in place for its
    // owner.
    if (scene && !m_ownerScreen) {
        CDevice::Instance().RemoveLayer(scene);
        scene->Clear();
        SetScene(nullptr);
    }
    CControlBase::Destroy();
    // Owner and opener are dropped last, so they stay held while the tree is destroyed.
    m_ownerScreen = nullptr;
    m_openerScreen = nullptr;
}

bool CScreenBase::TakesDialogResults() const {
    return !m_closing && !CScreenManager::Instance().IsClosingAll();
}

void CScreenBase::OnCreate() {
    CControlBase::OnCreate();
    AddCharHandler(MakeDelegate(this, &CScreenBase::OnChar));
    AddKeyHandler(MakeDelegate(this, &CScreenBase::OnKey));
}

void CScreenBase::Update(const float& dt) {
    CControlBase::Update(dt);
    CActionWorker::Update(dt);
}

void CScreenBase::FireShown() { m_shownEvent.Invoke(THolder<CControlBase>(this)); }

void CScreenBase::FireHidden() { m_hiddenEvent.Invoke(THolder<CControlBase>(this)); }

void CScreenBase::Show() {
    QueueAction(CAnimationWaitAction::Create(THolder<CAnimation>(this),
                                             MakeDelegate(this, &CScreenBase::PlayShowAnimation), false, false,
                                             1.0f));
    QueueAction(CreateExecuteAction(MakeDelegate(this, &CScreenBase::FireShown)));
}

void CScreenBase::Hide() {
    QueueAction(CAnimationWaitAction::Create(THolder<CAnimation>(this),
                                             MakeDelegate(this, &CScreenBase::PlayHideAnimation), false, false,
                                             1.0f));
    QueueAction(CreateExecuteAction(MakeDelegate(this, &CScreenBase::FireHidden)));
}

}  // namespace Core::UI
