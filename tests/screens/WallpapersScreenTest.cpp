// The wallpapers gallery: which wallpapers exist and which are unlocked,
// the strip and its paging, the preview's cross-fade, Set and closing.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "anims/hud/Buttons.h"
#include "core/render/Sheet.h"
#include "game/trophies/Trophies.h"
#include "core/text/Format.h"
#include "core/text/TextConvert.h"
#include "core/text/TextStore.h"
#include "screens/MainMenuScreen.h"
#include "screens/MessageScreen.h"
#include "screens/WallpapersScreen.h"
#include "support/TestSupport.h"
#include "tests/screens/ScreenTest.h"

namespace {

using Core::THolder;

// Each test starts and ends with the trophies reset, so counters such as the one Set raises start
// at zero and no later test sees them; the player is made anew and has the tutorial on, which the
// help hint checks rely on.
class WallpapersScreenTest : public ScreensTest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        CTrophies::ResetForTests();
        MakePlayer();
        Player().ShowTutorial = true;
    }
    void TearDown() override {
        CTrophies::ResetForTests();
        ScreenTest::TearDown();
    }
    // The profile manager's current player, which MakePlayer in SetUp creates; the tests edit its
    // opened rooms before a screen is created.
    static CPlayerProfile& Player() { return CProfileManager::Instance().GetCurrentPlayer(); }
    static void SetStages(const std::vector<CProfileManager::CStage>& stages) {
        CProfileManager::Instance().GetStages() = stages;
    }
    // Rooms "Room0" ... of one stage each, all opened.
    static void OpenedRooms(int count) {
        std::vector<CProfileManager::CStage> stages;
        Player().OpenedRooms.clear();
        for (int i = 0; i < count; ++i) {
            const std::string room = "Room" + std::to_string(i);
            stages.push_back({room + "_1_1"});
            Player().OpenedRooms.push_back(room + "_1_1");
        }
        SetStages(stages);
    }
    // The layout item at index i, cast to a wallpaper button; at() throws past the end, and the
    // cast yields an empty holder when the item is some other component.
    static THolder<Anims::CWallpaperButton> Button(CWallpapersScreen& screen, size_t i) {
        return Core::HolderDynamicCast<Anims::CWallpaperButton>(screen.GetLayout().items.at(i).component);
    }
    // The sprites of the preview, after the place's own marker.
    static std::vector<THolder<Core::CComponent>> Previews(CWallpapersScreen& screen) {
        // The place's first child is its marker, so the list starts at the second child; the older
        // pictures come first and the current one last.
        const auto& children = screen.GetPlace()->GetChildren();
        return std::vector<THolder<Core::CComponent>>(std::next(children.begin()), children.end());
    }
    // Hover, press and release each get a frame of their own, so the control sees the mouse arrive
    // before the button goes down and up.
    void PressOn(Core::UI::CControlBase& button) {
        const Core::Vector2 at = CentreOf(*button.GetHitTarget());
        engine.Script().Mouse(at.x, at.y);
        Frame();
        engine.Script().Press(1);
        Frame();
        engine.Script().Release(1);
        Frame();
    }
};

// The expected names are keyed by stage index and follow each stage's first room: stage 1 is
// Kitchen even though it also lists Attic_2_1. Only Attic is unlocked, because Cellar_1_1 belongs
// to no stage.
TEST_F(WallpapersScreenTest, OneWallpaperPerRoomUnlockedByOpeningTheRoom) {
    SetStages({{"Attic_1_1", "Attic_1_2"}, {"Kitchen_1_1", "Attic_2_1"}});
    // A room that names no wallpaper unlocks nothing.
    Player().OpenedRooms = {"Attic_1_1", "Cellar_1_1"};
    THolder<CWallpapersScreen> screen = Core::UI::CreateScreen<CWallpapersScreen>();

    EXPECT_EQ(screen->GetNames(), (std::map<int, std::string>{{0, "Attic"}, {1, "Kitchen"}}));
    EXPECT_EQ(screen->GetUnlocked(), (std::set<std::string>{"Attic"}));
    EXPECT_EQ(screen->GetPictures()[0]->GetSheet()->GetFileName(), ".\\Images\\Wallpapers\\Attic.jpg");
    EXPECT_EQ(screen->GetIcons()[0]->GetSheet()->GetFileName(), ".\\Images\\Wallpapers\\Icons\\Attic.png");

    THolder<Anims::CWallpaperButton> attic = Button(*screen, 0);
    THolder<Anims::CWallpaperButton> kitchen = Button(*screen, 1);
    EXPECT_TRUE(attic->IsEnabled());
    EXPECT_EQ(attic->GetIconAnim()->Tag, 0);
    const auto& atticIcon = attic->GetIconAnim()->GetPlace()->GetChildren();
    // An unlocked icon holds the marker plus a picture scaled to the icon size; the locked Kitchen
    // button holds only the marker.
    ASSERT_EQ(atticIcon.size(), 2u);
    EXPECT_FLOAT_EQ(atticIcon.back()->GetScale().x, CWallpapersScreen::IconWidth);
    EXPECT_FLOAT_EQ(atticIcon.back()->GetScale().y, CWallpapersScreen::IconHeight);
    EXPECT_FALSE(kitchen->IsEnabled());
    EXPECT_EQ(kitchen->GetIconAnim()->GetPlace()->GetChildren().size(), 1u);
    EXPECT_EQ(kitchen->GetParent(), THolder<Core::CContainer>(screen->GetControlPlace()));

    // The first picture shows at once; paging has nowhere to go.
    EXPECT_EQ(screen->GetSelectedIcon(), attic->GetIconAnim());
    // Both buttons fit on one page, so neither paging arrow is enabled, and the right one is fully
    // hidden with alpha 0.
    ASSERT_EQ(Previews(*screen).size(), 1u);
    EXPECT_FLOAT_EQ(screen->GetCurrentPicture()->GetAlpha(), 1);
    EXPECT_FLOAT_EQ(screen->GetCurrentPicture()->GetScale().x, CWallpapersScreen::PictureWidth);
    EXPECT_FALSE(screen->GetLeftButton()->IsEnabled());
    EXPECT_FALSE(screen->GetRightButton()->IsEnabled());
    EXPECT_FLOAT_EQ(screen->GetRightButton()->GetAlpha(), 0);

    EXPECT_EQ(screen->GetBackButton()->GetLabel()->GetText(), Core::GetText(L"BtnBack", L"UI"));
    EXPECT_EQ(screen->GetSetButton()->GetLabel()->GetText(), Core::GetText(L"BtnSet", L"UI"));
    EXPECT_EQ(screen->GetHelp().GetCurrentHint(), CWallpapersScreen::Hint);
    ASSERT_TRUE(screen->GetHelp().GetArrow());
    EXPECT_FLOAT_EQ(screen->GetHelp().GetArrow()->GetPosition().y, CWallpapersScreen::HintY);
    // A tenth of a second lets the screen load its music; the check only looks for a loaded path
    // that contains Main_Final.
    RunSeconds(0.1f);
    const auto& loaded = sound.LoadedPaths();
    EXPECT_TRUE(std::any_of(loaded.begin(), loaded.end(),
                            [](const std::string& path) { return path.find("Main_Final") != std::string::npos; }));

    // Pressing the locked button picks nothing.
    THolder<Core::CSprite> shown = screen->GetCurrentPicture();
    // The locked button is disabled, so a full mouse press leaves the same picture showing.
    PressOn(*kitchen);
    EXPECT_EQ(screen->GetCurrentPicture(), shown);
}

TEST_F(WallpapersScreenTest, NothingUnlockedShowsNoPictureAndSetDoesNothing) {
    SetStages({{"Attic_1_1"}});
    Player().OpenedRooms.clear();
    THolder<CWallpapersScreen> screen = Core::UI::CreateScreen<CWallpapersScreen>();
    EXPECT_FALSE(screen->GetSelectedIcon());
    EXPECT_TRUE(Previews(*screen).empty());
    // With nothing selected, Set neither copies a file nor raises the WallpaperSet counter.
    screen->OnSet(nullptr, {}, 1);
    EXPECT_EQ(*Player().TrophyCounter(Trophy::WallpaperSet), 0);
}

TEST_F(WallpapersScreenTest, RightButtonPagesUntilTheLastIconShows) {
    // Nine wallpapers need three clicks of the right arrow. Each click moves the layout's first
    // index on by one, 1 then 2 then 3, and after the third the arrow is disabled and hidden.
    OpenedRooms(9);
    THolder<CWallpapersScreen> screen = Core::UI::CreateScreen<CWallpapersScreen>();
    Frame();
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(screen->GetRightButton()->IsEnabled());
        const Core::Vector2 at = CentreOf(*screen->GetRightButton());
        ClickAt(at.x, at.y);
        EXPECT_EQ(screen->GetLayout().first, page);
        EXPECT_TRUE(screen->GetLeftButton()->IsEnabled());
        EXPECT_FLOAT_EQ(screen->GetLeftButton()->GetAlpha(), 1);
    }
    EXPECT_FALSE(screen->GetRightButton()->IsEnabled());
    EXPECT_FLOAT_EQ(screen->GetRightButton()->GetAlpha(), 0);
}

TEST_F(WallpapersScreenTest, PickingCrossFadesAndRemovesTheOlderPictures) {
    OpenedRooms(3);
    THolder<CWallpapersScreen> screen = Core::UI::CreateScreen<CWallpapersScreen>();
    Frame();
    THolder<Core::CComponent> first = screen->GetCurrentPicture();

    // Picking a second wallpaper adds a new sprite above the old one instead of replacing it; both
    // stay in the preview while the fade runs.
    PressOn(*Button(*screen, 1));
    EXPECT_EQ(screen->GetSelectedIcon(), Button(*screen, 1)->GetIconAnim());
    THolder<Core::CSprite> second = screen->GetCurrentPicture();
    ASSERT_NE(second, first);
    EXPECT_EQ(Previews(*screen), (std::vector<THolder<Core::CComponent>>{first, second}));
    // At 0.25 s the new picture is only partly faded in and the old one is still attached. By 0.55
    // s the fade has ended and the old sprite is gone.
    RunSeconds(0.25f);
    EXPECT_GT(second->GetAlpha(), 0.2f);
    EXPECT_LT(second->GetAlpha(), 0.8f);
    EXPECT_TRUE(first->GetParent());
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(second->GetAlpha(), 1);
    EXPECT_EQ(Previews(*screen), (std::vector<THolder<Core::CComponent>>{second}));

    // A quick second pick cuts the running fade short; the newest ends on top.
    PressOn(*Button(*screen, 2));
    PressOn(*Button(*screen, 0));
    THolder<Core::CSprite> newest = screen->GetCurrentPicture();
    RunSeconds(1);
    EXPECT_EQ(Previews(*screen), (std::vector<THolder<Core::CComponent>>{newest}));
    EXPECT_FLOAT_EQ(newest->GetAlpha(), 1);

    // A button that is not wholly shown ignores the mouse.
    THolder<Anims::CWallpaperButton> fading = Button(*screen, 1);
    // A button at half alpha counts as not wholly shown, so calling its click handler directly
    // changes nothing.
    fading->SetAlpha(0.5f);
    screen->OnIconClicked(fading, {}, 1);
    EXPECT_EQ(screen->GetCurrentPicture(), newest);
}

TEST_F(WallpapersScreenTest, SetCopiesUnderTheGamesNameCountsTheTrophyAndSaysWhereTheCopyIs) {
    // HOME points at a fresh folder and XDG_CONFIG_HOME is unset, so the Pictures folder made
    // under that home is where the copy is expected.
    TestSupport::TempDir home;
    TestSupport::EnvScope homeVariable{"HOME", home.Path().string()};
    TestSupport::EnvScope configVariable{"XDG_CONFIG_HOME", std::nullopt};
    std::filesystem::create_directories(home.Path() / "Pictures");
    SetStages({{"Entryway_1_1"}});
    Player().OpenedRooms = {"Entryway_1_1"};
    THolder<CWallpapersScreen> screen = Core::UI::CreateScreen<CWallpapersScreen>();

    screen->OnSet(nullptr, {}, 1);
    const std::filesystem::path copy = home.Path() / "Pictures" / "VantorelleWallpaperEntryway.jpg";
    ASSERT_TRUE(std::filesystem::exists(copy));
    // Equal sizes with the content's own Entryway.jpg show that the file was copied whole.
    EXPECT_EQ(std::filesystem::file_size(copy),
              std::filesystem::file_size(TestSupport::ContentDir() / "Images" / "Wallpapers" / "Entryway.jpg"));
    EXPECT_EQ(*Player().TrophyCounter(Trophy::WallpaperSet), 1);
    // The desktop cannot take it here: the message names the copy.
    const THolder<CMessageScreen> message = screen->GetMessage();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->GetOwnerScreen(), screen);
    EXPECT_EQ(message->GetTextLabel()->GetText(),
              Core::Format(Core::GetText(CWallpapersScreen::NotSetText, L"UI"), Core::Utf8ToWide(copy.string())));
    EXPECT_NE(message->GetTextLabel()->GetText().find(Core::Utf8ToWide(copy.string())), std::wstring::npos);
    // The first wait lets the message finish opening before OK is pressed; the second lets it
    // close, after which the wallpapers screen takes input again.
    RunSeconds(0.7f);
    message->OnOk(nullptr, {}, 1);
    RunSeconds(0.7f);
    EXPECT_FALSE(OpenScreenOf<CMessageScreen>());
    EXPECT_TRUE(screen->IsEnabled());
}

TEST_F(WallpapersScreenTest, BackOpensTheMainMenuAndFreesOnlyThePictures) {
    SetStages({{"Entryway_1_1"}});
    Player().OpenedRooms = {"Entryway_1_1"};
    THolder<CWallpapersScreen> screen = Core::UI::CreateScreen<CWallpapersScreen>();
    // Nonzero texture ids show that both sheets were loaded before Back is pressed.
    const Platform::Texture picture = screen->GetPictures()[0]->GetSheet()->GetTexture();
    const Platform::Texture icon = screen->GetIcons()[0]->GetSheet()->GetTexture();
    ASSERT_NE(picture, 0u);
    ASSERT_NE(icon, 0u);

    screen->OnBack(nullptr, {}, 1);
    // A second and a half covers the transition to the main menu. After it, the big picture's
    // texture is released but the icon's texture is still registered.
    RunSeconds(1.5f);
    EXPECT_EQ(OpenScreenOf<CWallpapersScreen>(), nullptr);
    EXPECT_TRUE(OpenScreenOf<CMainMenuScreen>());
    EXPECT_EQ(engine.Textures().Get(picture), nullptr);
    EXPECT_NE(engine.Textures().Get(icon), nullptr);
}

}  // namespace
