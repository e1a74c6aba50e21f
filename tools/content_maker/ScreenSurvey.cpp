#include "ScreenSurvey.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <typeinfo>

#include "anims/gamehud/CatalogFoundDialog.h"
#include "anims/gamehud/GameScreen.h"
#include "anims/gamehud/LevelWon.h"
#include "anims/gamehud/ShopperCards.h"
#include "anims/gamehud/TrophyPopUp.h"
#include "anims/gamehud/TrophyScreen.h"
#include "anims/hud/BonusPopups.h"
#include "anims/hud/TutorialScroll.h"
#include "anims/map/MapScreen.h"
#include "anims/map/MapToolTips.h"
#include "anims/menus/Credits.h"
#include "anims/menus/Dialogs.h"
#include "anims/menus/LevelStats.h"
#include "anims/menus/LoadingScreen.h"
#include "anims/menus/MainMenu.h"
#include "anims/menus/NewPlayer.h"
#include "anims/menus/Options.h"
#include "anims/menus/PlayerList.h"
#include "anims/menus/PuzzlesScreen.h"
#include "anims/minigames2/Frame.h"
#include "anims/panels/Inventory.h"
#include "anims/panels/MainScreen.h"
#include "anims/panels/QuestPanel.h"
#include "anims/panels/UpgradePanel.h"
#include "anims/puzzlemenu/LevelButtons.h"
#include "anims/rooms/DialogScreens.h"
#include "anims/rooms/DialogScroll.h"
#include "core/anim/PlayingAnimations.h"
#include "core/fonts/FontRegistry.h"
#include "core/fonts/Label.h"
#include "core/input/InputManager.h"
#include "core/render/ClipRect.h"
#include "core/render/Device.h"
#include "core/render/Sprite.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "core/tree/Scene.h"
#include "core/UI/Button.h"
#include "core/UI/ControlBase.h"
#include "core/UI/Layout1D.h"
#include "core/UI/LayoutAnimTrait.h"
#include "core/UI/ScreenManager.h"
#include "hub/InventoryItemsListCreator.h"
#include "hub/MapScreen.h"
#include "hub/InventoryItemsTabController.h"
#include "hub/QuestPanelParent.h"
#include "hub/ScrollableMapParent.h"
#include "hub/dialogs/DialogsViewer.h"
#include "ispy/strategies/BoardHelpStrategy.h"
#include "ispy/strategies/BonusStrategy.h"
#include "core/tree/ScreenCentre.h"
#include "screens/MessageScreen.h"
#include "screens/TrophyScreen.h"
#include "platform/HeadlessEngine.h"
#include "platform/PathResolver.h"
#include "platform/ScreenSize.h"
#include "registry/ResourceFolders.h"
#include "registry/TextureCatalogue.h"
#include "PictureLooks.h"
#include "StoryFiles.h"
#include "SurveyDevice.h"
#include "platform/WideString.h"

namespace ContentMaker {

namespace {

using Core::CComponent;
using Core::THolder;

// Targets bigger than this share of the screen are backdrops and hit boxes
// (a whole panel, the mansion's map), not something the player aims at.
constexpr float LargestTargetShare = 0.25f;

std::string ClassName(const CComponent& component) {
    int status = 0;
    const char* mangled = typeid(component).name();
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? name.get() : mangled;
}

// The class name without the generated classes' namespace.
std::string ShortName(const CComponent& component) {
    std::string text = ClassName(component);
    return text.rfind("Anims::", 0) == 0 ? text.substr(7) : text;
}

using ScreenRecipe = SurveyScreenRecipe;

template <class T>
std::function<THolder<CComponent>()> Build() {
    return [] { return THolder<CComponent>(T::Create()); };
}

// A tree's nodes and their parents hold each other: the scenes built only
// to be measured are destroyed when the measuring ends, however it ends.
class MeasuredScenes {
public:
    MeasuredScenes() = default;
    MeasuredScenes(const MeasuredScenes&) = delete;
    MeasuredScenes& operator=(const MeasuredScenes&) = delete;
    ~MeasuredScenes() {
        for (const THolder<CComponent>& scene : m_scenes) scene->Destroy();
    }

    template <class T>
    THolder<T> Keep(THolder<T> scene) {
        if (scene) m_scenes.push_back(THolder<CComponent>(scene));
        return scene;
    }

private:
    std::vector<THolder<CComponent>> m_scenes;
};

// The tips of the level's tutorial: a scroll with a long tip's text, the
// arrow slanted as every arrowed tip slants it, the HUD's places the
// arrowed tips point at, and where the arrowless ones stand.
LevelTips MeasureLevelTips(CComponent& screen) {
    using Help = ISpy::CBoardHelpStrategy;
    LevelTips tips;
    MeasuredScenes measured;
    const THolder<Anims::CtutorialArrowAnim> arrow = measured.Keep(Anims::CtutorialArrowAnim::Create());
    arrow->SetAngle(Help::ArrowAngleAt({0, 0}));
    const Core::Rect a = arrow->GetBounds();
    tips.arrow = {a.GetWidth(), a.GetHeight()};
    const THolder<Anims::CtutorialScrollAnim> scroll = measured.Keep(Anims::CtutorialScrollAnim::Create());
    scroll->GetTextLabel()->SetWrapWidth(300);
    scroll->GetTextLabel()->SetText(Core::GetText(L"tutorial_1", L"Help"));
    tips.scroll = scroll->GetBounds();
    if (auto* level = dynamic_cast<Anims::CGameScreen*>(&screen)) {
        const THolder<Anims::CGameScreenAnim> hud = level->GetHud();
        tips.pointedAt = {hud->GetCentrePlace()->GetPosition() + Core::ScreenCentre,
                          hud->GetHintButton()->GetPosition() + Core::ScreenCentre};
    }
    tips.standAt = {Core::ScreenCentre, Help::ZoneStepPlace()};
    if (auto* level = dynamic_cast<Anims::CGameScreen*>(&screen))
        tips.keepClear.push_back(level->GetHud()->GetItemsCount()->GetBounds());
    // The pop-ups' and the caption's scenes played through, their labels' bounds gathered.
    const auto sweep = [](Core::CAnimation& animation, Core::CComponent& label) {
        Core::Rect box = Core::Rect::EmptyBounds();
        constexpr int Steps = 100;
        for (int step = 0; step <= Steps; ++step) {
            animation.SetProgress(static_cast<float>(step) / Steps);
            const Core::Rect b = label.GetBounds();
            box.Extend(b.minX, b.minY);
            box.Extend(b.maxX, b.maxY);
        }
        return box;
    };
    // The widest amount the sample's levels pay: two figures.
    constexpr int WidestAmount = 99;
    using Bonus = ISpy::CBonusStrategy;
    for (const auto& [id, drop] : {std::pair{L"SkillBonus", 0.0f}, std::pair{L"ChainBonus", Bonus::ChainPopupDrop}}) {
        const THolder<Anims::CbonusAnim> popup = measured.Keep(Anims::CbonusAnim::Create());
        const std::wstring text = Core::Format(Core::GetText(id, L"UI"), WidestAmount);
        popup->GetLabel()->SetText(text);
        Core::Rect box = sweep(*popup, *popup->GetLabel());
        box.minY += drop, box.maxY += drop;
        float reach = Bonus::PopupMaxX;
        if (const THolder<Core::CFontBase> font = popup->GetLabel()->GetFont())
            reach = std::min(reach, std::max(0.0f, Platform::ScreenCentreX - font->GetTextWidth(text) / 2 - Bonus::PopupEdgeGap));
        tips.bonusSweeps.push_back({box, reach});
    }
    const THolder<Anims::CIspyWinAnim> won = measured.Keep(Anims::CIspyWinAnim::Create());
    won->SetPosition(Core::ScreenCentre);
    tips.wonCaption = sweep(*won, *won->GetCaptionLabel());
    return tips;
}

// The level screen with a shopper card at each card place, as a level deals them.
THolder<CComponent> BuildLevelScreen() {
    THolder<Anims::CGameScreen> screen = Anims::CGameScreen::Create();
    THolder<Anims::CGameScreenAnim> hud = screen->GetHud();
    for (const auto& place : hud->GetCardPlaces()) {
        auto container = Core::HolderDynamicCast<Core::CContainer>(place);
        if (container) container->AddChild(THolder<CComponent>(Anims::CShoperCardAnim::Create()));
    }
    return screen;
}

// The special-task card with a caption as long as an item's name goes.
THolder<CComponent> BuildSpecialCard() {
    THolder<Anims::CSpecialShoperCardAnim> card = Anims::CSpecialShoperCardAnim::Create();
    card->GetCaptionLabel()->SetText(L"Candlestick");
    return card;
}

// Labels the game fills at run time are surveyed with a text as long as the
// longest it writes there, wrapped as the game wraps it, so that what lies
// beneath keeps clear of the whole text and not of the scene's short stand-in.
constexpr const wchar_t* LongLine =
    L"A line as long as the longest the game writes in this place, wrapped over three lines of it";

void WriteLongLine(const THolder<Core::CLabel>& label, float wrapWidth) {
    label->SetWrapWidth(wrapWidth);
    label->SetText(LongLine);
}

// The story dialog with its stage, the speech balloon carrying a long line
// and the name plate where the dialog player puts it for a speaker on the
// left or on the right (mirroring the balloon). With a speaker, that
// character stands at the place as the dialog player puts it there.
THolder<CComponent> BuildStoryDialog(bool speakerOnLeft, const std::string& speaker = {},
                                     const std::string& placeName = {}) {
    THolder<Anims::CDialogsScreen> screen = Anims::CDialogsScreen::Create();
    THolder<Anims::CDialogView> view = Anims::CDialogView::Create();
    screen->GetViewPlace()->AddChild(THolder<CComponent>(view));
    if (!speaker.empty()) {
        const auto found = view->GetPlaces().find(placeName);
        auto place = found == view->GetPlaces().end() ? nullptr : Core::HolderDynamicCast<Core::CContainer>(found->second);
        if (!place) throw std::runtime_error("the dialog's stage has no place \"" + placeName + "\"");
        speakerOnLeft = place->GetPosition().x < 0;
        auto character = CDialogsViewer<Anims::CDialogView>::MakeCharacter(Platform::Utf8ToWide(speaker), speakerOnLeft);
        if (!character) throw std::runtime_error("the story's speaker \"" + speaker + "\" has no figure");
        character->SetLayer(CDialogsViewer<Anims::CDialogView>::CharacterLayer);
        place->AddChild(THolder<CComponent>(character));
    }
    THolder<Anims::CDialogScroll> scroll = view->GetDialogScroll();
    const THolder<CComponent> area = scroll->GetTextArea();
    const float halfWidth = std::fabs(area->GetBounds().GetWidth()) / 2, areaX = area->GetPosition().x;
    if (auto label = Core::HolderDynamicCast<Core::CLabel>(scroll->GetTextLabel())) WriteLongLine(label, 2 * halfWidth);
    auto plate = Core::HolderDynamicCast<Anims::CSpeakerName>(scroll->GetSpeakerName());
    plate->SetX(speakerOnLeft ? areaX - halfWidth + 15 : areaX + halfWidth - 10);
    plate->GetNameLabel()->SetHorizontalAlignment(speakerOnLeft ? 0 : 1);
    if (!speakerOnLeft) {
        const THolder<CComponent> balloon = scroll->GetBaloon();
        balloon->SetScale(-std::fabs(balloon->GetScale().x), balloon->GetScale().y);
    }
    return screen;
}

// A tip as the help rules show it: its text wrapped at 300 pixels.
THolder<CComponent> BuildTip() {
    THolder<Anims::CtutorialScrollAnim> tip = Anims::CtutorialScrollAnim::Create();
    WriteLongLine(tip->GetTextLabel(), 300);
    return tip;
}

// The notice of a won trophy, its name wrapped as the trophies manager wraps it.
THolder<CComponent> BuildTrophyNotice() {
    THolder<Anims::CTrophyPopUp> notice = Anims::CTrophyPopUp::Create();
    notice->GetNameLabel()->SetWrapWidth(252);
    notice->GetNameLabel()->SetText(L"A trophy's name and what the player did to win it");
    notice->GetRewardLabel()->SetText(L"1000");
    return notice;
}

// A full page of item rows, as the statistics and the inventory list them:
// for-sale rows and, in `quests`, quest rows with their hand-in buttons.
std::vector<CItemCellInfo> ItemRows(std::size_t count, bool quests) {
    std::vector<CItemCellInfo> rows;
    for (std::size_t i = 0; i < count; ++i) {
        CItemCellInfo row;
        row.name = L"Candlestick";
        row.value = 100;
        if (quests && i % 2 == 0) row.questItem = true, row.count = 1, row.required = 2;
        rows.push_back(row);
    }
    return rows;
}

// A disabled button plays its timeline to its disabled look (the hand-in
// buttons of quests not yet complete fade out): shown as it settles.
void SettleDisabledButtons(CComponent& node) {
    if (auto* button = dynamic_cast<Core::UI::CButton*>(&node); button && !button->IsEnabled()) button->SetProgress(1);
    if (auto* container = dynamic_cast<Core::CContainer*>(&node))
        for (const auto& child : container->GetChildren()) SettleDisabledButtons(*child);
}

// The statistics of a won level; its full list of the items found comes
// once it is on its scene (ListFoundItems), as the screen's start lists them.
THolder<CComponent> BuildStatistics() { return THolder<CComponent>(Anims::CLevelStatsScreen::Create()); }

void ListFoundItems(CComponent& root) {
    auto& screen = dynamic_cast<Anims::CLevelStatsScreen&>(root);
    // The rows outlive their builder: nothing clicks them here.
    const auto list = CInventoryItemsListCreator::Create(ItemRows(10, true), true);
    screen.GetLevelStatsAnim()->GetControlPlace()->AddChild(THolder<CComponent>(list->GetListControl()));
    SettleDisabledButtons(*list->GetListControl());
}

// The inventory showing a full page of its for-sale or its quest tab.
THolder<CComponent> BuildInventory(bool questTab) {
    THolder<Anims::CInventoryScreen> screen = Anims::CInventoryScreen::Create();
    THolder<CInventoryItemsTabController> tab;
    if (questTab) tab = Anims::CQuestItemsTabAnim::Create();
    else tab = Anims::CForSaleTabAnim::Create();
    tab->SetItems(ItemRows(CInventoryItemsTabController::RowsPerPage, questTab));
    SettleDisabledButtons(*tab);
    screen->AddChild(THolder<CComponent>(tab));
    return screen;
}

// The open quest panel with a list of quests and one shown, as the panel
// lays them out, every text as long as a quest's.
THolder<Anims::CquestPanel> FilledQuestPanel() {
    THolder<Anims::CquestPanel> panel = Anims::CquestPanel::Create();
    const Core::Vector2 place = panel->GetListPlace()->GetPosition();
    for (int i = 0; i < 3; ++i) {
        THolder<Anims::CQuestListButton> button = Anims::CQuestListButton::Create();
        button->GetTitleLabel()->SetText(L"A quest's title, long as titles go");
        const float step = button->GetBounds().GetHeight() - CQuestPanelParent::ListOverlap;
        button->SetPosition(place.x, place.y + step * static_cast<float>(i));
        panel->AddChild(THolder<CComponent>(button));
    }
    THolder<Anims::CQuestListInfoAnim> box = Anims::CQuestListInfoAnim::Create();
    box->GetPart2()->SetText(L"A quest's title, long as titles go");
    box->GetPart1()->SetText(L"A customer's name");
    box->GetPart3()->SetWrapWidth(CQuestPanelParent::DescriptionWrap);
    box->GetPart3()->SetText(LongLine);
    box->GetPart5()->SetText(L"Candlestick (1/2)");
    box->GetPart6()->SetText(L"1000");
    panel->GetInfoPlace()->AddChild(THolder<CComponent>(box));
    return panel;
}

THolder<CComponent> BuildQuestPanel() { return FilledQuestPanel(); }

// The mansion's controls with the quest panel in its place, closed (its
// button along the bottom edge; the panel hides its list and box there) or
// moved up as it moves to open: the frame and the corner panels lie over it there.
THolder<CComponent> BuildMansionControlsWithQuestPanel(bool open) {
    THolder<Anims::CMainScreenUILayer> controls = Anims::CMainScreenUILayer::Create();
    THolder<Anims::CquestPanel> panel = open ? FilledQuestPanel() : Anims::CquestPanel::Create();
    if (open) {
        // An empty panel measured and taken apart again: a tree that is not
        // destroyed keeps itself alive (children and parents hold each other).
        THolder<Anims::CquestPanel> empty = Anims::CquestPanel::Create();
        const float height = empty->GetBounds().GetHeight();
        empty->Destroy();
        panel->SetPosition(0, CQuestPanelParent::OpenShift(height));
    }
    controls->GetQuestPanelPlace()->AddChild(THolder<CComponent>(panel));
    return controls;
}

// The trophies screen with its list laid out as the screen lays it out:
// entries with a long name and a progress count, the counter filled.
THolder<CComponent> BuildTrophies() {
    THolder<Anims::CTrophyScreen> screen = Anims::CTrophyScreen::Create();
    Core::CLayout1D<Core::LayoutAnimTrait> layout;
    layout.trait.direction = Core::Vector2(0, 1);
    const Core::Vector2 marker = screen->GetListItem()->GetPosition();
    layout.trait.origin = Core::Vector2(marker.x + CTrophyScreen::ListOffsetX, marker.y + CTrophyScreen::ListOffsetY);
    layout.extent = CTrophyScreen::ListExtent;
    int layer = 1;
    for (int i = 0; i < 6; ++i) {
        THolder<Anims::CTrophyListItem> entry = Anims::CTrophyListItem::Create();
        const THolder<Core::CLabel> name = entry->GetNameLabel();
        name->SetWrapWidth(name->GetScale().x < 1 ? CTrophyScreen::NarrowNameWrapWidth : CTrophyScreen::NameWrapWidth);
        name->SetText(L"A trophy's name and what the player did to win it");
        entry->GetProgressLabel()->SetText(L"25/100");
        THolder<Anims::CTrophyNotComplete> icon = Anims::CTrophyNotComplete::Create();
        icon->SetPosition(CTrophyScreen::IconX, 0);
        entry->AddChild(THolder<CComponent>(icon));
        entry->GetRewardLabel()->SetText(L"1000");
        entry->SetLayer(layer);
        layer += CTrophyScreen::EntryLayerStep;
        screen->GetListPlace()->AddChild(THolder<CComponent>(entry));
        layout.AddItem(THolder<CComponent>(entry));
    }
    screen->GetProgressLabel()->SetText(L"32/32");
    layout.Snap();
    return screen;
}

// The mansion as the game shows it: its controls' layer at its origin.
THolder<CComponent> BuildMansionWithControls() {
    THolder<Anims::CMainScreen> mansion = Anims::CMainScreen::Create();
    mansion->AddChild(THolder<CComponent>(Anims::CMainScreenUILayer::Create()));
    return mansion;
}

// The mansion with every upgrade item at one stage (the pictures whose
// names end in that digit) on its scrolling map, as the main screen places them.
constexpr int UpgradeStages = 4;

THolder<CComponent> BuildMansionAtUpgradeStage(int stage) {
    THolder<Anims::CMainScreen> mansion = Anims::CMainScreen::Create();
    THolder<Anims::CMainScreenMapLayer> map = mansion->GetMapLayer();
    Anims::UpdateAnims::EnsureFilled();
    const char digit = static_cast<char>('0' + stage);
    for (const auto& [name, factory] : Anims::UpdateAnims::s_containerMap)
        if (factory && !name.empty() && name.back() == digit) map->AddChild(THolder<CComponent>(factory->Create()));
    mansion->AddChild(THolder<CComponent>(Anims::CMainScreenUILayer::Create()));
    return mansion;
}

// The rooms map's tool tips, shown whole on their buttons as a hover fades
// them in: the gems tip where the map screen puts it, and a lock's with a
// price as long as the dearest room's.
constexpr float ShownTip = 0.5f;

template <class Tip>
void ShowTipOf(Core::CContainer& button) {
    for (const auto& child : button.GetChildren())
        if (auto* tip = dynamic_cast<Tip*>(child.Get())) tip->SetProgress(ShownTip);
}

THolder<CComponent> BuildMapWithGemsTip() {
    THolder<Anims::CMapScreen> screen = Anims::CMapScreen::Create();
    THolder<Anims::CMapBuyBtn> buy = screen->GetGemsInterface()->GetBuyButton();
    buy->SetHintPosition(CMapScreen::BuyTipPosition);
    ShowTipOf<Anims::CBuyBtnToolTip>(*buy);
    return screen;
}

THolder<CComponent> BuildLockTip() {
    THolder<Anims::Clocksmall> lock = Anims::Clocksmall::Create();
    lock->Init();
    lock->SetHintText(L"725");
    lock->GetPriceLabel()->SetText(L"725");
    ShowTipOf<Anims::CLockBtnToolTip>(*lock);
    return lock;
}

// The message dialog with a text as long as messages go (the wallpapers
// screen's, which names a folder), fitted as the dialog fits it.
THolder<CComponent> BuildLongMessage() {
    THolder<CMessageScreen> message = CMessageScreen::Create();
    message->RunOnCreate();
    message->Init();
    std::wstring text;
    while (text.size() < 300) text += L"The picture was copied to /home/player/Pictures/VantorelleWallpaper12.jpg. ";
    text.resize(300);
    message->SetText(text);
    return message;
}

// The dialog of a found catalog page, naming the upgrade it unlocks.
THolder<CComponent> BuildCatalogFound() {
    THolder<Anims::CCatalogFoundDialog> dialog = Anims::CCatalogFoundDialog::Create();
    dialog->GetItemLabel()->SetText(L"Garden fountain");
    return dialog;
}

// The upgrade panel fades in: it is surveyed open, at the middle of its timeline.
THolder<CComponent> BuildOpenUpgradePanel() {
    THolder<Anims::CUpgradePanelParent> panel = Anims::CUpgradePanelParent::Create();
    panel->SetProgress(0.5f);
    return panel;
}

// Each speaker of the story's dialogs at each place it takes: the k-th
// speaker of a dialog at the k-th place of the dialog player's order (the
// sample texts give no order of their own).
std::set<std::pair<std::string, std::string>> StorySpeakerPlaces() {
    const char* const placeOrder[] = {"Speaker1", "Speaker2", "Speaker3"};
    std::set<std::pair<std::string, std::string>> pairs;
    for (const StoryDialog& dialog : StoryDialogs()) {
        std::vector<std::string> speakers;
        for (const DialogLine& line : dialog.lines)
            if (std::find(speakers.begin(), speakers.end(), line.speaker) == speakers.end())
                speakers.push_back(line.speaker);
        for (std::size_t k = 0; k < speakers.size() && k < std::size(placeOrder); ++k)
            pairs.emplace(speakers[k], placeOrder[k]);
    }
    return pairs;
}

const std::vector<ScreenRecipe>& Recipes() {
    static const std::vector<ScreenRecipe> recipes = [] {
    std::vector<ScreenRecipe> recipes = {
        {"main menu", Build<Anims::CMainMenuScreen>()},
        {"name dialog", Build<Anims::CNewPlayerScreen>()},
        {"player list", Build<Anims::CChangePlayerScreen>()},
        {"options", Build<Anims::COptionsScreen>()},
        {"question", Build<Anims::CConfirmScreen>()},
        {"message", Build<Anims::CMessageScreen>()},
        {"long message", BuildLongMessage},
        {"catalog page found", BuildCatalogFound},
        {"tip", BuildTip},
        {"trophy notice", BuildTrophyNotice},
        {"mansion", Build<Anims::CMainScreen>()},
        {"mansion's controls", Build<Anims::CMainScreenUILayer>()},
        {"mansion with its controls", BuildMansionWithControls},
        {"story dialog", [] { return BuildStoryDialog(true); }},
        {"story dialog, speaker on the right", [] { return BuildStoryDialog(false); }},
        {"quest panel", BuildQuestPanel},
        {"mansion's controls with the quest panel", [] { return BuildMansionControlsWithQuestPanel(false); }},
        {"mansion's controls with the quest panel open", [] { return BuildMansionControlsWithQuestPanel(true); }},
        {"upgrade panel", BuildOpenUpgradePanel},
        {"inventory", [] { return BuildInventory(false); }},
        {"inventory's quest items", [] { return BuildInventory(true); }},
        {"rooms map", Build<Anims::CMapScreen>()},
        {"rooms map, its gems tip shown", BuildMapWithGemsTip},
        {"rooms map's lock with its tip", BuildLockTip},
        {"level", BuildLevelScreen, true},
        {"special-task card", BuildSpecialCard},
        {"statistics", BuildStatistics, false, false, ListFoundItems},
        {"mini-game", Build<Anims::CMiniGameScreenParent>()},
        {"puzzles gallery", Build<Anims::CPuzzlesScreen>()},
        // A mini-game's level tiles: the digit under the tile's frame.
        {"puzzle level tile", Build<Anims::CMinigameWinLevel1Btn>()},
        {"puzzle level tile, fading digit", Build<Anims::CMinigameWinLevel2Btn>()},
        {"trophies", BuildTrophies},
        {"credits", Build<Anims::CCreditsScreen>(), false, true},
        {"loading", Build<Anims::CLoadingScreen>()},
    };
    for (int stage = 1; stage <= UpgradeStages; ++stage)
        recipes.push_back({"mansion at upgrade stage " + std::to_string(stage),
                           [stage] { return BuildMansionAtUpgradeStage(stage); }});
    for (const auto& [speaker, place] : StorySpeakerPlaces())
        recipes.push_back({"story dialog, " + speaker + " at " + place,
                           [speaker = speaker, place = place] { return BuildStoryDialog(true, speaker, place); }});
    return recipes;
    }();
    return recipes;
}

// The catalogue path of each catalogue texture, by resource.
std::map<const Core::CTextureResource*, const Textures::CatalogueEntry*> CatalogueByTexture() {
    std::map<const Core::CTextureResource*, const Textures::CatalogueEntry*> map;
    for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries())
        if (*entry.holder) map[entry.holder->Get()] = &entry;
    return map;
}

bool IsAncestor(const CComponent* ancestor, const CComponent* node) {
    for (THolder<Core::CContainer> parent = node->GetParent(); parent; parent = parent->GetParent())
        if (parent.Get() == ancestor) return true;
    return node == ancestor;
}

// Whether the sprite (a picture or a glyph) shows an opaque pixel at the point.
bool ShowsAt(Core::CSprite& drawable, const Core::Vector2& point) {
    if (drawable.GetWorldAlpha() <= 0.01f) return false;
    Core::Matrix3 inverse;
    if (!Core::Matrix3::Inverse(inverse, drawable.GetWorldMatrix())) return false;
    const Core::Vector2 p = inverse.Transform(point);
    if (p.x < -0.5f || p.x > 0.5f || p.y < -0.5f || p.y > 0.5f) return false;
    return drawable.GetTexture() && drawable.GetTexture()->IsOpaqueAt({p.x + 0.5f, p.y + 0.5f});
}

bool Visible(CComponent& component) {
    for (CComponent* node = &component; node; node = node->GetParent().Get())
        if (!node->IsVisible()) return false;
    return true;
}

class Surveyor {
public:
    Surveyor(ScreenLayout& layout, THolder<Core::CScene> scene, bool partsMatter)
        : m_layout(layout), m_scene(std::move(scene)), m_partsMatter(partsMatter) {}

    void Read(CComponent& root, const std::vector<SurveyItem>& items) {
        const auto catalogue = CatalogueByTexture();
        // Sprites only: particles cover nothing. A clip rectangle holds for
        // what is drawn after it (a list's rows cut off their dotted leaders).
        Core::Rect clip(0, 0, Platform::ScreenWidth, Platform::ScreenHeight);
        for (const auto& drawable : m_scene->GetDrawables()) {
            if (auto* clipRect = dynamic_cast<Core::CClipRect*>(drawable.Get())) {
                if (Visible(*clipRect)) clip = ClipOf(*clipRect);
                continue;
            }
            auto* sprite = dynamic_cast<Core::CSprite*>(drawable.Get());
            if (!sprite || !Visible(*sprite) || sprite->GetWorldAlpha() <= 0.01f) continue;
            SurveyedDrawable entry;
            entry.whole = sprite->GetBounds();
            entry.bounds = Intersection(entry.whole, clip);
            ScrollRange(*sprite, entry);
            // A picture on a scrolling layer counts off the screen too: a
            // scroll brings it on.
            const bool scrolls = !(entry.scrollMin == Core::Vector2{}) || !(entry.scrollMax == Core::Vector2{});
            if (entry.bounds.IsEmpty() && !scrolls) continue;
            entry.alpha = sprite->GetWorldAlpha();
            const Core::Matrix3& m = sprite->GetWorldMatrix();
            const Core::Vector2 topLeft = m.Transform({-0.5f, -0.5f}), bottomRight = m.Transform({0.5f, 0.5f});
            entry.flipX = bottomRight.x < topLeft.x;
            entry.flipY = bottomRight.y < topLeft.y;
            entry.overlay = InToolTip(*sprite);
            auto found = catalogue.find(sprite->GetTexture().Get());
            if (found != catalogue.end()) {
                entry.picture = Platform::NormaliseContentPath(found->second->path);
                entry.pictureWidth = found->second->width;
                entry.pictureHeight = found->second->height;
            }
            m_nodes.push_back(sprite);
            m_clips.push_back(clip);
            m_layout.drawables.push_back(entry);
        }
        Walk(root, true, false);
        for (const SurveyItem& item : items) {
            SurveyedTarget target{SurveyedTarget::Kind::Item, item.name, item.bounds};
            Centre(target, nullptr);
            m_layout.targets.push_back(std::move(target));
        }
    }

    // Whether any drawable shows opaquely at the point or any target lies there.
    bool Occupied(const Core::Vector2& point) {
        for (const SurveyedTarget& target : m_layout.targets)
            if (Inside(target.bounds, point)) return true;
        for (std::size_t i = 0; i < m_nodes.size(); ++i)
            if (Inside(m_clips[i], point) && ShowsAt(*m_nodes[i], point)) return true;
        return false;
    }

private:
    // The game's tool tips are the scene classes named so.
    static bool InToolTip(CComponent& sprite) {
        for (THolder<Core::CContainer> parent = sprite.GetParent(); parent; parent = parent->GetParent())
            if (ShortName(*parent).find("ToolTip") != std::string::npos) return true;
        return false;
    }

    // A picture on a scrolling layer moves with it: the layer's position
    // stays within its limits on each axis.
    static void ScrollRange(CComponent& sprite, SurveyedDrawable& entry) {
        for (THolder<Core::CContainer> parent = sprite.GetParent(); parent; parent = parent->GetParent()) {
            auto* layer = dynamic_cast<CScrollableMapParent*>(parent.Get());
            if (!layer) continue;
            const Core::Vector2 at = layer->GetPosition();
            const float lx = layer->GetLimitX(), ly = layer->GetLimitY();
            entry.scrollMin = {std::min(-lx, lx) - at.x, std::min(-ly, ly) - at.y};
            entry.scrollMax = {std::max(-lx, lx) - at.x, std::max(-ly, ly) - at.y};
            return;
        }
    }

    // The screen box a clip rectangle sets, the whole screen when it switches
    // clipping off (as the rectangle's own drawing decides).
    static Core::Rect ClipOf(Core::CClipRect& clip) {
        const Core::Matrix3& m = clip.GetWorldMatrix();
        const Core::Vector2 a = m.Transform({-0.5f, -0.5f}), b = m.Transform({0.5f, 0.5f});
        const Core::Rect box(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
        const Core::Rect screen(0, 0, Platform::ScreenWidth, Platform::ScreenHeight);
        const bool off = (box.minX <= 0 && box.minY <= 0 && box.maxX >= screen.maxX && box.maxY >= screen.maxY) ||
                         clip.GetScale().x == 0 || clip.GetScale().y == 0;
        return off ? screen : box;
    }

    static Core::Rect Intersection(const Core::Rect& a, const Core::Rect& b) {
        Core::Rect r(std::max(a.minX, b.minX), std::max(a.minY, b.minY), std::min(a.maxX, b.maxX), std::min(a.maxY, b.maxY));
        return r.maxX > r.minX && r.maxY > r.minY ? r : Core::Rect::EmptyBounds();
    }

    static bool Inside(const Core::Rect& r, const Core::Vector2& p) {
        return r.minX <= p.x && p.x < r.maxX && r.minY <= p.y && p.y < r.maxY;
    }

    // `inPart`: an ancestor below the root is already a part.
    void Walk(CComponent& node, bool root, bool inPart) {
        if (!Visible(node)) return;
        auto* control = dynamic_cast<Core::UI::CControlBase*>(&node);
        auto* label = dynamic_cast<Core::CLabel*>(&node);
        if (label) Add(node, SurveyedTarget::Kind::Label, true);
        else if (IsIcon(node)) Add(node, SurveyedTarget::Kind::Icon, true);
        else if (control && !HasChildControl(*control))
            Add(node, SurveyedTarget::Kind::Control, control->IsEnabled(), HasCaption(*control));
        else if (m_partsMatter && !root && !inPart && ClassName(node).rfind("Anims::", 0) == 0)
            inPart = Add(node, SurveyedTarget::Kind::Part, true);
        if (label) return;
        if (auto* container = dynamic_cast<Core::CContainer*>(&node))
            for (const auto& child : container->GetChildren()) Walk(*child, false, inPart);
    }

    // A sprite of a picture drawn as a symbol (SymbolPictures.h).
    bool IsIcon(CComponent& node) const {
        if (!dynamic_cast<Core::CSprite*>(&node)) return false;
        for (std::size_t i = 0; i < m_nodes.size(); ++i) {
            if (m_nodes[i] != &node) continue;
            const PictureRule* rule = FindPictureRule(m_layout.drawables[i].picture);
            if (!rule) return false;
            switch (rule->look) {
                case PictureLook::Coin:
                case PictureLook::CoinPile:
                case PictureLook::Gem:
                case PictureLook::Gems:
                case PictureLook::Present:
                case PictureLook::RainbowFish:
                case PictureLook::SeaStar: return true;
                default: return false;
            }
        }
        return false;
    }

    static bool HasChildControl(Core::CContainer& container) {
        for (const auto& child : container.GetChildren()) {
            if (dynamic_cast<Core::UI::CControlBase*>(child.Get())) return true;
            if (auto* inner = dynamic_cast<Core::CContainer*>(child.Get()); inner && HasChildControl(*inner)) return true;
        }
        return false;
    }

    static bool HasCaption(CComponent& node) {
        if (!node.IsVisible()) return false;
        if (auto* label = dynamic_cast<Core::CLabel*>(&node)) return !label->GetText().empty();
        if (auto* container = dynamic_cast<Core::CContainer*>(&node))
            for (const auto& child : container->GetChildren())
                if (HasCaption(*child)) return true;
        return false;
    }

    // Whether the node became a target.
    bool Add(CComponent& node, SurveyedTarget::Kind kind, bool enabled, bool captioned = false) {
        SurveyedTarget target{kind, ShortName(node)};
        target.enabled = enabled;
        target.captioned = captioned;
        target.button = dynamic_cast<Core::UI::CButton*>(&node) != nullptr;
        target.bounds = Core::Rect::EmptyBounds();
        for (std::size_t i = 0; i < m_nodes.size(); ++i) {
            if (!IsAncestor(&node, m_nodes[i])) continue;
            target.drawables.push_back(i);
            const Core::Rect& b = m_layout.drawables[i].bounds;
            if (b.IsEmpty()) continue;  // off the screen until a scroll brings it on
            target.bounds.Extend(b.minX, b.minY);
            target.bounds.Extend(b.maxX, b.maxY);
        }
        if (target.drawables.empty() || target.bounds.IsEmpty()) return false;
        if (kind == SurveyedTarget::Kind::Label) {
            if (auto* label = dynamic_cast<Core::CLabel*>(&node)) target.name = "\"" + Narrow(label->GetText()) + "\"";
        } else if (target.bounds.GetWidth() * target.bounds.GetHeight() >
                   LargestTargetShare * Platform::ScreenWidth * Platform::ScreenHeight) {
            return false;
        }
        Centre(target, &node);
        if (kind == SurveyedTarget::Kind::Label) FindCovers(target);
        m_layout.targets.push_back(std::move(target));
        return true;
    }

    // Sample points every this many pixels over a glyph.
    static constexpr float InkStep = 1.5f;

    void FindCovers(SurveyedTarget& label) {
        for (std::size_t glyph : label.drawables) {
            const Core::Rect& g = m_layout.drawables[glyph].bounds;
            for (std::size_t i = glyph + 1; i < m_nodes.size(); ++i) {
                if (m_nodes[i]->GetWorldAlpha() < 0.5f || !Core::Rect::Intersects(g, m_layout.drawables[i].bounds)) continue;
                if (std::find(label.drawables.begin(), label.drawables.end(), i) != label.drawables.end()) continue;
                if (std::find(label.coveredBy.begin(), label.coveredBy.end(), i) != label.coveredBy.end()) continue;
                if (CoversInk(glyph, i)) label.coveredBy.push_back(i);
            }
        }
    }

    bool CoversInk(std::size_t glyph, std::size_t cover) {
        const Core::Rect& g = m_layout.drawables[glyph].bounds;
        for (float y = g.minY + InkStep / 2; y < g.maxY; y += InkStep)
            for (float x = g.minX + InkStep / 2; x < g.maxX; x += InkStep)
                if (ShowsAt(*m_nodes[glyph], {x, y}) && Inside(m_clips[cover], {x, y}) && ShowsAt(*m_nodes[cover], {x, y}))
                    return true;
        return false;
    }

    void Centre(SurveyedTarget& target, CComponent*) {
        const Core::Vector2 centre{(target.bounds.minX + target.bounds.maxX) / 2,
                                   (target.bounds.minY + target.bounds.maxY) / 2};
        for (std::size_t i = 0; i < m_nodes.size(); ++i)
            if (m_nodes[i]->GetWorldAlpha() >= 0.5f && Inside(m_clips[i], centre) && ShowsAt(*m_nodes[i], centre))
                target.atCentre.push_back(i);
    }

    static std::string Narrow(const std::wstring& text) {
        std::string out;
        for (wchar_t c : text) out += c < 128 ? static_cast<char>(c) : '?';
        return out;
    }

    ScreenLayout& m_layout;
    THolder<Core::CScene> m_scene;
    std::vector<Core::CSprite*> m_nodes;
    std::vector<Core::Rect> m_clips;  // the clipping each node is drawn with
    bool m_partsMatter;
};

}  // namespace

const std::vector<SurveyScreenRecipe>& SurveyScreenRecipes() { return Recipes(); }

std::vector<ScreenLayout> SurveyScreens(const std::filesystem::path& root, const std::vector<SurveyItem>& items,
                                        std::vector<std::string>& errors) {
    SurveyDevice device(root);
    std::vector<ScreenLayout> layouts;
    for (const ScreenRecipe& recipe : Recipes()) {
        ScreenLayout layout;
        layout.screen = recipe.name;
        layout.scrolls = recipe.scrolls;
        try {
            MeasuredScenes built;
            THolder<CComponent> screen = built.Keep(recipe.build());
            auto scene = Core::CScene::Create();
            auto holder = built.Keep(Core::CContainer::Create());
            holder->SetScene(scene);
            holder->AddChild(screen);
            screen->SetPosition(Platform::ScreenCentreX, Platform::ScreenCentreY);  // where every screen stands
            if (recipe.onScene) recipe.onScene(*screen);
            const bool level = recipe.name == "level";
            // One drawing fills in each picture's rectangle, which its
            // pixels are read by.
            scene->Render();
            Surveyor surveyor(layout, scene, recipe.partsMatter);
            surveyor.Read(*screen, level ? items : std::vector<SurveyItem>{});
            if (level) {
                layout.freeCells.resize(FreeCellColumns * FreeCellRows);
                for (int row = 0; row < FreeCellRows; ++row)
                    for (int column = 0; column < FreeCellColumns; ++column) {
                        bool free = true;
                        for (int corner = 0; corner < 4 && free; ++corner) {
                            const float x = (column + (corner & 1)) * FreeCellSize - (corner & 1 ? 0.5f : -0.5f);
                            const float y = (row + (corner >> 1)) * FreeCellSize - (corner >> 1 ? 0.5f : -0.5f);
                            free = !surveyor.Occupied({x, y});
                        }
                        layout.freeCells[row * FreeCellColumns + column] = free;
                    }
                layout.tips = MeasureLevelTips(*screen);
            }
        } catch (const std::exception& error) {
            errors.push_back(std::string("the ") + recipe.name + " screen cannot be built: " + error.what());
            continue;
        }
        layouts.push_back(std::move(layout));
    }
    return layouts;
}

Core::Rect LevelTips::ScrollAt(Core::Vector2 position) const {
    return Core::Rect(scroll.minX + position.x, scroll.minY + position.y, scroll.maxX + position.x,
                      scroll.maxY + position.y);
}

Core::Rect LevelTips::ScrollPointingAt(Core::Vector2 point) const {
    return ScrollAt(ISpy::CBoardHelpStrategy::ScrollBesideArrow(point, arrow, {scroll.GetWidth(), scroll.GetHeight()}));
}

Core::Rect LevelTips::ArrowAt(Core::Vector2 point) const {
    // It slants from the point towards the screen's middle.
    const float dx = point.x > Core::ScreenCentre.x ? -arrow.x : arrow.x;
    const float dy = point.y > Core::ScreenCentre.y ? -arrow.y : arrow.y;
    return Core::Rect(std::min(point.x, point.x + dx), std::min(point.y, point.y + dy), std::max(point.x, point.x + dx),
                      std::max(point.y, point.y + dy));
}

}  // namespace ContentMaker
