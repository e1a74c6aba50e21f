// The piano game's scenes: candles that light and go out, drawers that open,
// keys that press, and the music box's lists and anchors.

#include "anims/minigames2/Piano.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CSprite;
using Core::THolder;

using PianoScenesTest = AnimsTest::SceneTest;

TEST_F(PianoScenesTest, CandleStaysLitAfterStopUntilItsProgressGoesBackToZero) {
    // A candle has two sprites: child 0, the button, which shows at first, and child 1, the light,
    // which starts with alpha 0 and a first pose entry of 0.5.
    THolder<CCandleLight> candle = CCandleLight::Create();
    auto button = Child<CSprite>(candle, 0);
    auto light = Child<CSprite>(candle, 1);
    EXPECT_EQ(PoseOf(*button), (std::vector<float>{0, 0, 36, 55, 0, 1}));
    EXPECT_EQ(PoseOf(*light), (std::vector<float>{0.5f, 0, 73, 75, 0, 0}));

    candle->PlayLight();
    // Half a second of play runs the light animation to its end without help, so the Stop call
    // that follows has no frame left to cut short.
    Play(0.5f, 0.25f);
    EXPECT_FALSE(candle->IsPlaying());
    // Stop leaves the lit pose in place: the button is hidden, and the light is at full alpha with
    // its first entry moved from 0.5 to 0.
    candle->Stop();
    EXPECT_EQ(button->GetAlpha(), 0);
    EXPECT_EQ(PoseOf(*light), (std::vector<float>{0, 0, 73, 75, 0, 1}));

    // Stop does not rewind the candle. Only setting progress back to 0 brings the button back to
    // alpha 1 and hides the light again.
    candle->SetProgress(0);
    EXPECT_EQ(button->GetAlpha(), 1);
    EXPECT_EQ(light->GetAlpha(), 0);
    candle->Destroy();
}

// Each drawer's front picture has 83 as its height entry, and playing the drawer to its end moves
// the picture down by that same 83. The widths are 83 or 85.
TEST_F(PianoScenesTest, DrawerPlayedToItsEndIs83PixelsLower) {
    struct Case {
        THolder<Core::CAnimation> drawer;
        THolder<Core::CTextureResource> texture;
        float width;
    };
    const Case cases[] = {
        {CPianoDrawer1::Create(), Textures::Minigames_PianoMemory_Top1, 83},
        {CPianoDrawer2::Create(), Textures::Minigames_PianoMemory_Top2, 83},
        {CPianoDrawer4::Create(), Textures::Minigames_PianoMemory_Top4, 83},
        {CPianoDrawer5::Create(), Textures::Minigames_PianoMemory_Top5, 85},
        {CPianoDrawer8::Create(), Textures::Minigames_PianoMemory_Top8, 85},
    };
    for (const Case& c : cases) {
        auto front = Child<CSprite>(c.drawer, 0);
        EXPECT_EQ(front->GetTexture(), c.texture);
        EXPECT_EQ(PoseOf(*front), (std::vector<float>{0, 0, c.width, 83, 0, 1}));
        c.drawer->Play();
        // 1.2 seconds is past each drawer's end, and the IsPlaying check just below confirms this.
        Play(1.2f, 0.3f);
        EXPECT_FALSE(c.drawer->IsPlaying());
        EXPECT_EQ(PoseOf(*front), (std::vector<float>{0, 83, c.width, 83, 0, 1}));
        c.drawer->Destroy();
    }
}

TEST_F(PianoScenesTest, WhiteKeyTopGrowsTo207AtItsFirstPressAndKeepsIt) {
    // The top sprite is on layer 7, above the pressed sprite on layer 6. The top's scale starts at
    // (48, 205), and setting progress to 0 does not reset it.
    THolder<CpianoKey> key = CpianoKey::Create();
    auto top = Child<CSprite>(key, 0);
    auto pressed = Child<CSprite>(key, 1);
    EXPECT_EQ(top->GetLayer(), 7);
    EXPECT_EQ(pressed->GetLayer(), 6);
    EXPECT_EQ(PoseOf(*pressed), (std::vector<float>{0, -1, 46, 202, 0, 1}));
    EXPECT_EQ(top->GetScale(), Core::Vector2(48, 205));
    key->SetProgress(0);
    EXPECT_EQ(top->GetScale(), Core::Vector2(48, 205));

    key->PlayPress();
    // 0.2 seconds into the press, the top is fully transparent and its scale is already (48, 207).
    // It is still 207 after the press ends, so the first press changes the resting height for
    // good.
    Play(0.2f, 0.2f);
    EXPECT_EQ(top->GetAlpha(), 0);  // the pressed picture shows
    EXPECT_EQ(top->GetScale(), Core::Vector2(48, 207));
    // A press during a press starts again from its beginning.
    key->PlayPress();
    // Only 0.05 seconds after the second press, the top's alpha is back above 0.5. That can only
    // happen if the press restarted from its beginning rather than carrying on from the faded
    // state.
    Play(0.05f, 0.05f);
    EXPECT_GT(top->GetAlpha(), 0.5f);
    Play(0.6f, 0.1f);
    EXPECT_FALSE(key->IsPlaying());
    EXPECT_EQ(PoseOf(*top), (std::vector<float>{0, 0, 48, 207, 0, 1}));
    key->Destroy();
}

TEST_F(PianoScenesTest, BlackKeyPressFadesItsPressedPictureInAndOut) {
    // The black key's pressed sprite starts hidden on layer 9. Its alpha reaches 1 at 0.3 seconds
    // and falls back to 0 when the press ends at 0.6 seconds.
    THolder<CpianoKeyBlack> key = CpianoKeyBlack::Create();
    auto up = Child<CSprite>(key, 0);
    auto down = Child<CSprite>(key, 1);
    EXPECT_EQ(up->GetTexture(), Textures::Minigames_PianoMemory_BlackKey);
    EXPECT_EQ(PoseOf(*up), (std::vector<float>{0, -7, 56, 122, 0, 1}));
    EXPECT_EQ(PoseOf(*down), (std::vector<float>{0, -9, 56, 116, 0, 0}));
    EXPECT_EQ(down->GetLayer(), 9);
    key->PlayPress();
    Play(0.3f, 0.3f);
    EXPECT_EQ(down->GetAlpha(), 1);
    Play(0.3f, 0.3f);
    EXPECT_FALSE(key->IsPlaying());
    EXPECT_EQ(down->GetAlpha(), 0);
    key->Destroy();
}

TEST_F(PianoScenesTest, MusicBoxListsItsCandlesAndDrawersAndHoldsTheKeyboardAnchors) {
    // The wrapper holds the piano at child 0. The piano's 27 children are laid out by index:
    // candles at 0 to 5, drawers at 8 to 15 and gems at 19 to 26.
    THolder<CpianoMainAnim> wrapper = CpianoMainAnim::Create();
    THolder<CpianoAnim> piano = wrapper->GetPianoAnim();
    ASSERT_TRUE(piano);
    EXPECT_EQ(wrapper->GetChildren()[0], piano);
    ASSERT_EQ(piano->GetChildren().size(), 27u);

    const PartList& candles = piano->GetCandleLights();
    ASSERT_EQ(candles.size(), 6u);
    // Starting previousX at -1000 lets the first candle pass. From then on, each candle must lie
    // right of the one before, so the list runs left to right.
    float previousX = -1000;
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(candles[i], piano->GetChildren()[i]);
        EXPECT_TRUE(Core::HolderDynamicCast<CCandleLight>(candles[i]));
        EXPECT_GT(candles[i]->GetPosition().x, previousX);
        previousX = candles[i]->GetPosition().x;
        EXPECT_EQ(candles[i]->GetLayer(), 7);
    }
    // The getter returns the same list object each time, not a new copy.
    EXPECT_EQ(&piano->GetCandleLights(), &candles);

    const PartList& drawers = piano->GetDrawers();
    ASSERT_EQ(drawers.size(), 8u);
    EXPECT_TRUE(Core::HolderDynamicCast<CPianoDrawer1>(drawers[0]));
    EXPECT_TRUE(Core::HolderDynamicCast<CPianoDrawer4>(drawers[3]));
    EXPECT_TRUE(Core::HolderDynamicCast<CPianoDrawer5>(drawers[4]));
    EXPECT_TRUE(Core::HolderDynamicCast<CPianoDrawer8>(drawers[7]));
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(drawers[i], piano->GetChildren()[8 + i]);
        // The first four drawers are on layer 2 and the last four on layer 3. Each drawer's gem,
        // eleven children further on, must line up in x within 2.5.
        EXPECT_EQ(drawers[i]->GetLayer(), i < 4 ? 2 : 3);
        // The gem under each drawer lies at layer 0, within two pixels.
        auto gem = Child<CSprite>(piano, 19 + i);
        EXPECT_EQ(gem->GetTexture(), Textures::Minigames_PianoMemory_Gems);
        EXPECT_EQ(gem->GetLayer(), 0);
        EXPECT_NEAR(gem->GetPosition().x, drawers[i]->GetPosition().x, 2.5f);
    }

    // These are the keyboard anchors. The white-key anchor also starts hidden with alpha 0.
    EXPECT_EQ(piano->GetWhiteKeyPlace()->GetPosition(), Core::Vector2(-26, 117));
    EXPECT_EQ(piano->GetBlackKeyPlace()->GetPosition(), Core::Vector2(-47, 72));
    EXPECT_EQ(piano->GetWhiteKeyPlace()->GetAlpha(), 0);
    THolder<CSprite> keyBed = piano->GetPianoPart();
    EXPECT_EQ(keyBed->GetTexture(), Textures::Minigames_PianoMemory_PianoPart);
    // The key bed's pose is checked exactly, including its half-pixel 116.5.
    EXPECT_EQ(PoseOf(*keyBed), (std::vector<float>{-2, 116.5f, 678, 213, 0, 1}));
    EXPECT_FALSE(piano->IsPlaying());
    wrapper->Destroy();
}

}  // namespace
