#pragma once
// CCheatClass: the hidden developer mode. Typing the code (any letter case)
// anywhere in the game switches it on, typing it again off. While it is on,
// the grave accent shows or hides the debug overlay and "*" switches
// autoplay, in which screens advance by themselves (and the tutorial hints
// go off); screens accept their own debug keys only while it is on
// (AcceptsDebugKey). Nothing of it is saved.
//
// The mode hears a typed character before any screen does. A character
// taken as a letter of the code is no screen's debug key as well: the last
// letter, which switches the mode on, must not also act on the screen.
//
// The code is the setting VANTORELLE_CHEAT_CODE (upper-cased), else
// "QUIRKSO".
//
// The overlay belongs to the shell, which registers how to toggle it
// (SetOverlayToggle); the mode never calls up into the shell itself.

#include <cstdint>
#include <functional>
#include <string>

class CCheatClass {
public:
    static constexpr const char* CodeSetting = "VANTORELLE_CHEAT_CODE";
    static constexpr const wchar_t* DefaultCode = L"QUIRKSO";
    static constexpr wchar_t OverlayKey = L'`';
    static constexpr wchar_t AutoplayKey = L'*';

    static CCheatClass& Instance();
    // Tests: mode, autoplay and match off; the code read again. The
    // overlay toggle stays: the shell registered it once.
    static void ResetForTests();

    // What the overlay key does; empty: nothing.
    void SetOverlayToggle(std::function<void()> toggle) { m_toggleOverlay = std::move(toggle); }

    bool IsCheatMode() const { return m_cheatMode; }
    // For a screen's typed-character handler: the mode is on and `c` is not
    // the character just taken as a letter of the code.
    bool AcceptsDebugKey(wchar_t c) const;
    // Callers read the flag through the pointer.
    bool* AutoplayFlag() { return &m_autoplay; }
    const std::wstring& GetCode() const { return m_code; }

    // The typed-character handler.
    void OnChar(wchar_t c);

private:
    CCheatClass();
    static std::wstring ReadCode();

    std::wstring m_code;
    bool m_cheatMode = false;
    bool m_autoplay = false;
    uint32_t m_matched = 0;
    wchar_t m_codeLetter = 0;  // the last character typed, upper-cased, when it carried the code on
    std::function<void()> m_toggleOverlay;
};
