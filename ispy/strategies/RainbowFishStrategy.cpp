/*
 * Sends a rainbow fish across the board now and then. When the player clicks it, the fish swims to
 * an item the board picks, finds that item for the player, and swims off. Update rolls for a spawn
 * each period while no fish is out, up to MaxFish appearances, and keeps the fish's frames and
 * bubbles moving. The rule's own action worker and the board's effects worker carry the waits and
 * swims, whose chains call back into SendFishPosition, ClearFound, SwimTo and OnFishGone.
 * BE_Code39 pauses the rule and locks the board's effects for a tutorial step, and BE_Code35
 * releases both. m_fish, m_frames, m_move and m_bubbles are set together in SpawnFish and emptied
 * together in OnFishGone.
 */
#include "ispy/strategies/RainbowFishStrategy.h"

#include <algorithm>
#include <cmath>

#include "anims/hud/Effects.h"
#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/sound/SoundActions.h"
#include "core/tree/Delegate.h"
#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "ispy/ActionOnBoardValue.h"
#include "ispy/BoardEvent.h"
#include "ispy/BoardState.h"
#include "ispy/ISpyBoard.h"
#include "ispy/NamedFlyPath.h"
#include "ispy/ObjectKinds.h"
#include "platform/DebugSink.h"
#include "platform/Random.h"
#include "core/tree/ScreenCentre.h"

namespace ISpy {

namespace {

constexpr float SwimSeconds = 20.0f;
constexpr float SwimSecondsPerPixel = 0.01f;
constexpr float FullScreenSwimSeconds = 10.0f;
constexpr float FullScreenSecondsPerPixel = 0.001f;
constexpr float ItemSwimSeconds = 2.0f;
constexpr float ClickPause = 0.5f;

// A random offset within the record's vertical spread; none without a spread.
int StartOffset(int spread) {
    // Example: a spread of 10 draws a size of 0 to 9 and a side of -1, 0 or 1, so the start moves
    // up to 9 pixels either way or not at all.
    if (spread <= 0) return 0;
    const int size = Platform::Rand() % spread;
    return size * (Platform::Rand() % 3 - 1);
}

// The remainder keeps the product's sign: strictly between -spread and spread.
int EndOffset(int spread) {
    if (spread <= 0) return 0;
    // A side of 0 gives 0.
    const int side = Platform::Rand() % 3 - 1;
    return (side * Platform::Rand()) % spread;
}

}  // namespace

CRainbowFishStrategy::CRainbowFishStrategy(std::string location) : m_location(std::move(location)) {}

// Returns false until the player has completed at least one regular level.
bool CRainbowFishStrategy::Init() { return CurrentPlayer().RegularLevelsCompleted > 0; }

std::vector<int> CRainbowFishStrategy::GetEvents() { return {BE_BoardClicked, BE_Code35, BE_Code39}; }

void CRainbowFishStrategy::OnDetach() {
    // Drops the rule's own pending actions, such as the tutorial wait.
    Core::CActionWorker::Clear();
    CISpyBoard* board = GetBoard();
    if (!board) return;
    // The effects worker runs on after the rules go: its chains call back here.
    board->GetEffectsWorker().Clear();
    // The tutorial's release cannot reach a detached rule, so the freeze goes with it.
    if (m_paused) {
        m_paused = false;
        board->RemoveLock(BL_Effects);
    }
}

// While paused, spawn timing, the rule's worker and the frames stop, but the bubbles still
// animate.
void CRainbowFishStrategy::Update(float dt) {
    if (!m_paused) {
        Core::CActionWorker::Update(dt);
        if (m_fish) {
            if (m_frames) m_frames->Update(dt);
        } else if (m_appearances < MaxFish) {
            m_spawnTimer += dt;
            // Each finished period makes one roll in [0, 1]: a roll under Chance spawns and waits
            // RollSecondsAfterFish, counted once the fish is gone, otherwise RollSeconds.
            if (m_spawnTimer >= m_spawnPeriod) {
                const float roll = static_cast<float>(Platform::Rand()) / static_cast<float>(Platform::RandMax);
                if (roll < Chance) {
                    SpawnFish();
                    m_spawnPeriod = RollSecondsAfterFish;
                } else {
                    m_spawnPeriod = RollSeconds;
                }
                // The timer restarts whether or not a fish came.
                m_spawnTimer = 0;
            }
        }
    }
    // Bubbles are updated outside the pause test, so they keep following the fish even while
    // paused.
    if (m_bubbles) {
        m_bubbles->Update(dt);
        if (m_fish) m_bubbles->SetPosition(m_fish->GetPosition());
    }
}

void CRainbowFishStrategy::SpawnFish() {
    // At most one fish is out at a time.
    if (m_fish) return;
    CISpyBoard* board = GetBoard();
    const auto& scene = board->GetScene();
    if (!scene) return;
    const auto& records = CGameData::Instance().RainbowFish;

    std::vector<const CRainbowFishInfo*> candidates;
    // Example: location "Kitchen" looks for records named "Kitchen_Rainbow".
    const std::string wanted = m_location + "_Rainbow";
    for (const auto& [name, record] : records)
        if (record.Name == wanted) candidates.push_back(&record);

    CPlayerProfile& player = CurrentPlayer();
    // After TutorialLevels regular levels without a click, and while the tutorial hint is unseen,
    // the location records are dropped so the full-screen record is used. The fish's position is
    // then sent for the tutorial after TutorialDelay.
    if (player.RegularLevelsCompleted - player.LastRainbowFishLevel >= TutorialLevels &&
        !player.ShownHints.count(TutorialStep)) {
        candidates.clear();
        auto wait = Core::CWaitAction::Create(TutorialDelay);
        wait->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CRainbowFishStrategy::SendFishPosition)));
        RunAction(wait);
    }

    float minSeconds = SwimSeconds;
    float secondsPerPixel = SwimSecondsPerPixel;
    // Without location records the full-screen record is used with its own swim timings; if it is
    // absent too, no fish comes.
    if (candidates.empty()) {
        const auto fullScreen = records.find(FullScreenRecord);
        if (fullScreen != records.end()) candidates.push_back(&fullScreen->second);
        minSeconds = FullScreenSwimSeconds;
        secondsPerPixel = FullScreenSecondsPerPixel;
    }
    if (candidates.empty()) return;
    const CRainbowFishInfo& record = *candidates[static_cast<std::size_t>(Platform::Rand()) % candidates.size()];

    m_fish = CISpyGameObject::Create();
    m_frames = CFramedAnimation::Create(record.Animation);
    m_fish->AddChild(m_frames);
    // The y scale is kept positive; a negative record scale flips only x, which FaceTowards later
    // sets from the swim direction.
    m_fish->SetScale(record.Scale, std::fabs(record.Scale));
    m_fish->SetAttributes({Kinds::Clickable});
    const int spread = record.Spread.Second;
    m_fish->SetPosition(static_cast<float>(record.Start.First),
                        static_cast<float>(record.Start.Second + StartOffset(spread)));
    // Added as a child before its layer is set, then registered as a scene object.
    scene->AddChild(m_fish);
    m_fish->SetLayer(record.Layer);
    scene->AddObject(m_fish);

    const Core::Vector2 end(static_cast<float>(record.End.First),
                            static_cast<float>(record.End.Second + EndOffset(spread)));
    // The plain end of the swim calls OnFishGone(false), which removes only a fish that has not
    // been clicked.
    m_move = StartSwim(end, minSeconds, secondsPerPixel);
    m_move->AddNext(Core::CreateExecuteAction<bool>(Core::MakeDelegate(this, &CRainbowFishStrategy::OnFishGone), false));
    board->GetEffectsWorker().RunAction(m_move);

    m_bubbles = Core::CParticle2::Create("RainbowFishBubbles", -1.0f);
    scene->AddChild(m_bubbles);
    m_bubbles->SetLayer(m_fish->GetLayer());
    m_bubbles->SetPosition(m_fish->GetPosition());

    m_clickable = true;
    ++m_appearances;
}

void CRainbowFishStrategy::FaceTowards(Core::Vector2 target) {
    if (!m_fish) return;
    const Core::Vector2 scale = m_fish->GetScale();
    // A target to the right sets a negative x scale and any other target a positive one; the size
    // stays the same.
    const float x = target.x > m_fish->GetPosition().x ? -std::fabs(scale.x) : std::fabs(scale.x);
    m_fish->SetScale(x, scale.y);
}

Core::THolder<Core::CActionBase> CRainbowFishStrategy::StartSwim(Core::Vector2 target, float minSeconds,
                                                                   float secondsPerPixel) {
    FaceTowards(target);
    Core::CActionWorker& effects = GetBoard()->GetEffectsWorker();
    // Clearing the effects worker drops any tilt or swim still running, so the new swim replaces
    // the old one.
    effects.Clear();

    const Core::Vector2 from = m_fish->GetPosition();
    const float distance = Core::Vector2::Distance(from, target);
    // A swim to where the fish already is does not tilt.
    float tilt = distance > 0 ? std::asin(std::fabs(target.y - from.y) / distance) : 0.0f;
    // Example: 300 px across and 400 px in y is a 500 px swim with asin(0.8) ≈ 0.93; the sign
    // flips when the target's y is greater, and again when the x scale is negative.
    if (from.y < target.y) tilt = -tilt;
    if (m_fish->GetScale().x < 0) tilt = -tilt;

    // Example: a 500 px swim at 0.01 s per pixel takes max(20, 5) = 20 s; the tilt takes the first
    // quarter, holds for half, and returns over the last quarter.
    const float seconds = std::max(minSeconds, distance * secondsPerPixel);
    const float quarter = seconds / 4;
    auto tiltIn = Core::CreateRotateAction(m_fish, quarter, Core::MakeLineStrategy(m_fish->GetAngle(), tilt), true);
    auto hold = Core::CWaitAction::Create(2 * quarter);
    auto tiltOut = Core::CreateRotateAction(m_fish, quarter, Core::MakeLineStrategy(tilt, 0.0f), true);
    tiltIn->AddNext(hold);
    hold->AddNext(tiltOut);
    effects.RunAction(tiltIn);

    // The move is returned unstarted so the caller can chain after it before running it; only the
    // tilt runs here.
    return Core::CreateMoveAction(m_fish, seconds, MakeNamedFlyPath("RainbowFishMove", from, target), false);
}

void CRainbowFishStrategy::OnEvent(int code, const CBoardValueData& value) {
    CISpyBoard* board = GetBoard();
    // Lifts the pause and the effects lock that BE_Code39 set.
    if (code == BE_Code35) {
        m_paused = false;
        board->RemoveLock(BL_Effects);
    } else if (code == BE_Code39) {
        // Only the tutorial step this rule waits for freezes it.
        if (value.number == static_cast<float>(TutorialStep)) {
            board->AddLock(BL_Effects);
            m_paused = true;
        }
    } else if (code == BE_BoardClicked) {
        if (!m_clickable || !m_fish || !m_fish->HitTest(value.point)) return;
        const auto& scene = board->GetScene();
        const auto above = scene->FindTopObjectAt(value.point, Kinds::Clickable);
        // A clickable object on a higher layer at the point takes the click instead; the fish
        // itself found here does not block.
        if (above && above->GetLayer() > m_fish->GetLayer()) return;
        OnFishClicked();
    }
}

void CRainbowFishStrategy::OnFishClicked() {
    CISpyBoard* board = GetBoard();
    const auto& scene = board->GetScene();
    board->SendEvent(BE_RainbowFishClicked, CBoardValueData(m_fish));
    Platform::DebugOutput("************ Rainbow fish clicked\n");

    CPlayerProfile& player = CurrentPlayer();
    // SpawnFish measures the tutorial gap from this value.
    player.LastRainbowFishLevel = player.LevelsPlayed;
    m_clickable = false;
    if (m_bubbles) m_bubbles->SetLayer(m_fish->GetLayer());

    const Core::THolder<CISpyGameObject> item = board->PickObject(false, false);
    if (!item) return;  // the fish swims on and stays at the end of its move

    // The fish and the sparkle go up to ClickedLayer, with the sparkle just beneath the fish.
    m_fish->SetLayer(ClickedLayer);
    auto sparkle = Anims::CrainbowClickedEffect::Create();
    sparkle->SetPosition(m_fish->GetPosition());
    scene->AddChild(sparkle);
    sparkle->SetLayer(ClickedLayer - 1);
    Core::PlaySound("Win_small_1", false, 0.0f);

    // A hidden item of the on-set switches the zone on and announces it with BE_Code37; any other
    // hidden item switches the zone off.
    if (!item->IsVisible()) {
        if (item->HasAttribute(Kinds::ZoneOn)) {
            board->SendEvent(BE_InteractiveOn, CBoardValueData());
            board->SendEvent(BE_Code37, CBoardValueData());
        } else {
            board->SendEvent(BE_InteractiveOff, CBoardValueData());
        }
    }

    const Core::Vector2 itemAt = item->GetPosition();
    // The exit side follows the side of the screen centre the item is on, and the exit lies 100
    // lower in y than the item.
    const Core::Vector2 exit(itemAt.x > Core::ScreenCentre.x ? 1074.0f : -50.0f, itemAt.y + 100);
    FaceTowards(itemAt);
    item->SetFound(true);  // no other rule picks it meanwhile

    // The chain is: a pause, the swim to the item, its found mark lifted, BE_ItemClicked sent for
    // it, then the swim to the exit.
    m_move = StartSwim(itemAt, ItemSwimSeconds, SwimSecondsPerPixel);
    auto pause = Core::CWaitAction::Create(ClickPause);
    auto clear = Core::CreateExecuteAction(Core::MakeDelegate(this, &CRainbowFishStrategy::ClearFound), item);
    auto find = MakeActionOnBoardValue(board, BE_ItemClicked, CBoardValueData(item));
    auto leave = Core::CreateExecuteAction(Core::MakeDelegate(this, &CRainbowFishStrategy::SwimTo), exit);
    pause->AddNext(m_move);
    m_move->AddNext(clear);
    clear->AddNext(find);
    find->AddNext(leave);
    board->GetEffectsWorker().RunAction(pause);
}

void CRainbowFishStrategy::ClearFound(Core::THolder<CISpyGameObject> item) { item->SetFound(false); }

void CRainbowFishStrategy::SwimTo(Core::Vector2 target) {
    if (!m_fish) return;
    m_move = StartSwim(target, ItemSwimSeconds, SwimSecondsPerPixel);
    // Forced, so the fish goes even though it is no longer clickable.
    m_move->AddNext(Core::CreateExecuteAction<bool>(Core::MakeDelegate(this, &CRainbowFishStrategy::OnFishGone), true));
    GetBoard()->GetEffectsWorker().RunAction(m_move);
}

void CRainbowFishStrategy::OnFishGone(bool forced) {
    // An unforced end for a clicked fish does nothing; the forced end after SwimTo removes the
    // fish instead.
    if (!m_clickable && !forced) return;
    if (!m_fish) return;
    if (const auto& scene = GetBoard()->GetScene()) {
        scene->RemoveObject(m_fish);
        // Out of the tree as a whole: an emptied fish would stay a child of the scene.
        scene->DetachObject(m_fish);
    }
    m_fish = nullptr;
    m_frames = nullptr;
    m_move = nullptr;
    // The bubbles are destroyed, while the fish is only unregistered, detached and released.
    if (m_bubbles) m_bubbles->Destroy();
    m_bubbles = nullptr;
}

void CRainbowFishStrategy::SendFishPosition() {
    if (!m_fish) return;
    // The position is sent relative to the screen centre; nothing is sent if the fish has already
    // gone.
    GetBoard()->SendEvent(BE_Code34, CBoardValueData(m_fish->GetPosition() - Core::ScreenCentre));
}

}  // namespace ISpy
