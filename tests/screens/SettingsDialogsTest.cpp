// The options dialog and the in-game menu: what they load from the profile
// and the engine, what each change stores, how they follow the engine, and
// how the menu reports which button closed it.

#include <filesystem>
#include <string>

#include "anims/hud/Buttons.h"
#include "anims/menus/MenuButtons.h"
#include "core/render/Device.h"
#include "core/text/TextStore.h"
#include "platform/Engine.h"
#include "registry/ContainerRImplement.h"
#include "screens/IngameMenuScreen.h"
#include "screens/OptionsScreen.h"
#include "support/TestSupport.h"
#include "tests/screens/ScreenTest.h"

namespace {

using Core::THolder;
using Platform::BoolState;
using ScreensTest::Opener;

// Fixture for the options dialog and the in-game menu, both opened as children of one Opener so
// layers and close reports can be checked against it.
class SettingsDialogsTest : public ScreensTest::ScreenTest {
protected:
    // The base setup runs first, then a current player is made so Player() has a profile to read,
    // then the owner that every child dialog is opened under.
    void SetUp() override {
        ScreenTest::SetUp();
        MakePlayer();
        owner = Core::UI::CreateScreen<Opener>();
    }
    CPlayerProfile& Player() { return CProfileManager::Instance().GetCurrentPlayer(); }
    // Builds the options dialog through its registered factory as a child of the owner, then casts
    // the returned holder to the options type.
    THolder<COptionsScreen> OpenOptions() {
        return Core::HolderDynamicCast<COptionsScreen>(
            Core::UI::CreateChildScreen(Core::ContainerRImplement<COptionsScreen>::Make(), owner));
    }
    THolder<Opener> owner;
};

TEST_F(SettingsDialogsTest, InAWindowTheWideScreenRowIsDimmedAndKeepsTheProfilesCheck) {
    Player().WideScreen = true;
    Player().CustomCursor = true;
    Player().ShowTutorial = true;
    THolder<COptionsScreen> dialog = OpenOptions();
    // A child dialog sits 10000 layers above its owner.
    EXPECT_EQ(dialog->GetLayer(), owner->GetLayer() + 10000);
    // While windowed, the full-screen box is clear, and the wide-screen box shows the profile's
    // true value but cannot be changed.
    EXPECT_FALSE(dialog->GetFullScreenCheck()->IsChecked());
    EXPECT_TRUE(dialog->GetWideScreenCheck()->IsChecked());
    EXPECT_FALSE(dialog->GetWideScreenCheck()->IsEnabled());
    EXPECT_TRUE(dialog->GetCustomCursorCheck()->IsChecked());
    EXPECT_TRUE(dialog->GetShowTutorialCheck()->IsChecked());
    EXPECT_FALSE(dialog->GetRelaxedModeCheck()->IsChecked());
    // While windowed, the tip's hint is off and its progress sits at 0.5; after switching to full
    // screen it becomes 0 with the hint on.
    EXPECT_FALSE(dialog->GetWideScreenTip()->IsHintEnabled());
    EXPECT_EQ(dialog->GetWideScreenTip()->GetProgress(), 0.5f);
    EXPECT_EQ(dialog->GetWideScreenTip()->GetHintText(), Core::GetText(L"WideScrTip", L"UI"));
    EXPECT_EQ(dialog->GetWideScreenTip()->GetHintPosition().x, 150);
    EXPECT_EQ(dialog->GetOkButton()->GetButtonBase()->GetLabel()->GetText(), Core::GetText(L"BtnOk", L"UI"));

    // Full screen on and off again: the wide-screen box follows and keeps its check.
    dialog->GetFullScreenCheck()->SetChecked(true);
    // Checking the box writes the profile and switches the engine out of windowed mode at once,
    // with no frame in between.
    EXPECT_TRUE(Player().FullScreen);
    EXPECT_FALSE(engine.GetState(BoolState::Windowed));
    EXPECT_TRUE(dialog->GetWideScreenCheck()->IsEnabled());
    // The checkbox enables the wide-screen box immediately, but the tip only catches up on the
    // next update.
    Frame();
    EXPECT_TRUE(dialog->GetWideScreenTip()->IsHintEnabled());
    EXPECT_EQ(dialog->GetWideScreenTip()->GetProgress(), 0);
    // Leaving full screen disables the wide-screen box again without clearing it, so the profile's
    // choice survives the round trip.
    dialog->GetFullScreenCheck()->SetChecked(false);
    EXPECT_FALSE(dialog->GetWideScreenCheck()->IsEnabled());
    EXPECT_TRUE(dialog->GetWideScreenCheck()->IsChecked());

    // The other boxes store into the profile.
    dialog->GetRelaxedModeCheck()->SetChecked(true);
    dialog->GetShowTutorialCheck()->SetChecked(false);
    dialog->GetCustomCursorCheck()->SetChecked(false);
    EXPECT_TRUE(Player().RelaxedMode);
    EXPECT_FALSE(Player().ShowTutorial);
    EXPECT_FALSE(Player().CustomCursor);
}

// When the engine reports it cannot show its native resolution, both dialogs must force full and
// wide screen on.
TEST_F(SettingsDialogsTest, AnEngineThatCannotShowItsOwnSizeForcesFullAndWideScreen) {
    engine.SetState(BoolState::NativeResolution, false);
    THolder<COptionsScreen> options = OpenOptions();
    THolder<CIngameMenuScreen> menu = Core::UI::CreateChildScreen<CIngameMenuScreen>(owner);
    // The same four checks run over the options dialog's pair of boxes and then the menu's pair.
    for (const auto& [full, wide] : {std::pair{THolder<Core::UI::CCheckBox>(options->GetFullScreenCheck()),
                                               THolder<Core::UI::CCheckBox>(options->GetWideScreenCheck())},
                                     std::pair{THolder<Core::UI::CCheckBox>(menu->GetFullScreenCheck()),
                                               THolder<Core::UI::CCheckBox>(menu->GetWideScreenCheck())}}) {
        EXPECT_TRUE(full->IsChecked());
        EXPECT_TRUE(wide->IsChecked());
        EXPECT_FALSE(full->IsEnabled());
        EXPECT_FALSE(wide->IsEnabled());
    }
    // The forced values are stored in the profile too, not only shown in the boxes.
    EXPECT_TRUE(Player().FullScreen);
    EXPECT_TRUE(Player().WideScreen);
}

TEST_F(SettingsDialogsTest, VolumesKeepTheFloatAndTheSoundSystemGetsItsWholePart) {
    Player().SoundVolume = 30;
    Player().MusicVolume = 60;
    Player().AmbientVolume = 90;
    THolder<COptionsScreen> dialog = OpenOptions();
    EXPECT_EQ(dialog->GetSoundSlider()->GetValue(), 30);
    EXPECT_EQ(dialog->GetMusicSlider()->GetValue(), 60);
    EXPECT_EQ(dialog->GetAmbientSlider()->GetValue(), 90);
    // A drag sets the value every frame the thumb moves.
    dialog->GetMusicSlider()->SetValue(47.5f);
    // The profile keeps the exact float 47.5, while the sound system's group 2 gets only the whole
    // part, 47.
    EXPECT_EQ(Player().MusicVolume, 47.5f);
    EXPECT_EQ(sound.GroupVolumes().at(2), 47);
    dialog->GetAmbientSlider()->SetValue(12.25f);
    dialog->GetSoundSlider()->SetValue(5);
    EXPECT_EQ(Player().AmbientVolume, 12.25f);
    EXPECT_EQ(Player().SoundVolume, 5);
    // Moving the other two sliders leaves the music volume untouched.
    EXPECT_EQ(Player().MusicVolume, 47.5f);
}

TEST_F(SettingsDialogsTest, TheBoxFollowsTheEngineWithinOneUpdate) {
    THolder<COptionsScreen> options = OpenOptions();
    // The engine leaves windowed mode without the dialog's help; one Frame is enough for the box,
    // the profile and the wide-screen box to follow.
    engine.SetState(BoolState::Windowed, false);
    Frame();
    EXPECT_TRUE(options->GetFullScreenCheck()->IsChecked());
    EXPECT_TRUE(Player().FullScreen);
    EXPECT_TRUE(options->GetWideScreenCheck()->IsEnabled());

    // Only the menu is left to react to the next engine change.
    options->Destroy();
    // The menu syncs first with its first update, not when it opens.
    THolder<CIngameMenuScreen> menu = Core::UI::CreateChildScreen<CIngameMenuScreen>(owner);
    // Right after opening, the menu has not run an update yet, so the profile still holds full
    // screen from earlier and the tip's progress is still 0.
    engine.SetState(BoolState::Windowed, true);
    EXPECT_TRUE(Player().FullScreen);
    EXPECT_EQ(menu->GetWideScreenTip()->GetProgress(), 0);
    // A single update brings the box, the profile and the tip (0.5, hint off) in line with the
    // windowed engine.
    Frame();
    EXPECT_FALSE(menu->GetFullScreenCheck()->IsChecked());
    EXPECT_FALSE(Player().FullScreen);
    EXPECT_EQ(menu->GetWideScreenTip()->GetProgress(), 0.5f);
    EXPECT_FALSE(menu->GetWideScreenTip()->IsHintEnabled());
}

TEST_F(SettingsDialogsTest, OkPopsTheOptionsOutAndWritesNoSave) {
    // XDG_DATA_HOME is pointed at a fresh temporary folder, so any save file would land at the
    // path checked below.
    TestSupport::TempDir temp;
    TestSupport::EnvScope xdg("XDG_DATA_HOME", temp.Path().string());
    const std::filesystem::path saved = temp.Path() / "Vantorelle" / CProfileManager::SaveFileName;
    THolder<COptionsScreen> dialog = OpenOptions();
    dialog->GetDestroyEvent().Add(Core::MakeDelegate(owner.Get(), &Opener::OnScreenClosed));
    dialog->GetMusicSlider()->SetValue(20);
    // The OK button is clicked through real mouse input at its centre, not by calling its handler.
    const Core::Vector2 at = CentreOf(*dialog->GetOkButton());
    ClickAt(at.x, at.y);
    // 0.7 s lets the pop-out animation finish so the dialog is really destroyed.
    RunSeconds(0.7f);
    ASSERT_EQ(owner->closed.size(), 1u);
    // Only the owner is left, and no save file was written.
    EXPECT_EQ(ScreenCount(), 1u);
    EXPECT_FALSE(std::filesystem::exists(saved));
    // The slider value stays in the in-memory profile.
    EXPECT_EQ(Player().MusicVolume, 20);
}

TEST_F(SettingsDialogsTest, TheMenusButtonsReportHowItClosed) {
    {
        THolder<CIngameMenuScreen> menu = Core::UI::CreateChildScreen<CIngameMenuScreen>(owner);
        // A freshly opened menu reports ResultResume before any button is pressed.
        EXPECT_EQ(menu->GetResult(), CIngameMenuScreen::ResultResume);
        EXPECT_EQ(menu->GetLayer(), owner->GetLayer() + 10000);
        EXPECT_EQ(menu->GetResumeButton()->GetButtonBase()->GetLabel()->GetText(), Core::GetText(L"BtnResume", L"UI"));
        EXPECT_EQ(menu->GetIngameRestartButton()->GetButtonBase()->GetLabel()->GetText(),
                  Core::GetText(L"BtnQuit", L"UI"));
        EXPECT_EQ(menu->GetIngameQuitButton()->GetButtonBase()->GetLabel()->GetText(),
                  Core::GetText(L"BtnRestartIngame", L"UI"));
        // Closing every screen without pressing a button leaves the menu's result at 1.
        Core::UI::CScreenManager::Instance().CloseAll();
        EXPECT_EQ(menu->GetResult(), 1);
        // The cases below need a new owner after CloseAll.
        owner = Core::UI::CreateScreen<Opener>();
    }
    // Right means the quit button, Left the restart button; each case gives the result its click
    // must store.
    enum Button { Right, Left, Resume };
    const struct {
        Button button;
        int result;
    } cases[] = {{Right, 3}, {Left, 0}, {Resume, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        owner->closed.clear();
        THolder<CIngameMenuScreen> menu = Core::UI::CreateChildScreen<CIngameMenuScreen>(owner);
        menu->GetDestroyEvent().Add(Core::MakeDelegate(owner.Get(), &Opener::OnScreenClosed));
        // Presetting ResultYes makes each check prove that the click itself wrote the result.
        menu->SetResult(Core::UI::ResultYes);
        THolder<Core::UI::CControlBase> button = c.button == Right  ? THolder<Core::UI::CControlBase>(menu->GetIngameQuitButton())
                                                 : c.button == Left ? THolder<Core::UI::CControlBase>(menu->GetIngameRestartButton())
                                                                    : THolder<Core::UI::CControlBase>(menu->GetResumeButton());
        const Core::Vector2 at = CentreOf(*button);
        ClickAt(at.x, at.y);
        EXPECT_EQ(menu->GetResult(), c.result);
        // The rubber pop-out plays before the menu is gone.
        EXPECT_EQ(ScreenCount(), 2u);
        // After 0.7 s the owner has had exactly one close report and is the only screen left.
        RunSeconds(0.7f);
        ASSERT_EQ(owner->closed.size(), 1u);
        EXPECT_EQ(ScreenCount(), 1u);
    }
}

// Both dialogs read and write the same profile, so changes made in one show up in the other.
TEST_F(SettingsDialogsTest, AVolumeSetInTheMenuShowsInTheOptionsOpenedNext) {
    THolder<CIngameMenuScreen> menu = Core::UI::CreateChildScreen<CIngameMenuScreen>(owner);
    menu->GetSoundSlider()->SetValue(33.5f);
    menu->GetAmbientSlider()->SetValue(70);
    menu->GetCustomCursorCheck()->SetChecked(true);
    // Sound volume goes to group 1 as the whole part of 33.5, which is 33.
    EXPECT_EQ(sound.GroupVolumes().at(1), 33);
    // The menu must finish closing before the options dialog opens.
    menu->Close();
    RunSeconds(0.7f);
    THolder<COptionsScreen> options = OpenOptions();
    // The options dialog reads the exact float 33.5 back from the profile.
    EXPECT_EQ(options->GetSoundSlider()->GetValue(), 33.5f);
    EXPECT_EQ(options->GetAmbientSlider()->GetValue(), 70);
    EXPECT_TRUE(options->GetCustomCursorCheck()->IsChecked());
}

}  // namespace
