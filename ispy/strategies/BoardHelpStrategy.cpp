/*
 * Runs the level tutorial. OnEvent and Update pick step numbers from board events, the player's
 * completed levels and the item clicks counted. ShowStep builds the scroll and arrow on the
 * board's help worker and locks the board. A left click passes through OnKey to CloseStep, whose
 * fade ends in OnStepClosed; that call unlocks the board and destroys the pieces. m_currentStep is
 * -1 while no step is open. The help worker's chains call back into this object, which is why
 * OnDetach clears them.
 */
#include "ispy/strategies/BoardHelpStrategy.h"

#include <cmath>
#include <string>

#include "anims/hud/TutorialPictures.h"
#include "core/actions/AnimationWaitAction.h"
#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"
#include "core/input/InputManager.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/sound/SoundActions.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "core/tree/Delegate.h"
#include "game/profile/ProfileManager.h"
#include "ispy/BoardEvent.h"
#include "ispy/BoardState.h"
#include "ispy/ISpyBoard.h"
#include "ispy/ObjectKinds.h"
#include "core/tree/ScreenCentre.h"

namespace ISpy {

namespace {

// The level type and the key code that this rule compares against.
constexpr int RegularLevel = 0;
constexpr int LeftButton = 1;

// Steps 5, 8, 4, 6 and 9 show an icon beside the text; any other step gets none, and its text
// wraps wider.
Core::THolder<Core::CContainer> IconOf(int step) {
    switch (step) {
        case 5: return Anims::CRainbowFishIcon::Create();
        case 8: return Anims::CTimerIcon::Create();
        case 4:
        case 6:
        case 9: return Anims::CGemIcon::Create();
        default: return {};
    }
}

}  // namespace

CBoardHelpStrategy::CBoardHelpStrategy(Core::Vector2 anchor, Core::Vector2 hintButton,
                                       Core::THolder<Core::UI::CControlBase> screen)
    : m_anchor(anchor), m_hintButton(hintButton), m_screen(std::move(screen)) {}

// Asks for every board event; OnEvent sorts them itself.
std::vector<int> CBoardHelpStrategy::GetEvents() { return {BE_Any}; }

bool CBoardHelpStrategy::Init() {
    // OnDetach removes a delegate built the same way, which must match this one for the removal to
    // work.
    Core::CInputManager::Instance().GetKeyEvent().Add(Core::MakeDelegate(this, &CBoardHelpStrategy::OnKey));
    return true;
}

void CBoardHelpStrategy::OnDetach() {
    Core::CInputManager::Instance().GetKeyEvent().Remove(Core::MakeDelegate(this, &CBoardHelpStrategy::OnKey));
    ReleaseFish();
    // The help worker runs on after the rules go: its chains call back here.
    if (CISpyBoard* board = GetBoard()) board->GetHelpWorker().Clear();
    // The screen holds this rule; holding it back would keep both alive.
    m_screen = nullptr;
}

// The flag is cleared before the event is sent, so each owed release is sent only once.
void CBoardHelpStrategy::ReleaseFish() {
    if (!m_fishReleaseOwed) return;
    m_fishReleaseOwed = false;
    if (CISpyBoard* board = GetBoard()) board->SendEvent(BE_Code35, CBoardValueData());
}

// Both helpers work on the current player's ShownHints set, so the seen steps last beyond the
// level.
bool CBoardHelpStrategy::WasStepSeen(int step) { return CurrentPlayer().ShownHints.count(step) != 0; }

void CBoardHelpStrategy::MarkStepSeen(int step) { CurrentPlayer().ShownHints.insert(step); }

bool CBoardHelpStrategy::ShowStep(int step, Core::Vector2 position, bool withArrow) {
    if (WasStepSeen(step)) return false;
    // With the tutorial off, the step is only recorded as seen and nothing shows.
    if (!CurrentPlayer().ShowTutorial) {
        MarkStepSeen(step);
        m_currentStep = -1;
        return false;
    }
    CISpyBoard* board = GetBoard();
    MarkStepSeen(step);
    // The event carries the step number as its float value.
    board->SendEvent(BE_Code39, CBoardValueData(static_cast<float>(step)));
    if (step == FishStep) m_fishReleaseOwed = true;

    // A step on screen gives way at once; its closing never runs.
    if (m_arrow) m_arrow->Destroy();
    if (m_scroll) m_scroll->Destroy();

    Core::CActionWorker& help = board->GetHelpWorker();
    // Clearing the worker drops the old step's chains and grace timer. m_ready stays false until
    // the new timer ends, so a click within GraceSeconds does not close the new step.
    help.Clear();
    m_ready = false;
    auto grace = Core::CWaitAction::Create(GraceSeconds);
    grace->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CBoardHelpStrategy::SetReady)));
    help.RunAction(grace);

    m_arrow = nullptr;
    m_currentStep = step;
    // OnStepClosed is the only place that removes this lock.
    board->AddLock(BL_Strategies);

    // position is relative to the screen centre; p is in screen points.
    const Core::Vector2 p = position + Core::ScreenCentre;
    Core::PlaySound("Tutorial", false, 0.0f);

    if (withArrow) {
        m_arrow = Anims::CtutorialArrowAnim::Create();
        m_arrow->SetPosition(p);
        m_arrow->SetLayer(Layer);
        auto appear = Core::CAnimationWaitAction::Create(
            m_arrow, Core::MakeDelegate(m_arrow.Get(), &Anims::CtutorialArrowAnim::PlayAppear), false, false, 1.0f);
        appear->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(m_arrow.Get(), &Anims::CtutorialArrowAnim::PlayLoop)));
        help.RunAction(appear);
    }

    m_scroll = Anims::CtutorialScrollAnim::Create();
    m_scroll->SetPosition(p);
    m_scroll->SetLayer(Layer);
    m_scroll->GetCheckWithText()->GetCheckBox()->SetChecked(false);
    // The scroll starts transparent and fades in over FadeSeconds on the help worker.
    m_scroll->SetAlpha(0);

    const Core::THolder<Core::CContainer> icon = IconOf(step);
    if (icon) m_scroll->GetIconPlace()->AddChild(icon);
    help.RunAction(Core::CreateFadeAction(m_scroll, FadeSeconds, Core::MakeLineStrategy(0.0f, 1.0f), false));

    const Core::THolder<Core::CLabel> text = m_scroll->GetTextLabel();
    // With an icon, the text narrows to 200 and moves 40 to the right to make room.
    text->SetWrapWidth(icon ? 200.0f : 300.0f);
    if (icon) text->SetPosition(text->GetPosition() + Core::Vector2(40, 0));
    // The text key is "tutorial_" followed by the step number, in the "Help" table; step 7 reads
    // "tutorial_7".
    text->SetText(Core::GetText(Core::Format(std::wstring(L"tutorial_{0}"), step), L"Help"));

    const auto& scene = board->GetScene();
    if (withArrow) {
        // The angle is set before the bounds are read, so the scroll is placed using the slanted
        // arrow's size.
        m_arrow->SetAngle(ArrowAngleAt(p));
        const Core::Rect arrow = m_arrow->GetBounds();
        const Core::Rect scroll = m_scroll->GetBounds();
        m_scroll->SetPosition(ScrollBesideArrow(p, {arrow.GetWidth(), arrow.GetHeight()},
                                                {scroll.GetWidth(), scroll.GetHeight()}));
        if (scene) scene->AddChild(m_arrow);
    } else {
        // Steps 26 and 27 stand at ZoneStepPlace; every other step without an arrow stands at the
        // screen centre.
        m_scroll->SetPosition(step == 26 || step == 27 ? ZoneStepPlace() : Core::ScreenCentre);
    }

    if (scene) scene->AddChild(m_scroll);
    if (m_screen) m_screen->AddControl(m_scroll);
    return true;
}

// Quadrant 0 is left of and above the centre, 1 right and above, 2 right and below, 3 left and
// below. The angle is (2q+1) × ArrowAngleStep, so a point right of and below the centre gives 5 ×
// 0.785 = 3.925.
float CBoardHelpStrategy::ArrowAngleAt(Core::Vector2 p) {
    const bool right = p.x > Core::ScreenCentre.x, below = p.y > Core::ScreenCentre.y;
    const int quadrant = !right ? (!below ? 0 : 3) : (!below ? 1 : 2);
    return static_cast<float>(2 * quadrant + 1) * ArrowAngleStep;
}

// Each sign sends the scroll towards the centre. For p = (100, 100) left of and above the centre,
// an arrow of 80 × 60 and a scroll of 270 × 200 give x = 100 + 80 + 100 = 280 and y = 100 + 60 +
// 50 = 210.
Core::Vector2 CBoardHelpStrategy::ScrollBesideArrow(Core::Vector2 p, Core::Vector2 arrow, Core::Vector2 scroll) {
    const float sx = p.x > Core::ScreenCentre.x ? -1.0f : 1.0f;
    const float sy = p.y > Core::ScreenCentre.y ? -1.0f : 1.0f;
    return {std::floor(p.x + sx * arrow.x + sx * scroll.x / 2.7f), std::floor(p.y + sy * arrow.y + sy * scroll.y / 4)};
}

Core::Vector2 CBoardHelpStrategy::ZoneStepPlace() { return {256, 192}; }

// A ticked box turns the tutorial off for the player. m_currentStep turns -1 at once, so
// OnStepClosed can tell whether a new step opened during the fade.
void CBoardHelpStrategy::CloseStep() {
    ReleaseFish();
    CISpyBoard* board = GetBoard();
    Core::CActionWorker& help = board->GetHelpWorker();
    if (m_scroll) {
        CurrentPlayer().ShowTutorial = !m_scroll->GetCheckWithText()->GetCheckBox()->IsChecked();
        auto fade = Core::CreateFadeAction(m_scroll, FadeSeconds, Core::MakeLineStrategy(1.0f, 0.0f), false);
        fade->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CBoardHelpStrategy::OnStepClosed),
                                                m_currentStep));
        help.RunAction(fade);
    }
    if (m_arrow)
        help.RunAction(Core::CAnimationWaitAction::Create(
            m_arrow, Core::MakeDelegate(m_arrow.Get(), &Anims::CtutorialArrowAnim::PlayDisappear), false, false,
            1.0f));
    // After the hint step closes, the next IsOverTutorial call answers false whatever the point.
    if (m_currentStep == HintStep) m_passNext = true;
    m_currentStep = -1;
}

void CBoardHelpStrategy::OnStepClosed(int) {
    if (m_currentStep != -1) return;  // a new step shows meanwhile
    GetBoard()->RemoveLock(BL_Strategies);
    // Let go as well, so that the next step does not destroy them again.
    if (m_arrow) m_arrow->Destroy();
    if (m_scroll) m_scroll->Destroy();
    m_arrow = nullptr;
    m_scroll = nullptr;
}

void CBoardHelpStrategy::SetReady() { m_ready = true; }

void CBoardHelpStrategy::OnKey(Core::Input::Key key) {
    // Nothing happens during the grace second, for other keys, or while no step is open.
    if (!m_ready || key != LeftButton || m_currentStep < 0 || !m_scroll) return;
    // A click on the check box only ticks it.
    if (m_scroll->GetCheckWithText()->HitTest(Core::CInputManager::Instance().GetMousePos())) return;
    CloseStep();
}

bool CBoardHelpStrategy::IsOverTutorial(Core::Vector2 point) {
    if (m_passNext) {
        m_passNext = false;
        return false;
    }
    return m_scroll && m_scroll->HitTest(point);
}

// Idle time counts only in the player's first regular level before any item click. After
// IdleSeconds, step 2 is offered at the hint button on each update, and ShowStep returns at once
// after the first showing.
void CBoardHelpStrategy::Update(float dt) {
    if (CurrentPlayer().RegularLevelsCompleted != 0 || m_itemsCounted != 0) return;
    m_idleTime += dt;
    if (m_idleTime >= IdleSeconds) ShowStep(2, m_hintButton, true);
}

// The checks run in order on every event, so one event can call ShowStep several times, and a
// later step replaces an earlier one on screen. The item-count checks run on any event, not only
// clicks; the seen marks keep each step from showing twice.
void CBoardHelpStrategy::OnEvent(int code, const CBoardValueData& value) {
    CPlayerProfile& player = CurrentPlayer();
    const int levels = player.RegularLevelsCompleted;
    const Core::Vector2 middle(0, 0);

    if (code == BE_RainbowFishClicked) MarkStepSeen(FishStep);
    if (code == BE_Code34) ShowStep(FishStep, value.point, true);
    if (code == BE_LevelStarted) {
        if (levels == 0) ShowStep(1, m_anchor, true);
        if (levels == 1) ShowStep(5, middle, false);
        if (levels == 2 && player.RelaxedMode) ShowStep(8, middle, false);
        // Step 9 comes five completed levels after the last diamond level, while the player has
        // opened fewer rooms than the profile manager's name list has entries.
        if (levels - player.LastDiamondLevel == 5 &&
            static_cast<int>(player.OpenedRooms.size()) < CProfileManager::Instance().CountNameListEntries())
            ShowStep(9, middle, false);
    }
    if (code == BE_ItemClicked) ++m_itemsCounted;
    // Step 27 is tried only if 25 was seen before; 26 is always tried. Afterwards 25 and 27 count
    // as seen, and m_zoneStepDone stops the closed-zone steps 28 and 29.
    if (code == BE_Code37) {
        if (WasStepSeen(25)) ShowStep(27, middle, false);
        ShowStep(26, middle, false);
        MarkStepSeen(25);
        MarkStepSeen(27);
        m_zoneStepDone = true;
    }
    if (levels == 1 && m_itemsCounted == 5) ShowStep(2, m_hintButton, true);
    // In the first level, the sixth counted item marks 26 seen and points step 25 at a closed
    // zone.
    if (levels == 0 && m_itemsCounted == 6) {
        MarkStepSeen(26);
        ShowStepAtClosedZone(25);
    }
    if (levels == 1) {
        // Step 6 points at the first diamond and marks 4 seen, so the diamond-found step 4 does
        // not follow it.
        if (m_itemsCounted == 9 && !WasStepSeen(4)) {
            ShowStepAtFirstDiamond(6);
            MarkStepSeen(4);
        } else if (m_itemsCounted == 12 && !m_zoneStepDone) {
            ShowStepAtClosedZone(28);
        }
    }
    if (levels == 2 && m_itemsCounted == 12 && !m_zoneStepDone) ShowStepAtClosedZone(29);
    if (m_itemsCounted == 10 && !player.CatalogFound) ShowStepAtFirstCatalogObject(23);
    if (code == BE_HintRequested) MarkStepSeen(2);
    // Only in the first two regular levels.
    if (levels >= 0 && levels <= 1) {
        if (code == BE_HintRequested && GetBoard()->GetLevelType() == RegularLevel) {
            ShowStep(HintStep, m_anchor, true);
            MarkStepSeen(2);
        }
        if (code == BE_DiamondFound && value.object) {
            // The diamond's position is made relative to the centre, as ShowStep expects.
            ShowStep(4, value.object->GetPosition() - Core::ScreenCentre, true);
            MarkStepSeen(6);
        }
    }
    if (code == BE_HalfTimePassed) ShowStep(7, value.point, true);
}

// Without a target nothing shows, and the step stays unseen.
void CBoardHelpStrategy::ShowStepAt(int step, const Core::THolder<CISpyGameObject>& target) {
    if (target) ShowStep(step, target->GetPosition() - Core::ScreenCentre, true);
}

void CBoardHelpStrategy::ShowStepAtFirstOfKind(int step, const char* kind) {
    const auto& scene = GetBoard()->GetScene();
    if (!scene) return;
    const auto found = scene->CollectObjectsWith(kind);
    if (!found.empty()) ShowStepAt(step, found.front());
}

void CBoardHelpStrategy::ShowStepAtFirstDiamond(int step) { ShowStepAtFirstOfKind(step, Kinds::Diamond); }

void CBoardHelpStrategy::ShowStepAtFirstCatalogObject(int step) { ShowStepAtFirstOfKind(step, Kinds::Catalog); }

void CBoardHelpStrategy::ShowStepAtClosedZone(int step) {
    const auto& scene = GetBoard()->GetScene();
    if (!scene) return;
    const auto zones = scene->CollectObjectsWith(Kinds::ZoneOff);
    if (zones.empty()) return;
    // The last closed zone that is no item, shadow or diamond; else the first.
    Core::THolder<CISpyGameObject> target = zones.front();
    // The search runs from the end of the list, so the last such zone wins.
    for (auto it = zones.rbegin(); it != zones.rend(); ++it) {
        const auto& zone = *it;
        if (!zone->HasAttribute(Kinds::Item) && !zone->HasAttribute(Kinds::Shadow) &&
            !zone->HasAttribute(Kinds::Diamond)) {
            target = zone;
            break;
        }
    }
    ShowStepAt(step, target);
}

}  // namespace ISpy
