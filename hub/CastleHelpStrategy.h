#pragma once
// CCastleHelpStrategy: the numbered tutorial hints of the screens between
// levels. A hint is a scroll with its text and a check box that turns the
// hints off, optionally with an arrow pointing at what it is about. Each
// number shows at most once per player, and none while the player's
// tutorial option is off. The owning screen starts it with itself, advances
// its worker every frame and asks for hints; a left click anywhere but on
// the check box closes a hint once it has been up for a second.

#include <cstdint>

#include "anims/hud/TutorialScroll.h"
#include "core/actions/ActionWorker.h"
#include "core/input/InputKey.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"
#include "core/UI/ControlBase.h"

// An owner with a market: closing the first-sale hint starts the market's
// first sale there. The owner implements it, so the hints never include
// the screen that owns them.
class IMarketOwner {
public:
    virtual void StartMarketFirstSale() = 0;

protected:
    ~IMarketOwner() = default;
};

class CCastleHelpStrategy : public Core::CActionWorker {
public:
    static constexpr const char* ShowSound = "Tutorial";
    static constexpr int Layer = 9000;
    static constexpr float TextWrapWidth = 300.0f;
    static constexpr float CloseDelay = 1.0f;
    static constexpr float FadeTime = 0.5f;
    // The hint that only its screen closes, and the one whose closing
    // starts the market's first sale.
    static constexpr std::int32_t UnclosableHint = 17;
    static constexpr std::int32_t FirstSaleHint = 14;

    virtual ~CCastleHelpStrategy();

    // Keeps the owner (the hints' parts join it) and listens to the keys.
    virtual bool Start(Core::THolder<Core::UI::CControlBase> owner);
    // Stops listening and lets the owner go; a hint on screen stays.
    virtual void Stop();

    // Shows hint number at the position (owner coordinates), unless it was
    // shown before; with tutorials off it is only marked as shown.
    void ShowHelp(std::int32_t number, Core::Vector2 position, bool withArrow);
    // Closes the hint on screen: marked, the option taken from the check
    // box, the parts faded out. Nothing without a hint on screen.
    void CloseHelp();
    bool WasHintShown(std::int32_t number) const;
    void MarkHintShown(std::int32_t number);

    bool IsHelpShown() const { return m_currentHint > 0; }
    std::int32_t GetCurrentHint() const { return m_currentHint; }
    // The hint whose scroll is fading out; -1 when none.
    std::int32_t GetClosingHint() const { return m_closingHint; }
    bool IsPointOnHelp(const Core::Vector2& point) const;

    Core::THolder<Anims::CtutorialScrollAnim> GetScroll() const { return m_scroll; }
    Core::THolder<Anims::CtutorialArrowAnim> GetArrow() const { return m_arrow; }

private:
    void OnKey(Core::Input::Key key);
    void AllowClose() { m_mayClose = true; }
    void OnHideFinished(std::int32_t hint);
    // Destroys the parts on screen and forgets them.
    void DropParts();
    void StoreTutorialOption();

    Core::THolder<Anims::CtutorialScrollAnim> m_scroll;
    Core::THolder<Anims::CtutorialArrowAnim> m_arrow;
    std::int32_t m_closingHint = -1;
    std::int32_t m_currentHint = -1;
    Core::THolder<Core::UI::CControlBase> m_owner;
    bool m_mayClose = false;
};
