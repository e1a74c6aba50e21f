// The options and in-game menu dialogs: their children in build order, the
// parts behind the getters, the texts, and the one key pose that differs
// from its build pose.

#include <string>
#include <vector>

#include "anims/menus/IngameMenu.h"
#include "anims/menus/Options.h"
#include "core/fonts/Label.h"
#include "core/text/TextStore.h"
#include "tests/anims/menus/MenuSceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::ExpectRows;
using AnimsTest::PoseOf;
using Core::CLabel;
using Core::THolder;

using SettingsDialogsSceneTest = AnimsTest::MenuSceneTest;

// Each entry gives a label's child index, its text reference and its horizontal alignment.
struct Text {
    std::size_t child;
    const wchar_t* reference;
    int align;
};

// Each label shows its resolved text (never the reference itself).
void ExpectTexts(const THolder<Core::CContainer>& dialog, const std::vector<Text>& texts) {
    for (const Text& t : texts) {
        SCOPED_TRACE(t.child);
        // at() throws on a bad index. ASSERT_TRUE leaves the helper if the child is not a label.
        auto label = Core::HolderDynamicCast<CLabel>(dialog->GetChildren().at(t.child));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->GetText(), Core::ResolveText(t.reference));
        EXPECT_NE(label->GetText(), t.reference);
        EXPECT_EQ(label->GetHorizontalAlignment(), t.align);
    }
}

TEST_F(SettingsDialogsSceneTest, TheOptionsDialogHandsOutItsTenPartsAndOnlyTheAmbientCaptionMoves) {
    THolder<COptionsScreen> dialog = COptionsScreen::Create();
    // The dialog is already on layer 10000 when it is created, so ExpectRows' default base fits it
    // without hosting.
    EXPECT_EQ(dialog->GetLayer(), 10000);
    EXPECT_FALSE(dialog->GetMainPart());
    // There are 22 children. The labels and sliders sit on relative layer 10, the checks and their
    // captions on 1, and the last check and the tip on 0.
    ExpectRows(*dialog, {{{0, 170, 1, 1, 0, 1}, 0},     {{3, -176, 1, 1, 0, 1}, 1},   {{3, 21, 392, 392, 0, 1}, 0},
                         {{-4, 20, 478, 462, 0, 1}, 0}, {{4, -173, 226, 50, 0, 1}, 0}, {{-177, -120, 1, 1, 0, 1}, 10},
                         {{-177, -81, 1, 1, 0, 1}, 10}, {{-179, -42, 1, 1, 0, 1}, 10}, {{89, -79, 1, 1, 0, 1}, 10},
                         {{89, -37, 1, 1, 0, 1}, 10},   {{90, -119, 1, 1, 0, 1}, 10}, {{-176, 41, 1, 1, 0, 1}, 1},
                         {{-176, 11, 1, 1, 0, 1}, 1},   {{-176, 71, 1, 1, 0, 1}, 1},  {{-176, 101, 1, 1, 0, 1}, 1},
                         {{90, 41, 1, 1, 0, 1}, 1},     {{90, 11, 1, 1, 0, 1}, 1},    {{90, 71, 1, 1, 0, 1}, 1},
                         {{90, 101, 1, 1, 0, 1}, 1},    {{90, 131, 1, 1, 0, 1}, 1},   {{-176, 131, 1, 1, 0, 1}, 0},
                         {{110, 206, 0.7f, 0.7f, 0, 1}, 0}});
    const std::vector<THolder<Core::CComponent>> parts{
        dialog->GetOkButton(),          dialog->GetSoundSlider(),       dialog->GetAmbientSlider(),
        dialog->GetMusicSlider(),       dialog->GetCustomCursorCheck(), dialog->GetFullScreenCheck(),
        dialog->GetShowTutorialCheck(), dialog->GetRelaxedModeCheck(),  dialog->GetWideScreenCheck(),
        dialog->GetWideScreenTip()};
    // The sliders are children 8 to 10, and the checks and the tip are children 15 to 20.
    const std::size_t children[] = {0, 8, 9, 10, 15, 16, 17, 18, 19, 20};
    for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i], dialog->GetChildren()[children[i]]) << i;
    // The getter returns the same holder on every call.
    EXPECT_EQ(dialog->GetMusicSlider(), dialog->GetMusicSlider());
    ExpectTexts(dialog, {{1, L"UI.BtnOptions", 2},
                         {5, L"UI.MusicVolume", 0},
                         {6, L"UI.SoundVolume", 0},
                         {7, L"UI.AmbientVolume", 0},
                         {11, L"UI.CustomCursor", 0},
                         {12, L"UI.FullScreen", 0},
                         {13, L"UI.ShowTutorial", 0},
                         {14, L"UI.RelaxedModeText", 0},
                         {21, L"Version.ID", 0}});
    // Child 21, the version label, uses the smallest font.
    EXPECT_EQ(Child<CLabel>(dialog, 21)->GetFont(), Core::GetFont(".\\Fonts\\Boris_11.bin"));
    EXPECT_EQ(ImageOf(dialog->GetChildren()[4].Get()), ".\\Images\\MainMenu\\Layer 143.png");

    // The timeline never plays; set to any time it moves the ambient caption
    // one pixel down and nothing else.
    EXPECT_EQ(dialog->GetLength(), 1);
    EXPECT_FALSE(dialog->IsPlaying());
    std::vector<std::vector<float>> built;
    // The build poses are recorded so each progress can be compared with them.
    for (const auto& child : dialog->GetChildren()) built.push_back(PoseOf(*child));
    for (float progress : {0.0f, 0.5f, 1.0f}) {
        dialog->SetProgress(progress);
        for (std::size_t i = 0; i < built.size(); ++i) {
            std::vector<float> expected = built[i];
            // Child 7, the ambient caption, moves from -42 to -41 at every progress. No other
            // child moves.
            if (i == 7) expected[1] = -41;
            EXPECT_EQ(PoseOf(*dialog->GetChildren()[i]), expected) << progress << " " << i;
        }
    }
    // The dialog is destroyed because it is not hosted.
    dialog->Destroy();
}

TEST_F(SettingsDialogsSceneTest, TheInGameMenuPutsRestartLeftQuitRightAndItsRowsOverTheBoard) {
    THolder<CIngameMenuScreen> dialog = CIngameMenuScreen::Create();
    EXPECT_FALSE(dialog->GetMainPart());
    // Relative layers: after opening a row caption stands at 10100.
    ExpectRows(*dialog, {{{94, 145, 1, 1, 0, 1}, 1},      {{-78, 145, 1, 1, 0, 1}, 1},  {{0, 99, 1, 1, 0, 1}, 1},
                         {{0, 0, 392, 392, 0, 1}, 0},     {{0, 0, 478, 462, 0, 1}, 0},  {{-2, -196, 226, 50, 0, 1}, 0},
                         {{0, -199, 1, 1, 0, 1}, 0},      {{-175, -88, 1, 1, 0, 1}, 100}, {{-175, -130, 1, 1, 0, 1}, 100},
                         {{-175, -46, 1, 1, 0, 1}, 100},  {{-174, -10, 1, 1, 0, 1}, 100}, {{-174, 23, 1, 1, 0, 1}, 100},
                         {{-175, 56, 1, 1, 0, 1}, 0},     {{90, -87, 1, 1, 0, 1}, 100},  {{91, -130, 1, 1, 0, 1}, 100},
                         {{90, -44, 1, 1, 0, 1}, 100},    {{80, -8, 1, 1, 0, 1}, 100},   {{80, 25, 1, 1, 0, 1}, 100},
                         {{80, 57, 1, 1, 0, 1}, 1}});
    const std::vector<THolder<Core::CComponent>> parts{
        dialog->GetIngameQuitButton(), dialog->GetIngameRestartButton(), dialog->GetResumeButton(),
        dialog->GetWideScreenTip(),    dialog->GetSoundSlider(),         dialog->GetMusicSlider(),
        dialog->GetAmbientSlider(),    dialog->GetFullScreenCheck(),     dialog->GetCustomCursorCheck(),
        dialog->GetWideScreenCheck()};
    // The wide-screen tip is child 12, the sliders are children 13 to 15, and the checks are
    // children 16 to 18.
    const std::size_t children[] = {0, 1, 2, 12, 13, 14, 15, 16, 17, 18};
    for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i], dialog->GetChildren()[children[i]]) << i;
    // The title is the options dialog's.
    ExpectTexts(dialog, {{6, L"UI.BtnOptions", 2},
                         {7, L"UI.SoundVolume", 0},
                         {8, L"UI.MusicVolume", 0},
                         {9, L"UI.AmbientVolume", 0},
                         {10, L"UI.FullScreen", 0},
                         {11, L"UI.CustomCursor", 0}});
    // The frame is drawn over the board: same layer, added later.
    EXPECT_EQ(ImageOf(dialog->GetChildren()[3].Get()), ".\\Images\\MainMenu\\BigBoard.png");
    // The board (child 3) and the frame (child 4) share relative layer 0, so the frame is drawn
    // over the board because it comes later.
    EXPECT_EQ(ImageOf(dialog->GetChildren()[4].Get()), ".\\Images\\MainMenu\\Frame.png");
    // A played timeline moves nothing.
    std::vector<std::vector<float>> built;
    for (const auto& child : dialog->GetChildren()) built.push_back(PoseOf(*child));
    dialog->SetProgress(0.5f);
    // Setting the timeline halfway leaves every child in its build pose.
    for (std::size_t i = 0; i < built.size(); ++i) EXPECT_EQ(PoseOf(*dialog->GetChildren()[i]), built[i]) << i;
    dialog->Destroy();
}

}  // namespace
