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
#include "core/tree/Holder.h"
#include "hub/BaseUpgradeButton.h"
#include "hub/CastleHelpStrategy.h"
#include "hub/MainScreenUIController.h"
#include "hub/UpgradeItemControl.h"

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
};
