/*
 * Edits a one-line text held in m_text with a caret index into it. Init subscribes OnChar and
 * OnKey to the input manager and takes the label, caret and font; OnDestroy drops the
 * subscriptions again. Typed characters pass the filters and are inserted at the caret; keys move
 * the caret or delete. Each change goes through UpdateText, which shows the text in the label and
 * fires the text-changed event. PlaceCaret then converts the caret index into an x position from
 * the caret's home and the label's alignment.
 */
#include "core/UI/TextBox.h"

#include <cmath>

#include "core/render/Device.h"

namespace Core::UI {

namespace {

constexpr int LeftButton = 1;

bool IsAsciiDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
bool IsAsciiLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }
bool Contains(const std::wstring& s, wchar_t c) { return s.find(c) != std::wstring::npos; }

}  // namespace

void CTextBox::FireTextChanged() { m_textChangedEvent.Invoke(THolder<CControlBase>(this)); }

void CTextBox::FireSecondTextEvent() { m_secondTextEvent.Invoke(THolder<CControlBase>(this)); }

void CTextBox::SetText(const std::wstring& text) {
    m_text.clear();
    AppendText(text);
    UpdateText();
    MoveCaret(KeyEnd);
}

const std::wstring& CTextBox::GetText() { return m_text; }

THolder<CComponent> CTextBox::GetCaret() { return nullptr; }

void CTextBox::Init() {
    CControlBase::Init();
    // Init runs again when the box moves to another parent: one subscription each.
    RemoveCharHandler(MakeDelegate(this, &CTextBox::OnChar));
    RemoveKeyHandler(MakeDelegate(this, &CTextBox::OnKey));
    AddCharHandler(MakeDelegate(this, &CTextBox::OnChar));
    AddKeyHandler(MakeDelegate(this, &CTextBox::OnKey));

    // The caret part's position at Init becomes its home, the point PlaceCaret measures from; its
    // y never changes afterwards.
    m_caret = GetCaret();
    if (m_caret) {
        m_caretPosition = m_caret->GetPosition();
        m_caretHome = m_caretPosition;
    }
    m_label = GetLabel();
    if (m_label) {
        m_font = m_label->GetFont();
        m_alignment = m_label->GetHorizontalAlignment();
        m_label->SetRaw(true);
    }
    if (!m_caret) m_caretEnabled = false;
    // Does nothing if the box is already focused, so a second Init leaves the caret where it is.
    SetFocus(true);
    UpdateText();
}

void CTextBox::Update(const float& dt) {
    CControlBase::Update(dt);
    // The box keeps its focus while hidden, while keep-focus is set or while the mouse is over it.
    if (!IsVisible() || m_keepFocus || IsMouseOver() || !m_focused) return;
    Platform::IEngine* engine = CDevice::CurrentEngine();
    if (engine && engine->KeyDown(LeftButton)) SetFocus(false);
}

void CTextBox::OnClick(const Vector2& mouse, Input::Key key) {
    THolder<CTextBox> self(this);
    CControlBase::OnClick(mouse, key);
    SetFocus(true);
}

// Without this, the input manager would still call OnChar and OnKey on the destroyed box.
void CTextBox::OnDestroy() {
    CControlBase::OnDestroy();
    RemoveCharHandler(MakeDelegate(this, &CTextBox::OnChar));
    RemoveKeyHandler(MakeDelegate(this, &CTextBox::OnKey));
}

// Example: text "ac" with the caret at 1; typing 'b' gives "abc" and the caret moves to 2. Only
// this path checks the excluded characters.
void CTextBox::OnChar(wchar_t c) {
    if (c == 0 || !m_focused || !IsCharAllowed(c) || !HasGlyph(c) || !CanAppend() || Contains(m_excluded, c))
        return;
    THolder<CTextBox> self(this);
    m_text.insert(static_cast<std::size_t>(m_caretIndex), 1, c);
    UpdateText();
    MoveCaret(KeyRight);
}

void CTextBox::OnKey(Input::Key key) {
    if (!m_focused) return;
    THolder<CTextBox> self(this);
    switch (key) {
        case KeyEnd:
        case KeyHome:
        case KeyLeft:
        case KeyRight: MoveCaret(key); break;
        case KeyDelete:
        case KeyBackspace: DeleteChar(key); break;
        default: break;
    }
}

void CTextBox::SetCaretEnabled(bool enabled) {
    if (enabled == m_caretEnabled) return;
    m_caretEnabled = enabled;
    if (!enabled && m_caret) m_caret->SetVisible(false);
}

void CTextBox::SetFocus(bool focused) {
    if (focused == m_focused) return;
    m_focused = focused;
    if (focused) MoveCaret(KeyHome);
    ShowCaret(focused);
}

void CTextBox::ClearText() {
    m_text.clear();
    // The caret may not stand beyond the text, or the next character would
    // be inserted outside it.
    m_caretIndex = 0;
}

// The special characters are tested in order: '*' first, then '#' for a digit, and '$' decides
// alone. With "#-", '7' passes as a digit and '-' passes literally.
bool CTextBox::IsCharAllowed(wchar_t c) const {
    if (m_allowed.empty() || Contains(m_allowed, L'*')) return true;
    if (Contains(m_allowed, L'#') && IsAsciiDigit(c)) return true;
    if (Contains(m_allowed, L'$')) return IsAsciiLetter(c);
    return Contains(m_allowed, c);
}

bool CTextBox::HasGlyph(wchar_t c) const { return m_font && m_font->HasGlyph(c); }

// Example: a limit of 3 and a length of 3 refuse any further character.
bool CTextBox::CanAppend() const { return m_maxLength == -1 || GetLength() < m_maxLength; }

bool CTextBox::TryAppendChar(wchar_t c) {
    if (!CanAppend()) return false;
    if (IsCharAllowed(c) && HasGlyph(c)) m_text.push_back(c);
    return true;
}

// Stops at the first character after the limit is reached; refused characters before that are only
// skipped.
void CTextBox::AppendText(const std::wstring& text) {
    for (wchar_t c : text)
        if (!TryAppendChar(c)) break;
}

void CTextBox::MoveCaret(Input::Key key) {
    switch (key) {
        case KeyEnd: m_caretIndex = GetLength(); break;
        case KeyHome: m_caretIndex = 0; break;
        case KeyLeft:
            if (m_caretIndex > 0) --m_caretIndex;
            break;
        case KeyRight:
            if (m_caretIndex < GetLength()) ++m_caretIndex;
            break;
        default: break;
    }
    if (m_caretEnabled) PlaceCaret();
}

// Backspace removes the character before the caret and moves the caret left; Delete removes the
// one at the caret. Example: "abc" with the caret at 1 becomes "bc" with the caret at 0, or "ac"
// with the caret at 1. At either end of the text nothing happens.
void CTextBox::DeleteChar(Input::Key key) {
    const int at = key == KeyBackspace ? m_caretIndex - 1 : m_caretIndex;
    if (at < 0 || at >= GetLength()) return;
    m_text.erase(static_cast<std::size_t>(at), 1);
    UpdateText();
    if (key == KeyBackspace) --m_caretIndex;
    PlaceCaret();
}

// Example: home 100, whole text 40 wide, text before the caret 10 wide: left alignment gives 110,
// right gives 70, centre gives 100 - 20 + 10 = 90.
void CTextBox::PlaceCaret() {
    if (!m_caret || !m_font) return;
    const float home = m_caretHome.x;
    const float whole = m_font->GetTextWidth(m_text);
    const float before =
        m_caretIndex >= GetLength() ? whole : m_font->GetTextWidth(m_text.substr(0, static_cast<std::size_t>(m_caretIndex)));
    float x = home;
    switch (m_alignment) {
        case CLabel::AlignLeft: x = home + before; break;
        case CLabel::AlignRight: x = home - whole + before; break;
        case CLabel::AlignCenter: x = home - whole / 2 + before; break;
        default: break;
    }
    m_caretPosition.x = x;
    // The part snaps to a whole pixel; m_caretPosition keeps the exact x for ShowCaret.
    m_caret->SetX(std::floor(x));
}

// Enabling the caret shows nothing by itself; the caret appears on the next call with true.
void CTextBox::ShowCaret(bool visible) {
    if (!m_caretEnabled || !m_caret) return;
    if (!visible) {
        m_caret->SetVisible(false);
        return;
    }
    m_caret->SetPosition(m_caretPosition);
    m_caret->SetVisible(true);
}

void CTextBox::UpdateText() {
    THolder<CTextBox> self(this);
    if (m_label) m_label->SetText(m_text);
    FireTextChanged();
}

}  // namespace Core::UI
