#pragma once
// CQuestPanelParent: the quest blackboard at the top of the mansion's main
// screen. Its quest button slides it down and back; it lists the offered
// quests above the accepted ones, shows the details of the quest the player
// picks, accepts an offered quest, and hands in an accepted quest whose items
// are all found: the item leaves the found items and the quest completes at
// once, a coin flies to the money counter, and the reward event fires when
// it arrives (the main screen pays). A reward still in flight when the panel
// is destroyed fires then, so none is lost. The panel changes no money.

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "anims/panels/QuestPanel.h"
#include "core/actions/ActionWorker.h"
#include "core/tree/Event.h"
#include "game/data/QuestInfo.h"
#include "game/effects/UnpaidRewards.h"
#include "platform/ScreenSize.h"

class CQuestPanelParent : public Anims::CquestPanel {
public:
    using RewardEvent = Core::CEvent1<void, int>;

    static constexpr float MoveSeconds = 0.35f;
    static constexpr float RewardFlightSeconds = 1.0f;
    static constexpr float FadeSeconds = 0.5f;
    static constexpr int RewardLayer = 1000;
    static constexpr int MoneyPopupLayer = 1112;
    // The quest description's wrap width in the information box.
    static constexpr float DescriptionWrap = 410.0f;
    // Each list button overlaps the one above by this much.
    static constexpr float ListOverlap = 5.0f;
    // How far down the panel moves to open (negative: up), for a panel of
    // bounds this tall: the open panel hangs half the screen's height above
    // its bounds' middle.
    static float OpenShift(float boundsHeight) { return std::floor(boundsHeight / 2) - Platform::ScreenCentreY; }

    // Constructs only; Init runs when the panel becomes a child control.
    static Core::THolder<CQuestPanelParent> Create();
    ~CQuestPanelParent() override;

    // Binds the quest button, keeps the closed position, lists the quests.
    void Init() override;
    // A release outside the open, idle panel closes it, unless its press
    // dismissed a tutorial hint about the panel.
    void OnReleaseOutside(const Core::Vector2& mouse, Core::Input::Key key) override;
    // The controls' pass, then the panel's moves and effects, which run
    // while the panel is disabled too.
    void UpdateTree(const float& dt) override;
    // Pays a reward still in flight, then leaves the tree.
    void Destroy() override;
    // The accept button's handler.
    virtual void OnAcceptClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse,
                                 Core::Input::Key key);

    bool IsOpen() const { return m_open; }
    // Set by the screen at each press: whether that press dismisses a
    // tutorial hint about the panel, which must leave the panel open.
    void SetPressDismissesHint(bool dismisses) { m_pressDismissesHint = dismisses; }
    void Open();
    void Close();
    // The list buttons again from the quests data, offered quests first.
    void RefreshLists();
    // The new-quest sign shows while a quest is offered.
    void UpdateNewQuestIndicator();
    // Where reward coins fly to, given in the HUD's space.
    void SetMoneyTarget(const Core::Vector2& point);
    Core::Vector2 GetMoneyTarget() const { return m_moneyTarget; }
    // Tutorial anchors: the first list button, the information box's middle.
    Core::Vector2 GetFirstListButtonPoint();
    Core::Vector2 GetInfoBoxCenter();

    Core::CEvent0<void>& GetQuestSelectedEvent() { return m_questSelectedEvent; }
    Core::CEvent0<void>& GetAcceptEvent() { return m_acceptEvent; }
    RewardEvent& GetRewardEvent() { return m_rewardEvent; }

    void OnQuestsButtonClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse,
                               Core::Input::Key key);
    void OnQuestButtonClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse,
                              Core::Input::Key key);
    void OnCompleteClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse,
                           Core::Input::Key key);
    // The first quest of that title, offered ones before accepted ones;
    // a default record when none has it.
    CQuestInfo FindShownQuestByTitle(const std::wstring& title);

    const std::vector<Core::THolder<Anims::CQuestListButton>>& GetQuestListButtons() const { return m_listButtons; }
    Core::THolder<Anims::CQuestListInfoAnim> GetInfoBox() const { return m_infoBox; }
    Core::THolder<Anims::CQuestListButton> GetSelectedButton() const { return m_selectedButton; }
    Core::CActionWorker& GetWorker() { return m_worker; }

private:
    CQuestPanelParent() = default;

    void BuildList(const std::vector<CQuestInfo>& quests, bool offered);
    void OnClosed();
    void RunReward(const Core::THolder<Core::UI::CControlBase>& handIn, int questIndex);
    void OnRewardArrived(int reward);
    void OnRewardFadesEnded();

    Core::CEvent0<void> m_questSelectedEvent;
    Core::CEvent0<void> m_acceptEvent;
    Core::Vector2 m_moneyTarget;
    bool m_open = false;
    bool m_pressDismissesHint = false;
    Core::CActionWorker m_worker;
    Core::Vector2 m_closedPosition;
    std::vector<Core::THolder<Anims::CQuestListButton>> m_listButtons;
    Core::THolder<Anims::CQuestListInfoAnim> m_infoBox;
    Core::THolder<Anims::CQuestListButton> m_selectedButton;
    RewardEvent m_rewardEvent;
    // Rewards whose coin is still flying, and the pop-ups queued behind the
    // flights (until shown, only those actions hold them).
    CUnpaidRewards m_unpaid;
};
