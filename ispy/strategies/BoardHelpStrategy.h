#pragma once
// CBoardHelpStrategy: the tutorial of the hidden-object level. At fixed
// moments of the first three regular levels, and at a few moments of any
// level, it shows one numbered step: a scroll with a text, sometimes an
// arrow pointing at something, and a box to tick that turns the tutorial
// off. While a step shows, lock 2 stops the level's rules (and so the
// clock); a left click anywhere but on the box closes it after a grace
// second. Each step shows at most once per player: the player's profile
// keeps the numbers seen and the tutorial option, which the mansion's
// tutorial shares (it uses the other numbers).
//
// Step 10 points at the rainbow fish, which stands still from BE_Code39
// (10) until BE_Code35. Whichever step is on screen when step 10 goes owes
// the fish that BE_Code35.

#include <vector>

#include "anims/hud/TutorialScroll.h"
#include "core/input/InputKey.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"
#include "core/UI/ControlBase.h"
#include "ispy/BoardStrategyBase.h"

namespace ISpy {

class CBoardHelpStrategy : public CBoardStrategyBase {
public:
    static constexpr float GraceSeconds = 1.0f;
    static constexpr float FadeSeconds = 0.5f;
    static constexpr float IdleSeconds = 20.0f;
    static constexpr int Layer = 5000;
    static constexpr float ArrowAngleStep = 0.785f;
    static constexpr int FishStep = 10;
    static constexpr int HintStep = 3;

    // Positions relative to the screen centre: the HUD's centre place and
    // hint button. The scroll becomes a child control of the screen, so
    // that its check box takes the mouse.
    CBoardHelpStrategy(Core::Vector2 anchor, Core::Vector2 hintButton, Core::THolder<Core::UI::CControlBase> screen);

    std::vector<int> GetEvents() override;
    // Listens to the keys.
    bool Init() override;
    void OnEvent(int code, const CBoardValueData& value) override;
    // Stops listening, drops its timers and pays the fish step's release.
    void OnDetach() override;
    // The idle step of the first level.
    void Update(float dt) override;

    // Whether the scroll takes the point (the screen then keeps it from the
    // level). Once after the hint step closes, false.
    bool IsOverTutorial(Core::Vector2 point);
    // Shows a step (position relative to the screen centre); false when
    // nothing was shown: seen before, or the tutorial is off.
    bool ShowStep(int step, Core::Vector2 position, bool withArrow);
    void CloseStep();
    // The end of the closing fade.
    void OnStepClosed(int step);
    void SetReady();
    void OnKey(Core::Input::Key key);
    static bool WasStepSeen(int step);
    static void MarkStepSeen(int step);
    void ShowStepAtFirstDiamond(int step);
    void ShowStepAtFirstCatalogObject(int step);
    void ShowStepAtClosedZone(int step);

    // Where the scroll of a step with an arrow stands (screen points): the
    // arrow slants from the point towards the screen's middle and the
    // scroll lies beyond its head. The sizes are the slanted arrow's and
    // the scroll's bounds.
    static Core::Vector2 ScrollBesideArrow(Core::Vector2 point, Core::Vector2 arrowSize, Core::Vector2 scrollSize);
    // The arrow's angle for a step pointing at the point (screen points).
    static float ArrowAngleAt(Core::Vector2 point);
    // Where the scroll of the zone steps without an arrow stands.
    static Core::Vector2 ZoneStepPlace();

    int GetCurrentStep() const { return m_currentStep; }
    bool IsReady() const { return m_ready; }
    int GetItemsCounted() const { return m_itemsCounted; }
    const Core::THolder<Anims::CtutorialScrollAnim>& GetScroll() const { return m_scroll; }
    const Core::THolder<Anims::CtutorialArrowAnim>& GetArrow() const { return m_arrow; }

private:
    void ShowStepAtFirstOfKind(int step, const char* kind);
    void ShowStepAt(int step, const Core::THolder<CISpyGameObject>& target);
    void ReleaseFish();

    Core::Vector2 m_anchor;
    Core::Vector2 m_hintButton;
    Core::THolder<Anims::CtutorialScrollAnim> m_scroll;
    Core::THolder<Anims::CtutorialArrowAnim> m_arrow;
    int m_currentStep = -1;
    int m_itemsCounted = 0;
    float m_idleTime = 0;
    Core::THolder<Core::UI::CControlBase> m_screen;
    bool m_ready = false;
    bool m_passNext = false;
    bool m_zoneStepDone = false;
    bool m_fishReleaseOwed = false;
};

}  // namespace ISpy
