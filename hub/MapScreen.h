#pragma once
// CMapScreen: the rooms map. The mansion's rooms are buttons on a map
// picture; a room is open (shown, its name and colours uncovered under
// the mouse), locked (a lock with its gem price stands over it) or
// untouched. The room of the next hidden-object level is lit, its name
// shown, and carries the play button, which zooms into the room and
// starts the level. Every locked room whose price the player's gems reach
// opens here with its padlock sequence (gems are not spent), and the
// buy-gems button turns money into gems. Back returns to the main screen.
// Like every hand-written screen, its Create only constructs; opening it
// runs the rest.

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "anims/intro/Fader.h"
#include "anims/map/MapButtons.h"
#include "anims/map/MapScreen.h"
#include "core/input/InputKey.h"
#include "core/particles/PlayParticle2Action.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"
#include "hub/CastleHelpStrategy.h"
#include "hub/RoomButtonBase.h"

class CMapScreen : public Anims::CMapScreen {
public:
    using LockHolder = Core::THolder<Anims::Clocksmall>;

    // Layers over the map animation's own layer.
    static constexpr int PlayButtonLayer = 20;
    static constexpr int OpenRoomLayerRise = 10;
    static constexpr int FaderLayer = 2000;
    static constexpr float RoomNameWrapWidth = 120.0f;
    // The lit look of a room button (the middle of its timeline).
    static constexpr float LitProgress = 0.5f;

    // Tutorial hints: the gem count on the first visit, and the end of the game.
    static constexpr std::int32_t GemsHint = 11;
    static constexpr std::int32_t GameCompletedHint = 35;

    // Gems.
    static constexpr std::int32_t GemsPerPurchase = 10;
    static constexpr float PurchasePrice = 100.0f;
    static constexpr std::size_t OpenedEntriesHidingBuy = 20;
    static constexpr std::int32_t OpenedEntriesBeforeLast = 15;
    static constexpr float CheatMoney = 100.0f;
    // Where the buy-gems button shows its tip, from the button.
    static constexpr Core::Vector2 BuyTipPosition{35, 0};

    CMapScreen() = default;
    static Core::THolder<CMapScreen> Create() { return Core::THolder<CMapScreen>(new CMapScreen()); }
    ~CMapScreen() override;

    void Step(const float& dt) override;
    void Init() override;
    void Update(const float& dt) override;
    void OnMouseDown(const Core::Vector2& mouse, Core::Input::Key key) override;
    void OnDestroy() override;
    void FireShown() override;
    void OnChar(wchar_t c) override;

    void OnPlayClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse, Core::Input::Key key);
    void OnBackClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse, Core::Input::Key key);
    void OnBuyGemsClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse,
                          Core::Input::Key key);
    // Switches to the game screen, which plays the player's level to load.
    void StartLevel(std::string unused);

    // ---- Room states and locks --------------------------------------------
    void CheckGameCompleted();
    void CreateLocks();
    void OpenRoomButtons();
    // Shows the room of a scene name (or a room) as open.
    void OpenRoomButton(std::string name);
    void ChooseNextScene();
    // Places the play button at a point of the screen and starts its sparkle.
    void ShowPlayButton(Core::Vector2 point);
    // The room's price in gems; 0 for a room without one.
    std::int32_t GetRoomPrice(std::string room);

    // ---- Opening rooms and buying gems --------------------------------------
    // Opens the cheapest locked room within the player's gems; true when one opened.
    bool OpenAffordableRoom();
    void OpenRoom(std::string room);
    void AddOpenedRoom(std::string room);
    // The first lock standing exactly at the point, the searched group first.
    LockHolder FindLockAt(Core::Vector2 point);
    void ShowCrystalBlinks(LockHolder lock);
    void PlayLockAnimation(Core::THolder<Anims::CmapLock> padlock);
    void PlayUnlockSound();
    void ShowNewRoomLabel(Core::Vector2 point);
    void CountOpenedRoom();
    void SetPlayReady(bool ready);
    void ShowAllRoomsOpened();
    void UpdateBuyButton();
    void ShowPurchasePopup();

    // The room's button in the room map; empty when the map has none.
    Core::THolder<CRoomButtonBase> FindRoomButton(const std::string& room);

    const std::string& GetCurrentRoom() const { return m_currentRoom; }
    const std::unordered_map<std::int32_t, std::vector<LockHolder>>& GetLockGroups() const { return m_lockGroups; }
    CCastleHelpStrategy& GetHelp() { return m_help; }
    Core::THolder<Anims::CfaderAnim> GetFader() const { return m_fader; }
    Core::THolder<Core::CPlayParticle2Action> GetPlaySparkle() const { return m_playSparkle; }
    const Core::Vector2& GetHelpPoint() const { return m_helpPoint; }
    bool IsPlayReady() const { return m_playReady; }
    bool IsGameCompleted() const { return m_gameCompleted; }
    bool IsTrophyPending() const { return m_trophyPending; }
    bool IsRoomOpenedOnShow() const { return m_roomOpenedOnShow; }
    bool IsRoomOpenedByPurchase() const { return m_roomOpenedByPurchase; }
    bool IsShown() const { return m_shown; }

protected:
    void BindControls();
    void HideMapControls();

private:
    // Every lock standing exactly at the point: the searched group first,
    // then the other groups in their order.
    std::vector<LockHolder> LocksAt(const Core::Vector2& point);
    // The point of a room button's place or picture, in the screen's frame.
    static Core::Vector2 PointOf(const Core::THolder<CRoomButtonBase>& button, const Core::THolder<Core::CComponent>& part);

    std::int32_t m_searchedLockGroup = 0;
    std::unordered_map<std::int32_t, std::vector<LockHolder>> m_lockGroups;
    std::string m_currentRoom;
    CCastleHelpStrategy m_help;
    Core::Vector2 m_helpPoint;
    Core::THolder<Anims::CfaderAnim> m_fader;
    bool m_buttonsOpened = false;
    bool m_firstNewRoom = true;
    bool m_roomOpenedOnShow = false;
    bool m_roomOpenedByPurchase = false;
    bool m_shown = false;
    Core::THolder<Core::CPlayParticle2Action> m_playSparkle;
    bool m_trophyPending = false;
    bool m_lastRoomOpening = false;
    bool m_playReady = true;
    bool m_gameCompleted = false;
    bool m_nextSceneChosen = false;
    // Rooms without a price already reported, so each is reported once.
    std::set<std::string> m_unpricedRooms;
};
