#pragma once
// CLevelStatsScreen: the screen after a won hidden-object level, opened by
// the game screen over itself. It lists the items found in the level: an
// item no accepted quest asks for shows its sale value, a quest item the
// quest's reward and progress. Opening it credits the quest items to their
// quests at once (extra copies leave the level's found items); a quest that
// has all its items is completed from its row, which pays the reward
// through the money-earned event. Below the list the player pages through
// game tips and fun facts. The send button pops back out to the game
// screen, which then stores the remaining found items.
//
// The owner must be the level's game screen: the rows come from its board,
// asked through ILevelFoundItemsSource. Another owner gets an empty list.

#include <string>
#include <vector>

#include "anims/hud/PopUps.h"
#include "anims/menus/LevelStats.h"
#include "core/actions/ActionWorker.h"
#include "core/input/InputKey.h"
#include "core/tree/Event.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"
#include "game/FunFactsAndTips.h"
#include "game/save/PlayerRecords.h"
#include "hub/CastleHelpStrategy.h"
#include "hub/InventoryItemsListCreator.h"
#include "hub/ItemCellInfo.h"
#include "game/effects/UnpaidRewards.h"
#include "game/sound/MusicTracks.h"

class CLevelStatsScreen : public Anims::CLevelStatsScreen {
public:
    using MoneyEarnedEvent = Core::CEvent1<void, int>;
    using Control = Core::THolder<Core::UI::CControlBase>;

    static constexpr const char* Music = MusicTracks::Menu;
    static constexpr float MusicFadeIn = 2.0f;
    // An item worth more than this counts towards the valuable-items trophies.
    static constexpr int ValuableValue = 100;
    static constexpr int ShownHint = 21;
    static inline const Core::Vector2 ShownHintPosition{-100, -200};
    static constexpr int CompleteQuestHint = 22;
    static constexpr const char* TipFont = "Fonts/Boris_15.bin";
    static constexpr float TipFontSpacing = -6.0f;
    static constexpr float TipWrapWidth = 380.0f;
    static constexpr int RewardPopupLayer = 3110;
    // The reward pop-up stands this far below the completed row.
    static inline const Core::Vector2 RewardPopupOffset{0, 20};
    static constexpr float FadeSeconds = 0.5f;
    // The rows below a completed one start moving up after this wait.
    static constexpr float CloseGapDelay = 0.25f;
    static constexpr float CloseGapSeconds = 0.5f;

    CLevelStatsScreen();
    ~CLevelStatsScreen() override;

    // The screen's Init: builds the list, the tips and the help.
    void Init() override;
    void Build();
    // The screen's update, the animations and the help; the send button
    // waits while a hint is up; the quest pop-up closes once the mouse
    // leaves what it belongs to.
    void Update(const float& dt) override;
    // Asks for the screen's first hint; the shown event is not fired.
    void FireShown() override;
    // Stops the help and the animations and pays the rewards not yet paid.
    void OnDestroy() override;

    MoneyEarnedEvent& GetMoneyEarnedEvent() { return m_moneyEarned; }
    void FireMoneyEarned(int amount);

    void OnSendToMarket(Control sender, const Core::Vector2& mouse, Core::Input::Key key);
    void OnNextTip(Control sender, const Core::Vector2& mouse, Core::Input::Key key);
    void OnPreviousTip(Control sender, const Core::Vector2& mouse, Core::Input::Key key);
    // The tip's title and text; each paging button enabled unless at its end.
    void ShowTip();
    // Shows (true) or hides (false) the value heading and every row's value parts.
    void SetValuesAlpha(bool shown);
    // Opens the pop-up of the accepted quest asking for the row's item, by
    // the row's value part; nothing while one is open or without such a quest.
    void ShowQuestInfo(Control row);
    // Completes the quest of the pressed complete button: the item goes, the
    // row fades, the reward pops up, the rows below close up, the reward is paid.
    void ShowQuestProgress(Control button, int questIndex);
    // Moves the rows after the button's row up by one row.
    void CloseListGap(Control button);
    void ShowCompleteQuestHint(Control button);

    const std::vector<CItemCellInfo>& GetRows() const { return m_rows; }
    Core::THolder<CInventoryItemsListCreator> GetListCreator() const { return m_listCreator; }
    CCastleHelpStrategy& GetHelp() { return m_help; }
    const Core::CActionWorker& GetAnimations() const { return m_animations; }
    Core::THolder<Anims::CquestInfoPopupBox> GetQuestInfo() const { return m_questInfo; }
    const CFunFactsAndTips& GetTips() const { return m_tips; }

private:
    // Credits the board's found items to their quests and makes the rows;
    // the number of valuable items.
    int BuildRows(std::vector<CInventoryItem>& found);
    // Takes one copy of the item: an earlier level's from the player's
    // inventory while one is there, else the level's own found copy.
    void TakeQuestItem(const std::wstring& item);
    void PayReward(int reward);
    // The owning screen's found items; null without a level's board.
    std::vector<CInventoryItem>* FoundItems() const;

    Core::THolder<CInventoryItemsListCreator> m_listCreator;
    CCastleHelpStrategy m_help;
    std::vector<CItemCellInfo> m_rows;
    Core::CActionWorker m_animations;
    MoneyEarnedEvent m_moneyEarned;
    Core::THolder<Anims::CquestInfoPopupBox> m_questInfo;
    CFunFactsAndTips m_tips;
    // What the open quest pop-up belongs to; it closes when the mouse leaves it.
    Core::THolder<Core::CComponent> m_hoverTarget;
    // Rewards of completed quests not yet paid, in completion order.
    CUnpaidRewards m_unpaid;
};
