/*
 * Runs the quest panel, which slides between a closed place and an open one. Open and Close queue
 * their moves on m_worker, which UpdateTree drives, and the panel stays disabled while it moves.
 * Each open rebuilds the list: offered quests first with their new label, then accepted ones, with
 * a red mark on those complete. Clicking a title builds an info box with the accept button for an
 * offered quest, or with the progress and, once complete, the hand-in button for an accepted one.
 * Handing in removes the item and completes the quest at once, then flies a coin to the money
 * target, keeping the reward in m_unpaid until it lands or Destroy pays it.
 */
#include "hub/QuestPanelParent.h"

#include <algorithm>
#include <cmath>

#include "anims/hud/BonusPopups.h"
#include "core/actions/ExecuteAction.h"
#include "core/actions/TreeActions.h"
#include "core/actions/WaitActions.h"
#include "core/anim/DoBaseStrategy.h"
#include "core/fonts/BitmapFont.h"
#include "core/fonts/FontRegistry.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/DoNothingStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/particles/FlyParticle2Action.h"
#include "core/render/Sprite.h"
#include "core/text/Format.h"
#include "core/text/StringUtils.h"
#include "core/text/TextConvert.h"
#include "core/text/TextStore.h"
#include "game/profile/ProfileManager.h"
#include "hub/quests/QuestsData.h"
#include "ispy/NamedFlyPath.h"
#include "registry/TextureCatalogue.h"
#include "game/save/FoundItems.h"

namespace {

constexpr const char* CompleteMarkFont = ".\\Fonts\\Boris_17W.bin";
constexpr const char* DescriptionFont = "Fonts/Boris_15.bin";
constexpr float DescriptionSpacing = -4.1f;

CQuestsData& Quests() { return CQuestsData::Instance(); }

// The player's first state of the quest, or null.
const CQuestState* StateOf(const CQuestInfo& quest) {
    // Linear search over the player's states. A quest with no state returns null, which BuildList
    // treats as not complete.
    for (const CQuestState& state : CurrentPlayer().QuestStates)
        if (state.QuestIndex == quest.Index) return &state;
    return nullptr;
}

// As the quests data judges a hand-in: a count past the required one
// (saved data) still hands in.

// The highest layer in the node's subtree (layers are stored absolute).
int TopLayerIn(Core::CComponent& node) {
    // Starts from the node's own layer, so a leaf returns its layer and the recursion takes the
    // maximum over every container below.
    int top = node.GetLayer();
    if (auto* container = dynamic_cast<Core::CContainer*>(&node))
        for (const Core::THolder<Core::CComponent>& child : container->GetChildren())
            top = std::max(top, TopLayerIn(*child));
    return top;
}

// A pop-up that plays once and goes, one layer above `over` within `box`,
// and above everything else of the screen the box stands on: rising from
// the panel it would pass under the mansion's play panel and frame.
Core::THolder<Anims::CEndLevelBonusAnim> PopupOver(const Core::THolder<Core::CComponent>& over,
                                                   const Core::THolder<Core::CContainer>& box,
                                                   const std::wstring& text) {
    Core::THolder<Anims::CEndLevelBonusAnim> popup = Anims::CEndLevelBonusAnim::Create();
    popup->SetPosition(over->GetPosition());
    // Walks up from the box to the root, so the pop-up's layer clears every component on the
    // screen, not only the box's.
    Core::CComponent* root = box.Get();
    while (root->GetParent()) root = root->GetParent().Get();
    // The layer is given relative to the box: with a top layer of 950 and a box at 900, the pop-up
    // gets 51 and lands at 951.
    const int layer = std::max(over->GetLayer(), TopLayerIn(*root)) + 1;
    popup->SetLayer(layer - box->GetLayer());
    // Callers keep no holder to the pop-up; it goes when it stops.
    popup->SetDestroyOnStop(true);
    popup->GetLabel()->SetText(text);
    box->AddChild(popup);
    return popup;
}

}  // namespace

Core::THolder<CQuestPanelParent> CQuestPanelParent::Create() {
    return Core::THolder<CQuestPanelParent>(new CQuestPanelParent());
}

// Drops queued actions that would call back into the panel.
CQuestPanelParent::~CQuestPanelParent() { m_worker.Clear(); }

void CQuestPanelParent::Init() {
    CquestPanel::Init();
    Core::THolder<Anims::CQuestButton> questsButton = GetQuestsButton();
    AddControl(questsButton);
    AddControl(GetHitBox());
    questsButton->GetCaptionLabel()->SetText(Core::GetText(L"BtnQuests", L"UI"));
    questsButton->GetClickEvent().Add(Core::MakeDelegate(this, &CQuestPanelParent::OnQuestsButtonClicked));
    questsButton->SetPlainDisabledLook(true);
    // The closed position is taken here, so Init must run while the panel stands at its closed
    // place; Close always moves back to it.
    m_closedPosition = GetPosition();
    RefreshLists();
    UpdateNewQuestIndicator();
}

void CQuestPanelParent::RefreshLists() {
    // Swapping first empties m_listButtons, whose size BuildList uses to number the rows from
    // zero.
    std::vector<Core::THolder<Anims::CQuestListButton>> old;
    old.swap(m_listButtons);
    for (const Core::THolder<Anims::CQuestListButton>& button : old) button->Destroy();
    // Offered quests come first, so accepted rows continue below them.
    BuildList(Quests().GetOfferedQuests(), true);
    BuildList(Quests().GetAcceptedQuests(), false);
}

void CQuestPanelParent::BuildList(const std::vector<CQuestInfo>& quests, bool offered) {
    const Core::Vector2 place = GetListPlace()->GetPosition();
    for (const CQuestInfo& quest : quests) {
        Core::THolder<Anims::CQuestListButton> button = Anims::CQuestListButton::Create();
        button->MuteSounds();
        // A closed panel lies below the window's edge with its button showing:
        // its list would peek there, cut by the edge.
        button->SetVisible(m_open);
        Core::THolder<Core::CLabel> title = button->GetTitleLabel();
        title->SetText(quest.Text1);
        // Rows overlap by ListOverlap. E.g. rows 40 high with an overlap of 5 step 35, so the
        // third row sits 70 below the list place.
        const float step = button->GetBounds().GetHeight() - ListOverlap;
        button->SetPosition(place.x, place.y + step * static_cast<float>(m_listButtons.size()));
        // The new label marks an offered row, and OnQuestButtonClicked reads it back to tell
        // offered rows from accepted ones.
        button->GetNewLabel()->SetVisible(offered);
        button->GetClickEvent().Add(Core::MakeDelegate(this, &CQuestPanelParent::OnQuestButtonClicked));
        // Offered quests have no state yet.
        const CQuestState* state = offered ? nullptr : StateOf(quest);
        if (state && IsQuestComplete(*state)) {
            Core::THolder<Core::CLabel> mark =
                Core::CLabel::Create(Core::GetFont(CompleteMarkFont), L"!", 2, 0x00FF0000, 0, 0, 0, false);
            // The mark sits 3 px past the title's width, on the title's line.
            mark->SetPosition(title->GetBounds().GetWidth() + 3, title->GetPosition().y);
            mark->SetLayer(1);
            button->AddChild(mark);
        }
        m_listButtons.push_back(button);
        AddChild(button);
        AddControl(button);
    }
}

void CQuestPanelParent::UpdateNewQuestIndicator() { GetNewQuestAnim()->SetVisible(!Quests().GetOfferedQuests().empty()); }

void CQuestPanelParent::Open() {
    // m_open is set before the queued rebuild, so the rebuilt rows are made visible.
    if (m_infoBox) m_infoBox->SetVisible(false);
    SetEnabled(false);
    m_open = true;
    // A short wait, the rebuild, the slide and the re-enable run in order on m_worker; the panel
    // cannot be used until the last one runs.
    m_worker.QueueAction(Core::CWaitAction::Create(0.01f));
    m_worker.QueueAction(Core::CreateExecuteAction(Core::MakeDelegate(this, &CQuestPanelParent::RefreshLists)));
    const Core::Vector2 from = GetPosition();
    // OpenShift turns the panel's height into the distance added to its y.
    const Core::Vector2 to(from.x, from.y + OpenShift(GetBounds().GetHeight()));
    m_worker.QueueAction(Core::CreateMoveAction(Core::THolder<Core::CTransformParent>(this), MoveSeconds,
                                                Core::MakeLineStrategy(from, to), false));
    m_worker.QueueAction(
        Core::CreateExecuteAction<bool>(Core::MakeDelegate(this, &Core::UI::CControlBase::SetEnabled), true));
}

void CQuestPanelParent::Close() {
    SetEnabled(false);
    // The quests button is disabled too, so a close in progress cannot be reversed; OnClosed
    // enables both.
    GetQuestsButton()->SetEnabled(false);
    m_worker.QueueAction(Core::CreateMoveAction(Core::THolder<Core::CTransformParent>(this), MoveSeconds,
                                                Core::MakeLineStrategy(GetPosition(), m_closedPosition), false));
    m_worker.QueueAction(Core::CreateExecuteAction(Core::MakeDelegate(this, &CQuestPanelParent::OnClosed)));
}

void CQuestPanelParent::OnClosed() {
    // m_open turns false and the rows hide only when the slide back ends.
    m_open = false;
    for (const Core::THolder<Anims::CQuestListButton>& button : m_listButtons) button->SetVisible(false);
    if (m_infoBox) m_infoBox->SetVisible(false);
    GetQuestsButton()->SetEnabled(true);
    SetEnabled(true);
}

void CQuestPanelParent::OnQuestsButtonClicked(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&,
                                              Core::Input::Key) {
    if (m_open) Close();
    else Open();
}

void CQuestPanelParent::OnReleaseOutside(const Core::Vector2& mouse, Core::Input::Key key) {
    CquestPanel::OnReleaseOutside(mouse, key);
    // While m_pressDismissesHint is set, a release outside never closes the panel.
    if (m_pressDismissesHint) return;
    // A disabled panel is mid-move, so a release outside during Open or Close is ignored.
    if (m_open && IsEnabled()) Close();
}

void CQuestPanelParent::UpdateTree(const float& dt) {
    // Keeps the panel alive while the tree and the worker's callbacks run.
    Core::THolder<CQuestPanelParent> self(this);
    CquestPanel::UpdateTree(dt);
    m_worker.Update(dt);
}

void CQuestPanelParent::OnQuestButtonClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2&,
                                             Core::Input::Key) {
    Core::THolder<Anims::CQuestListButton> button = Core::HolderDynamicCast<Anims::CQuestListButton>(sender);
    if (!button) return;
    // The previously selected row is re-enabled. A disabled row marks the selection and cannot be
    // clicked again.
    if (m_selectedButton && m_selectedButton != button) m_selectedButton->SetEnabled(true);
    m_selectedButton = button;
    button->SetEnabled(false);
    // Only one info box exists at a time; the old one is destroyed.
    if (m_infoBox) m_infoBox->Destroy();
    m_infoBox = nullptr;

    // The quest is found by the row's title, searching offered quests before accepted ones.
    const CQuestInfo quest = FindShownQuestByTitle(button->GetTitleLabel()->GetText());
    const bool offered = button->GetNewLabel()->IsVisible();

    Core::THolder<Anims::CQuestListInfoAnim> box = Anims::CQuestListInfoAnim::Create();
    m_infoBox = box;
    box->GetPart2()->SetText(quest.Text1);
    box->GetPart1()->SetText(quest.Text2);
    Core::THolder<Core::CLabel> description = box->GetPart3();
    description->SetWrapWidth(DescriptionWrap);
    Core::THolder<Core::CFontBase> font = Core::CBitmapFont::Create(DescriptionFont);
    font->SetSpacing(DescriptionSpacing);
    description->SetFont(font);
    description->SetText(quest.Text5);
    box->GetPart5()->SetText(quest.Text3);
    box->GetPart6()->SetText(quest.Reward);

    Core::THolder<Anims::CButtonBase1Longer> accept = box->GetPart4();
    if (offered) {
        accept->GetClickEvent().Add(Core::MakeDelegate(this, &CQuestPanelParent::OnAcceptClicked));
        accept->GetLabel()->SetText(Core::GetText(L"BtnAccept", L"UI"));
    } else {
        accept->SetVisible(false);
        accept->SetEnabled(false);
        // Every state of this quest appends its counts to the items text, e.g. "(2/3)". A complete
        // state also makes the hand-in button opaque and arms it.
        for (const CQuestState& state : CurrentPlayer().QuestStates) {
            if (state.QuestIndex != quest.Index) continue;
            Core::THolder<Core::CLabel> items = box->GetPart5();
            items->SetText(Core::Format(L"{0} ({1}/{2})", items->GetText(), state.Collected, state.Required));
            if (!IsQuestComplete(state)) continue;
            Core::THolder<Anims::CBtnCompleteQuest> handIn = box->GetPart7();
            handIn->SetAlpha(1);
            AddControl(handIn);
            handIn->GetClickEvent().Add(Core::MakeDelegate(this, &CQuestPanelParent::OnCompleteClicked));
        }
    }
    // Registered in both cases; for an accepted quest the button is hidden and disabled.
    AddControl(accept);
    GetInfoPlace()->AddChild(box);
    m_questSelectedEvent.Invoke();
}

void CQuestPanelParent::OnAcceptClicked(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&,
                                        Core::Input::Key) {
    Core::THolder<CQuestPanelParent> self(this);
    if (m_infoBox) {
        // The offered quest is matched by the info box's title. AcceptQuest takes its position in
        // the offered list, not its quest index.
        const std::wstring title = m_infoBox->GetPart2()->GetText();
        const std::vector<CQuestInfo> offered = Quests().GetOfferedQuests();
        for (size_t position = 0; position < offered.size(); ++position) {
            if (offered[position].Text1 != title) continue;
            Quests().AcceptQuest(static_cast<int32_t>(position));
            // The rebuild moves the quest from the offered rows to the accepted rows.
            RefreshLists();
            Core::THolder<Anims::CButtonBase1Longer> accept = m_infoBox->GetPart4();
            accept->SetVisible(false);
            accept->SetEnabled(false);
            PopupOver(accept, m_infoBox, Core::GetText(L"QuestAcceptPopUp", L"UI"));
            UpdateNewQuestIndicator();
            break;
        }
    }
    // The accept event fires even when no info box or matching quest was found.
    m_acceptEvent.Invoke();
}

void CQuestPanelParent::OnCompleteClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2&,
                                          Core::Input::Key) {
    if (!m_selectedButton || !sender) return;
    const std::wstring title = m_selectedButton->GetTitleLabel()->GetText();
    const CQuestInfo quest = FindShownQuestByTitle(title);
    // A title no longer shown would name the default record's quest.
    if (quest.Text1 != title) return;
    RunReward(sender, quest.Index);
}

void CQuestPanelParent::RunReward(const Core::THolder<Core::UI::CControlBase>& handIn, int questIndex) {
    const Core::Vector2 start = handIn->GetPosition();
    const CQuestInfo quest = Quests().GetQuestByIndex(questIndex);
    // The reward text is narrowed and its leading integer taken as the money.
    const int reward = Core::LeadingInt(Core::WideToNarrow(quest.Reward));

    // The hand-in button fades out over FadeSeconds while the reward flies.
    m_worker.RunAction(Core::CreateFadeAction(handIn, FadeSeconds, Core::MakeLineStrategy(1.0f, 0.0f), false));

    // Shown at the money counter once the coin has arrived.
    Core::THolder<Anims::CEndLevelBonusAnim> moneyPopup = Anims::CEndLevelBonusAnim::Create();
    // Placed 20 px right of the money target. The pop-up stays out of the tree until the coin
    // arrives.
    moneyPopup->SetPosition(m_moneyTarget.x + 20, m_moneyTarget.y);
    moneyPopup->SetLayer(MoneyPopupLayer);
    moneyPopup->SetPlaying(false);
    moneyPopup->SetDestroyOnStop(true);
    moneyPopup->GetLabel()->SetText(Core::Format(Core::GetText(L"UIMoney", L"UI"), reward));

    if (m_infoBox) PopupOver(handIn, m_infoBox, Core::Format(Core::GetText(L"QuestCompetePopUp", L"UI"), reward));

    // The item and the quest change at once; only the money waits for the coin, hence the owed
    // record.
    EraseFirstFoundItem(CurrentPlayer().Inventory, quest.Item);
    Quests().CompleteQuest(questIndex);

    const Core::THolder<Core::CContainer> self(this);
    const std::pair<const char*, const char*> flights[] = {{"MoneyReward", "MoneyRewardClock"},
                                                           {"MoneyReward2", "MoneyRewardClock2"}};
    // Two particle effects fly along their own named paths from the hand-in button to the money
    // target.
    for (const auto& [effect, path] : flights)
        m_worker.RunAction(Core::CFlyParticle2Action::Create(self, effect, ISpy::MakeNamedFlyPath(path, start, m_moneyTarget),
                                                             RewardLayer, RewardFlightSeconds));

    Core::THolder<Core::CSprite> coin = Core::CSprite::Create(Textures::TrophyScreen_Coin, 2, 0xFFFFFFFF);
    coin->SetTransform(start.x, start.y, 20, 24, 0, 1);
    coin->SetLayer(RewardLayer);
    AddChild(coin);
    // The panel stays disabled until OnRewardFadesEnded.
    SetEnabled(false);

    // Owed until OnRewardArrived; Destroy pays it if the coin never lands.
    m_unpaid.Add(reward, moneyPopup);
    // The pop-up viewed as an animation so that its Play can be bound below.
    Core::THolder<Core::CAnimation> shown = moneyPopup;
    auto fly = Core::CFlyAction::Create(coin, RewardFlightSeconds, ISpy::MakeNamedFlyPath("MoneyRewardClock", start, m_moneyTarget),
                                        Core::MakeDoNothingStrategy<Core::Vector2>(),
                                        Core::MakeDoNothingStrategy<float>(), Core::MakeDoNothingStrategy<float>(),
                                        false);
    // When the coin lands it is removed, the pop-up is added and played, and then the money is
    // settled and paid.
    fly->AddNext(Core::CRemoveComponentAction::Create(coin, self, true))
        ->AddNext(Core::CAddComponentAction::Create(moneyPopup, self))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(shown.Get(), &Core::CAnimation::Play)))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CQuestPanelParent::OnRewardArrived), reward));
    m_worker.RunAction(fly);
}

void CQuestPanelParent::OnRewardArrived(int reward) {
    Core::THolder<CQuestPanelParent> self(this);
    // Settled before the event, so Destroy cannot pay the same reward again.
    m_unpaid.Arrived(reward);
    m_rewardEvent.Invoke(reward);

    Core::THolder<Core::CActionBase> wait = Core::CWaitAction::Create(FadeSeconds);
    Core::THolder<Core::CActionBase> boxFade;
    // After a FadeSeconds wait, the box and the selected row both fade. The end handler follows
    // the box fade, or the wait itself when there is no box.
    if (m_infoBox)
        boxFade = wait->AddNext(Core::CreateFadeAction(m_infoBox, FadeSeconds, Core::MakeLineStrategy(1.0f, 0.0f), false));
    if (m_selectedButton)
        wait->AddNext(Core::CreateFadeAction(m_selectedButton, FadeSeconds, Core::MakeLineStrategy(1.0f, 0.0f), false));
    (boxFade ? boxFade : wait)
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CQuestPanelParent::OnRewardFadesEnded)));
    m_worker.RunAction(wait);
}

void CQuestPanelParent::OnRewardFadesEnded() {
    if (m_infoBox) {
        // Moved out so the members are empty before Destroy runs. The selected row is destroyed
        // only along with a box, and the list is rebuilt without the completed quest.
        Core::THolder<Anims::CQuestListInfoAnim> box = std::move(m_infoBox);
        box->Destroy();
        if (Core::THolder<Anims::CQuestListButton> selected = std::move(m_selectedButton)) selected->Destroy();
        RefreshLists();
    }
    // Re-enabled in every case, ending the disable from RunReward.
    SetEnabled(true);
}

void CQuestPanelParent::Destroy() {
    Core::THolder<CQuestPanelParent> self(this);
    // The quest is complete already: pay what is still flying.
    m_unpaid.PayOwed([this](int reward) { m_rewardEvent.Invoke(reward); });
    // Owed rewards are paid before this, since clearing drops the flight that would pay them.
    m_worker.Clear();
    // The dropped actions held the pop-ups that never showed.
    m_unpaid.DropUnshownPopups();
    CquestPanel::Destroy();
}

void CQuestPanelParent::SetMoneyTarget(const Core::Vector2& point) {
    const Core::Vector2 board = GetBlackboard()->GetPosition();
    // Stored relative to the blackboard and 20 px higher. E.g. point (500, 300) with the board at
    // (100, 50) gives (400, 230).
    m_moneyTarget = Core::Vector2(point.x - board.x, point.y - board.y - 20);
}

Core::Vector2 CQuestPanelParent::GetFirstListButtonPoint() {
    // (0, 0) when the list is empty.
    if (m_listButtons.empty()) return Core::Vector2(0, 0);
    const Core::Vector2 place = GetListPlace()->GetPosition();
    // x is the middle of the first row; y is the list place plus half the panel's height, not the
    // row's.
    return Core::Vector2(place.x + m_listButtons.front()->GetBounds().GetWidth() / 2,
                         place.y + GetBounds().GetHeight() / 2);
}

Core::Vector2 CQuestPanelParent::GetInfoBoxCenter() {
    const Core::Vector2 place = GetInfoPlace()->GetPosition();
    // Without an info box, the info place itself.
    if (!m_infoBox) return place;
    const Core::Rect bounds = m_infoBox->GetBounds();
    return Core::Vector2(place.x + bounds.GetWidth() / 2, place.y + bounds.GetHeight() / 2);
}

// No match returns a default CQuestInfo, which callers detect by comparing its title with the one
// they searched for.
CQuestInfo CQuestPanelParent::FindShownQuestByTitle(const std::wstring& title) {
    for (const CQuestInfo& quest : Quests().GetOfferedQuests())
        if (quest.Text1 == title) return quest;
    for (const CQuestInfo& quest : Quests().GetAcceptedQuests())
        if (quest.Text1 == title) return quest;
    return CQuestInfo();
}
