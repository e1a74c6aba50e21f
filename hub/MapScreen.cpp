/*
 * Runs the mansion's room map: each room is a button on a map animation, rooms not yet reached get
 * a priced lock over them, and the room of the next scene gets the lit look and the play button.
 * Init must run in order: it checks for game completion, builds the lock groups, shows rooms
 * already open without animation, then opens every room the player's gems can reach, and only then
 * binds the controls and picks the next scene. An opening is a chain of timed actions that ends by
 * showing the room's button and setting m_playReady again. The play button zooms the map into the
 * current room and fades to the level screen. The buy button turns money into gems and tries to
 * open another room. Flags such as m_buttonsOpened, m_roomOpenedOnShow, m_roomOpenedByPurchase and
 * m_shown decide whether a step shows at once or animates, and whether the next scene is picked
 * again.
 */
#include "hub/MapScreen.h"

#include <algorithm>
#include <cmath>

#include "anims/gamehud/LevelWon.h"
#include "anims/hud/BonusPopups.h"
#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/DoNothingStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/sound/DoPlaySoundAction.h"
#include "core/sound/SoundActions.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "game/data/GameData.h"
#include "game/debug/CheatClass.h"
#include "game/profile/ProfileManager.h"
#include "game/transitions/FadeEffect.h"
#include "game/transitions/TransitionQueue.h"
#include "game/trophies/Trophies.h"
#include "ispy/SpriteShapedParticles.h"
#include "platform/DebugSink.h"
#include "platform/WideString.h"
#include "registry/ContainerRImplement.h"
#include "platform/ScreenSize.h"
#include "game/Navigation.h"

namespace {

// The timing of leaving for a level, in seconds from the click.
constexpr float ControlsFadeTime = 0.2f;
// The fader starts at 0.9 s and reaches full black at 0.9 + 1.1 = 2.0 s. The zoom starts 0.5 s
// after the click and lasts 3 s.
constexpr float TransitionSoundDelay = 0.6f;
constexpr float ZoomDelay = 0.5f;
constexpr float ZoomTime = 3.0f;
constexpr float ZoomScale = 5.0f;
constexpr float FaderDelay = 0.9f;
constexpr float FaderTime = 1.1f;

// The timing of a room's opening, in seconds from its start.
constexpr float LockAnimationDelay = 1.5f;
// In both opening paths, the new-room label shows at 1.5 + 1.3 = 2.8 s from the start of the
// opening.
constexpr float NewRoomLabelDelay = 1.3f;   // after the padlock's own animation
constexpr float PadlockFallDelay = 2.5f;
constexpr float PadlockFallTime = 2.0f;
constexpr float PadlockTurn = 3.0f;
constexpr float PadlockDrop = 350.0f;
constexpr float LockFadeDelay = 3.3f;
constexpr float LockFadeTime = 0.7f;
// 2.5 + 2.0 = 4.5 s: the padlock has finished falling, so the room's button opens and play becomes
// ready at this moment.
constexpr float RoomReadyTime = PadlockFallDelay + PadlockFallTime;
constexpr float CountTrophyDelay = 2.5f;
constexpr float RoomButtonFadeTime = 0.5f;
// An absolute layer. The two rises below are added to the layer of the lock or the play button.
constexpr int PadlockLayer = 30;
constexpr int BlinksLayerRise = 30;
constexpr int NewRoomLabelLayer = 40;

// Particles a second per 64 × 64 pixels of picture.
constexpr float PlaySparklesPerTile = 2.0f;
// For a 128 × 64 picture, that is 2 tiles: 4 play sparkles or 400 crystal blinks a second.
constexpr float CrystalBlinksPerTile = 200.0f;
constexpr int PlaySparkleLayerRise = 30;

// The length is used both as the banner's length and as the end of its range.
constexpr float AllRoomsBannerScale = 0.7f;
constexpr float AllRoomsBannerLength = 7.0f;

// Fades a node's alpha linearly from one value to another over the given seconds. Every fade in
// and out on this screen goes through this helper.
Core::THolder<Core::CFlyAction> Fade(Core::THolder<Core::CTransformParent> node, float seconds, float from, float to) {
    return Core::CreateFadeAction(std::move(node), seconds, Core::MakeLineStrategy(from, to), false);
}

}  // namespace

// Lets go of the sparkle action and the fader, the two holders the screen keeps outside its child
// tree.
CMapScreen::~CMapScreen() {
    m_playSparkle = nullptr;
    m_fader = nullptr;
}

// ---- The screen -------------------------------------------------------------

void CMapScreen::Init() {
    Core::UI::CControlBase::Init();
    // Centres the screen, so points on the map are measured from the screen centre.
    SetPosition(Platform::ScreenCentreX, Platform::ScreenCentreY);
    // Runs first because BindControls and ShowPlayButton read m_gameCompleted.
    CheckGameCompleted();
    // Must come before any opening, because OpenRoom finds its padlock in m_lockGroups.
    CreateLocks();
    // Runs while m_buttonsOpened is still false, so rooms that are already open appear at full
    // alpha with no fade. It sets the flag at its end, so later openings fade in.
    OpenRoomButtons();
    while (OpenAffordableRoom()) m_roomOpenedOnShow = true;
    BindControls();
    // The help hints need the screen as their parent control.
    m_help.Start(Core::THolder<Core::UI::CControlBase>(this));
    Core::PlaySound("buy", false, 0.0f);
}

void CMapScreen::BindControls() {
    Core::THolder<Anims::CRoundButtonBase> play = GetPlayButton();
    play->GetClickEvent().Add(Core::MakeDelegate(this, &CMapScreen::OnPlayClicked));
    play->GetLabel()->SetText(Core::GetText(L"BtnPlay", L"UI"));
    // Raised over the map's own layer so the play button draws above the room buttons.
    play->SetLayer(GetMapAnim()->GetLayer() + PlayButtonLayer);
    // Stays disabled until ShowPlayButton places it.
    play->SetEnabled(false);

    Core::THolder<Anims::CGemsInterface> gems = GetGemsInterface();
    Core::THolder<Anims::CMapBuyBtn> buy = gems->GetBuyButton();
    buy->GetClickEvent().Add(Core::MakeDelegate(this, &CMapScreen::OnBuyGemsClicked));
    buy->SetHintPosition(BuyTipPosition);
    buy->SetHintEnabled(true);
    gems->GetGemsLabel()->SetText(Core::Format(std::wstring(L"{0}"), CurrentPlayer().Gems));

    Core::THolder<Anims::CMainMenuButton> back = GetBackButton();
    back->GetClickEvent().Add(Core::MakeDelegate(this, &CMapScreen::OnBackClicked));
    back->GetCaptionLabel()->SetText(Core::GetText(L"BtnBack", L"UI"));

    // A full-screen fader on layer 2000, invisible until OnPlayClicked fades it to 1.
    m_fader = Anims::CfaderAnim::Create();
    m_fader->SetAlpha(0);
    m_fader->SetLayer(FaderLayer);
    AddChild(m_fader);

    // Skipped when an opening in the Init loop has already called ChooseNextScene through
    // AddOpenedRoom.
    if (!m_nextSceneChosen) ChooseNextScene();

    // The current room is lit and disabled, so clicking it does nothing. The play button on top of
    // it starts the level. When the game is completed, no room is lit.
    const Core::THolder<CRoomButtonBase> current = FindRoomButton(m_currentRoom);
    if (current && !m_gameCompleted) {
        current->SetProgress(LitProgress);
        current->SetEnabled(false);
        // A room opened just now gets the play button when its opening ends.
        if (!m_roomOpenedOnShow) {
            // Set to 1 here because this path shows the button without the fade that
            // OpenRoomButton uses.
            play->SetAlpha(1);
            ShowPlayButton(PointOf(current, current->GetPlace()));
        }
    }
}

void CMapScreen::Update(const float& dt) {
    Core::THolder<CMapScreen> self(this);
    Core::UI::CScreenBase::Update(dt);
    m_help.Update(dt);
}

// Besides the animation and the action worker, this also steps the play button's sparkle action.
void CMapScreen::Step(const float& dt) {
    Core::CAnimation::Step(dt);
    Core::CActionWorker::Update(dt);
    if (m_playSparkle) m_playSparkle->Update(dt);
}

void CMapScreen::OnMouseDown(const Core::Vector2& mouse, Core::Input::Key key) {
    Core::UI::CControlBase::OnMouseDown(mouse, key);
}

void CMapScreen::FireShown() {
    Core::THolder<Anims::CGemsInterface> gems = GetGemsInterface();
    // The gem count's point on screen is the offset of the gems label added to the position of the
    // gems interface.
    m_helpPoint = gems->GetPosition() + gems->GetGemsLabel()->GetPosition();
    // The gems hint shows only while no regular level has been completed.
    if (CurrentPlayer().RegularLevelsCompleted == 0) m_help.ShowHelp(GemsHint, m_helpPoint, true);
    if (m_gameCompleted) m_help.ShowHelp(GameCompletedHint, Core::Vector2(0, 0), false);
    // Set last. From now on OpenRoom counts its trophy after a delay instead of leaving it to
    // ShowPlayButton.
    m_shown = true;
}

void CMapScreen::OnDestroy() {
    Core::UI::CControlBase::OnDestroy();
    m_help.Clear();
    m_help.Stop();
}

void CMapScreen::OnChar(wchar_t c) {
    // Debug keys work only while the screen is enabled and the cheat class accepts the key.
    if (!IsEnabled() || !CCheatClass::Instance().AcceptsDebugKey(c)) return;
    if (c == L'c') {
        OnBackClicked(nullptr, Core::Vector2(0, 0), 0);
    } else if (c == L'+') {
        // From 0 money, one press gives exactly 100. The buy button needs more than PurchasePrice,
        // so that still refuses a purchase; a second press allows one.
        CurrentPlayer().Money += CheatMoney;
    }
}

void CMapScreen::OnBackClicked(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    // Replaces this screen with the mansion screen through a fade transition.
    CTransitionQueue::Instance().ReplaceWithNew(Core::THolder<Core::UI::CScreenBase>(this),
                                                Navigation::FactoryOf(Navigation::Screen::Mansion), CFadeEffect::Create(),
                                                true);
}

void CMapScreen::OnPlayClicked(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    // This is false while an opening is under way. AddOpenedRoom clears it, and SetPlayReady(true)
    // restores it when the room's button opens.
    if (!m_playReady) return;
    const Core::THolder<CRoomButtonBase> room = FindRoomButton(m_currentRoom);
    if (!room) {
        // Nothing to zoom into and no level to start: the map stays as it is.
        Platform::DebugOutput("CMapScreen: the room '" + m_currentRoom + "' of the next level has no button on the map");
        return;
    }
    HideMapControls();

    Core::THolder<Anims::CMapAnim> map = GetMapAnim();
    const Core::Vector2 from = map->GetPosition();
    const Core::Vector2 scale = map->GetScale();
    // With the map at scale 1 and at from = (0, 0), a room at (40, -20) is zoomed until the map
    // sits at (-200, 100), which puts the room at (0, 0), the screen centre.
    const Core::Vector2 roomAt = room->GetPosition();
    RunAction(Core::CWaitAction::Create(TransitionSoundDelay))
        ->AddNext(Core::CDoPlaySoundAction::Create(1, "orphanage_transition", false, 0.0f, false));
    QueueAction(Core::CWaitAction::Create(ZoomDelay))
        ->AddNext(Core::CreateScaleAction(map, ZoomTime, Core::MakeLineStrategy(scale, scale * ZoomScale), true));
    QueueAction(Core::CreateMoveAction(map, ZoomTime, Core::MakeLineStrategy(from, from - roomAt * ZoomScale), true));
    // Queued after the move, so the level screen replaces this one only after the zoom.
    QueueAction(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMapScreen::StartLevel), std::string()));
    RunAction(Core::CWaitAction::Create(FaderDelay))->AddNext(Fade(m_fader, FaderTime, 0, 1));

    // Disabling the button stops a second click from starting the zoom again.
    GetPlayButton()->SetEnabled(false);
}

void CMapScreen::HideMapControls() {
    m_help.CloseHelp();
    // Every room but the current one is dimmed and disabled. The current room keeps its lit look
    // for the zoom.
    for (const auto& [name, part] : GetMapAnim()->GetRoomButtons()) {
        if (name == m_currentRoom) continue;
        const auto button = Core::HolderDynamicCast<CRoomButtonBase>(part);
        if (!button) continue;
        button->SetEnabled(false);
        button->SetProgress(0);
    }
    // The four map controls fade out over 0.2 s, before the zoom begins.
    RunAction(Fade(GetPlayButton(), ControlsFadeTime, 1, 0));
    RunAction(Fade(GetGemsInterface(), ControlsFadeTime, 1, 0));
    RunAction(Fade(GetBackButton(), ControlsFadeTime, 1, 0));
    RunAction(Fade(GetCornerControl(), ControlsFadeTime, 1, 0));
}

// The string is not used. It exists so the method fits the execute-action delegate, which is
// passed an empty string.
void CMapScreen::StartLevel(std::string) {
    CTransitionQueue::Instance().ReplaceWithNew(Core::THolder<Core::UI::CScreenBase>(this),
                                                Navigation::FactoryOf(Navigation::Screen::Level),
                                                CFadeEffect::Create(), true);
}

// ---- Room states and locks ----------------------------------------------------

Core::THolder<CRoomButtonBase> CMapScreen::FindRoomButton(const std::string& room) {
    Anims::PartMap& rooms = GetMapAnim()->GetRoomButtons();
    const auto found = rooms.find(room);
    // Returns null when the room has no entry in the map, and also when its part is not a
    // CRoomButtonBase.
    return found == rooms.end() ? nullptr : Core::HolderDynamicCast<CRoomButtonBase>(found->second);
}

Core::Vector2 CMapScreen::PointOf(const Core::THolder<CRoomButtonBase>& button,
                                  const Core::THolder<Core::CComponent>& part) {
    // A part's position is relative to its button, so the two positions are added. With no part,
    // the button's own position is used.
    return part ? part->GetPosition() + button->GetPosition() : button->GetPosition();
}

void CMapScreen::CheckGameCompleted() {
    CProfileManager& profiles = CProfileManager::Instance();
    // The game counts as completed only when no mini-game is left and every upgrade item has been
    // bought.
    if (profiles.GetNextMiniGame().empty() && profiles.AllUpgradeItemsBought()) m_gameCompleted = true;
}

void CMapScreen::CreateLocks() {
    CProfileManager& profiles = CProfileManager::Instance();
    const auto& stages = profiles.GetStages();
    Core::THolder<Anims::CMapAnim> map = GetMapAnim();
    // Stage 0 gets no locks. Stage 1 becomes group 0, which is the group that LocksAt searches
    // first.
    for (std::size_t stage = 1; stage < stages.size(); ++stage) {
        const std::int32_t group = static_cast<std::int32_t>(stage - 1);
        for (const std::string& scene : stages[stage]) {
            const std::string room = CProfileManager::RoomOf(scene);
            const Core::THolder<CRoomButtonBase> button = FindRoomButton(room);
            // Scenes whose result state is set are rooms already open. Rooms with no button get no
            // lock.
            if (!button || profiles.GetSceneResultState2(scene)) continue;
            button->SetAlpha(0);
            button->SetEnabled(false);

            LockHolder lock = Anims::Clocksmall::Create();
            // The lock goes at the picture point, the same computation OpenRoom later uses. That
            // is why LocksAt can compare the positions exactly.
            lock->SetPosition(PointOf(button, button->GetPicture()));
            lock->SetLayer(button->GetLayer());
            lock->SetAlpha(1);
            map->AddChild(lock);
            lock->MuteSounds();
            // The lock is added both as a child and as a control, so it draws and also shows its
            // hint.
            map->AddControl(lock);
            // A room with no price shows 0 and is reported once by GetRoomPrice.
            const std::wstring price = Core::Format(std::wstring(L"{0}"), GetRoomPrice(room));
            lock->SetHintText(price);
            lock->GetPriceLabel()->SetText(price);
            lock->SetHintEnabled(true);
            m_lockGroups[group].push_back(lock);
        }
    }
}

void CMapScreen::OpenRoomButtons() {
    // A copy: nothing here should change the list, but the walk must not depend on it.
    const std::vector<std::string> opened = CurrentPlayer().OpenedRooms;
    for (const std::string& name : opened) OpenRoomButton(name);
    m_buttonsOpened = true;
}

void CMapScreen::OpenRoomButton(std::string name) {
    // The name can be a scene name, since OpenedRooms and the opening chains both pass names
    // through RoomOf.
    const std::string room = CProfileManager::RoomOf(name);
    const Core::THolder<CRoomButtonBase> button = FindRoomButton(room);
    if (!button) return;
    // Open rooms draw 10 layers above their locks, which keep the button's base layer.
    button->SetLayer(button->GetLayer() + OpenRoomLayerRise);
    if (const auto label = Core::HolderDynamicCast<Core::CLabel>(button->GetNameLabel())) {
        label->SetWrapWidth(RoomNameWrapWidth);
        label->SetText(Core::GetText(Platform::Utf8ToWide(room), L"Rooms"));
    }
    button->MuteSounds();
    button->SetEnabled(true);
    // During OpenRoomButtons the button simply appears. Later openings fade it in over 0.5 s.
    if (!m_buttonsOpened) {
        button->SetAlpha(1);
    } else {
        RunAction(Fade(button, RoomButtonFadeTime, 0, 1));
    }
    // Only the first room opened after startup gets the lit look and the play button.
    // m_firstNewRoom then stays false.
    if (m_buttonsOpened && m_firstNewRoom) {
        button->SetProgress(LitProgress);
        button->SetEnabled(false);
        RunAction(Fade(GetPlayButton(), RoomButtonFadeTime, 0, 1));
        ShowPlayButton(PointOf(button, button->GetPlace()));
        m_firstNewRoom = false;
    }
}

void CMapScreen::ChooseNextScene() {
    const std::string next = CProfileManager::Instance().GetNextScene();
    // Stores the next scene in the player's profile and keeps its room as the current room.
    CurrentPlayer().NextLevel = next;
    m_currentRoom = CProfileManager::RoomOf(next);
    m_nextSceneChosen = true;
}

void CMapScreen::ShowPlayButton(Core::Vector2 point) {
    // On a completed game this also returns before a pending trophy is counted.
    if (m_gameCompleted) return;
    Core::THolder<Anims::CRoundButtonBase> play = GetPlayButton();
    play->SetPosition(point);
    play->SetEnabled(true);

    auto sparkle = ISpy::MakeSpriteShapedParticles("catalogSparkle", 1.0f, play->GetFrame(), PlaySparklesPerTile);
    if (sparkle) {
        sparkle->SetLayer(play->GetLayer() + PlaySparkleLayerRise);
        play->AddChild(sparkle);
        // Passes a lifetime of -1 to the sparkle.
        sparkle->SetLifeTime(-1);
        // One sparkle at a time: the one shown before goes.
        if (m_playSparkle) {
            // Stops the earlier sparkle action and destroys its effect before replacing it.
            m_playSparkle->Abort();
            if (m_playSparkle->GetEffect()) m_playSparkle->GetEffect()->Destroy();
        }
        m_playSparkle = Core::CPlayParticle2Action::CreateFromParticle(sparkle);
        RunAction(m_playSparkle);
    }
    // Counts the trophy that an opening before FireShown left pending. m_trophyPending is a single
    // flag, so this adds one count.
    if (m_trophyPending) {
        CountOpenedRoom();
        m_trophyPending = false;
    }
}

std::int32_t CMapScreen::GetRoomPrice(std::string room) {
    const CGameLists& lists = CGameData::Instance().Lists;
    const std::int32_t price = lists.FindLocationThreshold(room);
    const bool listed = std::any_of(lists.LocationThresholds.begin(), lists.LocationThresholds.end(),
                                    [&room](const CLocationThreshold& entry) { return entry.Location == room; });
    // The insert succeeds only the first time, so each unpriced room is logged once.
    if (!listed && m_unpricedRooms.insert(room).second)
        Platform::DebugOutput("CMapScreen: the room '" + room + "' has no gem price; it shows 0 and never opens");
    return price;
}

// ---- Opening rooms ------------------------------------------------------------

bool CMapScreen::OpenAffordableRoom() {
    CProfileManager& profiles = CProfileManager::Instance();
    const auto& stages = profiles.GetStages();
    const std::int32_t gems = CurrentPlayer().Gems;
    std::int32_t bestPrice = 0;
    std::string bestRoom;
    std::int32_t openedCount = 0;
    // Example: with 30 gems and locked rooms priced 0, 25, 20 and 40, the room priced 20 is
    // chosen. The 0 room is skipped, and 40 is too dear. On equal prices the first one found is
    // kept, because the comparison is a strict <.
    for (std::size_t stage = 1; stage < stages.size(); ++stage) {
        for (const std::string& scene : stages[stage]) {
            const std::string room = CProfileManager::RoomOf(scene);
            if (profiles.GetSceneResultState2(scene)) {
                ++openedCount;
                continue;
            }
            // A room the map cannot show cannot open here.
            if (!FindRoomButton(room)) continue;
            // A room without a price never opens, nor does it hide a dearer one from the search.
            const std::int32_t price = GetRoomPrice(room);
            if (price > 0 && price <= gems && (bestPrice == 0 || price < bestPrice)) {
                bestPrice = price;
                bestRoom = room;
            }
        }
    }
    // Once exactly 15 open scenes are counted, the flag stays true. Every later OpenRoom on this
    // screen then shows the all-rooms banner.
    if (openedCount == OpenedEntriesBeforeLast) m_lastRoomOpening = true;
    const bool opened = bestPrice > 0;
    // Gems are not spent. The room only needs to be within the player's gems.
    if (opened) OpenRoom(bestRoom);
    // Runs on every call, whether or not a room opened.
    UpdateBuyButton();
    return opened;
}

void CMapScreen::OpenRoom(std::string room) {
    const Core::THolder<CRoomButtonBase> button = FindRoomButton(room);
    if (!button) {
        Platform::DebugOutput("CMapScreen: the room '" + room + "' has no button on the map and cannot open");
        return;
    }
    const Core::Vector2 point = PointOf(button, button->GetPicture());
    const std::vector<LockHolder> locks = LocksAt(point);
    // Only the first lock found has its padlock animated. Every lock at the point is faded out.
    const LockHolder lock = locks.empty() ? nullptr : locks.front();

    AddOpenedRoom(room);
    if (m_shown) {
        // When the screen is already shown, the trophy is counted 2.5 s into the opening.
        // Otherwise ShowPlayButton counts it later.
        RunAction(Core::CWaitAction::Create(CountTrophyDelay))
            ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMapScreen::CountOpenedRoom)));
    } else {
        m_trophyPending = true;
    }

    if (!lock) {
        // No padlock to open: the room's text and its button still come, on the same beat.
        QueueAction(Core::CWaitAction::Create(LockAnimationDelay + NewRoomLabelDelay))
            ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMapScreen::ShowNewRoomLabel), point));
        RunAction(Core::CWaitAction::Create(RoomReadyTime))
            ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMapScreen::OpenRoomButton), room))
            ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMapScreen::SetPlayReady), true));
        if (m_lastRoomOpening) ShowAllRoomsOpened();
        return;
    }

    const Core::THolder<Anims::CmapLock> padlock = lock->GetLock();
    const Core::Vector2 lockAt = lock->GetPosition();
    // The locks lose their lit progress and their price hints before the sequence starts.
    for (const LockHolder& each : locks) {
        each->SetProgress(0);
        each->SetHintEnabled(false);
    }
    // Layer 30 is absolute, not relative to the lock's layer.
    padlock->SetLayer(PadlockLayer);

    // Blinks start at once. At 1.5 s the padlock plays with the unlock sound, and at 2.8 s the
    // label shows at the lock.
    QueueAction(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMapScreen::ShowCrystalBlinks), lock))
        ->AddNext(Core::CWaitAction::Create(LockAnimationDelay))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMapScreen::PlayLockAnimation), padlock))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMapScreen::PlayUnlockSound)))
        ->AddNext(Core::CWaitAction::Create(NewRoomLabelDelay))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMapScreen::ShowNewRoomLabel), lockAt));
    for (const LockHolder& each : locks)
        RunAction(Core::CWaitAction::Create(LockFadeDelay))->AddNext(Fade(each, LockFadeTime, 1, 0));
    // From 2.5 s the padlock turns from 0 to 3 over 2 s. At 4.5 s the room's button opens and play
    // becomes ready.
    RunAction(Core::CWaitAction::Create(PadlockFallDelay))
        ->AddNext(Core::CreateRotateAction(padlock, PadlockFallTime, Core::MakeLineStrategy(0.0f, PadlockTurn), true))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMapScreen::OpenRoomButton), room))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMapScreen::SetPlayReady), true));
    const Core::Vector2 padlockAt = padlock->GetPosition();
    // At the same time, the padlock moves 350 along y from where it stands.
    RunAction(Core::CWaitAction::Create(PadlockFallDelay))
        ->AddNext(Core::CFlyAction::Create(padlock, PadlockFallTime,
                                           Core::MakeLineStrategy(padlockAt, padlockAt + Core::Vector2(0, PadlockDrop)),
                                           Core::MakeDoNothingStrategy<Core::Vector2>(),
                                           Core::MakeDoNothingStrategy<float>(), Core::MakeDoNothingStrategy<float>(),
                                           false));
    if (m_lastRoomOpening) ShowAllRoomsOpened();
}

void CMapScreen::AddOpenedRoom(std::string room) {
    // The room is stored with the suffix "_1_1" added to its name.
    CurrentPlayer().OpenedRooms.push_back(room + "_1_1");
    // The next scene is picked again only for the first opening of the Init loop and for the first
    // opening caused by a purchase. Play stays unready until that opening ends.
    if (!m_roomOpenedOnShow && !m_roomOpenedByPurchase) {
        ChooseNextScene();
        m_playReady = false;
    }
}

std::vector<CMapScreen::LockHolder> CMapScreen::LocksAt(const Core::Vector2& point) {
    // Group order: first m_searchedLockGroup, then the other groups in ascending order. Groups
    // with no entry are skipped.
    std::vector<std::int32_t> groups{m_searchedLockGroup};
    std::vector<std::int32_t> others;
    for (const auto& [group, locks] : m_lockGroups)
        if (group != m_searchedLockGroup) others.push_back(group);
    std::sort(others.begin(), others.end());
    groups.insert(groups.end(), others.begin(), others.end());

    std::vector<LockHolder> found;
    for (const std::int32_t group : groups) {
        const auto locks = m_lockGroups.find(group);
        if (locks == m_lockGroups.end()) continue;
        for (const LockHolder& lock : locks->second)
            if (lock->GetPosition() == point) found.push_back(lock);
    }
    return found;
}

CMapScreen::LockHolder CMapScreen::FindLockAt(Core::Vector2 point) {
    const std::vector<LockHolder> locks = LocksAt(point);
    // Returns null when no lock stands at the point.
    return locks.empty() ? nullptr : locks.front();
}

void CMapScreen::ShowCrystalBlinks(LockHolder lock) {
    // The blinks keep the picture's own size and stand at the lock.
    auto blinks = ISpy::MakeSpriteShapedParticles("CrystalBlinks", 1.0f, lock->GetGem(), CrystalBlinksPerTile);
    if (!blinks) return;
    const Core::Rect gem = lock->GetGem()->GetBounds();
    // The scale is reset to 1, so the blinks keep the picture's size.
    blinks->SetScale(1, 1);
    blinks->SetLayer(lock->GetLayer() + BlinksLayerRise);
    // Moves the blinks back by half the gem's size. For a 40 × 30 gem and a lock at (100, 200),
    // this gives (80, 185). fabs keeps negative bounds from moving them the wrong way.
    blinks->SetPosition(lock->GetPosition().x - std::fabs(gem.GetWidth()) / 2,
                        lock->GetPosition().y - std::fabs(gem.GetHeight()) / 2);
    AddChild(blinks);
    RunAction(Core::CPlayParticle2Action::CreateFromParticle(blinks));
}

void CMapScreen::PlayLockAnimation(Core::THolder<Anims::CmapLock> padlock) { padlock->Play(); }

void CMapScreen::PlayUnlockSound() { Core::PlaySound("unlock", false, 0.0f); }

void CMapScreen::ShowNewRoomLabel(Core::Vector2 point) {
    auto text = Anims::CNewRoomUnlockedAnim::Create();
    text->SetPosition(point);
    text->GetLabel()->SetText(Core::GetText(L"NewRoomUnlocked", L"UI"));
    text->SetLayer(NewRoomLabelLayer);
    // The label removes itself when it stops. It is added to the map, where the lock's point is
    // measured.
    text->SetDestroyOnStop(true);
    GetMapAnim()->AddChild(text);
}

void CMapScreen::CountOpenedRoom() { CTrophies::Instance().Increment(Trophy::RoomUnlocked); }

void CMapScreen::SetPlayReady(bool ready) { m_playReady = ready; }

void CMapScreen::ShowAllRoomsOpened() {
    auto banner = Anims::CIspyWinAnim::Create();
    const std::wstring text = Core::GetText(L"AllRoomsOpened", L"UI");
    banner->GetCaptionLabel()->SetText(text);
    // The caption and the message get the same text.
    banner->GetMessageLabel()->SetText(text);
    banner->SetScale(AllRoomsBannerScale, AllRoomsBannerScale);
    banner->SetLength(AllRoomsBannerLength);
    banner->SetRangeEnd(AllRoomsBannerLength);
    AddChild(banner);
}

// ---- Buying gems ----------------------------------------------------------------

void CMapScreen::UpdateBuyButton() {
    // Once OpenedRooms holds 20 or more entries, the buy button is hidden and disabled. Nothing
    // here shows it again.
    if (CurrentPlayer().OpenedRooms.size() < OpenedEntriesHidingBuy) return;
    Core::THolder<Anims::CMapBuyBtn> buy = GetGemsInterface()->GetBuyButton();
    buy->SetAlpha(0);
    buy->SetEnabled(false);
}

void CMapScreen::OnBuyGemsClicked(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    CPlayerProfile& player = CurrentPlayer();
    std::int32_t gems = player.Gems;
    float money = player.Money;
    // The check is strict, so exactly 100 money is refused. Example: 250 money and 5 gems become
    // 150 money and 15 gems.
    const bool bought = money > PurchasePrice;
    if (bought) {
        money -= PurchasePrice;
        gems += GemsPerPurchase;
        Core::PlaySound("new_goodsold", false, 0.0f);
        CTrophies::Instance().AddProgress(Trophy::GemsGained, static_cast<float>(GemsPerPurchase));
        ShowPurchasePopup();
    } else {
        GetGemsInterface()->GetBuyButton()->PlayPriceWarning();
    }
    // Both values are written back either way; on a refusal they are unchanged.
    player.Gems = gems;
    player.Money = money;
    GetGemsInterface()->GetGemsLabel()->SetText(Core::Format(std::wstring(L"{0}"), player.Gems));

    const Core::THolder<CRoomButtonBase> current = FindRoomButton(m_currentRoom);
    if (OpenAffordableRoom()) {
        // The first opening caused by a purchase picks a new next scene, so the room that was lit
        // loses its lit look and becomes clickable again.
        if (current) {
            current->SetProgress(0);
            current->SetEnabled(true);
        }
        // Set after the opening, so only the first purchase opening picks the scene again. Later
        // ones keep it.
        m_roomOpenedByPurchase = true;
    }
    // Saved at once, like a level result, with the room the gems opened.
    if (bought) CProfileManager::Instance().Save();
}

void CMapScreen::ShowPurchasePopup() {
    auto popup = Anims::CdiamondMoneyBonusAnim::Create();
    Core::THolder<Anims::CGemsInterface> gems = GetGemsInterface();
    popup->SetPosition(gems->GetBuyButton()->GetPosition() + gems->GetPosition());
    popup->SetDestroyOnStop(true);
    popup->Play();
    // The literal matches PurchasePrice, which is 100.
    popup->GetLabel()->SetText(L"-100");
    AddChild(popup);
}
