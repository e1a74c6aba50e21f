#pragma once
// CMainScreen: the mansion's main screen, the hub between levels. The
// mansion's picture lies on a map layer the player drags; the HUD over it
// (money, play, menu, trophies, market, quests, eye) is its own controller.
// Play opens the rooms map, or the game screen when an extra level is due.
// Like every hand-written
// screen, its Create only constructs; opening it runs the rest.

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "anims/panels/MainScreen.h"
#include "core/particles/Particle2.h"
#include "core/particles/PlayParticle2Action.h"
#include "core/tree/Holder.h"
#include "hub/BaseUpgradeButton.h"
#include "hub/CastleHelpStrategy.h"
#include "hub/MainScreenUIController.h"
#include "hub/UpgradeItemControl.h"
#include "screens/FitzScreen.h"

class CMainScreen : public Anims::CMainScreen {
public:
    static constexpr float ScreenX = 512.0f;
    static constexpr float ScreenY = 384.0f;
    static constexpr float MapStartX = -233.0f;
    static constexpr float MapStartY = -208.0f;
    // The map must be dragged further than this from its start (either
    // axis) before the hint about dragging gives way to the next one.
    static constexpr float ScrollHintDistanceX = 512.0f;
    static constexpr float ScrollHintDistanceY = 384.0f;
    static constexpr std::int32_t ScrollDoneHint = 13;
    static constexpr float AutoPlayDelay = 2.0f;
    static constexpr float CheatMoney = 100.0f;

    CMainScreen() = default;
    static Core::THolder<CMainScreen> Create() { return Core::THolder<CMainScreen>(new CMainScreen()); }
    ~CMainScreen() override;

    void Init() override;
    void Update(const float& dt) override;
    void OnMouseDown(const Core::Vector2& mouse, Core::Input::Key key) override;
    void OnDestroy() override;
    void OnChar(wchar_t c) override;

    // After the credits that end the story: the tutorial hints go back on.
    void ShowEndGameHints();
    // Closing the market's tutorial hint starts the market's first sale.
    virtual void StartMarketFirstSale();

    bool IsMouseOverHud(const Core::Vector2& point);
    void SetMapItemsEnabled(bool enabled, bool itemsOnly);
    void AutoPlay();
    void OpenOutro();

    void OnPlayClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse, Core::Input::Key key);
    void OnMenuClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse, Core::Input::Key key);
    void OnTrophiesClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse,
                           Core::Input::Key key);

    Core::THolder<CMainScreenUIController> GetUIController() const { return m_hud; }
    CCastleHelpStrategy& GetHelp() { return m_help; }
    const Core::Vector2& GetMapHome() const { return m_mapHome; }
    bool IsMapScrollHintPending() const { return m_mapScrollHintPending; }
    void SetMapScrollHintPending(bool pending) { m_mapScrollHintPending = pending; }
    std::int32_t GetShownMoney() const { return m_shownMoney; }

    // --- What the screen does each time it is shown: music, story dialogs,
    // quests and tutorial hints; the market and the inventory; the eye view,
    // the map trophy and the sparkle on the play button. ---
    static constexpr float InventoryDelay = 0.35f;
    static constexpr float ReminderDelay = 10.0f;
    static constexpr float QuestEntryHintDelay = 0.2f;
    static constexpr float SparkleDelay = 15.0f;
    static constexpr float EyeGlideSeconds = 1.0f;
    static constexpr float ScreenHeight = 768.0f;
    static constexpr std::int32_t MapTrophy = 15;
    static constexpr int StoryDialogLayer = 750;
    static constexpr int SparkleLayerOffset = 30;
    // Sparkles a second for every 64 x 64 pixels of the play button's back.
    static constexpr float SparkleRatePerTile = 2.0f;
    static constexpr const char* Music = "Main_Final";
    static constexpr const char* EyeSound = "Castle in";
    static constexpr const char* SparkleEffect = "catalogSparkle";
    static constexpr const char* EyeStatistic = "EyeButtonPressed";
    static constexpr const wchar_t* WelcomeDialog = L"Gostraighttomainupgradescreen";
    static constexpr const wchar_t* FirstLevelDialog = L"AfterHOlevel1";

    void Step(const float& dt) override;
    void UpdateTree(const float& dt) override;
    // The story dialog has closed: the screen takes input again and the
    // hints go on. Other screens closing are no concern of it.
    void OnScreenClosed(Core::THolder<Core::UI::CControlBase> closed) override;
    // Every showing: music, a due story dialog or quests after a level,
    // the hints, a sparkle later, and the hints that close the game.
    void FireShown() override;

    void OnMarketClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse,
                         Core::Input::Key key);
    void OpenInventory();

    void ShowTutorialHints();
    void CheckMapScrollHint();
    void ShowPlayHint();
    void OnQuestPanelClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse,
                             Core::Input::Key key);
    void ShowQuestEntryHint();
    void OnQuestInfoShown();
    void OnMarketSold(int amount);
    // Makes the dialog current; true when it has lines the player has not
    // seen. An empty key first queues the conversation that belongs to the
    // number of items bought.
    bool TrySelectStoryDialog(const std::wstring& key);
    void OpenStoryDialog();
    // The place on the screen of the quest panel's button, for its hints.
    Core::Vector2 GetQuestButtonHintPoint();

    void OnEyeClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse, Core::Input::Key key);
    void OnEyeToggleDone();
    void OnMapTrophyClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse,
                            Core::Input::Key key);
    // The map trophy is hidden for good once the player has found it.
    void UpdateMapTrophy();
    // A lasting glitter on the play button; it replaces the one before.
    void ShowCatalogSparkle();

    Core::THolder<CFitzScreen> GetStoryDialog() const { return m_storyDialog; }
    const Core::Vector2& GetEyeTarget() const { return m_eyeTarget; }
    bool IsEyeToggleBusy() const { return m_eyeToggleBusy; }
    Core::THolder<Core::CPlayParticle2Action> GetSparkleAction() const { return m_sparkleAction; }

private:
    // Reloads this screen, so a changed set of upgrade states shows.
    void Reload();
    void SetAllUpgradeStates(std::int16_t state, std::int16_t lastState);

    std::list<Core::THolder<Core::CComponent>> m_destroyQueue;
    std::vector<Core::THolder<Core::CParticle2>> m_bubbleEmitters;
    std::unordered_map<std::wstring, Core::THolder<CUpgradeItemControl>> m_placedItems;
    CCastleHelpStrategy m_help;
    Core::THolder<CMainScreenUIController> m_hud;
    bool m_mapScrollHintPending = false;
    Core::Vector2 m_mapHome;
    std::vector<Core::THolder<CBaseUpgradeButton>> m_upgradeButtons;
    std::int32_t m_shownMoney = 0;

    // --- Shown flow, eye view and sparkle ---
    Core::THolder<CFitzScreen> m_storyDialog;
    // Where the map returns when the eye view ends.
    Core::Vector2 m_eyeTarget;
    bool m_eyeToggleBusy = false;
    Core::THolder<Core::CPlayParticle2Action> m_sparkleAction;
};
