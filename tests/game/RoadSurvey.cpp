/*
 * Surveys each distinct state a scripted play-through passes through. A state is a sentence built
 * from the screens in use, taken in reverse of PlayDriver::Screens order and joined with "over",
 * followed by any tutorial tips shown. Take passes each new sentence once to
 * ContentMaker::SurveyDrawnRoadState, skipping drawables whose scale or alpha changed since
 * RememberPoses and outro pictures that are no longer current. BeforeAction, BeforePress and
 * AfterFrame are the hooks. AfterFrame's watchers find timed moments (pop-ups at their fullest,
 * outro pages, the credits, a mini-game's celebration) and Defer them, so they are taken at the
 * next AfterFrame.
 */
#include "RoadSurvey.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "DrawnRoad.h"
#include "DrawnScene.h"
#include "anims/hud/BonusPopups.h"
#include "anims/hud/Buttons.h"
#include "anims/hud/TutorialScroll.h"
#include "anims/map/MapScreen.h"
#include "core/fonts/Label.h"
#include "core/render/Device.h"
#include "core/tree/Container.h"
#include "core/UI/ControlBase.h"
#include "game/profile/ProfileManager.h"
#include "hub/MainScreen.h"
#include "hub/MapScreen.h"
#include "hub/QuestPanelParent.h"
#include "ispy/GameScreen.h"
#include "ispy/ISpyBoard.h"
#include "ispy/LevelScene.h"
#include "ispy/LevelStatsScreen.h"
#include "minigames/MiniGameKinds.h"
#include "minigames/MiniGameScreen.h"
#include "minigames/sudoku/SudokuNumbersScreen.h"
#include "screens/CatalogUnlockScreen.h"
#include "screens/ConfirmScreen.h"
#include "screens/CreditsScreen.h"
#include "screens/FitzScreen.h"
#include "screens/IntroScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/NewPlayerScreen.h"
#include "screens/OutroScreen.h"
#include "screens/RewardScreen.h"

namespace {

// Moments of the credits' run to survey, in seconds from their first frame.
constexpr float CreditsMoments[] = {3, 12, 24, 36, 45};
// The part of a pop-up's timeline where it stands at its fullest; it is
// surveyed in the middle of it.
struct Fullest {
    float from, to;
};
// These are fractions of the pop-up's progress. WatchPopUps surveys from the stretch's midpoint to
// its end: 0.44 to 0.68 for the bonus kinds, 0.54 to 0.88 for a new room.
constexpr Fullest BonusFullest{0.2f, 0.68f}, EndLevelBonusFullest{0.2f, 0.68f}, NewRoomFullest{0.2f, 0.88f};

// The pop-up's stretch at its fullest, when the node is a pop-up.
std::optional<Fullest> FullestOf(const Core::CComponent& node) {
    if (dynamic_cast<const Anims::CbonusAnim*>(&node)) return BonusFullest;
    if (dynamic_cast<const Anims::CEndLevelBonusAnim*>(&node)) return EndLevelBonusFullest;
    if (dynamic_cast<const Anims::CNewRoomUnlockedAnim*>(&node)) return NewRoomFullest;
    return std::nullopt;
}

// An outro page is surveyed halfway through, its text fully shown.
constexpr float OutroPageMiddle = 0.5f;
// What changes its drawn scale or alpha by more than this in a frame is in motion.
constexpr float MotionStep = 0.02f;
// A mini-game's end is surveyed halfway through its celebration.
constexpr float CelebrationMiddle = CMiniGameScreen::CelebrationSeconds / 2;

// A screen counts only when it is enabled, not closing and actually present in the shown tree.
bool InUse(const Core::THolder<Core::UI::CScreenBase>& screen) {
    return screen->IsEnabled() && !screen->IsClosing() && ContentMaker::ShownInTree(*screen);
}

std::vector<Core::THolder<Core::UI::CScreenBase>> ScreensInUse() {
    std::vector<Core::THolder<Core::UI::CScreenBase>> screens;
    for (const auto& screen : PlayDriver::Screens())
        if (InUse(screen)) screens.push_back(screen);
    return screens;
}

template <class T>
void Collect(Core::CComponent& node, std::vector<T*>& found) {
    // An invisible node cuts off its whole subtree, while a match's own children are still
    // searched.
    if (!node.IsVisible()) return;
    if (auto* t = dynamic_cast<T*>(&node)) found.push_back(t);
    if (auto* container = dynamic_cast<Core::CContainer*>(&node))
        for (const auto& child : container->GetChildren()) Collect(*child, found);
}

template <class T>
std::vector<T*> Under(Core::CComponent& node) {
    std::vector<T*> found;
    Collect(node, found);
    return found;
}

// A text with its numbers left out: pop-ups of one kind alike.
std::string Words(const std::wstring& text) {
    // Only ASCII digits are removed: "Bonus +250" becomes "Bonus +", so pop-ups that differ only
    // in numbers yield one state.
    std::string words = ContentMaker::Narrow(text);
    std::string out;
    for (char c : words)
        if (!std::isdigit(static_cast<unsigned char>(c))) out += c;
    return out;
}

// An earlier picture of the outro, which stays under the later ones.
bool Retired(const Core::CComponent& node) {
    // Walks up from the node to the first ancestor whose parent is an outro screen. The node is
    // retired unless that ancestor is the current picture. Nodes outside any outro are never
    // retired.
    for (const Core::CComponent* at = &node; at; at = at->GetParent().Get()) {
        const auto* outro = dynamic_cast<const COutroScreen*>(at->GetParent().Get());
        if (outro) return outro->GetCurrentPicture().Get() != at;
    }
    return false;
}

std::string LevelState(ISpy::CGameScreen& level) {
    std::string state = "the level in " + CProfileManager::RoomOf(level.GetLevelName());
    // Adds the catalog suffix while a visible catalog object is still unfound.
    if (const auto& board = level.GetBoard(); board && board->GetScene())
        for (const auto& object : board->GetScene()->GetObjects())
            if (object->GetObjectName() == "catalog" && !object->IsFound() && object->IsVisible())
                state += " with its catalog page";
    return state;
}

// The catalog's title and whether its price shows in the unaffordable colour each yield a separate
// state.
std::string MansionState(CMainScreen& mansion) {
    std::string state = "the mansion";
    // Each item's catalog opens at its own place on the map: each is a state.
    if (const auto panel = mansion.GetUpgradePanel()) {
        state += " with the catalog of " + ContentMaker::Narrow(panel->GetTitleLabel()->GetText()) + " open";
        if (panel->GetPriceLabel()->GetColor() == CUpgradePanel::UnaffordableColour) state += ", out of reach";
    }
    for (CQuestPanelParent* panel : Under<CQuestPanelParent>(mansion))
        if (panel->IsOpen()) state += " with its quests";
    // A hand-in button counts only when enabled and at least half opaque.
    for (Anims::CBtnCompleteQuest* button : Under<Anims::CBtnCompleteQuest>(mansion))
        if (button->IsEnabled() && button->GetWorldAlpha() >= 0.5f) state += " and a quest to hand in";
    return state;
}

// A mini-game's captioned controls that take a press now: one that is
// enabled only at times (Trivia's Next, while an answer is ticked) makes a
// state of its own, so its caption is judged as the player sees it then.
std::string EnabledCaptions(Core::CComponent& root) {
    std::string captions;
    std::set<const Core::CLabel*> named;  // a control within a control shares its caption
    // Each enabled control contributes its first non-empty label. The set drops a label already
    // named by an enclosing control, and the break stops the search at that first label either
    // way.
    for (Core::UI::CControlBase* control : Under<Core::UI::CControlBase>(root)) {
        if (!control->IsEnabled()) continue;
        for (Core::CLabel* label : Under<Core::CLabel>(*control))
            if (!label->GetText().empty()) {
                if (named.insert(label).second)
                    captions += " with \"" + ContentMaker::Narrow(label->GetText()) + "\" to press";
                break;
            }
    }
    return captions;
}

std::string MiniGameState(CMiniGameScreen& game) {
    const auto core = game.GetCore();
    // An unknown mini-game kind, or a missing core, is named "?".
    const CMiniGameKind* kind = core ? FindMiniGameKind(*core) : nullptr;
    std::string state = std::string("the mini-game ") + (kind ? kind->name : "?");
    // At the end the state is the same whatever controls are enabled, so their captions are not
    // added.
    if (game.IsCompletionShown()) return state + " at its end";
    if (core && core->GetRoot()) state += EnabledCaptions(*core->GetRoot());
    return state;
}

// Tried in order, so the first matching type names the screen. Anything unmatched falls back to
// its node name.
std::string ScreenState(Core::UI::CScreenBase& screen) {
    if (auto* level = dynamic_cast<ISpy::CGameScreen*>(&screen)) return LevelState(*level);
    if (auto* game = dynamic_cast<CMiniGameScreen*>(&screen)) return MiniGameState(*game);
    if (auto* map = dynamic_cast<CMapScreen*>(&screen)) {
        // Distinct rooms are counted, not scenes: Hall_1_1 and Hall_2_1 count as one room.
        std::set<std::string> rooms;
        for (const std::string& scene : CProfileManager::Instance().GetCurrentPlayer().OpenedRooms)
            rooms.insert(CProfileManager::RoomOf(scene));
        return "the rooms map with " + std::to_string(rooms.size()) + " rooms open" +
               (map->IsPlayReady() ? "" : ", opening a room");
    }
    if (auto* mansion = dynamic_cast<CMainScreen*>(&screen)) return MansionState(*mansion);
    if (dynamic_cast<CLevelStatsScreen*>(&screen)) return "the statistics";
    if (dynamic_cast<CRewardScreen*>(&screen)) return "the reward";
    if (dynamic_cast<CFitzScreen*>(&screen)) return "a story dialog";
    if (dynamic_cast<CCatalogUnlockScreen*>(&screen)) return "the catalog page's dialog";
    if (auto* outro = dynamic_cast<COutroScreen*>(&screen)) return "the outro page " + std::to_string(outro->GetPictureNumber());
    if (dynamic_cast<CCreditsScreen*>(&screen)) return "the credits";
    if (dynamic_cast<CMainMenuScreen*>(&screen)) return "the main menu";
    if (dynamic_cast<CIntroScreen*>(&screen)) return "the intro";
    if (dynamic_cast<CNewPlayerScreen*>(&screen)) return "the name dialog";
    if (dynamic_cast<CConfirmScreen*>(&screen)) return "a question";
    if (dynamic_cast<CSudokuNumbersScreen*>(&screen)) return "the sudoku's numbers";
    return ContentMaker::NodeName(screen);
}

}  // namespace

namespace {

// dynamic_cast on a reference throws std::bad_cast if the current engine is not the headless one.
Platform::HeadlessEngine& Engine() { return dynamic_cast<Platform::HeadlessEngine&>(*Core::CDevice::CurrentEngine()); }

}  // namespace

RoadSurvey::RoadSurvey() {
    // Only a non-empty value replaces the default shots setting.
    if (const char* shots = std::getenv("VT_ROAD_SHOTS"); shots && *shots) m_shots = shots;
}

std::string RoadSurvey::StateOfScreens() {
    std::string state;
    std::string tips;
    const auto screens = ScreensInUse();
    // Screen names come first, joined in reverse order; tips from every screen are appended after
    // all of them.
    for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
        state += (state.empty() ? "" : " over ") + ScreenState(**it);
        for (Anims::CtutorialScrollAnim* tip : Under<Anims::CtutorialScrollAnim>(**it))
            if (tip->GetWorldAlpha() >= 0.5f)
                tips += " with the tip \"" + ContentMaker::Narrow(tip->GetTextLabel()->GetText()) + "\"";
    }
    return state + tips;
}

namespace {

// The scenes drawn: the screens' layers, then the root scene's notices.
std::vector<Core::CScene*> DrawnScenes() {
    std::vector<Core::CScene*> scenes;
    // Layers come first, then the root scene when there is one, so the root's notices are included
    // too.
    for (const Core::CDevice::Layer& layer : Core::CDevice::Instance().GetLayers()) scenes.push_back(layer.scene.Get());
    if (const auto& root = Core::CDevice::Instance().GetRootScene()) scenes.push_back(root.Get());
    return scenes;
}

}  // namespace

// Records each drawable's scale as the length of its world matrix's unit x and y axes, together
// with its alpha. For example, a matrix scaling by 2 maps (1,0) two units from the origin, giving
// scaleX 2.
void RoadSurvey::RememberPoses() {
    m_poses.clear();
    for (Core::CScene* scene : DrawnScenes())
        for (const auto& drawable : scene->GetDrawables()) {
            const Core::Matrix3& m = drawable->GetWorldMatrix();
            const Core::Vector2 o = m.Transform({0, 0}), x = m.Transform({1, 0}), y = m.Transform({0, 1});
            m_poses[drawable.Get()] = {std::hypot(x.x - o.x, x.y - o.y), std::hypot(y.x - o.x, y.y - o.y),
                                       drawable->GetWorldAlpha()};
        }
    m_posed = true;
}

std::set<const Core::CComponent*> RoadSurvey::Moving() {
    std::set<const Core::CComponent*> moving;
    // Without poses remembered since the last Take, nothing counts as moving.
    if (!m_posed) return moving;
    const auto changed = [](float before, float now) {
        // Scale change is relative: a scale of 2 must move by more than 0.04. The 1e-3 floor keeps
        // a zero scale from making every change count. Alpha uses a plain 0.02 step.
        return std::fabs(now - before) > MotionStep * std::max(std::fabs(before), 1e-3f);
    };
    for (Core::CScene* scene : DrawnScenes())
        for (const auto& drawable : scene->GetDrawables()) {
            const auto before = m_poses.find(drawable.Get());
            if (before == m_poses.end()) continue;  // new this frame: at rest as far as is known
            const Core::Matrix3& m = drawable->GetWorldMatrix();
            const Core::Vector2 o = m.Transform({0, 0}), x = m.Transform({1, 0}), y = m.Transform({0, 1});
            const Pose& was = before->second;
            if (changed(was.scaleX, std::hypot(x.x - o.x, x.y - o.y)) || changed(was.scaleY, std::hypot(y.x - o.x, y.y - o.y)) ||
                std::fabs(drawable->GetWorldAlpha() - was.alpha) > MotionStep)
                moving.insert(drawable.Get());
        }
    return moving;
}

void RoadSurvey::Take(const std::string& state) {
    // Empty and already taken states are skipped. The pose flag is cleared in every case, so old
    // poses are never compared at a later Take.
    if (!state.empty() && m_taken.insert(state).second) {
        m_states.push_back(state);
        ContentMaker::RoadSurveyOptions options;
        options.shots = m_shots;
        const std::set<const Core::CComponent*> moving = Moving();
        options.passOver = [&](const Core::CComponent& node) { return moving.count(&node) != 0 || Retired(node); };
        ContentMaker::SurveyDrawnRoadState(m_report, Engine(), state, options);
    }
    m_posed = false;
}

void RoadSurvey::Defer(const std::string& state) {
    // Only one state waits at a time: the first one deferred wins, and taken states are ignored.
    // Poses are remembered now, so motion is measured across the frame until the state is taken.
    if (!m_deferred.empty() || m_taken.count(state)) return;
    m_deferred = state;
    RememberPoses();
}

void RoadSurvey::BeforeAction() {
    // Poses are recorded only when the current state is still new, because Take ignores states
    // already surveyed.
    if (!m_taken.count(StateOfScreens())) RememberPoses();
}

// The state is surveyed before the press can change it.
void RoadSurvey::BeforePress() { Take(StateOfScreens()); }

void RoadSurvey::AfterFrame() {
    if (!m_deferred.empty()) {
        // The string's contents are moved out first, and the clear that follows leaves m_deferred
        // definitely empty.
        const std::string state = std::move(m_deferred);
        m_deferred.clear();
        Take(state);
    }
    // The watchers run after the pending state is taken, so anything they defer waits one frame.
    WatchPopUps();
    WatchOutro();
    WatchCredits();
    WatchMiniGameEnd();
}

void RoadSurvey::WatchMiniGameEnd() {
    const auto game = PlayDriver::OnTop<CMiniGameScreen>();
    // Forgetting the screen makes a later celebration restart its timing.
    if (!game || !game->IsCompletionShown()) {
        m_ended = nullptr;
        return;
    }
    // A different screen instance restarts the clock from this frame.
    if (m_ended != game.Get()) {
        m_ended = game.Get();
        m_endedAt = Engine().GetTime();
    }
    // This runs on every frame past the middle; Defer ignores the call once the state is taken or
    // while another state is waiting.
    if (Engine().GetTime() - m_endedAt >= CelebrationMiddle) Defer(ScreenState(*game));
}

void RoadSurvey::WatchPopUps() {
    for (const auto& screen : ScreensInUse()) {
        // The screens that raise pop-ups.
        if (!dynamic_cast<ISpy::CGameScreen*>(screen.Get()) && !dynamic_cast<CMapScreen*>(screen.Get()) &&
            !dynamic_cast<CMainScreen*>(screen.Get()) && !dynamic_cast<CLevelStatsScreen*>(screen.Get()))
            continue;
        for (Core::CAnimation* popup : Under<Core::CAnimation>(*screen)) {
            const std::optional<Fullest> fullest = FullestOf(*popup);
            if (!fullest) continue;
            const float progress = popup->GetProgress();
            // Outside the window from the stretch's midpoint to its end, the pop-up is not yet or
            // no longer at its fullest.
            if (progress < (fullest->from + fullest->to) / 2 || progress > fullest->to) continue;
            std::wstring text;
            if (auto* bonus = dynamic_cast<Anims::CbonusAnim*>(popup)) text = bonus->GetLabel()->GetText();
            if (auto* end = dynamic_cast<Anims::CEndLevelBonusAnim*>(popup)) text = end->GetLabel()->GetText();
            if (auto* room = dynamic_cast<Anims::CNewRoomUnlockedAnim*>(popup)) text = room->GetLabel()->GetText();
            Defer(ScreenState(*screen) + " with the pop-up \"" + Words(text) + "\"");
        }
    }
}

void RoadSurvey::WatchOutro() {
    const auto outro = PlayDriver::OnTop<COutroScreen>();
    if (!outro || !InUse(Core::THolder<Core::UI::CScreenBase>(outro)) || !outro->GetCurrentPicture()) return;
    if (outro->GetCurrentPicture()->GetProgress() >= OutroPageMiddle) Defer(ScreenState(*outro));
}

void RoadSurvey::WatchCredits() {
    const auto credits = PlayDriver::OnTop<CCreditsScreen>();
    if (!credits || !InUse(Core::THolder<Core::UI::CScreenBase>(credits))) {
        m_credits = nullptr;
        return;
    }
    if (m_credits != credits.Get()) {
        m_credits = credits.Get();
        m_creditsStart = Engine().GetTime();
    }
    const float shown = Engine().GetTime() - m_creditsStart;
    // Every moment already reached is deferred on each frame, but Defer holds only one state at a
    // time. As a result the moments are taken one per frame, in order: at 13 s "after 3 s" is
    // taken first and "after 12 s" on the next frame.
    for (float moment : CreditsMoments)
        if (shown >= moment)
            Defer("the credits after " + std::to_string(static_cast<int>(moment)) + " s");
}
