// The rooms map's small scenes: the two tool tips and their flashing price,
// the buy and lock buttons that show them, the padlock and the gem counter.

#include <functional>
#include <string>
#include <vector>

#include "anims/hud/Places.h"
#include "anims/map/GemsInterface.h"
#include "anims/map/MapButtons.h"
#include "anims/map/MapToolTips.h"
#include "core/fonts/Label.h"
#include "tests/anims/map/MapSceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::AlphasOf;
using AnimsTest::PoseOf;
using Core::CLabel;
using Core::THolder;

using MapWidgetsTest = AnimsTest::MapSceneTest;

// A part that is not a label yields a text no caption uses, so a wrong part fails the comparison
// instead of being dereferenced as null.
std::wstring TextOf(const THolder<Core::CComponent>& component) {
    auto label = Core::HolderDynamicCast<CLabel>(component);
    return label ? label->GetText() : L"(no label)";
}

TEST_F(MapWidgetsTest, TipsStartInvisibleAndFadeInAndOutByHalves) {
    struct Case {
        THolder<Core::CAnimation> tip;
        std::function<void()> show, hide;
        float half;  // seconds
        std::size_t parts;
    };
    THolder<CBuyBtnToolTip> buy = CBuyBtnToolTip::Create();
    THolder<CLockBtnToolTip> lock = CLockBtnToolTip::Create();
    // The buy tip shows or hides in 0.5 s over six parts, the lock tip in 0.3 s over five. Each
    // timeline is twice that long.
    Case cases[] = {{buy, [&] { buy->PlayShow(); }, [&] { buy->PlayHide(); }, 0.5f, 6},
                    {lock, [&] { lock->PlayShow(); }, [&] { lock->PlayHide(); }, 0.3f, 5}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.half);
        const auto& children = c.tip->GetChildren();
        ASSERT_EQ(children.size(), c.parts);
        EXPECT_FALSE(c.tip->IsPlaying());
        EXPECT_EQ(c.tip->GetLength(), 2 * c.half);
        EXPECT_EQ(AlphasOf(*c.tip), std::vector<float>(c.parts, 0.0f));

        // Shown within one frame's overshoot of the half.
        const float dt = 0.02f;
        c.show();
        Play(c.half - dt, dt);
        EXPECT_TRUE(c.tip->IsPlaying());
        Play(2 * dt, dt);
        EXPECT_FALSE(c.tip->IsPlaying());
        for (float alpha : AlphasOf(*c.tip)) EXPECT_NEAR(alpha, 1, dt / c.half + 1e-4f);

        // Showing again restarts from the invisible pose.
        c.show();
        // A single step of half the show lands at alpha 0.5, so the fade is linear and restarts
        // from 0 instead of staying shown.
        Play(c.half / 2, c.half / 2);
        for (float alpha : AlphasOf(*c.tip)) EXPECT_NEAR(alpha, 0.5f, 1e-4f);
        c.hide();
        // Hiding from alpha 0.5 reaches 0 within one step after a full half.
        Play(c.half + dt, dt);
        for (float alpha : AlphasOf(*c.tip)) EXPECT_NEAR(alpha, 0, dt / c.half + 1e-4f);
        c.tip->Destroy();
    }
}

TEST_F(MapWidgetsTest, TipsShowTheirCaptionsAndPrices) {
    THolder<CBuyBtnToolTip> buy = CBuyBtnToolTip::Create();
    const auto& parts = buy->GetChildren();
    EXPECT_EQ(ImageOf(parts[0].Get()), ".\\Images\\Map\\ToolTipBg.png");
    // Part 1 starts transparent, its sixth pose value being 0.
    EXPECT_EQ(PoseOf(*parts[1]), (std::vector<float>{-106, 51, 30, 24, 0, 0}));
    EXPECT_EQ(TextOf(parts[2]), L"Buy");
    EXPECT_EQ(TextOf(parts[3]), L"10 =");
    EXPECT_EQ(Core::HolderDynamicCast<CLabel>(parts[3])->GetHorizontalAlignment(), CLabel::AlignCenter);
    EXPECT_EQ(ImageOf(parts[4].Get()), ".\\Images\\TrophyScreen\\Coin.png");
    THolder<CMapHintWrongLabel> price = buy->GetWrongLabel();
    EXPECT_EQ(price.Get(), parts[5].Get());
    // The flashing price sits in the buy tip at scale 0.9, transparent until played.
    EXPECT_EQ(PoseOf(*price), (std::vector<float>{-25, 52, 0.9f, 0.9f, 0, 0}));

    THolder<CLockBtnToolTip> lock = CLockBtnToolTip::Create();
    const auto& lockParts = lock->GetChildren();
    EXPECT_EQ(lock->GetPriceLabel().Get(), lockParts[0].Get());
    EXPECT_EQ(TextOf(lockParts[0]), L"50");
    EXPECT_EQ(TextOf(lockParts[1]), L"Open at");     // "Ui" reads the document "UI"
    EXPECT_EQ(TextOf(lockParts[2]), L"gems found");
    EXPECT_EQ(PoseOf(*lockParts[3]), (std::vector<float>{0, 55, 200, 74, 0, 0}));
    EXPECT_EQ(lockParts[3]->GetLayer(), 99);
    EXPECT_EQ(lockParts[4]->GetLayer(), 100);
    buy->Destroy();
    lock->Destroy();
}

TEST_F(MapWidgetsTest, PlayedPriceShowsRedFromAnEighthToNineTenthsOfASecond) {
    THolder<CMapHintWrongLabel> price = CMapHintWrongLabel::Create();
    const auto& labels = price->GetChildren();
    ASSERT_EQ(labels.size(), 2u);
    auto red = Core::HolderDynamicCast<CLabel>(labels[0]);
    auto white = Core::HolderDynamicCast<CLabel>(labels[1]);
    ASSERT_TRUE(red && white);
    // A red copy over a white one (red at layer 1). Only the red copy's alpha is animated.
    EXPECT_EQ(red->GetColor(), 0xFFFF0000u);
    EXPECT_EQ(white->GetColor(), 0xFFFFFFFFu);
    EXPECT_EQ(red->GetText(), L"100");
    EXPECT_EQ(white->GetText(), L"100");
    EXPECT_EQ(red->GetLayer(), 1);
    EXPECT_EQ(red->GetAlpha(), 0);

    price->Play();
    // The alpha is 0.5 at 0.06 s and 1 at 0.12 s, so the red fades in linearly over 0.12 s. It
    // holds until 0.90 s and has faded out by 1.02 s, when the price stops.
    Play(0.06f, 0.02f);
    EXPECT_NEAR(red->GetAlpha(), 0.5f, 1e-4f);
    Play(0.06f, 0.02f);
    EXPECT_NEAR(red->GetAlpha(), 1, 1e-4f);
    Play(0.78f, 0.02f);
    EXPECT_NEAR(red->GetAlpha(), 1, 1e-4f);
    Play(0.12f, 0.02f);
    EXPECT_FALSE(price->IsPlaying());
    EXPECT_NEAR(red->GetAlpha(), 0, 1e-4f);
    // The white copy stays opaque, so the price reads white again after the flash.
    EXPECT_EQ(white->GetAlpha(), 1);
    price->Destroy();
}

TEST_F(MapWidgetsTest, PadlockLiftsItsShackleEachTimeItIsPlayed) {
    THolder<CmapLock> padlock = CmapLock::Create();
    const auto& parts = padlock->GetChildren();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(ImageOf(parts[0].Get()), ".\\Images\\Map\\lock1.png");
    EXPECT_EQ(parts[0]->GetLayer(), 1);
    const auto& shackle = parts[1];
    EXPECT_EQ(ImageOf(shackle.Get()), ".\\Images\\Map\\lock2.png");
    EXPECT_EQ(shackle->GetLayer(), 0);
    EXPECT_EQ(padlock->GetLength(), 0.3f);
    // The shackle's y is -27 halfway through the 0.3 s timeline and -31 at its end, on both
    // passes, so each Play starts over.
    for (int time = 0; time < 2; ++time) {
        padlock->Play();
        Play(0.15f);
        EXPECT_NEAR(shackle->GetPosition().y, -27, 1e-3f);
        Play(0.2f);
        EXPECT_FALSE(padlock->IsPlaying());
        EXPECT_EQ(PoseOf(*shackle), (std::vector<float>{-1, -31, 34, 32, 0, 1}));
    }
    padlock->Destroy();
}

TEST_F(MapWidgetsTest, BuyButtonGlowsWhileHoveredAndIsHitOnItsGlow) {
    THolder<CMapBuyBtn> button = CMapBuyBtn::Create();
    const auto& parts = button->GetChildren();
    ASSERT_EQ(parts.size(), 4u);
    THolder<Core::CComponent> glow = button->GetHitTarget();
    EXPECT_EQ(glow.Get(), parts[2].Get());
    auto glowSprite = Core::HolderDynamicCast<Core::CSprite>(glow);
    EXPECT_EQ(glowSprite->GetSrcBlend(), 5);  // blend kind 0
    EXPECT_EQ(glowSprite->GetDstBlend(), 6);
    // At rest the glow sits at y about -6.04 with alpha about 0.24. After a hover and a leave it
    // rests at y -3 with alpha 0.
    EXPECT_EQ(PoseOf(*glow), (std::vector<float>{0, -6.037778f, 104, 32, 0, 0.2405555f}));
    EXPECT_EQ(TextOf(parts[3]), L"Buy gems");
    // The glow is 104 × 32 centred near (0, -6.04), so it covers x from -52 to 52 and y from about
    // -22 to 10. (50, -3) is inside it and (0, 15) is below it.
    EXPECT_TRUE(glow->HitTest({50, -3}));
    EXPECT_FALSE(glow->HitTest({0, 15}));  // on the frame, off the glow

    button->OnMouseEnter();
    Play(0.3f);
    EXPECT_EQ(glow->GetAlpha(), 1);
    button->OnMouseLeave();
    Play(0.3f);
    EXPECT_EQ(PoseOf(*glow), (std::vector<float>{0, -3, 104, 32, 0, 0}));
    // Entering again starts from the faint glow.
    button->OnMouseEnter();
    // A new hover jumps to alpha 0 at once, and then passes the resting alpha within 0.05 s.
    EXPECT_EQ(glow->GetAlpha(), 0);
    Play(0.05f);
    EXPECT_GT(glow->GetAlpha(), 0.2405555f);
    button->Destroy();
}

TEST_F(MapWidgetsTest, LockButtonIsHitOnItsPlaceAndShowsTheRoomsPriceInItsTip) {
    // The lock needs a parent control. Only after it is both a child and a control of that parent
    // does it have a tip.
    THolder<Core::UI::CControlBase> map(new Core::UI::CControlBase());
    THolder<Clocksmall> lock = Clocksmall::Create();
    THolder<Core::CComponent> hit = lock->GetHitTarget();
    EXPECT_TRUE(Core::HolderDynamicCast<CPlace>(hit));
    // The hit target is a place, so the lock answers hits where no picture is drawn but not on the
    // gem.
    EXPECT_TRUE(hit->HitTest({25, -25}));    // where nothing is drawn
    EXPECT_FALSE(hit->HitTest({-20, 42}));   // on the gem
    EXPECT_EQ(PoseOf(*lock->GetGem()), (std::vector<float>{-21, 35, -30, 22, 0, 1}));
    EXPECT_EQ(lock->GetPriceLabel()->GetText(), L"50");
    EXPECT_EQ(lock->GetLock()->GetPosition(), Core::Vector2(0, 8));
    EXPECT_EQ(lock->GetLength(), 0.2f);

    // Joining the map's controls makes its tip, which takes the price.
    EXPECT_FALSE(lock->GetTip());
    map->AddChild(lock);
    map->AddControl(lock);
    auto tip = Core::HolderDynamicCast<CLockBtnToolTip>(lock->GetTip());
    ASSERT_TRUE(tip);
    // Set after the tip exists, the hint text goes to the tip's price label, replacing its "50".
    lock->SetHintText(L"7");
    EXPECT_EQ(tip->GetPriceLabel()->GetText(), L"7");
    lock->SetHintEnabled(true);
    // The poses are taken before the hover. The lock tip shows in 0.3 s, so its first part is
    // opaque after 0.3 s, while the lock and the gem have not moved.
    const std::vector<std::vector<float>> still = {PoseOf(*lock->GetLock()), PoseOf(*lock->GetGem())};
    lock->OnMouseEnter();
    Play(0.3f);
    EXPECT_NEAR(tip->GetChildren()[0]->GetAlpha(), 1, 1e-4f);
    EXPECT_EQ(still, (std::vector<std::vector<float>>{PoseOf(*lock->GetLock()), PoseOf(*lock->GetGem())}));
    map->Destroy();
}

TEST_F(MapWidgetsTest, GemCounterMakesItsBuyButtonAChildControlWithItsTip) {
    THolder<CGemsInterface> counter = CGemsInterface::Create();
    const auto& parts = counter->GetChildren();
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(PoseOf(*parts[0]), (std::vector<float>{-1, -31, 238, 116, 0, 1}));
    EXPECT_EQ(counter->GetGemsLabel()->GetText(), L"100");
    EXPECT_EQ(PoseOf(*counter->GetGemsLabel()), (std::vector<float>{-40, -20, 0.7f, 0.7f, 0, 1}));

    THolder<CMapBuyBtn> button = counter->GetBuyButton();
    EXPECT_EQ(button->GetPosition(), Core::Vector2(-31, 20));
    const auto& controls = counter->GetChildControls();
    ASSERT_EQ(controls.size(), 1u);
    // The buy button is the counter's only child control, and it already has its buy tip without
    // being added anywhere else.
    EXPECT_EQ(controls.front().Get(), button.Get());
    auto tip = Core::HolderDynamicCast<CBuyBtnToolTip>(button->GetTip());
    ASSERT_TRUE(tip);

    // The tip shows while enabled, and its price flashes on a refusal.
    button->SetHintEnabled(true);
    button->OnMouseEnter();
    EXPECT_TRUE(tip->IsPlaying());
    button->PlayPriceWarning();
    EXPECT_TRUE(tip->GetWrongLabel()->IsPlaying());
    counter->Destroy();
}

}  // namespace
