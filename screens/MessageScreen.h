#pragma once
// CMessageScreen: a message with one OK button. The opener writes the text
// with `SetText` and pops the dialog in; OK answers 2 and pops it back out
// to its owner, which learns of it when the dialog is destroyed at the end
// of that.

#include <string>

#include "anims/menus/Dialogs.h"
#include "core/input/InputKey.h"
#include "core/tree/Rect.h"
#include "core/tree/Vector2.h"

class CMessageScreen : public Anims::CMessageScreen {
public:
    // Room kept between the text and the board's edges, and above OK.
    static constexpr float SideMargin = 24;
    static constexpr float TopMargin = 14;
    static constexpr float ButtonGap = 8;
    // The smallest the text is drawn to fit; a longer one would be unreadable anyway.
    static constexpr float SmallestTextScale = 0.3f;

    // Constructs only; opening the screen runs OnCreate and Init.
    static Core::THolder<CMessageScreen> Create();

    // Centres the dialog 10000 layers above its owner, binds OK and makes
    // the text wrap inside the board.
    void Init() override;
    void Update(const float& dt) override;

    // Shows the message wrapped inside the board above OK, near where the
    // dialog's look puts it; a text too long for that room is drawn smaller.
    void SetText(const std::wstring& text);

    virtual void OnOk(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse, Core::Input::Key key);

private:
    // The board's rectangle in the dialog's own coordinates.
    Core::Rect BoardRect();
    // A part's drawn rectangle in the dialog's own coordinates.
    Core::Rect LocalBounds(Core::CComponent& part);

    Core::Vector2 m_textHome;
};
