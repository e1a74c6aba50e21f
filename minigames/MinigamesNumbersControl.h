#pragma once
// CMinigamesNumbersControl: the fan of eight level buttons that the puzzles
// gallery opens under a game's button. Level m sits on a half circle of
// radius 90 above the control's origin; a won level shows its "win" button,
// a skipped one its "skip" button, a level never played the "win" button
// disabled. The buttons fly out from the origin while fading in. A level
// click, or a press outside the control that does not land on the game
// button that opened it, closes the control: the game button is given back
// and the closed event fires once, with the chosen level (or -1).

#include <array>
#include <cstdint>
#include <string>

#include "anims/puzzlemenu/TaggedContainer.h"
#include "core/actions/ActionWorker.h"
#include "core/tree/Event.h"
#include "core/tree/Holder.h"
#include "core/UI/Button.h"
#include "core/UI/ControlBase.h"

class CMinigamesNumbersControl : public Core::UI::CControlBase, public Core::CActionWorker {
public:
    using Control = Core::THolder<Core::UI::CControlBase>;
    using LevelButton = CTaggedContainer<Core::UI::CButton, int>;
    using ClosedEvent = Core::CEvent1<void, Control>;

    static constexpr int LevelCount = 8;
    static constexpr float FlySeconds = 0.3f;
    static constexpr int Layer = 20000;
    // Where each level's button ends, from the control's origin.
    static const std::array<Core::Vector2, LevelCount> LevelPositions;

    static Core::THolder<CMinigamesNumbersControl> Create();

    void Init() override;
    void Update(const float& dt) override;
    void OnMouseDownOutside(const Core::Vector2& mouse, Core::Input::Key key) override;
    // Lets go of the game button, the closed handlers and the flights.
    void OnDestroy() override;
    virtual void OnLevelButtonClick(Control button);
    virtual void FireClosed();

    void ShowLevels(int32_t gameIndex);
    void SetGameButton(Control button) { m_gameButton = std::move(button); }
    ClosedEvent& GetClosedEvent() { return m_closedEvent; }
    // Empty when the folder has no scene of that name.
    static Core::THolder<LevelButton> CreateLevelButton(const std::string& name);
    void Close();

    int32_t GetChosenLevel() const { return m_chosenLevel; }
    int32_t GetGameIndex() const { return m_gameIndex; }
    Control GetGameButton() const { return m_gameButton; }

private:
    CMinigamesNumbersControl() = default;
    void OnLevelButtonClicked(Control sender, const Core::Vector2& mouse, Core::Input::Key key);

    ClosedEvent m_closedEvent;
    Control m_gameButton;
    int32_t m_chosenLevel = -1;
    int32_t m_gameIndex = -1;
};
