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
#include "core/actions/ActionBase.h"
#include "core/particles/Particle2.h"
#include "core/particles/PlayParticle2Action.h"
#include "core/tree/Holder.h"
#include "game/data/UpgradeItemInfo.h"
#include "hub/BaseUpgradeButton.h"
#include "hub/CastleHelpStrategy.h"
#include "hub/MainScreenUIController.h"
#include "hub/UpgradeItemControl.h"
#include "hub/UpgradePanel.h"
#include "platform/ScreenSize.h"
#include "screens/FitzScreen.h"
#include "game/sound/MusicTracks.h"

class CMainScreen : public Anims::CMainScreen, public IMarketOwner {
public:
    static constexpr float MapStartX = -233.0f;
    static constexpr float MapStartY = -208.0f;
    // The map must be dragged further than this from its start (either
    // axis), half the screen, before the hint about dragging gives way to the
    // next one.
    static constexpr float ScrollHintDistanceX = Platform::ScreenCentreX;
    static constexpr float ScrollHintDistanceY = Platform::ScreenCentreY;
    static constexpr std::int32_t ScrollDoneHint = 13;
    // The hints about the quest panel's list and its information box.
    static constexpr std::int32_t QuestEntryHint = 18;
    static constexpr std::int32_t QuestInfoHint = 19;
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
    void StartMarketFirstSale() override;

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
    static constexpr int StoryDialogLayer = 750;
    static constexpr int SparkleLayerOffset = 30;
    // Sparkles a second for every 64 x 64 pixels of the play button's back.
    static constexpr float SparkleRatePerTile = 2.0f;
    static constexpr const char* Music = MusicTracks::Menu;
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
    // Points at the buy button the map has just glided to.
    void ShowUpgradeHint();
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

    // ---- Upgrade items, their buy buttons and the upgrade panel ----------
    static constexpr float ItemGlideSeconds = 0.5f;
    // The panel of an item whose button has one placeholder opens this far
    // above the point the map glides to.
    static constexpr float PanelGlideDrop = 120.0f;
    // Money from which the hint about buying upgrades is offered at opening.
    static constexpr float UpgradeHintMoney = 800.0f;
    static constexpr std::int32_t UpgradeHintLevels = 3;
    static constexpr std::int32_t UpgradeHint = 30;
    static constexpr std::int32_t BoughtHint = 16;
    static constexpr float OutroDelay = 2.0f;
    static constexpr int UnlockEffectLayer = 20;
    static constexpr float UnlockEffectSeconds = 1.0f;
    static constexpr int BubblesLayer = 200;
    static constexpr float BubblesSeconds = 0.5f;
    static constexpr unsigned int BubblesAlphaThreshold = 100;
    static constexpr float BubblesMaxRate = 1000.0f;
    static constexpr const char* BubblesEffect = "bubblesUpUpgrade";
    static constexpr const char* UnlockEffect = "UpgradeBecomeUnlocked";
    static constexpr const char* MoneyGainedSound = "new_goodsold";

    // Puts every upgrade item on the map at its bought stage, with a buy
    // button on each item that can be bought; may glide to one of them.
    void BuildUpgradeItems();
    // Shows the item at the stage in place of its current picture (the old
    // control goes at the next update). Bubbles mark a purchase.
    void PlaceUpgradeItem(const CUpgradeItemInfo& item, std::int32_t stage, bool withBubbles);
    void CreateUpgradeButton(const CUpgradeItemInfo& item);

    void OnUpgradeButtonClick(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse,
                              Core::Input::Key key);
    void OnUpgradeButtonEnter(Core::THolder<Core::UI::CControlBase> sender);
    void OnUpgradeButtonLeave(Core::THolder<Core::UI::CControlBase> sender);
    void OnItemClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse, Core::Input::Key key);
    void OpenUpgradePanelForItem(Core::THolder<CUpgradeItemControl> control);
    void ShowUpgradePanel(std::int32_t index, Core::Vector2 position, Core::THolder<CBaseUpgradeButton> button);
    void CloseUpgradePanel(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse,
                           Core::Input::Key key);
    void OnUpgradePanelClosed(Core::THolder<CUpgradePanel> panel);
    // Glides the map until the map point is at the screen's centre (within
    // the map's limits); the map cannot be dragged meanwhile. Returns the
    // glide's last action, for follow-ups.
    Core::THolder<Core::CActionBase> ScrollMapTo(float x, float y, float seconds);
    bool IsMapGliding() const;

    void OnStageHoverIn(int index, int stage);
    void OnStageHoverOut(int index, int stage);
    void OnStageBought(Core::THolder<CUpgradePanel> panel, int index, int stage);
    void AddUpgradeBubbles(Core::THolder<Core::CContainer> picture);
    void UpdateMoneyLabel();
    void RefreshAffordability();
    void OnMoneyGained(int amount);
    void OnQuestAccepted();

    // The money as the counter writes it: six significant digits, whole
    // digits from a million on, never an exponent.
    static std::wstring MoneyText(float money);
    // Particles per second of the bubbles on a texture of w x h pixels.
    static float BubblesRate(float width, float height);

    Core::THolder<CUpgradePanel> GetUpgradePanel() const { return m_upgradePanel; }
    const std::vector<Core::THolder<CBaseUpgradeButton>>& GetUpgradeButtons() const { return m_upgradeButtons; }
    const std::unordered_map<std::wstring, Core::THolder<CUpgradeItemControl>>& GetPlacedItems() const {
        return m_placedItems;
    }
    const std::vector<Core::THolder<Core::CParticle2>>& GetBubbleEmitters() const { return m_bubbleEmitters; }
    const Core::Vector2& GetScrollTarget() const { return m_scrollTarget; }

private:
    // The item's stored state; an index outside the list has none, which
    // is reported once per index.
    static std::int16_t* UpgradeStateOf(std::int32_t index);
    void StepBubbleEmitters(const float& dt);
    void RefreshMoneyShown();

    Core::THolder<CUpgradePanel> m_upgradePanel;
    Core::Vector2 m_scrollTarget;
    // The last action of the running glide of the map.
    Core::THolder<Core::CActionBase> m_glideEnd;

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
