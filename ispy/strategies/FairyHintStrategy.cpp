/*
 * Runs the fairy bonus. Init keeps one fairy on a regular level and none on other levels, and
 * never drops the rule. Each BE_FairyFound picks the next unfound item and chains board actions: a
 * flight to the item, clearing its found flag, sending BE_ItemClicked for it, a flight to
 * ExitPoint, and then RemoveFairy. m_fairy follows only the latest fairy, while each chain carries
 * its own.
 */
#include "ispy/strategies/FairyHintStrategy.h"

#include "core/actions/ExecuteAction.h"
#include "core/particles/PlayParticle2Action.h"
#include "core/paths/DoNothingStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/tree/Delegate.h"
#include "ispy/ActionOnBoardValue.h"
#include "ispy/BoardEvent.h"
#include "ispy/ISpyBoard.h"
#include "ispy/NamedFlyPath.h"
#include "ispy/ObjectKinds.h"
#include "ispy/RandomThinning.h"

namespace ISpy {

namespace {

constexpr int RegularLevel = 0;

// Builds one leg of the trip: FlightSeconds (3 s) along the named path, with its three extra
// strategies doing nothing.
Core::THolder<Core::CFlyAction> Flight(const CFairyHintStrategy::ObjectHolder& fairy, const char* path,
                                       const Core::Vector2& from, const Core::Vector2& to) {
    return Core::CFlyAction::Create(fairy, CFairyHintStrategy::FlightSeconds, MakeNamedFlyPath(path, from, to),
                                    Core::MakeDoNothingStrategy<Core::Vector2>(), Core::MakeDoNothingStrategy<float>(),
                                    Core::MakeDoNothingStrategy<float>(), false);
}

}  // namespace

std::vector<int> CFairyHintStrategy::GetEvents() { return {BE_FairyFound}; }

bool CFairyHintStrategy::Init() {
    const int keep = GetBoard()->GetLevelType() == RegularLevel ? 1 : 0;
    ThinOutObjects(*GetBoard(), Kinds::FairyHint, keep);
    // Unlike the diamond rule, this one stays attached even when no fairy is left.
    return true;
}

void CFairyHintStrategy::OnEvent(int code, const CBoardValueData& value) {
    if (code == BE_FairyFound && value.object) OnFairyFound(value.object);
}

void CFairyHintStrategy::OnFairyFound(const ObjectHolder& fairy) {
    // The fairy is recorded before the target check, so a fairy with nothing to find still counts
    // as the current one.
    m_fairy = fairy;
    fairy->SetLayer(FlightLayer);
    CISpyBoard* board = GetBoard();
    const ObjectHolder target = board->PickObject(false, false);
    if (!target) return;  // nothing left to find: the fairy stays where it is
    // Taken at once, so neither a click nor another pick finds it meanwhile.
    target->SetFound(true);

    // Each flight carries its own fairy, so two flights never remove each other's.
    auto toTarget = Flight(fairy, "FairyMove", fairy->GetPosition(), target->GetPosition());
    auto clear = Core::CreateExecuteAction(Core::MakeDelegate(this, &CFairyHintStrategy::ClearFound), target);
    auto find = MakeActionOnBoardValue(board, BE_ItemClicked, CBoardValueData(target));
    auto away = Flight(fairy, "FairyOutMove", target->GetPosition(), ExitPoint);
    auto remove = Core::CreateExecuteAction(Core::MakeDelegate(this, &CFairyHintStrategy::RemoveFairy), fairy);
    // clear runs just before find, so the BE_ItemClicked that find sends sees an item not yet
    // marked found.
    toTarget->AddNext(clear);
    clear->AddNext(find);
    find->AddNext(away);
    away->AddNext(remove);
    board->RunAction(toTarget);

    // One trail lasting 2 × FlightSeconds = 6 s covers both legs. It is skipped when the fairy has
    // no view.
    if (fairy->GetView())
        board->RunAction(Core::CPlayParticle2Action::Create(fairy->GetView(), "fairyfly", Core::Vector2(0, 0), -1,
                                                            2 * FlightSeconds));
}

void CFairyHintStrategy::ClearFound(ObjectHolder target) { target->SetFound(false); }

void CFairyHintStrategy::RemoveFairy(ObjectHolder fairy) {
    if (const auto& scene = GetBoard()->GetScene()) scene->DetachObject(fairy);
    // m_fairy is cleared only when it is this same fairy, so an older flight that ends later
    // leaves a newer fairy tracked.
    if (m_fairy.Get() == fairy.Get()) m_fairy = nullptr;
}

}  // namespace ISpy
