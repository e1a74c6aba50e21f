/*
 * Shows a one-button message whose text is fitted inside its board. Init records the text label's
 * home position. Each SetText puts the label back there, shrinks it until its wrapped lines fit
 * between the board's top margin and OK, then shifts it only as far as needed. BoardRect and
 * LocalBounds give those rectangles in the dialog's own coordinates. OK sets the yes result and
 * pops the dialog out.
 */
#include "screens/MessageScreen.h"

#include <algorithm>

#include "anims/hud/Buttons.h"
#include "anims/menus/MenuButtons.h"
#include "core/fonts/Label.h"
#include "core/render/Sprite.h"
#include "core/text/TextStore.h"
#include "screens/DialogRules.h"

Core::THolder<CMessageScreen> CMessageScreen::Create() { return Core::THolder<CMessageScreen>(new CMessageScreen()); }

void CMessageScreen::Init() {
    Anims::CMessageScreen::Init();
    PlaceDialog(*this, DialogLayerStep);
    GetOkButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CMessageScreen::OnOk));
    GetOkButton()->GetButtonBase()->GetLabel()->SetText(Core::GetText(L"BtnOk", L"UI"));
    // Kept before SetText moves the label, so every call measures from the same spot and shifts
    // never add up.
    m_textHome = GetTextLabel()->GetPosition();
    GetTextLabel()->SetWrapWidth(BoardRect().GetWidth() - 2 * SideMargin);
}

void CMessageScreen::Update(const float& dt) { Anims::CMessageScreen::Update(dt); }

Core::Rect CMessageScreen::BoardRect() {
    // The board is the dialog's one picture of its own.
    for (const Core::THolder<Core::CComponent>& child : GetChildren()) {
        const auto* board = dynamic_cast<Core::CSprite*>(child.Get());
        if (!board) continue;
        const Core::Vector2 at = board->GetPosition(), size = board->GetScale();
        return Core::Rect(at.x - size.x / 2, at.y - size.y / 2, at.x + size.x / 2, at.y + size.y / 2);
    }
    return Core::Rect();
}

Core::Rect CMessageScreen::LocalBounds(Core::CComponent& part) {
    const Core::Rect world = part.GetBounds();
    const Core::Vector2 a = WorldToLocal({world.minX, world.minY}), b = WorldToLocal({world.maxX, world.maxY});
    return Core::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

void CMessageScreen::SetText(const std::wstring& text) {
    const Core::THolder<Core::CLabel> label = GetTextLabel();
    const Core::Rect board = BoardRect();
    const float width = board.GetWidth() - 2 * SideMargin;
    const float top = board.minY + TopMargin;
    const float bottom = LocalBounds(*GetOkButton()).minY - ButtonGap;

    // Wrapped at the board's width; smaller, and so wrapped wider, until
    // the lines fit between the board's top and OK.
    label->SetPosition(m_textHome);
    Core::Rect block;
    // Each pass multiplies the scale by 0.9 and divides the wrap width by it, so drawn lines keep
    // the board's inner width. It ends on a fit or when the next scale would fall under
    // SmallestTextScale: at most twelve sizes, the last about 0.31.
    for (float scale = 1;; scale *= 0.9f) {
        label->SetScale(scale, scale);
        label->SetWrapWidth(width / scale);
        label->SetText(text);
        block = LocalBounds(*label);
        if (block.GetHeight() <= bottom - top || scale * 0.9f < SmallestTextScale) break;
    }
    // Moved into the room only as far as it must.
    float shift = 0;
    if (block.maxY > bottom) shift = bottom - block.maxY;
    // This check runs second, so a block taller than the room keeps its top at the margin and runs
    // past OK instead.
    if (block.minY + shift < top) shift = top - block.minY;
    label->SetPosition(m_textHome.x, m_textHome.y + shift);
}

void CMessageScreen::OnOk(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    SetResult(Core::UI::ResultYes);
    PopOutDialog(Core::THolder<Core::UI::CScreenBase>(this));
}
