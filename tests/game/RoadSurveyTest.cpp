// The survey of the drawn picture along the road (tools/content_maker/
// DrawnRoad.h), on states a new player reaches by input, with one fault of
// each kind planted by the test (never in the content): the survey names
// it, and does not name it on the same state unplanted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "DrawnRoad.h"
#include "DrawnScene.h"
#include "MansionByInput.h"
#include "SampleGameTest.h"
#include "SelfCheck.h"
#include "anims/gamehud/TrophyPopUp.h"
#include "anims/hud/BonusPopups.h"
#include "anims/hud/Buttons.h"
#include "anims/hud/TutorialScroll.h"
#include "anims/intro/OutroPhotos.h"
#include "anims/map/GemsInterface.h"
#include "anims/menus/LevelStats.h"
#include "anims/menus/Telegraph.h"
#include "anims/minigames1/Trivia.h"
#include "anims/panels/MainScreenButtons.h"
#include "anims/panels/QuestPanel.h"
#include "anims/panels/UpgradePanel.h"
#include "core/fonts/Label.h"
#include "core/render/Sprite.h"
#include "core/text/TextStore.h"
#include "core/tree/Container.h"
#include "core/UI/CreateScreen.h"
#include "game/trophies/Trophies.h"
#include "hub/MainScreen.h"
#include "hub/MainScreenUIController.h"
#include "hub/MapScreen.h"
#include "hub/QuestPanelParent.h"
#include "ispy/GameScreen.h"
#include "ispy/LevelStatsScreen.h"
#include "minigames/MiniGameScreen.h"
#include "minigames/trivia/TriviaPuzzleMiniGameCore.h"
#include "registry/TextureCatalogue.h"
#include "screens/CreditsScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/NewPlayerScreen.h"
#include "screens/OutroScreen.h"
#include "tests/hub/quests/AcceptedQuest.h"

namespace {

class RoadSurveyTest : public SampleGameTest {
protected:
    // VT_ROAD_SHOTS=<folder> keeps each state as surveyed, as the road does.
    std::vector<std::string> Survey(const std::string& state) {
        ContentMaker::CheckReport report;
        ContentMaker::RoadSurveyOptions options;
        if (const char* shots = std::getenv("VT_ROAD_SHOTS"); shots && *shots) options.shots = shots;
        ContentMaker::SurveyDrawnRoadState(report, engine, state, options);
        return report.Errors();
    }

    static bool Names(const std::vector<std::string>& errors, const std::string& what, const std::string& more = {}) {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& line) {
            return line.find(what) != std::string::npos && line.find(more) != std::string::npos;
        });
    }

    static std::string Lines(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        return text;
    }

    // A new player's first look at the rooms map, its tip closed.
    void ReachTheRoomsMap() {
        ASSERT_NO_FATAL_FAILURE(StartNewPlayer());
        play.Seconds(1);
        CloseTips();
        ASSERT_TRUE(play.ClickCaption(Ui(L"BtnPlay"))) << PlayDriver::Describe();
        ASSERT_TRUE(Reach<CMapScreen>()) << PlayDriver::Describe();
        play.Seconds(2);
        CloseTips();
        play.Seconds(1);
    }

    // The labels under the node whose text is `text`.
    static std::vector<Core::CLabel*> LabelsSaying(Core::CComponent& node, const std::wstring& text) {
        std::vector<Core::CLabel*> found;
        if (auto* label = dynamic_cast<Core::CLabel*>(&node); label && label->GetText() == text) found.push_back(label);
        if (auto* container = dynamic_cast<Core::CContainer*>(&node))
            for (const auto& child : container->GetChildren())
                for (Core::CLabel* each : LabelsSaying(*child, text)) found.push_back(each);
        return found;
    }

    // The nodes of type T under the node.
    template <class T>
    static std::vector<T*> Under(Core::CComponent& node) {
        std::vector<T*> found;
        if (auto* t = dynamic_cast<T*>(&node)) found.push_back(t);
        if (auto* container = dynamic_cast<Core::CContainer*>(&node))
            for (const auto& child : container->GetChildren())
                for (T* each : Under<T>(*child)) found.push_back(each);
        return found;
    }

    // A new player's mansion with the catalog of the first item open; the
    // money reaches its stages or not.
    Core::THolder<CUpgradePanel> OpenTheFirstCatalog(bool affordable) {
        StartNewPlayer();
        play.Seconds(1);
        CloseTips();
        const auto mansion = PlayDriver::Top<CMainScreen>();
        CProfileManager::Instance().GetCurrentPlayer().ShowTutorial = false;
        CProfileManager::Instance().GetCurrentPlayer().Money = affordable ? 10000.0f : 0.0f;
        play.Seconds(0.5f);
        Core::THolder<CBaseUpgradeButton> button;
        for (const auto& each : mansion->GetUpgradeButtons())
            if (each->Tag == 0) button = each;
        if (!button) ADD_FAILURE() << "no buy button of the first item";
        else if (!MansionByInput::BringIntoView(play, button)) ADD_FAILURE() << "the first item stays out of view";
        else if (!play.ClickOn(button)) ADD_FAILURE() << "the first item's buy button takes no click";
        else {
            play.Seconds(1);
            return mansion->GetUpgradePanel();
        }
        return nullptr;
    }

    // A new player's quest panel showing an accepted quest whose item is
    // found, its hand-in button pressed: the reward rises. The pop-up.
    Core::THolder<Anims::CEndLevelBonusAnim> HandInAQuest() {
        StartNewPlayer();
        play.Seconds(1);
        CloseTips();
        // No tip over the panel: each would wait for a click of its own.
        CProfileManager::Instance().GetCurrentPlayer().ShowTutorial = false;
        QuestFixtures::AcceptQuest(L"clock", 1, 1, L"60");
        CProfileManager::Instance().GetCurrentPlayer().Inventory.push_back({L"clock", 10});
        if (!play.ClickCaption(Ui(L"BtnQuests"))) {
            ADD_FAILURE() << "no quests button\n" << PlayDriver::Describe();
            return nullptr;
        }
        play.Seconds(1);
        CloseTips();
        if (!play.ClickCaption(L"Title clock")) {
            ADD_FAILURE() << "no quest in the list\n" << PlayDriver::Describe();
            return nullptr;
        }
        play.Seconds(1);
        CloseTips();
        const auto handIn = PlayDriver::ControlsOf<Anims::CBtnCompleteQuest>(PlayDriver::Top<CMainScreen>());
        if (handIn.size() != 1 || !play.ClickOn(handIn.front())) {
            ADD_FAILURE() << "no hand-in button\n" << PlayDriver::Describe();
            return nullptr;
        }
        // The middle of its fullest stretch, where the road surveys it.
        play.Seconds(1.3f);
        const auto box = PlayDriver::Top<CMainScreen>()->GetUIController()->GetQuestPanel()->GetInfoBox();
        for (const auto& child : box ? box->GetChildren() : std::vector<Core::THolder<Core::CComponent>>{})
            if (auto popup = Core::HolderDynamicCast<Anims::CEndLevelBonusAnim>(child)) return popup;
        ADD_FAILURE() << "no pop-up over the hand-in button\n" << PlayDriver::Describe();
        return nullptr;
    }

    // Moves the node by a distance of the window.
    static void MoveOnScreen(Core::CComponent& node, Core::Vector2 by) {
        const Core::THolder<Core::CContainer> parent = node.GetParent();
        const Core::Vector2 at = node.GetWorldMatrix().Transform({0, 0});
        const Core::Vector2 to = parent->WorldToLocal(at + by);
        node.SetPosition(to.x, to.y);
    }
};

// An open room shows its name where its look does: lit as the next level's
// room, or under the mouse; at rest its dark double hides it.
TEST_F(RoadSurveyTest, AnOpenRoomWithoutItsNameWhereItsLookShowsItIsNamed) {
    ASSERT_NO_FATAL_FAILURE(ReachTheRoomsMap());
    const auto map = PlayDriver::Top<CMapScreen>();
    const std::string room = map->GetCurrentRoom();
    const std::string named = "the road at the rooms map: the open room " + room + " does not show its name";
    EXPECT_FALSE(Names(Survey("the rooms map"), "the open room " + room));
    // Lit, and its name not drawn.
    const auto button = map->FindRoomButton(room);
    button->GetNameLabel()->SetVisible(false);
    auto errors = Survey("the rooms map");
    EXPECT_TRUE(Names(errors, named)) << Lines(errors);
    // At rest: no name to show.
    button->SetProgress(0);
    button->SetEnabled(true);
    play.Seconds(0.5f);
    EXPECT_FALSE(Names(Survey("the rooms map"), "the open room " + room));
    // Under the mouse: its name again.
    const auto on = PlayDriver::PointOn(Core::THolder<Core::UI::CControlBase>(button));
    ASSERT_TRUE(on) << PlayDriver::Describe();
    play.MoveTo(*on);
    play.Seconds(0.5f);
    ASSERT_TRUE(button->IsMouseOver());
    errors = Survey("the rooms map");
    EXPECT_TRUE(Names(errors, named)) << Lines(errors);
}

// The back porch's name, lit, on one line as the sample first had it: it
// ran past the porch's frame onto the ground and the play room's frame.
TEST_F(RoadSurveyTest, ARoomsNamePastItsFrameIsNamed) {
    ASSERT_NO_FATAL_FAILURE(ReachTheRoomsMap());
    const auto map = PlayDriver::Top<CMapScreen>();
    // The porch opened while the map is shown: it is lit as the next room.
    CProfileManager::Instance().GetCurrentPlayer().OpenedRooms.push_back("BackPorch_1_1");
    map->OpenRoomButton("BackPorch");
    play.Seconds(1);
    const auto porch = map->FindRoomButton("BackPorch");
    ASSERT_EQ(porch->GetProgress(), CMapScreen::LitProgress);
    EXPECT_FALSE(Names(Survey("the rooms map"), "runs past its frame"));
    Core::HolderDynamicCast<Core::CLabel>(porch->GetNameLabel())->SetText(L"Back Porch");
    const auto errors = Survey("the rooms map");
    EXPECT_TRUE(Names(errors, "the road at the rooms map: the name \"Back Porch\" of the open room BackPorch runs past its frame"))
        << Lines(errors);
}

TEST_F(RoadSurveyTest, ALabelPushedPastTheRightEdgeIsNamed) {
    ASSERT_NO_FATAL_FAILURE(ReachTheRoomsMap());
    const auto map = PlayDriver::Top<CMapScreen>();
    EXPECT_FALSE(Names(Survey("the rooms map"), "runs off the window"));
    const auto back = LabelsSaying(*map, Ui(L"BtnBack"));
    ASSERT_EQ(back.size(), 1u);
    // From the top left corner to where half of it lies past the right edge.
    MoveOnScreen(*back.front(), {Platform::ScreenWidth - 60.0f, 0});
    const auto errors = Survey("the rooms map");
    EXPECT_TRUE(Names(errors, "the road at the rooms map: the text \"Back\" runs off the window")) << Lines(errors);
}

TEST_F(RoadSurveyTest, TheCreditsCaptionsShiftedOntoTheNamesAreNamed) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayer());
    play.Seconds(1);
    CloseTips();
    ASSERT_TRUE(play.ClickCaption(Ui(L"BtnMenu"))) << PlayDriver::Describe();
    ASSERT_TRUE(Reach<CMainMenuScreen>()) << PlayDriver::Describe();
    play.Seconds(2);
    const auto credits = PlayDriver::ControlsOf<Anims::CTelegraphButton5>(PlayDriver::Top<CMainMenuScreen>());
    ASSERT_EQ(credits.size(), 1u) << PlayDriver::Describe();
    ASSERT_TRUE(play.ClickOn(credits.front()));
    ASSERT_TRUE(Reach<CCreditsScreen>()) << PlayDriver::Describe();
    play.Seconds(15);
    const auto screen = PlayDriver::Top<CCreditsScreen>();
    EXPECT_FALSE(Names(Survey("the credits"), "are drawn over each other"));
    const auto captions = LabelsSaying(*screen, Ui(L"CreditsCaptions"));
    const auto names = LabelsSaying(*screen, Ui(L"Credits"));
    ASSERT_EQ(captions.size(), 1u);
    ASSERT_EQ(names.size(), 1u);
    // The captions moved down, each onto a line of names: the first caption
    // well inside the window onto the first line of names below it (a blank
    // line's space draws a glyph too: lines of words are the wide ones).
    const auto lineTops = [](Core::CLabel& label) {
        std::vector<float> tops;
        for (const auto& line : label.GetGlyphContainer()->GetChildren())
            if (const Core::Rect glyphs = line->GetBounds(); glyphs.GetWidth() > 20) tops.push_back(glyphs.minY);
        return tops;
    };
    const std::vector<float> captionTops = lineTops(*captions.front()), nameTops = lineTops(*names.front());
    const auto caption = std::find_if(captionTops.begin(), captionTops.end(), [](float top) { return top > 150; });
    ASSERT_NE(caption, captionTops.end());
    const auto name = std::find_if(nameTops.begin(), nameTops.end(), [&](float top) { return top > *caption; });
    ASSERT_NE(name, nameTops.end());
    MoveOnScreen(*captions.front(), {0, *name - *caption});
    const auto errors = Survey("the credits");
    EXPECT_TRUE(Names(errors, "the road at the credits: ", "are drawn over each other")) << Lines(errors);
}

TEST_F(RoadSurveyTest, ATipOverItsButtonIsNamed) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayer());
    play.Seconds(1);
    const auto mansion = PlayDriver::Top<CMainScreen>();
    std::vector<Core::THolder<Anims::CtutorialScrollAnim>> tips =
        PlayDriver::ControlsOf<Anims::CtutorialScrollAnim>(mansion);
    ASSERT_EQ(tips.size(), 1u) << PlayDriver::Describe();
    EXPECT_FALSE(Names(Survey("the mansion with a tip"), "Scroll.dds of CtutorialScrollAnim"));
    // The tip laid over the play button.
    const Core::Rect button = mansion->GetUIController()->GetPlayButton()->GetBounds();
    const Core::Rect tip = tips.front()->GetBounds();
    MoveOnScreen(*tips.front(), {(button.minX + button.maxX - tip.minX - tip.maxX) / 2,
                                 (button.minY + button.maxY - tip.minY - tip.maxY) / 2});
    const auto errors = Survey("the mansion with a tip");
    EXPECT_TRUE(Names(errors, "the road at the mansion with a tip: the text \"Play\" is covered by",
                      "Scroll.dds of CtutorialScrollAnim"))
        << Lines(errors);
}

TEST_F(RoadSurveyTest, ATextUnderANoticeIsReadByItsOwnLettersAndNamedWhenFaint) {
    ASSERT_NO_FATAL_FAILURE(ReachTheRoomsMap());
    const auto map = PlayDriver::Top<CMapScreen>();
    const Core::THolder<Core::CLabel> count = map->GetGemsInterface()->GetGemsLabel();
    const std::wstring digits = count->GetText();
    const std::string name = "the text \"" + std::string(digits.begin(), digits.end()) + "\" stands out";
    // A trophy's notice comes to rest over the gem count, in the window's top right corner.
    CTrophies::Instance().ShowUnlocked(Trophy::RoomUnlocked, 1, 10);
    play.Seconds(1.5f);
    const Core::THolder<Core::CAnimation> notice = CTrophies::Instance().GetLastNotice();
    ASSERT_TRUE(notice);
    const Core::Rect over = notice->GetBounds(), under = count->GetBounds();
    ASSERT_TRUE(over.minX < under.minX && over.maxX > under.maxX && over.minY < under.minY && over.maxY > under.maxY);
    // The notice passes in a few seconds: the count is not read through it.
    EXPECT_FALSE(Names(Survey("the rooms map"), name));
    // Half faded (still a text to read), the count is faint whatever lies over it.
    count->SetAlpha(0.55f);
    const auto errors = Survey("the rooms map");
    EXPECT_TRUE(Names(errors, "the road at the rooms map: " + name)) << Lines(errors);
}

TEST_F(RoadSurveyTest, AnItemsNameUnderTheHudIsNamedAndANamelessSwimmerIsNot) {
    ASSERT_NO_FATAL_FAILURE(ReachTheRoomsMap());
    ASSERT_TRUE(play.ClickCaption(Ui(L"BtnPlay"))) << PlayDriver::Describe();
    ASSERT_TRUE(Reach<ISpy::CGameScreen>()) << PlayDriver::Describe();
    play.Seconds(2);
    CloseTips();
    play.Seconds(1);
    Core::THolder<CISpyGameObject> item;
    for (const auto& object : Board()->GetScene()->GetObjects())
        if (!item && object->GetObjectName().rfind("i_", 0) == 0 &&
            PlayDriver::PointOn(Core::THolder<Core::CComponent>(object)))
            item = object;
    ASSERT_TRUE(item) << PlayDriver::Describe();
    const std::string covered = "the name on the hidden object " + item->GetObjectName() + " is covered by";
    EXPECT_FALSE(Names(Survey("the level"), covered));
    // The item moved down under the panel of cards at the window's foot.
    const Core::Rect bounds = item->GetBounds();
    MoveOnScreen(*item, {Platform::ScreenWidth / 2.0f - (bounds.minX + bounds.maxX) / 2,
                         Platform::ScreenHeight - 100.0f - (bounds.minY + bounds.maxY) / 2});
    const auto errors = Survey("the level");
    EXPECT_TRUE(Names(errors, "the road at the level: " + covered)) << Lines(errors);
    // A swimmer has no name painted on it: under the panel, nothing of it is to be read.
    item->SetObjectName("");
    EXPECT_FALSE(Names(Survey("the level"), "the name on the hidden object  is covered by"));
}

// The statistics after a first won level: an item's name whose letters
// run into one another, as widened strokes pressed "cl" into a "d", and
// the Send caption at the top of its button, where its scene put it before
// it was placed on the face's middle.
TEST_F(RoadSurveyTest, AnItemsLettersRunTogetherAndACaptionAtTheTopOfItsButtonAreNamed) {
    ASSERT_NO_FATAL_FAILURE(ReachTheRoomsMap());
    ASSERT_TRUE(play.ClickCaption(Ui(L"BtnPlay"))) << PlayDriver::Describe();
    ASSERT_TRUE(Reach<ISpy::CGameScreen>()) << PlayDriver::Describe();
    ASSERT_NO_FATAL_FAILURE(WinLevel());
    ASSERT_TRUE(Reach<CLevelStatsScreen>(30)) << PlayDriver::Describe();
    play.Seconds(3);
    CloseTips();
    play.Seconds(1);
    const auto stats = PlayDriver::Top<CLevelStatsScreen>();
    ASSERT_TRUE(stats);
    const auto unplanted = Survey("the statistics");
    EXPECT_FALSE(Names(unplanted, "run together")) << Lines(unplanted);
    EXPECT_FALSE(Names(unplanted, "of its face")) << Lines(unplanted);
    EXPECT_FALSE(Names(unplanted, "reads by its letters' rims only")) << Lines(unplanted);
    // The clock found in the level (the level of the sample's first seed has one).
    const auto place = stats->GetLevelStatsAnim()->GetControlPlace();
    const auto names = LabelsSaying(*place, L"clock");
    ASSERT_EQ(names.size(), 1u);
    // Its "l" a pixel nearer its "c", as the tips' font's stems grown a
    // pixel leftwards into the room between the letters brought it.
    const auto line = Core::HolderDynamicCast<Core::CContainer>(names.front()->GetGlyphContainer()->GetChildren().front());
    const auto l = line->GetChildren().at(1);
    l->SetPosition(l->GetPosition().x - 1, l->GetPosition().y);
    // The caption back where its scene had it: its line's middle on the button's.
    const auto send = stats->GetLevelStatsAnim()->GetSendButton();
    send->GetLabel()->SetPosition(0, 0);
    const auto errors = Survey("the statistics");
    EXPECT_TRUE(Names(errors, "the road at the statistics: the letters \"cl\" of the text \"clock\" run together"))
        << Lines(errors);
    EXPECT_TRUE(Names(errors, "the caption \"Send\" of the control CBtnSendToMarket stands at the top of its face"))
        << Lines(errors);
}

// The name dialog's panel pale again under its white title (light green,
// as a newcomer met it), which then reads by its letters' dark rims only.
TEST_F(RoadSurveyTest, AWhiteTitleOnAPalePanelIsNamed) {
    ASSERT_NO_FATAL_FAILURE(SkipIntroToNameDialog());
    play.Seconds(1);
    const auto dialog = PlayDriver::Top<CNewPlayerScreen>();
    ASSERT_TRUE(dialog);
    const std::string faint = "the text \"" + ContentMaker::Narrow(Core::GetText(L"EnterYourName", L"Ui")) +
                              "\" reads by its letters' rims only";
    EXPECT_FALSE(Names(Survey("the name dialog"), faint));
    // The panel lightened, as grey added to its picture: its letters' fill
    // still tells from it, but stands out from it by less than the rims do.
    int panels = 0;
    for (Core::CSprite* sprite : Under<Core::CSprite>(*dialog))
        if (sprite->GetTexture() == Textures::MainMenu_ExitMenu) {
            sprite->SetBlendMode(3);
            sprite->SetColor(0x00202020);
            ++panels;
        }
    ASSERT_EQ(panels, 1);
    const auto errors = Survey("the name dialog");
    EXPECT_TRUE(Names(errors, "the road at the name dialog: " + faint)) << Lines(errors);
}

// A trophy's notice with its title moved up onto the card's top edge.
TEST_F(RoadSurveyTest, ANoticesTitleOnItsCardsTopEdgeIsNamed) {
    ASSERT_NO_FATAL_FAILURE(ReachTheRoomsMap());
    CTrophies::Instance().ShowUnlocked(Trophy::RoomUnlocked, 1, 10);
    play.Seconds(1.5f);
    const Core::THolder<Core::CAnimation> notice = CTrophies::Instance().GetLastNotice();
    ASSERT_TRUE(notice);
    const std::string title = "the text \"" + ContentMaker::Narrow(Core::GetText(L"NewTrophy", L"Ui")) + "\" sits on";
    EXPECT_FALSE(Names(Survey("the rooms map"), title));
    const auto labels = LabelsSaying(*notice, Core::GetText(L"NewTrophy", L"Ui"));
    ASSERT_EQ(labels.size(), 1u);
    MoveOnScreen(*labels.front(), {0, -3});
    const auto errors = Survey("the rooms map");
    EXPECT_TRUE(Names(errors, "the road at the rooms map: " + title + " the top edge or border of", "PopUp1.png"))
        << Lines(errors);
}

// The outro's first photo with its caption moved below it, onto the map.
TEST_F(RoadSurveyTest, AnOutroCaptionBelowItsPhotoIsNamed) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayer());
    const auto outro = Core::UI::CreateScreen<COutroScreen>();
    outro->FireShown();
    play.Seconds(3);  // the photo in, at rest
    const auto photos = Under<Anims::COutroAnim_1_base>(*outro);
    ASSERT_EQ(photos.size(), 1u);
    const std::string off = "lies off its picture .\\Images\\Intro\\Outro\\outro_01.dds";
    EXPECT_FALSE(Names(Survey("the outro page 1"), off));
    const auto captions = Under<Core::CLabel>(*photos.front());
    const auto pictures = Under<Core::CSprite>(*photos.front());
    ASSERT_FALSE(captions.empty());
    ASSERT_FALSE(pictures.empty());
    const Core::Rect picture = pictures.front()->GetBounds(), caption = captions.front()->GetBounds();
    MoveOnScreen(*captions.front(), {0, picture.maxY - caption.minY + 10});
    const auto errors = Survey("the outro page 1");
    EXPECT_TRUE(Names(errors, "the road at the outro page 1: ", off)) << Lines(errors);
}

TEST_F(RoadSurveyTest, TriviasCheckButtonWithoutItsCaptionIsNamedEnabledOrNot) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayer());
    play.Seconds(1);
    CloseTips();
    ASSERT_NO_FATAL_FAILURE(OpenMiniGame("Minigame_Trivia_0"));
    play.Seconds(1);
    const auto trivia = Core::HolderDynamicCast<CTriviaPuzzleMiniGameCore>(PlayDriver::Top<CMiniGameScreen>()->GetCore());
    ASSERT_TRUE(trivia) << PlayDriver::Describe();
    const auto next = trivia->GetPuzzleScene()->GetNextButton();
    const std::wstring words = Core::GetText(L"Trivia_button", L"Minigames");
    const auto captions = LabelsSaying(*next, words);
    ASSERT_EQ(captions.size(), 1u);
    const std::string blank = "the road at the mini-game: the control ";
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        // An answer ticked enables the button.
        if (enabled) {
            ASSERT_TRUE(play.ClickOn(trivia->GetAnswers().front().front()->GetCheckBox())) << PlayDriver::Describe();
            play.Seconds(1);
        }
        ASSERT_EQ(next->IsEnabled(), enabled);
        EXPECT_FALSE(Names(Survey("the mini-game"), blank, "does not show its caption"));
        // The button drawn as it is, its caption's words gone.
        captions.front()->SetText(L"");
        const auto errors = Survey("the mini-game");
        EXPECT_TRUE(Names(errors, blank + "CTriviaButtonAnim does not show its caption")) << Lines(errors);
        captions.front()->SetText(words);
        // Its words kept but faded out of sight, where its look shows them.
        const float alpha = captions.front()->GetAlpha();
        captions.front()->SetAlpha(0);
        const auto faded = Survey("the mini-game");
        EXPECT_TRUE(Names(faded, blank + "CTriviaButtonAnim does not show its caption")) << Lines(faded);
        captions.front()->SetAlpha(alpha);
    }
}

// The catalog of an item the map glides into view is whole there: moved
// under the screen's frame at the window's left edge, it is named.
TEST_F(RoadSurveyTest, ACatalogUnderTheFrameIsNamed) {
    const auto panel = OpenTheFirstCatalog(true);
    ASSERT_TRUE(panel) << PlayDriver::Describe();
    EXPECT_FALSE(Names(Survey("the mansion"), "the catalog"));
    const Core::Rect at = panel->GetBounds();
    MoveOnScreen(*panel, {-at.minX, 0});  // its left edge on the window's edge
    const auto errors = Survey("the mansion");
    EXPECT_TRUE(Names(errors, "the road at the mansion: the catalog \"", "lies in part under")) << Lines(errors);
}

// A text at rest is read by its letters, not only their rim: the quest's
// lines on a pale board are named.
TEST_F(RoadSurveyTest, PaleLettersOnAPaleBoardAreNamed) {
    ASSERT_TRUE(HandInAQuest()) << PlayDriver::Describe();
    const auto mansion = PlayDriver::Top<CMainScreen>();
    const std::string title = "the letters of the text \"Title clock\" are told from what lies beneath them";
    EXPECT_FALSE(Names(Survey("the quests"), title));
    // The board drawn pale, as white added to its picture.
    const auto quests = mansion->GetUIController()->GetQuestPanel();
    quests->GetBlackboard()->SetBlendMode(3);
    quests->GetBlackboard()->SetColor(0x00C8E8D0);
    const auto errors = Survey("the quests");
    EXPECT_TRUE(Names(errors, "the road at the quests: " + title, "only their rim reads")) << Lines(errors);
}

// The new-quest mark stands beside the quests button: pushed onto its face, it is named.
TEST_F(RoadSurveyTest, TheNewQuestMarkOnTheQuestsButtonIsNamed) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayer());
    play.Seconds(1);
    CloseTips();
    QuestFixtures::AcceptQuest(L"clock", 0, 1, L"60");
    CProfileManager::Instance().GetCurrentPlayer().QuestStates.back().Status = QuestOffered;
    const auto quests = PlayDriver::Top<CMainScreen>()->GetUIController()->GetQuestPanel();
    quests->UpdateNewQuestIndicator();
    play.Seconds(1);
    const auto mark = quests->GetNewQuestAnim();
    ASSERT_TRUE(mark->IsVisible());
    const std::wstring word = Ui(L"NewQuest");
    const std::string named =
        "the text \"" + std::string(word.begin(), word.end()) + "\" lies in part on the control CQuestButton";
    EXPECT_FALSE(Names(Survey("the mansion"), named));
    MoveOnScreen(*mark, {20, 0});
    const auto errors = Survey("the mansion");
    EXPECT_TRUE(Names(errors, "the road at the mansion: " + named)) << Lines(errors);
}

// A quest's reward rises from its hand-in button: moved 200 pixels, wherever
// it then lies, it is named.
TEST_F(RoadSurveyTest, AQuestsRewardRisingAwayFromItsButtonIsNamed) {
    const auto popup = HandInAQuest();
    ASSERT_TRUE(popup) << PlayDriver::Describe();
    const std::string named = "the text \"+60\" rises from no button of its quest's details";
    EXPECT_FALSE(Names(Survey("the quests"), named));
    for (const Core::Vector2 by : {Core::Vector2(-200, 0), Core::Vector2(0, -200)}) {
        MoveOnScreen(*popup, by);
        const auto errors = Survey("the quests");
        EXPECT_TRUE(Names(errors, "the road at the quests: " + named)) << by.x << ", " << by.y << "\n" << Lines(errors);
        MoveOnScreen(*popup, {-by.x, -by.y});
    }
}

}  // namespace
