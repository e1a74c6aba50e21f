/*
 * Runs one tutorial hint at a time through show, close and fade-out. ShowHelp builds the scroll
 * and optional arrow and starts a wait that ends in AllowClose; OnKey turns a later left click
 * into CloseHelp, which fades the parts, and OnHideFinished destroys them at the end of that fade.
 * Shown numbers go into the current player's ShownHints set, and the check box's state goes into
 * the player's ShowTutorial option. The waits, animations and fades all run on this worker, so its
 * Clear stops every one of them.
 */
#include "hub/CastleHelpStrategy.h"

#include <cmath>

#include "core/actions/AnimationWaitAction.h"
#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"
#include "core/input/InputManager.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/sound/SoundActions.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "game/profile/ProfileManager.h"

namespace {

// The key code that OnKey treats as a left click.
constexpr Core::Input::Key kLeftButton = 1;
// The arrow's angle steps: an eighth of a turn.
constexpr float kArrowAngleStep = 0.785f;

}  // namespace

CCastleHelpStrategy::~CCastleHelpStrategy() = default;

// Stop removes this same handler, so the two calls are paired.
bool CCastleHelpStrategy::Start(Core::THolder<Core::UI::CControlBase> owner) {
    m_owner = std::move(owner);
    Core::CInputManager::Instance().GetKeyEvent().Add(Core::MakeDelegate(this, &CCastleHelpStrategy::OnKey));
    return true;
}

void CCastleHelpStrategy::Stop() {
    Core::CInputManager::Instance().GetKeyEvent().Remove(Core::MakeDelegate(this, &CCastleHelpStrategy::OnKey));
    m_owner = nullptr;
}

bool CCastleHelpStrategy::WasHintShown(std::int32_t number) const { return CurrentPlayer().ShownHints.count(number) != 0; }

void CCastleHelpStrategy::MarkHintShown(std::int32_t number) { CurrentPlayer().ShownHints.insert(number); }

// Only the scroll is hit-tested, never the arrow; with no scroll the answer is false.
bool CCastleHelpStrategy::IsPointOnHelp(const Core::Vector2& point) const {
    Core::Vector2 at = point;
    return m_scroll && m_scroll->HitTest(at);
}

void CCastleHelpStrategy::DropParts() {
    if (m_arrow) m_arrow->Destroy();
    if (m_scroll) m_scroll->Destroy();
    m_arrow = nullptr;
    m_scroll = nullptr;
}

// A ticked box means hints off, so the option is its negation. With no scroll the option stays as
// it was.
void CCastleHelpStrategy::StoreTutorialOption() {
    if (!m_scroll) return;
    CurrentPlayer().ShowTutorial = !m_scroll->GetCheckWithText()->GetCheckBox()->IsChecked();
}

void CCastleHelpStrategy::ShowHelp(std::int32_t number, Core::Vector2 position, bool withArrow) {
    if (WasHintShown(number)) return;
    // With tutorials off the number is still marked, so it won't appear even if tutorials are
    // turned back on.
    if (!CurrentPlayer().ShowTutorial) {
        MarkHintShown(number);
        m_currentHint = -1;
        return;
    }

    // A hint on screen (or fading out) gives way at once; a fade-out
    // dropped here never ends, so nothing is fading any more.
    if (m_currentHint != -1) MarkHintShown(m_currentHint);
    DropParts();
    Clear();
    m_closingHint = -1;

    // Clicks may close the hint only after CloseDelay seconds, when the wait's follow-up step
    // calls AllowClose.
    m_mayClose = false;
    Core::THolder<Core::CActionBase> wait = RunAction(Core::CWaitAction::Create(CloseDelay));
    wait->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CCastleHelpStrategy::AllowClose)));

    m_currentHint = number;
    Core::PlaySound(ShowSound, false, 0.0f);

    if (withArrow) {
        m_arrow = Anims::CtutorialArrowAnim::Create();
        m_arrow->SetPosition(position);
        m_arrow->SetLayer(Layer);
        // The arrow plays its appear animation, and PlayLoop starts once that animation ends.
        Core::THolder<Core::CActionBase> appear = RunAction(Core::CAnimationWaitAction::Create(
            m_arrow, Core::MakeDelegate(m_arrow.Get(), &Anims::CtutorialArrowAnim::PlayAppear), false, false, 1.0f));
        appear->AddNext(
            Core::CreateExecuteAction(Core::MakeDelegate(m_arrow.Get(), &Anims::CtutorialArrowAnim::PlayLoop)));
    }

    // The scroll starts transparent and fades in over FadeTime.
    m_scroll = Anims::CtutorialScrollAnim::Create();
    m_scroll->SetAlpha(0);
    m_scroll->SetPosition(position);
    m_scroll->SetLayer(Layer);
    // The box always starts unticked, so closing without ticking it sets ShowTutorial back to
    // true.
    m_scroll->GetCheckWithText()->GetCheckBox()->SetChecked(false);
    // OnKey ignores clicks for this hint, so its click-here prompt is hidden.
    if (number == UnclosableHint) m_scroll->GetClickHereLabel()->SetAlpha(0);
    RunAction(Core::CreateFadeAction(m_scroll, FadeTime, Core::MakeLineStrategy(0.0f, 1.0f), false));
    Core::THolder<Core::CLabel> text = m_scroll->GetTextLabel();
    text->SetWrapWidth(TextWrapWidth);
    // The text is key tutorial_<number> of section Help, for example tutorial_14 for the
    // first-sale hint.
    text->SetText(Core::GetText(Core::Format(std::wstring(L"tutorial_{0}"), number), L"Help"));

    // The scroll lies beside the arrow, on the side of the screen's centre.
    const float sx = position.x > 0 ? -1.0f : 1.0f;
    const float sy = position.y > 0 ? -1.0f : 1.0f;
    // The quadrant numbers the direction: sx>0 and sy>0 gives 0, sx<0 and sy>0 gives 1, both
    // negative gives 2, sx>0 and sy<0 gives 3. For example, position (200, -100) gives sx -1, sy 1
    // and quadrant 1, so the angle is 3 × 0.785 = 2.355. A coordinate of exactly 0 counts as
    // negative.
    const int quadrant = sx > 0 ? (sy > 0 ? 0 : 3) : (sy > 0 ? 1 : 2);
    if (m_arrow) {
        m_arrow->SetAngle(static_cast<float>(2 * quadrant + 1) * kArrowAngleStep);
        const Core::Rect arrow = m_arrow->GetBounds();
        const Core::Rect scroll = m_scroll->GetBounds();
        // The scroll is offset past the arrow's full size plus a quarter of its own height (1/2.7
        // of its width for x), floored. For example, y -100, arrow 50 high, scroll 200 high and sy
        // 1 give floor(-100 + 50 + 50) = 0.
        const float y = std::floor(position.y + sy * std::fabs(arrow.GetHeight()) +
                                   sy * std::fabs(scroll.GetHeight()) / 4.0f);
        const float x = std::floor(position.x + sx * std::fabs(arrow.GetWidth()) +
                                   sx * std::fabs(scroll.GetWidth()) / 2.7f);
        m_scroll->SetPosition(x, y);
        if (m_owner) m_owner->AddChild(m_arrow);
    } else {
        // Without an arrow the scroll sits at the owner's origin, whatever position was passed.
        m_scroll->SetPosition(0, 0);
    }
    // With no owner the parts are made but never joined to a tree. The scroll is added both as a
    // child and as a control, while the arrow is only a child.
    if (m_owner) {
        m_owner->AddChild(m_scroll);
        m_owner->AddControl(m_scroll);
    }
}

void CCastleHelpStrategy::OnKey(Core::Input::Key key) {
    // The unclosable hint, and any hint during its first CloseDelay seconds, ignore clicks.
    if (m_currentHint == UnclosableHint || !m_mayClose) return;
    if (key != kLeftButton || m_currentHint == -1 || !m_scroll) return;
    Core::Vector2 mouse = Core::CInputManager::Instance().GetMousePos();
    // A click on the check box only toggles it and leaves the hint open.
    if (m_scroll->GetCheckWithText()->HitTest(mouse)) return;
    CloseHelp();
}

void CCastleHelpStrategy::CloseHelp() {
    if (m_currentHint == -1) return;
    if (m_currentHint == FirstSaleHint)
        if (auto* market = dynamic_cast<IMarketOwner*>(m_owner.Get())) market->StartMarketFirstSale();
    MarkHintShown(m_currentHint);
    if (m_scroll) {
        // The option is read now and again when the fade ends, so the later read wins.
        StoreTutorialOption();
        Core::THolder<Core::CActionBase> fade =
            RunAction(Core::CreateFadeAction(m_scroll, FadeTime, Core::MakeLineStrategy(1.0f, 0.0f), false));
        // The hint number is passed along to OnHideFinished, which doesn't use it.
        fade->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CCastleHelpStrategy::OnHideFinished),
                                                m_currentHint));
    }
    if (m_arrow) {
        RunAction(Core::CAnimationWaitAction::Create(
            m_arrow, Core::MakeDelegate(m_arrow.Get(), &Anims::CtutorialArrowAnim::PlayDisappear), false, false,
            1.0f));
    }
    // m_currentHint becomes -1 here, which lets OnHideFinished tell whether a new hint has taken
    // over the parts since.
    m_closingHint = m_currentHint;
    m_currentHint = -1;
}

void CCastleHelpStrategy::OnHideFinished(std::int32_t) {
    // A hint shown meanwhile owns the parts now.
    if (m_currentHint != -1) return;
    StoreTutorialOption();
    DropParts();
    m_closingHint = -1;
}
