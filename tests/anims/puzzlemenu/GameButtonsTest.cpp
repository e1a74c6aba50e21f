// The puzzles menu's game buttons and their faces, made by name through
// their folder as the gallery's users make them, on the sample content:
// the faces' pictures and hidden captions, the 0.9-to-1 hover growth and
// game 17's hover lock.

#include <string>
#include <vector>

#include "anims/puzzlemenu/GameButtons.h"
#include "anims/puzzlemenu/LevelButtons.h"
#include "core/fonts/Label.h"
#include "core/sound/GameSound.h"
#include "core/text/TextStore.h"
#include "minigames/MiniGameKinds.h"
#include "tests/anims/puzzlemenu/PuzzleMenuSceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::ExpectPoseNear;
using AnimsTest::MakesA;
using AnimsTest::PoseOf;
using Core::CLabel;
using Core::CSprite;
using Core::THolder;
using Core::UI::CButton;

// Fixture for the game-button tests. It inherits the puzzle-menu scene helpers and their fake
// sound scope, so hover sounds are counted rather than played.
class GameButtonsTest : public AnimsTest::PuzzleMenuSceneTest {
protected:
    // Reads the x scale of the button's only child, its face. at() throws on a button with no
    // children, so a wrong tree fails loudly instead of reading past the end.
    static float FaceScale(const THolder<CButton>& button) { return button->GetChildren().at(0)->GetScale().x; }
    // Counts the sound system's "btnOver" channels. Within one test the count grows by one for
    // each hover entry that plays the sound: after the first entry in the game 17 test it is 1,
    // after the second it is 2.
    static std::size_t HoverSounds() { return Core::CGameSound::Instance().GetChannels("btnOver").size(); }
};

using Maker = bool (*)(const THolder<Core::IContainerR>&);

// The folder must hold exactly these classes, found both by name and by position. The rows are in
// byte-wise name order, which At(i) must follow: "Minigame19BtnBase" comes before "Minigame1Btn"
// because '9' sorts before 'B'.
TEST_F(GameButtonsTest, FolderMakesEveryButtonAndFaceByNameInItsOrder) {
    // Each row pairs a folder key with a Maker, which checks that the factory under that key
    // creates the given class.
    const struct {
        const char* name;
        Maker makes;
    } entries[] = {
        {"Minigame0Btn", &MakesA<CMinigame0Btn>}, {"Minigame0BtnBase", &MakesA<CMinigame0BtnBase>},
        {"Minigame10Btn", &MakesA<CMinigame10Btn>}, {"Minigame10BtnBase", &MakesA<CMinigame10BtnBase>},
        {"Minigame11Btn", &MakesA<CMinigame11Btn>}, {"Minigame11BtnBase", &MakesA<CMinigame11BtnBase>},
        {"Minigame12Btn", &MakesA<CMinigame12Btn>}, {"Minigame12BtnBase", &MakesA<CMinigame12BtnBase>},
        {"Minigame13Btn", &MakesA<CMinigame13Btn>}, {"Minigame13BtnBase", &MakesA<CMinigame13BtnBase>},
        {"Minigame14Btn", &MakesA<CMinigame14Btn>}, {"Minigame14BtnBase", &MakesA<CMinigame14BtnBase>},
        {"Minigame15Btn", &MakesA<CMinigame15Btn>}, {"Minigame15BtnBase", &MakesA<CMinigame15BtnBase>},
        {"Minigame16Btn", &MakesA<CMinigame16Btn>}, {"Minigame16BtnBase", &MakesA<CMinigame16BtnBase>},
        {"Minigame17Btn", &MakesA<CMinigame17Btn>}, {"Minigame17_BtnBase", &MakesA<CMinigame17_BtnBase>},
        {"Minigame18Btn", &MakesA<CMinigame18Btn>}, {"Minigame18BtnBase", &MakesA<CMinigame18BtnBase>},
        {"Minigame19Btn", &MakesA<CMinigame19Btn>}, {"Minigame19BtnBase", &MakesA<CMinigame19BtnBase>},
        {"Minigame1Btn", &MakesA<CMinigame1Btn>}, {"Minigame1BtnBase", &MakesA<CMinigame1BtnBase>},
        {"Minigame20Btn", &MakesA<CMinigame20Btn>}, {"Minigame20BtnBase", &MakesA<CMinigame20BtnBase>},
        {"Minigame2Btn", &MakesA<CMinigame2Btn>}, {"Minigame2BtnBase", &MakesA<CMinigame2BtnBase>},
        {"Minigame3Btn", &MakesA<CMinigame3Btn>}, {"Minigame3BtnBase", &MakesA<CMinigame3BtnBase>},
        {"Minigame4Btn", &MakesA<CMinigame4Btn>}, {"Minigame4BtnBase", &MakesA<CMinigame4BtnBase>},
        {"Minigame6Btn", &MakesA<CMinigame6Btn>}, {"Minigame6BtnBase", &MakesA<CMinigame6BtnBase>},
        {"Minigame7Btn", &MakesA<CMinigame7Btn>}, {"Minigame7BtnBase", &MakesA<CMinigame7BtnBase>},
        {"Minigame8Btn", &MakesA<CMinigame8Btn>}, {"Minigame8BtnBase", &MakesA<CMinigame8BtnBase>},
        {"Minigame9Btn", &MakesA<CMinigame9Btn>}, {"Minigame9BtnBase", &MakesA<CMinigame9BtnBase>},
        {"MinigameSkipLevel1Btn", &MakesA<CMinigameSkipLevel1Btn>},
        {"MinigameSkipLevel2Btn", &MakesA<CMinigameSkipLevel2Btn>},
        {"MinigameSkipLevel3Btn", &MakesA<CMinigameSkipLevel3Btn>},
        {"MinigameSkipLevel4Btn", &MakesA<CMinigameSkipLevel4Btn>},
        {"MinigameSkipLevel5Btn", &MakesA<CMinigameSkipLevel5Btn>},
        {"MinigameSkipLevel6Btn", &MakesA<CMinigameSkipLevel6Btn>},
        {"MinigameSkipLevel7Btn", &MakesA<CMinigameSkipLevel7Btn>},
        {"MinigameSkipLevel8Btn", &MakesA<CMinigameSkipLevel8Btn>},
        {"MinigameWinLevel1Btn", &MakesA<CMinigameWinLevel1Btn>},
        {"MinigameWinLevel2Btn", &MakesA<CMinigameWinLevel2Btn>},
        {"MinigameWinLevel3Btn", &MakesA<CMinigameWinLevel3Btn>},
        {"MinigameWinLevel4Btn", &MakesA<CMinigameWinLevel4Btn>},
        {"MinigameWinLevel5Btn", &MakesA<CMinigameWinLevel5Btn>},
        {"MinigameWinLevel6Btn", &MakesA<CMinigameWinLevel6Btn>},
        {"MinigameWinLevel7Btn", &MakesA<CMinigameWinLevel7Btn>},
        {"MinigameWinLevel8Btn", &MakesA<CMinigameWinLevel8Btn>},
    };
    // Asserted rather than expected, so the indexed loop never asks At for a position past the
    // folder's end. A class added to the folder without a row here fails on this line.
    ASSERT_EQ(PuzzlesScreenVec::Count(), std::size(entries));
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        SCOPED_TRACE(entries[i].name);
        EXPECT_TRUE(entries[i].makes(PuzzlesScreenVec::Get(entries[i].name)));
        // Checking by index as well as by name catches a folder whose names are right but whose
        // order has shifted.
        EXPECT_TRUE(entries[i].makes(PuzzlesScreenVec::At(i)));
    }
    // Keys the folder must not answer: game 5 has no button, game 17's face is registered only
    // under its underscored name, and a class name with its C prefix is not a key.
    for (const char* other : {"Minigame5Btn", "Minigame5BtnBase", "Minigame17BtnBase", "CMinigame0Btn"})
        EXPECT_FALSE(PuzzlesScreenVec::Get(other)) << other;
}

TEST_F(GameButtonsTest, FacesShowTheGamesPictureUnderAHiddenCaptionWithTheGamesName) {
    const struct {
        int n;
        const char* picture;
        float w, h, captionX, captionY, angle;
        int align, valign;
        // The picture offset defaults to 0. Only game 2's row sets it, to (-4, -3).
        float pictureX = 0, pictureY = 0;
    } faces[] = {
        {0, "MemoryPuzzles .png", 170, 166, -66, 51, 0.03f, 0, 0},
        {1, "SudokuPuzzles.png", 170, 166, -57, 50, 0.03f, 0, 0},
        {2, "JigsawPuzzles .png", 172, 166, -56, 52, -0.025f, 0, 0, -4, -3},
        {3, "DifferencesPuzzle.png", 170, 166, -68, 54, -0.025f, 0, 0},
        {4, "BoxSliderPuzzle.png", 174, 170, -60, 56, -0.04f, 0, 0},
        {6, "PianoPuzzle.png", 168, 164, 3, 51, -0.01f, 2, 0},
        {7, "PipesPuzzles .png", 174, 170, 6, 52, -0.04f, 2, 0},
        {8, "GearsPuzzle.png", 176, 172, 6, 53, -0.06f, 2, 0},
        {9, "PartyPuzzle.png", 174, 172, -1, 54, 0.08f, 2, 0},
        {10, "InvisiblePainting.png", 170, 166, 1, 83, 0.04f, 2, 1},
        {11, "TreasureDigPuzzle.png", 170, 166, 1, 83, -0.02f, 2, 1},
        {12, "TwoMatchPuzzle.png", 170, 166, -0.9999998f, 74, 0.03f, 2, 1},
        {13, "CarpetSamplesPuzzle.png", 168, 164, 2, 84, -0.01f, 2, 1},
        {14, "BusLinesPuzzle.png", 180, 176, -5, 73, 0.11f, 2, 1},
        {15, "SquidLegPuzzles .png", 172, 166, 4, 74, -0.04f, 2, 1},
        {16, "CornerBlockPuzzle.png", 170, 166, -2, 83, 0.03f, 2, 1},
        {17, "LightPuzzle.png", 172, 166, 3, 74, -0.03f, 2, 1},
        {18, "TriviaPuzzle.png", 170, 166, -4, 73, 0.04f, 2, 1},
        {19, "CardPuzzle.png", 170, 166, 4.000001f, 73, -0.02f, 2, 1},
        {20, "TangramPuzzle.png", 188, 186, -13, 71, 0.18f, 2, 1},
    };
    for (const auto& f : faces) {
        const std::string n = std::to_string(f.n);
        SCOPED_TRACE(n);
        // Game 17's face is the one registered as "Minigame17_BtnBase". Every other face drops the
        // underscore.
        THolder<Core::CAnimation> face = Make<Core::CAnimation>("Minigame" + n + (f.n == 17 ? "_BtnBase" : "BtnBase"));
        ASSERT_TRUE(face);
        // Every face is exactly one picture and one caption, each with its own animator, on a
        // one-second timeline that starts stopped.
        ASSERT_EQ(face->GetChildren().size(), 2u);
        EXPECT_EQ(face->GetAnimators().size(), 2u);
        EXPECT_EQ(face->GetLength(), 1);
        EXPECT_FALSE(face->IsPlaying());

        // Game 0's face adds its picture first and puts the caption on its layer.
        const std::size_t pictureAt = f.n == 0 ? 0 : 1;
        auto picture = Core::HolderDynamicCast<CSprite>(face->GetChildren()[pictureAt]);
        // The caption is whichever of the two children the picture is not, so index 1 - pictureAt
        // picks it for game 0 and for the others.
        auto caption = Core::HolderDynamicCast<CLabel>(face->GetChildren()[1 - pictureAt]);
        ASSERT_TRUE(picture && caption);
        // Picture returns null for a path the catalogue lacks. Asserting it first keeps a null
        // texture from passing the next comparison as null == null.
        ASSERT_TRUE(Picture(f.picture));
        EXPECT_EQ(picture->GetTexture(), Picture(f.picture));
        // The face picture's pixel size sits in the pose's scale slots, for example 170 by 166 for
        // game 0, the same slots where the button test reads the face's 0.9 scale.
        EXPECT_EQ(PoseOf(*picture), (std::vector<float>{f.pictureX, f.pictureY, f.w, f.h, 0, 1}));
        EXPECT_EQ(picture->GetLayer(), 0);
        EXPECT_EQ(picture->GetColor(), 0xFFFFFFFFu);

        // The caption's text comes from the "Minigames" table under "minigame_<n>_name". Widening
        // n character by character is enough because it holds only ASCII digits.
        const std::wstring name = Core::GetText(L"minigame_" + std::wstring(n.begin(), n.end()) + L"_name", L"Minigames");
        // Without this check, a missing key that yields an empty string would still match an empty
        // caption.
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(caption->GetText(), name);
        EXPECT_EQ(caption->GetFont(), Core::GetFont(".\\Fonts\\Boris_11.bin"));
        EXPECT_EQ(PoseOf(*caption), (std::vector<float>{f.captionX, f.captionY, 1, 1, f.angle, 0}));
        EXPECT_EQ(caption->GetHorizontalAlignment(), f.align);
        EXPECT_EQ(caption->GetVerticalAlignment(), f.valign);
        // The caption's layer follows the child order: layer 0 for game 0, whose picture comes
        // first, and layer 1 elsewhere.
        EXPECT_EQ(caption->GetLayer(), f.n == 0 ? 0 : 1);
        EXPECT_EQ(caption->GetColor(), 0xFFFFFFFFu);

        // Nothing moves over the face's own timeline.
        face->SetProgress(1);
        // Even at the timeline's end the caption stays fully transparent and the picture keeps its
        // pose, so the face's two animators change neither of the values checked here.
        EXPECT_EQ(caption->GetAlpha(), 0);
        EXPECT_EQ(PoseOf(*picture), (std::vector<float>{f.pictureX, f.pictureY, f.w, f.h, 0, 1}));
        face->Destroy();
    }
}

TEST_F(GameButtonsTest, EveryButtonGrowsItsFaceOnlyInItsHoverSegments) {
    const float progress[] = {0, 0.1f, 0.2f, 0.4f, 0.6f, 0.7f, 0.8f, 1};
    const float scale[] = {0.9f, 0.95f, 1, 1, 1, 0.95f, 0.9f, 0.9f};
    for (const CMiniGameKind& kind : MiniGameKinds()) {
        const int n = kind.index;
        SCOPED_TRACE(n);
        THolder<CButton> button = Make<CButton>("Minigame" + std::to_string(n) + "Btn");
        ASSERT_TRUE(button);
        // Game 17's button is the only one made as a CPuzzleButtonParent. The lock test below
        // depends on that class.
        EXPECT_EQ(n == 17, Core::HolderDynamicCast<CPuzzleButtonParent>(button) != nullptr);
        ASSERT_EQ(button->GetChildren().size(), 1u);
        ASSERT_EQ(button->GetAnimators().size(), 1u);
        // The one animator must drive the face itself, or the scale checks below would read a
        // child that never moves.
        EXPECT_EQ(AnimatorTarget(*button, 0), button->GetChildren()[0].Get());
        // Game 6's face sits at (-2, 1). Every other face is centred on its button.
        const float x = n == 6 ? -2 : 0, y = n == 6 ? 1 : 0;
        EXPECT_EQ(PoseOf(*button->GetChildren()[0]), (std::vector<float>{x, y, 0.9f, 0.9f, 0, 1}));
        EXPECT_EQ(button->GetChildren()[0]->GetLayer(), 0);
        EXPECT_EQ(button->GetLength(), 1);
        EXPECT_FALSE(button->IsPlaying());
        EXPECT_TRUE(button->IsEnabled());

        for (std::size_t i = 0; i < std::size(progress); ++i) {
            button->SetProgress(progress[i]);
            // Checked with a tolerance because the sampled scales come from interpolated keys.
            ExpectPoseNear(PoseOf(*button->GetChildren()[0]), {x, y, scale[i], scale[i], 0, 1});
        }
        // Each look must play its own fifth of the timeline once, forward, at speed 1.
        ExpectLooksPlayTheirSegments(*button);
        button->Destroy();
    }
}

// Each Frame and each Hold step advances 0.05 s, and a look's 0.2 range takes 0.2 s. After the
// entering frame and one held frame, 0.1 s have passed and the face is at 0.95. Three more frames
// bring it past 0.2 s, to 1.
TEST_F(GameButtonsTest, MouseGrowsTheFaceWhilePressingChangesNothingAndDisablingShrinksIt) {
    THolder<CButton> button = Make<CButton>("Minigame3Btn");
    THolder<Core::UI::CControlBase> control = button;
    int clicks = 0;
    struct Counter {
        int* clicks;
        void OnClick(THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) { ++*clicks; }
    } counter{&clicks};
    // Counts every click the button raises, so one press and release must yield exactly one click.
    button->GetClickEvent().Add(Core::MakeDelegate(&counter, &Counter::OnClick));
    // With the button at (300, 300), the mouse at (300, 300) is over it and the mouse at (700,
    // 700) is not.
    button->SetPosition(300, 300);

    Frame(control, Platform::FrameInput().Mouse(300, 300), 0.05f);
    EXPECT_TRUE(button->IsMouseOver());
    Hold(control, 0.05f);
    EXPECT_NEAR(FaceScale(button), 0.95f, 1e-4f);
    Hold(control, 0.15f);
    EXPECT_NEAR(FaceScale(button), 1, 1e-6f);
    Frame(control, Platform::FrameInput().Press(1), 0.05f);
    Hold(control, 0.25f);
    // Pressing moves into the 0.2 to 0.6 range, where the face stays at 1.
    EXPECT_NEAR(FaceScale(button), 1, 1e-6f);
    Frame(control, Platform::FrameInput().Release(1), 0.05f);
    Hold(control, 0.25f);
    EXPECT_NEAR(FaceScale(button), 1, 1e-6f);
    EXPECT_EQ(clicks, 1);
    Frame(control, Platform::FrameInput().Mouse(700, 700), 0.05f);
    Hold(control, 0.2f);
    EXPECT_NEAR(FaceScale(button), 0.9f, 1e-6f);

    // Leaving while still growing: the face jumps to full size and shrinks.
    Frame(control, Platform::FrameInput().Mouse(300, 300), 0.05f);
    Frame(control, Platform::FrameInput().Mouse(700, 700), 0.05f);
    // Worked value: the leaving frame restarts hover-out at 0.6, where the face is at 1, then runs
    // 0.05 s to 0.65. Halfway through the first quarter of the 0.1 shrink, that is 1 - 0.025 =
    // 0.975.
    EXPECT_NEAR(FaceScale(button), 0.975f, 1e-4f);
    Hold(control, 0.2f);
    EXPECT_NEAR(FaceScale(button), 0.9f, 1e-6f);

    // Disabled from full size, the face is back at 0.9.
    Frame(control, Platform::FrameInput().Mouse(300, 300), 0.05f);
    Hold(control, 0.2f);
    // Disabling switches to the disabled look, whose 0.8 to 1 range holds the face at 0.9 whatever
    // size it had.
    button->SetEnabled(false);
    Play(0.25f);
    EXPECT_NEAR(FaceScale(button), 0.9f, 1e-6f);
    button->Destroy();
}

// After a hover change, game 17's button keeps its current look for 0.2 s. A hover change inside
// that window updates the mouse state and may play the sound, but leaves the face as it was.
TEST_F(GameButtonsTest, Game17sButtonLocksItsHoverLookForAFifthOfASecond) {
    THolder<CButton> button = Make<CButton>("Minigame17Btn");
    THolder<Core::UI::CControlBase> control = button;
    button->SetPosition(300, 300);
    Frame(control, Platform::FrameInput().Mouse(300, 300), 0.05f);
    Hold(control, 0.25f);
    EXPECT_NEAR(FaceScale(button), 1, 1e-6f);
    EXPECT_EQ(HoverSounds(), 1u);

    // Out, and back in within 0.2 s: the sound plays, the face shrinks on.
    Frame(control, Platform::FrameInput().Mouse(700, 700), 0.05f);
    Frame(control, Platform::FrameInput().Mouse(300, 300), 0.05f);
    // The second entry still plays the hover sound, though its look is held.
    EXPECT_EQ(HoverSounds(), 2u);
    Hold(control, 0.3f);
    EXPECT_TRUE(button->IsMouseOver());
    // The mouse is over the button, yet the face has finished the shrink begun on leaving, because
    // the re-entry fell inside the locked window.
    EXPECT_NEAR(FaceScale(button), 0.9f, 1e-6f);

    // In and out within 0.2 s: the face stays at full size.
    Frame(control, Platform::FrameInput().Mouse(700, 700), 0.05f);
    // Waiting 0.25 s lets the window close, so the next entry starts hover-in normally.
    Hold(control, 0.25f);
    Frame(control, Platform::FrameInput().Mouse(300, 300), 0.05f);
    Frame(control, Platform::FrameInput().Mouse(700, 700), 0.05f);
    Hold(control, 0.3f);
    EXPECT_FALSE(button->IsMouseOver());
    // The leave came inside the new window, so the face ended hover-in at full size and stays
    // there with the mouse off the button.
    EXPECT_NEAR(FaceScale(button), 1, 1e-6f);
    button->Destroy();
}

}  // namespace
