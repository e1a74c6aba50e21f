/*
 * The main screen's core: Init builds the HUD controller, wires its buttons, market and quest
 * panel to the screen's handlers, places the map and its upgrade items, and starts the help
 * strategy. Each Update first destroys controls queued for removal, then runs the base update, the
 * bubbles and the help, and finally turns the map's input on or off by where the mouse is.
 * OnMouseDown starts map drags, closes the quest panel and ends the eye view. The navigation
 * handlers hand the screen to the transition queue. Debug keys in OnChar change the profile and
 * reload the screen. Update and OnMouseDown stop once m_hud is null.
 */
#include "hub/MainScreen.h"

#include <cmath>

#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"
#include "core/input/InputManager.h"
#include "core/text/TextStore.h"
#include "game/debug/CheatClass.h"
#include "game/profile/ProfileManager.h"
#include "game/transitions/FadeEffect.h"
#include "game/transitions/RubberEffect.h"
#include "game/transitions/TransitionQueue.h"
#include "game/trophies/Trophies.h"
#include "hub/quests/QuestsData.h"
#include "platform/Random.h"
#include "platform/ScreenSize.h"
#include "game/Navigation.h"

CMainScreen::~CMainScreen() { m_hud = nullptr; }

void CMainScreen::Init() {
    Core::UI::CControlBase::Init();
    // The screen sits at the screen's centre, so offsets of its children and hints are measured
    // from there.
    SetPosition(Platform::ScreenCentreX, Platform::ScreenCentreY);

    m_hud = CMainScreenUIController::Create();
    AddControl(m_hud);
    AddChild(m_hud);

    m_hud->GetPlayButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CMainScreen::OnPlayClicked));
    m_hud->GetPlayButton()->GetCaptionLabel()->SetText(Core::GetText(L"BtnPlay", L"UI"));
    m_hud->GetMainMenuButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CMainScreen::OnMenuClicked));
    m_hud->GetMainMenuButton()->GetCaptionLabel()->SetText(Core::GetText(L"BtnMenu", L"UI"));
    m_hud->GetTrophyButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CMainScreen::OnTrophiesClicked));
    Core::THolder<Anims::CMarketWindow> market = m_hud->GetMarketWindow();
    market->GetClickEvent().Add(Core::MakeDelegate(this, &CMainScreen::OnMarketClicked));
    market->GetSoldEvent().Add(Core::MakeDelegate(this, &CMainScreen::OnMarketSold));
    Core::THolder<CQuestPanelParent> quests = m_hud->GetQuestPanel();
    quests->GetQuestsButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CMainScreen::OnQuestPanelClicked));
    quests->GetQuestSelectedEvent().Add(Core::MakeDelegate(this, &CMainScreen::OnQuestInfoShown));
    quests->GetAcceptEvent().Add(Core::MakeDelegate(this, &CMainScreen::OnQuestAccepted));
    quests->GetRewardEvent().Add(Core::MakeDelegate(this, &CMainScreen::OnMoneyGained));

    quests->SetMoneyTarget(m_hud->GetMoneyAnim()->GetPosition());
    m_hud->GetEyeButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CMainScreen::OnEyeClicked));
    GetMapLayer()->SetPosition(MapStartX, MapStartY);
    GetMapLayer()->GetTrophyButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CMainScreen::OnMapTrophyClicked));
    // Hides the map trophy when a saved profile has already found it; BuildUpgradeItems then
    // places the items and may start a glide.
    UpdateMapTrophy();
    BuildUpgradeItems();

    // In autoplay, Play is pressed on its own after AutoPlayDelay seconds.
    if (*CCheatClass::Instance().AutoplayFlag()) {
        QueueAction(Core::CWaitAction::Create(AutoPlayDelay))
            ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMainScreen::AutoPlay)));
    }
    m_help.Start(Core::THolder<Core::UI::CControlBase>(this));
    // Recorded last, after the map is placed; the scroll hint and the drag reminder measure how
    // far the map moved from this position.
    m_mapHome = GetMapLayer()->GetPosition();
}

void CMainScreen::Update(const float& dt) {
    // Holds the screen for the whole call, because the actions run below can close it.
    Core::THolder<CMainScreen> self(this);
    // Controls replaced by PlaceUpgradeItem are destroyed here, one update later, rather than
    // while their own events run.
    for (Core::THolder<Core::CComponent>& retired : m_destroyQueue) retired->Destroy();
    m_destroyQueue.clear();

    Anims::CMainScreen::Update(dt);
    StepBubbleEmitters(dt);
    m_help.Update(dt);
    if (!m_hud) return;  // destroyed by its own actions

    Core::THolder<Anims::CMainScreenMapLayer> map = GetMapLayer();
    if (m_mapScrollHintPending) {
        // The map must move more than ScreenCentreX in x or ScreenCentreY in y from home; for
        // example, 600 pixels when ScreenCentreX is 512 is enough. The flag is cleared, so the
        // hint shows once.
        const Core::Vector2 moved = m_mapHome - map->GetPosition();
        if (std::fabs(moved.x) > ScrollHintDistanceX || std::fabs(moved.y) > ScrollHintDistanceY) {
            m_mapScrollHintPending = false;
            m_help.ShowHelp(ScrollDoneHint, Core::Vector2(0, 0), false);
        }
    }

    const Core::Vector2 mouse = Core::CInputManager::Instance().GetMousePos();
    // Over the HUD, the map and its items stop taking input and their names hide. They come back
    // only at scale exactly 1 (the eye view is over) with no glide running. Buy buttons stay off
    // while an upgrade panel is open.
    if (IsMouseOverHud(mouse)) {
        if (map->IsEnabled()) {
            map->SetEnabled(false);
            SetMapItemsEnabled(false, false);
        }
    } else if (!map->IsEnabled() && map->GetScale().x == 1.0f && !IsMapGliding()) {
        map->SetEnabled(true);
        if (!m_upgradePanel) SetMapItemsEnabled(true, false);
    }

    RefreshMoneyShown();
}

bool CMainScreen::IsMouseOverHud(const Core::Vector2& point) { return m_hud && m_hud->HitTest(point); }

void CMainScreen::SetMapItemsEnabled(bool enabled, bool itemsOnly) {
    // The loop walks a copy, so it stays valid even if the calls inside change m_placedItems.
    const auto items = m_placedItems;
    for (const auto& [name, control] : items) {
        if (!control) continue;
        control->SetEnabled(enabled);
        if (!enabled) control->HideName();
    }
    // With itemsOnly set, the buy buttons keep their state.
    if (itemsOnly) return;
    for (const Core::THolder<CBaseUpgradeButton>& button : m_upgradeButtons) button->SetEnabled(enabled);
}

void CMainScreen::OnMouseDown(const Core::Vector2& mouse, Core::Input::Key key) {
    Core::THolder<CMainScreen> self(this);
    Anims::CMainScreen::OnMouseDown(mouse, key);
    if (!m_hud) return;
    Core::THolder<Anims::CMainScreenMapLayer> map = GetMapLayer();
    // The press that dismisses the hints about the quest panel leaves it
    // open: neither this press nor the panel's own release closes it.
    Core::THolder<CQuestPanelParent> quests = m_hud->GetQuestPanel();
    const std::int32_t closing = m_help.GetClosingHint();
    const bool dismissesQuestHint = closing == QuestEntryHint || closing == QuestInfoHint;
    quests->SetPressDismissesHint(dismissesQuestHint);
    // A press off the HUD starts a drag of the map.
    if (!m_hud->HitTest(mouse)) {
        map->BeginPress(mouse);
        if (quests->IsOpen() && !dismissesQuestHint && quests->IsEnabled()) quests->Close();
    }

    // In the eye view any press ends it; a press beside the eye button
    // brings the map back centred on the point pressed.
    Core::THolder<Anims::CEyeButton> eye = m_hud->GetEyeButton();
    // Only in the eye view (HUD hidden), with the eye button enabled and no zoom glide running.
    if (m_hud->GetHudState() != CMainScreenUIController::HudHidden || !eye->IsEnabled() || m_eyeToggleBusy) return;
    Core::Vector2 at = mouse;
    // A press on the eye button itself keeps the earlier return point. Elsewhere, the pressed map
    // point is negated, so the map's position puts that point at the screen's centre. The result
    // is clamped to the map's limits and becomes the return target.
    if (!eye->HitTest(at)) {
        Core::Vector2 target = map->WorldToLocal(mouse);
        target = Core::Vector2(-target.x, -target.y);
        map->ClampPosition(target.x, target.y);
        m_eyeTarget = target;
    }
    const Core::THolder<Core::UI::CControlBase> sender(this);
    // The HUD still reads hidden when OnEyeClicked runs, so OnEyeClicked glides back to
    // m_eyeTarget; the HUD is then toggled as its own button would do.
    OnEyeClicked(sender, Core::Vector2(0, 0), Core::Input::Key(0));
    m_hud->ToggleHud(sender, Core::Vector2(0, 0), Core::Input::Key(0));
}

void CMainScreen::OnDestroy() {
    // The help stops before the base teardown.
    m_help.Stop();
    // A story dialog closed after the screen (as when every screen closes)
    // must not bring its hints back onto a screen taken apart.
    if (m_storyDialog) {
        m_storyDialog->GetDestroyEvent().Remove(Core::MakeDelegate(this, &CMainScreen::OnScreenClosed));
        m_storyDialog = nullptr;
    }
    Anims::CMainScreen::OnDestroy();
}

void CMainScreen::OnChar(wchar_t c) {
    // Debug keys work only while the screen is enabled and only for keys the cheat class accepts.
    if (!IsEnabled() || !CCheatClass::Instance().AcceptsDebugKey(c)) return;
    switch (c) {
        case L'+':
            CurrentPlayer().Money += CheatMoney;
            UpdateMoneyLabel();
            break;
        case L's': m_hud->GetMarketWindow()->SpawnCustomer(); break;
        case L'u':
            // 'u' gives every upgrade state -1. 'b' gives 1 to all of them but the last, which
            // keeps -1. The screen then reloads to show the change.
            SetAllUpgradeStates(-1, -1);
            Reload();
            break;
        case L'b':
            SetAllUpgradeStates(1, -1);
            Reload();
            break;
        case L'o': OpenOutro(); break;
        case L'a':
            // The quest items and the market goods are refreshed so that they include the added
            // item.
            CurrentPlayer().Inventory.push_back(CInventoryItem{L"Trumpet", Platform::Rand() % 150});
            CQuestsData::Instance().UpdateQuestItems();
            m_hud->GetMarketWindow()->LoadGoods();
            break;
        default: break;
    }
}

void CMainScreen::SetAllUpgradeStates(std::int16_t state, std::int16_t lastState) {
    CPlayerProfile& player = CurrentPlayer();
    // The lists are extended first so that every index has a stored state. An index still without
    // one is skipped. For example, with a count of 5, indices 0 to 3 get state and index 4 gets
    // lastState.
    player.ExtendIndexedLists();
    const auto last = static_cast<std::int32_t>(CPlayerProfile::kUpgradeStateCount) - 1;
    for (std::int32_t index = 0; index <= last; ++index)
        if (std::int16_t* stored = player.UpgradeState(index)) *stored = index == last ? lastState : state;
}

void CMainScreen::Reload() {
    CTransitionQueue::Instance().ReplaceWithNew(Core::THolder<Core::UI::CScreenBase>(this),
                                                Navigation::FactoryOf(Navigation::Screen::Mansion), CFadeEffect::Create(),
                                                true);
}

void CMainScreen::ShowEndGameHints() {
    CurrentPlayer().ShowTutorial = true;
    // Hint 34 takes priority. Hint 33 shows only while items remain to buy. No hint shows when
    // every item is bought but mini games remain.
    if (CProfileManager::Instance().AllMiniGamesDone()) m_help.ShowHelp(34, Core::Vector2(0, 0), false);
    else if (!CProfileManager::Instance().AllUpgradeItemsBought()) m_help.ShowHelp(33, Core::Vector2(0, 0), false);
}

void CMainScreen::StartMarketFirstSale() { m_hud->GetMarketWindow()->StartFirstSale(); }

// Called with an empty sender, as its handler ignores it.
void CMainScreen::AutoPlay() { OnPlayClicked(Core::THolder<Core::UI::CControlBase>(), Core::Vector2(0, 0), Core::Input::Key(0)); }

void CMainScreen::OnPlayClicked(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    const std::string extra = CProfileManager::Instance().GetExtraLevel();
    Core::THolder<Core::IContainerR> factory;
    // A due extra level becomes NextLevel and opens the game screen directly. Otherwise Play opens
    // the rooms map.
    if (!extra.empty()) {
        CurrentPlayer().NextLevel = extra;
        factory = Navigation::FactoryOf(Navigation::Screen::Level);
    } else {
        factory = Navigation::FactoryOf(Navigation::Screen::Map);
    }
    CTransitionQueue::Instance().ReplaceWithNew(Core::THolder<Core::UI::CScreenBase>(this), factory,
                                                CFadeEffect::Create(), true);
}

void CMainScreen::OnMenuClicked(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    CTransitionQueue::Instance().ReplaceWithNew(Core::THolder<Core::UI::CScreenBase>(this),
                                                Navigation::FactoryOf(Navigation::Screen::MainMenu),
                                                CFadeEffect::Create(), true);
}

void CMainScreen::OnTrophiesClicked(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    Core::THolder<Core::UI::CScreenBase> self(this);
    // Trophies opens through SwitchToNew with a rubber effect rather than the fade the other
    // buttons use.
    CTransitionQueue::Instance().SwitchToNew(self, Navigation::FactoryOf(Navigation::Screen::Trophies), self,
                                             CRubberEffect::Create(false, true, 0.6f, true), false);
}

void CMainScreen::OpenOutro() {
    // The flag is set in the profile before the transition starts.
    CurrentPlayer().OutroReached = true;
    CTransitionQueue::Instance().ReplaceWithNew(Core::THolder<Core::UI::CScreenBase>(this),
                                                Navigation::FactoryOf(Navigation::Screen::Outro),
                                                CFadeEffect::Create(), true);
}
