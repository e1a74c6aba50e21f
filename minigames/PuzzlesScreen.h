#pragma once
// CPuzzlesScreen: the gallery from which the player replays the mini-games.
// A game's button is enabled once the current player has a result, won or
// skipped, for any of its eight levels; the others stand dimmed. Clicking an
// enabled button opens the level fan (CMinigamesNumbersControl) just below
// it; choosing a level replaces the gallery by the mini-game screen on that
// level in replay mode. The back button returns to the main menu. In the
// developer mode "u" gives every game a won result for each level that has
// none yet and enables every button; a button shows itself open from the
// gallery's next opening.

#include <cstdint>

#include "anims/menus/PuzzlesScreen.h"
#include "core/input/InputKey.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"
#include "minigames/MinigamesNumbersControl.h"

class CPuzzlesScreen : public Anims::CPuzzlesScreen {
public:
    using Control = Core::THolder<Core::UI::CControlBase>;

    static constexpr int LevelCount = 8;
    static constexpr float LockedAlpha = 0.3f;
    static constexpr float ChosenButtonProgress = 0.2f;
    static constexpr float ControlShrinkSeconds = 0.2f;
    // The level fan opens this far below the game's button.
    static constexpr float ControlDrop = 20;

    // Constructs only; opening the screen runs OnCreate and Init.
    static Core::THolder<CPuzzlesScreen> Create();
    CPuzzlesScreen() = default;

    void Init() override;
    void Update(const float& dt) override;
    void OnChar(wchar_t c) override;
    virtual void OnBack(Control sender, const Core::Vector2& mouse, Core::Input::Key key);
    virtual void OnGameButtonClick(Control sender, const Core::Vector2& mouse, Core::Input::Key key);

    // True while the player has no result for any level of the game.
    static bool IsGameLocked(int32_t gameIndex);
    void StartReplay(int32_t gameIndex, int32_t level);
    void OnNumbersControlClosed(Control control);

    Core::THolder<CMinigamesNumbersControl> GetNumbersControl() const { return m_numbersControl; }

private:
    Core::THolder<CMinigamesNumbersControl> m_numbersControl;
};
