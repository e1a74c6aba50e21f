// A check box, a button and the upgrade panel after one first frame of their
// look, short or long: what the engine is given to draw shows the state each
// is in. A frame that runs past the end of a look must not leave the pose of
// the timeline's next part (another state's look) on screen. Each look is
// told from the quads drawn: which picture, at which alpha.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "anims/hud/Buttons.h"
#include "anims/menus/Widgets.h"
#include "core/fonts/Label.h"
#include "core/render/Sprite.h"
#include "core/render/TextureResource.h"
#include "hub/MainScreen.h"
#include "hub/UpgradePanel.h"
#include "screens/ScreenTest.h"

namespace {

using Core::THolder;

const float FirstFrames[] = {1.0f / 60, 0.3f, 0.45f, 0.9f, 2.0f};

class LooksAfterALongFrameTest : public ScreensTest::ScreenTest {
protected:
    // The engine texture a picture, or the first picture below a part (a
    // label's glyph), is drawn from.
    static Platform::Texture TextureOf(const THolder<Core::CComponent>& part) {
        if (auto sprite = Core::HolderDynamicCast<Core::CSprite>(part))
            return sprite->GetTexture() ? sprite->GetTexture()->GetSheet()->GetTexture() : 0;
        if (auto container = Core::HolderDynamicCast<Core::CContainer>(part))
            for (const auto& child : container->GetChildren())
                if (const Platform::Texture texture = TextureOf(child)) return texture;
        return 0;
    }

    // One drawing of the window: the highest alpha each texture is drawn at.
    std::vector<Platform::Quad> DrawnQuads() {
        engine.ClearCalls();
        Device().Render();
        return engine.Quads();
    }
    static float DrawnAlpha(const std::vector<Platform::Quad>& quads, Platform::Texture texture) {
        float alpha = 0;
        for (const Platform::Quad& quad : quads)
            if (quad.texture == texture) alpha = std::max(alpha, static_cast<float>(quad.v[0].colour >> 24) / 255);
        return alpha;
    }

    // The first frame of the look just started, then what it draws.
    std::vector<Platform::Quad> AfterFirstFrame(float seconds) {
        Frame(seconds);
        return DrawnQuads();
    }

    static std::string Alphas(std::initializer_list<std::pair<const char*, float>> parts) {
        std::ostringstream out;
        for (const auto& [name, alpha] : parts) out << name << " " << alpha << " ";
        return out.str();
    }
};

constexpr float Whole = 0.99f;

// The check box: the box and its mark while enabled, their grey copies while disabled.
TEST_F(LooksAfterALongFrameTest, ACheckBoxShowsItsState) {
    const struct {
        bool checked, enabled;
        const char* look;
    } states[] = {{true, true, "checked"},
                  {false, true, "unchecked"},
                  {true, false, "disabled, checked"},
                  {false, false, "disabled, unchecked"}};
    for (const float first : FirstFrames) {
        for (const auto& state : states) {
            SCOPED_TRACE(testing::Message() << state.look << " after a first frame of " << first << " s");
            auto host = Core::UI::CreateScreen<ScreensTest::Opener>();
            THolder<Anims::CCheck> check = Anims::CCheck::Create();
            check->SetPosition(300, 300);
            host->AddChild(check);
            host->AddControl(check);  // its look starts: the enabled pose
            check->SetChecked(state.checked);
            check->SetEnabled(state.enabled);

            const auto quads = AfterFirstFrame(first);
            const auto& parts = check->GetChildren();
            const float box = DrawnAlpha(quads, TextureOf(parts[0])), mark = DrawnAlpha(quads, TextureOf(parts[1]));
            const float grey = DrawnAlpha(quads, TextureOf(parts[2])), greyMark = DrawnAlpha(quads, TextureOf(parts[3]));
            std::string look = Alphas({{"box", box}, {"mark", mark}, {"grey box", grey}, {"grey mark", greyMark}});
            if (box >= Whole && grey == 0 && greyMark == 0) look = mark >= Whole ? "checked" : mark == 0 ? "unchecked" : look;
            if (grey >= Whole && box == 0 && mark == 0)
                look = greyMark >= Whole ? "disabled, checked" : greyMark == 0 ? "disabled, unchecked" : look;
            EXPECT_EQ(look, state.look);
            host->Destroy();
        }
    }
}

// A dialog button: its glow lights under the mouse and while pressed; disabled,
// its fill fades out and its caption dims.
TEST_F(LooksAfterALongFrameTest, AButtonShowsItsState) {
    enum Change { Hovered, Pressed, Left, Disabled };
    const struct {
        Change change;
        const char* look;
    } states[] = {{Hovered, "lit"}, {Pressed, "lit"}, {Left, "plain"}, {Disabled, "disabled"}};
    for (const float first : FirstFrames) {
        for (const auto& state : states) {
            SCOPED_TRACE(testing::Message() << state.look << " (change " << state.change << ") after a first frame of "
                                            << first << " s");
            auto host = Core::UI::CreateScreen<ScreensTest::Opener>();
            THolder<Anims::CButtonBase1Longer> button = Anims::CButtonBase1Longer::Create();
            button->SetPosition(300, 300);
            button->GetLabel()->SetText(L"Rename");
            host->AddChild(button);
            host->AddControl(button);
            engine.Script().Mouse(20, 20);
            RunSeconds(0.2f);

            // The change comes with a frame's input; the next frame is the look's first.
            if (state.change == Left) {
                engine.Script().Mouse(300, 300);
                RunSeconds(0.5f);
                engine.Script().Mouse(20, 20);
            } else if (state.change == Hovered) {
                engine.Script().Mouse(300, 300);
            } else if (state.change == Pressed) {
                engine.Script().Mouse(300, 300).Press(1);
            }
            Frame();
            if (state.change == Disabled) button->SetEnabled(false);

            const auto quads = AfterFirstFrame(first);
            const auto& parts = button->GetChildren();
            const float glow = DrawnAlpha(quads, TextureOf(parts[0])), fill = DrawnAlpha(quads, TextureOf(parts[3]));
            const float caption = DrawnAlpha(quads, TextureOf(button->GetLabel()));
            std::string look = Alphas({{"glow", glow}, {"fill", fill}, {"caption", caption}});
            if (fill >= Whole && caption >= Whole) look = glow > 0 ? "lit" : "plain";
            if (fill < Whole && caption < Whole && glow == 0) look = "disabled";
            EXPECT_EQ(look, state.look);
            engine.Script().Release(1);
            Frame();
            host->Destroy();
        }
    }
}

// The upgrade panel: its plates and stage buttons fade in over 0.3 s and stay.
TEST_F(LooksAfterALongFrameTest, TheUpgradePanelShowsItsOpening) {
    MakePlayer();
    CPlayerProfile& player = CProfileManager::Instance().GetCurrentPlayer();
    player.ExtendIndexedLists();
    for (std::int16_t& each : player.UpgradeStates[CPlayerProfile::kUpgradeStateList]) each = 0;
    constexpr int Chimney = 1;  // not bought: its buy button opens the panel
    CGameData::Instance().UpgradeItems = {{L"BuildingChimney", Chimney, 99.9f}};
    *player.UpgradeState(Chimney) = -1;
    for (const float first : FirstFrames) {
        SCOPED_TRACE(testing::Message() << "after a first frame of " << first << " s");
        THolder<CMainScreen> screen = Core::UI::CreateScreen<CMainScreen>();
        ASSERT_EQ(screen->GetUpgradeButtons().size(), 1u);
        auto body = Core::HolderDynamicCast<Core::UI::CControlBase>(screen->GetUpgradeButtons()[0]->GetHitTarget());
        // Opened and closed once, the map has glided to show the panel's place.
        screen->OnUpgradeButtonClick(body, Core::Vector2(-1000, -1000), 0);
        RunSeconds(1);
        screen->CloseUpgradePanel(screen->GetUpgradePanel(), Core::Vector2(0, 0), 0);
        RunSeconds(1);

        screen->OnUpgradeButtonClick(body, Core::Vector2(-1000, -1000), 0);
        THolder<CUpgradePanel> panel = screen->GetUpgradePanel();
        ASSERT_TRUE(panel);

        const auto quads = AfterFirstFrame(first);
        const float plate = DrawnAlpha(quads, TextureOf(panel->GetChildren()[0]));
        const float titlePlate = DrawnAlpha(quads, TextureOf(panel->GetChildren()[1]));
        const auto stage = Core::HolderDynamicCast<Core::CContainer>(panel->GetStageButtons().front());
        const float porthole = DrawnAlpha(quads, TextureOf(stage->GetChildren()[0]));
        const float least = std::min({plate, titlePlate, porthole}), most = std::max({plate, titlePlate, porthole});
        std::string look = Alphas({{"plate", plate}, {"title plate", titlePlate}, {"porthole", porthole}});
        if (least >= Whole) look = "whole";
        if (least > 0 && most < Whole) look = "partly shown";
        EXPECT_EQ(look, first < 0.3f ? "partly shown" : "whole");
        Core::UI::CScreenManager::Instance().CloseAll();
    }
}

}  // namespace
