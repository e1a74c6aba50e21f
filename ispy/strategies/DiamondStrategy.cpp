/*
 * Runs the diamond bonus. Init keeps five of the level's diamonds on a regular level and none on
 * other levels. Each BE_DiamondFound starts its own chain of board actions for that diamond: it
 * flies to m_flyTarget, OnDiamondArrived bursts, fades and shows a bonus pop-up, a short wait
 * follows, and RemoveDiamond takes it out of the scene. No state is kept for a single diamond, so
 * the chains run side by side.
 */
#include "ispy/strategies/DiamondStrategy.h"

#include "anims/hud/BonusPopups.h"
#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"
#include "core/particles/PlayParticle2Action.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/DoNothingStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/tree/Delegate.h"
#include "game/profile/ProfileManager.h"
#include "ispy/BoardEvent.h"
#include "ispy/ISpyBoard.h"
#include "ispy/NamedFlyPath.h"
#include "ispy/ObjectKinds.h"
#include "ispy/RandomThinning.h"
#include "core/tree/ScreenCentre.h"

namespace ISpy {

namespace {

constexpr int RegularLevel = 0;
constexpr int BurstLayer = 2600;

}  // namespace

std::vector<int> CDiamondStrategy::GetEvents() { return {BE_DiamondFound}; }

bool CDiamondStrategy::Init() {
    // Level type 0 keeps RegularLevelDiamonds (5); every other type keeps 0.
    m_keep = GetBoard()->GetLevelType() == RegularLevel ? RegularLevelDiamonds : 0;
    // The rule stays attached only when ThinOutObjects reports more than zero diamonds.
    return ThinOutObjects(*GetBoard(), Kinds::Diamond, m_keep) > 0;
}

void CDiamondStrategy::OnEvent(int code, const CBoardValueData& value) {
    if (code == BE_DiamondFound && value.object) OnDiamondFound(value.object);
}

void CDiamondStrategy::OnDiamondFound(const ObjectHolder& diamond) {
    // It is raised to layer 2600 before the flight so it moves above the level's objects.
    diamond->SetLayer(FlightLayer);
    // Each diamond has its own chain, so several may be under way at once.
    auto flight = Core::CFlyAction::Create(diamond, FlightSeconds,
                                           MakeNamedFlyPath("DiamondMove", diamond->GetPosition(), m_flyTarget),
                                           Core::MakeDoNothingStrategy<Core::Vector2>(),
                                           Core::MakeDoNothingStrategy<float>(), Core::MakeDoNothingStrategy<float>(),
                                           false);
    auto arrived = Core::CreateExecuteAction(Core::MakeDelegate(this, &CDiamondStrategy::OnDiamondArrived), diamond);
    auto linger = Core::CWaitAction::Create(LingerSeconds);
    auto remove = Core::CreateExecuteAction(Core::MakeDelegate(this, &CDiamondStrategy::RemoveDiamond), diamond);
    // The chain is flight, then arrived, then a 0.3 s linger, then remove. Only its head is run;
    // AddNext starts the rest in turn.
    flight->AddNext(arrived);
    arrived->AddNext(linger);
    linger->AddNext(remove);
    GetBoard()->RunAction(flight);
}

void CDiamondStrategy::OnDiamondArrived(ObjectHolder diamond) {
    CISpyBoard* board = GetBoard();
    // With no scene the burst is skipped, but the fade and the pop-up still run.
    if (const auto& scene = board->GetScene())
        board->RunAction(Core::CPlayParticle2Action::Create(scene, "diamondBlow", Core::Vector2(0, 0), BurstLayer, 0.5f));
    board->RunAction(Core::CreateFadeAction(diamond, FadeSeconds, Core::MakeLineStrategy(1.0f, 0.0f), false));

    // Once every room is open a diamond has nothing left to open: it pays money.
    const bool pays = CProfileManager::Instance().AllRoomsOpened();
    Core::THolder<Core::CAnimation> popup;
    if (pays)
        popup = Anims::CdiamondMoneyBonusAnim::Create();
    else
        popup = Anims::CdiamondBonusAnim::Create();
    // The pop-up lives in the overlay, so the scene-coordinate target is shifted by ScreenCentre;
    // a target exactly at ScreenCentre lands at (0, 0).
    popup->SetPosition(m_flyTarget - Core::ScreenCentre);
    // The pop-up destroys itself when it stops, so nothing else has to remove it.
    popup->SetDestroyOnStop(true);
    popup->Play();
    // Without an overlay the pop-up plays but is never attached.
    if (const auto overlay = board->GetOverlay()) overlay->AddChild(popup);
    // Money is paid only on the branch that showed the money pop-up.
    if (pays) board->SendEvent(BE_AddMoney, CBoardValueData(Money));
}

void CDiamondStrategy::RemoveDiamond(ObjectHolder diamond) {
    if (const auto& scene = GetBoard()->GetScene()) scene->DetachObject(diamond);
}

}  // namespace ISpy
