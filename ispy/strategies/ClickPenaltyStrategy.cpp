/*
 * Counts wrong clicks in a timed window and, when enough pile up inside it, runs a penalty that
 * takes the mouse away. OnEvent counts BE_WrongClick and BE_FoundItemClicked on real objects, and
 * an item click restarts the window through Init. Update runs the window timer, fires
 * BE_ClickPenalty and StartPenalty, and warps the system mouse onto the blocked-cursor figure each
 * frame while m_mover exists. EndPenalty, reached from the spiral's end or from OnDetach, tears
 * the figure down, restores a cursor and lifts the board input lock. OnLevelWon turns the two
 * per-level flags into trophy progress.
 */
#include "ispy/strategies/ClickPenaltyStrategy.h"

#include "anims/hud/Cursors.h"
#include "core/actions/ExecuteAction.h"
#include "core/input/InputManager.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/DoNothingStrategy.h"
#include "core/paths/DoSpiralStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/render/Device.h"
#include "core/sound/GameSound.h"
#include "core/sound/SoundActions.h"
#include "core/tree/Delegate.h"
#include "game/profile/ProfileManager.h"
#include "game/trophies/Trophies.h"
#include "ispy/BoardEvent.h"
#include "ispy/BoardState.h"
#include "ispy/ISpyBoard.h"
#include "ispy/ObjectKinds.h"
#include "platform/ScreenSize.h"

namespace ISpy {

namespace {

constexpr const char* WrongClickSound = "Wrongmove ";

}  // namespace

std::vector<int> CClickPenaltyStrategy::GetEvents() {
    return {BE_WrongClick, BE_FoundItemClicked, BE_ItemClicked, BE_LevelComplete};
}

bool CClickPenaltyStrategy::Init() {
    // Called again on each item click and when the window expires. It clears only the count and
    // the timer, never m_penaltyGiven or m_wrongClickSeen.
    m_wrongClicks = 0;
    m_windowTime = 0;
    // Decoded with the level, not at the first wrong click.
    Core::CGameSound::Instance().Preload(WrongClickSound);
    return true;
}

void CClickPenaltyStrategy::OnEvent(int code, const CBoardValueData& value) {
    switch (code) {
    case BE_WrongClick:
    case BE_FoundItemClicked: {
        // Clicks on nothing and on the switchable zones never count.
        const auto& object = value.object;
        if (object && !object->HasAttribute(Kinds::ZoneOff) && !object->HasAttribute(Kinds::ZoneOn)) ++m_wrongClicks;
        // Set even for clicks that are not counted, so any such click loses the
        // level-without-wrong-click trophy.
        m_wrongClickSeen = true;
        break;
    }
    case BE_ItemClicked:
        Init();
        break;
    case BE_LevelComplete:
        OnLevelWon();
        break;
    default:
        break;
    }
}

void CClickPenaltyStrategy::Update(float dt) {
    // The timer runs only while some click is counted, so the window starts at the first counted
    // click. Five counted clicks within 2.5 s fire the penalty. Four clicks followed by a gap past
    // 3 s reset the count to 0.
    if (m_wrongClicks > 0) {
        m_windowTime += dt;
        if (m_wrongClicks >= PenaltyClicks && m_windowTime <= WindowSeconds) {
            GetBoard()->SendEvent(BE_ClickPenalty, CBoardValueData());
            // The event is sent and the count cleared even when StartPenalty returns early because
            // a figure is already moving.
            m_wrongClicks = 0;
            StartPenalty();
        }
        if (m_windowTime > WindowSeconds) Init();
    }
    // Repeated every frame, so the player cannot move the mouse away from the figure during the
    // penalty.
    if (m_mover) MoveMouseToFigure();
}

void CClickPenaltyStrategy::OnDetach() { EndPenalty(); }

void CClickPenaltyStrategy::StartPenalty() {
    if (m_mover) return;  // one figure at a time
    // Set only once the guard has passed, so only a penalty that actually runs marks the level.
    m_penaltyGiven = true;
    Core::CInputManager& input = Core::CInputManager::Instance();
    const Core::Vector2 from = input.GetMousePos();
    // The figure drifts towards the middle of the screen on each axis.
    const Core::Vector2 drift(from.x > Platform::ScreenCentreX ? -DriftPixels : DriftPixels,
                              from.y > Platform::ScreenCentreY ? -DriftPixels : DriftPixels);

    m_figure = Anims::CblockedCursorAnim::Create();
    m_figure->SetLayer(FigureLayer);
    m_figure->SetPosition(from);
    Core::PlaySound(WrongClickSound, false, 0);

    CISpyBoard* board = GetBoard();
    // The figure spirals inside its parent while the parent, m_mover, slides in a straight line.
    // Both last PenaltySeconds, and the end of the spiral calls EndPenalty.
    auto spiral = Core::CFlyAction::Create(m_figure, PenaltySeconds, Core::MakeSpiralStrategy(Core::Vector2(0, 0), 100, 3),
                                           Core::MakeDoNothingStrategy<Core::Vector2>(),
                                           Core::MakeDoNothingStrategy<float>(), Core::MakeDoNothingStrategy<float>(),
                                           false);
    spiral->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CClickPenaltyStrategy::EndPenalty)));
    board->RunAction(spiral);

    m_mover = Core::CContainer::Create();
    board->RunAction(Core::CreateMoveAction(m_mover, PenaltySeconds, Core::MakeLineStrategy(from, from + drift), true));
    m_mover->AddChild(m_figure);
    // The mover joins the scene only if there is one; the move and spiral still run either way.
    if (const auto& scene = board->GetScene()) scene->AddChild(m_mover);

    // An empty cursor component and the hidden system cursor leave only the figure visible.
    // BL_BoardInput blocks board clicks until EndPenalty removes it.
    input.SetCursor(Core::THolder<Core::CComponent>());
    if (Platform::IEngine* engine = Core::CDevice::CurrentEngine()) engine->SetState(Platform::BoolState::HideCursor, true);
    board->AddLock(BL_BoardInput);
}

void CClickPenaltyStrategy::EndPenalty() {
    // OnDetach calls this even with no penalty running, and the spiral's end may call it after
    // OnDetach did. The m_mover check makes both cases do nothing.
    if (!m_mover) return;
    // The mouse is placed on the figure's last spot before the figure is destroyed, so the
    // restored cursor appears where the figure was.
    MoveMouseToFigure();
    m_figure->Destroy();
    m_figure = nullptr;
    m_mover->Destroy();
    m_mover = nullptr;

    // The player's cursor comes back, unless another one was installed meanwhile.
    if (!Core::CInputManager::Instance().GetCursor()) {
        CProfileManager& profiles = CProfileManager::Instance();
        if (profiles.GetCurrentPlayer().CustomCursor)
            profiles.SetCustomCursor(true);
        else if (Platform::IEngine* engine = Core::CDevice::CurrentEngine())
            engine->SetState(Platform::BoolState::HideCursor, false);
    }
    GetBoard()->RemoveLock(BL_BoardInput);
}

void CClickPenaltyStrategy::MoveMouseToFigure() {
    if (!m_figure) return;
    const Core::Vector2 at = m_figure->LocalToWorld(Core::Vector2(0, 0));
    if (Platform::IEngine* engine = Core::CDevice::CurrentEngine()) engine->SetMousePos(at.x, at.y);
}

void CClickPenaltyStrategy::OnLevelWon() {
    CPlayerProfile& player = CProfileManager::Instance().GetCurrentPlayer();
    const auto stored = player.Statistics.find(LastPenaltyStatistic);
    // Without the statistic, last counts as 0. A player who has played 10 levels and never had a
    // penalty therefore already qualifies.
    const float last = stored == player.Statistics.end() ? 0.0f : stored->second.Value;
    const auto completed = static_cast<float>(player.LevelsPlayed);
    // A penalty stamps the counter, which restarts the ten-level count. Without one, the trophy is
    // incremented at every won level once ten levels have passed since the stamp.
    if (m_penaltyGiven)
        player.Statistic(LastPenaltyStatistic).Value = completed;
    else if (completed - last >= NoPenaltyLevels)
        CTrophies::Instance().Increment(Trophy::TenLevelsWithoutPenalty);
    if (!m_wrongClickSeen) CTrophies::Instance().Increment(Trophy::LevelWithoutPenalty);
}

}  // namespace ISpy
