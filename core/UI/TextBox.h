#pragma once
// CTextBox: the one-line text input. While it exists it takes the typed
// characters and editing keys of the input manager; while focused it
// inserts characters at the caret, moves the caret and deletes. What may be
// typed is filtered by a length limit, an allowed-characters pattern, an
// excluded-characters string and the glyphs of the label's font. The text
// shows in a label part, the caret part stands at the caret index.

#include <string>

#include "core/tree/Event.h"
#include "core/fonts/FontBase.h"
#include "core/input/InputKey.h"
#include "core/fonts/Label.h"
#include "core/UI/ControlBase.h"

namespace Core::UI {

class CTextBox : public CControlBase {
public:
    // The editing keys.
    static constexpr Input::Key KeyBackspace = 0x08;
    static constexpr Input::Key KeyEnd = 0x23;
    static constexpr Input::Key KeyHome = 0x24;
    static constexpr Input::Key KeyLeft = 0x25;
    static constexpr Input::Key KeyRight = 0x27;
    static constexpr Input::Key KeyDelete = 0x2E;

    CTextBox() = default;

    // Fires the text-changed event.
    virtual void FireTextChanged();
    // Fires the second event; the framework itself never calls it.
    virtual void FireSecondTextEvent();
    // Replaces the text with what of `text` passes the limit, the pattern
    // and the font (the excluded characters are for typing only), puts the
    // caret at the end and fires the text-changed event.
    virtual void SetText(const std::wstring& text);
    virtual const std::wstring& GetText();
    // The label that shows the text (required).
    virtual THolder<CLabel> GetLabel() = 0;
    // The caret part; without one the box has no caret.
    virtual THolder<CComponent> GetCaret();

    // Subscribes to typing, takes the parts, switches the label to raw text
    // (a typed '^' is shown, not read as a colour code), takes the focus and
    // shows the text.
    void Init() override;
    // A left-button press off the box takes the focus away, unless keep-focus.
    void Update(const float& dt) override;
    // The click event, then the focus (the caret at the start).
    void OnClick(const Vector2& mouse, Input::Key key) override;
    void OnDestroy() override;

    // The input manager's handlers.
    void OnChar(wchar_t c);
    void OnKey(Input::Key key);

    // -1: no limit.
    void SetMaxLength(int length) { m_maxLength = length; }
    int GetMaxLength() const { return m_maxLength; }
    void SetKeepFocus(bool keep) { m_keepFocus = keep; }
    bool GetKeepFocus() const { return m_keepFocus; }
    // Disabling hides the caret.
    void SetCaretEnabled(bool enabled);
    bool IsCaretEnabled() const { return m_caretEnabled; }
    // Taking the focus puts the caret at the start; the caret shows while focused.
    void SetFocus(bool focused);
    bool IsFocused() const { return m_focused; }

    // Empty or containing '*': everything. '#': digits. '$': letters, and
    // nothing else but digits when '#' is there too. Otherwise the
    // characters of the pattern. Digits and letters are the ASCII ones.
    void SetAllowedCharacters(const std::wstring& pattern) { m_allowed = pattern; }
    const std::wstring& GetAllowedCharacters() const { return m_allowed; }
    void SetExcludedCharacters(const std::wstring& excluded) { m_excluded = excluded; }

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    // Empties the text without showing it and without an event.
    void ClearText();
    int GetCaretIndex() const { return m_caretIndex; }
    // Where the caret part stands while shown.
    const Vector2& GetCaretPosition() const { return m_caretPosition; }

    ControlEvent& GetTextChangedEvent() { return m_textChangedEvent; }
    ControlEvent& GetSecondTextEvent() { return m_secondTextEvent; }

    bool IsCharAllowed(wchar_t c) const;
    bool HasGlyph(wchar_t c) const;

private:
    bool CanAppend() const;
    // False once the limit is reached; a character the pattern or the font
    // refuses is skipped.
    bool TryAppendChar(wchar_t c);
    void AppendText(const std::wstring& text);
    void MoveCaret(Input::Key key);
    void DeleteChar(Input::Key key);
    void PlaceCaret();
    void ShowCaret(bool visible);
    void UpdateText();

    THolder<CLabel> m_label;
    THolder<CComponent> m_caret;
    Vector2 m_caretPosition;
    Vector2 m_caretHome;
    THolder<CFontBase> m_font;
    std::wstring m_text;
    std::wstring m_allowed;
    std::wstring m_excluded;
    int m_alignment = CLabel::AlignCenter;
    int m_caretIndex = 0;
    int m_maxLength = -1;
    bool m_focused = false;
    bool m_caretEnabled = true;
    bool m_keepFocus = false;
    ControlEvent m_textChangedEvent;
    ControlEvent m_secondTextEvent;
};

}  // namespace Core::UI
