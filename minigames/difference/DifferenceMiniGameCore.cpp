/*
 * Runs a spot-the-difference round. Start builds the scene for the level number, the counter and a
 * hidden ghost cursor, then collects the parts of the scene's first two children as unfound
 * differences. Each frame UpdateScene mirrors the pointer into the other picture and moves the
 * ghost there; on a left press it passes the ghost's point to OnClick, which removes at most one
 * hit difference, animates it and updates the counter. The constructor switches the player's
 * cursor option on, and GiveCursorBack restores it once, whether called from OnComplete, OnSkip or
 * the destructor.
 */
#include "minigames/difference/DifferenceMiniGameCore.h"

#include <string>

#include "core/fonts/Label.h"
#include "core/input/InputManager.h"
#include "core/particles/PlayParticle2Action.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/DoNothingStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/render/Device.h"
#include "core/sound/SoundActions.h"
#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "platform/Engine.h"
#include "platform/WideString.h"
#include "registry/ContainerRImplement.h"
#include "core/tree/ScreenCentre.h"

namespace {

using Core::THolder;

// The key code polled with KeyDown for the press that clicks the mirrored point.
constexpr int kLeftButton = 1;

// A straight flight of the node's scale alone, over `seconds`.
THolder<Core::CFlyAction> ScaleTo(THolder<Core::CTransformParent> node, float seconds, Core::Vector2 from,
                                  Core::Vector2 to, bool smooth) {
    return Core::CFlyAction::Create(std::move(node), seconds, Core::MakeDoNothingStrategy<Core::Vector2>(),
                                    Core::MakeLineStrategy(from, to), Core::MakeDoNothingStrategy<float>(),
                                    Core::MakeDoNothingStrategy<float>(), smooth);
}

}  // namespace

CDifferenceMiniGameCore::CDifferenceMiniGameCore(int32_t level) : CMiniGameCoreBase(level) {
    CProfileManager& profiles = CProfileManager::Instance();
    // Saved before any change, so GiveCursorBack restores the player's own setting rather than
    // true.
    m_savedCursorOption = profiles.GetCurrentPlayer().CustomCursor;
    if (!m_savedCursorOption) profiles.SetCustomCursor(true);
}

// When completion or a skip has already restored the cursor, GiveCursorBack's flag makes this call
// do nothing.
CDifferenceMiniGameCore::~CDifferenceMiniGameCore() { GiveCursorBack(); }

const CDifferenceLevelInfo* CDifferenceMiniGameCore::GetLevelInfo() {
    // Passes the table, the game name and the scene count to FindLevelRecord; Start builds nothing
    // when this returns null.
    return FindLevelRecord(CGameData::Instance().MiniGameTables.Difference, "Difference", kLevelScenes);
}

CRewardInfo CDifferenceMiniGameCore::GetReward() { return RewardOf(GetLevelInfo()); }

Core::THolder<CLelevAnim> CDifferenceMiniGameCore::Picture(std::size_t index) const {
    // A missing scene, or one with index or fewer children, gives an empty holder instead of an
    // out-of-range read.
    if (!m_levelScene || m_levelScene->GetChildren().size() <= index) return nullptr;
    return Core::HolderDynamicCast<CLelevAnim>(m_levelScene->GetChildren()[index]);
}

void CDifferenceMiniGameCore::Start() {
    // Without a level record nothing is built and the base Start is never reached.
    if (!GetLevelInfo()) return;
    const std::array<THolder<Core::IContainerR>, kLevelScenes> factories = {
        Core::ContainerRImplement<Anims::CDifferenceLevel0>::Make(),
        Core::ContainerRImplement<Anims::CDifferenceLevel1>::Make(),
        Core::ContainerRImplement<Anims::CDifferenceLevel2>::Make(),
        Core::ContainerRImplement<Anims::CDifferenceLevel3>::Make(),
        Core::ContainerRImplement<Anims::CDifferenceLevel4>::Make(),
        Core::ContainerRImplement<Anims::CDifferenceLevel5>::Make(),
        Core::ContainerRImplement<Anims::CDifferenceLevel6>::Make(),
        Core::ContainerRImplement<Anims::CDifferenceLevel7>::Make(),
    };
    // Indexes the factory table by the level number; this is reached only after GetLevelInfo
    // returned a record.
    m_levelScene = factories[static_cast<std::size_t>(GetLevel())]->Create();
    m_counter = Anims::CDifferenceUI::Create();
    m_ghost = Anims::CChostCursor::Create();
    // Hidden at first; UpdateScene shows it the first time the pointer enters a picture.
    m_ghost->SetVisible(false);
    GetRoot()->AddChild(m_ghost);
    GetRoot()->AddChild(m_counter);
    GetRoot()->AddChild(m_levelScene);

    // Rebuilt from the pictures on each Start, so a Reset does not add to the old total; m_found
    // is zeroed by Reset, not here.
    m_total = 0;
    // Both pictures' parts count, because a difference can sit on either copy: 5 parts on each
    // give a total of 10.
    for (std::size_t i = 0; i < 2; ++i) {
        if (THolder<CLelevAnim> picture = Picture(i)) {
            m_differences[i] = picture->GetParts();
            m_total += static_cast<int32_t>(m_differences[i].size());
        }
    }
    // Shows the counters before play begins, e.g. 0/10.
    ShowCounter();
    CMiniGameCoreBase::Start();
}

void CDifferenceMiniGameCore::ShowCounter() {
    m_counter->GetCounterLabel()->SetText(std::to_wstring(m_found) + L"/" + std::to_wstring(m_total));
}

// Scans picture 0's list, then picture 1's, and acts on the first part whose HitTest holds, so
// overlapping parts give one find per click.
void CDifferenceMiniGameCore::OnClick(Core::Vector2 position) {
    for (std::size_t p = 0; p < 2; ++p) {
        std::vector<Difference>& list = m_differences[p];
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (!(*it)->HitTest(position)) continue;
            // Copied out because the element is erased below while the actions still need it.
            const Difference found = *it;
            ++m_found;
            Core::PlaySound("Item_found", false, 0);
            // The current scale is the base, e.g. (1,1) grows to (2,2) and then shrinks to (0,0),
            // each over kGrowSeconds; afterwards the particle effect plays at the part's position
            // in the picture that held it.
            const Core::Vector2 scale = found->GetScale();
            RunAction(ScaleTo(found, kGrowSeconds, scale, scale * 2, true))
                ->AddNext(ScaleTo(found, kGrowSeconds, scale * 2, {0, 0}, true))
                ->AddNext(Core::CPlayParticle2Action::Create(Picture(p), "FindItemEffect", found->GetPosition(), 0,
                                                             0.2f));
            ShowCounter();
            // Checked after the counter update, so the last find shows total/total before the
            // round is won.
            if (m_found == m_total) OnComplete();
            // Removes the part from later hit tests; the return right after keeps the loop from
            // using the now invalid iterator.
            std::erase(list, found);
            return;
        }
    }
}

void CDifferenceMiniGameCore::UpdateScene(float dt) {
    CMiniGameCoreBase::UpdateScene(dt);
    Platform::IEngine* engine = Core::CDevice::CurrentEngine();
    THolder<CLelevAnim> pictures[2] = {Picture(0), Picture(1)};
    // The mirroring below needs the engine, the ghost and both pictures' positions.
    if (!engine || !m_ghost || !pictures[0] || !pictures[1]) return;

    Core::Vector2 mouse;
    engine->GetMousePos(mouse.x, mouse.y);
    const bool pressed = engine->KeyDown(kLeftButton);
    bool over = false;
    Core::Vector2 offset, other;
    // For the picture under the pointer, offset is the pointer's place inside it; the other
    // picture's position becomes the origin of the mirrored point.
    for (const auto& picture : pictures) {
        if (picture->HitTest(mouse)) {
            over = true;
            offset = mouse - picture->GetPosition();
        } else {
            other = picture->GetPosition();
        }
    }
    if (over) {
        // Pictures at x 100 and 600 with the pointer at 150 give offset 50 and point 650;
        // ScreenCentre is subtracted because the ghost is placed relative to the root's centre
        // origin.
        m_ghost->SetPosition(offset + other - Core::ScreenCentre);
        // Adding ScreenCentre back turns the ghost's root-relative position into the window point
        // OnClick tests against.
        if (pressed && !IsInputLocked()) OnClick(m_ghost->GetPosition() + Core::ScreenCentre);
    }
    // Acts only on the frame the pointer enters or leaves the pictures: entering shows the ghost
    // and scales it to 1, leaving scales it to 0 over kGhostSeconds without hiding it.
    if (over != m_overPictures) {
        m_overPictures = over;
        if (over) m_ghost->SetVisible(true);
        RunAction(ScaleTo(m_ghost, kGhostSeconds, m_ghost->GetScale(), over ? Core::Vector2(1, 1) : Core::Vector2(0, 0),
                          false));
    }
}

void CDifferenceMiniGameCore::OnComplete() {
    SetState(Won);
    // The cursor is restored as soon as the round is won, not when the core is destroyed.
    GiveCursorBack();
}

void CDifferenceMiniGameCore::OnSkip() { GiveCursorBack(); }

void CDifferenceMiniGameCore::GiveCursorBack() {
    // Guarded so the option is written back only once, whichever of completion, skip or
    // destruction comes first.
    if (m_cursorGivenBack) return;
    m_cursorGivenBack = true;
    Core::CInputManager::Instance().SetCursor(nullptr);
    CProfileManager::Instance().SetCustomCursor(m_savedCursorOption);
}

void CDifferenceMiniGameCore::Reset() {
    // Cleared before the nodes are destroyed, since actions started by OnClick and UpdateScene
    // hold parts and the ghost.
    ClearWorkers();
    m_found = 0;
    m_overPictures = false;
    // The scene, counter and ghost are each destroyed first; the root then drops whatever children
    // remain.
    for (const THolder<Core::CContainer>& scene :
         {m_levelScene, THolder<Core::CContainer>(m_counter), THolder<Core::CContainer>(m_ghost)})
        if (scene) scene->Destroy();
    GetRoot()->DestroyChildren();
    // Emptied so Start refills the lists from the new scene; m_cursorGivenBack is left as it is,
    // so a reset does not switch the custom cursor on again.
    for (auto& list : m_differences) list.clear();
    m_levelScene = nullptr;
    m_counter = nullptr;
    m_ghost = nullptr;
    Start();
}
