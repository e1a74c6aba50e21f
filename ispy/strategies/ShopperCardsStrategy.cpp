/*
 * Deals a regular level's shopper cards and keeps score as items are found. Init sorts the data
 * file's cards by their first item into ordinary, quest and shop-special lists. It picks a
 * shuffled mix of ordinary and quest cards up to the level's item count, builds a view for each in
 * the panel and attaches the panel to the board. OnEvent then passes finds to the panel, whose
 * CollectItem fills in the price and bonus; a paid or quest find is announced as BE_CardItemFound
 * and recorded in the level stats. Update wins the level once the panel has no card slot left, and
 * UpdateItemsCount keeps the counter's text and the level request's found count in step.
 */
#include "ispy/strategies/ShopperCardsStrategy.h"

#include <algorithm>

#include "core/text/Format.h"
#include "core/text/StringUtils.h"
#include "core/text/TextConvert.h"
#include "core/text/TextStore.h"
#include "core/Xml/XmlException.h"
#include "game/cards/ShopperCardData.h"
#include "game/profile/ProfileManager.h"
#include "hub/quests/QuestsData.h"
#include "ispy/BoardEvent.h"
#include "ispy/ISpyBoard.h"
#include "platform/Random.h"

namespace ISpy {

namespace {

using CardDataList = std::vector<Core::THolder<CShopperCardData>>;

constexpr const char* AdditionalItem = "AdditionalItem";
constexpr const char* ShopSpecialItem = "ShopSpecialItem";

// Wraps a number as a heap-held board value, the form the extras list of an event takes.
Core::THolder<CBoardValueData> NumberValue(float number) {
    return Core::THolder<CBoardValueData>(new CBoardValueData(number));
}

}  // namespace

std::wstring ItemBaseName(const std::string& objectName) {
    // Only the second "_" piece is used, so a name with no underscore gives an empty base name,
    // which IsQuestItem refuses without asking the quest data.
    const std::vector<std::string> parts = Core::Split(objectName, "_", -1);
    return parts.size() < 2 ? std::wstring() : Core::Utf8ToWide(parts[1]);
}

bool IsQuestItem(const std::wstring& baseName) {
    return !baseName.empty() && CQuestsData::Instance().IsItemNeeded(baseName);
}

bool SendFirstCardItem(CISpyBoard& board, const CShopperCard& card) {
    if (card.GetItems().empty()) return false;
    CBoardValueData value(card.GetItems().front());
    value.extras.push_back(Core::THolder<CBoardValueData>(new CBoardValueData(card.GetView()->GetPosition())));
    board.SendEvent(BE_Code15, value);
    return true;
}

CShopperCardsStrategy::CShopperCardsStrategy(const Anims::PartList& places,
                                             Core::THolder<Anims::CitemsCountAnim> counter)
    : m_counter(std::move(counter)), m_panel(new CShopperCardsPanel(places)) {}

CShopperCardsStrategy::~CShopperCardsStrategy() {
    m_panel = nullptr;
    m_counter = nullptr;
}

std::vector<int> CShopperCardsStrategy::GetEvents() {
    return {BE_ItemClicked, BE_ItemCollected, BE_HudClicked, BE_Code31, BE_Code32, BE_MouseMove};
}

bool CShopperCardsStrategy::Init() {
    CISpyBoard& board = *GetBoard();
    int wanted = board.GetItemsCount();
    for (const auto& additional : board.GetScene()->CollectObjectsWith(AdditionalItem))
        board.RemoveObjectWithShadow(additional->GetObjectName());

    const std::vector<std::string> specialNames =
        Core::Split(board.GetLevelDocument().Root().AttributeOr<std::string>("SpecialShopItems", ""), ";", -1);
    const Core::Xml::CElement cards = board.GetDataDocument().Root().FirstChild("ShopperCards");
    CardDataList ordinary, quest, special;
    for (const Core::Xml::CElement& element : cards.Children()) {
        Core::THolder<CShopperCardData> data(new CShopperCardData(element));
        if (data->GetItems().empty()) continue;
        const auto first = board.FindObjectByName(data->GetItems().front());
        // A card is skipped when it lists no item or when its first item is not on this level's
        // board; only that first item decides which list the card joins.
        if (!first) continue;
        if (first->HasAttribute(ShopSpecialItem)) {
            // Cards of the shop's own items are kept apart; a regular level never shows them.
            if (std::find(specialNames.begin(), specialNames.end(), first->GetObjectName()) != specialNames.end())
                special.push_back(data);
            continue;
        }
        (IsQuestItem(ItemBaseName(data->GetItems().front())) ? quest : ordinary).push_back(data);
    }

    // A test run deals every ordinary card; so does a level that has fewer than wanted.
    if (!CProfileManager::Instance().GetCommandLine().empty() || static_cast<int>(ordinary.size()) < wanted)
        wanted = static_cast<int>(ordinary.size());
    // Shuffling before the cut keeps a random subset of ordinary cards, and the quest cards then
    // take the places at the end. Example: 10 wanted, 14 ordinary and 3 quest cards keep 7
    // ordinary cards plus the 3 quest ones, and the second shuffle mixes the quest cards in among
    // them.
    Platform::Shuffle(ordinary.begin(), ordinary.end());
    // Quest cards beyond the wanted count are dropped first, so the cut on the next line never
    // asks for fewer than zero ordinary cards.
    if (static_cast<int>(quest.size()) > wanted) quest.resize(static_cast<std::size_t>(wanted));
    ordinary.resize(static_cast<std::size_t>(wanted) - quest.size());
    ordinary.insert(ordinary.end(), quest.begin(), quest.end());
    Platform::Shuffle(ordinary.begin(), ordinary.end());
    if (ordinary.empty())
        throw Core::Xml::CXmlException(board.GetDataDocument().File(), "\"ShopperCards\" has no card to deal");
    // Each dealt quest card takes one place from the ordinary record budget: with 3 quest cards, 7
    // ordinary finds can still be recorded.
    m_recordBudget -= static_cast<int32_t>(quest.size());

    for (const auto& data : ordinary) {
        Core::THolder<CShopperCard> card(new CShopperCard(data));
        card->CreateView(m_panel->GetRootContainer());
        // Names that match no board object are left off the card, and the caption is built only
        // after every item has been added.
        for (const std::string& name : data->GetItems())
            if (const auto item = board.FindObjectByName(name)) card->AddItem(item);
        card->UpdateCaption();
        m_panel->AddCard(card);
    }
    board.GetRoot()->AddChild(m_panel->GetRootContainer());
    // The total is the panel's count of cards, read after all of them are added; the found count
    // starts at zero.
    m_total = m_panel->GetCardsLeft();
    m_remaining = m_total;
    UpdateItemsCount();
    return true;
}

void CShopperCardsStrategy::UpdateItemsCount() {
    // Example: with 10 in total and 7 still remaining, the counter shows 3 of 10 and 3 is stored
    // as the level request's first value.
    const int32_t found = m_total - m_remaining;
    m_counter->GetLabel()->SetText(Core::Format(Core::GetText(L"ISpiItemsText", L"UI"), found, m_total));
    CProfileManager::Instance().GetLevelRequest().FirstValue = found;
}

void CShopperCardsStrategy::OnEvent(int code, const CBoardValueData& value) {
    switch (code) {
        // BE_Code31 and BE_Code32 open and close a choosing mode. A mouse move highlights the card
        // under the pointer only while the mode is open, and closing it clears every highlight.
        case BE_Code31: m_choosing = true; break;
        case BE_Code32:
            m_choosing = false;
            m_panel->ClearHighlights();
            break;
        case BE_ItemClicked:
            if (value.object) OnItemClicked(value.object);
            break;
        case BE_ItemCollected: UpdateItemsCount(); break;
        case BE_HudClicked: OnHudClicked(value.point); break;
        case BE_MouseMove:
            if (m_choosing) m_panel->HighlightCardAt(value.point);
            break;
        default: break;
    }
}

void CShopperCardsStrategy::OnItemClicked(const Core::THolder<CISpyGameObject>& item) {
    // CollectItem fills in price, bonus and caption; the caption is not used here.
    float price = 0, bonus = 0;
    std::wstring caption;
    const std::wstring base = ItemBaseName(item->GetObjectName());
    const bool quest = IsQuestItem(base);
    m_panel->CollectItem(item, price, bonus, caption);
    // A find that pays nothing and is no quest item raises no event and no record, but it still
    // counts towards the counter below.
    if (price != 0 || bonus != 0 || quest) {
        CBoardValueData found(item->GetPosition());
        found.extras.push_back(NumberValue(price));
        found.extras.push_back(NumberValue(bonus));
        GetBoard()->SendEvent(BE_CardItemFound, found);
        // Quest finds are always recorded. Ordinary finds need a positive price and a budget that
        // is not yet zero, and only they use up the budget. The record's value is the price cut to
        // a whole number.
        if ((price > 0 || quest) && (quest || m_recordBudget != 0)) {
            CInventoryItem record;
            record.Name = base;
            record.Value = static_cast<int32_t>(price);
            GetBoard()->GetLevelStats().push_back(record);
            if (!quest) --m_recordBudget;
        }
    }
    --m_remaining;
    UpdateItemsCount();
}

void CShopperCardsStrategy::OnHudClicked(const Core::Vector2& point) {
    const Core::THolder<CShopperCard> card = m_panel->GetCardAtPos(point);
    // BE_Code21 answers a click that hits no card, or a card with no item left.
    if (!card || !SendFirstCardItem(*GetBoard(), *card)) GetBoard()->SendEvent(BE_Code21, CBoardValueData());
}

void CShopperCardsStrategy::Update(float dt) {
    // The panel updates every frame. The win is sent, as BE_LevelComplete followed by the won
    // state, only when the panel reports every slot empty.
    m_panel->Update(dt);
    if (!m_panel->AllSlotsEmpty()) return;
    GetBoard()->SendEvent(BE_LevelComplete, CBoardValueData());
    GetBoard()->SetState(BS_Won);
}

}  // namespace ISpy
